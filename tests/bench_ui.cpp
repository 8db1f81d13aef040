// The window's costs under the software renderer, each against a baseline
// taken beside it, in one table that is printed whatever happens: a child
// that fails, or a row above its goal, fails the bench.
// - Cold start to the first frame and the memory then: the real start-up
//   against a Qt Quick Controls 2 window of the design size with one line of
//   text (what it adds to that, as a share of the same window empty), its
//   memory against the empty window, all three started in turn; the ratio is
//   the median of each round's ratio.
// - Presses, each timed to the first frame that shows what it brings: every
//   tab to its page, the GPIO editor and the IMPORT FILE screen, against a
//   like press on the empty window (a tab to a page made afresh, a pop-up
//   on a page, a screen over a page) run just before the device's child.
// - First openings of what the first frame does not show (the browser menu,
//   the control pop-ups, overlays) against their later openings.
// - Memory after many tab switches against the memory after the first ones.
// - Metering: pairs of short spans on each page, at rest, then fed the
//   device's meter frames at 10 Hz; the cost is the median of each pair's
//   difference. A gallery of 16 input meters the same way.
// - Each page at rest against the same connection idle on the empty page,
//   taken in the same child just before the page.
// A child process holds one device for all its rows, so its start road is
// paid once. The children are in benchuichildren.cpp.
#include "benchuichildren.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace benchchild;

namespace {

// Rounds of the three starts, and first-opening samples: one from each
// device's child and these from children of their own.
constexpr int kStartRounds = 15;
constexpr int kFirstOpenRuns = 2;
// Goals.
constexpr double kStartRatio = 1.30;
constexpr double kStartMemoryRatio = 1.50;
constexpr double kSwitchMemoryGrowth = 1.05;
constexpr double kFrameMs = 16.7;
// A press shows what it brings within this much of a like press on the
// empty window: an answer that soon reads as immediate.
constexpr double kPressOverMs = 100.0;
constexpr double kMeteringOver = 3.0;
// A page at rest costs nothing over its connection idle on the empty page;
// this much is noise.
constexpr double kRestOver = 0.5;

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? NAN : values.at(values.size() / 2);
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(QLatin1Char(' '), 0, 2)
                                          : QStringLiteral("?");
}

// One child run: its output, the ms until its first output line when asked
// for, and what went wrong, if anything.
struct Child
{
    QByteArray out;
    double firstLineMs = NAN;
    QString failure;

    // The fields after the key of every line that starts with it.
    QList<QList<QByteArray>> lines(const char* key) const
    {
        QList<QList<QByteArray>> found;
        for (const QByteArray& line : out.split('\n')) {
            QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() > 1 && fields.first() == key)
                found.append(fields.mid(1));
        }
        return found;
    }
};

Child runChildOnce(const char* mode, int timeoutMs, bool timeFirstLine)
{
    Child c;
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QLatin1String(mode)});
    if (!child.waitForStarted(timeoutMs)) {
        c.failure = QStringLiteral("could not start: %1").arg(child.errorString());
        return c;
    }
    if (timeFirstLine) {
        while (!c.out.contains('\n') && clock.elapsed() < timeoutMs && child.waitForReadyRead(timeoutMs - int(clock.elapsed())))
            c.out += child.readAllStandardOutput();
        if (c.out.contains('\n'))
            c.firstLineMs = clock.nsecsElapsed() / 1e6;
    }
    // A child that ended while its first line was awaited is finished.
    const bool finished = child.waitForFinished(std::max(1, timeoutMs - int(clock.elapsed())))
                          || child.state() == QProcess::NotRunning;
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    c.out += child.readAllStandardOutput();
    const QByteArray err = child.readAllStandardError();
    // The child's own reason, else the platform's (no display).
    QString why;
    for (const QByteArray& line : err.split('\n')) {
        if (line.startsWith(kWhy))
            why = QString::fromUtf8(line.mid(int(std::strlen(kWhy))));
        else if (why.isEmpty() && line.startsWith("qt.qpa."))
            why = QString::fromUtf8(line);
    }
    if (!finished)
        c.failure = QStringLiteral("no end in %1 s").arg(timeoutMs / 1000);
    else if (child.exitStatus() != QProcess::NormalExit)
        c.failure = QStringLiteral("crashed");
    else if (child.exitCode() != 0)
        c.failure = QStringLiteral("exit %1").arg(child.exitCode());
    if (!c.failure.isEmpty()) {
        const QList<QByteArray> errLines = err.trimmed().split('\n');
        c.failure += QStringLiteral(": ")
                     + (why.isEmpty() ? QString::fromUtf8(errLines.isEmpty() ? QByteArray() : errLines.last()) : why);
    }
    return c;
}

