#include "benchuichildren.h"

#include "login/ssdpreply.h"
#include "login/udpyk.h"
#include "meterclock.h"
#include "models/communication.h"
#include "models/meterlevel.h"
#include "models/systemkh3p.h"
#include "presetfolder.h"
#include "presser.h"
#include "startup.h"
#include "uitiming.h"
#include "uiwalk.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QIODevice>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace benchchild {

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

namespace {

constexpr int kSettleMs = 1000;
constexpr int kPressSettleMs = 200;
// After the meter clock stops: the frame its last tick changed.
constexpr int kRestSettleMs = 100;

// Why the child stops, for the bench's row; returns the exit code.
int fail(int code, const QString& why)
{
    std::fprintf(stderr, "%s%s\n", kWhy, qPrintable(why));
    std::fflush(stderr);
    return code;
}

// Resident memory of this process, in kB; 0 when unknown.
long rssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).simplified().split(' ').value(0).toLong();
    return 0;
}

// Ends the child at its first frame, before any teardown, with its memory.
void exitOnFirstFrame(QQuickWindow* window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, [] {
        say(QStringLiteral("%1 %2").arg(QLatin1String(kFrameLine)).arg(rssKb()));
        std::_Exit(0);
    });
}

// The floor; with text, it also pays for the font database and the first
// glyphs, which every real screen needs.
int runEmpty(int argc, char** argv, bool withText)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(withText ? "import QtQuick 2.15\nimport QtQuick.Controls 2.15\n"
                               "ApplicationWindow { width: 1024; height: 748; visible: true;\n"
                               "  Text { text: \"KELDRON\"; font.family: \"Noto Sans\"; color: \"white\" } }\n"
                             : "import QtQuick.Controls 2.15\n"
                               "ApplicationWindow { width: 1024; height: 748; visible: true }\n");
    if (engine.rootObjects().isEmpty())
        return fail(2, QStringLiteral("the window did not load"));
    exitOnFirstFrame(qobject_cast<QQuickWindow*>(engine.rootObjects().first()));
    return QCoreApplication::exec();
}

// Starts the application as main() does and hands it to the measurement;
// setUp runs first, once the application object exists.
int withApplication(int argc, char** argv, const std::function<int(Startup&)>& measure,
                    const std::function<bool()>& setUp = {})
{
    Startup::prepareProcess();
    QGuiApplication app(argc, argv);
    if (setUp && !setUp())
        return fail(4, QStringLiteral("set-up failed"));
    Startup startup;
    if (!startup.load())
        return fail(2, QStringLiteral("the main window did not load"));
    return measure(startup);
}

QObject* rootOf(Startup& startup)
{
    return startup.engine().rootObjects().first();
}

// By name through object children and item children alike: list rows are
// delegates, which have no object parent.
QQuickItem* findItem(QObject* root, const QString& name)
{
    return uiwalk::item(root, name);
}

// The main window shown with no busy screen over it.
bool windowReady(QObject* root)
{
    QQuickItem* mu = findItem(root, QStringLiteral("mu"));
    QObject* busy = root->findChild<QObject*>(QStringLiteral("workinkScreenLoader"));
    return mu && busy && mu->isVisible() && !busy->property("active").toBool();
}

MeterClock* meterClockOf(Startup& startup)
{
    auto* timing = qobject_cast<UiTiming*>(startup.engine().rootContext()->contextProperty(QStringLiteral("timing"))
                                               .value<QObject*>());
    return timing ? timing->property("meterClock").value<MeterClock*>() : nullptr;
}

// Process CPU time, all threads, in seconds.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The CPU share of one core, in percent, over a span of that many meter
// frame intervals; perFrame, when given, runs at the start of each interval.
// The span ends on the interval's own timer, so a fed span holds exactly its
// frames and what they cause until the next one would come.
double cpuShareOverFrames(int frames, const std::function<void()>& perFrame = {})
{
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(kMeterFrameMs);
    int started = 0;
    double share = -1;
    QElapsedTimer clock;
    const double start = cpuSeconds();
    clock.start();
    auto interval = [&] {
        if (started == frames) {
            share = 100.0 * (cpuSeconds() - start) / (clock.nsecsElapsed() / 1e9);
            ticks.stop();
            return;
        }
        ++started;
        if (perFrame)
            perFrame();
    };
    QObject::connect(&ticks, &QTimer::timeout, interval);
    ticks.start();
    interval();
    return QTest::qWaitFor([&] { return share >= 0; }, kStepWaitMs) ? share : -1;
}

// One meter item as the device sends it: a level moving between -58 and
// -2 dB, each item on its own phase; silence from frame kSilence.
constexpr int kSilence = -1;

