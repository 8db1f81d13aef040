// Cold start to first frame, against a floor: an empty Qt Quick Controls 2
// window of the design size. The bench re-runs itself as a child process
// for every sample, alternating the modes, so each start is a cold one for
// the process (shared libraries stay in the page cache for both alike).
// Metering: a gallery of 16 input meters in the main window, fed moving
// levels through the hub as the device sends them, against the same gallery
// idle; each child reports its CPU share of one core over a fixed span.
// Page switch: after a real start-up on the virtual stage box, a press to
// the next frame for SETTINGS and its GPIO editor, PRESET and its IMPORT
// FILE screen, against the press of the INPUT tab in the same child.
// INPUT page: after a real start-up on the virtual stage box, its 16 strips
// idle, then with their send meters fed at 10 Hz, in one child; each
// metering row is the median of several children.
// MIXER and ROUTING pages: the virtual VR-5K in mixer mode, each page idle,
// then with every bus, analog and Dante input meter the device has fed at
// 10 Hz, in one child; Canvas repaints counted over both spans.
// OUTPUT: the virtual VQ-7K's page, then its output channel screen open,
// the same way, with every output meter fed as well.
#include "login/ssdpreply.h"
#include "login/udpyk.h"
#include "models/communication.h"
#include "models/meterlevel.h"
#include "models/systemkh3p.h"
#include "presetfolder.h"
#include "startup.h"
#include "uiwalk.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kSamples = 5;
// Metering shares vary with the machine's other load: each row is the
// median over this many child runs.
constexpr int kMeterRuns = 3;
constexpr int kChildWaitMs = 30000;
const char kFrameLine[] = "first-frame";

// Gallery: settle after the first frame, then measure; the device's meter
// frames come ten times a second.
constexpr int kGalleryMeters = 16;
constexpr int kGallerySettleMs = 1000;
constexpr int kGallerySpanMs = 10000;
constexpr int kMeterFrameMs = 100;
const char kCpuLine[] = "cpu-share ";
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

