#include "startup.h"

#include "datasettings.h"
#include "login/udpyk.h"
#include "models/communication.h"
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
#include <QWindow>

Startup::Startup()
    : m_engine(std::make_unique<QQmlApplicationEngine>())
{
    QQmlContext* root = m_engine->rootContext();
    rootContext = root;
    qDebug() << "startup.cpp" << "main" << __LINE__;

    root->setContextProperty(QStringLiteral("bplog"), BPLog::getInstance());

    m_exportedFile = std::make_unique<ExportedFileList>();
    g_exportedFile = m_exportedFile.get();
    root->setContextProperty(QStringLiteral("exportedFile"), m_exportedFile.get());

    m_offlineEditedFile = std::make_unique<OfflineEditedFileList>();
    g_offlineEditedFile = m_offlineEditedFile.get();
    root->setContextProperty(QStringLiteral("offlineEditedFile"), m_offlineEditedFile.get());

    m_dataSettings = std::make_unique<DataSettings>();
    root->setContextProperty(QStringLiteral("dataSettings"), m_dataSettings.get());

    m_udpyk = std::make_unique<UdpMachineList>();
    g_udpyk = m_udpyk.get();
    root->setContextProperty(QStringLiteral("udpyk"), m_udpyk.get());

    // The selected entry is held by value, so these objects stay the same
    // for the whole run while the device behind them changes.
    Communication& hub = m_udpyk->selectedHub();
    root->setContextProperty(QStringLiteral("inputKH3P"), &hub.inputKH3P());
    root->setContextProperty(QStringLiteral("mixKH3P"), &hub.mixKH3P());
    root->setContextProperty(QStringLiteral("outputKH3P"), &hub.outputKH3P());
    root->setContextProperty(QStringLiteral("systemKH3P"), &hub.systemKH3P());
    root->setContextProperty(QStringLiteral("gpiyk"), &hub.gpiYK());
    root->setContextProperty(QStringLiteral("presetyk"), &hub.presetList());
    root->setContextProperty(QStringLiteral("comm"), &hub);
    root->setContextProperty(QStringLiteral("extKH3P"), &hub.extKH3P());
    root->setContextProperty(QStringLiteral("rp53nDante"), &hub.rp53nDante());

    m_version = std::make_unique<Version>();
    root->setContextProperty(QStringLiteral("ver"), m_version.get());

    // The application behaves as the desktop build.
    root->setContextProperty(QStringLiteral("isAndroid"), false);
    root->setContextProperty(QStringLiteral("isIos"), false);
    root->setContextProperty(QStringLiteral("isWindows"), false);
    root->setContextProperty(QStringLiteral("isMac"), true);
    root->setContextProperty(QStringLiteral("isEnabledSplash"), false);
}

Startup::~Startup()
{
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
    m_udpyk->onMainLoaded();
    return true;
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