QString meterItem(const QString& key, int frame, int phase, double fullScale)
{
    const double dB = -30.0 + 28.0 * std::sin(frame * 0.3 + phase * 0.9);
    const auto raw = frame == kSilence ? 0 : qint64(std::lround(fullScale * std::pow(10.0, dB / 20.0)));
    return QStringLiteral("%1:%2").arg(key, QString::number(raw, 16).toUpper());
}

// Meters of that name (or name prefix) under the item that are shown, and
// how many of them hold a peak above the floor.
void countMeters(const QQuickItem* item, const QString& prefix, int& shown, int& showing)
{
    if (!item->isVisible())
        return;
    if (item->objectName().startsWith(prefix) && item->property("currentpeakdB").isValid()) {
        ++shown;
        showing += item->property("currentpeakdB").toDouble() > -70.0;
    }
    for (const QQuickItem* child : item->childItems())
        countMeters(child, prefix, shown, showing);
}

// ---- cold start ------------------------------------------------------------

int runStartup(int argc, char** argv)
{
    return withApplication(argc, argv, [](Startup& startup) {
        exitOnFirstFrame(qobject_cast<QQuickWindow*>(rootOf(startup)));
        return QCoreApplication::exec();
    });
}

// ---- metering pairs ------------------------------------------------------

// Watches the paint signal of every Canvas under the item.
void watchCanvases(QQuickItem* item, std::vector<std::unique_ptr<QSignalSpy>>& spies)
{
    if (item->inherits("QQuickCanvasItem"))
        spies.push_back(std::make_unique<QSignalSpy>(item, SIGNAL(paint(QRect))));
    for (QQuickItem* child : item->childItems())
        watchCanvases(child, spies);
}

int paintsSoFar(const std::vector<std::unique_ptr<QSignalSpy>>& spies)
{
    int n = 0;
    for (const auto& spy : spies)
        n += spy->count();
    return n;
}

// Pairs on one page: once its meters rest, a span idle, then a span of the
// same length fed the device's frames, then silence until the meters rest
// again. Each pair's line holds the meters under the item that showed a
// level after each span, the frames the window swapped and the time the
// meters took to rest after the silence. The Canvas paints under the item
// are counted over every span: metering must add none.
int measurePairs(Startup& startup, const QString& label, QQuickItem* shown, const QString& meterPrefix,
                 const std::function<void(Communication&, int)>& feed)
{
    MeterClock* clock = meterClockOf(startup);
    if (!clock)
        return fail(10, QStringLiteral("no meter clock"));
    std::vector<std::unique_ptr<QSignalSpy>> canvases;
    watchCanvases(shown, canvases);
    QSignalSpy frames(shown->window(), &QQuickWindow::frameSwapped);
    Communication& hub = startup.deviceList().selectedHub();
    int frame = 0;
    int paintsIdle = 0;
    int paintsFed = 0;
    double restMs = 0;
    QTest::qWait(kSettleMs);
    for (int pair = 0; pair < kPairs; ++pair) {
        QElapsedTimer resting;
        resting.start();
        if (!QTest::qWaitFor([clock] { return !clock->isRunning(); }, kStepWaitMs))
            return fail(11, QStringLiteral("%1: the meters never came to rest").arg(label));
        if (pair > 0)
            restMs = resting.nsecsElapsed() / 1e6;
        QTest::qWait(kRestSettleMs);

        int paints = paintsSoFar(canvases);
        frames.clear();
        const double idle = cpuShareOverFrames(kSpanFrames);
        const int framesIdle = frames.count();
        int meters = 0;
        int showingIdle = 0;
        countMeters(shown, meterPrefix, meters, showingIdle);
        paintsIdle += paintsSoFar(canvases) - paints;

        paints = paintsSoFar(canvases);
        frames.clear();
        const double fed = cpuShareOverFrames(kSpanFrames, [&] { feed(hub, ++frame); });
        const int framesFed = frames.count();
        meters = 0;
        int showingFed = 0;
        countMeters(shown, meterPrefix, meters, showingFed);
        paintsFed += paintsSoFar(canvases) - paints;
        if (idle < 0 || fed < 0)
            return fail(13, QStringLiteral("%1: a span never ended").arg(label));
        feed(hub, kSilence);
        say(QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
                .arg(QLatin1String(kPairLine), label)
                .arg(idle, 0, 'f', 3)
                .arg(fed, 0, 'f', 3)
                .arg(showingIdle)
                .arg(showingFed)
                .arg(meters)
                .arg(framesIdle)
                .arg(framesFed)
                .arg(restMs, 0, 'f', 0));
    }
    if (paintsFed > paintsIdle)
        return fail(12, QStringLiteral("%1: %2 Canvas paints fed, %3 idle").arg(label).arg(paintsFed).arg(paintsIdle));
    return 0;
}

