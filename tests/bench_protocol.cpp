#include "mixerprotocol.h"
#include "referencesendqueue.h"
#include "replyframer.h"
#include "sendqueue.h"
#include "w74.h"
#include "ykcpp/bplog.h"

#include <QElapsedTimer>
#include <QMessageLogContext>
#include <QRegularExpression>
#include <QTest>
#include <QTextCodec>

#include <memory>
#include <vector>

namespace {

QtMessageHandler previousHandler = nullptr;

// The log stays on (lines are queued as in the product); only the debug
// echo of every line is kept off the terminal.
void dropDebug(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && previousHandler)
        previousHandler(type, context, message);
}

// The framing a reply parser does when it keeps the unfinished line as
// text: the kept fragment joined to every decoded read, the whole split at
// LF, a piece without CR kept for the next read.
class NaiveFramer
{
public:
    template <typename Handle>
    void feed(const QByteArray& read, Handle handle)
    {
        const QString text = m_fragment + QString::fromUtf8(read);
        const QStringList pieces = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& piece : pieces) {
            if (!piece.endsWith(QLatin1Char('\r'))) {
                m_fragment = piece;
                continue;
            }
            m_fragment.clear();
            handle(piece.left(piece.size() - 1));
        }
    }

private:
    QString m_fragment;
};

// Best of several runs: the machine may be busy with other work.
template <typename F>
double msPerRun(F f, int runs)
{
    double best = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        f();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (r == 0 || ms < best)
            best = ms;
    }
    return best;
}

QList<QByteArray> cut(const QByteArray& bytes, int size)
{
    QList<QByteArray> reads;
    for (int at = 0; at < bytes.size(); at += size)
        reads << bytes.mid(at, size);
    return reads;
}

// A client that has logged in without a socket, so reads go straight in.
struct LoggedIn
{
    LoggedIn()
    {
        f_qml_loaded = false;
        client.processReceived("Login Successful\r\n");
        f_qml_loaded = true;
        QObject::connect(&client, &MixerProtocol::readyRead, [this](const QString&) { ++items; });
        QObject::connect(&client, &MixerProtocol::readyReadMeter,
                         [this](const QString&) { ++items; });
    }
    MixerProtocol client;
    int items = 0;
};

QByteArray mixedTraffic(int bytes)
{
    QByteArray get = "OK GET";
    for (int ch = 1; get.size() < 380; ++ch)
        get += " ANLGIN/" + QByteArray::number(ch) + "/FADER:-10.5";
    get = get.left(390) + " CID:1234\r\n";
    const QByteArray notify = "NOTIFY ANLGIN/3/NAME:\"Lead Vocal\" ANLGIN/3/MUTE:ON\r\n";
    QByteArray meter = "METER";
    for (int i = 1; i <= 36; ++i)
        meter += " ANLGIN/" + QByteArray::number(i) + "/PRE:7FFF" + QByteArray::number(i % 10);
    meter += "\r\n";
    QByteArray all;
    while (all.size() < bytes)
        all += get + notify + meter + meter;
    return all;
}

QStringList bulkSetItems(int n)
{
    static const char* const keys[] = {"FADER", "GAIN", "MUTE", "PHANTOM", "HPF/FREQ", "PHASE",
                                       "DELAY", "EQ/1/GAIN", "EQ/2/GAIN", "COMP/RATIO"};
    QStringList items;
    for (int i = 0; i < n; ++i)
        items << QStringLiteral("ANLGIN/%1/%2:%3").arg(i / 10 + 1).arg(keys[i % 10]).arg(-(i % 90));
    return items;
}

} // namespace

class BenchProtocol : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void longLineInSmallReads_data();
    void longLineInSmallReads();
    void mixedTrafficInSegments();
    void bulkSetDrain_data();
    void bulkSetDrain();
    void bulkFileDrain_data();
    void bulkFileDrain();
    void growingItem_data();
    void growingItem();
};

void BenchProtocol::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropDebug);
}

void BenchProtocol::longLineInSmallReads_data()
{
    QTest::addColumn<int>("kib");
    QTest::addColumn<int>("readSize");
    for (const int kib : {1, 4, 16, 60}) {
        for (const int read : {64, 1460})
            QTest::addRow("%d KiB in %d-byte reads", kib, read) << kib << read;
    }
}

