#include "appnap.h"
#include "signalwatcher.h"
#include "startup.h"
#include "uiresources.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextCodec>
#include <QUrl>

int main(int argc, char* argv[])
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    disableAppNap();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    initUiResources();

    QGuiApplication app(argc, argv);
    // Declared after the application object, so destroyed before it.
    Startup startup;
    SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &SignalWatcher::stopRequested, &app,
                     [&startup] { startup.closeMainWindow(); });
    return startup.exec(QUrl(QStringLiteral("qrc:/MainWindow.qml")));
}
