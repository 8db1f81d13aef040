#include "appnap.h"
#include "signalwatcher.h"
#include "startup.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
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
    disableAppNap();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    Q_INIT_RESOURCE(qml);

    QGuiApplication app(argc, argv);
    int exitCode = -1;
    {
        Startup startup;
        SignalWatcher signalWatcher;
        QObject::connect(&signalWatcher, &SignalWatcher::stopRequested,
                         [&startup] { closeMainWindow(startup.engine()); });
        if (startup.load(QUrl(QStringLiteral("qrc:/MainWindow.qml"))))
            exitCode = app.exec();
    }
    return exitCode;
}
