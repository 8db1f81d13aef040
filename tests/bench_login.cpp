// A whole login to the virtual stage box with the product timings, against
// its floor: the virtual device answers once a tick, so N written lines take
// at least N ticks. The tick is measured in the same run with a coarse timer
// of the same period.
#include "debugcapture.h"
#include "login/udpyk.h"
#include "notices.h"
#include "startup.h"
#include "timing.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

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
};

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
    for (const QString& line : log.lines.mid(0, logLinesAtAllGet))
        if (line.contains(QLatin1String("127.0.0.8 sendData ")))
            ++sent;
    const int lines = sent + kLoginWrites;
    const double ratio = double(elapsedMs) / (lines * periodMs);
    qInfo("bench_login: %d lines, elapsed %lld ms, tick %.2f ms (%d ticks), ratio %.3f (target <= 1.10)", lines,
          elapsedMs, periodMs, ticks, ratio);
    QVERIFY(lines > kLoginWrites);
}

QTEST_MAIN(BenchLogin)
#include "bench_login.moc"