// Ends the child at its first frame, before any teardown.
void exitOnFirstFrame(QQuickWindow* window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, [] {
        std::fputs(kFrameLine, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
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
        return 2;
    exitOnFirstFrame(qobject_cast<QQuickWindow*>(engine.rootObjects().first()));
    return QCoreApplication::exec();
}

// Starts the application in a child as main() does and hands it to the
// measurement; setUp runs first, once the application object exists.
int withApplication(int argc, char** argv, const std::function<int(Startup&)>& measure,
                    const std::function<bool()>& setUp = {})
{
    Startup::prepareProcess();
    QGuiApplication app(argc, argv);
    if (setUp && !setUp())
        return 4;
    Startup startup;
    if (!startup.load())
        return 2;
    return measure(startup);
}

// As main() starts the application.
int runStartup(int argc, char** argv)
{
    return withApplication(argc, argv, [&](Startup& startup) {
        exitOnFirstFrame(qobject_cast<QQuickWindow*>(startup.engine().rootObjects().first()));
        return QCoreApplication::exec();
    });
}

// Process CPU time, all threads, in seconds.
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// One meter frame as the hub receives it: a level moving between -58 and
// -2 dB on every channel, each channel on its own phase, then the frame end.
// The meter is POST unless given (the send meter has its own full scale).
void feedMeterFrame(Communication& hub, int frame, const char* meter = "POST", double fullScale = meterFullScale)
{
    for (int ch = 1; ch <= kGalleryMeters; ++ch) {
        const double dB = -30.0 + 28.0 * std::sin(frame * 0.3 + ch * 0.9);
        const auto raw = qint64(std::lround(fullScale * std::pow(10.0, dB / 20.0)));
        hub.recievedMeter(QStringLiteral("ANLGIN/%1/METER/%2:%3")
                              .arg(ch)
                              .arg(QLatin1String(meter))
                              .arg(raw, 0, 16)
                              .toUpper());
    }
    hub.recievedMeter(QString());
}

// Meters of that name in the item tree (delegates have no object parent)
// whose held peak is above the floor.
int metersShowingLevel(const QQuickItem* item, QLatin1String name = QLatin1String("meter"))
{
    int n = item->objectName() == name && item->property("currentpeakdB").toDouble() > -70.0;
    for (const QQuickItem* child : item->childItems())
        n += metersShowingLevel(child, name);
    return n;
}

// The main window without its start road, the gallery over it; fed or idle,
// the CPU share over the span goes to stdout.
int runGallery(int argc, char** argv, bool fed)
{
    return withApplication(argc, argv, [&](Startup& startup) {
        QObject* root = startup.engine().rootObjects().first();
        auto* window = qobject_cast<QQuickWindow*>(root);
        if (QObject* timer = root->findChild<QObject*>(QStringLiteral("addVirtualDeviceTimer")))
            QMetaObject::invokeMethod(timer, "stop");

        QQmlComponent component(&startup.engine());
        component.setData(QByteArray(kGalleryQml).replace("%1", QByteArray::number(kGalleryMeters)),
                          QUrl(QStringLiteral("qrc:/bench_gallery.qml")));
        auto* gallery = qobject_cast<QQuickItem*>(component.create(qmlContext(root)));
        if (!gallery) {
            qWarning("gallery: %s", qPrintable(component.errorString()));
            return 3;
        }
        gallery->setParent(window);
        gallery->setParentItem(window->contentItem());

        Communication& hub = startup.deviceList().selectedHub();
        int frame = 0;
        QTimer feeder;
        feeder.setInterval(kMeterFrameMs);
        QObject::connect(&feeder, &QTimer::timeout, [&] { feedMeterFrame(hub, ++frame); });

        double cpuStart = 0;
        QElapsedTimer clock;
        QTimer::singleShot(kGallerySettleMs, [&] {
            cpuStart = cpuSeconds();
            clock.start();
            if (fed)
                feeder.start();
            QTimer::singleShot(kGallerySpanMs, [&] {
                const double share = 100.0 * (cpuSeconds() - cpuStart) / (clock.nsecsElapsed() / 1e9);
                // Meters showing a level: all of them when fed, none when idle.
                const int showing = metersShowingLevel(gallery);
                std::printf("%s%.3f %d\n", kCpuLine, share, showing);
                std::fflush(stdout);
                std::_Exit(0);
            });
        });
        return QCoreApplication::exec();
    });
}

QQuickItem* findItem(QObject* object, const QString& name);
bool windowReady(QObject* root);

// Page switch: press to the next swapped frame, in ms; -1 when none came.
const char kSwitchLine[] = "switch ";
constexpr int kSwitchSettleMs = 200;

double pressToFrame(QQuickWindow* window, QQuickItem* target)
{
    if (!target || !target->isVisible())
        return -1;
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    if (frames.isEmpty() && !frames.wait(kChildWaitMs))
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

// The window as main() starts it, with nine presets stored on the virtual
// stage box and 100 exported files; once it has logged in, each run goes
// through the light DBG page before every measured press: INPUT, SETTINGS
// and its GPIO editor, PRESET and its IMPORT FILE screen.
constexpr int kStoredPresets = 9;
constexpr int kExportedFiles = 100;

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

int runPageSwitch(int argc, char** argv)
{
    return withApplication(
        argc, argv,
        [&](Startup& startup) {
            QObject* root = startup.engine().rootObjects().first();
            auto* window = qobject_cast<QQuickWindow*>(root);
            auto item = [root](const char* name) { return findItem(root, QLatin1String(name)); };
            if (!QTest::qWaitFor([&] { return windowReady(root); }, kChildWaitMs))
                return 3;
            root->setProperty("g_f_debugmode", true);
            // Between presses: the page and the window settled, the busy screen of
            // the preset reads closed.
            auto settle = [root] {
                QTest::qWait(kSwitchSettleMs);
                if (!QTest::qWaitFor([root] { return windowReady(root); }, kChildWaitMs))
                    qWarning("the window stayed busy");
            };
            auto measure = [&](const char* label, const char* name) {
                std::printf("%s%s %.3f\n", kSwitchLine, label, pressToFrame(window, item(name)));
                settle();
            };
            auto press = [&](const char* name) {
                pressToFrame(window, item(name));
                settle();
            };
            for (int i = 0; i < kSamples; ++i) {
                press("tab_DBG");
                measure("INPUT", "tab_INPUT");
                press("tab_DBG");
                measure("SETTINGS", "tab_SETTINGS");
                measure("GPIO", "btn_gpioEdit");
                if (QObject* popup = root->findChild<QObject*>(QStringLiteral("gpioPopup")))
                    QMetaObject::invokeMethod(popup, "close");
                settle();
                press("tab_DBG");
                measure("PRESET", "tab_PRESET");
                measure("IMPORT", "importButton");
                press("closeButton");
            }
            std::fflush(stdout);
            std::_Exit(0);
        },
        fillPresetFolders);
}

// INPUT page metering: start-up to the logged-in INPUT page, a settle, then
// the CPU share over one span idle and one span fed; "idle fed showing".
const char kInputLine[] = "input-share ";

double cpuShareOver(int spanMs)
{
    const double cpuStart = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(spanMs);
    return 100.0 * (cpuSeconds() - cpuStart) / (clock.nsecsElapsed() / 1e9);
}

int runInputMetering(int argc, char** argv)
{
    return withApplication(argc, argv, [&](Startup& startup) {
        QObject* root = startup.engine().rootObjects().first();
        auto item = [root](const char* name) { return root->findChild<QQuickItem*>(QLatin1String(name)); };
        QQuickItem* mu = item("mu");
        if (!mu || !QTest::qWaitFor([&] { return mu->isVisible() && !item("hu")->property("m_expand").toBool()
                                                 && item("page_INPUT"); },
                                    kChildWaitMs))
            return 3;
        QTest::qWait(kGallerySettleMs);

        Communication& hub = startup.deviceList().selectedHub();
        int frame = 0;
        QTimer feeder;
        feeder.setInterval(kMeterFrameMs);
        QObject::connect(&feeder, &QTimer::timeout,
                         [&] { feedMeterFrame(hub, ++frame, "SEND", sendMeterFullScale); });
        const double idle = cpuShareOver(kGallerySpanMs);
        feeder.start();
        const double fed = cpuShareOver(kGallerySpanMs);
        feeder.stop();
        const int showing = metersShowingLevel(item("page_INPUT"), QLatin1String("sendMeter"));
        std::printf("%s%.3f %.3f %d\n", kInputLine, idle, fed, showing);
        std::fflush(stdout);
        std::_Exit(0);
    });
}

// Page metering on a virtual device: one line per page, "page idle fed
// showing shown canvases paintsIdle paintsFed frames".
const char kPageLine[] = "page-share ";
const char kMixerAddress[] = "127.0.0.5";
const char kOutputAddress[] = "127.0.0.3";

// One meter item of a frame: the level moves as in feedMeterFrame, each
// item on its own phase.
QString meterItem(const QString& key, int frame, int phase, double fullScale)
{
    const double dB = -30.0 + 28.0 * std::sin(frame * 0.3 + phase * 0.9);
    const auto raw = qint64(std::lround(fullScale * std::pow(10.0, dB / 20.0)));
    return QStringLiteral("%1:%2").arg(key, QString::number(raw, 16).toUpper());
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

// Visible meters whose name starts with the prefix, and how many of them
// hold a peak above the floor.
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

// By name through object children and item children alike: list rows are
// delegates, which have no object parent.
QQuickItem* findItem(QObject* object, const QString& name)
{
    QQuickItem* found = nullptr;
    uiwalk::visit(object, [&](QObject* o) {
        if (!found && o->objectName() == name)
            found = qobject_cast<QQuickItem*>(o);
    });
    return found;
}

// The main window shown with no busy screen over it.
bool windowReady(QObject* root)
{
    QQuickItem* mu = findItem(root, QStringLiteral("mu"));
    QObject* busy = root->findChild<QObject*>(QStringLiteral("workinkScreenLoader"));
    return mu && busy && mu->isVisible() && !busy->property("active").toBool();
}

// The virtual device at the address listed, then selected once its row has
// read the device; 0 once the window shows it under that name, else the
// child's exit code.
int selectVirtualDevice(Startup& startup, const char* address, const char* nameFlag)
{
    QObject* root = startup.engine().rootObjects().first();
    if (!QTest::qWaitFor([root] { return windowReady(root); }, kChildWaitMs))
        return 3;
    UdpMachineList& devices = startup.deviceList();
    const QString host = QLatin1String(address);
    devices.takeReply(SsdpReply::cannedVirtualReply(), QHostAddress(host));
    const QString rowName = QStringLiteral("row_") + host;
    auto row = [&] { return findItem(root, rowName); };
    if (!QTest::qWaitFor([&] { return row() && !row()->property("m_busy").toBool(); }, kChildWaitMs))
        return 4;
    QMetaObject::invokeMethod(findItem(root, QStringLiteral("udpListView")), "changeSelect", Q_ARG(QVariant, host));
    if (!QTest::qWaitFor([&] { return root->property(nameFlag).toBool() && windowReady(root); }, kChildWaitMs))
        return 5;
    return 0;
}

// The tab chosen through the tab bar; its page once shown, else nullptr.
QQuickItem* showPage(QObject* root, const QString& name)
{
    QMetaObject::invokeMethod(findItem(root, QStringLiteral("mu")), "changeTab", Q_ARG(QVariant, name));
    QQuickItem* shown = nullptr;
    const bool ready = QTest::qWaitFor(
        [&] { return (shown = findItem(root, QStringLiteral("page_") + name)) && windowReady(root); }, kChildWaitMs);
    return ready ? shown : nullptr;
}

// One page's line: after a settle, the span idle, then the span fed with the
// device's frames; the meters under the item counted, and every Canvas
// under it watched over both spans.
void measurePage(const char* label, QQuickItem* shown, const char* meterPrefix, Communication& hub,
                 const MeterCounts& n)
{
    QTest::qWait(kGallerySettleMs);
    std::vector<std::unique_ptr<QSignalSpy>> canvases;
    watchCanvases(shown, canvases);
    int frame = 0;
    QTimer feeder;
    feeder.setInterval(kMeterFrameMs);
    QObject::connect(&feeder, &QTimer::timeout, [&] { feedPageFrame(hub, ++frame, n); });

    const double idle = cpuShareOver(kGallerySpanMs);
    const int paintsIdle = paintsSoFar(canvases);
    feeder.start();
    const double fed = cpuShareOver(kGallerySpanMs);
    feeder.stop();
    const int paintsFed = paintsSoFar(canvases) - paintsIdle;
    int meters = 0;
    int showing = 0;
    countMeters(shown, QLatin1String(meterPrefix), meters, showing);
    std::printf("%s%s %.3f %.3f %d %d %d %d %d %d\n", kPageLine, label, idle, fed, showing, meters,
                int(canvases.size()), paintsIdle, paintsFed, frame);
    std::fflush(stdout);
}

// MIXER and ROUTING: the virtual VR-5K in mixer mode.
int runMixerMetering(int argc, char** argv)
{
    return withApplication(argc, argv, [&](Startup& startup) {
        if (const int failed = selectVirtualDevice(startup, kMixerAddress, "g_f_vr5k"))
            return failed;
        QObject* root = startup.engine().rootObjects().first();

        // Mixer mode: the device's report opens the MIXER and ROUTING tabs.
        Communication& hub = startup.deviceList().selectedHub();
        hub.systemKH3P().setMixermode(true);
        if (!QTest::qWaitFor([&] { return hub.systemKH3P().mixermode() && windowReady(root); }, kChildWaitMs))
            return 6;

        const MeterCounts counts {0, root->property("g_num_mix_strip").toInt(), root->property("g_num_input_strip").toInt(),
                                  root->property("g_num_input_dante").toInt(), false};
        struct Page
        {
            const char* name;
            const char* meterPrefix;
            bool sends;
        };
        for (const Page& page : {Page {"MIXER", "meter", true}, Page {"ROUTING", "sourceMeter_", false}}) {
            QQuickItem* shown = showPage(root, QLatin1String(page.name));
            if (!shown)
                return 7;
            MeterCounts n = counts;
            n.sends = page.sends;
            measurePage(page.name, shown, page.meterPrefix, hub, n);
        }
        std::_Exit(0);
    });
}

// OUTPUT: the virtual VQ-7K's page, then with output 1's channel screen
// open over it, each fed every output, bus, analog and Dante input meter.
int runOutputMetering(int argc, char** argv)
{
    return withApplication(argc, argv, [&](Startup& startup) {
        if (const int failed = selectVirtualDevice(startup, kOutputAddress, "g_f_vq7k"))
            return failed;
        QObject* root = startup.engine().rootObjects().first();
        Communication& hub = startup.deviceList().selectedHub();
        const MeterCounts n {root->property("outputCount").toInt(), root->property("g_num_mix_strip").toInt(),
                             root->property("g_num_input_strip").toInt(), root->property("g_num_input_dante").toInt(),
                             false};

        QQuickItem* page = showPage(root, QStringLiteral("OUTPUT"));
        if (!page)
            return 6;
        measurePage("OUTPUT", page, "meter", hub, n);

        // The first strip's EQ box opens the screen, as a tap does.
        auto* window = qobject_cast<QQuickWindow*>(root);
        QQuickItem* eqBox = findItem(findItem(page, QStringLiteral("outStrip0")), QStringLiteral("eqBox"));
        if (!eqBox)
            return 7;
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                          eqBox->mapToScene(QPointF(eqBox->width() / 2, eqBox->height() / 2)).toPoint());
        QQuickItem* screen = nullptr;
        // The tab bar hides while the screen is open.
        if (!QTest::qWaitFor([&] { return (screen = findItem(page, QStringLiteral("outputSetting"))) && screen->isVisible(); },
                             kChildWaitMs))
            return 8;
        measurePage("OUTPUT-SCREEN", page, "meter", hub, n);
        std::_Exit(0);
    });
}

struct Row
{
    const char* label;
    const char* mode;
    QList<double> samples;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

} // namespace

class BenchUi : public QObject
{
    Q_OBJECT
private slots:
    void coldStartToFirstFrame();
    void galleryMetering();
    void pageSwitch();
    void inputPageMetering();
    void mixerPagesMetering();
    void outputPagesMetering();
    void cleanupTestCase();

private:
    struct Line
    {
        QString label;
        double value;
        const char* unit;
        double ratio; // < 0: none
    };

    static double startChild(const char* mode);
    // The child's CPU share; -1 unless as many meters as given show a level.
    static double cpuShareOfChild(const char* mode, int showing);
    // Page lines of the child: page name, row label with %1 for the meters.
    void pagesOfChild(const char* mode, const QList<QPair<const char*, QString>>& pages);

    QList<Line> m_table;
    QStringList m_notes;
};

double BenchUi::startChild(const char* mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::fromLatin1(mode)});
    QByteArray out;
    while (!out.contains(kFrameLine) && clock.elapsed() < kChildWaitMs) {
        if (!child.waitForReadyRead(kChildWaitMs - int(clock.elapsed())))
            break;
        out += child.readAllStandardOutput();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(kChildWaitMs);
    if (!out.contains(kFrameLine)) {
        qWarning("child %s gave no frame: %s", mode, child.readAllStandardError().constData());
        return -1;
    }
    return ms;
}

void BenchUi::coldStartToFirstFrame()
{
    QList<Row> rows = {
        {"empty ApplicationWindow 1024 x 748", "empty", {}},
        {"the same with one line of text", "text", {}},
        {"start-up to the main window", "startup", {}},
    };
    for (int i = 0; i < kSamples; ++i) {
        for (Row& row : rows) {
            const double ms = startChild(row.mode);
            QVERIFY2(ms >= 0, row.mode);
            row.samples.append(ms);
        }
    }

    const double floor = median(rows.first().samples);
    for (const Row& row : rows) {
        const double m = median(row.samples);
        m_table.append({QString::fromLatin1(row.label), m, "ms", floor > 0 ? m / floor : 0.0});
    }
    m_notes.append(QStringLiteral("cold start to first frame: median of %1 runs").arg(kSamples));
    m_notes.append(QStringLiteral("goal: start-up ratio <= 1.50"));
}

double BenchUi::cpuShareOfChild(const char* mode, int showing)
{
    // A child now and then gets no display connection when Xvfb is busy:
    // one more try before the row fails.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::fromLatin1(mode)});
        const int waitMs = kGallerySettleMs + kGallerySpanMs + kChildWaitMs;
        if (!child.waitForFinished(waitMs)) {
            child.kill();
            child.waitForFinished();
        }
        const QByteArray out = child.readAllStandardOutput();
        const int at = out.indexOf(kCpuLine);
        if (at < 0) {
            qWarning("child %s (try %d, exit %d) gave no CPU share: %s", mode, attempt, child.exitCode(),
                     child.readAllStandardError().constData());
            continue;
        }
        const QList<QByteArray> fields = out.mid(at + int(std::strlen(kCpuLine))).simplified().split(' ');
        if (fields.size() < 2 || fields.at(1).toInt() != showing) {
            qWarning("child %s: %s meters show a level, expected %d", mode,
                     fields.size() < 2 ? "no count of" : fields.at(1).constData(), showing);
            return -1;
        }
        return fields.at(0).toDouble();
    }
    return -1;
}

void BenchUi::galleryMetering()
{
    QList<double> idle;
    QList<double> added;
    for (int run = 0; run < kMeterRuns; ++run) {
        idle.append(cpuShareOfChild("gallery-idle", 0));
        QVERIFY(idle.last() >= 0);
        const double fed = cpuShareOfChild("gallery-meters", kGalleryMeters);
        QVERIFY(fed >= 0);
        added.append(fed - idle.last());
    }
    m_table.append({QStringLiteral("%1 meters fed at 10 Hz, over gallery idle").arg(kGalleryMeters), median(added),
                    "% core", -1});
    m_notes.append(QStringLiteral("metering: median of %1 runs of %2 s each; gallery idle %3 % of one core")
                       .arg(kMeterRuns)
                       .arg(kGallerySpanMs / 1000)
                       .arg(median(idle), 0, 'f', 2));
    m_notes.append(QStringLiteral("goal: metering adds < 5 % of one core"));
}

void BenchUi::pageSwitch()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QStringLiteral("page-switch")});
    if (!child.waitForFinished(kChildWaitMs * 6)) {
        child.kill();
        child.waitForFinished();
    }
    QMap<QString, QList<double>> samples;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith(kSwitchLine))
            continue;
        const QList<QByteArray> fields = line.mid(int(std::strlen(kSwitchLine))).split(' ');
        if (fields.size() == 2 && fields.at(1).toDouble() >= 0)
            samples[QString::fromLatin1(fields.at(0))].append(fields.at(1).toDouble());
    }
    for (const char* page : {"INPUT", "SETTINGS", "GPIO", "PRESET", "IMPORT"})
        QVERIFY2(samples.value(QLatin1String(page)).size() == kSamples,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(page), QString::fromLatin1(child.readAllStandardError()))));
    const double base = median(samples.value(QStringLiteral("INPUT")));
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("INPUT"), QStringLiteral("tab press to frame: INPUT (16 strips)")},
        {QStringLiteral("SETTINGS"), QStringLiteral("tab press to frame: SETTINGS")},
        {QStringLiteral("GPIO"), QStringLiteral("press to frame: GPIO editor opens")},
        {QStringLiteral("PRESET"), QStringLiteral("tab press to frame: PRESET (10 slots)")},
        {QStringLiteral("IMPORT"), QStringLiteral("press to frame: IMPORT FILE, %1 files").arg(kExportedFiles)},
    };
    for (const auto& row : rows) {
        const double m = median(samples.value(row.first));
        m_table.append({row.second, m, "ms", base > 0 ? m / base : 0.0});
    }
    m_notes.append(QStringLiteral("page switch: median of %1 presses on the virtual RP-53N, each from the DBG "
                                  "page; the INPUT baseline is its page of 16 stage-box strips; %2 presets stored")
                       .arg(kSamples)
                       .arg(kStoredPresets));
    m_notes.append(QStringLiteral("goal: SETTINGS, GPIO, PRESET and IMPORT ratio <= 1.50"));
}