// Children the display refused before they ran.
int displayRetries = 0;
// Wall time of the children, by mode, in s: where the bench's time goes.
QMap<QString, double> childSeconds;

// A child the display refuses when Xvfb is busy never ran: it is started
// again, a few times.
Child runChild(const char* mode, int timeoutMs, bool timeFirstLine = false)
{
    for (int attempt = 1;; ++attempt) {
        QElapsedTimer clock;
        clock.start();
        Child c = runChildOnce(mode, timeoutMs, timeFirstLine);
        childSeconds[QLatin1String(mode)] += clock.nsecsElapsed() / 1e9;
        if (attempt == 3 || !c.failure.contains(QLatin1String("could not connect to display")))
            return c;
        ++displayRetries;
    }
}

} // namespace

class BenchUi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void coldStart();
    void gallery();
    void stageBox();
    void mixer();
    void output();
    void firstOpenings();
    void cleanupTestCase();

private:
    enum class Goal { None, RatioAtMost, OverBelow };
    struct Row
    {
        QString label;
        QString unit;
        double value = NAN;
        double baseline = NAN;
        Goal goal = Goal::None;
        double limit = 0;
        // What the baseline is, printed under the row.
        QString against;
        // From paired samples, when the row has them: their median
        // difference for an over goal, else their median ratio. The goal
        // is held to it in place of value against baseline.
        double paired = NAN;
        QString failure;
    };
    // One pair of spans on a page.
    struct Pair
    {
        double idle = NAN;
        double fed = NAN;
        int showingIdle = 0;
        int showingFed = 0;
        int meters = 0;
        int framesIdle = 0;
        int framesFed = 0;
        double restMs = 0;
    };
    // A press row: what the child names it, its label, the like press.
    struct Press
    {
        const char* name;
        const char* label;
        const char* like;
    };
    // A page row: what the child names it, its label, the name its rest
    // spans on the empty page were taken under.
    struct Page
    {
        const char* name;
        const char* label;
        const char* rest;
    };

    void add(const QString& label, const QString& unit, double value, double baseline, const QString& against,
             Goal goal = Goal::None, double limit = 0, double paired = NAN)
    {
        // A row with a goal and no number to hold to it has failed.
        if (goal != Goal::None && (std::isnan(value) || std::isnan(baseline))) {
            addFailed(label, QStringLiteral("no value or baseline (%1)").arg(against));
            return;
        }
        m_rows.append({label, unit, value, baseline, goal, limit, against, paired, QString()});
    }
    void addFailed(const QString& label, const QString& failure)
    {
        Row row;
        row.label = label;
        row.failure = failure;
        m_rows.append(row);
    }
    static bool pairedOver(const Row& row) { return row.goal == Goal::OverBelow && !std::isnan(row.paired); }
    static bool pairedRatio(const Row& row) { return row.goal != Goal::OverBelow && !std::isnan(row.paired); }
    static double ratioOf(const Row& row) { return pairedRatio(row) ? row.paired : row.value / row.baseline; }
    static double overOf(const Row& row) { return pairedOver(row) ? row.paired : row.value - row.baseline; }
    static bool above(const Row& row);
    static QString verdict(const Row& row);

    // The device's child, after the like presses on the empty window.
    Child runDevice(const char* mode, int timeoutMs);
    void pressRows(const Child& c, const QList<Press>& rows);
    // The pairs of each page in the child's output, or why there are none.
    QMap<QString, QList<Pair>> pairsOf(const Child& c, QString& failure) const;
    void meteringRows(const Child& c, const QList<Page>& pages);
    void takeOpenings(const Child& c);

    QList<Row> m_rows;
    QStringList m_notes;
    // The like presses run beside the device's child now measured.
    Child m_like;
    // First openings: per sample, each item's first and the median of its
    // later ones; a child whose openings failed.
    QList<QMap<QString, QPair<double, double>>> m_openings;
    QString m_openingFailure;
};

