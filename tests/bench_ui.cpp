// Cold start to first frame, against a floor: an empty Qt Quick Controls 2
// window of the design size. The bench re-runs itself as a child process
// for every sample, alternating the modes, so each start is a cold one for
// the process (shared libraries stay in the page cache for both alike).
#include "appnap.h"
#include "startup.h"
#include "uiresources.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSamples = 5;
constexpr int kChildWaitMs = 30000;
const char kFrameLine[] = "first-frame";

// Ends the child at its first frame, before any teardown.
void exitOnFirstFrame(QQuickWindow* window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, [] {
        std::fputs(kFrameLine, stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        std::_Exit(0);
    });
}

int runEmpty(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick.Controls 2.15\n"
                    "ApplicationWindow { width: 1024; height: 748; visible: true }\n");
    if (engine.rootObjects().isEmpty())
        return 2;
    exitOnFirstFrame(qobject_cast<QQuickWindow*>(engine.rootObjects().first()));
    return app.exec();
}

// As main() starts the application.
int runStartup(int argc, char** argv)
{
    QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    disableAppNap();
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    initUiResources();
    QGuiApplication app(argc, argv);
    Startup startup;
    if (!startup.load(QUrl(QStringLiteral("qrc:/MainWindow.qml"))))
        return 2;
    exitOnFirstFrame(qobject_cast<QQuickWindow*>(startup.engine().rootObjects().first()));
    return app.exec();
}

struct Row
{
    const char* label;
    const char* mode;
    QList<double> samples;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

} // namespace

class BenchUi : public QObject
{
    Q_OBJECT
private slots:
    void coldStartToFirstFrame();

private:
    static double startChild(const char* mode);
};

double BenchUi::startChild(const char* mode)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), QString::fromLatin1(mode)});
    QByteArray out;
    while (!out.contains(kFrameLine) && clock.elapsed() < kChildWaitMs) {
        if (!child.waitForReadyRead(kChildWaitMs - int(clock.elapsed())))
            break;
        out += child.readAllStandardOutput();
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    child.waitForFinished(kChildWaitMs);
    if (!out.contains(kFrameLine)) {
        qWarning("child %s gave no frame: %s", mode, child.readAllStandardError().constData());
        return -1;
    }
    return ms;
}

void BenchUi::coldStartToFirstFrame()
{
    QList<Row> rows = {
        {"empty ApplicationWindow 1024 x 748", "empty", {}},
        {"start-up to the main window", "startup", {}},
    };
    for (int i = 0; i < kSamples; ++i) {
        for (Row& row : rows) {
            const double ms = startChild(row.mode);
            QVERIFY2(ms >= 0, row.mode);
            row.samples.append(ms);
        }
    }

    const double floor = median(rows.first().samples);
    qInfo("bench_ui: cold start to first frame, median of %d runs (software renderer)", kSamples);
    qInfo("  %-40s %10s %8s", "case", "ms", "ratio");
    for (const Row& row : rows) {
        const double m = median(row.samples);
        qInfo("  %-40s %10.1f %8.2f", row.label, m, floor > 0 ? m / floor : 0.0);
    }
    qInfo("  goal: start-up ratio <= 1.50");
}

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "empty") == 0)
            return runEmpty(argc, argv);
        return runStartup(argc, argv);
    }
    QCoreApplication app(argc, argv);
    BenchUi bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "bench_ui.moc"
