// What the virtual device spends on its two heaviest requests, against one
// refresh of the offline list over ten files measured in the same run and
// against its 100 ms tick: a full recall (one reload per recalled line) and
// the 553-item GPI read of a login.
#include "models/cataloguedevice.h"
#include "presetfolder.h"
#include "timing.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/vtcp.h"
#include "ykcpp/vtcp2.h"

#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

constexpr int slotFiles = 10;
constexpr int rounds = 15;
constexpr int refreshesPerRound = 200;
constexpr double tickMs = 100.0;

// The median of rounds, in nanoseconds per call.
double median(int calls, const std::function<void()>& body)
{
    QVector<double> times;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            body();
        times.append(double(timer.nsecsElapsed()) / calls);
    }
    std::sort(times.begin(), times.end());
    return times.at(rounds / 2);
}

bool sanitized()
{
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

} // namespace

class BenchVDevice : public QObject
{
    Q_OBJECT
private slots:
    void loadAndGpiRead();
};

void BenchVDevice::loadAndGpiRead()
{
    QLoggingCategory::setFilterRules("*.debug=false");
    timing::virtualTickMs = 3600 * 1000;
    presetfolder::reset();
    QStringList files;
    for (int d = 0; d < slotFiles; ++d)
        files << QString("f:%1_PRESET %2.r53p").arg(d).arg(d + 1);
    QVERIFY(presetfolder::setUp(files));
    OfflineEditedFileList offline;
    g_offlineEditedFile = &offline;

    VTcp2 engine;
    VTcp tcp;
    tcp.m_engine = &engine;
    tcp.connectToHost(QHostAddress("127.0.0.8"), 54726);
    tcp.write("\r\n");
    tcp.write("\r\n");
    QCOMPARE(tcp.readAll(), QByteArray("Enter Password\r\nLogin Successful\r\n"));

    const QByteArray load("SET PRESET/LOAD:1\r\n");
    tcp.write(load);
    const int recalled = tcp.readAll().count("OK SET") - 1;
    QVERIFY(recalled >= 673);

    QByteArray gpi("GET");
    const QStringList keys = Gpi().getInitializeStrings();
    QCOMPARE(keys.size(), 553);
    for (const QString& key : keys)
        gpi += " GPI/" + key.toUtf8();
    gpi += " CID:GPIGET\r\n";
    tcp.write(gpi);
    const QByteArray answer = tcp.readAll();
    QVERIFY(answer.endsWith("CID:GPIGET \r\n"));
    // The table has no LED status: those eight are answered ERR1.
    QCOMPARE(answer.count(":ERR1 "), 8);

    const double refresh = median(refreshesPerRound, [&] { offline.updateFileList(); });
    const double loadNs = median(1, [&] {
        tcp.write(load);
        tcp.readAll();
    });
    const double gpiNs = median(1, [&] {
        tcp.write(gpi);
        tcp.readAll();
    });

    qInfo("updateFileList over %d files: %.1f us", slotFiles, refresh / 1000.0);
    qInfo("full LOAD (%d recalled lines): %.2f ms = %.1f refreshes = %.1f %% of the %g ms tick", recalled,
          loadNs / 1e6, loadNs / refresh, 100.0 * loadNs / 1e6 / tickMs, tickMs);
    qInfo("GPI GET (553 items): %.2f ms = %.1f refreshes = %.1f %% of the tick", gpiNs / 1e6, gpiNs / refresh,
          100.0 * gpiNs / 1e6 / tickMs);
    if (sanitized()) {
        qInfo("sanitizer build: no bound checked");
        return;
    }
    QVERIFY2(loadNs / 1e6 < tickMs / 2, "a recall takes half a tick or more");
    QVERIFY2(gpiNs / 1e6 < tickMs / 2, "the GPI read takes half a tick or more");
}

QTEST_GUILESS_MAIN(BenchVDevice)
#include "bench_vdevice.moc"
