// The discovery engine on loopback: searches leave on lo, fake replies come
// from 127.0.0.x, and rows follow them.
#include "debugcapture.h"
#include "login/udpyk.h"
#include "mixerprotocol.h"
#include "notices.h"
#include "rp53nlogin.h"
#include "timing.h"
#include "timingoverride.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

namespace {

// Far above any normal time: ends only a wait whose event never comes.
constexpr int kCeilingMs = 60000;

// The adjacent literals join into one reply. The list is expected to take "1234-5678" from between
// "uuid:" and "::", and to decode "%20", so "Stage%20Left" is shown as "Stage Left".
const QByteArray kReply = "HTTP/1.1 200 OK\r\n"
                          "USN: uuid:1234-5678::upnp:rootdevice\r\n"
                          "VELTRA-INFO: model=\"RP-53N\", version=\"1.10\", device name=\"Stage%20Left\" \r\n";

// Text that is not a JSON object gives an empty object. Lookups on it yield empty strings or
// false, so a malformed message shows up as a failed comparison.
QJsonObject parsed(const QVariant& json)
{
    return QJsonDocument::fromJson(json.toString().toUtf8()).object();
}

// Parses the recorded signals anew on every call, in the order they were emitted, so index 2 is
// the third signal. The JSON text must be the signal's first argument.
QList<QJsonObject> messages(const QSignalSpy& spy)
{
    QList<QJsonObject> out;
    for (const QList<QVariant>& args : spy)
        out.append(parsed(args.at(0)));
    return out;
}

// Looks the interface up by its Linux name. On a host without an "lo" the result is an invalid
// interface and the multicast join in Responder::start() cannot work.
QNetworkInterface loopback()
{
    return QNetworkInterface::interfaceFromName(QStringLiteral("lo"));
}

// Joins the SSDP group on lo and keeps every search it hears.
struct Responder
{
    QUdpSocket socket;
    QList<QNetworkDatagram> searches;

    bool start()
    {
        // The share and reuse flags let this bind succeed beside another SSDP listener on the
        // host. The address is the IPv4 wildcard because searches are addressed to the group, not
        // to 127.0.0.1.
        if (!socket.bind(QHostAddress::AnyIPv4, UdpMachineList::SsdpPort,
                         QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint))
            return false;
        // Joining needs a bound socket, so it follows bind(). Naming lo limits the membership to
        // searches that leave on loopback.
        if (!socket.joinMulticastGroup(UdpMachineList::ssdpGroup(), loopback()))
            return false;
        // The lambda keeps a pointer to this object, so a Responder has to stay where it is once
        // started. The connection ends with the socket, which is a member of the same object.
        QObject::connect(&socket, &QUdpSocket::readyRead, [this] {
            // Reads until nothing is pending, since one readyRead can stand for several datagrams
            // and is not repeated for those left unread.
            while (socket.hasPendingDatagrams())
                searches.append(socket.receiveDatagram());
        });
        return true;
    }
};

// Sends one datagram from a loopback address to a port of this host.
bool sendFrom(const QString& from, const QByteArray& bytes, const QHostAddress& to, quint16 port)
{
    QUdpSocket s;
    if (!s.bind(QHostAddress(from), 0))
        return false;
    // A failed write returns -1, which never equals the size, so errors and short writes both give
    // false.
    return s.writeDatagram(bytes, to, port) == bytes.size();
}

bool sendToList(UdpMachineList& list, const QString& from, const QByteArray& bytes)
{
    // Replies go straight to the port the list's own socket got. The null check comes first, so a
    // list that is not started gives false instead of a crash.
    return list.socket() && sendFrom(from, bytes, QHostAddress::LocalHost, list.socket()->localPort());
}

// Counts matching lines, not matches: a line holding the text twice adds 1.
int countLines(const DebugCapture& capture, const QString& part)
{
    int n = 0;
    for (const QString& line : capture.lines)
        n += line.contains(part) ? 1 : 0;
    return n;
}

} // namespace

class TestDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void searchLeavesOnLoopback();
    void replyAddsAndRefreshesRow();
    void searchesRotateInterfaces();
    void handshakeStartsOnce_data();
    void handshakeStartsOnce();
    void sleepCheck_data();
    void sleepCheck();
    void restartDoesNotBlock();
    void restartRequestsCoalesce();
    void endToEndSearchReplyAndTestLogin();

private:
    TimingOverride m_timing;
};

// Qt Test calls this before every test and every data row, so each starts from the same short
// timings.
void TestDiscovery::init()
{
    m_timing.set(timing::discoveryPeriodMs, 20);
    m_timing.set(timing::discoveryRestartSleepMs, 200);
    m_timing.set(timing::discoveryErrorRestartMs, 10);
    m_timing.set(timing::selectionSleepMs, 1);
    // Tests that call udpStartStop() directly begin with the flag up. handshakeStartsOnce() lowers
    // it, and this line puts it right for whatever runs next.
    f_qml_loaded = true;
}