// ---- gallery: 16 input meters over the main window ---------------------------

const char kGalleryQml[] = R"(
import QtQuick 2.15
import "qrc:/ykqml"
Row {
    x: 120 * ptSize
    y: 120 * ptSize
    z: 100
    spacing: 6 * ptSize
    Repeater {
        model: %1
        InputMeter { m_real_dB: inputKH3P.anlginPostMeterData[index] }
    }
}
)";

// A frame of the analog inputs' post meters, then the frame end.
void feedPostFrame(Communication& hub, int frame)
{
    for (int ch = 1; ch <= kGalleryMeters; ++ch)
        hub.recievedMeter(meterItem(QStringLiteral("ANLGIN/%1/METER/POST").arg(ch), frame, ch, meterFullScale));
    hub.recievedMeter(QString());
}

// The main window without its start road, the gallery over it.
int runGallery(int argc, char** argv)
{
    return withApplication(argc, argv, [](Startup& startup) {
        QObject* root = rootOf(startup);
        if (QObject* timer = root->findChild<QObject*>(QStringLiteral("addVirtualDeviceTimer")))
            QMetaObject::invokeMethod(timer, "stop");
        QQmlComponent component(&startup.engine());
        component.setData(QByteArray(kGalleryQml).replace("%1", QByteArray::number(kGalleryMeters)),
                          QUrl(QStringLiteral("qrc:/bench_gallery.qml")));
        auto* gallery = qobject_cast<QQuickItem*>(component.create(qmlContext(root)));
        if (!gallery)
            return fail(3, QStringLiteral("gallery: %1").arg(component.errorString()));
        gallery->setParent(root);
        gallery->setParentItem(qobject_cast<QQuickWindow*>(root)->contentItem());
        if (const int failed = measurePairs(startup, QStringLiteral("GALLERY"), gallery, QStringLiteral("meter"),
                                            feedPostFrame))
            return failed;
        std::_Exit(0);
    });
}

// ---- presses -------------------------------------------------------------

// Presets stored and files exported, for the PRESET and IMPORT presses.
bool fillPresetFolders()
{
    presetfolder::reset();
    QStringList stored;
    for (int i = 0; i < kStoredPresets; ++i)
        stored << QStringLiteral("f:%1_Preset %2.r53p").arg(i).arg(i + 1);
    QStringList exported;
    for (int i = 0; i < kExportedFiles; ++i)
        exported << QStringLiteral("f:Virtual RP-53N_Preset %1.r53p").arg(i + 1, 3, 10, QLatin1Char('0'));
    return presetfolder::setUp(stored) && presetfolder::setUp(exported, presetfolder::exported());
}

// The virtual device at the address listed, then selected once its row has
// read the device; 0 once the window shows it under that name, else the
// child's exit code.
int selectVirtualDevice(Startup& startup, const char* address, const char* nameFlag)
{
    QObject* root = rootOf(startup);
    if (!QTest::qWaitFor([root] { return windowReady(root); }, kStepWaitMs))
        return fail(3, QStringLiteral("the window never became ready"));
    const QString host = QLatin1String(address);
    startup.deviceList().takeReply(SsdpReply::cannedVirtualReply(), QHostAddress(host));
    const QString rowName = QStringLiteral("row_") + host;
    auto row = [&] { return findItem(root, rowName); };
    if (!QTest::qWaitFor([&] { return row() && !row()->property("m_busy").toBool(); }, kStepWaitMs))
        return fail(4, QStringLiteral("no row for %1").arg(host));
    QMetaObject::invokeMethod(findItem(root, QStringLiteral("udpListView")), "changeSelect", Q_ARG(QVariant, host));
    if (!QTest::qWaitFor([&] { return root->property(nameFlag).toBool() && windowReady(root); }, kStepWaitMs))
        return fail(5, QStringLiteral("%1 was never shown").arg(host));
    return 0;
}

// The virtual VR-5K in mixer mode; 0 once its mixer tabs show.
int selectMixer(Startup& startup)
{
    if (const int failed = selectVirtualDevice(startup, "127.0.0.5", "g_f_vr5k"))
        return failed;
    QObject* root = rootOf(startup);
    Communication& hub = startup.deviceList().selectedHub();
    // The device's report opens the MIXER and ROUTING tabs.
    hub.systemKH3P().setMixermode(true);
    if (!QTest::qWaitFor([&] { return hub.systemKH3P().mixermode() && windowReady(root); }, kStepWaitMs))
        return fail(6, QStringLiteral("the VR-5K stayed in direct mode"));
    return 0;
}

