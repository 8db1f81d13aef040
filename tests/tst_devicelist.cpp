// Rows of the device list: ageing, zombies, the row limit, and that rows
// leaving the list are destroyed without pulling an engine from under the
// selection.
#include "login/pushoutrecord.h"
#include "login/udpyk.h"
#include "mixerprotocol.h"
#include "notices.h"
#include "rp53nlogin.h"
#include "timing.h"
#include "timingoverride.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

namespace {

// Far above any normal time: ends only a wait whose event never comes.
constexpr int kCeilingMs = 60000;

QByteArray reply(const QByteArray& name = "Box")
{
    return "HTTP/1.1 200 OK\r\nUSN: uuid:42::upnp:rootdevice\r\nVELTRA-INFO: model=\"RP-53N\", version=\"1.0\", "
           "device name=\""
           + name + "\" \r\n";
}

QJsonObject parsed(const QVariant& json)
{
    return QJsonDocument::fromJson(json.toString().toUtf8()).object();
}

QStringList actions(const QSignalSpy& spy, const QString& action)
{
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        const QJsonObject o = parsed(args.at(0));
        if (o.value("action").toString() == action)
            out.append(o.value("m_ipaddr").toString());
    }
    return out;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Whether the list told of a completed test login of that address.
bool testLoginCompleted(const QSignalSpy& spy, const QString& address)
{
    for (const QList<QVariant>& args : spy) {
        const QJsonObject o = parsed(args.at(0));
        if (o.value("message").toString() == YKNOTICE_CB_TCPINITCOMPLETED && o.value("m_ipaddr").toString() == address)
            return true;
    }
    return false;
}

// As the browser does: every new row gets a test login.
void testLoginEveryNewRow(UdpMachineList& list)
{
    QObject::connect(&list, &UdpMachineList::toUiNode, &list, [&list](const QString& json) {
        const QJsonObject o = parsed(json);
        if (o.value("action").toString() == "ulv_add")
            list.testLoginDevice(o.value("m_ipaddr").toString(), QString());
    });
}

QSet<UdpMachineNode*> liveRows(UdpMachineList& list)
{
    const auto children = list.findChildren<UdpMachineNode*>(QString(), Qt::FindDirectChildrenOnly);
    return QSet<UdpMachineNode*>(children.begin(), children.end());
}

QSet<UdpMachineNode*> listed(UdpMachineList& list)
{
    const auto nodes = list.nodes();
    return QSet<UdpMachineNode*>(nodes.begin(), nodes.end());
}

// The notice that ended the test login of that address, once it ended.
QString testLoginEnd(const QSignalSpy& spy, const QString& address)
{
    static const QStringList ends{YKNOTICE_CB_TCPINITCOMPLETED, YKNOTICE_CB_TCPERROR, YKNOTICE_CB_TCPINITLOGINFAILED};
    for (const QList<QVariant>& args : spy) {
        const QJsonObject o = parsed(args.at(0));
        if (o.value("m_ipaddr").toString() == address && ends.contains(o.value("message").toString()))
            return o.value("message").toString();
    }
    return QString();
}

// A list filled to its limit with peers that answer every search but were
// never tried, so none of them may leave for a new device, and the box at
// 198.51.100.12, whose row may: its test logins fail while its control port
// is closed. Steps move the box in and out of the list as a LAN would.
class FullList
{
public:
    const QString box = "198.51.100.12";

    FullList()
    {
        g_udpyk = &list;
        list.takeReply(reply("Box"), QHostAddress(box));
        testLogin(YKNOTICE_CB_TCPERROR);
        for (int i = 1; i < UdpMachineNode::MaxSearchRows; ++i)
            answering.append(QString("192.0.2.%1").arg(i));
        search();
    }
    ~FullList() { g_udpyk = nullptr; }

    // One search: every answering address replies, the box too when asked.
    void search(bool boxAnswers = false)
    {
        list.searchCycle();
        for (const QString& peer : qAsConst(answering))
            list.takeReply(reply("Peer"), QHostAddress(peer));
        if (boxAnswers)
            list.takeReply(reply("Box"), QHostAddress(box));
    }

