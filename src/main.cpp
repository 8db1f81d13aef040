#include "constants.h"
#include "datasettings.h"
#include "signalwatcher.h"
#include "version.h"
#include "ykcpp/bplog.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTextCodec>
#include <QWindow>

#include <memory>

namespace {

// Closes the window as the window system would, so its closing handler runs.
void closeMainWindow(QQmlApplicationEngine& engine)
{
    const auto roots = engine.rootObjects();
    QWindow* window = roots.isEmpty() ? nullptr : qobject_cast<QWindow*>(roots.first());
    if (window && window->isVisible()) {
        QCloseEvent event;
        QCoreApplication::sendEvent(window, &event);
        if (event.isAccepted())
            return;
    }
    QCoreApplication::quit();
}

} // namespace

int main(int argc, char* argv[])
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    Q_INIT_RESOURCE(qml);

    auto app = std::make_unique<QGuiApplication>(argc, argv);
    auto engine = std::make_unique<QQmlApplicationEngine>();
    QQmlContext* root = engine->rootContext();
    qDebug() << "main.cpp" << "main" << __LINE__;

    SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &SignalWatcher::stopRequested,
                     [&engine] { closeMainWindow(*engine); });

    root->setContextProperty(QStringLiteral("bplog"), BPLog::getInstance());
    auto dataSettings = std::make_unique<DataSettings>();
    root->setContextProperty(QStringLiteral("dataSettings"), dataSettings.get());
    auto version = std::make_unique<Version>();
    root->setContextProperty(QStringLiteral("ver"), version.get());
    root->setContextProperty(QStringLiteral("isAndroid"), false);
    root->setContextProperty(QStringLiteral("isIos"), false);
    root->setContextProperty(QStringLiteral("isWindows"), false);
    root->setContextProperty(QStringLiteral("isMac"), true);
    root->setContextProperty(QStringLiteral("isEnabledSplash"), false);

    engine->load(QUrl(QStringLiteral("qrc:/MainWindow.qml")));

    int exitCode = -1;
    if (!engine->rootObjects().isEmpty()) {
        qDebug() << "main.cpp" << "main" << __LINE__ << "main window loaded";
        exitCode = app->exec();
    }

    version.reset();
    dataSettings.reset();
    engine.reset();
    app.reset();
    return exitCode;
}
