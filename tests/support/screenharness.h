#pragma once

#include <QObject>
#include <QStringList>

class QQmlEngine;

// Set-up of every screen test (QUICK_TEST_MAIN_WITH_SETUP). Each QML test
// file gets its own engine and, on it, fresh application objects published
// exactly as at start-up, the command gate open, the screens' timings
// shortened, and the "sim" object. Any warning of the QML engine fails
// the run.
class ScreenHarness : public QObject
{
    Q_OBJECT
public:
    ScreenHarness();
    ~ScreenHarness() override;

    // Shortens the screens' durations in timing.h (called before any object
    // reads them).
    static void shortenTimings();
    // A test program's own meter tick, applied after the shortening.
    static void setMeterTickMs(int ms);

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine* engine);
    void cleanupTestCase();

};