// One long notification line arriving in many reads: the product keeps the
// unfinished line as bytes and scans each read once; the naive framer joins
// and decodes the whole fragment again on every read.
void BenchProtocol::longLineInSmallReads()
{
    QFETCH(int, kib);
    QFETCH(int, readSize);
    const QByteArray line = "NOTIFY DEVICE/NAME:\"" + QByteArray(kib * 1024, 'a') + "\"\r\n";
    const QList<QByteArray> reads = cut(line, readSize);

    // Both cut the finished line into items; only the framing differs.
    constexpr int runs = 15;
    std::vector<std::unique_ptr<LoggedIn>> clients;
    for (int i = 0; i < runs; ++i)
        clients.push_back(std::make_unique<LoggedIn>());
    int run = 0;
    const double product = msPerRun(
        [&] {
            MixerProtocol& client = clients[run++]->client;
            for (const QByteArray& r : reads)
                client.processReceived(r);
        },
        runs);
    int naiveItems = 0;
    const double naive = msPerRun(
        [&] {
            NaiveFramer f;
            for (const QByteArray& r : reads)
                f.feed(r, [&](const QString& l) { naiveItems += W74::split(l).size() - 1; });
        },
        runs);
    int productItems = 0;
    for (const auto& c : clients)
        productItems += c->items;
    QCOMPARE(productItems, runs);
    QCOMPARE(naiveItems, runs);
    qInfo("long line: %d KiB line in %d reads of %d bytes | baseline naive framer (joins and decodes the "
          "fragment on every read) %.3f ms | product %.3f ms | naive/product %.1f",
          kib, int(reads.size()), readSize, naive, product, naive / product);
}

// Mixed replies, notifications and meter frames in 1460-byte segments. The
// product's time is split by running its stages alone on the same reads:
// framing (line cut and UTF-8 decode), parsing (items), logging (the log
// line of every read line) and dispatch (the rest: answer checks, meter or
// data routing, signals).
void BenchProtocol::mixedTrafficInSegments()
{
    const QByteArray traffic = mixedTraffic(1000 * 1000);
    const QList<QByteArray> reads = cut(traffic, 1460);
    constexpr int runs = 5;

    int productItems = 0;
    const double product = msPerRun(
        [&] {
            LoggedIn c;
            for (const QByteArray& r : reads)
                c.client.processReceived(r);
            productItems = c.items;
        },
        runs);
    int lines = 0;
    const auto framed = [&](auto handle) {
        ReplyFramer framer;
        QString line;
        lines = 0;
        for (const QByteArray& r : reads) {
            framer.feed(r);
            while (framer.next(line)) {
                ++lines;
                handle(line);
            }
        }
    };
    int parsedItems = 0;
    const double framing = msPerRun([&] { framed([](const QString&) {}); }, runs);
    const double parsing = msPerRun(
        [&] {
            parsedItems = 0;
            framed([&](QString& l) { parsedItems += W74::split(std::move(l)).size(); });
        },
        runs);
    const QString peer = QStringLiteral("127.0.0.9");
    const double logging = msPerRun(
        [&] {
            framed([&](QString& l) {
                BPLog::line() << peer << "getData" << l;
                W74::split(std::move(l));
            });
        },
        runs);
    int naiveItems = 0;
    const double naive = msPerRun(
        [&] {
            NaiveFramer f;
            naiveItems = 0;
            for (const QByteArray& r : reads) {
                f.feed(r, [&](const QString& l) { naiveItems += l.split(QLatin1Char(' ')).size(); });
            }
        },
        runs);
    QVERIFY(productItems > 0);
    QVERIFY(parsedItems > 0);
    const double dispatch = product - logging;
    qInfo("mixed traffic: %d bytes, %d lines in %d reads of 1460 | baseline bare line framer + blank split "
          "(no quotes, no case, no log, no routing) %.2f ms | product %.2f ms = framing %.2f + parsing %.2f + "
          "logging %.2f + dispatch %.2f | product/baseline %.2f",
          int(traffic.size()), lines, int(reads.size()), naive, product, framing, parsing - framing,
          logging - parsing, dispatch, product / naive);
}

void BenchProtocol::bulkSetDrain_data()
{
    QTest::addColumn<int>("count");
    for (const int n : {175, 700, 2800, 5600})
        QTest::addRow("%d", n) << n;
}

// A bulk settings text queued as one SET per item, then drained a line at a
// time. Baseline: the plain queue, which merges, compacts and cuts the whole
// rest again for every line; both write the same lines.
void BenchProtocol::bulkSetDrain()
{
    QFETCH(int, count);
    const QStringList items = bulkSetItems(count);

    int productLines = 0;
    const double product = msPerRun(
        [&] {
            SendQueue q([] { return 0x12345678u; });
            for (const QString& item : items)
                q.append(QLatin1String("SET ") + item);
            productLines = 0;
            while (q.takeNext().kind != SendQueue::Step::Idle)
                ++productLines;
        },
        5);
    int referenceLines = 0;
    const double reference = msPerRun(
        [&] {
            ReferenceSendQueue q([] { return 0x12345678u; });
            for (const QString& item : items)
                q.append(QLatin1String("SET ") + item);
            referenceLines = 0;
            while (q.takeNext().kind != SendQueue::Step::Idle)
                ++referenceLines;
        },
        count > 2000 ? 2 : 5);
    QCOMPARE(productLines, referenceLines);

    // Every item reaches the wire once.
    SendQueue check([] { return 0u; });
    for (const QString& item : items)
        check.append(QLatin1String("SET ") + item);
    QStringList wireItems;
    for (SendQueue::Step s = check.takeNext(); s.kind != SendQueue::Step::Idle; s = check.takeNext())
        wireItems << W74::split(s.command.trimmed()).mid(1, -1).filter(QRegularExpression("^(?!CID:)"));
    QStringList expected;
    for (const QString& item : items)
        expected << item.toUpper();
    QCOMPARE(wireItems, expected);

    static double perItemAt175 = 0;
    const double perItem = product * 1000.0 / count;
    if (count == 175)
        perItemAt175 = perItem;
    qInfo("bulk SET drain: %d items, %d lines | baseline plain queue (whole rest merged, compacted, cut per "
          "line) %.3f ms, %.2f us/item | product %.3f ms, %.2f us/item | baseline/product %.1f | product "
          "us/item vs 175 items %.2f (goal <= 2)",
          count, productLines, reference, reference * 1000.0 / count, product, perItem, reference / product,
          perItemAt175 > 0 ? perItem / perItemAt175 : 0.0);
}