    bool boxListed() { return list.getNodeFromIP(box) != nullptr; }

    // The box's test login, to its end.
    void testLogin(const QString& expected)
    {
        spy.clear();
        list.testLoginDevice(box, QString());
        QTRY_VERIFY_WITH_TIMEOUT(!testLoginEnd(spy, box).isEmpty(), kCeilingMs);
        QCOMPARE(testLoginEnd(spy, box), expected);
    }

    // A new device's reply pushes the box out.
    void out()
    {
        QVERIFY(boxListed());
        const QString newcomer = QString("192.0.2.%1").arg(100 + ++newcomers);
        spy.clear();
        list.takeReply(reply("Newcomer"), QHostAddress(newcomer));
        QCOMPARE(actions(spy, "ulv_remove"), QStringList{box});
        answering.append(newcomer);
        pushedAt = list.searchCount();
    }

    // The box answers while a peer's row has left: it is listed again; a
    // second reply comes before its test login can end, which then fails.
    void back()
    {
        QVERIFY(!boxListed());
        if (list.nodes().size() >= UdpMachineNode::MaxSearchRows) {
            answering.removeFirst();
            for (int i = 0; i <= UdpMachineList::MaxMissedSearches; ++i)
                search();
        }
        list.takeReply(reply("Box"), QHostAddress(box));
        QVERIFY(boxListed());
        list.takeReply(reply("Box"), QHostAddress(box));
        testLogin(YKNOTICE_CB_TCPERROR);
    }

    // A peer's test login fails: its row may leave for a new device.
    QString tryPeer()
    {
        const QString peer = answering.first();
        list.testLoginDevice(peer, QString());
        const UdpMachineNode* row = list.getNodeFromIP(peer);
        [&] { QTRY_VERIFY_WITH_TIMEOUT(row->m_device_phase == UdpMachineNode::PhaseIdle
                                           && row->m_unreachableSince != 0,
                                       kCeilingMs); }();
        return peer;
    }

    // The box answers every search until its wait is over and it pushes out
    // a peer (which falls silent); the search after which it is back.
    int returnAfterWait()
    {
        const QString peer = tryPeer();
        for (int i = 0; i < PushOutRecord::WaitSearches * 32 && !boxListed(); ++i)
            search(true);
        [&] { QVERIFY(!list.getNodeFromIP(peer)); }();
        answering.removeOne(peer);
        return list.searchCount();
    }

    // The box is back after its wait, and answers again before its test
    // login can end, which then fails.
    void ownWayBack()
    {
        QVERIFY(!boxListed());
        returnAfterWait();
        QVERIFY(boxListed());
        list.takeReply(reply("Box"), QHostAddress(box));
        testLogin(YKNOTICE_CB_TCPERROR);
    }

    // The box stops answering the search until its row has aged out.
    void age()
    {
        QVERIFY(boxListed());
        for (int i = 0; i <= UdpMachineList::MaxMissedSearches; ++i)
            search();
        QVERIFY(!boxListed());
    }

    // The box stops answering commands: a zombie, aged out while it goes on
    // answering the search (but for the last, which would list it again).
    void zombie()
    {
        QVERIFY(boxListed());
        list.informToUdpMachineList(YKNOTICE_CB_SELECTEDONE_SETZOMBIE, box);
        for (int i = 0; i <= UdpMachineList::MaxMissedSearches; ++i)
            search(i < UdpMachineList::MaxMissedSearches);
        QVERIFY(!boxListed());
    }

    // Its control port opens: a test login completes. Then it closes again,
    // and a later test login fails.
    void login()
    {
        QVERIFY(boxListed());
        QVERIFY(startRp53nDevice(device, QHostAddress(box)));
        testLogin(YKNOTICE_CB_TCPINITCOMPLETED);
        device.close();
        testLogin(YKNOTICE_CB_TCPERROR);
    }

    // Its control port opens to a password: the test login is refused, the
    // operator's selection with the password completes. Then it closes
    // again, and a later test login fails.
    void selected()
    {
        QVERIFY(boxListed());
        QVERIFY(startRp53nDevice(device, QHostAddress(box), "pw12"));
        testLogin(YKNOTICE_CB_TCPINITLOGINFAILED);
        list.selectDevice(box, "pw12");
        QTRY_VERIFY_WITH_TIMEOUT(list.selectedOne().m_device_phase == UdpMachineNode::PhaseReady, kCeilingMs);
        list.closeDevice(QString());
        device.close();
        testLogin(YKNOTICE_CB_TCPERROR);
    }

