// Start-up: the readiness handshake, the command gate, orderly destruction
// and the whole in-process start against the virtual devices.
#include "debugcapture.h"
#include "deferredcompiler.h"
#include "login/udpyk.h"
#include "mixerprotocol.h"
#include "models/communication.h"
#include "notices.h"
#include "signallog.h"
#include "startup.h"
#include "timing.h"
#include "timingoverride.h"
#include "uiresources.h"

#include <QFile>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QUrl kMainWindow = Startup::mainWindowUrl();
// Longest wait for a login to the virtual device with shortened timings.
constexpr int kLoginWaitMs = 60000;

QObject* published(Startup& startup, const char* name)
{
    return startup.engine().rootContext()->contextProperty(QLatin1String(name)).value<QObject*>();
}

QList<QJsonObject> nodeMessages(const QSignalSpy& spy, const QString& action)
{
    QList<QJsonObject> out;
    for (const QList<QVariant>& args : spy) {
        const QJsonObject o = QJsonDocument::fromJson(args.at(0).toString().toUtf8()).object();
        if (o.value(QLatin1String("action")).toString() == action)
            out.append(o);
    }
    return out;
}

bool hasInform(const QSignalSpy& spy, const QString& act)
{
    for (const QList<QVariant>& args : spy)
        if (args.at(0).toString() == act)
            return true;
    return false;
}

// Values of one field in the "ulv_update" messages, each for address.
QStringList updated(const QSignalSpy& spy, const QString& field, const QString& address)
{
    QStringList out;
    for (const QJsonObject& o : nodeMessages(spy, QStringLiteral("ulv_update"))) {
        if (o.value(QLatin1String("m_ipaddr")).toString() != address)
            return {QStringLiteral("update for ") + o.value(QLatin1String("m_ipaddr")).toString()};
        if (o.contains(field))
            out << o.value(field).toString();
    }
    return out;
}

// Ends a loop that did not end by itself, so a failing run reports instead
// of hanging.
class LoopGuard
{
public:
    LoopGuard()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        m_timer.start(kLoginWaitMs);
    }

private:
    QTimer m_timer;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void handshakeOpensGateOnce_data();
    void handshakeOpensGateOnce();
    void missingWindowDestroysInOrder();
    void startsAndLogsInToStageBox();
    void selectionWithoutListedEntry();
    void windowClosedBeforeFirstSelection();
    void compilesLaterFilesAfterFirstFrame();

private:
    QTemporaryDir m_dir;
    QUrl m_plainWindow;
    QUrl m_completingWindow;
    TimingOverride m_timing;
};

void TestStartup::initTestCase()
{
    initUiResources();
    m_timing.set(timing::sendPacingMs, 0);
    m_timing.set(timing::virtualTickMs, 5);
    m_timing.set(timing::selectionSleepMs, 5);
    m_timing.set(timing::connectWaitMs, 500);
    QVERIFY(m_dir.isValid());
    // Windows that take (or leave) the screens' half of the handshake.
    auto write = [this](const QString& name, const QByteArray& body) {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QUrl();
        file.write("import QtQuick 2.15\nimport QtQuick.Window 2.15\nWindow { visible: true; " + body + " }\n");
        return QUrl::fromLocalFile(file.fileName());
    };
    m_plainWindow = write("plain.qml", "");
    m_completingWindow = write("completing.qml", "Component.onCompleted: udpyk.onCompletedQml()");
    QVERIFY(!m_plainWindow.isEmpty() && !m_completingWindow.isEmpty());
}

void TestStartup::init()
{
    // The gate is process-wide; every case starts from a fresh process's state.
    f_qml_loaded = false;
}

void TestStartup::handshakeOpensGateOnce_data()
{
    QTest::addColumn<bool>("windowCompletesWhileLoading");
    QTest::newRow("window completes while loading") << true;
    QTest::newRow("window completes after loading") << false;
}