const char* const kOpened[] = {"huMenu",
                               "requestPopup",
                               "afterRequestPopup",
                               "requestFromAnotherDevicePopup",
                               "messageScreenLoader",
                               "textInputScreenLoader",
                               "bplogScreenLoader"};

void BenchUi::initTestCase()
{
    m_notes.append(QStringLiteral("load average at the start: %1").arg(loadAverage()));
}

// Cold start to the first frame in rounds of the three modes, each round in
// another order, and the memory then. The main window is held to the window
// with text, which pays the font database and first glyphs every real screen
// needs; the bare window is the floor for the other two and for memory. A
// ratio is the median of each round's own ratio.
void BenchUi::coldStart()
{
    const QString empty = QStringLiteral("empty");
    const QString text = QStringLiteral("text");
    const QString startup = QStringLiteral("startup");
    const char* const modes[] = {"empty", "text", "startup"};
    QMap<QString, QList<double>> ms;
    QMap<QString, QList<double>> rss;
    QMap<QString, QList<double>> msRatio;
    QList<double> rssRatio;
    QMap<QString, QString> failed;
    for (int round = 0; round < kStartRounds; ++round) {
        QMap<QString, QPair<double, double>> taken;
        for (int i = 0; i < 3; ++i) {
            const char* mode = modes[(round + i) % 3];
            const Child c = runChild(mode, kStepWaitMs, true);
            const QList<QList<QByteArray>> frame = c.lines(kFrameLine);
            if (!c.failure.isEmpty() || frame.isEmpty() || std::isnan(c.firstLineMs)) {
                failed.insert(QLatin1String(mode), c.failure.isEmpty() ? QStringLiteral("no first frame") : c.failure);
                continue;
            }
            taken.insert(QLatin1String(mode), {c.firstLineMs, frame.first().value(0).toDouble() / 1024});
        }
        for (auto it = taken.cbegin(); it != taken.cend(); ++it) {
            ms[it.key()].append(it.value().first);
            rss[it.key()].append(it.value().second);
        }
        if (!taken.contains(empty))
            continue;
        const QPair<double, double> bare = taken.value(empty);
        if (taken.contains(text))
            msRatio[text].append(taken.value(text).first / bare.first);
        if (taken.contains(startup)) {
            rssRatio.append(taken.value(startup).second / bare.second);
            // What the application adds to a screen's floor, as a share of
            // the bare window's start: the allowance does not grow with what
            // fonts cost.
            if (taken.contains(text))
                msRatio[startup].append(1 + (taken.value(startup).first - taken.value(text).first) / bare.first);
        }
    }
    // A row fails with the first start it needs that failed.
    const auto row = [&](const QString& label, const QStringList& needs, const QString& unit, double value,
                         double baseline, const QString& against, Goal goal, double limit, double paired) {
        for (const QString& need : needs)
            if (failed.contains(need))
                return addFailed(label, failed.value(need));
        add(label, unit, value, baseline, against, goal, limit, paired);
    };
    const QString againstEmpty = QStringLiteral("the empty window's start in the same rounds");
    row(QStringLiteral("empty ApplicationWindow 1024 x 748"), {empty}, QStringLiteral("ms"), median(ms.value(empty)),
        median(ms.value(empty)), againstEmpty, Goal::None, 0, NAN);
    row(QStringLiteral("the same with one line of text"), {text, empty}, QStringLiteral("ms"), median(ms.value(text)),
        median(ms.value(empty)), againstEmpty, Goal::None, 0, median(msRatio.value(text)));
    row(QStringLiteral("start-up to the main window"), {startup, text, empty}, QStringLiteral("ms"),
        median(ms.value(startup)), median(ms.value(text)),
        QStringLiteral("the window with text; ratio: 1 + the difference over the empty window's start"),
        Goal::RatioAtMost, kStartRatio, median(msRatio.value(startup)));
    // The memory is held to the empty window whatever became of the window
    // with text.
    row(QStringLiteral("memory at the first frame (RSS)"), {startup, empty}, QStringLiteral("MiB"),
        median(rss.value(startup)), median(rss.value(empty)), QStringLiteral("the empty window's at its first frame"),
        Goal::RatioAtMost, kStartMemoryRatio, median(rssRatio));
    m_notes.append(QStringLiteral("cold start: %1 rounds of the three starts; ratio: the median of each round's "
                                  "ratio to its baseline")
                       .arg(kStartRounds));
}

