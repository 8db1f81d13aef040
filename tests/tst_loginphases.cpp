// Login phases of device entries against the fake device (127.0.0.9 and
// 127.0.0.10) and the virtual device (127.0.0.1-127.0.0.8): the test-login
// queue, selection, closing and removing the virtual row.
#include "login/udpyk.h"
#include "mixerprotocol.h"
#include "notices.h"
#include "rp53nlogin.h"
#include "timing.h"
#include "timingoverride.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Far above any normal time: ends only a wait whose event never comes.
constexpr int kCeilingMs = 60000;

QByteArray reply()
{
    return "HTTP/1.1 200 OK\r\nUSN: uuid:42::upnp:rootdevice\r\nVELTRA-INFO: model=\"RP-53N\", version=\"1.0\", "
           "device name=\"Box\" \r\n";
}

QJsonObject parsed(const QVariant& json)
{
    return QJsonDocument::fromJson(json.toString().toUtf8()).object();
}

// "message" of every ulv_message, as "notice@address".
QStringList noticeMessages(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        const QJsonObject o = parsed(args.at(0));
        if (o.value("action").toString() == "ulv_message")
            out.append(o.value("message").toString() + "@" + o.value("m_ipaddr").toString());
    }
    return out;
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestLoginPhases : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void queueStartsLaterRowFirst();
    void refusedTestLoginHandsOver_data();
    void refusedTestLoginHandsOver();
    void droppedTestLoginHandsOver();
    void handOverWaitsForTheEventLoop();
    void failingRowsDoNotBlockTheQueue();
    void returningZombieWaitsBehindQueuedRows();
    void zombieRowsNeverStayQueued_data();
    void zombieRowsNeverStayQueued();
    void handLoginEndsTheRowsTestLogin_data();
    void handLoginEndsTheRowsTestLogin();
    void refusedSelectionClosesItsConnection_data();
    void refusedSelectionClosesItsConnection();
    void testLoginIgnoresBusyRows_data();
    void testLoginIgnoresBusyRows();
    void reloginWhileLoggingInDoesNotClose();
    void selectClosesSleepsAndOpens();
    void deleteVirtualWithoutRow();
    void deleteVirtualSelected_data();
    void deleteVirtualSelected();
    void selectUnlistedVirtualAddress();
    void manualAddresses_data();
    void manualAddresses();
    void safeArea();

private:
    std::unique_ptr<UdpMachineList> makeList();

    TimingOverride m_timing;
};

void TestLoginPhases::init()
{
    m_timing.set(timing::selectionSleepMs, 1);
    m_timing.set(timing::virtualTickMs, 5);
    m_timing.set(timing::sendPacingMs, 0);
    f_qml_loaded = true;
}

void TestLoginPhases::cleanup()
{
    g_udpyk = nullptr;
    m_timing.restore();
}

std::unique_ptr<UdpMachineList> TestLoginPhases::makeList()
{
    auto list = std::make_unique<UdpMachineList>();
    g_udpyk = list.get();
    return list;
}

void TestLoginPhases::queueStartsLaterRowFirst()
{
    FakeDevice nine;
    FakeDevice ten;
    QVERIFY(startRp53nDevice(nine));
    QVERIFY(startRp53nDevice(ten, QHostAddress("127.0.0.10")));
    auto list = makeList();
    list->takeReply(reply(), QHostAddress("127.0.0.9"));
    list->takeReply(reply(), QHostAddress("127.0.0.10"));
    list->addTestTarget();
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);

    list->testLoginDevice("127.0.0.8", QString());
    UdpMachineNode* virt = list->getNodeFromIP("127.0.0.8");
    QCOMPARE(virt->m_device_phase, int(UdpMachineNode::PhaseTestLogin));
    list->testLoginDevice("127.0.0.9", QString());
    list->testLoginDevice("127.0.0.10", QString());
    QCOMPARE(list->getNodeFromIP("127.0.0.9")->m_device_phase, int(UdpMachineNode::PhaseTestQueued));
    QCOMPARE(list->getNodeFromIP("127.0.0.10")->m_device_phase, int(UdpMachineNode::PhaseTestQueued));

    const QStringList expected = {"YKNOTICE_CB_TCPINITCOMPLETED@127.0.0.8", "YKNOTICE_CB_TCPINITCOMPLETED@127.0.0.10",
                                  "YKNOTICE_CB_TCPINITCOMPLETED@127.0.0.9"};
    QTRY_COMPARE_WITH_TIMEOUT(noticeMessages(spy).filter("TCPINITCOMPLETED"), expected, kCeilingMs);
    for (UdpMachineNode* node : list->nodes())
        QCOMPARE(node->m_device_phase, int(UdpMachineNode::PhaseIdle));
    // One at a time: the later device was done before the earlier one connected.
    QCOMPARE(nine.connectionCount(), 1);
    QCOMPARE(ten.connectionCount(), 1);
}