void TestStartup::handshakeOpensGateOnce()
{
    QFETCH(bool, windowCompletesWhileLoading);
    DebugCapture log;
    Startup startup;
    UdpMachineList& list = startup.deviceList();
    MixerProtocol& client = list.selectedHub().protocol();

    // Before the gate opens, reads and writes from models and screens go nowhere.
    list.selectedHub().setGetCommandFromUI(QStringLiteral("DEVICE/NAME"));
    list.selectedHub().setSetCommandFromUI(QStringLiteral("ANLGIN/1/MUTE:ON"));
    list.selectedHub().systemKH3P().initialize();
    QCOMPARE(client.queuedCommands(), QStringList());

    QVERIFY(startup.load(windowCompletesWhileLoading ? m_completingWindow : m_plainWindow));
    if (windowCompletesWhileLoading) {
        QVERIFY(f_qml_loaded);
        QVERIFY(list.socket());
    } else {
        QVERIFY(!f_qml_loaded);
        QVERIFY(!list.socket());
        list.onCompletedQml();
        QVERIFY(f_qml_loaded);
        QVERIFY(list.socket());
    }
    QUdpSocket* socket = list.socket();

    // Neither half starts discovery again.
    list.onCompletedQml();
    list.onMainLoaded();
    QCOMPARE(list.socket(), socket);
    QCOMPARE(list.isRestartPending(), false);
    QCOMPARE(log.lines.filter(QStringLiteral("udpStartStop true")).size(), 1);

    list.selectedHub().setGetCommandFromUI(QStringLiteral("DEVICE/NAME"));
    QCOMPARE(client.queuedCommands().size(), 1);
}

void TestStartup::missingWindowDestroysInOrder()
{
    QStringList destroyed;
    auto startup = std::make_unique<Startup>();
    const char* names[] = {"ver", "comm", "udpyk", "dataSettings", "offlineEditedFile", "exportedFile"};
    for (const char* name : names) {
        QObject* object = published(*startup, name);
        QVERIFY2(object, name);
        connect(object, &QObject::destroyed, this, [&destroyed, name] { destroyed << QLatin1String(name); });
    }
    connect(&startup->engine(), &QObject::destroyed, this, [&destroyed] { destroyed << QStringLiteral("engine"); });

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such file")));
    QCOMPARE(startup->exec(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("missing.qml")))), -1);
    QVERIFY(!f_qml_loaded);
    QVERIFY(!startup->deviceList().socket());

    startup.reset();
    // The hub goes with the device list that holds it.
    QCOMPARE(destroyed, QStringList({"ver", "comm", "udpyk", "dataSettings", "offlineEditedFile",
                                     "exportedFile", "engine"}));
    QVERIFY(!g_udpyk);
}

