#include "signalwatcher.h"
#include "startup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QUrl>

int main(int argc, char* argv[])
{
    Startup::prepareProcess();

    QGuiApplication app(argc, argv);
    // Declared after the application object, so destroyed before it.
    Startup startup;
    SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &SignalWatcher::stopRequested, &app,
                     [&startup] { startup.closeMainWindow(); });
    return startup.exec();
}