void TestLoginPhases::refusedTestLoginHandsOver_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("notice");
    QTest::newRow("wrong password") << "" << QString(YKNOTICE_CB_TCPINITLOGINFAILED);
    QTest::newRow("refused password") << "RefusedLogin" << QString(YKNOTICE_CB_TCPINITLOGINFAILED);
    QTest::newRow("another user") << "AnotherUser" << QString(YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED);
}

// The device refuses the test login and keeps its socket open: the client
// closes the connection itself and the next queued row is test-logged, from
// the event loop.
void TestLoginPhases::refusedTestLoginHandsOver()
{
    QFETCH(QString, fault);
    QFETCH(QString, notice);
    FakeDevice nine;
    FakeDevice ten;
    QVERIFY(startRp53nDevice(nine, FakeDevice::defaultAddress(), "secret"));
    if (fault == "RefusedLogin")
        nine.setFault(FakeDevice::Fault::RefusedLogin);
    else if (fault == "AnotherUser")
        nine.setFault(FakeDevice::Fault::AnotherUser);
    QVERIFY(startRp53nDevice(ten, QHostAddress("127.0.0.10")));
    auto list = makeList();
    list->takeReply(reply(), QHostAddress("127.0.0.10"));
    list->takeReply(reply(), QHostAddress("127.0.0.9"));
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    // Where the queue stands when the refusal reaches the screens.
    int tenPhaseAtRefusal = -1;
    connect(list.get(), &UdpMachineList::toUiNode, list.get(), [&](const QString& json) {
        if (parsed(json).value("message").toString() == notice)
            tenPhaseAtRefusal = list->getNodeFromIP("127.0.0.10")->m_device_phase;
    });

    list->testLoginDevice("127.0.0.9", fault.isEmpty() ? "wrong" : "secret");
    list->testLoginDevice("127.0.0.10", QString());
    QCOMPARE(list->getNodeFromIP("127.0.0.10")->m_device_phase, int(UdpMachineNode::PhaseTestQueued));
    QTRY_VERIFY_WITH_TIMEOUT(noticeMessages(spy).contains(notice + "@127.0.0.9"), kCeilingMs);
    QCOMPARE(tenPhaseAtRefusal, int(UdpMachineNode::PhaseTestQueued));
    QCOMPARE(list->getNodeFromIP("127.0.0.9")->m_device_phase, int(UdpMachineNode::PhaseIdle));
    // The refused connection is closed from this side; the row no longer
    // waits for its close.
    QVERIFY(noticeMessages(spy).contains("YKNOTICE_CB_TCPDISCONNECTED@127.0.0.9"));
    QTRY_COMPARE_WITH_TIMEOUT(nine.openConnectionCount(), 0, kCeilingMs);

    QTRY_VERIFY_WITH_TIMEOUT(noticeMessages(spy).contains("YKNOTICE_CB_TCPINITCOMPLETED@127.0.0.10"), kCeilingMs);
    QCOMPARE(ten.connectionCount(), 1);
    QCOMPARE(list->getNodeFromIP("127.0.0.10")->m_device_phase, int(UdpMachineNode::PhaseIdle));
    QCOMPARE(nine.connectionCount(), 1);
}

// The connection of a running test login drops before any answer: the
// queue moves on all the same.
void TestLoginPhases::droppedTestLoginHandsOver()
{
    FakeDevice nine;
    FakeDevice ten;
    QVERIFY(startRp53nDevice(nine));
    nine.setFault(FakeDevice::Fault::NoPrompt);
    QVERIFY(startRp53nDevice(ten, QHostAddress("127.0.0.10")));
    auto list = makeList();
    list->takeReply(reply(), QHostAddress("127.0.0.10"));
    list->takeReply(reply(), QHostAddress("127.0.0.9"));
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    // Whether the stalled login was over when the queued device got its connection.
    bool dropped = false;
    QList<bool> droppedAtTenConnect;
    connect(&ten, &FakeDevice::clientConnected, this, [&] { droppedAtTenConnect << dropped; });
    list->testLoginDevice("127.0.0.9", QString());
    list->testLoginDevice("127.0.0.10", QString());
    QTRY_VERIFY_WITH_TIMEOUT(nine.lines().contains(QString()), kCeilingMs);
    QCOMPARE(list->getNodeFromIP("127.0.0.10")->m_device_phase, int(UdpMachineNode::PhaseTestQueued));

    dropped = true;
    nine.disconnectClient();
    QTRY_VERIFY_WITH_TIMEOUT(noticeMessages(spy).contains("YKNOTICE_CB_TCPINITCOMPLETED@127.0.0.10"), kCeilingMs);
    QCOMPARE(list->getNodeFromIP("127.0.0.9")->m_device_phase, int(UdpMachineNode::PhaseIdle));
    // Ten was connected once, and only after nine's connection dropped.
    QCOMPARE(droppedAtTenConnect, QList<bool>{true});
}

