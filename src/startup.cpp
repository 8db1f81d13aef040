#include "startup.h"

#include "constants.h"

#include "appnap.h"
#include "datasettings.h"
#include "deferredcompiler.h"
#include "login/udpyk.h"
#include "models/communication.h"
#include "uiresources.h"
#include "uitiming.h"
#include "version.h"
#include "ykcpp/bplog.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/rootcontext.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTextCodec>
#include <QVariant>
#include <QWindow>

Startup::Startup()
    : m_engine(std::make_unique<QQmlApplicationEngine>())
{
    // The file lists publish their rows through the root context, so it is
    // set before they exist.
    rootContext = m_engine->rootContext();
    qDebug() << "startup.cpp" << "main" << __LINE__;

    m_exportedFile = std::make_unique<ExportedFileList>();
    g_exportedFile = m_exportedFile.get();
    m_offlineEditedFile = std::make_unique<OfflineEditedFileList>();
    g_offlineEditedFile = m_offlineEditedFile.get();
    m_dataSettings = std::make_unique<DataSettings>();
    m_udpyk = std::make_unique<UdpMachineList>();
    g_udpyk = m_udpyk.get();
    m_version = std::make_unique<Version>();
    m_timing = std::make_unique<UiTiming>();

    AppObjects objects;
    objects.exportedFile = m_exportedFile.get();
    objects.offlineEditedFile = m_offlineEditedFile.get();
    objects.dataSettings = m_dataSettings.get();
    objects.udpyk = m_udpyk.get();
    objects.ver = m_version.get();
    objects.timing = m_timing.get();
    publish(m_engine->rootContext(), objects);
}

void ContextSink::setContextProperty(const QString& name, QObject* object)
{
    setContextProperty(name, QVariant::fromValue(object));
}

namespace {

// One body for the root context and a test's sink, so both see the same
// names in the same order.
template <class Context>
void publishTo(Context* root, const AppObjects& objects)
{
    root->setContextProperty(QStringLiteral("bplog"), BPLog::getInstance());
    root->setContextProperty(QStringLiteral("exportedFile"), objects.exportedFile);
    root->setContextProperty(QStringLiteral("offlineEditedFile"), objects.offlineEditedFile);
    root->setContextProperty(QStringLiteral("dataSettings"), objects.dataSettings);
    root->setContextProperty(QStringLiteral("udpyk"), objects.udpyk);

    // The selected entry is held by value, so these objects stay the same
    // for the whole run while the device behind them changes.
    Communication& hub = objects.udpyk->selectedHub();
    root->setContextProperty(QStringLiteral("inputKH3P"), &hub.inputKH3P());
    root->setContextProperty(QStringLiteral("mixKH3P"), &hub.mixKH3P());
    root->setContextProperty(QStringLiteral("outputKH3P"), &hub.outputKH3P());
    root->setContextProperty(QStringLiteral("systemKH3P"), &hub.systemKH3P());
    root->setContextProperty(QStringLiteral("gpiyk"), &hub.gpiYK());
    root->setContextProperty(QStringLiteral("presetyk"), &hub.presetList());
    root->setContextProperty(QStringLiteral("comm"), &hub);
    root->setContextProperty(QStringLiteral("extKH3P"), &hub.extKH3P());
    root->setContextProperty(QStringLiteral("rp53nDante"), &hub.rp53nDante());
    root->setContextProperty(QStringLiteral("ver"), objects.ver);

    // The application behaves as the desktop build.
    root->setContextProperty(QStringLiteral("isAndroid"), false);
    root->setContextProperty(QStringLiteral("isIos"), false);
    root->setContextProperty(QStringLiteral("isWindows"), false);
    root->setContextProperty(QStringLiteral("isMac"), true);
    root->setContextProperty(QStringLiteral("isEnabledSplash"), false);

    root->setContextProperty(QStringLiteral("timing"), objects.timing);
}

} // namespace

void Startup::prepareProcess()
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    disableAppNap();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    nameApplication();
    initUiResources();
}

void Startup::nameApplication()
{
    QCoreApplication::setOrganizationName(ORGANIZATION_NAME);
    QCoreApplication::setApplicationName(APPLICATION_NAME);
}

void Startup::publish(QQmlContext* root, const AppObjects& objects)
{
    publishTo(root, objects);
}

void Startup::publish(ContextSink* root, const AppObjects& objects)
{
    publishTo(root, objects);
}

Startup::~Startup()
{
    // The window goes first, so no binding reads an object already gone.
    const auto roots = m_engine->rootObjects();
    qDeleteAll(roots);
    m_laterFiles.reset();
    m_timing.reset();
    m_version.reset();
    m_udpyk.reset();
    g_udpyk = nullptr;
    m_dataSettings.reset();
    g_offlineEditedFile = nullptr;
    m_offlineEditedFile.reset();
    g_exportedFile = nullptr;
    m_exportedFile.reset();
    m_engine.reset();
}

bool Startup::load(const QUrl& mainWindow)
{
    m_engine->load(mainWindow);
    if (m_engine->rootObjects().isEmpty())
        return false;
    qDebug() << "startup.cpp" << "main" << __LINE__ << "main window loaded";
    m_laterFiles = std::make_unique<DeferredCompiler>(m_engine.get(), laterFileUrls());
    m_laterFiles->startAfterFirstFrame(qobject_cast<QQuickWindow*>(m_engine->rootObjects().first()));
    m_udpyk->onMainLoaded();
    return true;
}

QList<QUrl> Startup::laterFileUrls()
{
    QList<QUrl> urls;
    for (const char* name : {"HuMenu", "RequestPopup", "AfterRequestPopup", "RequestFromAnotherDevicePopup",
                             "MessageScreen", "TextInputScreen", "BPLogScreen"})
        urls.append(QUrl(QStringLiteral("qrc:/ykqml/%1.qml").arg(QLatin1String(name))));
    return urls;
}

int Startup::exec(const QUrl& mainWindow)
{
    if (!load(mainWindow))
        return -1;
    return QCoreApplication::exec();
}

void Startup::closeMainWindow()
{
    const auto roots = m_engine->rootObjects();
    QWindow* window = roots.isEmpty() ? nullptr : qobject_cast<QWindow*>(roots.first());
    if (window && window->isVisible()) {
        QCloseEvent event;
        QCoreApplication::sendEvent(window, &event);
    }
    // A stop request ends the loop even if the window stayed open or other
    // windows remain.
    QCoreApplication::quit();
}
