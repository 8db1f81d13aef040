// The window's costs under the software renderer, each against a baseline,
// in one table that is printed whatever happens: a child that fails is a
// row "failed: reason" and fails the bench.
// - Cold start to the first frame and the memory then: the real start-up
//   against an empty Qt Quick Controls 2 window of the design size.
// - Tab presses to the next frame, every tab, against the empty window's
//   start; the GPIO editor and the IMPORT FILE screen the same way.
// - First openings of what the first frame does not show (the browser menu,
//   the control pop-ups, overlays) against their later openings.
// - Memory after many tab switches against the memory after the first ones.
// - Metering: each page fed the device's meter frames at 10 Hz against the
//   same page idle, and a gallery of 16 input meters the same way.
// The children are in benchuichildren.cpp.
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

constexpr int kStartSamples = 9;
constexpr int kOpeningRuns = 5;
// Metering shares vary with the machine's other load: each row is the
// median over this many child runs.
constexpr int kMeterRuns = 5;
// Goals.
constexpr double kStartRatio = 1.30;
constexpr double kStartMemoryRatio = 1.50;
constexpr double kSwitchMemoryGrowth = 1.05;
constexpr double kFrameMs = 16.7;
constexpr double kMeteringOver = 3.0;
// A page at rest costs nothing over the idle window; this much is noise.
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

Child runChild(const char* mode, int timeoutMs, bool timeFirstLine = false)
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
    const bool finished = child.waitForFinished(std::max(1, timeoutMs - int(clock.elapsed())));
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    c.out += child.readAllStandardOutput();
    const QByteArray err = child.readAllStandardError();
    QString why;
    for (const QByteArray& line : err.split('\n'))
        if (line.startsWith(kWhy))
            why = QString::fromUtf8(line.mid(int(std::strlen(kWhy))));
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

} // namespace

class BenchUi : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void coldStart();
    void tabPresses();
    void firstOpenings();
    void memoryOverTabSwitches();
    void galleryMetering();
    void pageMetering();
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
        QString failure;
    };

    void add(const QString& label, const QString& unit, double value, double baseline, Goal goal = Goal::None,
             double limit = 0)
    {
        m_rows.append({label, unit, value, baseline, goal, limit, QString()});
    }
    void addFailed(const QString& label, const QString& failure) { m_rows.append({label, {}, NAN, NAN, Goal::None, 0, failure}); }
    static QString verdict(const Row& row);

    QList<Row> m_rows;
    QStringList m_notes;
    double m_emptyStartMs = NAN;
};

void BenchUi::initTestCase()
{
    m_notes.append(QStringLiteral("load average at the start: %1").arg(loadAverage()));
}

// Cold start to the first frame, alternating the modes, and the memory then.
void BenchUi::coldStart()
{
    const struct
    {
        const char* mode;
        const char* label;
    } modes[] = {{"empty", "empty ApplicationWindow 1024 x 748"},
                 {"text", "the same with one line of text"},
                 {"startup", "start-up to the main window"}};
    QMap<QString, QList<double>> ms;
    QMap<QString, QList<double>> rss;
    QMap<QString, QString> failed;
    for (int i = 0; i < kStartSamples; ++i) {
        for (const auto& m : modes) {
            const Child c = runChild(m.mode, kStepWaitMs, true);
            const QList<QList<QByteArray>> frame = c.lines(kFrameLine);
            if (!c.failure.isEmpty() || frame.isEmpty() || std::isnan(c.firstLineMs)) {
                failed.insert(QLatin1String(m.mode), c.failure.isEmpty() ? QStringLiteral("no first frame") : c.failure);
                continue;
            }
            ms[QLatin1String(m.mode)].append(c.firstLineMs);
            rss[QLatin1String(m.mode)].append(frame.first().value(0).toDouble() / 1024);
        }
    }
    m_emptyStartMs = failed.contains(QStringLiteral("empty")) ? NAN : median(ms.value(QStringLiteral("empty")));
    const double emptyRss = median(rss.value(QStringLiteral("empty")));
    for (const auto& m : modes) {
        const QString mode = QLatin1String(m.mode);
        if (failed.contains(mode)) {
            addFailed(QLatin1String(m.label), failed.value(mode));
            continue;
        }
        const bool app = mode == QLatin1String("startup");
        add(QLatin1String(m.label), QStringLiteral("ms"), median(ms.value(mode)), m_emptyStartMs,
            app ? Goal::RatioAtMost : Goal::None, kStartRatio);
        if (app)
            add(QStringLiteral("memory at the first frame (RSS)"), QStringLiteral("MiB"), median(rss.value(mode)),
                emptyRss, Goal::RatioAtMost, kStartMemoryRatio);
    }
    m_notes.append(QStringLiteral("cold start: median of %1 runs; memory against the empty window's").arg(kStartSamples));
}