// The page the page host shows now; null when none.
QQuickItem* currentPage(QObject* root)
{
    QQuickItem* host = findItem(root, QStringLiteral("ms"));
    return host ? uiwalk::screenOf(host->property("msloader").value<QObject*>()) : nullptr;
}

// The tab pressed until its page shows.
bool pressTab(Presser& p, QObject* root, const char* tab, const char* label = nullptr)
{
    return p.press(qPrintable(QStringLiteral("tab_%1").arg(QLatin1String(tab))), pageShown(root, QLatin1String(tab)),
                   label);
}

// Closed through the pop-up itself, as its own button does.
bool closePopup(QObject* popup, Presser& p)
{
    QMetaObject::invokeMethod(popup, "close");
    const Shows open = popupShown(popup);
    return QTest::qWaitFor([&] { return !open(); }, kStepWaitMs)
           || p.stop(QStringLiteral("%1 did not close").arg(popup ? popup->objectName() : QStringLiteral("a pop-up")));
}

// The stage box's pages and screens, each measured press from the light
// DBG page (DBG itself from INPUT): INPUT, DBG, SETTINGS and its GPIO
// editor, PRESET and its IMPORT FILE screen.
int pressStageBoxTabs(QObject* root)
{
    root->setProperty("g_f_debugmode", true);
    Presser p(root, [root] { return windowReady(root); }, kPressSettleMs);
    for (int i = 0; i < kPresses; ++i) {
        bool ok = pressTab(p, root, "DBG") && pressTab(p, root, "INPUT", "INPUT") && pressTab(p, root, "DBG", "DBG")
                  && pressTab(p, root, "SETTINGS", "SETTINGS");
        QObject* gpio = ok ? uiwalk::find(currentPage(root), QStringLiteral("gpioPopup")) : nullptr;
        ok = ok && (gpio || p.stop(QStringLiteral("no gpioPopup on the SETTINGS page")))
             && p.press("btn_gpioEdit", popupShown(gpio), "GPIO") && closePopup(gpio, p);
        ok = ok && pressTab(p, root, "DBG") && pressTab(p, root, "PRESET", "PRESET");
        QObject* import = ok ? uiwalk::find(currentPage(root), QStringLiteral("importFilesScreenLoader")) : nullptr;
        ok = ok && (import || p.stop(QStringLiteral("no importFilesScreenLoader on the PRESET page")))
             && p.press("importButton", screenShown(import), "IMPORT")
             && p.press(findItem(uiwalk::screenOf(import), QStringLiteral("closeButton")),
                        QStringLiteral("the IMPORT FILE screen's closeButton"), screenShown(import, false));
        if (!ok)
            return fail(5, p.failure());
    }
    return 0;
}

// The mixer's tabs, each pressed from the DBG page.
int pressMixerTabs(QObject* root)
{
    root->setProperty("g_f_debugmode", true);
    Presser p(root, [root] { return windowReady(root); }, kPressSettleMs);
    const QList<QPair<const char*, const char*>> tabs = {{"INPUT", "VR5K-INPUT"}, {"MIXER", "MIXER"},
                                                         {"ROUTING", "ROUTING"}, {"OUTPUT", "OUTPUT"},
                                                         {"ZEPHLINK", "ZEPHLINK"}};
    for (int i = 0; i < kPresses; ++i) {
        for (const auto& tab : tabs) {
            if (!(pressTab(p, root, "DBG") && pressTab(p, root, tab.first, tab.second)))
                return fail(7, p.failure());
        }
    }
    return 0;
}

// ---- first openings --------------------------------------------------------

// What the first frame does not show, each opened once, closed, and opened
// again: the ms from the call to the first frame that shows it open, first
// opening first.
struct Opening
{
    const char* name;
    std::function<void(QObject*)> open;
    std::function<void(QObject*)> close;
    std::function<bool(QObject*)> isOpen;
};

bool popupOpen(QObject* root, const char* name)
{
    QObject* popup = uiwalk::find(root, QLatin1String(name));
    return popup && popup->property("opened").toBool();
}

bool loaderHolds(QObject* root, const char* name)
{
    return uiwalk::screenOf(uiwalk::find(root, QLatin1String(name))) != nullptr;
}

void setActive(QObject* root, const char* loader, bool active)
{
    if (QObject* l = uiwalk::find(root, QLatin1String(loader)))
        l->setProperty("active", active);
}