void BenchProtocol::bulkFileDrain_data()
{
    QTest::addColumn<int>("repeats");
    QTest::newRow("all keys distinct") << 1;
    QTest::newRow("each key ten times") << 10;
}

// A 4 MiB bulk settings text once queued: how long the window waits for
// each line while it drains (a frame is 16 ms).
void BenchProtocol::bulkFileDrain()
{
    QFETCH(int, repeats);
    constexpr int kBytes = 4 * 1024 * 1024;
    QStringList commands;
    int bytes = 0;
    for (int i = 0; bytes < kBytes; ++i) {
        const int k = i / repeats;
        const QString item = QStringLiteral("ANLGIN/%1/NAME:\"Input %2 of %3\"").arg(k + 1).arg(i).arg(k % 97);
        commands << QStringLiteral("SET") + SendQueue::normalise(item);
        bytes += item.size() + 6; // "SET " and CR LF, as a file line
    }

    SendQueue q([] { return 0x12345678u; });
    QElapsedTimer timer;
    timer.start();
    for (const QString& c : qAsConst(commands))
        q.append(c);
    const double queueMs = double(timer.nsecsElapsed()) / 1e6;

    int lines = 0;
    qint64 wireBytes = 0;
    double longest = 0;
    double total = 0;
    for (;;) {
        timer.restart();
        const SendQueue::Step step = q.takeNext();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (step.kind == SendQueue::Step::Idle)
            break;
        total += ms;
        longest = qMax(longest, ms);
        wireBytes += step.command.size();
        ++lines;
    }
    QVERIFY(lines > 0);
    qInfo("bulk file drain: %d bytes, %d items (each key %dx), %d lines, %lld bytes on the wire | queueing "
          "%.1f ms | draining %.1f ms, %.1f us/line | longest line %.3f ms (goal < 16)",
          bytes, int(commands.size()), repeats, lines, wireBytes, queueMs, total, total * 1000.0 / lines,
          longest);
}

void BenchProtocol::growingItem_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("next");
    QTest::newRow("quote never closed") << QStringLiteral("SET ANLGIN/1/NAME:\"open")
                                        << QStringLiteral("SET ANLGIN/2/FADER:-10 MIX/1/MUTE:ON");
    QTest::newRow("texts without a blank") << QStringLiteral("SET ANLGIN/1/NAME:a") << QStringLiteral("SETbcd");
}

// Every SET queued after the first goes on with its last item: queueing and
// draining n of them costs time in proportion to n, not to the item's length
// (scanning the whole item again for each would make 8x the items cost 64x).
void BenchProtocol::growingItem()
{
    QFETCH(QString, first);
    QFETCH(QString, next);
    const auto script = [&](int n) {
        QVector<QueueOp> ops{{false, first}};
        for (int i = 1; i < n; ++i)
            ops.append({false, next});
        return ops;
    };
    const QString diff = firstQueueDifference(script(300) + QVector<QueueOp>{{true, QString()}} + script(300));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));

    const auto perItem = [&](int n) {
        const QVector<QueueOp> ops = script(n);
        return msPerRun(
                   [&] {
                       SendQueue q([] { return 0x12345678u; });
                       for (const QueueOp& op : ops)
                           q.append(op.command);
                       while (q.takeNext().kind != SendQueue::Step::Idle) {
                       }
                   },
                   5)
               * 1000.0 / n;
    };
    const double small = perItem(1000);
    const double large = perItem(8000);
    qInfo("growing item: 1000 commands %.2f us each, 8000 commands %.2f us each (x%.1f, goal < 3)", small, large,
          large / small);
    QVERIFY2(large < 3 * small, "queueing and draining grow faster than the commands");
}

QTEST_GUILESS_MAIN(BenchProtocol)
#include "bench_protocol.moc"