// Every tab to its next frame, each from the light DBG page (DBG from
// INPUT), against the empty window's start.
void BenchUi::tabPresses()
{
    const struct
    {
        const char* mode;
        QList<QPair<const char*, const char*>> rows;
    } children[] = {
        {"page-switch",
         {{"INPUT", "tab press to frame: INPUT (RP-53N, 16 strips)"},
          {"PRESET", "tab press to frame: PRESET (10 slots read)"},
          {"SETTINGS", "tab press to frame: SETTINGS"},
          {"DBG", "tab press to frame: DBG"},
          {"GPIO", "press to frame: GPIO editor opens"},
          {"IMPORT", "press to frame: IMPORT FILE, 100 files"}}},
        {"mixer-switch",
         {{"VR5K-INPUT", "tab press to frame: INPUT (VR-5K)"},
          {"MIXER", "tab press to frame: MIXER"},
          {"ROUTING", "tab press to frame: ROUTING"},
          {"OUTPUT", "tab press to frame: OUTPUT"},
          {"ZEPHLINK", "tab press to frame: ZEPHLINK"}}},
    };
    for (const auto& child : children) {
        const Child c = runChild(child.mode, 6 * kStepWaitMs);
        QMap<QString, QList<double>> samples;
        for (const QList<QByteArray>& f : c.lines(kPressLine))
            samples[QString::fromLatin1(f.value(0))].append(f.value(1).toDouble());
        for (const auto& row : child.rows) {
            const QList<double> s = samples.value(QLatin1String(row.first));
            if (s.size() < kPresses)
                addFailed(QLatin1String(row.second), c.failure.isEmpty() ? QStringLiteral("%1 of %2 presses").arg(s.size()).arg(kPresses)
                                                                           : c.failure);
            else
                add(QLatin1String(row.second), QStringLiteral("ms"), median(s), m_emptyStartMs, Goal::RatioAtMost,
                    kStartRatio);
        }
    }
    m_notes.append(QStringLiteral("presses: median of %1, each against the empty window's start; %2 presets stored")
                       .arg(kPresses)
                       .arg(kStoredPresets));
}

// The first opening of each lazily made item against its later ones, in
// several children (a first opening is one sample a child): the first may
// cost at most a frame more.
void BenchUi::firstOpenings()
{
    const char* names[] = {"huMenu", "requestPopup", "afterRequestPopup", "requestFromAnotherDevicePopup",
                           "messageScreenLoader", "textInputScreenLoader", "bplogScreenLoader"};
    QMap<QString, QList<double>> first;
    QMap<QString, QList<double>> later;
    QString failure;
    for (int run = 0; run < kOpeningRuns && failure.isEmpty(); ++run) {
        const Child c = runChild("first-open", 4 * kStepWaitMs);
        QMap<QString, QList<double>> samples;
        for (const QList<QByteArray>& f : c.lines(kOpenLine))
            samples[QString::fromLatin1(f.value(0))].append(f.value(1).toDouble());
        for (const char* name : names) {
            const QList<double> s = samples.value(QLatin1String(name));
            if (s.size() < kLaterOpenings + 1) {
                failure = c.failure.isEmpty() ? QStringLiteral("%1: %2 openings").arg(QLatin1String(name)).arg(s.size())
                                              : c.failure;
                break;
            }
            first[QLatin1String(name)].append(s.first());
            later[QLatin1String(name)].append(median(s.mid(1)));
        }
    }
    for (const char* name : names) {
        const QString label = QStringLiteral("first opening: %1").arg(QLatin1String(name));
        if (!failure.isEmpty())
            addFailed(label, failure);
        else
            add(label, QStringLiteral("ms"), median(first.value(QLatin1String(name))),
                median(later.value(QLatin1String(name))), Goal::OverBelow, kFrameMs);
    }
    m_notes.append(QStringLiteral("first openings: median over %1 runs of the first opening, against the median "
                                  "of the %2 later ones")
                       .arg(kOpeningRuns)
                       .arg(kLaterOpenings));
}

