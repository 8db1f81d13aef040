#include "fakedevice.h"
#include "timing.h"
#include "timingoverride.h"
#include "ykcpp/bplog.h"
#include "ykcpp/vtcpretry.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>
#include <QTest>
#include <QTimerEvent>

#include <memory>

namespace {
constexpr int kTickMs = 25;
constexpr int kResendTick = 18;
constexpr int kTimeoutTick = 37;
// Far enough past the time-out that a second report would have shown.
constexpr int kSettledTick = kTimeoutTick + 8;
// Waits end on the tick count; this only stops a guard that never ticks.
constexpr int kCeilingMs = 60000;
// While it waits the guard logs a WAITING line every fifth tick, from the first.
constexpr int kWaitingEvery = 5;
constexpr int kFirstWaitingTick = 1;
const QByteArray kCommand("GET DEVICE/NAME CID:4711\r\n");
const QByteArray kAnswer("OK GET DEVICE/NAME:\"RP-53N\" CID:4711 \r\n");

// The guard with its ticks counted, so tests speak in ticks, not time. The
// tick of a resend is taken where the guard writes it: the fake device sees
// the line one socket trip later, which a loaded machine can push past a tick.
class CountingRetry : public VTcpRetry
{
public:
    int ticks = 0;
    QList<int> resentAt;
    // The tick count when the client saw its answer; -1 before.
    int answeredAt = -1;

protected:
    void timerEvent(QTimerEvent* event) override
    {
        ++ticks;
        const int before = retries();
        VTcpRetry::timerEvent(event);
        if (retries() > before)
            resentAt.append(ticks);
    }
};

int logLinesWith(const QString& text)
{
    int n = 0;
    while (BPLog::getInstance()->count() > 0)
        n += BPLog::getInstance()->deq().contains(text) ? 1 : 0;
    return n;
}
} // namespace

class TestVTcpRetry : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void guard_data();
    void guard();
    void disconnectStopsGuard();

private:
    void connectGuard();

    std::unique_ptr<FakeDevice> dev;
    std::unique_ptr<CountingRetry> retry;
    TimingOverride m_timing;
};

void TestVTcpRetry::initTestCase()
{
    m_timing.set(timing::guardTickMs, kTickMs);
}

void TestVTcpRetry::init()
{
    dev = std::make_unique<FakeDevice>();
    dev->setLoginRequired(false);
    QVERIFY(dev->listen());
    retry = std::make_unique<CountingRetry>();
    logLinesWith(QString());
}

void TestVTcpRetry::cleanup()
{
    retry.reset();
    dev.reset();
}

void TestVTcpRetry::connectGuard()
{
    QSignalSpy connected(retry.get(), &VTcpRetry::connected);
    retry->hostAddress = dev->address();
    retry->socket.connectToHost(dev->address(), dev->port());
    // The connect goes on in the event loop; the guard's ticks start with it.
    QVERIFY(connected.wait(kCeilingMs));
    QCOMPARE(connected.count(), 1);
    QCOMPARE(retry->ticks, 0);
}

void TestVTcpRetry::guard_data()
{
    QTest::addColumn<bool>("zeroTerminated");
    QTest::addColumn<int>("answerCopy"); // 0: never answered
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("timesOut");
    QTest::newRow("never answered") << false << 0 << 2 << true;
    QTest::newRow("login CR LF never answered") << true << 0 << 2 << true;
    QTest::newRow("answered at once") << false << 1 << 1 << false;
    QTest::newRow("answered after the resend") << false << 2 << 2 << false;
}

// The WAITING lines a guard logs while it waits until the given tick: how
// many ticks a socket trip takes is up to the machine, not the guard.
static int waitingLinesUntil(int lastTick)
{
    int n = 0;
    for (int tick = kFirstWaitingTick; tick <= lastTick; tick += kWaitingEvery)
        ++n;
    return n;
}

void TestVTcpRetry::guard()
{
    QFETCH(bool, zeroTerminated);
    QFETCH(int, answerCopy);
    QFETCH(int, copies);
    QFETCH(bool, timesOut);
    const QByteArray sent = zeroTerminated ? QByteArray("\r\n") : kCommand;

    int received = 0;
    connect(dev.get(), &FakeDevice::lineReceived, this, [&] { ++received; });
    dev->setResponder([&](const QString&) -> std::optional<QByteArray> {
        return received == answerCopy ? kAnswer : QByteArray();
    });
    QList<int> errorAt;
    connect(retry.get(), &VTcpRetry::error, this, [&](QAbstractSocket::SocketError e) {
        QCOMPARE(e, QAbstractSocket::SocketTimeoutError);
        errorAt.append(retry->ticks);
    });
    // Only the client knows an answer when it sees one.
    connect(retry.get(), &VTcpRetry::readyRead, this, [&] {
        if (retry->socket.readAll().contains("OK GET")) {
            retry->clearWaiting();
            retry->answeredAt = retry->ticks;
        }
    });
    connectGuard();

    if (zeroTerminated)
        retry->write("\r\n");
    else
        retry->write(sent);
    QTRY_VERIFY_WITH_TIMEOUT(retry->ticks >= kSettledTick, kCeilingMs);

    QCOMPARE(dev->received(), sent.repeated(copies));
    QCOMPARE(received, copies);
    QCOMPARE(retry->resentAt, copies == 2 ? QList<int>{kResendTick} : QList<int>{});
    QCOMPARE(retry->retries(), copies - 1);
    QCOMPARE(errorAt, timesOut ? QList<int>{kTimeoutTick} : QList<int>{});
    QVERIFY(!retry->isWaiting());
    // However slow the machine, a socket trip takes a few ticks, not the 18
    // before a resend: it only moves the last WAITING line.
    QCOMPARE(retry->answeredAt >= 0, !timesOut);
    if (copies == 1)
        QVERIFY(retry->answeredAt < kResendTick);
    const int waitedUntil = timesOut ? kTimeoutTick - 1 : retry->answeredAt;
    QCOMPARE(logLinesWith(QStringLiteral("../ykcpp/vtcpretry timerEvent WAITING... ")),
             waitingLinesUntil(waitedUntil));
}

void TestVTcpRetry::disconnectStopsGuard()
{
    QSignalSpy disconnected(retry.get(), &VTcpRetry::disconnected);
    connectGuard();
    retry->write(kCommand);
    QTRY_COMPARE(dev->received(), kCommand);

    dev->disconnectClient();
    QTRY_COMPARE(disconnected.count(), 1);
    // Stopped, not merely slow: no timer of the guard is left to tick.
    QVERIFY(QAbstractEventDispatcher::instance()->registeredTimers(retry.get()).isEmpty());
    const int ticksAtDisconnect = retry->ticks;
    QSignalSpy errors(retry.get(), &VTcpRetry::error);
    // A stopped guard neither resends nor times out; the socket reports only
    // the closing itself.
    QVERIFY(!errors.wait(kSettledTick * kTickMs));
    QCOMPARE(retry->ticks, ticksAtDisconnect);
    QCOMPARE(dev->received(), kCommand);
}

QTEST_GUILESS_MAIN(TestVTcpRetry)
#include "tst_vtcpretry.moc"
