#pragma once

#include <QList>
#include <QUrl>

#include <memory>

class DataSettings;
class DeferredCompiler;
class ExportedFileList;
class OfflineEditedFileList;
class QObject;
class QQmlApplicationEngine;
class QQmlContext;
class QString;
class QVariant;
class UdpMachineList;
class UiTiming;
class Version;

// What the screens reach by name, besides the log singleton and the selected
// entry's hub and models (taken from udpyk).
struct AppObjects
{
    ExportedFileList* exportedFile = nullptr;
    OfflineEditedFileList* offlineEditedFile = nullptr;
    DataSettings* dataSettings = nullptr;
    UdpMachineList* udpyk = nullptr;
    Version* ver = nullptr;
    UiTiming* timing = nullptr;
};

// Where Startup::publish puts the names: the screens' root context, or a
// test that records their order.
class ContextSink
{
public:
    virtual ~ContextSink() = default;
    virtual void setContextProperty(const QString& name, const QVariant& value) = 0;
    // As the root context stores an object.
    void setContextProperty(const QString& name, QObject* object);
};

// The application-wide objects, published to the screens in a fixed order,
// and their destruction in the reverse of what the screens depend on. The
// application object must exist before and outlive this.
class Startup
{
public:
    Startup();
    ~Startup();
    Startup(const Startup&) = delete;
    Startup& operator=(const Startup&) = delete;

    // What the process needs before the application object exists: UTF-8
    // text, App Nap off, high-DPI scaling, the application names, the
    // screens' resources.
    static void prepareProcess();
    // The names under which toolkit parts (the file dialog) keep their
    // settings; without them their settings cannot open.
    static void nameApplication();

    // Publishes the objects under the names the screens use, in the order
    // they depend on each other, then the platform flags and "timing".
    static void publish(QQmlContext* root, const AppObjects& objects);
    static void publish(ContextSink* root, const AppObjects& objects);

    // Loads the main window and takes the start-up half of the readiness
    // handshake. False when the window has no root object.
    bool load(const QUrl& mainWindow = mainWindowUrl());
    // load(), then the event loop: its result, or -1 when the window did
    // not load (the loop does not run then).
    int exec(const QUrl& mainWindow = mainWindowUrl());
    // The application's own main window, in the resources.
    static QUrl mainWindowUrl() { return QUrl(QStringLiteral("qrc:/MainWindow.qml")); }
    // Closes the main window as the window system would, so its closing
    // handler runs, then ends the event loop with 0.
    void closeMainWindow();

    QQmlApplicationEngine& engine() { return *m_engine; }
    UdpMachineList& deviceList() { return *m_udpyk; }
    DataSettings& dataSettings() { return *m_dataSettings; }
    // Compiles what the first frame does not show, once it is out; null
    // until the window loads.
    DeferredCompiler* laterFiles() { return m_laterFiles.get(); }
    // The files it compiles: the control pop-ups, the browser menu and the
    // window's overlays.
    static QList<QUrl> laterFileUrls();

private:
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<ExportedFileList> m_exportedFile;
    std::unique_ptr<OfflineEditedFileList> m_offlineEditedFile;
    std::unique_ptr<DataSettings> m_dataSettings;
    std::unique_ptr<UdpMachineList> m_udpyk;
    std::unique_ptr<Version> m_version;
    std::unique_ptr<UiTiming> m_timing;
    std::unique_ptr<DeferredCompiler> m_laterFiles;
};