void BenchUi::memoryOverTabSwitches()
{
    const Child c = runChild("tab-memory", 10 * kStepWaitMs);
    QMap<int, double> rss;
    for (const QList<QByteArray>& f : c.lines(kRssLine))
        rss.insert(f.value(0).toInt(), f.value(1).toDouble() / 1024);
    const QString label = QStringLiteral("memory after %1 tab switches").arg(kSwitches);
    if (!rss.contains(kEarlySwitches) || !rss.contains(kSwitches))
        addFailed(label, c.failure.isEmpty() ? QStringLiteral("no memory reading") : c.failure);
    else
        add(label, QStringLiteral("MiB"), rss.value(kSwitches), rss.value(kEarlySwitches), Goal::RatioAtMost,
            kSwitchMemoryGrowth);
    m_notes.append(QStringLiteral("tab switches: PRESET, INPUT, SETTINGS and DBG in turn on the virtual RP-53N, "
                                  "against the memory after %1")
                       .arg(kEarlySwitches));
}

void BenchUi::galleryMetering()
{
    QList<double> idle;
    QList<double> fed;
    QString failure;
    for (int run = 0; run < kMeterRuns && failure.isEmpty(); ++run) {
        for (const char* mode : {"gallery-idle", "gallery-meters"}) {
            const Child c = runChild(mode, kSpanMs + 2 * kStepWaitMs);
            const QList<QList<QByteArray>> share = c.lines(kCpuLine);
            const int expected = std::strcmp(mode, "gallery-idle") == 0 ? 0 : kGalleryMeters;
            if (!c.failure.isEmpty() || share.isEmpty())
                failure = c.failure.isEmpty() ? QStringLiteral("no CPU share") : c.failure;
            else if (share.first().value(1).toInt() != expected)
                failure = QStringLiteral("%1 meters show a level, expected %2").arg(QString::fromLatin1(share.first().value(1))).arg(expected);
            else
                (expected ? fed : idle).append(share.first().value(0).toDouble());
        }
    }
    const QString label = QStringLiteral("%1 input meters fed at 10 Hz (gallery)").arg(kGalleryMeters);
    if (!failure.isEmpty())
        addFailed(label, failure);
    else
        add(label, QStringLiteral("% core"), median(fed), median(idle), Goal::OverBelow, kMeteringOver);
}

