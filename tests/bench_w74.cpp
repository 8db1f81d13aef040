/*
 * Times W74's splitting and its SET compaction, and checks the compaction against a slow local
 * reference. Each data row sets a number of distinct keys, from which a synthetic SET line is
 * built; both compactors must give the same text before either is timed. The compaction timings
 * are only logged, so a slow result does not fail the run.
 */
#include "w74.h"

#include <QElapsedTimer>
#include <QTest>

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
        // The added colon keeps every key non-empty, so an empty key can only mean a blanked item.
        // An item without a colon takes the key of the one before it.
        keys.append(running + ':');
    }
    bool blanked = false;
    for (int i = n - 1; i >= 2; --i) {
        if (keys[i].isEmpty())
            continue;
        // The last item with a key wins: scanning from the end, each survivor blanks its earlier
        // twins. Stopping at 1 leaves the leading SET out.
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

QString mergedLine(int items, int keys)
{
    QString line = "SET";
    // With 200 keys, items 0, 200 and so on up to 1800 all address ANLGIN/1, so ten share a key.
    for (int i = 0; i < items; ++i)
        line += QStringLiteral(" ANLGIN/%1/FADER:-%2.0").arg(i % keys + 1).arg(i % 90);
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
    void compactAgainstPairwise_data();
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

void BenchW74::compactAgainstPairwise_data()
{
    QTest::addColumn<int>("keys");
    QTest::newRow("all keys distinct") << 2000;
    QTest::newRow("each key ten times") << 200;
}

// The pairwise compare costs in proportion to items x items when keys are
// distinct and less when they repeat (repeats are cleared as it goes); the
// single pass costs in proportion to the items either way.
void BenchW74::compactAgainstPairwise()
{
    QFETCH(int, keys);
    constexpr int items = 2000;
    const QString line = mergedLine(items, keys);
    QString product = line;
    QString baseline = line;
    W74::asshukuSetCommand(product);
    pairwiseCompact(baseline);
    QCOMPARE(product, baseline);

    // Both compactors rewrite their argument, so each run needs a fresh copy; a reused line would
    // have no repeats left after the first run.
    const double productMs = millisecondsPerRun([&] { QString c = line; W74::asshukuSetCommand(c); }, 20);
    const double baselineMs = millisecondsPerRun([&] { QString c = line; pairwiseCompact(c); }, 3);
    qInfo("compaction: %d items, %d distinct keys, %d characters | baseline pairwise compare %.3f ms | product "
          "single pass %.3f ms | baseline/product %.1f",
          items, keys, int(line.size()), baselineMs, productMs, baselineMs / productMs);
}

QTEST_GUILESS_MAIN(BenchW74)
#include "bench_w74.moc"