// The gallery: 16 input meters over the window without a device.
void BenchUi::gallery()
{
    const Child c = runChild("gallery", 4 * kStepWaitMs);
    const QString label = QStringLiteral("%1 input meters fed at 10 Hz (gallery)").arg(kGalleryMeters);
    QString failure;
    const QList<Pair> pairs = pairsOf(c, failure).value(QStringLiteral("GALLERY"));
    if (failure.isEmpty() && pairs.size() < kPairs)
        failure = QStringLiteral("%1 of %2 pairs").arg(pairs.size()).arg(kPairs);
    if (!failure.isEmpty()) {
        addFailed(label, failure);
        return;
    }
    QList<double> idle;
    QList<double> fed;
    QList<double> over;
    for (const Pair& p : pairs) {
        idle.append(p.idle);
        fed.append(p.fed);
        over.append(p.fed - p.idle);
    }
    add(label, QStringLiteral("% core"), median(fed), median(idle), QStringLiteral("the same meters at rest"),
        Goal::OverBelow, kMeteringOver, median(over));
}

// Like presses on the empty window, then the device's child beside them.
Child BenchUi::runDevice(const char* mode, int timeoutMs)
{
    m_like = runChild("like-presses", 2 * kStepWaitMs);
    return runChild(mode, timeoutMs);
}

// The stage box: presses, the INPUT page's metering and the memory over
// tab switches, in one child after its first openings.
void BenchUi::stageBox()
{
    const Child c = runDevice("stage-box", 20 * kStepWaitMs);
    takeOpenings(c);
    pressRows(c, {{"INPUT", "tab press to page: INPUT (RP-53N, 16 strips)", kLikeTab},
                  {"PRESET", "tab press to page: PRESET (10 slots read)", kLikeTab},
                  {"SETTINGS", "tab press to page: SETTINGS", kLikeTab},
                  {"DBG", "tab press to page: DBG", kLikeTab},
                  {"GPIO", "press to pop-up: GPIO editor", kLikePopup},
                  {"IMPORT", "press to screen: IMPORT FILE, 100 files", kLikeScreen}});
    meteringRows(c, {{"INPUT", "INPUT page (RP-53N), 16 send meters", "INPUT"}});

    QMap<int, double> rss;
    for (const QList<QByteArray>& f : c.lines(kRssLine))
        rss.insert(f.value(0).toInt(), f.value(1).toDouble() / 1024);
    const QString label = QStringLiteral("memory after %1 tab switches").arg(kSwitches);
    if (!rss.contains(kEarlySwitches) || !rss.contains(kSwitches))
        addFailed(label, c.failure.isEmpty() ? QStringLiteral("no memory reading") : c.failure);
    else
        add(label, QStringLiteral("MiB"), rss.value(kSwitches), rss.value(kEarlySwitches),
            QStringLiteral("the memory after %1 switches").arg(kEarlySwitches), Goal::RatioAtMost, kSwitchMemoryGrowth);
    m_notes.append(QStringLiteral("presses: median of %1, each to the first frame showing its page, pop-up or "
                                  "screen; like presses on the empty window: median of %1 (tabs %2) from a child "
                                  "run just before the device's; %3 presets stored")
                       .arg(kPresses)
                       .arg(2 * kPresses)
                       .arg(kStoredPresets));
    m_notes.append(QStringLiteral("tab switches: PRESET, INPUT, SETTINGS and DBG in turn on the virtual RP-53N, "
                                  "against the memory after %1")
                       .arg(kEarlySwitches));
}