    UdpMachineList list;
    QSignalSpy spy{&list, &UdpMachineList::toUiNode};
    FakeDevice device;
    QStringList answering;
    int newcomers = 0;
    int pushedAt = -1;
};

} // namespace

class TestDeviceList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void ageing_data();
    void ageing();
    void zombieNoticeForUnknownAddress();
    void removalEmittedOutsideLock();
    void agedRowsAreDestroyed();
    void zombieInUseSurvivesUntilClose();
    void searchRowsAreBounded();
    void fullListMakesRoom_data();
    void fullListMakesRoom();
    void pushedOutBoxComesBack();
    void pushOutWait_data();
    void pushOutWait();
    void identityErrorsNeverShow_data();
    void identityErrorsNeverShow();

private:
    TimingOverride m_timing;
};

void TestDeviceList::init()
{
    m_timing.set(timing::selectionSleepMs, 1);
    m_timing.set(timing::virtualTickMs, 5);
    f_qml_loaded = true;
}

void TestDeviceList::ageing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("gone");
    QTest::newRow("answering") << "answering" << false;
    QTest::newRow("silent") << "silent" << true;
    QTest::newRow("answering zombie") << "zombie" << true;
    QTest::newRow("virtual") << "virtual" << false;
    QTest::newRow("manual") << "manual" << false;
    // The flag in a reply is the sender's word; only an address entered
    // here keeps a row.
    QTest::newRow("manual flag in a reply") << "reply manual" << true;
}

void TestDeviceList::ageing()
{
    QFETCH(QString, kind);
    QFETCH(bool, gone);
    UdpMachineList list;
    QString address = "192.0.2.1";
    if (kind == "virtual") {
        list.addTestTarget();
        address = "127.0.0.8";
    } else if (kind == "manual") {
        list.addManualTarget("192.0.2.1");
    } else if (kind == "reply manual") {
        list.takeReply(reply("Box\" manual_ip=\"yes"), QHostAddress(address));
        QVERIFY(list.getNodeFromIP(address)->m_f_manual_ip);
    } else {
        list.takeReply(reply(), QHostAddress(address));
    }
    if (kind == "zombie")
        list.informToUdpMachineList(YKNOTICE_CB_SELECTEDONE_SETZOMBIE, address);
    QVERIFY(list.getNodeFromIP(address));

    QSignalSpy spy(&list, &UdpMachineList::toUiNode);
    const bool answers = kind == "answering" || kind == "zombie";
    for (int search = 1; search <= 12; ++search) {
        list.searchCycle();
        if (answers)
            list.takeReply(reply(), QHostAddress(address));
    }
    QVERIFY(list.getNodeFromIP(address));
    QVERIFY(actions(spy, "ulv_remove").isEmpty());

    list.searchCycle();
    QCOMPARE(list.getNodeFromIP(address) == nullptr, gone);
    QCOMPARE(actions(spy, "ulv_remove"), gone ? QStringList{address} : QStringList{});
    for (int search = 0; search < 20 && !gone; ++search) {
        list.searchCycle();
        if (answers)
            list.takeReply(reply(), QHostAddress(address));
    }
    QCOMPARE(list.getNodeFromIP(address) == nullptr, gone);
}

void TestDeviceList::zombieNoticeForUnknownAddress()
{
    UdpMachineList list;
    list.takeReply(reply(), QHostAddress("192.0.2.1"));
    QSignalSpy spy(&list, &UdpMachineList::toUiNode);
    list.informToUdpMachineList(YKNOTICE_CB_SELECTEDONE_SETZOMBIE, "192.0.2.2");
    list.informToUdpMachineList("YKNOTICE_CB_SELECTEDONE_SETZOMBIe", "192.0.2.1");
    QVERIFY(!list.getNodeFromIP("192.0.2.1")->m_f_zombie);
    QCOMPARE(spy.size(), 0);
    list.informToUdpMachineList(YKNOTICE_CB_SELECTEDONE_SETZOMBIE, "192.0.2.1");
    QVERIFY(list.getNodeFromIP("192.0.2.1")->m_f_zombie);
    QCOMPARE(spy.size(), 0);
}

