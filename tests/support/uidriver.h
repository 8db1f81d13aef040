#pragma once

#include "debugcapture.h"
#include "startup.h"

#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QPair>
#include <QVector>

#include <memory>

class QQuickItem;
class QQuickWindow;
class QObject;

// Drives the real application in-process: start-up as main() does it, with
// product timings, the main window from the resources, and items found by
// objectName. What reached a device is read from the client's debug lines
// ("<peer> sendData <line>"); queued SET items merge on the wire, so
// matches are made item by item.
class UiDriver
{
public:
    UiDriver();
    ~UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;

    // Loads qrc:/MainWindow.qml; false when it has no root object.
    bool load();
    Startup& startup() { return *m_startup; }
    QQuickWindow* window() const;
    // An object the start-up published to the screens ("inputKH3P", ...).
    QObject* model(const char* name) const;
    // Resizes the window, by default to the design size, and waits until its
    // content has taken the size; false when it does not.
    bool resize(const QSize& size = QSize(1024, 748));

    // The object with that objectName anywhere under the window (items,
    // loaders' screens, pop-ups); null when there is none.
    QObject* find(const QString& name) const;
    QQuickItem* item(const QString& name) const;

    // Discovery replies, as in the screen harness's sim.
    void reply(const QString& address, const QByteArray& text);
    void listVirtual(const QString& address);

    // Ready for the operator: tab bar shown, busy screen closed, and the
    // selected connection with nothing queued and no answer outstanding. A
    // queued read opens its busy screen only once it reaches the wire, so a
    // window that looks ready with reads still queued is not: a tap there
    // can land under the busy screen they open.
    bool isReady() const;
    // Waits until isReady().
    bool waitReady(int timeoutMs);
    // The virtual device at address listed as discovery lists it, its row's
    // own test login ended, tapped, until the window's model flag (for
    // example "g_f_vr7k") names it. False, with a warning naming the step,
    // when a step times out; waitReady() follows when the caller needs it.
    bool loginVirtual(const QString& address, const char* modelFlag, int rowWaitMs = 10000,
                      int flagWaitMs = 15000);
    // The same without listing: the row already in the browser is tapped.
    bool tapRow(const QString& address, const char* modelFlag, int rowWaitMs = 10000, int flagWaitMs = 15000);

    // Input at the centre of a named item; false when it is missing or hidden.
    bool click(const QString& name);
    bool type(const QString& name, const QString& text);
    void key(int key);

    // Items written to the device so far, in order; with a verb ("SET"),
    // only those of lines with that verb.
    QStringList sentItems(const QString& verb = QString()) const;
    // Waits until an item matching the pattern was written.
    bool waitSent(const QRegularExpression& pattern, int timeoutMs = 30000);

    // Saves a picture of the window under the screenshot folder; false when
    // it could not be taken or written.
    bool grab(const QString& fileName, QImage* image = nullptr);
    // grab(), once the window is exposed, and a check of the picture: the
    // window's size in pixels and more than two colours (a blank or failed
    // frame has one). Empty when fine, else what is wrong.
    QString shoot(const QString& fileName);
    // Distinct colours in a sample grid of the picture.
    static int colourCount(const QImage& image);
    static QString screenshotFolder();

    // Warnings of the QML engine (binding errors, failed images, script
    // errors) since the driver was made; a clean run has none.
    QStringList qmlWarnings() const { return m_qmlWarnings; }

private:
    DebugCapture m_capture;
    // Reads the debug lines not read yet into m_sent.
    void readSent() const;

    std::unique_ptr<Startup> m_startup;
    QStringList m_qmlWarnings;
    // Written items with their line's verb; a long run polls them often.
    mutable QVector<QPair<QString, QString>> m_sent;
    mutable int m_linesRead = 0;
};

// Takes the picture and fails the calling test when it is not right.
inline void verifyShot(UiDriver& ui, const QString& fileName)
{
    const QString problem = ui.shoot(fileName);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The same of an open pop-up: open before the picture and still after it, so
// the picture holds it (a pop-up that closes itself is held open for it).
inline void verifyPopupShot(UiDriver& ui, QObject* popup, const QString& fileName)
{
    QVERIFY(popup);
    QVERIFY2(popup->property("opened").toBool(), qPrintable(fileName + QStringLiteral(": pop-up not open")));
    verifyShot(ui, fileName);
    QVERIFY2(popup->property("opened").toBool(),
             qPrintable(fileName + QStringLiteral(": pop-up closed while it was taken")));
}