QList<Opening> openings()
{
    auto popup = [](const char* name) {
        return Opening {name,
                        [name](QObject* root) { QMetaObject::invokeMethod(uiwalk::find(root, QLatin1String(name)), "open"); },
                        [name](QObject* root) { QMetaObject::invokeMethod(uiwalk::find(root, QLatin1String(name)), "close"); },
                        [name](QObject* root) { return popupOpen(root, name); }};
    };
    auto overlay = [](const char* name, const std::function<void(QObject*)>& open) {
        return Opening {name, open, [name](QObject* root) { setActive(root, name, false); },
                        [name](QObject* root) { return loaderHolds(root, name); }};
    };
    return {
        {"huMenu",
         [](QObject* root) {
             QQuickItem* button = findItem(root, QStringLiteral("huMenuButton"));
             QTest::mouseClick(button->window(), Qt::LeftButton, Qt::NoModifier,
                               button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
         },
         [](QObject* root) { QMetaObject::invokeMethod(uiwalk::find(root, QStringLiteral("huMenu")), "close"); },
         [](QObject* root) { return popupOpen(root, "huMenu"); }},
        popup("requestPopup"),
        popup("afterRequestPopup"),
        popup("requestFromAnotherDevicePopup"),
        overlay("messageScreenLoader",
                [](QObject* root) {
                    QMetaObject::invokeMethod(uiwalk::find(root, QStringLiteral("messageScreenLoader")), "showMessage",
                                              Q_ARG(QVariant, QStringLiteral("bench")));
                }),
        overlay("textInputScreenLoader", [](QObject* root) { setActive(root, "textInputScreenLoader", true); }),
        overlay("bplogScreenLoader", [](QObject* root) { setActive(root, "bplogScreenLoader", true); }),
    };
}

// Each item opened once, closed, and opened again, once the window is ready
// on the start road and settled; these must be the process's first openings.
int measureOpenings(Startup& startup)
{
    QObject* root = rootOf(startup);
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (!QTest::qWaitFor([root] { return windowReady(root); }, kStepWaitMs))
        return fail(3, QStringLiteral("the window never became ready"));
    QTest::qWait(kSettleMs);
    for (const Opening& o : openings()) {
        for (int i = 0; i <= kLaterOpenings; ++i) {
            QElapsedTimer clock;
            double ms = -1;
            // Timed to the first frame that shows it open.
            QMetaObject::Connection swapped = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
                const double now = clock.nsecsElapsed() / 1e6;
                if (ms < 0 && o.isOpen(root))
                    ms = now;
            });
            clock.start();
            o.open(root);
            const bool shown = ms >= 0 || QTest::qWaitFor([&] { return ms >= 0; }, kStepWaitMs);
            QObject::disconnect(swapped);
            if (!shown)
                return fail(8, QStringLiteral("%1 did not open").arg(QLatin1String(o.name)));
            say(QStringLiteral("%1 %2 %3").arg(QLatin1String(kOpenLine), QLatin1String(o.name)).arg(ms, 0, 'f', 3));
            o.close(root);
            if (!QTest::qWaitFor([&] { return !o.isOpen(root); }, kStepWaitMs))
                return fail(8, QStringLiteral("%1 did not close").arg(QLatin1String(o.name)));
            QTest::qWait(kPressSettleMs);
        }
    }
    return 0;
}

// ---- memory over tab switches ----------------------------------------------

// The stage box's tabs pressed in turn as an operator does, each shown and
// settled; the memory after the early presses and after all of them.
int measureTabMemory(QObject* root)
{
    root->setProperty("g_f_debugmode", true);
    Presser p(root, [root] { return windowReady(root); }, 0);
    const char* const tabs[] = {"SETTINGS", "PRESET", "DBG", "INPUT"};
    for (int i = 1; i <= kSwitches; ++i) {
        if (!pressTab(p, root, tabs[i % 4]))
            return fail(9, QStringLiteral("switch %1: %2").arg(i).arg(p.failure()));
        if (i == kEarlySwitches || i == kSwitches)
            say(QStringLiteral("%1 %2 %3").arg(QLatin1String(kRssLine)).arg(i).arg(rssKb()));
    }
    return 0;
}

// ---- page metering -----------------------------------------------------------

// The tab chosen through the tab bar; its page once shown, else nullptr.
QQuickItem* showPage(QObject* root, const QString& name)
{
    QMetaObject::invokeMethod(findItem(root, QStringLiteral("mu")), "changeTab", Q_ARG(QVariant, name));
    QQuickItem* shown = nullptr;
    const bool ready = QTest::qWaitFor(
        [&] { return (shown = findItem(root, QStringLiteral("page_") + name)) && windowReady(root); }, kStepWaitMs);
    return ready ? shown : nullptr;
}