void TestDeviceList::removalEmittedOutsideLock()
{
    UdpMachineList list;
    list.takeReply(reply(), QHostAddress("192.0.2.1"));
    list.takeReply(reply(), QHostAddress("192.0.2.2"));
    QStringList removed;
    // The list view re-queues test logins from inside the message; the
    // list lock must not be held then.
    connect(&list, &UdpMachineList::toUiNode, &list, [&](const QString& json) {
        const QJsonObject o = parsed(json);
        if (o.value("action").toString() == "ulv_remove") {
            removed.append(o.value("m_ipaddr").toString());
            list.testLoginDevice(o.value("m_ipaddr").toString(), QString());
        }
    });
    for (int search = 0; search < 13; ++search)
        list.searchCycle();
    QCOMPARE(removed, QStringList({"192.0.2.1", "192.0.2.2"}));
    QVERIFY(list.nodes().isEmpty());
}

void TestDeviceList::agedRowsAreDestroyed()
{
    UdpMachineList list;
    list.addTestTarget();
    for (int cycle = 0; cycle < 20; ++cycle) {
        list.takeReply(reply(), QHostAddress("192.0.2.50"));
        QVERIFY(list.getNodeFromIP("192.0.2.50"));
        for (int search = 0; search < 13; ++search)
            list.searchCycle();
        QVERIFY(!list.getNodeFromIP("192.0.2.50"));
    }
    flushDeletes();
    QCOMPARE(liveRows(list), listed(list));
    QCOMPARE(list.nodes().size(), 1);
}

void TestDeviceList::zombieInUseSurvivesUntilClose()
{
    FakeDevice device;
    QVERIFY(startRp53nDevice(device));
    UdpMachineList list;
    g_udpyk = &list;
    list.takeReply(reply(), QHostAddress("127.0.0.9"));
    UdpMachineNode* row = list.getNodeFromIP("127.0.0.9");
    QVERIFY(row);
    list.selectDevice("127.0.0.9", QString());
    QTRY_VERIFY(device.isLoggedIn());
    QCOMPARE(list.selectedOne().connectionEngine(), &row->engine());

    // Marked a zombie, the row ages although it answers...
    list.informToUdpMachineList(YKNOTICE_CB_SELECTEDONE_SETZOMBIE, "127.0.0.9");
    QSignalSpy spy(&list, &UdpMachineList::toUiNode);
    for (int search = 0; search < 13; ++search) {
        list.takeReply(reply(), QHostAddress("127.0.0.9"));
        list.searchCycle();
    }
    QCOMPARE(actions(spy, "ulv_remove"), QStringList{"127.0.0.9"});
    // ...but stays alive while the open selection answers from its engine.
    flushDeletes();
    QVERIFY(liveRows(list).contains(row));
    QCOMPARE(list.retiredNodes().size(), 1);
    QCOMPARE(list.selectedOne().connectionEngine(), &row->engine());

    list.closeDevice(QString());
    flushDeletes();
    QVERIFY(list.retiredNodes().isEmpty());
    QCOMPARE(liveRows(list), listed(list));
    QCOMPARE(list.selectedOne().connectionEngine(), &list.selectedOne().engine());
    // A reply from the same device is a new row again.
    spy.clear();
    list.takeReply(reply(), QHostAddress("127.0.0.9"));
    QCOMPARE(actions(spy, "ulv_add"), QStringList{"127.0.0.9"});
}

