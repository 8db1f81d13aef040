#include "w74.h"

#include <QtTest>

namespace {

// The pairwise compaction, kept here only as the yardstick for the product's
// single pass.
void pairwiseCompact(QString& command)
{
    if (!command.startsWith(QLatin1String("SET "), Qt::CaseInsensitive))
        return;
    QStringList items = W74::split(command);
    const int n = items.size();
    if (n < 4)
        return;
    QStringList keys;
    QString running;
    for (const QString& item : qAsConst(items)) {
        const QStringList parts = item.split(':');
        if (parts.size() >= 2)
            running = parts.first();
        keys.append(running + ':');
    }
    bool blanked = false;
    for (int i = n - 1; i >= 2; --i) {
        if (keys[i].isEmpty())
            continue;
        for (int j = i - 1; j >= 1; --j) {
            if (keys[j] == keys[i]) {
                keys[j].clear();
                items[j].clear();
                blanked = true;
            }
        }
    }
    if (!blanked)
        return;
    QString rebuilt;
    for (int i = 0; i < n; ++i) {
        if (!keys[i].isEmpty())
            rebuilt += items[i] + ' ';
    }
    command = rebuilt;
}

QString mergedLine(int items)
{
    QString line = "SET";
    for (int i = 0; i < items; ++i)
        line += QStringLiteral(" ANLGIN/%1/FADER:-%2.0").arg(i % 700 + 1).arg(i % 90);
    return line;
}

template <typename F>
double millisecondsPerRun(F f, int runs)
{
    QElapsedTimer timer;
    timer.start();
    for (int r = 0; r < runs; ++r)
        f();
    return double(timer.nsecsElapsed()) / 1e6 / runs;
}

} // namespace

class BenchW74 : public QObject
{
    Q_OBJECT
private slots:
    void splitLongReply();
    void compactAgainstPairwise();
};

void BenchW74::splitLongReply()
{
    QString line = "OK GET";
    while (line.size() < 1000)
        line += " DEVICE/NAME:\"Stage Left\" ANLGIN/1/FADER:-10.0";
    line.truncate(1000);
    QStringList items;
    QBENCHMARK {
        items = W74::split(line);
    }
    QVERIFY(items.size() > 20);
}

void BenchW74::compactAgainstPairwise()
{
    const QString line = mergedLine(2000);
    QString product = line;
    QString baseline = line;
    W74::asshukuSetCommand(product);
    pairwiseCompact(baseline);
    QCOMPARE(product, baseline);

    const double productMs = millisecondsPerRun([&] { QString c = line; W74::asshukuSetCommand(c); }, 20);
    const double baselineMs = millisecondsPerRun([&] { QString c = line; pairwiseCompact(c); }, 3);
    qInfo("compaction of 2000 items: single pass %.3f ms, pairwise %.3f ms, ratio %.1f", productMs,
          baselineMs, baselineMs / productMs);
}

QTEST_GUILESS_MAIN(BenchW74)
#include "bench_w74.moc"