// The baseline of a page at rest: the same connection (the device's tick
// and the hub's running) idle on the empty page shown while no tab is
// chosen, in spans as long as a page's, once the meters rest. Each span is
// a line under the label of the page measured next.
int measureEmptyPage(Startup& startup, const QString& label)
{
    MeterClock* clock = meterClockOf(startup);
    if (!clock)
        return fail(10, QStringLiteral("no meter clock"));
    if (!showPage(rootOf(startup), QStringLiteral("NOSELECT")))
        return fail(14, QStringLiteral("no empty page before %1").arg(label));
    QTest::qWait(kSettleMs);
    for (int span = 0; span < kPairs; ++span) {
        if (!QTest::qWaitFor([clock] { return !clock->isRunning(); }, kStepWaitMs))
            return fail(11, QStringLiteral("%1: the meters never came to rest on the empty page").arg(label));
        QTest::qWait(kRestSettleMs);
        const double idle = cpuShareOverFrames(kSpanFrames);
        if (idle < 0)
            return fail(13, QStringLiteral("%1: a span on the empty page never ended").arg(label));
        say(QStringLiteral("%1 %2 %3").arg(QLatin1String(kRestLine), label).arg(idle, 0, 'f', 3));
    }
    return 0;
}

struct MeterCounts
{
    int outputs;
    int mixes;
    int analog;
    int dante;
    bool sends; // the MIXER page also switches on the analog send meters
};

// A frame as the device sends it for a page: every analog output, every
// bus, then every analog input (post, and send where switched on), every
// Dante input, then the frame end.
void feedPageFrame(Communication& hub, int frame, const MeterCounts& n)
{
    int phase = 0;
    for (int i = 1; i <= n.outputs; ++i)
        hub.recievedMeter(meterItem(QStringLiteral("ANLGOUT/%1/METER").arg(i), frame, ++phase, meterFullScale));
    for (int i = 1; i <= n.mixes; ++i)
        hub.recievedMeter(meterItem(QStringLiteral("MIX/%1/METER").arg(i), frame, ++phase, meterFullScale));
    for (int i = 1; i <= n.analog; ++i) {
        hub.recievedMeter(meterItem(QStringLiteral("ANLGIN/%1/METER/POST").arg(i), frame, ++phase, meterFullScale));
        if (n.sends)
            hub.recievedMeter(
                meterItem(QStringLiteral("ANLGIN/%1/METER/SEND").arg(i), frame, ++phase, sendMeterFullScale));
    }
    for (int i = 1; i <= n.dante; ++i)
        hub.recievedMeter(meterItem(QStringLiteral("DANTEIN/%1/METER").arg(i), frame, ++phase, meterFullScale));
    hub.recievedMeter(QString());
}

MeterCounts countsOf(QObject* root)
{
    return {root->property("outputCount").toInt(), root->property("g_num_mix_strip").toInt(),
            root->property("g_num_input_strip").toInt(), root->property("g_num_input_dante").toInt(), false};
}

// The device reads back no send level at login; each shown send strip's
// level is set as an operator would, so its meter has a gain to add to.
bool setSendLevels(QQuickItem* page)
{
    QList<QQuickItem*> strips;
    for (int i = 0;; ++i) {
        QQuickItem* strip = findItem(page, QStringLiteral("sendStrip%1").arg(i));
        if (!strip)
            break;
        if (strip->isVisible())
            strips.append(strip);
    }
    for (QQuickItem* strip : qAsConst(strips))
        QMetaObject::invokeMethod(strip, "setFader", Q_ARG(QVariant, QStringLiteral("0.0")));
    return !strips.isEmpty() && QTest::qWaitFor(
               [&] {
                   return std::all_of(strips.begin(), strips.end(), [](QQuickItem* strip) {
                       return strip->property("text_dB").toString() == QLatin1String("0.0");
                   });
               },
               kStepWaitMs);
}

// ---- like presses ----------------------------------------------------------