void BenchUi::inputPageMetering()
{
    QList<double> idle;
    QList<double> added;
    for (int run = 0; run < kMeterRuns; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QStringLiteral("input-meters")});
        if (!child.waitForFinished(2 * kGallerySpanMs + kGallerySettleMs + 2 * kChildWaitMs)) {
            child.kill();
            child.waitForFinished();
        }
        const QByteArray out = child.readAllStandardOutput();
        const int at = out.indexOf(kInputLine);
        QVERIFY2(at >= 0, child.readAllStandardError().constData());
        const QList<QByteArray> fields = out.mid(at + int(std::strlen(kInputLine))).simplified().split(' ');
        QCOMPARE(fields.size(), 3);
        // Every strip's meter took the fed levels.
        QCOMPARE(fields.at(2).toInt(), kGalleryMeters);
        idle.append(fields.at(0).toDouble());
        added.append(fields.at(1).toDouble() - idle.last());
    }
    m_table.append({QStringLiteral("INPUT page (RP-53N), %1 send meters at 10 Hz").arg(kGalleryMeters),
                    median(added), "% core", -1});
    m_notes.append(QStringLiteral("INPUT page: median of %1 runs, %2 s idle (%3 % of one core) then %2 s fed")
                       .arg(kMeterRuns)
                       .arg(kGallerySpanMs / 1000)
                       .arg(median(idle), 0, 'f', 2));
    m_notes.append(QStringLiteral("goal: INPUT page metering adds < 5 % of one core"));
}