// A test login that ends asks for the next one; it starts once the event
// loop runs again, and requests made before then start one login at a time.
void TestLoginPhases::handOverWaitsForTheEventLoop()
{
    FakeDevice nine;
    FakeDevice ten;
    QVERIFY(startRp53nDevice(nine));
    QVERIFY(startRp53nDevice(ten, QHostAddress("127.0.0.10")));
    auto list = makeList();
    list->takeReply(reply(), QHostAddress("127.0.0.9"));
    list->takeReply(reply(), QHostAddress("127.0.0.10"));
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    const QList<UdpMachineNode*> rows = list->nodes();
    // Rows in a test login as each device takes its connection.
    QStringList loggingInAtConnect;
    auto loggingIn = [&rows] {
        QStringList out;
        for (UdpMachineNode* row : rows) {
            if (row->m_device_phase == UdpMachineNode::PhaseTestLogin)
                out << row->m_ipaddr;
        }
        return out.join('+');
    };
    for (FakeDevice* device : {&nine, &ten})
        connect(device, &FakeDevice::clientConnected, this, [&] { loggingInAtConnect << loggingIn(); });
    // Where the other row stands when the first login's end reaches the screens.
    QStringList queuedAtEnd;
    connect(list.get(), &UdpMachineList::toUiNode, this, [&](const QString& json) {
        const QJsonObject o = parsed(json);
        if (o.value("message").toString() == YKNOTICE_CB_TCPINITCOMPLETED && queuedAtEnd.isEmpty()) {
            for (UdpMachineNode* row : rows) {
                if (row->m_device_phase == UdpMachineNode::PhaseTestQueued)
                    queuedAtEnd << row->m_ipaddr;
            }
            queuedAtEnd << "ended " + o.value("m_ipaddr").toString();
        }
    });

    for (UdpMachineNode* row : rows)
        row->m_device_phase = UdpMachineNode::PhaseTestQueued;
    list->requestTestLogin();
    list->requestTestLogin();
    for (UdpMachineNode* row : rows)
        QCOMPARE(row->m_device_phase, int(UdpMachineNode::PhaseTestQueued));

    QTRY_COMPARE_WITH_TIMEOUT(noticeMessages(spy).filter("TCPINITCOMPLETED").size(), 2, kCeilingMs);
    for (UdpMachineNode* row : rows)
        QCOMPARE(row->m_device_phase, int(UdpMachineNode::PhaseIdle));
    // The later row first, alone; the earlier one waited for its end.
    QCOMPARE(loggingInAtConnect, QStringList({"127.0.0.10", "127.0.0.9"}));
    QCOMPARE(queuedAtEnd, QStringList({"127.0.0.9", "ended 127.0.0.10"}));
    QCOMPARE(nine.connectionCount(), 1);
    QCOMPARE(ten.connectionCount(), 1);
}

// Rows whose logins fail at once (no route, nothing listening) are tried
// one after another and all end; the device behind them is test-logged.
void TestLoginPhases::failingRowsDoNotBlockTheQueue()
{
    FakeDevice nine;
    QVERIFY(startRp53nDevice(nine));
    FakeDevice closed;
    QVERIFY(closed.listenClosedPort(QHostAddress("127.0.0.10")));
    auto list = makeList();
    list->takeReply(reply(), QHostAddress("127.0.0.9"));
    list->takeReply(reply(), QHostAddress("127.0.0.10"));
    for (int i = 1; i <= 40; ++i)
        list->takeReply(reply(), QHostAddress(QString("192.0.2.%1").arg(i)));
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    for (UdpMachineNode* node : list->nodes())
        list->testLoginDevice(node->m_ipaddr, QString());
    QTRY_VERIFY_WITH_TIMEOUT(noticeMessages(spy).contains("YKNOTICE_CB_TCPINITCOMPLETED@127.0.0.9"), kCeilingMs);
    QTRY_COMPARE_WITH_TIMEOUT(noticeMessages(spy).filter("YKNOTICE_CB_TCPERROR@").size(), 41, kCeilingMs);
    for (UdpMachineNode* node : list->nodes())
        QCOMPARE(node->m_device_phase, int(UdpMachineNode::PhaseIdle));
}