// The empty window of the design size with a press of each kind the main
// window has, named as there: a tab that makes its page afresh in a page
// host, a button on the page that opens a pop-up, and one that opens a
// screen over the page, closed by its own button.
const char kLikeQml[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
ApplicationWindow {
    width: 1024; height: 748; visible: true; color: "black"
    font.family: "Noto Sans"
    component Button: Rectangle {
        property alias text: label.text
        signal clicked()
        width: 94; height: 60; color: "#303030"
        Text { id: label; anchors.centerIn: parent; color: "white" }
        MouseArea { anchors.fill: parent; onClicked: parent.clicked() }
    }
    Row {
        x: 100
        Button { objectName: "tab_A"; text: "A"; onClicked: ms.changePage(text) }
        Button { objectName: "tab_B"; text: "B"; onClicked: ms.changePage(text) }
    }
    Item {
        id: ms
        objectName: "ms"
        x: 93; y: 70; width: parent.width - x; height: parent.height - y
        property Item msloader: pageLoader
        property string tab: "A"
        function changePage(name) { pageLoader.active = false; tab = name; pageLoader.active = true }
        Loader {
            id: pageLoader
            anchors.fill: parent
            sourceComponent: Rectangle {
                objectName: "page_" + ms.tab
                color: "black"
                Text { x: 20; y: 20; text: ms.tab; color: "white" }
                Button { objectName: "popupButton"; x: 20; y: 80; text: "POP-UP"; onClicked: popup.open() }
                Button { objectName: "screenButton"; x: 140; y: 80; text: "SCREEN"; onClicked: screen.active = true }
                Popup {
                    id: popup
                    objectName: "likePopup"
                    x: 100; y: 100; width: 600; height: 400
                    Text { text: "POP-UP"; color: "white" }
                }
                Loader {
                    id: screen
                    objectName: "likeScreenLoader"
                    anchors.fill: parent
                    active: false
                    sourceComponent: Rectangle {
                        color: "black"
                        MouseArea { anchors.fill: parent }
                        Text { x: 29; y: 18; text: "SCREEN"; color: "white" }
                        Button { objectName: "closeButton"; x: 800; y: 18; text: "X"; onClicked: screen.active = false }
                    }
                }
            }
        }
    }
}
)";

// The like presses on the empty window, as the devices' children press
// theirs: a tab to a page made afresh, a pop-up on the page, a screen over
// it.
int runLikePresses(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(kLikeQml);
    if (engine.rootObjects().isEmpty())
        return fail(2, QStringLiteral("the window did not load"));
    QObject* root = engine.rootObjects().first();
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (!QTest::qWaitForWindowExposed(window, kStepWaitMs))
        return fail(3, QStringLiteral("the window was never shown"));
    QTest::qWait(kSettleMs);
    Presser p(root, [] { return true; }, kPressSettleMs);
    for (int i = 0; i < kPresses; ++i) {
        bool ok = pressTab(p, root, "B", kLikeTab);
        QObject* popup = ok ? uiwalk::find(currentPage(root), QStringLiteral("likePopup")) : nullptr;
        ok = ok && p.press("popupButton", popupShown(popup), kLikePopup) && closePopup(popup, p)
             && pressTab(p, root, "A", kLikeTab);
        QObject* screen = ok ? uiwalk::find(currentPage(root), QStringLiteral("likeScreenLoader")) : nullptr;
        ok = ok && p.press("screenButton", screenShown(screen), kLikeScreen)
             && p.press(findItem(uiwalk::screenOf(screen), QStringLiteral("closeButton")),
                        QStringLiteral("the screen's closeButton"), screenShown(screen, false));
        if (!ok)
            return fail(5, p.failure());
    }
    std::_Exit(0);
}

// ---- children ----------------------------------------------------------------

// The first openings alone, on the start road.
int runFirstOpen(int argc, char** argv)
{
    return withApplication(argc, argv, [](Startup& startup) {
        if (const int failed = measureOpenings(startup))
            return failed;
        std::_Exit(0);
    });
}

// The virtual stage box as main() starts it, with presets stored and files
// exported: the first openings, the presses, the empty page at rest, the
// INPUT page's 16 strips fed their send meters, then the memory over tab
// switches.
int runStageBox(int argc, char** argv)
{
    return withApplication(
        argc, argv,
        [](Startup& startup) {
            if (const int failed = measureOpenings(startup))
                return failed;
            QObject* root = rootOf(startup);
            if (const int failed = pressStageBoxTabs(root))
                return failed;
            if (const int failed = measureEmptyPage(startup, QStringLiteral("INPUT")))
                return failed;
            QQuickItem* page = showPage(root, QStringLiteral("INPUT"));
            if (!page)
                return fail(6, QStringLiteral("no INPUT page"));
            auto sends = [](Communication& hub, int frame) {
                for (int ch = 1; ch <= kGalleryMeters; ++ch)
                    hub.recievedMeter(
                        meterItem(QStringLiteral("ANLGIN/%1/METER/SEND").arg(ch), frame, ch, sendMeterFullScale));
                hub.recievedMeter(QString());
            };
            if (const int failed = measurePairs(startup, QStringLiteral("INPUT"), page, QStringLiteral("sendMeter"), sends))
                return failed;
            if (const int failed = measureTabMemory(root))
                return failed;
            std::_Exit(0);
        },
        fillPresetFolders);
}

