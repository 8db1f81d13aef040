#include "screenharness.h"

#include "datasettings.h"
#include "login/udpyk.h"
#include "mixerprotocol.h"
#include "screensim.h"
#include "startup.h"
#include "testenv.h"
#include "timing.h"
#include "uiresources.h"
#include "uitiming.h"
#include "version.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/rootcontext.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlError>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {
QStringList g_qmlWarnings;
int g_meterTickMs = 0;
} // namespace

ScreenHarness::ScreenHarness() = default;
ScreenHarness::~ScreenHarness() = default;

void ScreenHarness::shortenTimings()
{
    timing::selectionSleepMs = 5;
    timing::uiReleasePollMs = 10;
    timing::uiPadReenableMs = 40;
    timing::uiPhantomHoldMs = 150;
    timing::uiPeakLampMs = 300;
    timing::uiPeakHoldMs = 300;
    timing::uiLockMs = 300;
    timing::uiPopupCloseMs = 300;
    timing::uiRecallOpenMs = 50;
    timing::uiRecallCloseMs = 300;
    // The hub's own meter renewal and heartbeat would land, now and then,
    // among the lines a test expects from the screen.
    timing::hubRenewTicks = std::numeric_limits<int>::max();
    if (g_meterTickMs > 0)
        timing::uiMeterTickMs = g_meterTickMs;
}

void ScreenHarness::setMeterTickMs(int ms)
{
    g_meterTickMs = ms;
}

void ScreenHarness::applicationAvailable()
{
    requireTestHome();
    Startup::nameApplication();
    initUiResources();
    shortenTimings();
}

void ScreenHarness::qmlEngineAvailable(QQmlEngine* engine)
{
    // The test log takes the message handler over once tests run, so QML
    // warnings are taken from the engine itself.
    QObject::connect(engine, &QQmlEngine::warnings, engine, [](const QList<QQmlError>& warnings) {
        for (const QQmlError& w : warnings)
            g_qmlWarnings.append(w.toString());
    });

    // Owned by this file's engine, so they go with it and leak nothing.
    AppObjects objects;
    objects.exportedFile = new ExportedFileList(engine);
    g_exportedFile = objects.exportedFile;
    objects.offlineEditedFile = new OfflineEditedFileList(engine);
    g_offlineEditedFile = objects.offlineEditedFile;
    objects.dataSettings = new DataSettings(engine);
    objects.udpyk = new UdpMachineList(engine);
    g_udpyk = objects.udpyk;
    objects.ver = new Version(engine);
    objects.timing = new UiTiming(engine);

    rootContext = engine->rootContext();
    Startup::publish(engine->rootContext(), objects);
    f_qml_loaded = true;

    // Gone before the application objects, while the hub it listens to is
    // whole: an engine's destroyed() comes before its children are deleted.
    auto* sim = new ScreenSim(objects.udpyk);
    QObject::connect(engine, &QObject::destroyed, [sim] { delete sim; });
    engine->rootContext()->setContextProperty(QStringLiteral("sim"), sim);
}

void ScreenHarness::cleanupTestCase()
{
    if (g_qmlWarnings.isEmpty())
        return;
    std::fprintf(stderr, "FAIL: %d QML warning(s) during the run:\n", int(g_qmlWarnings.size()));
    for (const QString& w : qAsConst(g_qmlWarnings))
        std::fprintf(stderr, "  %s\n", qPrintable(w));
    std::fflush(stderr);
    std::_Exit(1);
}