// A peer whose test login timed out leaves as a zombie and comes back as a
// new row, last in the list. Two such peers taking turns would otherwise
// keep a box listed before them queued, and covered, for good.
void TestLoginPhases::returningZombieWaitsBehindQueuedRows()
{
    FakeDevice holder;
    FakeDevice box;
    FakeDevice peer;
    QVERIFY(startRp53nDevice(holder, QHostAddress("127.0.0.10")));
    holder.setFault(FakeDevice::Fault::NoPrompt);
    QVERIFY(startRp53nDevice(box, QHostAddress("127.0.0.11")));
    QVERIFY(startRp53nDevice(peer, QHostAddress("127.0.0.12")));
    peer.setFault(FakeDevice::Fault::NoPrompt);
    auto list = makeList();
    list->takeReply(reply(), QHostAddress("127.0.0.11"));
    list->takeReply(reply(), QHostAddress("127.0.0.12"));
    list->takeReply(reply(), QHostAddress("127.0.0.10"));
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    list->testLoginDevice("127.0.0.10", QString());
    QTRY_VERIFY_WITH_TIMEOUT(holder.lines().contains(QString()), kCeilingMs);
    list->testLoginDevice("127.0.0.11", QString());

    // The peer timed out before; its row ages out and its next reply lists
    // it again, queued behind the box.
    list->informToUdpMachineList(YKNOTICE_CB_SELECTEDONE_SETZOMBIE, "127.0.0.12");
    for (int search = 0; search < 13; ++search)
        list->searchCycle();
    QVERIFY(!list->getNodeFromIP("127.0.0.12"));
    list->takeReply(reply(), QHostAddress("127.0.0.12"));
    list->testLoginDevice("127.0.0.12", QString());
    QCOMPARE(list->getNodeFromIP("127.0.0.12")->m_device_phase, int(UdpMachineNode::PhaseTestQueued));

    holder.disconnectClient();
    QTRY_VERIFY_WITH_TIMEOUT(noticeMessages(spy).contains("YKNOTICE_CB_TCPINITCOMPLETED@127.0.0.11"), kCeilingMs);
    QTRY_COMPARE_WITH_TIMEOUT(peer.connectionCount(), 1, kCeilingMs);
    QCOMPARE(noticeMessages(spy).filter("127.0.0.12").filter("TCP"), QStringList());
}

void TestLoginPhases::zombieRowsNeverStayQueued_data()
{
    QTest::addColumn<bool>("queuedFirst");
    QTest::newRow("queued as a zombie (RE-LOGIN)") << false;
    QTest::newRow("made a zombie while queued") << true;
}

// A zombie row is never left queued: it ages and leaves as an idle zombie
// does, and a reply after that lists the device as a new row.
void TestLoginPhases::zombieRowsNeverStayQueued()
{
    QFETCH(bool, queuedFirst);
    FakeDevice nine;
    QVERIFY(startRp53nDevice(nine));
    // Holds the queue: its test login waits for a prompt.
    nine.setFault(FakeDevice::Fault::NoPrompt);
    auto list = makeList();
    list->takeReply(reply(), QHostAddress("127.0.0.9"));
    list->takeReply(reply(), QHostAddress("192.0.2.5"));
    list->testLoginDevice("127.0.0.9", QString());
    QCOMPARE(list->getNodeFromIP("127.0.0.9")->m_device_phase, int(UdpMachineNode::PhaseTestLogin));
    UdpMachineNode* row = list->getNodeFromIP("192.0.2.5");
    if (queuedFirst) {
        list->testLoginDevice("192.0.2.5", QString());
        QCOMPARE(row->m_device_phase, int(UdpMachineNode::PhaseTestQueued));
        list->informToUdpMachineList(YKNOTICE_CB_SELECTEDONE_SETZOMBIE, "192.0.2.5");
    } else {
        list->informToUdpMachineList(YKNOTICE_CB_SELECTEDONE_SETZOMBIE, "192.0.2.5");
        list->testLoginDevice("192.0.2.5", QString());
    }
    QVERIFY(row->m_f_zombie);
    QCOMPARE(row->m_device_phase, int(UdpMachineNode::PhaseIdle));

    // It keeps answering the search, as a zombie does, and still leaves.
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    for (int search = 0; search < 13; ++search) {
        list->takeReply(reply(), QHostAddress("192.0.2.5"));
        list->searchCycle();
    }
    QVERIFY(!list->getNodeFromIP("192.0.2.5"));
    QVERIFY(list->getNodeFromIP("127.0.0.9"));
    bool removed = false;
    for (const QList<QVariant>& args : spy) {
        const QJsonObject o = parsed(args.at(0));
        removed = removed || (o.value("action") == "ulv_remove" && o.value("m_ipaddr") == "192.0.2.5");
    }
    QVERIFY(removed);

    spy.clear();
    list->takeReply(reply(), QHostAddress("192.0.2.5"));
    QCOMPARE(parsed(spy.last().at(0)).value("action").toString(), QString("ulv_add"));
    QVERIFY(!list->getNodeFromIP("192.0.2.5")->m_f_zombie);
}