// The VR-5K in mixer mode: its tab presses, MIXER and ROUTING metering.
void BenchUi::mixer()
{
    const Child c = runDevice("mixer", 10 * kStepWaitMs);
    takeOpenings(c);
    pressRows(c, {{"VR5K-INPUT", "tab press to page: INPUT (VR-5K)", kLikeTab},
                  {"MIXER", "tab press to page: MIXER", kLikeTab},
                  {"ROUTING", "tab press to page: ROUTING", kLikeTab},
                  {"OUTPUT", "tab press to page: OUTPUT", kLikeTab},
                  {"ZEPHLINK", "tab press to page: ZEPHLINK", kLikeTab}});
    meteringRows(c, {{"MIXER", "MIXER page (VR-5K)", "MIXER"}, {"ROUTING", "ROUTING page (VR-5K)", "ROUTING"}});
}

// The VQ-7K: OUTPUT page and its channel screen metering, both at rest
// against the empty page taken before the OUTPUT page.
void BenchUi::output()
{
    const Child c = runChild("output", 10 * kStepWaitMs);
    takeOpenings(c);
    meteringRows(c, {{"OUTPUT", "OUTPUT page (VQ-7K)", "OUTPUT"},
                     {"OUTPUT-SCREEN", "OUTPUT channel screen open", "OUTPUT"}});
    m_notes.append(QStringLiteral("metering: %1 pairs a page of %2 ms at rest, then %2 ms fed; the over is the "
                                  "median of the pairs' differences; at rest: the median of the page's spans "
                                  "against the median of %1 spans of the same connection on the empty page")
                       .arg(kPairs)
                       .arg(kSpanFrames * kMeterFrameMs));
}

// The first opening of each lazily made item against its later ones, a
// sample a child: one from each device's child, the rest from children of
// their own. The first may cost at most a frame more.
void BenchUi::firstOpenings()
{
    for (int run = 0; run < kFirstOpenRuns && m_openingFailure.isEmpty(); ++run)
        takeOpenings(runChild("first-open", 4 * kStepWaitMs));
    for (const char* name : kOpened) {
        const QString label = QStringLiteral("first opening: %1").arg(QLatin1String(name));
        if (!m_openingFailure.isEmpty()) {
            addFailed(label, m_openingFailure);
            continue;
        }
        QList<double> first;
        QList<double> later;
        QList<double> over;
        for (const auto& sample : qAsConst(m_openings)) {
            const QPair<double, double> taken = sample.value(QLatin1String(name));
            first.append(taken.first);
            later.append(taken.second);
            over.append(taken.first - taken.second);
        }
        add(label, QStringLiteral("ms"), median(first), median(later), QStringLiteral("its later openings"),
            Goal::OverBelow, kFrameMs, median(over));
    }
    m_notes.append(QStringLiteral("first openings: %1 children, each the first opening against the median of the "
                                  "%2 later ones; the over is the median of the children's")
                       .arg(m_openings.size())
                       .arg(kLaterOpenings));
}

// Each press against the like press of its kind, run beside the child.
void BenchUi::pressRows(const Child& c, const QList<Press>& rows)
{
    auto samplesOf = [](const Child& child) {
        QMap<QString, QList<double>> samples;
        for (const QList<QByteArray>& f : child.lines(kPressLine))
            samples[QString::fromLatin1(f.value(0))].append(f.value(1).toDouble());
        return samples;
    };
    const QMap<QString, QList<double>> samples = samplesOf(c);
    const QMap<QString, QList<double>> like = samplesOf(m_like);
    for (const Press& row : rows) {
        const QString label = QLatin1String(row.label);
        const QList<double> s = samples.value(QLatin1String(row.name));
        const QList<double> l = like.value(QLatin1String(row.like));
        auto missing = [](const QList<double>& taken, const Child& from) {
            return from.failure.isEmpty() ? QStringLiteral("%1 of %2 presses").arg(taken.size()).arg(kPresses)
                                          : from.failure;
        };
        if (s.size() < kPresses)
            addFailed(label, missing(s, c));
        else if (l.size() < kPresses)
            addFailed(label, QStringLiteral("%1: %2").arg(QLatin1String(row.like), missing(l, m_like)));
        else
            add(label, QStringLiteral("ms"), median(s), median(l),
                QStringLiteral("%1 on the empty window").arg(QLatin1String(row.like)), Goal::OverBelow, kPressOverMs);
    }
}

