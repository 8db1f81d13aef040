// A whole login to the virtual stage box with the product timings, against
// its floor: the virtual device answers once a tick, so N written lines take
// at least N ticks. The tick is measured in the same run with a coarse timer
// of the same period.
#include "debugcapture.h"
#include "fakedevice.h"
#include "login/udpyk.h"
#include "models/commcb.h"
#include "models/communication.h"
#include "ykcpp/vtcp2.h"
#include "notices.h"
#include "startup.h"
#include "timing.h"
#include "w74.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Longest wait for the login with product timings.
constexpr int kLoginWaitMs = 120000;
// Writes of the password dialogue ("\r\n", then the password), which the
// log does not show as sent lines.
constexpr int kLoginWrites = 2;

} // namespace

class BenchLogin : public QObject
{
    Q_OBJECT
private slots:
    void loginToStageBox();
    void honestLoginsAgainstTheLimit_data();
    void honestLoginsAgainstTheLimit();
};

namespace {

// Times a hub's login from the request to its end notice.
class EndWatch final : public CommCB
{
public:
    void inform(QString msg, QString) override
    {
        if (msg == end && !done) {
            done = true;
            ms = clock.elapsed();
        }
    }
    QString end;
    QElapsedTimer clock;
    bool done = false;
    qint64 ms = 0;
};

} // namespace

void BenchLogin::honestLoginsAgainstTheLimit_data()
{
    QTest::addColumn<QString>("address"); // 127.0.0.x: the virtual device of that model
    QTest::addColumn<QString>("name");    // the fake box's DEVICE/NAME
    QTest::addColumn<bool>("real");
    for (const bool real : {false, true}) {
        const char* kind = real ? "selection" : "test login";
        QTest::addRow("%s, virtual stage box", kind) << "127.0.0.8" << QString() << real;
        QTest::addRow("%s, virtual VQ-7K", kind) << "127.0.0.3" << QString() << real;
        QTest::addRow("%s, fake stage box", kind) << "127.0.0.9" << "\"RP-53N\"" << real;
        QTest::addRow("%s, fake VQ-7K", kind) << "127.0.0.9" << "\"VQ-7KOUT/E\"" << real;
    }
}

// Honest logins with the product's timings, as a share of the bound on a
// whole login: a test login to "CID:INITED", a selection to "CID:ALLGET".
// The fake answers at once; the virtual device once a tick.
void BenchLogin::honestLoginsAgainstTheLimit()
{
    QFETCH(QString, address);
    QFETCH(QString, name);
    QFETCH(bool, real);
    f_qml_loaded = true;
    FakeDevice box;
    if (!name.isEmpty()) {
        box.setValue(QStringLiteral("DEVICE/NAME"), name);
        QVERIFY(box.listen(FakeDevice::kDevicePort, QHostAddress(address)));
    }
    VTcp2 engine;
    Communication hub;
    EndWatch watch;
    watch.end = real ? QString(YKNOTICE_CB_TCPINIT_ALLGET) : QString(YKNOTICE_CB_TCPINITCOMPLETED);
    hub.protocol().tcpRetry().socket.m_engine = &engine;
    hub.setRealLogin(real);
    hub.setCommCB(&watch);
    hub.bindModels();
    watch.clock.start();
    hub.loginRequest(address + QStringLiteral(":54726"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(watch.done, kLoginWaitMs);
    hub.disconnectFromServer();
    qInfo("bench_login: honest %s to %s%s: %lld ms | bound %d ms | share of the bound %.3f",
          real ? "selection" : "test login", qPrintable(address), name.isEmpty() ? " (virtual)" : " (fake)",
          watch.ms, hub.protocol().loginLimitMs(), double(watch.ms) / hub.protocol().loginLimitMs());
}

void BenchLogin::loginToStageBox()
{
    Startup startup;
    UdpMachineList& list = startup.deviceList();
    list.onCompletedQml();
    list.onMainLoaded();
    QVERIFY(f_qml_loaded);

    // Measures the tick next to the login, on the same event loop.
    int ticks = 0;
    QElapsedTimer tickClock;
    QTimer tick;
    tick.setTimerType(Qt::CoarseTimer);
    tick.setInterval(timing::virtualTickMs);
    connect(&tick, &QTimer::timeout, this, [&] { ++ticks; });

    bool allGet = false;
    qint64 elapsedMs = 0;
    int logLinesAtAllGet = 0;
    QElapsedTimer clock;
    DebugCapture log;
    connect(&list, &UdpMachineList::toUiInform, this, [&](const QString& act) {
        if (act == YKNOTICE_CB_TCPINIT_ALLGET && !allGet) {
            allGet = true;
            elapsedMs = clock.elapsed();
            logLinesAtAllGet = log.lines.size();
        }
    });

    tickClock.start();
    tick.start();
    clock.start();
    list.selectDevice(QStringLiteral("127.0.0.8"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(allGet, kLoginWaitMs);
    const double periodMs = double(tickClock.elapsed()) / qMax(1, ticks);
    tick.stop();

    // The client's log line of each written line: address, "sendData", line.
    int sent = 0;
    int items = 0;
    const QString mark = QStringLiteral("127.0.0.8 sendData ");
    for (const QString& line : log.lines.mid(0, logLinesAtAllGet)) {
        const int at = line.indexOf(mark);
        if (at < 0)
            continue;
        ++sent;
        // Items of the line, without its verb and tag.
        for (const QString& item : W74::split(line.mid(at + mark.size())).mid(1))
            items += item.startsWith(QLatin1String("CID:")) ? 0 : 1;
    }
    const int lines = sent + kLoginWrites;
    const double floorMs = lines * periodMs;
    const double ratio = double(elapsedMs) / floorMs;
    // The floor is the protocol's rule, one line in flight per answer, and the
    // virtual device answers once a tick: the ratio is the overhead per line,
    // not a measure of how the client splits its reads into lines.
    qInfo("bench_login: login to the virtual stage box, %d lines (%d password writes) carrying %d items | "
          "baseline floor one line in flight per tick: %d lines x %.2f ms tick (%d ticks measured) = %.0f ms | "
          "product %lld ms | product/floor %.3f (overhead per line, target <= 1.10)",
          lines, kLoginWrites, items, lines, periodMs, ticks, floorMs, elapsedMs, ratio);
    QVERIFY(lines > kLoginWrites);
}

QTEST_MAIN(BenchLogin)
#include "bench_login.moc"