void TestDeviceList::searchRowsAreBounded()
{
    UdpMachineList list;
    QSignalSpy spy(&list, &UdpMachineList::toUiNode);
    for (int i = 1; i <= 70; ++i)
        list.takeReply(reply(), QHostAddress(QString("192.0.2.%1").arg(i)));
    QCOMPARE(actions(spy, "ulv_add").size(), UdpMachineNode::MaxSearchRows);
    QCOMPARE(list.nodes().size(), 64);
    QVERIFY(!list.getNodeFromIP("192.0.2.65"));

    // Listed rows still refresh; local additions are not limited.
    spy.clear();
    list.takeReply(reply("Renamed"), QHostAddress("192.0.2.64"));
    QCOMPARE(actions(spy, "ulv_update"), QStringList{"192.0.2.64"});
    list.addManualTarget("10.0.0.5");
    list.addTestTarget();
    QCOMPARE(actions(spy, "ulv_add"), QStringList({"10.0.0.5", "127.0.0.8"}));
    QCOMPARE(list.nodes().size(), 66);
}

// Peers that keep answering the search but never let a login in fill the
// list; a real box that appears later still gets a row and its test login.
// The peer unreachable longest leaves for it; a row that logged in, and the
// selection's row, stay.
void TestDeviceList::fullListMakesRoom_data()
{
    QTest::addColumn<bool>("selectOldest");
    QTest::addColumn<QString>("leaving");
    QTest::newRow("nothing selected") << false << "192.0.2.1";
    QTest::newRow("oldest peer selected") << true << "192.0.2.2";
}