void TestStartup::startsAndLogsInToStageBox()
{
    auto owned = std::make_unique<Startup>();
    Startup& startup = *owned;
    UdpMachineList& list = startup.deviceList();
    Communication& hub = list.selectedHub();
    QSignalSpy informs(&list, &UdpMachineList::toUiInform);
    QSignalSpy nodes(&list, &UdpMachineList::toUiNode);
    // The models the stage box's reads fill.
    QList<std::pair<const char*, std::shared_ptr<SignalLog>>> models = {
        {"systemKH3P", std::make_shared<SignalLog>(&hub.systemKH3P())},
        {"inputKH3P", std::make_shared<SignalLog>(&hub.inputKH3P())},
        {"gpiyk", std::make_shared<SignalLog>(&hub.gpiYK())},
        {"rp53nDante", std::make_shared<SignalLog>(&hub.rp53nDante())},
        {"outputKH3P", std::make_shared<SignalLog>(&hub.outputKH3P())},
    };

    int phaseAtAllGet = -1;
    // Ends the lambda's connection before the locals it uses, should a check fail.
    QObject scope;
    connect(&list, &UdpMachineList::toUiInform, &scope, [&](const QString& act) {
        if (act != YKNOTICE_CB_TCPINIT_ALLGET || phaseAtAllGet >= 0)
            return;
        phaseAtAllGet = list.selectedOne().m_device_phase;
        QTimer::singleShot(0, qApp, [&startup] { startup.closeMainWindow(); });
    });
    LoopGuard guard;
    QCOMPARE(startup.exec(kMainWindow), 0);

    QVERIFY(hasInform(informs, YKNOTICE_CB_TCPINIT_ALLGET));
    QCOMPARE(phaseAtAllGet, int(UdpMachineNode::PhaseReady));

    const QStringList modelNames = updated(nodes, QStringLiteral("m_modelname"), QStringLiteral("127.0.0.8"));
    const QStringList serials = updated(nodes, QStringLiteral("m_tcp_sn"), QStringLiteral("127.0.0.8"));
    QVERIFY2(modelNames.contains(QStringLiteral("RP-53N")), qPrintable(modelNames.join(',')));
    QVERIFY2(serials.contains(QStringLiteral("---")), qPrintable(serials.join(',')));

    for (const auto& model : models)
        QVERIFY2(!model.second->names.isEmpty(), model.first);
    QVERIFY2(published(startup, "systemKH3P")->property("modelName").toString().contains("Virtual RP-53N"),
             qPrintable(hub.systemKH3P().modelName()));
    // The screens see the selected entry's hub and models.
    QCOMPARE(published(startup, "comm"), static_cast<QObject*>(&hub));
    QCOMPARE(published(startup, "inputKH3P"), static_cast<QObject*>(&hub.inputKH3P()));

    // Shutdown with the connection still logged in: nothing goes to the
    // device and no notice reaches the screens.
    int noticesInTeardown = 0;
    connect(&list, &UdpMachineList::toUiInform, this, [&] { ++noticesInTeardown; });
    connect(&list, &UdpMachineList::toUiNode, this, [&] { ++noticesInTeardown; });
    DebugCapture log;
    owned.reset();
    QCOMPARE(noticesInTeardown, 0);
    QCOMPARE(log.lines.filter(QStringLiteral(" sendData ")), QStringList());
}

// A selection of a virtual address that is not listed uses the selected
// entry's own engine.
void TestStartup::selectionWithoutListedEntry()
{
    Startup startup;
    UdpMachineList& list = startup.deviceList();
    QSignalSpy informs(&list, &UdpMachineList::toUiInform);
    QSignalSpy nodes(&list, &UdpMachineList::toUiNode);
    QVERIFY(startup.load(m_completingWindow));
    QVERIFY(list.nodes().isEmpty());

    list.selectDevice(QStringLiteral("127.0.0.7"), QString());
    QTRY_VERIFY_WITH_TIMEOUT(hasInform(informs, YKNOTICE_CB_TCPINIT_ALLGET), kLoginWaitMs);
    QCOMPARE(list.selectedOne().m_device_phase, int(UdpMachineNode::PhaseReady));
    QStringList modelNames = updated(nodes, QStringLiteral("m_modelname"), QStringLiteral("127.0.0.7"));
    modelNames.removeDuplicates();
    QCOMPARE(modelNames, QStringList({"ZN-7K"}));
    QVERIFY(list.nodes().isEmpty());
}

// The window closes before its timer adds and selects the stage box: the
// closing message finds no engine behind the hub and changes nothing.
void TestStartup::windowClosedBeforeFirstSelection()
{
    Startup startup;
    QTimer::singleShot(0, qApp, [&startup] { startup.closeMainWindow(); });
    LoopGuard guard;
    QCOMPARE(startup.exec(kMainWindow), 0);
    QVERIFY(startup.deviceList().nodes().isEmpty());
    QCOMPARE(startup.deviceList().selectedOne().m_device_phase, int(UdpMachineNode::PhaseIdle));
}

// What the first frame does not show compiles once the frame is out, every
// file of the list without error.
void TestStartup::compilesLaterFilesAfterFirstFrame()
{
    Startup startup;
    QVERIFY(startup.load(kMainWindow));
    DeferredCompiler* later = startup.laterFiles();
    QVERIFY(later);
    QCOMPARE(later->readyCount(), 0);
    QSignalSpy finished(later, &DeferredCompiler::finished);
    QVERIFY(finished.wait(kLoginWaitMs));
    QCOMPARE(later->errors(), QStringList());
    QCOMPARE(later->readyCount(), Startup::laterFileUrls().size());
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