void TestDiscovery::cleanup()
{
    m_timing.restore();
}

void TestDiscovery::searchLeavesOnLoopback()
{
    // The responder listens before the list starts; otherwise the first search could leave with
    // nobody to hear it.
    Responder responder;
    QVERIFY(responder.start());
    UdpMachineList list;
    list.setNicSource([] { return QList<QNetworkInterface>{loopback()}; });
    list.udpStartStop(true);
    // The wait runs the event loop, which both ends need: the list to send and the responder to
    // receive, all in this one thread.
    QTRY_VERIFY(!responder.searches.isEmpty());

    const QByteArray expected = "M-SEARCH * HTTP/1.1\r\n"
                                "Host:239.255.255.250:1900\r\n"
                                "ST:upnp:rootdevice\r\n"
                                "Man:\"ssdp:discover\"\r\n"
                                "MX:3\r\n"
                                "\r\n";
    // Guards the expected text itself against a typing slip: 21 + 27 + 20 + 21 + 6 + 2 = 97 bytes,
    // line ends included.
    QCOMPARE(expected.size(), 97);
    const QNetworkDatagram first = responder.searches.first();
    QCOMPARE(first.data(), expected);
    // Devices answer to the port a search came from, so the search must leave through the same
    // socket the list reads replies on.
    QCOMPARE(first.senderPort(), int(list.socket()->localPort()));
    // One search could come from the start alone. Three show that the 20 ms period keeps
    // repeating.
    QTRY_VERIFY(responder.searches.size() >= 3);
}

void TestDiscovery::replyAddsAndRefreshesRow()
{
    UdpMachineList list;
    // With no interfaces the list still opens its socket but has nowhere to search, so the replies
    // sent below are the ones that count.
    list.setNicSource([] { return QList<QNetworkInterface>{}; });
    QSignalSpy spy(&list, &UdpMachineList::toUiNode);
    list.udpStartStop(true);

    QVERIFY(sendToList(list, "127.0.0.9", kReply));
    QTRY_COMPARE(spy.size(), 1);
    const QJsonObject add = messages(spy).at(0);
    QStringList keys = add.keys();
    keys.sort();
    // The whole key set is compared, so a key that is added or lost fails here even if no value
    // check below mentions it.
    QCOMPARE(keys, QStringList({"action", "m_f_flag_another_user_connected", "m_f_manual_ip", "m_f_passwd_valid",
                                "m_f_virtual_device", "m_f_zombie", "m_ipaddr", "m_modelname", "m_nickname",
                                "m_uuid", "m_version"}));
    QCOMPARE(add.value("action").toString(), QString("ulv_add"));
    QCOMPARE(add.value("m_ipaddr").toString(), QString("127.0.0.9"));
    QCOMPARE(add.value("m_modelname").toString(), QString("RP-53N"));
    QCOMPARE(add.value("m_nickname").toString(), QString("Stage Left"));
    QCOMPARE(add.value("m_version").toString(), QString("1.10"));
    QCOMPARE(add.value("m_uuid").toString(), QString("1234-5678"));
    QCOMPARE(add.value("m_f_virtual_device").toBool(), true);
    QCOMPARE(add.value("m_f_passwd_valid").toBool(), true);
    QCOMPARE(add.value("m_f_zombie").toBool(), false);

    // The same reply again says nothing; a later sender proves it arrived.
    QVERIFY(sendToList(list, "127.0.0.9", kReply));
    QVERIFY(sendToList(list, "127.0.0.10", kReply));
    QTRY_COMPARE(spy.size(), 2);
    QCOMPARE(messages(spy).at(1).value("m_ipaddr").toString(), QString("127.0.0.10"));
    // Both replies carry the uuid 1234-5678, yet there are two rows: the sender's address, not the
    // uuid, tells rows apart.
    QCOMPARE(list.nodes().size(), 2);

    QByteArray renamed = kReply;
    // The name is replaced in its encoded form, because that is how it stands in the raw reply.
    // Changing this copy leaves kReply as it was.
    renamed.replace("Stage%20Left", "Stage%20Right");
    QVERIFY(sendToList(list, "127.0.0.9", renamed));
    QTRY_COMPARE(spy.size(), 3);
    const QJsonObject update = messages(spy).at(2);
    QCOMPARE(update.value("action").toString(), QString("ulv_update"));
    keys = update.keys();
    keys.sort();
    // An update carries the changed field plus the address and selection flag, four keys against
    // the eleven of ulv_add. Model and version did not change, so they must be absent.
    QCOMPARE(keys, QStringList({"action", "m_f_selected_one", "m_ipaddr", "m_nickname"}));
    QCOMPARE(update.value("m_nickname").toString(), QString("Stage Right"));
    QCOMPARE(update.value("m_ipaddr").toString(), QString("127.0.0.9"));
    QCOMPARE(list.getNodeFromIP("127.0.0.9")->m_nickname, QString("Stage Right"));
}