QMap<QString, QList<BenchUi::Pair>> BenchUi::pairsOf(const Child& c, QString& failure) const
{
    QMap<QString, QList<Pair>> pairs;
    for (const QList<QByteArray>& f : c.lines(kPairLine)) {
        if (f.size() < 9) {
            failure = QStringLiteral("a short pair line");
            return {};
        }
        Pair p;
        p.idle = f.at(1).toDouble();
        p.fed = f.at(2).toDouble();
        p.showingIdle = f.at(3).toInt();
        p.showingFed = f.at(4).toInt();
        p.meters = f.at(5).toInt();
        p.framesIdle = f.at(6).toInt();
        p.framesFed = f.at(7).toInt();
        p.restMs = f.at(8).toDouble();
        const QString page = QString::fromLatin1(f.at(0));
        // At rest no meter shows a level; fed, every one does.
        if (p.meters == 0 || p.showingFed != p.meters || p.showingIdle != 0) {
            failure = QStringLiteral("%1: of %2 meters %3 showed a level at rest, %4 fed")
                          .arg(page)
                          .arg(p.meters)
                          .arg(p.showingIdle)
                          .arg(p.showingFed);
            return {};
        }
        pairs[page].append(p);
    }
    if (!c.failure.isEmpty())
        failure = c.failure;
    return pairs;
}

// Each page's metering against the same page at rest, pair by pair, and
// each page at rest against the same connection idle on the empty page.
void BenchUi::meteringRows(const Child& c, const QList<Page>& pages)
{
    QString failure;
    const QMap<QString, QList<Pair>> pairs = pairsOf(c, failure);
    QMap<QString, QList<double>> empty;
    for (const QList<QByteArray>& f : c.lines(kRestLine))
        empty[QString::fromLatin1(f.value(0))].append(f.value(1).toDouble());
    for (const Page& page : pages) {
        const QString name = QLatin1String(page.name);
        const QString label = QStringLiteral("%1, metering at 10 Hz").arg(QLatin1String(page.label));
        const QString restLabel = QStringLiteral("%1, at rest").arg(QLatin1String(page.label));
        const QList<double> emptyIdle = empty.value(QLatin1String(page.rest));
        const QList<Pair> p = pairs.value(name);
        const QString why = !failure.isEmpty() ? failure
                            : p.size() < kPairs ? QStringLiteral("%1 of %2 pairs").arg(p.size()).arg(kPairs)
                                                : QString();
        if (!why.isEmpty()) {
            addFailed(label, why);
            addFailed(restLabel, why);
            continue;
        }
        QList<double> idle;
        QList<double> fed;
        QList<double> over;
        QList<double> rest;
        int framesIdle = 0;
        int framesFed = 0;
        for (const Pair& one : p) {
            idle.append(one.idle);
            fed.append(one.fed);
            over.append(one.fed - one.idle);
            if (one.restMs > 0)
                rest.append(one.restMs);
            framesIdle += one.framesIdle;
            framesFed += one.framesFed;
        }
        add(label, QStringLiteral("% core"), median(fed), median(idle), QStringLiteral("the same page at rest"),
            Goal::OverBelow, kMeteringOver, median(over));
        if (emptyIdle.size() < kPairs)
            addFailed(restLabel, QStringLiteral("%1 of %2 spans on the empty page").arg(emptyIdle.size()).arg(kPairs));
        else
            add(restLabel, QStringLiteral("% core"), median(idle), median(emptyIdle),
                QStringLiteral("its connection idle on the empty page"), Goal::OverBelow, kRestOver);
        m_notes.append(QStringLiteral("%1: %2 meters, frames swapped at rest %3, fed %4; rest %5 ms after the last frame")
                           .arg(name)
                           .arg(p.first().meters)
                           .arg(framesIdle)
                           .arg(framesFed)
                           .arg(median(rest), 0, 'f', 0));
    }
}

