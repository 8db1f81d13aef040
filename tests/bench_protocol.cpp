#include "mixerprotocol.h"
#include "sendqueue.h"
#include "w74.h"

#include <QTextCodec>
#include <QtTest>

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
    void longLineInSmallReads();
    void mixedTrafficInSegments();
    void bulkSetDrain_data();
    void bulkSetDrain();
};

void BenchProtocol::initTestCase()
{
    previousHandler = qInstallMessageHandler(dropDebug);
}

void BenchProtocol::longLineInSmallReads()
{
    const QByteArray line = "NOTIFY DEVICE/NAME:\"" + QByteArray(60 * 1024, 'a') + "\"\r\n";
    const QList<QByteArray> reads = cut(line, 64);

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
    qInfo("long line: 60 KiB in %d reads of 64 bytes: product %.3f ms, naive %.3f ms, "
          "naive/product %.1f",
          int(reads.size()), product, naive, naive / product);
}

void BenchProtocol::mixedTrafficInSegments()
{
    const QByteArray traffic = mixedTraffic(1000 * 1000);
    const QList<QByteArray> reads = cut(traffic, 1460);

    int productItems = 0;
    const double product = msPerRun(
        [&] {
            LoggedIn c;
            for (const QByteArray& r : reads)
                c.client.processReceived(r);
            productItems = c.items;
        },
        3);
    int naiveItems = 0;
    const double naive = msPerRun(
        [&] {
            NaiveFramer f;
            naiveItems = 0;
            for (const QByteArray& r : reads) {
                f.feed(r, [&](const QString& l) { naiveItems += l.split(QLatin1Char(' ')).size(); });
            }
        },
        3);
    QVERIFY(productItems > 0);
    qInfo("mixed traffic: %d bytes in %d reads of 1460, log on: product %.2f ms (%d items), "
          "naive framer + split %.2f ms, ratio %.2f",
          int(traffic.size()), int(reads.size()), product, productItems, naive, naiveItems > 0 ? naive / product : 0.0);
}

void BenchProtocol::bulkSetDrain_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("700") << 700;
    QTest::newRow("1400") << 1400;
}

void BenchProtocol::bulkSetDrain()
{
    QFETCH(int, count);
    const QStringList items = bulkSetItems(count);
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");

    int productLines = 0;
    qint64 productBytes = 0;
    const double product = msPerRun(
        [&] {
            SendQueue q([] { return 0x12345678u; });
            for (const QString& item : items)
                q.append(QLatin1String("SET ") + item);
            productLines = 0;
            productBytes = 0;
            for (;;) {
                const SendQueue::Step step = q.takeNext();
                if (step.kind == SendQueue::Step::Idle)
                    break;
                productBytes += codec->fromUnicode(step.command).size();
                ++productLines;
            }
        },
        5);
    int baselineLines = 0;
    const double baseline = msPerRun(
        [&] {
            baselineLines = 0;
            for (const QString& item : items) {
                const QByteArray wire = codec->fromUnicode(QLatin1String("SET ") + item
                                                           + QLatin1String(" CID:1234\r\n"));
                baselineLines += wire.isEmpty() ? 0 : 1;
            }
        },
        5);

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

    qInfo("bulk SET of %d items: queue %.3f ms in %d wire lines (%lld bytes), one line per "
          "command %.3f ms in %d lines, queue/one-per-command %.2f",
          count, product, productLines, productBytes, baseline, baselineLines, product / baseline);
}

QTEST_GUILESS_MAIN(BenchProtocol)
#include "bench_protocol.moc"