void TestDiscovery::searchesRotateInterfaces()
{
    UdpMachineList list;
    // Listing lo twice gives two positions to rotate over without needing a second real interface.
    // The hook tells them apart by index.
    list.setNicSource([] { return QList<QNetworkInterface>{loopback(), loopback()}; });
    QList<int> used;
    list.setSearchHook([&](int index) { used.append(index); });
    // One hour, 3600000 ms, keeps the periodic timer from adding a cycle of its own. It has to be
    // in force before the list starts.
    const TimingOverride noPeriod{{timing::discoveryPeriodMs, 60 * 60 * 1000}}; // only the cycles below
    list.udpStartStop(true);
    list.searchCycle();
    list.searchCycle();
    list.searchCycle();
    // The first cycle takes index 1, the second wraps to 0, the third takes 1 again. Exactly three
    // entries also means that starting the list did not itself call the hook.
    QCOMPARE(used, QList<int>({1, 0, 1}));
}

// The two start signals can arrive in either order, and both rows must end in the same state.
void TestDiscovery::handshakeStartsOnce_data()
{
    QTest::addColumn<bool>("windowFirst");
    QTest::newRow("window completes while loading") << true;
    QTest::newRow("window completes after loading") << false;
}

void TestDiscovery::handshakeStartsOnce()
{
    QFETCH(bool, windowFirst);
    f_qml_loaded = false;
    // Captures from before the list exists, so that every "localport:" line it logs is counted.
    DebugCapture capture;
    UdpMachineList list;
    list.setNicSource([] { return QList<QNetworkInterface>{}; });

    if (windowFirst)
        list.onCompletedQml();
    else
        list.onMainLoaded();
    // Half of the handshake must have no effect yet: no socket and the flag still down, whichever
    // half came first.
    QVERIFY(!list.socket());
    QVERIFY(!f_qml_loaded);

    if (windowFirst)
        list.onMainLoaded();
    else
        list.onCompletedQml();
    QVERIFY(list.socket());
    QVERIFY(f_qml_loaded);
    QVERIFY(list.isQmlCompleted() && list.isMainReady());

    // Both signals again, now that the list runs. A second start would log another "localport:"
    // line and make the count 2.
    list.onCompletedQml();
    list.onMainLoaded();
    QCOMPARE(countLines(capture, "localport:"), 1);
}

void TestDiscovery::sleepCheck_data()
{
    QTest::addColumn<qint64>("gap");
    QTest::addColumn<bool>("reported");
    // The two rows hold the limit from both sides: a gap of 6000 ms is reported, one of exactly
    // 5000 ms is not.
    QTest::newRow("6 s") << qint64(6000) << true;
    QTest::newRow("5 s exactly") << qint64(5000) << false;
}

void TestDiscovery::sleepCheck()
{
    QFETCH(qint64, gap);
    QFETCH(bool, reported);
    qint64 now = 1000000;
    UdpMachineList list;
    // The clock reads the local variable by reference, so adding to it moves the list's time
    // without any real waiting.
    list.setClock([&] { return now; });
    DebugCapture capture;
    list.sleepCheck();
    now += gap;
    list.sleepCheck();
    // The gap is measured from the previous check, not the first. In the 5 s row this third call
    // comes 6000 ms after the first but 1000 ms after the second, and must stay silent.
    now += 1000;
    list.sleepCheck();
    QCOMPARE(countLines(capture, "sleepCheck"), reported ? 1 : 0);
}

void TestDiscovery::restartDoesNotBlock()
{
    UdpMachineList list;
    list.setNicSource([] { return QList<QNetworkInterface>{}; });
    list.udpStartStop(true);
    QVERIFY(list.socket());

    // Ticks can only be counted while the event loop runs, so they show that the restart pause
    // leaves the rest of the program working.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);

    // A restart that slept would take the whole pause; one that returns at
    // once takes milliseconds, far below it however busy the machine is.
    const TimingOverride longSleep{{timing::discoveryRestartSleepMs, 2000}};
    QElapsedTimer clock;
    clock.start();
    list.udpRestart();
    QVERIFY(clock.elapsed() < timing::discoveryRestartSleepMs);
    QVERIFY(!list.socket());
    // The old socket is gone at once, and the pending flag is what says that a new one will
    // follow.
    QVERIFY(list.isRestartPending());
    QTRY_VERIFY_WITH_TIMEOUT(list.socket(), 60000);
    // A 2000 ms pause has room for about 200 ticks of 10 ms. Asking for five leaves plenty of
    // slack for a loaded machine.
    QVERIFY(ticks >= 5);
    // The closed socket may outlive the restart for a moment, hence the retry. In the end one
    // child socket must remain, or every restart would leave another behind.
    QTRY_COMPARE(list.findChildren<QUdpSocket*>().size(), 1);
}