// Runs the child kMeterRuns times, checks each page's lines and adds its
// row (the median) and note.
void BenchUi::pagesOfChild(const char* mode, const QList<QPair<const char*, QString>>& pages)
{
    QMap<QString, QList<double>> added;
    QMap<QString, QList<double>> idle;
    QMap<QString, QString> paints;
    QMap<QString, int> meterCount;
    for (int run = 0; run < kMeterRuns; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QLatin1String(mode)});
        if (!child.waitForFinished(pages.size() * (2 * kGallerySpanMs + kGallerySettleMs) + 4 * kChildWaitMs)) {
            child.kill();
            child.waitForFinished();
        }
        const QByteArray err = child.readAllStandardError();
        QMap<QString, QList<QByteArray>> lines;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith(kPageLine)) {
                const QList<QByteArray> fields = line.mid(int(std::strlen(kPageLine))).simplified().split(' ');
                lines.insert(QString::fromLatin1(fields.first()), fields.mid(1));
            }
        }
        for (const auto& page : pages) {
            const QString name = QLatin1String(page.first);
            const QList<QByteArray> fields = lines.value(name);
            QVERIFY2(fields.size() == 8, qPrintable(QStringLiteral("%1 (exit %2): %3")
                                                        .arg(name)
                                                        .arg(child.exitCode())
                                                        .arg(QString::fromLatin1(err))));
            const int showing = fields.at(2).toInt();
            const int meters = fields.at(3).toInt();
            const int paintsIdle = fields.at(5).toInt();
            const int paintsFed = fields.at(6).toInt();
            // Every meter on the page took the fed levels.
            QVERIFY2(meters > 0, page.first);
            QCOMPARE(showing, meters);
            // The meters repaint no Canvas: no more paints fed than idle.
            QVERIFY2(paintsFed <= paintsIdle,
                     qPrintable(QStringLiteral("%1: %2 Canvas paints over %3 frames, %4 idle")
                                    .arg(name)
                                    .arg(paintsFed)
                                    .arg(fields.at(7).toInt())
                                    .arg(paintsIdle)));
            idle[name].append(fields.at(0).toDouble());
            added[name].append(fields.at(1).toDouble() - idle[name].last());
            meterCount[name] = meters;
            paints[name] = QStringLiteral("%1 Canvas items, paints idle %2, fed %3")
                               .arg(fields.at(4).toInt())
                               .arg(paintsIdle)
                               .arg(paintsFed);
        }
    }
    for (const auto& page : pages) {
        const QString name = QLatin1String(page.first);
        m_table.append({page.second.arg(meterCount.value(name)), median(added.value(name)), "% core", -1});
        m_notes.append(QStringLiteral("%1: median of %2 runs, %3 s idle (%4 % of one core) then %3 s fed; "
                                      "last run: %5")
                           .arg(name)
                           .arg(kMeterRuns)
                           .arg(kGallerySpanMs / 1000)
                           .arg(median(idle.value(name)), 0, 'f', 2)
                           .arg(paints.value(name)));
    }
}