void TestLoginPhases::handLoginEndsTheRowsTestLogin_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("turnMidLogin");
    QTest::newRow("queued") << false << false;
    QTest::newRow("running") << true << false;
    QTest::newRow("queued, turn comes mid-login") << false << true;
}

// The operator logs in by hand to a device whose row still has a test login
// with its old stored password, queued or waiting for its answer. Once the
// selection is ready that test login is over: nothing of it reaches the
// device later or marks the row the operator is at, and the queue goes on.
// A queued one whose turn comes while the selection is still reading never
// starts: the queue passes it by.
void TestLoginPhases::handLoginEndsTheRowsTestLogin()
{
    QFETCH(bool, running);
    QFETCH(bool, turnMidLogin);
    FakeDevice nine;
    FakeDevice ten;
    FakeDevice eleven;
    QVERIFY(startRp53nDevice(nine, FakeDevice::defaultAddress(), "secret"));
    // The stale password: refused at once, or never answered, which keeps
    // that test login running.
    // Mid-login: the box stops reading after the selection's first
    // identity read, which holds the selection there.
    nine.setResponder([running, turnMidLogin, &nine](const QString& line) -> std::optional<QByteArray> {
        if (line == "stale")
            return running ? QByteArray() : QByteArray("Login Failed\r\n");
        if (turnMidLogin && line == "GET CID:INITED" && nine.connectionCount() == 1)
            nine.setReadingPaused(true);
        return std::nullopt;
    });
    QVERIFY(startRp53nDevice(ten, QHostAddress("127.0.0.10")));
    ten.setFault(FakeDevice::Fault::NoPrompt);
    QVERIFY(startRp53nDevice(eleven, QHostAddress("127.0.0.11")));
    auto list = makeList();
    // In list order: the queue takes nine before eleven.
    list->takeReply(reply(), QHostAddress("127.0.0.11"));
    list->takeReply(reply(), QHostAddress("127.0.0.10"));
    list->takeReply(reply(), QHostAddress("127.0.0.9"));
    UdpMachineNode* row = list->getNodeFromIP("127.0.0.9");
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);

    if (running) {
        list->testLoginDevice("127.0.0.9", "stale");
        QTRY_VERIFY_WITH_TIMEOUT(nine.lines().contains("stale"), kCeilingMs);
    } else {
        list->testLoginDevice("127.0.0.10", QString());
        QTRY_VERIFY_WITH_TIMEOUT(ten.lines().contains(QString()), kCeilingMs);
        list->testLoginDevice("127.0.0.9", "stale");
    }
    list->testLoginDevice("127.0.0.11", QString());
    QCOMPARE(row->m_device_phase, int(running ? UdpMachineNode::PhaseTestLogin : UdpMachineNode::PhaseTestQueued));

    list->selectDevice("127.0.0.9", "secret");
    UdpMachineNode& selected = list->selectedOne();
    if (turnMidLogin) {
        QTRY_VERIFY_WITH_TIMEOUT(nine.isReadingPaused(), kCeilingMs);
        QCOMPARE(selected.m_device_phase, int(UdpMachineNode::PhaseRealLogin));
        ten.disconnectClient();
        // The next test login has begun, on eleven or on nine.
        QTRY_VERIFY_WITH_TIMEOUT(eleven.connectionCount() > 0 || nine.connectionCount() > 1, kCeilingMs);
        nine.setReadingPaused(false);
    }
    QTRY_COMPARE_WITH_TIMEOUT(selected.m_device_phase, int(UdpMachineNode::PhaseReady), kCeilingMs);
    QCOMPARE(row->m_device_phase, int(UdpMachineNode::PhaseIdle));
    if (!running && !turnMidLogin)
        ten.disconnectClient();
    QTRY_VERIFY_WITH_TIMEOUT(noticeMessages(spy).contains("YKNOTICE_CB_TCPINITCOMPLETED@127.0.0.11"), kCeilingMs);
    QTRY_COMPARE_WITH_TIMEOUT(nine.openConnectionCount(), 1, kCeilingMs);

    // The stale password went out once, with the test login it belonged to.
    QCOMPARE(nine.lines().count("stale"), running ? 1 : 0);
    QCOMPARE(nine.connectionCount(), running ? 2 : 1);
    for (const QLatin1String& failure : {YKNOTICE_CB_TCPINITLOGINFAILED, YKNOTICE_CB_TCPTIMEOUT, YKNOTICE_CB_TCPERROR})
        QVERIFY2(!noticeMessages(spy).contains(QString(failure) + "@127.0.0.9"), failure.data());
    QVERIFY(!row->m_f_zombie);
    QCOMPARE(row->m_unreachableSince, quint64(0));
    QCOMPARE(selected.m_device_phase, int(UdpMachineNode::PhaseReady));
    QVERIFY(!selected.m_f_zombie);
}