void TestDiscovery::restartRequestsCoalesce()
{
    UdpMachineList list;
    list.setNicSource([] { return QList<QNetworkInterface>{}; });
    list.udpStartStop(true);
    // Starts after the first socket is open, so that its "localport:" line stays out of the count
    // below.
    DebugCapture capture;
    list.udpRestart();
    list.udpRestart();
    // All three requests come before the event loop runs again, so the later two meet a restart
    // that is already pending. They must end in one new socket, not three.
    list.error();
    QTRY_VERIFY(list.socket());
    QVERIFY(!list.isRestartPending());
    QCOMPARE(countLines(capture, "localport:"), 1);

    // An operator's stop cancels a pending restart.
    list.udpRestart();
    list.udpStartStop(false);
    QVERIFY(!list.isRestartPending());
    // An error on a stopped list still schedules a restart, so the stop has to be able to cancel
    // that one too.
    list.error();
    QVERIFY(list.isRestartPending());
    list.udpStartStop(false);
    QVERIFY(!list.isRestartPending());
    QVERIFY(!list.socket());
}

void TestDiscovery::endToEndSearchReplyAndTestLogin()
{
    // Give lo an address whose broadcast the interface rule accepts, so
    // the real interface list searches on loopback and nowhere else.
    QProcess ip;
    ip.start("ip", {"addr", "add", "127.0.0.10/8", "brd", "255.255.255.255", "dev", "lo"});
    QVERIFY(ip.waitForFinished(10000));
    QCOMPARE(ip.exitCode(), 0);

    FakeDevice device;
    QVERIFY(startRp53nDevice(device));

    Responder responder;
    QVERIFY(responder.start());
    // Slots run in the order they were connected, so the handler from start() has already filled
    // the list of searches. Clearing it afterwards gives each search one reply.
    QObject::connect(&responder.socket, &QUdpSocket::readyRead, [&] {
        for (const QNetworkDatagram& search : qAsConst(responder.searches))
            sendFrom("127.0.0.9", kReply, search.senderAddress(), quint16(search.senderPort()));
        responder.searches.clear();
    });

    UdpMachineList list;
    g_udpyk = &list;
    // As the list view does: every new row gets a test login.
    connect(&list, &UdpMachineList::toUiNode, &list, [&](const QString& json) {
        // The login reports through this same signal, so reacting to anything but ulv_add would
        // start further logins from its own messages.
        const QJsonObject o = parsed(json);
        if (o.value("action").toString() == "ulv_add")
            list.testLoginDevice(o.value("m_ipaddr").toString(), QString());
    });
    QSignalSpy spy(&list, &UdpMachineList::toUiNode);
    list.udpStartStop(true);
    // No interface source is set here, so this is the real list. Being non-empty shows that the
    // broadcast address given to lo above was accepted.
    QVERIFY(!list.nics().isEmpty());
    QCOMPARE(list.nics().first().name(), QString("lo"));

    // Scans everything recorded so far on each poll, so it does not matter which other messages
    // come before or after the awaited one.
    auto completed = [&] {
        for (const QJsonObject& o : messages(spy)) {
            if (o.value("message").toString() == YKNOTICE_CB_TCPINITCOMPLETED
                && o.value("m_ipaddr").toString() == "127.0.0.9")
                return true;
        }
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(completed(), kCeilingMs);
    UdpMachineNode* row = list.getNodeFromIP("127.0.0.9");
    QVERIFY(row);
    QCOMPARE(row->m_device_phase, int(UdpMachineNode::PhaseIdle));
    QVERIFY(!row->m_tcp_sn.isEmpty());
    // The row can be idle a little before the device notices the closed connection, so this is
    // waited for rather than checked once.
    QTRY_VERIFY(!device.isClientConnected());
    QVERIFY(device.lines().contains("GET CID:INITED"));
    // Searches go on every 20 ms and each is answered, yet the repeated replies must keep
    // refreshing the one row.
    QCOMPARE(list.nodes().size(), 1);
    list.udpStartStop(false);
}

// Sockets and timers need an event loop but no display, so the core application is enough.
QTEST_GUILESS_MAIN(TestDiscovery)
#include "tst_discovery.moc"
