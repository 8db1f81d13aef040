// Nothing waits on the GUI thread for the network. Boxes whose control port
// drops every SYN (a firewall) keep their connects pending for the whole
// ceiling while the event loop, the other rows and discovery go on; the
// time-out still comes as SocketTimeoutError with the same notices. The
// pacing before each send and the pause of a selection wait on timers and
// keep their times on the wire. A selection switch never hands the old
// connection's end to the new login.
#include "fakedevice.h"
#include "login/udpyk.h"
#include "mixerprotocol.h"
#include "notices.h"
#include "recordingcallback.h"
#include "rp53nlogin.h"
#include "timing.h"
#include "timingoverride.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Far above any normal time: ends only a wait whose event never comes.
constexpr int kCeilingMs = 120000;
// The product's connect ceiling: the test measures what an operator meets.
constexpr int kConnectWaitMs = 2754;
// Period of the timer that stands for the window's own timers.
constexpr int kTickMs = 10;

QHostAddress lanAddress(int last)
{
    return QHostAddress(QStringLiteral("198.51.100.%1").arg(last));
}

QByteArray reply(const QByteArray& name)
{
    return "HTTP/1.1 200 OK\r\nUSN: uuid:42::upnp:rootdevice\r\nVELTRA-INFO: model=\"RP-53N\", version=\"1.0\", "
           "device name=\""
           + name + "\" \r\n";
}

QJsonObject parsed(const QVariant& json)
{
    return QJsonDocument::fromJson(json.toString().toUtf8()).object();
}

// What the device list told the screens about one address, in order:
// "update m_f_zombie", "message YKNOTICE_CB_TCPERROR TIMEOUT", ...
QStringList shown(const QSignalSpy& spy, const QString& address, bool selected = false)
{
    QStringList out;
    for (const QList<QVariant>& args : spy) {
        const QJsonObject o = parsed(args.at(0));
        const bool mine = selected ? o.value("m_f_selected_one").toBool() : o.value("m_ipaddr").toString() == address;
        if (!mine)
            continue;
        const QString action = o.value("action").toString();
        if (action == "ulv_update") {
            for (auto it = o.constBegin(); it != o.constEnd(); ++it) {
                if (it.key().startsWith("m_") && it.key() != "m_ipaddr" && it.key() != "m_f_selected_one")
                    out << "update " + it.key();
            }
        } else if (action == "ulv_message") {
            const QString info = o.value("additionalInfo").toString();
            out << ("message " + o.value("message").toString() + (info.isEmpty() ? QString() : ' ' + info));
        }
    }
    return out;
}

QString message(QLatin1String notice, const QString& info = QString())
{
    return QStringLiteral("message ") + notice + (info.isEmpty() ? QString() : ' ' + info);
}

bool saw(const QSignalSpy& spy, const QString& notice, bool selected)
{
    for (const QList<QVariant>& args : spy) {
        const QJsonObject o = parsed(args.at(0));
        if (o.value("message").toString() == notice && o.value("m_f_selected_one").toBool() == selected)
            return true;
    }
    return false;
}

VTcp& socketOf(UdpMachineNode& node)
{
    return node.hub().protocol().tcpRetry().socket;
}

// Whether a fresh connect to a firewalled box times out: by then anything
// an earlier connect to it would still report has come.
bool freshConnectTimesOut(const FakeDevice& box)
{
    VTcp later;
    QSignalSpy errors(&later, QOverload<QAbstractSocket::SocketError>::of(&VTcp::error));
    later.connectToHost(box.address(), box.port());
    return errors.wait(kCeilingMs);
}

// A repeating timer standing for the window's own: the longest gap between
// two of its ticks, and a probe run on every tick.
struct LoopWatch
{
    explicit LoopWatch(std::function<void()> probe = {})
        : probe(std::move(probe))
    {
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = clock.elapsed();
            maxGap = qMax(maxGap, now - last);
            last = now;
            ++ticks;
            if (this->probe)
                this->probe();
        });
        clock.start();
        timer.start(kTickMs);
    }

    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 maxGap = 0;
    int ticks = 0;
    std::function<void()> probe;
};

