// Runs the shipped application against fake boxes on a loopback LAN and
// takes screenshots of its window, as an operator would watch it. Run it
// only through tests/support/operator-run.sh (isolated, on its own Xvfb).
//
//   operatorrun <kelmara binary> <shot folder> full
//       64 peers answer every search with manual_ip="yes" and have no
//       control port; a real box appears 20 s later.
//   operatorrun <kelmara binary> <shot folder> slow <x> <y>
//       a box that answers each command 0.4 s late; at 25 s (the virtual
//       device's page is up) the runner taps the screen at (x, y) (its row)
//       and its search replies stop.
#include "fakedevice.h"
#include "rp53nlogin.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Mouse input through the XTEST extension of the run's own display.
class Pointer
{
public:
    Pointer()
    {
        m_display = XOpenDisplay(nullptr);
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
        if (xtst) {
            m_motion = reinterpret_cast<Motion>(dlsym(xtst, "XTestFakeMotionEvent"));
            m_button = reinterpret_cast<Button>(dlsym(xtst, "XTestFakeButtonEvent"));
        }
    }
    ~Pointer()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    bool ok() const { return m_display && m_motion && m_button; }
    void click(int x, int y, unsigned button = 1)
    {
        if (!ok())
            return;
        m_motion(m_display, -1, x, y, 0);
        m_button(m_display, button, True, 0);
        m_button(m_display, button, False, 0);
        XFlush(m_display);
    }

private:
    using Motion = int (*)(Display*, int, int, int, unsigned long);
    using Button = int (*)(Display*, unsigned, Bool, unsigned long);
    Display* m_display = nullptr;
    Motion m_motion = nullptr;
    Button m_button = nullptr;
};

// The application's window: the screen cut to what is not background.
QImage windowShot()
{
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < screen.height(); y += 4) {
        for (int x = 0; x < screen.width(); x += 4) {
            if (qGray(screen.pixel(x, y)) > 0) {
                right = qMax(right, x);
                bottom = qMax(bottom, y);
            }
        }
    }
    return screen.copy(0, 0, qMin(screen.width(), right + 4), qMin(screen.height(), bottom + 4));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        qCritical("usage: operatorrun <kelmara> <shot folder> full|slow [x y]");
        return 2;
    }
    const QString binary = args.at(1);
    const QDir shots(args.at(2));
    const QString scenario = args.at(3);
    QDir().mkpath(shots.path());

    std::vector<std::unique_ptr<FakeDevice>> devices;
    auto device = [&devices] {
        devices.push_back(std::make_unique<FakeDevice>());
        return devices.back().get();
    };

    QProcess kelmara;
    kelmara.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    kelmara.setStandardOutputFile(shots.filePath("kelmara.log"));
    kelmara.start(binary, QStringList());

    Pointer pointer;
    int shotNumber = 0;
    auto shoot = [&](const QString& what) {
        const QString name = QString("%1-%2-%3.png").arg(scenario).arg(++shotNumber, 2, 10, QChar('0')).arg(what);
        windowShot().save(shots.filePath(name));
        qInfo("%s", qPrintable(name));
    };
    auto at = [&app](int ms, std::function<void()> step) { QTimer::singleShot(ms, &app, std::move(step)); };
    int endMs = 0;

    if (scenario == "full") {
        for (int i = 0; i < 64; ++i) {
            FakeDevice* peer = device();
            const QHostAddress address(QString("198.51.100.%1").arg(100 + i));
            if (!peer->listenClosedPort(address)
                || !peer->answerSearches(FakeDevice::searchReply(QString("Peer %1").arg(i), "RP-53N", true)))
                qFatal("peer %d cannot start", i);
        }
        at(20000, [&] {
            FakeDevice* box = device();
            if (!startRp53nDevice(*box, QHostAddress("198.51.100.9"))
                || !box->answerSearches(FakeDevice::searchReply("Real box")))
                qFatal("real box cannot start");
        });
        for (int s : {10, 19, 30, 45})
            at(s * 1000, [&, s] { shoot(QString("t%1s").arg(s)); });
        // The new row sits at the end of the list, above the virtual device.
        for (int i = 0; i < 60; ++i)
            at(46000 + i * 50, [&] {
                for (int n = 0; n < 5; ++n)
                    pointer.click(45, 300, 5);
            });
        at(52000, [&] { shoot("t52s-scrolled"); });
        endMs = 54000;
    } else if (scenario == "slow" && args.size() >= 6) {
        const int x = args.at(4).toInt();
        const int y = args.at(5).toInt();
        FakeDevice* box = device();
        if (!startRp53nDevice(*box, QHostAddress("198.51.100.10")))
            qFatal("slow box cannot start");
        box->setAnswerDelay(400);
        // The search replies come from a second fake on the same address,
        // so that they can stop while the box goes on answering commands.
        FakeDevice* searches = device();
        if (!searches->listenClosedPort(QHostAddress("198.51.100.10"))
            || !searches->answerSearches(FakeDevice::searchReply("Slow box")))
            qFatal("slow box's search replies cannot start");
        at(24000, [&] { shoot("listed"); });
        at(25000, [&, x, y] {
            pointer.click(x, y);
            devices.at(1).reset();
        });
        for (int s = 27; s <= 105; s += 6)
            at(s * 1000, [&, s] { shoot(QString("t%1s").arg(s)); });
        endMs = 107000;
    } else {
        qCritical("unknown scenario");
        return 2;
    }
    if (!pointer.ok())
        qWarning("no XTEST: taps and scrolls are left out");

    at(endMs, [&] {
        kelmara.terminate();
        kelmara.waitForFinished(10000);
        app.quit();
    });
    return app.exec();
}