// The virtual VR-5K in mixer mode, after the first openings on the start
// road: its tabs pressed, then MIXER and ROUTING metered, each after the
// empty page at rest.
int runMixer(int argc, char** argv)
{
    return withApplication(argc, argv, [](Startup& startup) {
        if (const int failed = measureOpenings(startup))
            return failed;
        if (const int failed = selectMixer(startup))
            return failed;
        QObject* root = rootOf(startup);
        if (const int failed = pressMixerTabs(root))
            return failed;
        struct Page
        {
            const char* name;
            const char* meterPrefix;
            bool sends;
        };
        for (const Page& page : {Page {"MIXER", "meter", true}, Page {"ROUTING", "sourceMeter_", false}}) {
            if (const int failed = measureEmptyPage(startup, QLatin1String(page.name)))
                return failed;
            QQuickItem* shown = showPage(root, QLatin1String(page.name));
            if (!shown)
                return fail(7, QStringLiteral("no %1 page").arg(QLatin1String(page.name)));
            if (page.sends && !setSendLevels(shown))
                return fail(8, QStringLiteral("the send levels were not reported back"));
            MeterCounts n = countsOf(root);
            n.outputs = 0;
            n.sends = page.sends;
            const int failed = measurePairs(startup, QLatin1String(page.name), shown, QLatin1String(page.meterPrefix),
                                            [n](Communication& hub, int frame) { feedPageFrame(hub, frame, n); });
            if (failed)
                return failed;
        }
        std::_Exit(0);
    });
}

// The virtual VQ-7K, after the first openings on the start road: the empty
// page at rest, its OUTPUT page, then with output 1's channel screen open over it, each fed
// every output, bus, analog and Dante input meter.
int runOutput(int argc, char** argv)
{
    return withApplication(argc, argv, [](Startup& startup) {
        if (const int failed = measureOpenings(startup))
            return failed;
        if (const int failed = selectVirtualDevice(startup, "127.0.0.3", "g_f_vq7k"))
            return failed;
        QObject* root = rootOf(startup);
        // The virtual VQ-7K reports no mode when read; the channel screen's
        // source meter shows nothing until it does. The mode switch's
        // answer is a report.
        Communication& hub = startup.deviceList().selectedHub();
        hub.systemKH3P().setMixermode(false);
        if (!QTest::qWaitFor([&] { return hub.systemKH3P().reported(QStringLiteral("mixermode")) && windowReady(root); },
                             kStepWaitMs))
            return fail(5, QStringLiteral("the VQ-7K never reported direct mode"));
        const MeterCounts n = countsOf(root);
        auto feed = [n](Communication& hub, int frame) { feedPageFrame(hub, frame, n); };
        if (const int failed = measureEmptyPage(startup, QStringLiteral("OUTPUT")))
            return failed;
        QQuickItem* page = showPage(root, QStringLiteral("OUTPUT"));
        if (!page)
            return fail(6, QStringLiteral("no OUTPUT page"));
        if (const int failed = measurePairs(startup, QStringLiteral("OUTPUT"), page, QStringLiteral("meter"), feed))
            return failed;

        // The first strip's EQ box opens the screen, as a tap does; the tab
        // bar hides while it is open.
        QQuickItem* eqBox = findItem(findItem(page, QStringLiteral("outStrip0")), QStringLiteral("eqBox"));
        if (!uiwalk::click(eqBox))
            return fail(7, QStringLiteral("no EQ box on output 1"));
        QQuickItem* screen = nullptr;
        if (!QTest::qWaitFor([&] { return (screen = findItem(page, QStringLiteral("outputSetting"))) && screen->isVisible(); },
                             kStepWaitMs))
            return fail(8, QStringLiteral("the output channel screen did not open"));
        if (const int failed = measurePairs(startup, QStringLiteral("OUTPUT-SCREEN"), page, QStringLiteral("meter"), feed))
            return failed;
        std::_Exit(0);
    });
}

} // namespace

int run(const char* mode, int argc, char** argv)
{
    const struct
    {
        const char* name;
        std::function<int()> run;
    } modes[] = {
        {"empty", [&] { return runEmpty(argc, argv, false); }},
        {"text", [&] { return runEmpty(argc, argv, true); }},
        {"startup", [&] { return runStartup(argc, argv); }},
        {"gallery", [&] { return runGallery(argc, argv); }},
        {"first-open", [&] { return runFirstOpen(argc, argv); }},
        {"stage-box", [&] { return runStageBox(argc, argv); }},
        {"mixer", [&] { return runMixer(argc, argv); }},
        {"output", [&] { return runOutput(argc, argv); }},
        {"like-presses", [&] { return runLikePresses(argc, argv); }},
    };
    for (const auto& m : modes)
        if (std::strcmp(m.name, mode) == 0)
            return m.run();
    return fail(1, QStringLiteral("no mode %1").arg(QLatin1String(mode)));
}

} // namespace benchchild