// Answer times of a fake device and arrival times of the lines it got, on
// one monotonic clock.
struct WireClock
{
    explicit WireClock(FakeDevice& dev)
    {
        clock.start();
        QObject::connect(&dev, &FakeDevice::lineReceived, [this](const QString& line) {
            arrivals << clock.nsecsElapsed();
            lines << line;
        });
        // Asked for every line, just before its answer goes out.
        dev.setResponder([this](const QString&) {
            answers << clock.nsecsElapsed();
            return std::optional<QByteArray>();
        });
    }

    QElapsedTimer clock;
    QList<qint64> arrivals;
    QList<qint64> answers;
    QStringList lines;
};

// A client at a fake device, its opening reads through and nothing awaited.
struct IdleClient
{
    // Fails the running test when the client does not get there.
    void start()
    {
        QVERIFY(dev.listen());
        client.setCallback(&callback);
        client.connectToServer(dev.addressText(), QString(), false);
        QTRY_VERIFY_WITH_TIMEOUT(dev.lines().contains("GET CID:INITED"), kCeilingMs);
        QTRY_VERIFY_WITH_TIMEOUT(!client.isWaitingReply(), kCeilingMs);
    }

    FakeDevice dev;
    RecordingCallback callback;
    MixerProtocol client;
};

// Two stage boxes the device list has heard of, and what it told the
// screens. The list is made once both boxes are up.
struct HeardPair
{
    // Fails the running test when a box does not start.
    void start(int lastA, const QByteArray& nameA, int lastB, const QByteArray& nameB)
    {
        QVERIFY(startRp53nDevice(a, lanAddress(lastA)));
        QVERIFY(startRp53nDevice(b, lanAddress(lastB)));
        list = std::make_unique<UdpMachineList>();
        g_udpyk = list.get();
        toUi = std::make_unique<QSignalSpy>(list.get(), &UdpMachineList::toUiNode);
        list->takeReply(reply(nameA), lanAddress(lastA));
        list->takeReply(reply(nameB), lanAddress(lastB));
    }

    FakeDevice a;
    FakeDevice b;
    std::unique_ptr<UdpMachineList> list;
    std::unique_ptr<QSignalSpy> toUi;
};

} // namespace

class TestNetworkWaits : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void firewalledConnectWaitsOnTimer();
    void closingPendingConnectEndsIt();
    void firewalledTestLoginsLeaveLoopFree();
    void firewalledSelectionBesideTestLogin();
    void pacingWaitsOnTimer();
    void pacedSendKeepsOrder();
    void selectionPauseWaitsOnTimer();
    void closeDuringPauseEndsSelection();
    void lingeringCloseStaysWithOldConnection();

private:
    TimingOverride m_timing;
};

void TestNetworkWaits::init()
{
    m_timing.set(timing::connectWaitMs, kConnectWaitMs);
    m_timing.set(timing::selectionSleepMs, 100);
    m_timing.set(timing::sendPacingMs, 32);
    m_timing.set(timing::virtualTickMs, 5);
    f_qml_loaded = true;
}

void TestNetworkWaits::cleanup()
{
    g_udpyk = nullptr;
    m_timing.restore();
}

// The socket: a connect to a firewalled box returns at once, is pending
// while the event loop runs, and ends no earlier than the ceiling as one
// SocketTimeoutError, with no connected() and nothing after it.
void TestNetworkWaits::firewalledConnectWaitsOnTimer()
{
    FakeDevice box;
    QVERIFY(box.listenUnanswered(FakeDevice::kDevicePort, lanAddress(20)));
    VTcp tcp;
    QSignalSpy errors(&tcp, QOverload<QAbstractSocket::SocketError>::of(&VTcp::error));
    QSignalSpy connected(&tcp, &VTcp::connected);
    bool loopRanWhilePending = false;
    QTimer::singleShot(0, [&] { loopRanWhilePending = tcp.isConnectPending(); });

    QElapsedTimer clock;
    clock.start();
    tcp.connectToHost(box.address(), box.port());
    QVERIFY(tcp.isConnectPending());
    QCOMPARE(tcp.state(), QAbstractSocket::ConnectingState);
    QVERIFY(errors.wait(kCeilingMs));
    QVERIFY2(clock.elapsed() >= kConnectWaitMs, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(loopRanWhilePending);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::SocketTimeoutError);
    QCOMPARE(tcp.error(), QAbstractSocket::SocketTimeoutError);
    QCOMPARE(tcp.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!tcp.isConnectPending());

    // A later connect's own time-out comes after any second report of the
    // first would have.
    QVERIFY(freshConnectTimesOut(box));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(connected.count(), 0);
}