void TestLoginPhases::refusedSelectionClosesItsConnection_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("notice");
    QTest::newRow("refused password") << "RefusedLogin" << QString(YKNOTICE_CB_TCPINITLOGINFAILED);
    QTest::newRow("another user") << "AnotherUser" << QString(YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED);
}

// The selected device refuses the real login and keeps its socket: the
// client closes it, and the close reaches the row by its address.
void TestLoginPhases::refusedSelectionClosesItsConnection()
{
    QFETCH(QString, fault);
    QFETCH(QString, notice);
    FakeDevice nine;
    QVERIFY(startRp53nDevice(nine));
    nine.setFault(fault == "AnotherUser" ? FakeDevice::Fault::AnotherUser : FakeDevice::Fault::RefusedLogin);
    auto list = makeList();
    list->takeReply(reply(), QHostAddress("127.0.0.9"));
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    list->selectDevice("127.0.0.9", QString());
    QTRY_VERIFY_WITH_TIMEOUT(noticeMessages(spy).contains(notice + "@127.0.0.9"), kCeilingMs);
    const QStringList after = noticeMessages(spy).mid(noticeMessages(spy).indexOf(notice + "@127.0.0.9"));
    QCOMPARE(after, QStringList({notice + "@127.0.0.9", "YKNOTICE_CB_TCPDISCONNECTED@127.0.0.9",
                                 "YKNOTICE_CB_SELECTED_ONE_LOGOUT@127.0.0.9"}));
    QCOMPARE(list->selectedOne().m_device_phase, int(UdpMachineNode::PhaseIdle));
    QTRY_COMPARE_WITH_TIMEOUT(nine.openConnectionCount(), 0, kCeilingMs);
}

void TestLoginPhases::testLoginIgnoresBusyRows_data()
{
    QTest::addColumn<int>("phase");
    for (int phase = 1; phase <= 4; ++phase)
        QTest::newRow(qPrintable(QString("phase %1").arg(phase))) << phase;
}

void TestLoginPhases::testLoginIgnoresBusyRows()
{
    QFETCH(int, phase);
    auto list = makeList();
    list->addTestTarget();
    UdpMachineNode* row = list->getNodeFromIP("127.0.0.8");
    row->m_device_phase = phase;
    row->m_passwd = "old";
    list->testLoginDevice("127.0.0.8", "new");
    QCOMPARE(row->m_device_phase, phase);
    QCOMPARE(row->m_passwd, QString("old"));
    QCOMPARE(row->hub().loginState(), 0);
    row->m_device_phase = UdpMachineNode::PhaseIdle;
}