void BenchUi::mixerPagesMetering()
{
    pagesOfChild("mixer-meters", {{"MIXER", QStringLiteral("MIXER page (VR-5K), %1 meters at 10 Hz")},
                                  {"ROUTING", QStringLiteral("ROUTING page (VR-5K), %1 meters at 10 Hz")}});
    if (!QTest::currentTestFailed())
        m_notes.append(QStringLiteral("goal: MIXER and ROUTING metering each add < 5 % of one core"));
}

void BenchUi::outputPagesMetering()
{
    pagesOfChild("output-meters", {{"OUTPUT", QStringLiteral("OUTPUT page (VQ-7K), %1 meters at 10 Hz")},
                                   {"OUTPUT-SCREEN", QStringLiteral("OUTPUT channel screen open, %1 meters")}});
    if (!QTest::currentTestFailed())
        m_notes.append(QStringLiteral("goal: OUTPUT page and channel screen metering each add < 5 % of one core"));
}

void BenchUi::cleanupTestCase()
{
    qInfo("bench_ui: screens under the software renderer");
    qInfo("  %-44s %10s %-7s %8s", "case", "value", "unit", "ratio");
    for (const Line& line : qAsConst(m_table)) {
        if (line.ratio < 0)
            qInfo("  %-44s %10.2f %-7s %8s", qPrintable(line.label), line.value, line.unit, "");
        else
            qInfo("  %-44s %10.1f %-7s %8.2f", qPrintable(line.label), line.value, line.unit, line.ratio);
    }
    for (const QString& note : qAsConst(m_notes))
        qInfo("  %s", qPrintable(note));
}

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "empty") == 0)
            return runEmpty(argc, argv, false);
        if (std::strcmp(argv[2], "text") == 0)
            return runEmpty(argc, argv, true);
        if (std::strcmp(argv[2], "gallery-idle") == 0)
            return runGallery(argc, argv, false);
        if (std::strcmp(argv[2], "gallery-meters") == 0)
            return runGallery(argc, argv, true);
        if (std::strcmp(argv[2], "page-switch") == 0)
            return runPageSwitch(argc, argv);
        if (std::strcmp(argv[2], "input-meters") == 0)
            return runInputMetering(argc, argv);
        if (std::strcmp(argv[2], "mixer-meters") == 0)
            return runMixerMetering(argc, argv);
        if (std::strcmp(argv[2], "output-meters") == 0)
            return runOutputMetering(argc, argv);
        return runStartup(argc, argv);
    }
    // Each metering row runs several children of a minute or more.
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(15 * 60 * 1000));
    QCoreApplication app(argc, argv);
    BenchUi bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_ui.moc"