// Closed while still connecting, the attempt ends without a signal: no
// time-out, no connected(), no disconnected() later.
void TestNetworkWaits::closingPendingConnectEndsIt()
{
    FakeDevice box;
    QVERIFY(box.listenUnanswered(FakeDevice::kDevicePort, lanAddress(21)));
    VTcp tcp;
    QSignalSpy errors(&tcp, QOverload<QAbstractSocket::SocketError>::of(&VTcp::error));
    QSignalSpy connected(&tcp, &VTcp::connected);
    QSignalSpy disconnected(&tcp, &VTcp::disconnected);
    tcp.connectToHost(box.address(), box.port());
    QCOMPARE(tcp.state(), QAbstractSocket::ConnectingState);
    tcp.close();
    QCOMPARE(tcp.state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!tcp.isConnectPending());

    // Started after the close, this one's ceiling passes after the first's.
    QVERIFY(freshConnectTimesOut(box));
    QCOMPARE(errors.count(), 0);
    QCOMPARE(connected.count(), 0);
    QCOMPARE(disconnected.count(), 0);
}

// Four discovered boxes behind a firewall, each given its test login as the
// list view does: the logins run one after another, each pending for the
// whole ceiling, and all the while the loop's timers and discovery's
// searches go on. Each ends as a time-out with today's notices.
void TestNetworkWaits::firewalledTestLoginsLeaveLoopFree()
{
    constexpr int kBoxes = 4;
    std::vector<std::unique_ptr<FakeDevice>> boxes;
    QStringList addresses;
    for (int i = 0; i < kBoxes; ++i) {
        boxes.push_back(std::make_unique<FakeDevice>());
        QVERIFY(boxes.back()->listenUnanswered(FakeDevice::kDevicePort, lanAddress(30 + i)));
        addresses << lanAddress(30 + i).toString();
    }
    UdpMachineList list;
    g_udpyk = &list;
    list.udpStartStop(true);
    QSignalSpy toUi(&list, &UdpMachineList::toUiNode);
    std::vector<std::unique_ptr<QSignalSpy>> errors;
    for (int i = 0; i < kBoxes; ++i) {
        list.takeReply(reply("Box " + QByteArray::number(i)), lanAddress(30 + i));
        UdpMachineNode* row = list.getNodeFromIP(addresses.at(i));
        QVERIFY(row);
        errors.push_back(std::make_unique<QSignalSpy>(
                &socketOf(*row), QOverload<QAbstractSocket::SocketError>::of(&VTcp::error)));
    }

    // Which rows the loop saw with a connect under way, and the searches
    // discovery made meanwhile.
    QSet<QString> seenPending;
    int searchesWhilePending = 0;
    int lastSearch = list.searchCount();
    LoopWatch watch([&] {
        bool pending = false;
        for (UdpMachineNode* row : list.nodes()) {
            if (socketOf(*row).isConnectPending()) {
                seenPending.insert(row->m_ipaddr);
                pending = true;
            }
        }
        if (pending)
            searchesWhilePending += list.searchCount() - lastSearch;
        lastSearch = list.searchCount();
    });

    QElapsedTimer clock;
    clock.start();
    for (const QString& address : addresses)
        list.testLoginDevice(address, QString());
    auto allTimedOut = [&] {
        for (const auto& spy : errors) {
            if (spy->isEmpty())
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(allTimedOut(), kCeilingMs);
    const qint64 took = clock.elapsed();
    for (const QString& address : addresses)
        QTRY_VERIFY_WITH_TIMEOUT(shown(toUi, address).contains(message(YKNOTICE_CB_TCPDISCONNECTED)), kCeilingMs);

    // One after another, each for the whole ceiling...
    QVERIFY2(took >= kBoxes * kConnectWaitMs, qPrintable(QString::number(took)));
    // ...and the loop ran through every one of them: a connect that waited
    // on the GUI thread would never be seen pending from a timer, and would
    // hold every timer for the whole ceiling.
    QCOMPARE(seenPending.size(), kBoxes);
    QVERIFY2(searchesWhilePending > 0, qPrintable(QString::number(searchesWhilePending)));
    QVERIFY2(watch.maxGap < kConnectWaitMs / 2, qPrintable(QString::number(watch.maxGap)));

    for (int i = 0; i < kBoxes; ++i) {
        QCOMPARE(errors.at(i)->count(), 1);
        QCOMPARE(errors.at(i)->at(0).at(0).value<QAbstractSocket::SocketError>(),
                 QAbstractSocket::SocketTimeoutError);
        const QStringList expected{"update m_f_zombie", message(YKNOTICE_CB_TCPTIMEOUT),
                                   message(YKNOTICE_CB_TCPERROR, "TIMEOUT"),
                                   message(YKNOTICE_CB_TCPDISCONNECTED)};
        QCOMPARE(shown(toUi, addresses.at(i)).join(" | "), expected.join(" | "));
        UdpMachineNode* row = list.getNodeFromIP(addresses.at(i));
        QVERIFY(row->m_f_zombie);
        QCOMPARE(row->m_device_phase, int(UdpMachineNode::PhaseIdle));
    }
}

// The selection's connect and a row's test login pending at the same time,
// both on firewalled boxes: the loop runs while both wait, and the
// selection's time-out reaches the screens as before.
void TestNetworkWaits::firewalledSelectionBesideTestLogin()
{
    FakeDevice selectedBox;
    FakeDevice listedBox;
    QVERIFY(selectedBox.listenUnanswered(FakeDevice::kDevicePort, lanAddress(40)));
    QVERIFY(listedBox.listenUnanswered(FakeDevice::kDevicePort, lanAddress(41)));
    const QString selectedAddress = lanAddress(40).toString();
    const QString listedAddress = lanAddress(41).toString();
    UdpMachineList list;
    g_udpyk = &list;
    QSignalSpy toUi(&list, &UdpMachineList::toUiNode);
    list.takeReply(reply("Selected"), lanAddress(40));
    list.takeReply(reply("Listed"), lanAddress(41));
    UdpMachineNode* listed = list.getNodeFromIP(listedAddress);
    QVERIFY(listed);
    QSignalSpy selectedErrors(&socketOf(list.selectedOne()),
                              QOverload<QAbstractSocket::SocketError>::of(&VTcp::error));
    QSignalSpy listedErrors(&socketOf(*listed), QOverload<QAbstractSocket::SocketError>::of(&VTcp::error));

    int bothPending = 0;
    LoopWatch watch([&] {
        if (socketOf(list.selectedOne()).isConnectPending() && socketOf(*listed).isConnectPending())
            ++bothPending;
    });
    list.testLoginDevice(listedAddress, QString());
    list.selectDevice(selectedAddress, QString());
    QTRY_VERIFY_WITH_TIMEOUT(!selectedErrors.isEmpty() && !listedErrors.isEmpty(), kCeilingMs);
    QTRY_VERIFY_WITH_TIMEOUT(saw(toUi, YKNOTICE_CB_TCPDISCONNECTED, true), kCeilingMs);

    QVERIFY2(bothPending > 0, "the loop never ran while both connects were pending");
    QVERIFY2(watch.maxGap < kConnectWaitMs / 2, qPrintable(QString::number(watch.maxGap)));
    QCOMPARE(selectedErrors.count(), 1);
    QCOMPARE(selectedErrors.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::SocketTimeoutError);
    QCOMPARE(listedErrors.count(), 1);
    QCOMPARE(listedErrors.at(0).at(0).value<QAbstractSocket::SocketError>(), QAbstractSocket::SocketTimeoutError);
    const QStringList expected{"update m_f_zombie", message(YKNOTICE_CB_TCPTIMEOUT),
                               message(YKNOTICE_CB_TCPERROR, "TIMEOUT"), message(YKNOTICE_CB_TCPDISCONNECTED)};
    QCOMPARE(shown(toUi, QString(), true).join(" | "), expected.join(" | "));
    QVERIFY(list.selectedOne().m_f_zombie);
    QCOMPARE(list.selectedOne().m_device_phase, int(UdpMachineNode::PhaseIdle));
}

// The pause before a send waits on a timer: a zero timer queued after the
// command was handed in runs before the command is written. On the wire the
// command still comes no sooner than the pacing after the device's answer.
void TestNetworkWaits::pacingWaitsOnTimer()
{
    const TimingOverride slowPacing{{timing::sendPacingMs, 200}};
    IdleClient idle;
    idle.start();
    if (QTest::currentTestFailed())
        return;
    MixerProtocol& client = idle.client;
    WireClock wire(idle.dev);

    bool writtenBeforeLoopRan = true;
    client.setSetCommand("ANLGIN/1/FADER:-10.0");
    QTimer::singleShot(0, [&] { writtenBeforeLoopRan = client.tcpRetry().isWaiting(); });
    QVERIFY(client.isWaitingReply());
    QCOMPARE(client.queuedCommands().size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(wire.lines.size() == 1, kCeilingMs);
    QVERIFY(!writtenBeforeLoopRan);
    QVERIFY(wire.lines.at(0).startsWith("SET ANLGIN/1/FADER:-10.0 CID:"));
}

// Commands handed in while a paced send waits queue behind it: one command
// in flight, the queue's order on the wire, and each line no sooner than
// the pacing after the answer before it.
void TestNetworkWaits::pacedSendKeepsOrder()
{
    const TimingOverride pacing{{timing::sendPacingMs, 50}};
    IdleClient idle;
    idle.start();
    if (QTest::currentTestFailed())
        return;
    MixerProtocol& client = idle.client;
    WireClock wire(idle.dev);

    client.setGetCommand("DEVICE/NAME");
    // While the first waits out its pause.
    QTimer::singleShot(0, [&] {
        client.setGetCommand("DEVICE/MODELNAME");
        client.setGetCommand("NETWORK/MAC");
        client.setGetCommand("DEVICE/SERIAL CID:DONE");
    });
    QTRY_VERIFY_WITH_TIMEOUT(wire.lines.size() == 4, kCeilingMs);
    QTRY_VERIFY_WITH_TIMEOUT(!client.isWaitingReply(), kCeilingMs);
    const QStringList heads{"GET DEVICE/NAME CID:", "GET DEVICE/MODELNAME CID:", "GET NETWORK/MAC CID:",
                            "GET DEVICE/SERIAL CID:DONE"};
    for (int i = 0; i < heads.size(); ++i)
        QVERIFY2(wire.lines.at(i).startsWith(heads.at(i)), qPrintable(wire.lines.at(i)));
    QCOMPARE(wire.answers.size(), 4);
    const qint64 pacingNs = qint64(timing::sendPacingMs) * 1000000;
    for (int i = 1; i < wire.lines.size(); ++i) {
        const qint64 gap = wire.arrivals.at(i) - wire.answers.at(i - 1);
        QVERIFY2(gap >= pacingNs, qPrintable(QString("line %1: %2 ns after the answer").arg(i).arg(gap)));
    }
}

// The pause between closing one device and logging in to the next waits on
// a timer: selectDevice returns, the loop runs, and the next device is
// reached no sooner than the pause after the call.
void TestNetworkWaits::selectionPauseWaitsOnTimer()
{
    const TimingOverride longPause{{timing::selectionSleepMs, 300}};
    HeardPair boxes;
    boxes.start(50, "First", 51, "Second");
    if (QTest::currentTestFailed())
        return;
    FakeDevice& second = boxes.b;
    UdpMachineList& list = *boxes.list;
    list.selectDevice(lanAddress(50).toString(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(list.selectedOne().m_device_phase, int(UdpMachineNode::PhaseReady), kCeilingMs);

    QElapsedTimer clock;
    qint64 reachedAt = -1;
    connect(&second, &FakeDevice::clientConnected, this, [&] { reachedAt = clock.elapsed(); });
    bool pausedWhenLoopRan = false;
    clock.start();
    list.selectDevice(lanAddress(51).toString(), QString());
    QTimer::singleShot(0, [&] {
        pausedWhenLoopRan = list.isSelectionPending() && second.connectionCount() == 0;
    });
    QVERIFY(list.isSelectionPending());
    QCOMPARE(list.selectedOne().m_device_phase, int(UdpMachineNode::PhaseIdle));
    QTRY_COMPARE_WITH_TIMEOUT(list.selectedOne().m_device_phase, int(UdpMachineNode::PhaseReady), kCeilingMs);
    QVERIFY(pausedWhenLoopRan);
    QVERIFY2(reachedAt >= timing::selectionSleepMs, qPrintable(QString::number(reachedAt)));
    QCOMPARE(list.selectedOne().m_ipaddr, lanAddress(51).toString());
}

// A close that comes while a selection waits out its pause ends that
// selection: it never logs in, and the screens hear that it ended.
void TestNetworkWaits::closeDuringPauseEndsSelection()
{
    const TimingOverride longPause{{timing::selectionSleepMs, 200}};
    HeardPair boxes;
    boxes.start(52, "Box", 53, "Witness");
    if (QTest::currentTestFailed())
        return;
    FakeDevice& dev = boxes.a;
    UdpMachineList& list = *boxes.list;
    QSignalSpy& toUi = *boxes.toUi;
    list.selectDevice(lanAddress(52).toString(), QString());
    QVERIFY(list.isSelectionPending());
    list.closeDevice(QStringLiteral("bye"));
    QVERIFY(!list.isSelectionPending());
    QVERIFY(list.selectedOne().m_ipaddr.isEmpty());
    QCOMPARE(shown(toUi, QString(), true), QStringList{message(YKNOTICE_CB_SELECTED_ONE_LOGOUT, "bye")});

    // A later selection's pause and login pass; the closed one never came.
    list.selectDevice(lanAddress(53).toString(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(list.selectedOne().m_device_phase, int(UdpMachineNode::PhaseReady), kCeilingMs);
    QCOMPARE(dev.connectionCount(), 0);
}

// The old selection's socket is still closing when the next login starts
// (its device stopped reading, our bytes wait unsent). The new login
// replaces it; the old connection's disconnect reaches neither the new
// login's phase nor the screens.
void TestNetworkWaits::lingeringCloseStaysWithOldConnection()
{
    HeardPair boxes;
    boxes.start(60, "Stuck", 61, "Next");
    if (QTest::currentTestFailed())
        return;
    FakeDevice& stuck = boxes.a;
    FakeDevice& next = boxes.b;
    UdpMachineList& list = *boxes.list;
    QSignalSpy& toUi = *boxes.toUi;
    list.selectDevice(lanAddress(60).toString(), QString());
    QTRY_COMPARE_WITH_TIMEOUT(list.selectedOne().m_device_phase, int(UdpMachineNode::PhaseReady), kCeilingMs);

    // The device stops reading and far more than the kernel holds waits to
    // go out: the close will linger.
    stuck.setReadingPaused(true);
    VTcp& socket = socketOf(list.selectedOne());
    QVERIFY(socket.write(QByteArray(16 * 1024 * 1024, 'x')) > 0);
    QVERIFY(stuck.isClientConnected());

    // The socket's state when the old selection's logout is announced, as
    // the close has left it.
    QAbstractSocket::SocketState afterClose = QAbstractSocket::UnconnectedState;
    connect(&list, &UdpMachineList::toUiNode, this, [&](const QString& json) {
        if (parsed(json).value("message").toString() == YKNOTICE_CB_SELECTED_ONE_LOGOUT)
            afterClose = socket.state();
    });
    toUi.clear();
    list.selectDevice(lanAddress(61).toString(), QString());
    QCOMPARE(afterClose, QAbstractSocket::ClosingState);
    QTRY_VERIFY_WITH_TIMEOUT(saw(toUi, YKNOTICE_CB_TCPINIT_ALLGET, true), kCeilingMs);

    QCOMPARE(list.selectedOne().m_device_phase, int(UdpMachineNode::PhaseReady));
    QCOMPARE(list.selectedOne().m_ipaddr, lanAddress(61).toString());
    QVERIFY(next.isLoggedIn());
    // Of the old connection nothing: no disconnect, no error.
    const QStringList seen = shown(toUi, QString(), true);
    for (const QString& entry : seen) {
        QVERIFY2(!entry.startsWith(message(YKNOTICE_CB_TCPDISCONNECTED)), qPrintable(seen.join(" | ")));
        QVERIFY2(!entry.startsWith(message(YKNOTICE_CB_TCPERROR)), qPrintable(seen.join(" | ")));
    }
    // The old connection is gone: reading again, the device finds it reset.
    stuck.setReadingPaused(false);
    QTRY_VERIFY_WITH_TIMEOUT(!stuck.isClientConnected(), kCeilingMs);
}

QTEST_GUILESS_MAIN(TestNetworkWaits)
#include "tst_networkwaits.moc"