void TestLoginPhases::reloginWhileLoggingInDoesNotClose()
{
    auto list = makeList();
    list->addTestTarget();
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    // The login opens once the selection's pause is over.
    QSignalSpy opened(&list->selectedHub(), &Communication::nowIpChanged);
    list->selectDevice("127.0.0.8", QString());
    QVERIFY(opened.wait(kCeilingMs));
    UdpMachineNode& selected = list->selectedOne();
    QCOMPARE(selected.m_device_phase, int(UdpMachineNode::PhaseRealLogin));
    list->relogin();
    QCOMPARE(selected.m_device_phase, int(UdpMachineNode::PhaseRealLogin));
    QCOMPARE(selected.m_ipaddr, QString("127.0.0.8"));
    const QJsonObject relogin = parsed(spy.last().at(0));
    QCOMPARE(relogin.value("message").toString(), QString(YKNOTICE_CB_RELOGIN));
    QCOMPARE(relogin.value("m_f_selected_one").toBool(), true);

    // Ready, it is closed.
    QTRY_COMPARE_WITH_TIMEOUT(selected.m_device_phase, int(UdpMachineNode::PhaseReady), kCeilingMs);
    list->relogin();
    QCOMPARE(selected.m_device_phase, int(UdpMachineNode::PhaseIdle));
    QVERIFY(selected.m_ipaddr.isEmpty());
    QVERIFY(noticeMessages(spy).contains("YKNOTICE_CB_SELECTED_ONE_LOGOUT@"));
    QCOMPARE(noticeMessages(spy).last(), QString("YKNOTICE_CB_RELOGIN@"));
}

void TestLoginPhases::selectClosesSleepsAndOpens()
{
    FakeDevice nine;
    QVERIFY(startRp53nDevice(nine));
    auto list = makeList();
    list->addTestTarget();
    list->takeReply(reply(), QHostAddress("127.0.0.9"));
    list->selectDevice("127.0.0.8", QString());
    UdpMachineNode& selected = list->selectedOne();
    QTRY_COMPARE_WITH_TIMEOUT(selected.m_device_phase, int(UdpMachineNode::PhaseReady), kCeilingMs);

    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    QSignalSpy virtualSpy(list.get(), &UdpMachineList::virtualDeviceChanged);
    QSignalSpy opened(&selected.hub(), &Communication::nowIpChanged);
    const TimingOverride slowSelection{{timing::selectionSleepMs, 60}};
    QElapsedTimer clock;
    clock.start();
    list->selectDevice("127.0.0.9", "pw");
    // The pause waits on a timer: the call returns with the old device
    // closed and the next one not yet opened.
    QCOMPARE(virtualSpy.size(), 1);
    QVERIFY(noticeMessages(spy).contains("YKNOTICE_CB_SELECTED_ONE_LOGOUT@"));
    QVERIFY(list->isSelectionPending());
    QCOMPARE(selected.m_device_phase, int(UdpMachineNode::PhaseIdle));
    QVERIFY(opened.wait(kCeilingMs));
    QVERIFY(clock.elapsed() >= 60);
    QCOMPARE(selected.m_ipaddr, QString("127.0.0.9"));
    QCOMPARE(selected.m_passwd, QString("pw"));
    QCOMPARE(selected.m_device_phase, int(UdpMachineNode::PhaseRealLogin));
    QVERIFY(selected.hub().isRealLogin());
    QCOMPARE(selected.hub().nowIp(), QString("127.0.0.9"));
    QCOMPARE(selected.connectionEngine(), &list->getNodeFromIP("127.0.0.9")->engine());
    QTRY_COMPARE_WITH_TIMEOUT(nine.connectionCount(), 1, kCeilingMs);

    // Closing an idle selection says nothing.
    list->closeDevice("bye");
    QTRY_VERIFY_WITH_TIMEOUT(!nine.isClientConnected(), kCeilingMs);
    spy.clear();
    list->closeDevice("again");
    QVERIFY(noticeMessages(spy).isEmpty());
}

void TestLoginPhases::deleteVirtualWithoutRow()
{
    auto list = makeList();
    list->takeReply(reply(), QHostAddress("192.0.2.1"));
    list->selectedOne().m_ipaddr = "192.0.2.1";
    QSignalSpy virtualSpy(list.get(), &UdpMachineList::virtualDeviceChanged);
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    list->deleteVirtualRP53();
    QCOMPARE(virtualSpy.size(), 2);
    QVERIFY(list->selectedOne().m_ipaddr.isEmpty());
    QCOMPARE(spy.size(), 0);
    QCOMPARE(list->nodes().size(), 1);
}

void TestLoginPhases::deleteVirtualSelected_data()
{
    QTest::addColumn<bool>("closeFirst");
    QTest::newRow("selected") << false;
    QTest::newRow("closed before") << true;
}