// Each page's metering against the same page idle, and each page at rest
// against the idle gallery (the window with meters that rest).
void BenchUi::pageMetering()
{
    const struct
    {
        const char* mode;
        QList<QPair<const char*, const char*>> pages;
    } children[] = {
        {"input-meters", {{"INPUT", "INPUT page (RP-53N), 16 send meters"}}},
        {"mixer-meters", {{"MIXER", "MIXER page (VR-5K)"}, {"ROUTING", "ROUTING page (VR-5K)"}}},
        {"output-meters", {{"OUTPUT", "OUTPUT page (VQ-7K)"}, {"OUTPUT-SCREEN", "OUTPUT channel screen open"}}},
    };
    double windowIdle = NAN;
    for (const Row& row : qAsConst(m_rows))
        if (row.label.endsWith(QLatin1String("(gallery)")))
            windowIdle = row.baseline;
    QStringList frameNotes;
    for (const auto& child : children) {
        QMap<QString, QList<double>> idle;
        QMap<QString, QList<double>> fed;
        QMap<QString, QString> detail;
        QString failure;
        for (int run = 0; run < kMeterRuns && failure.isEmpty(); ++run) {
            const Child c = runChild(child.mode, child.pages.size() * (2 * kSpanMs + kStepWaitMs) + 2 * kStepWaitMs);
            if (!c.failure.isEmpty()) {
                failure = c.failure;
                break;
            }
            QMap<QString, QList<QByteArray>> lines;
            for (const QList<QByteArray>& f : c.lines(kMetersLine))
                lines.insert(QString::fromLatin1(f.value(0)), f.mid(1));
            for (const auto& page : child.pages) {
                const QList<QByteArray> f = lines.value(QLatin1String(page.first));
                if (f.size() < 6) {
                    failure = QStringLiteral("no line for %1").arg(QLatin1String(page.first));
                    break;
                }
                if (f.at(2).toInt() != f.at(3).toInt() || f.at(3).toInt() == 0) {
                    failure = QStringLiteral("%1 of %2 meters took the levels").arg(QString::fromLatin1(f.at(2)),
                                                                                     QString::fromLatin1(f.at(3)));
                    break;
                }
                idle[QLatin1String(page.first)].append(f.at(0).toDouble());
                fed[QLatin1String(page.first)].append(f.at(1).toDouble());
                detail[QLatin1String(page.first)] = QStringLiteral("%1: %2 meters, frames swapped idle %3, fed %4")
                                                        .arg(QLatin1String(page.first), QString::fromLatin1(f.at(3)),
                                                             QString::fromLatin1(f.at(4)), QString::fromLatin1(f.at(5)));
            }
        }
        for (const auto& page : child.pages) {
            const QString name = QLatin1String(page.first);
            const QString label = QStringLiteral("%1, metering at 10 Hz").arg(QLatin1String(page.second));
            if (!failure.isEmpty()) {
                addFailed(label, failure);
                continue;
            }
            add(label, QStringLiteral("% core"), median(fed.value(name)), median(idle.value(name)), Goal::OverBelow,
                kMeteringOver);
            add(QStringLiteral("%1, at rest").arg(QLatin1String(page.second)), QStringLiteral("% core"),
                median(idle.value(name)), windowIdle, Goal::OverBelow, kRestOver);
            frameNotes.append(detail.value(name) + QStringLiteral(" (last run)"));
        }
    }
    m_notes.append(QStringLiteral("metering: median of %1 runs, %2 s idle once the meters rest, then %2 s fed; "
                                  "at rest against the idle gallery")
                       .arg(kMeterRuns)
                       .arg(kSpanMs / 1000));
    m_notes.append(frameNotes);
}

QString BenchUi::verdict(const Row& row)
{
    switch (row.goal) {
    case Goal::None:
        return QString();
    case Goal::RatioAtMost:
        return QStringLiteral("ratio <= %1  %2")
            .arg(row.limit, 0, 'f', 2)
            .arg(row.value / row.baseline <= row.limit ? QStringLiteral("ok") : QStringLiteral("ABOVE"));
    case Goal::OverBelow:
        return QStringLiteral("over < %1  %2")
            .arg(row.limit, 0, 'f', 2)
            .arg(row.value - row.baseline < row.limit ? QStringLiteral("ok") : QStringLiteral("ABOVE"));
    }
    return QString();
}

void BenchUi::cleanupTestCase()
{
    m_notes.append(QStringLiteral("load average at the end: %1").arg(loadAverage()));
    qInfo("bench_ui: screens under the software renderer");
    qInfo("  %-52s %16s %16s %7s %9s  %s", "case", "value", "baseline", "ratio", "over", "goal");
    int failed = 0;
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
                                  ? QString::number(row.value / row.baseline, 'f', 2)
                                  : QString();
        const QString over = hasBase ? QStringLiteral("%1%2").arg(row.value >= row.baseline ? "+" : "").arg(row.value - row.baseline, 0, 'f', decimals)
                                     : QString();
        qInfo("  %-52s %16s %16s %7s %9s  %s", qPrintable(row.label), qPrintable(value), qPrintable(base),
              qPrintable(ratio), qPrintable(over), qPrintable(verdict(row)));
    }
    for (const QString& note : qAsConst(m_notes))
        qInfo("  %s", qPrintable(note));
    QVERIFY2(failed == 0, qPrintable(QStringLiteral("%1 row(s) failed").arg(failed)));
}

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        return benchchild::run(argv[2], argc, argv);
    // The metering rows run many children of half a minute each.
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(20 * 60 * 1000));
    QCoreApplication app(argc, argv);
    BenchUi bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_ui.moc"