void BenchUi::takeOpenings(const Child& c)
{
    if (!m_openingFailure.isEmpty())
        return;
    QMap<QString, QList<double>> samples;
    for (const QList<QByteArray>& f : c.lines(kOpenLine))
        samples[QString::fromLatin1(f.value(0))].append(f.value(1).toDouble());
    QMap<QString, QPair<double, double>> sample;
    for (const char* name : kOpened) {
        const QList<double> s = samples.value(QLatin1String(name));
        if (s.size() < kLaterOpenings + 1) {
            m_openingFailure = c.failure.isEmpty()
                                   ? QStringLiteral("%1: %2 openings").arg(QLatin1String(name)).arg(s.size())
                                   : c.failure;
            return;
        }
        sample.insert(QLatin1String(name), {s.first(), median(s.mid(1))});
    }
    m_openings.append(sample);
}

// Above its goal, or with a goal and nothing to hold to it.
bool BenchUi::above(const Row& row)
{
    switch (row.goal) {
    case Goal::None:
        return false;
    case Goal::RatioAtMost:
        return !(ratioOf(row) <= row.limit);
    case Goal::OverBelow:
        return !(overOf(row) < row.limit);
    }
    return true;
}

QString BenchUi::verdict(const Row& row)
{
    const QString state = above(row) ? QStringLiteral("ABOVE") : QStringLiteral("ok");
    switch (row.goal) {
    case Goal::None:
        return QString();
    case Goal::RatioAtMost:
        return QStringLiteral("ratio <= %1  %2").arg(row.limit, 0, 'f', 2).arg(state);
    case Goal::OverBelow:
        return QStringLiteral("over < %1  %2").arg(row.limit, 0, 'f', 2).arg(state);
    }
    return QString();
}

void BenchUi::cleanupTestCase()
{
    if (displayRetries > 0)
        m_notes.append(QStringLiteral("children started again after the display refused them: %1").arg(displayRetries));
    QStringList seconds;
    for (auto it = childSeconds.cbegin(); it != childSeconds.cend(); ++it)
        seconds << QStringLiteral("%1 %2").arg(it.key()).arg(it.value(), 0, 'f', 0);
    m_notes.append(QStringLiteral("children's wall time, s: %1").arg(seconds.join(QStringLiteral(", "))));
    m_notes.append(QStringLiteral("load average at the end: %1").arg(loadAverage()));
    qInfo("bench_ui: screens under the software renderer");
    qInfo("  %-52s %16s %16s %7s %9s  %-20s %s", "case", "value", "baseline", "ratio", "over", "goal",
          "baseline: against");
    int failed = 0;
    int aboveGoal = 0;
    for (const Row& row : qAsConst(m_rows)) {
        if (!row.failure.isEmpty()) {
            ++failed;
            qInfo("  %-52s failed: %s", qPrintable(row.label), qPrintable(row.failure));
            continue;
        }
        const int decimals = row.unit == QLatin1String("% core") ? 2 : 1;
        const QString value = QStringLiteral("%1 %2").arg(row.value, 0, 'f', decimals).arg(row.unit);
        const bool hasBase = !std::isnan(row.baseline);
        const QString base = hasBase ? QStringLiteral("%1 %2").arg(row.baseline, 0, 'f', decimals).arg(row.unit) : QString();
        const QString ratio = hasBase && row.baseline > 0 && row.goal != Goal::OverBelow
                                  ? QString::number(ratioOf(row), 'f', 2)
                                  : QString();
        const double o = overOf(row);
        const QString over = hasBase
                                 ? QStringLiteral("%1%2").arg(o >= 0 ? "+" : "").arg(o, 0, 'f', decimals)
                                 : QString();
        qInfo("  %-52s %16s %16s %7s %9s  %-20s %s", qPrintable(row.label), qPrintable(value), qPrintable(base),
              qPrintable(ratio), qPrintable(over), qPrintable(verdict(row)), qPrintable(row.against));
        aboveGoal += above(row);
    }
    for (const QString& note : qAsConst(m_notes))
        qInfo("  %s", qPrintable(note));
    QVERIFY2(failed == 0 && aboveGoal == 0,
             qPrintable(QStringLiteral("%1 row(s) failed, %2 above their goal").arg(failed).arg(aboveGoal)));
}

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return benchchild::run(argv[2], argc, argv);
    // Qt 5.15's watchdog can miss the start of a function that follows
    // another at once and then counts on from the earlier start, so this
    // bounds the whole bench, which takes a few minutes.
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(20 * 60 * 1000));
    QCoreApplication app(argc, argv);
    BenchUi bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_ui.moc"