void TestDeviceList::fullListMakesRoom()
{
    QFETCH(bool, selectOldest);
    QFETCH(QString, leaving);
    FakeDevice known;
    FakeDevice newcomer;
    QVERIFY(startRp53nDevice(known, QHostAddress("198.51.100.13")));
    QVERIFY(startRp53nDevice(newcomer, QHostAddress("198.51.100.12")));
    UdpMachineList list;
    g_udpyk = &list;
    const auto restore = qScopeGuard([] { g_udpyk = nullptr; });
    QSignalSpy spy(&list, &UdpMachineList::toUiNode);
    testLoginEveryNewRow(list);
    auto completed = [&spy](const QString& address) { return testLoginCompleted(spy, address); };

    list.takeReply(reply(), QHostAddress("198.51.100.13"));
    QTRY_VERIFY_WITH_TIMEOUT(completed("198.51.100.13"), kCeilingMs);
    QStringList peers;
    for (int i = 1; i < UdpMachineNode::MaxSearchRows; ++i)
        peers.append(QString("192.0.2.%1").arg(i));
    auto search = [&] {
        list.searchCycle();
        list.takeReply(reply(), QHostAddress("198.51.100.13"));
        for (const QString& peer : qAsConst(peers))
            list.takeReply(reply("Peer\" manual_ip=\"yes"), QHostAddress(peer));
    };
    search();
    QCOMPARE(list.nodes().size(), UdpMachineNode::MaxSearchRows);
    auto allRefused = [&] {
        for (const QString& peer : qAsConst(peers)) {
            const UdpMachineNode* row = list.getNodeFromIP(peer);
            if (!row || row->m_device_phase != UdpMachineNode::PhaseIdle || row->m_unreachableSince == 0)
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allRefused(), kCeilingMs);
    if (selectOldest) {
        list.selectDevice("192.0.2.1", QString());
        QTRY_VERIFY_WITH_TIMEOUT(list.selectedOne().m_device_phase == UdpMachineNode::PhaseIdle
                                     && !list.isSelectionPending(),
                                 kCeilingMs);
    }
    search();

    spy.clear();
    list.takeReply(reply("Newcomer"), QHostAddress("198.51.100.12"));
    QCOMPARE(actions(spy, "ulv_remove"), QStringList{leaving});
    QCOMPARE(actions(spy, "ulv_add"), QStringList{"198.51.100.12"});
    QTRY_VERIFY_WITH_TIMEOUT(completed("198.51.100.12"), kCeilingMs);
    QCOMPARE(list.nodes().size(), UdpMachineNode::MaxSearchRows);
    QVERIFY(list.getNodeFromIP("198.51.100.13"));

    // The newcomer, once in, stays while the peers go on answering, and the
    // peer that left pushes out no other.
    for (int i = 0; i < 3; ++i) {
        search();
        list.takeReply(reply("Peer\" manual_ip=\"yes"), QHostAddress(leaving));
    }
    QCOMPARE(actions(spy, "ulv_remove"), QStringList{leaving});
    QVERIFY(!list.getNodeFromIP(leaving));
    QVERIFY(list.getNodeFromIP("198.51.100.12"));
    QVERIFY(list.getNodeFromIP("198.51.100.13"));
    QCOMPARE(list.nodes().size(), UdpMachineNode::MaxSearchRows);
}

// A box that could not be logged in is pushed out of a list full of peers
// that never let a login in. Once it answers logins it comes back while the
// peers still fill the list, after its wait; the peer that leaves for it
// waits in turn, so no row takes turns at every search.
void TestDeviceList::pushedOutBoxComesBack()
{
    const QString boxAddress = "198.51.100.12";
    FakeDevice box;
    FakeDevice newcomer;
    QVERIFY(startRp53nDevice(newcomer, QHostAddress("198.51.100.13")));
    UdpMachineList list;
    g_udpyk = &list;
    const auto restore = qScopeGuard([] { g_udpyk = nullptr; });
    QSignalSpy spy(&list, &UdpMachineList::toUiNode);
    testLoginEveryNewRow(list);
    auto failed = [&list](const QString& address) {
        const UdpMachineNode* row = list.getNodeFromIP(address);
        return row && row->m_device_phase == UdpMachineNode::PhaseIdle && row->m_unreachableSince != 0;
    };
    auto loggedIn = [&spy](const QString& address) { return testLoginCompleted(spy, address); };

    // The box answers the search before its control port is up: refused.
    list.takeReply(reply("Box"), QHostAddress(boxAddress));
    QTRY_VERIFY_WITH_TIMEOUT(failed(boxAddress), kCeilingMs);
    QStringList peers;
    for (int i = 1; i < UdpMachineNode::MaxSearchRows; ++i)
        peers.append(QString("192.0.2.%1").arg(i));
    auto search = [&] {
        list.searchCycle();
        for (const QString& peer : qAsConst(peers))
            list.takeReply(reply("Peer"), QHostAddress(peer));
        list.takeReply(reply("Box"), QHostAddress(boxAddress));
        if (list.getNodeFromIP("198.51.100.13"))
            list.takeReply(reply("Newcomer"), QHostAddress("198.51.100.13"));
    };
    search();
    QCOMPARE(list.nodes().size(), UdpMachineNode::MaxSearchRows);
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(peers.cbegin(), peers.cend(), failed), kCeilingMs);

    spy.clear();
    list.takeReply(reply("Newcomer"), QHostAddress("198.51.100.13"));
    QCOMPARE(actions(spy, "ulv_remove"), QStringList{boxAddress});
    QTRY_VERIFY_WITH_TIMEOUT(loggedIn("198.51.100.13"), kCeilingMs);

    // Its control port is up now; it answers every search, and waits.
    QVERIFY(startRp53nDevice(box, QHostAddress(boxAddress)));
    const int returnAt = list.searchCount() + PushOutRecord::WaitSearches;
    while (list.searchCount() + 1 < returnAt)
        search();
    QVERIFY(actions(spy, "ulv_add") == QStringList{"198.51.100.13"});
    QCOMPARE(actions(spy, "ulv_remove"), QStringList{boxAddress});

    search();
    QCOMPARE(actions(spy, "ulv_remove"), (QStringList{boxAddress, "192.0.2.1"}));
    QCOMPARE(actions(spy, "ulv_add"), (QStringList{"198.51.100.13", boxAddress}));
    QTRY_VERIFY_WITH_TIMEOUT(loggedIn(boxAddress), kCeilingMs);
    QCOMPARE(list.nodes().size(), UdpMachineNode::MaxSearchRows);

    // The peer that left answers on, and waits its turn.
    peers.removeOne("192.0.2.1");
    peers.append("192.0.2.1");
    for (int i = 0; i < 5; ++i)
        search();
    QCOMPARE(actions(spy, "ulv_remove"), (QStringList{boxAddress, "192.0.2.1"}));
    QVERIFY(list.getNodeFromIP(boxAddress));
    QVERIFY(list.getNodeFromIP("198.51.100.13"));
}