// The selection answers from the virtual row's engine; removing the row
// must not leave it a freed one, whether or not the selection was closed.
void TestLoginPhases::deleteVirtualSelected()
{
    QFETCH(bool, closeFirst);
    auto list = makeList();
    list->addTestTarget();
    UdpMachineNode* row = list->getNodeFromIP("127.0.0.8");
    QPointer<UdpMachineNode> watch(row);
    list->selectDevice("127.0.0.8", QString());
    UdpMachineNode& selected = list->selectedOne();
    QTRY_COMPARE_WITH_TIMEOUT(selected.m_device_phase, int(UdpMachineNode::PhaseReady), kCeilingMs);
    QCOMPARE(selected.connectionEngine(), &row->engine());

    if (closeFirst)
        list->closeDevice(QString());
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    list->deleteVirtualRP53();
    QVERIFY(list->nodes().isEmpty());
    QCOMPARE(parsed(spy.last().at(0)).value("action").toString(), QString("ulv_remove"));
    QCOMPARE(selected.m_device_phase, int(UdpMachineNode::PhaseIdle));
    flushDeletes();
    QVERIFY(watch.isNull());
    QCOMPARE(selected.connectionEngine(), &selected.engine());

    selected.hub().directMessageToVTCP("STOP_TIMER", "");
    selected.hub().directMessageToVTCP("METER_VALUE", "-10");
    list.reset();
}

void TestLoginPhases::selectUnlistedVirtualAddress()
{
    auto list = makeList();
    QSignalSpy spy(list.get(), &UdpMachineList::toUiNode);
    QSignalSpy opened(&list->selectedHub(), &Communication::nowIpChanged);
    list->selectDevice("127.0.0.7", QString());
    QVERIFY(opened.wait(kCeilingMs));
    UdpMachineNode& selected = list->selectedOne();
    QCOMPARE(selected.connectionEngine(), &selected.engine());
    auto modelUpdate = [&] {
        for (const QList<QVariant>& args : spy) {
            const QJsonObject o = parsed(args.at(0));
            if (o.value("action").toString() == "ulv_update" && o.contains("m_modelname"))
                return o.value("m_f_selected_one").toBool() && !o.value("m_modelname").toString().isEmpty();
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(modelUpdate(), kCeilingMs);
    QTRY_COMPARE_WITH_TIMEOUT(selected.m_device_phase, int(UdpMachineNode::PhaseReady), kCeilingMs);
    selected.hub().directMessageToVTCP("STOP_TIMER", "");
}

void TestLoginPhases::manualAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("added");
    QTest::newRow("127.0.0.0") << "127.0.0.0" << true;
    QTest::newRow("10.0.0.5") << "10.0.0.5" << true;
    QTest::newRow("127.0.0.1") << "127.0.0.1" << false;
    QTest::newRow("127.255.255.255") << "127.255.255.255" << false;
    QTest::newRow("not an address") << "abc" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("IPv6 loopback") << "::1" << false;
    QTest::newRow("IPv6 link-local") << "fe80::1" << false;
    QTest::newRow("IPv4-mapped") << "::ffff:10.0.0.5" << false;
}

void TestLoginPhases::manualAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, added);
    auto list = makeList();
    QSignalSpy node(list.get(), &UdpMachineList::toUiNode);
    QSignalSpy inform(list.get(), &UdpMachineList::toUiInform);
    list->addManualTarget(address);
    QCOMPARE(list->nodes().size(), added ? 1 : 0);
    if (added) {
        QCOMPARE(inform.size(), 0);
        QCOMPARE(node.size(), 1);
        const QJsonObject o = parsed(node.at(0).at(0));
        QCOMPARE(o.value("action").toString(), QString("ulv_add"));
        QCOMPARE(o.value("m_ipaddr").toString(), address);
        QCOMPARE(o.value("m_modelname").toString(), QString("MANUAL-IP"));
        QCOMPARE(o.value("m_nickname").toString(), QString());
        QCOMPARE(o.value("m_f_manual_ip").toBool(), true);
    } else {
        QCOMPARE(node.size(), 0);
        QCOMPARE(inform.size(), 1);
        QCOMPARE(inform.at(0).at(0).toString(), QString(YKNOTICE_CB_UIMESSAGE));
        QCOMPARE(inform.at(0).at(1).toString(), QString("IP ADDRESS ERROR"));
    }
}

void TestLoginPhases::safeArea()
{
    auto list = makeList();
    QQuickWindow window;
    const QRect margins = list->getSafeAreaOfTheYear(&window);
    QCOMPARE(margins, QRect(QPoint(0, 0), QPoint(0, 0)));
    QObject other;
    QCOMPARE(list->getSafeAreaOfTheYear(&other), QRect());
    QCOMPARE(list->getSafeAreaOfTheYear(nullptr), QRect());
}

QTEST_MAIN(TestLoginPhases)
#include "tst_loginphases.moc"
