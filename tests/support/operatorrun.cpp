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
//   operatorrun <kelmara binary> <shot folder> odd [fault]
//       five peers (or the one of that FakeDevice fault) that answer the login oddly (a prompt after every
//       password, tagless answers, notifications and no answers, a lone-CR
//       banner, a completion tag before any login text); a real box appears
//       10 s after the first connection to a peer. 150 s after that
//       connection the runner writes odd[-fault]-report.txt: the lines and
//       connections each peer got, and when the real box was test-logged.
#include "fakedevice.h"
#include "rp53nlogin.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMetaEnum>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTimer>

#include <X11/Xlib.h>
#include <dlfcn.h>

#include <functional>
#include <iterator>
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
        qCritical("usage: operatorrun <kelmara> <shot folder> full|slow [x y]|odd [fault]");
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
        const QString run = scenario == "odd" && args.size() >= 5 ? scenario + "-" + args.at(4) : scenario;
        const QString name = QString("%1-%2-%3.png").arg(run).arg(++shotNumber, 2, 10, QChar('0')).arg(what);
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
    } else if (scenario == "odd") {
        struct Peer
        {
            const char* name;
            FakeDevice::Fault fault;
        };
        static const Peer peers[] = {
            {"Prompt again", FakeDevice::Fault::RepeatPrompt},
            {"Tagless", FakeDevice::Fault::TaglessAnswers},
            {"Notify stream", FakeDevice::Fault::NotifyStream},
            {"Lone CR", FakeDevice::Fault::LoneCrBanner},
            {"Tag first", FakeDevice::Fault::InitedFirst},
        };
        // Times count from the first connection to a peer: the application
        // may take a while to start on a loaded machine.
        static QElapsedTimer clock;
        static qint64 boxLoggedMs = -1;
        // One peer by its fault's name, or all five at once.
        const QString only = args.size() >= 5 ? args.at(4) : QString();
        QList<FakeDevice*> odd;
        QStringList names;
        for (int i = 0; i < int(std::size(peers)); ++i) {
            const char* key = QMetaEnum::fromType<FakeDevice::Fault>().valueToKey(int(peers[i].fault));
            if (!only.isEmpty() && only != QLatin1String(key))
                continue;
            FakeDevice* peer = device();
            const QHostAddress address(QString("198.51.100.%1").arg(100 + i));
            if (!startRp53nDevice(*peer, address) || !peer->answerSearches(FakeDevice::searchReply(peers[i].name)))
                qFatal("peer %d cannot start", i);
            peer->setFault(peers[i].fault);
            odd.append(peer);
            names.append(QString::fromLatin1(peers[i].name));
        }
        if (odd.isEmpty())
            qFatal("no peer named %s", qPrintable(only));
        FakeDevice* box = device();
        auto report = [odd, names, box, shots, only] {
            QFile file(shots.filePath(QString("odd%1-report.txt").arg(only.isEmpty() ? QString() : "-" + only)));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
                return;
            const qint64 now = clock.elapsed();
            for (int i = 0; i < odd.size(); ++i) {
                file.write(QString("%1: %2 lines, %3 connections in %4 s\n")
                               .arg(names.at(i))
                               .arg(odd.at(i)->lines().size())
                               .arg(odd.at(i)->connectionCount())
                               .arg(now / 1000)
                               .toUtf8());
            }
            file.write(QString("Real box (listed at 10 s): %1 lines, %2 connections, test-logged at %3\n")
                           .arg(box->lines().size())
                           .arg(box->connectionCount())
                           .arg(boxLoggedMs < 0 ? QString("never")
                                                : QString::number(boxLoggedMs / 1000.0, 'f', 1) + " s")
                           .toUtf8());
            file.close();
            qInfo("odd report written");
        };
        auto begin = [&, box, report] {
            if (clock.isValid())
                return;
            clock.start();
            QTimer::singleShot(10000, &app, [box] {
                if (!startRp53nDevice(*box, QHostAddress("198.51.100.9"))
                    || !box->answerSearches(FakeDevice::searchReply("Real box")))
                    qFatal("real box cannot start");
                QObject::connect(box, &FakeDevice::lineReceived, box, [](const QString& line) {
                    if (line == QLatin1String("GET CID:INITED") && boxLoggedMs < 0)
                        boxLoggedMs = clock.elapsed();
                });
            });
            // Past the whole-login limit of a peer that keeps answering.
            for (int s : {5, 12, 20, 40, 69, 125})
                QTimer::singleShot(s * 1000, &app, [&, s] { shoot(QString("t%1s").arg(s)); });
            QTimer::singleShot(150000, &app, [&, report] {
                report();
                kelmara.terminate();
                kelmara.waitForFinished(10000);
                app.quit();
            });
        };
        for (FakeDevice* peer : qAsConst(odd))
            QObject::connect(peer, &FakeDevice::clientConnected, &app, begin);
        // Only if no peer is ever connected to.
        endMs = 300000;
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