// How long the box's replies wait before they may push out a row of the full
// list after its last push-out: 54 searches, doubled at each push-out before
// that, up to 32 times; coming back, failing again or ageing out (as a zombie
// too) ends nothing; a completed login, a test login or the operator's
// selection, ends the record.
void TestDeviceList::pushOutWait_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("wait");
    QTest::newRow("pushed out once") << QStringList{"out"} << 54;
    QTest::newRow("back, pushed out again") << QStringList{"out", "back", "out"} << 108;
    QTest::newRow("back after its wait") << QStringList{"out", "wait", "out"} << 108;
    QTest::newRow("aged out between") << QStringList{"out", "back", "age", "back", "out"} << 108;
    QTest::newRow("a zombie between") << QStringList{"out", "back", "zombie", "back", "out"} << 108;
    QTest::newRow("logged in, its record the last") << QStringList{"out", "back", "login", "out"} << 54;
    QTest::newRow("logged in after two") << QStringList{"out", "back", "out", "back", "login", "out"} << 54;
    QTest::newRow("selected after two") << QStringList{"out", "back", "out", "back", "selected", "out"} << 54;
    QStringList seven{"out"};
    for (int i = 0; i < 6; ++i)
        seven << "back" << "out";
    QTest::newRow("seventh push-out") << seven << 54 * 32;
}

void TestDeviceList::pushOutWait()
{
    QFETCH(QStringList, steps);
    QFETCH(int, wait);
    FullList full;
    if (QTest::currentTestFailed())
        return;
    for (const QString& step : qAsConst(steps)) {
        if (step == "out")
            full.out();
        else if (step == "back")
            full.back();
        else if (step == "wait")
            full.ownWayBack();
        else if (step == "age")
            full.age();
        else if (step == "zombie")
            full.zombie();
        else if (step == "login")
            full.login();
        else if (step == "selected")
            full.selected();
        if (QTest::currentTestFailed())
            return;
    }

    QCOMPARE(full.returnAfterWait() - full.pushedAt, wait);
}

// The identity a login reads reaches the row; an error answer for one item
// reaches it nowhere, and the other items still do.
void TestDeviceList::identityErrorsNeverShow_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("answer");
    QTest::newRow("MAC") << "NETWORK/MAC" << "ERR1";
    QTest::newRow("serial") << "DEVICE/SERIAL" << "ERR1";
    QTest::newRow("system version") << "DEVICE/VER/SYSTEM" << "ERR1";
    QTest::newRow("lower case") << "DEVICE/VER/SYSTEM" << "err2";
}

void TestDeviceList::identityErrorsNeverShow()
{
    QFETCH(QString, key);
    QFETCH(QString, answer);
    FakeDevice device;
    QVERIFY(startRp53nDevice(device));
    device.setValue(key, answer);
    UdpMachineList list;
    g_udpyk = &list;
    const auto restore = qScopeGuard([] { g_udpyk = nullptr; });
    list.takeReply(reply(), QHostAddress("127.0.0.9"));
    QSignalSpy spy(&list, &UdpMachineList::toUiNode);
    list.testLoginDevice("127.0.0.9", QString());
    auto completed = [&spy] {
        for (const QList<QVariant>& args : spy) {
            if (parsed(args.at(0)).value("message").toString() == YKNOTICE_CB_TCPINITCOMPLETED)
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(completed(), kCeilingMs);

    const UdpMachineNode* row = list.getNodeFromIP("127.0.0.9");
    QVERIFY(row);
    const QHash<QString, QString> shown{{"NETWORK/MAC", row->m_tcp_mac},
                                        {"DEVICE/SERIAL", row->m_tcp_sn},
                                        {"DEVICE/VER/SYSTEM", row->m_tcp_fwver}};
    const QHash<QString, QString> reported{
            {"NETWORK/MAC", "AC:44:F2:00:00:09"}, {"DEVICE/SERIAL", "ABC1234"}, {"DEVICE/VER/SYSTEM", "V1.20"}};
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        QCOMPARE(it.value(), it.key() == key ? QString() : reported.value(it.key()));
    for (const QList<QVariant>& args : spy)
        QVERIFY2(!args.at(0).toString().contains(answer), qPrintable(args.at(0).toString()));
}

QTEST_GUILESS_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
