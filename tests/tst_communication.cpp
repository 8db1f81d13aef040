/*
 * Tests the Communication hub from both sides: tokens, notices and ticks go in, and model signals,
 * notices to the CommCB and commands in the client's queue come out. Most tests use a Hub that
 * never connects, so its queue stays readable; the others log in to a FakeDevice over loopback
 * because they need a real login, connection loss or teardown. A login runs from loginRequest() to
 * the CID:INITED marker, and a real one on to CID:ALLGET. The hub's timer is slowed to an hour, so
 * tests call tick() themselves, and init() resets the tick state that outlives a hub.
 */
#include "combinedsignallog.h"
#include "commandrecorder.h"
#include "debugcapture.h"
#include "fakedevice.h"
#include "propertysnapshot.h"

#include "models/commcb.h"
#include "models/communication.h"
#include "models/hubsharedstate.h"
#include "notices.h"
#include "timing.h"
#include "timingoverride.h"
#include "ykcpp/exportedfile.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimerEvent>
#include <QUrl>

#include <functional>
#include <memory>

namespace {

// The device entry's side of a hub: every notice in arrival order, and what
// the hub had queued by the time it arrived.
class RecordingCommCB final : public CommCB
{
public:
    // Stores the notice before running the hook, so a hook that looks at the list finds the
    // current notice in it. The bar is written even when data is empty.
    void inform(QString msg, QString data) override
    {
        notices << msg + QLatin1Char('|') + data;
        if (hook)
            hook(msg, data);
    }
    QStringList names() const
    {
        QStringList n;
        // Cuts at the first bar, so a bar inside the data does no harm.
        for (const QString& s : notices)
            n << s.section(QLatin1Char('|'), 0, 0);
        return n;
    }
    QStringList notices;
    // Optional. It runs inside the hub's call to inform(), which lets a test see the hub's state
    // at that very moment, not after the whole token is handled.
    std::function<void(const QString&, const QString&)> hook;
};

// A notice as RecordingCommCB keeps it.
QString notice(QLatin1String msg, const QString& data = QString())
{
    // Has to build the text exactly as inform() does, with the bar at the end for a notice without
    // data, because the lists are compared whole.
    return msg + QLatin1Char('|') + data;
}

// One log over several models, in firing order, each entry prefixed with
// the model's tag.
// A hub that is nobody's: its entry is a recorder, its client never
// connects, so whatever it queues stays readable.
struct Hub
{
    Communication hub;
    RecordingCommCB cb;
    Hub()
    {
        // The receiver is set before the models are bound, the order the wire tests follow too.
        hub.setCommCB(&cb);
        hub.bindModels();
    }
    QStringList queued() { return hub.protocol().queuedCommands(); }
    // As after "Login Successful", still unconnected: queued commands stay
    // readable. The gate drops the identity reads.
    void logIn()
    {
        // Closed only while the login line is handled, then opened again because the rest of the
        // tests rely on initTestCase() having opened it. A queue free of identity reads can be
        // compared whole, as laterTimerContinuesTheCount() does.
        f_qml_loaded = false;
        hub.protocol().processReceived("Login Successful\r\n");
        f_qml_loaded = true;
    }
};

// Queued once by requestMeter(true) itself and again as the renewal while meters are on.
const QString kMeterLine = QStringLiteral("SET METER/TOTAL:10000 METER/INTERVAL:100");
// The renewal while meters are off: a plain read that keeps traffic going.
const QString kHeartBeat = QStringLiteral("GET DEVICE/NAME");

// The items of GET commands, without their tags, in order.
QStringList readItems(const QStringList& commands)
{
    QStringList items;
    for (const QString& c : commands) {
        // SET lines hold no reads and are passed over.
        if (!c.startsWith(QLatin1String("GET ")))
            continue;
        // Drops the four characters of "GET " and splits at spaces: "GET A/NAME B/NAME CID:7"
        // gives A/NAME and B/NAME. How the items were packed into lines no longer matters, so a
        // recorder's output can be compared with lines from the wire.
        for (const QString& item : c.mid(4).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Tags differ from run to run, and the APPINTERNAL items are not reads of the device.
            if (!item.startsWith(QLatin1String("CID:")) && !item.startsWith(QLatin1String("APPINTERNAL/")))
                items << item;
        }
    }
    return items;
}

// What a settings file queues: the busy notice, its items, the closing tag.
QStringList bulkQueued(const QStringList& sent)
{
    // The frame is there even when nothing in the file could be sent; the list is then just these
    // two lines.
    return QStringList{"GET APPINTERNAL/SHOWBUSY:NAGASHIKOMI"} + sent + QStringList{"GET CID:NAGASHIKOMI"};
}

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // A short write counts as a failure and gives an empty path, which callers can check. The file
    // closes as the function returns, so the bytes are on disk before the hub opens it.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

} // namespace

class TestCommunication : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void routing_data();
    void routing();
    void unknownBlocks();
    void identity_data();
    void identity();
    void initedOfRealLoginQueuesBeforeHidingBusy();
    void dummyFinishedLogsIn();
    void loginLimitEndsAtItsMarker_data();
    void loginLimitEndsAtItsMarker();
    void eachLoginKindHasItsLimit_data();
    void eachLoginKindHasItsLimit();

    void createDevice_data();
    void createDevice();

    void meterRouting_data();
    void meterRouting();
    void meterFrames_data();
    void meterFrames();
    void renewalEvery61stTick_data();
    void renewalEvery61stTick();
    void laterTimerContinuesTheCount();
    void noBacklogWithoutConnection_data();
    void noBacklogWithoutConnection();
    void watchdogForcesRestOnce();
    void requestMeterTwiceKeepsOneTimer();

    void bulkText_data();
    void bulkText();
    void bulkTextLineEnds();
    void bulkTextLineEndsAndControls_data();
    void bulkTextLineEndsAndControls();
    void bulkFileRefused_data();
    void bulkFileRefused();

    void importSlotChoice_data();
    void importSlotChoice();
    void importOfUnreadableFile_data();
    void importOfUnreadableFile();
    void strayImportMarkerStartsNothing();

    void notices_data();
    void notices();
    void failureSlots();
    void directMessageWithoutEngine();
    void destructionIsSilent();

private:
    // A member, so what initTestCase() sets stays in force between tests; two tests lay a local
    // override over it.
    TimingOverride m_timing;
};

void TestCommunication::initTestCase()
{
    // The gate for the identity reads. The tests that log in to a FakeDevice need those reads to
    // go out.
    f_qml_loaded = true;
    // No delay between sends. They still pass through a timer, so wire tests have to wait for the
    // queue to empty.
    m_timing.set(timing::sendPacingMs, 0);
    // No real tick unless a test asks for one.
    m_timing.set(timing::hubTickMs, 3600 * 1000);
}

void TestCommunication::init()
{
    // The tick count and its kin live outside the hub. Without the reset, the ticks of one test
    // would move the 61st tick of the next.
    HubSharedState::instance().reset();
}

// --- routing --------------------------------------------------------------

void TestCommunication::routing_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("expected"); // tag:signal

    // Several tokens are written in lower or mixed case on purpose: the block name decides the
    // receiver whatever its case.
    QTest::newRow("ANLGIN") << "anlgin/3/mute:on" << "input:anlginMuteChanged";
    QTest::newRow("DANTEIN") << "DANTEIN/1/NAME:\"Stage L\"" << "input:danteinNameChanged";
    QTest::newRow("AESIN") << "AesIn/2/MUTE:ON" << "input:aesinMuteChanged";
    QTest::newRow("MIX") << "mix/1/MUTE:ON" << "mix:mixMuteChanged";
    QTest::newRow("ANLGOUT") << "anlgout/1/MUTE:ON" << "output:anlgoutMuteChanged";
    QTest::newRow("DANTEOUT") << "danteout/2/NAME:\"Out\"" << "output:danteoutNameChanged";
    QTest::newRow("AESOUT") << "aesout/1/MUTE:ON" << "output:aesoutMuteChanged";
    QTest::newRow("DEVICE") << "device/name:\"Box\"" << "system:deviceNameChanged";
    // Battery, LED, network, remote, fan and priority have no model of their own; like the device
    // block they belong to the system model.
    QTest::newRow("BATTERY") << "battery/volt/min:3.5" << "system:minVoltChanged";
    QTest::newRow("LED") << "led/bright:50" << "system:ledBrightnessChanged";
    QTest::newRow("NETWORK") << "network/pass:\"pw\"" << "system:adminPasswordChanged";
    QTest::newRow("REMOTE") << "remote/232/BAUD:9600" << "system:baudRate232cChanged";
    QTest::newRow("FAN") << "fan/duty:40" << "system:fanDutyChanged";
    QTest::newRow("GPI") << "gpi/SWITCH/1/MODE:LATCH" << "gpi:gpiSwitchModeChanged";
    QTest::newRow("PRIORITY") << "priority/id:\"APP 10.0.0.1\"" << "system:idChanged";
    QTest::newRow("PRESET") << "preset/CUR:3" << "preset:currentPresetChanged";
    QTest::newRow("AREA") << "area/1/name:\"Hall\"" << "ext:areaNameChanged";
    QTest::newRow("DANTE") << "dante/info/manufacture:\"Maker\"" << "dante:manufactureNameChanged";
}

void TestCommunication::routing()
{
    QFETCH(QString, token);
    QFETCH(QString, expected);
    Hub h;
    CombinedSignalLog log;
    // The eight models are watched together, so a signal from the wrong one lands in the log as
    // well.
    log.watch(&h.hub.inputKH3P(), "input");
    log.watch(&h.hub.mixKH3P(), "mix");
    log.watch(&h.hub.outputKH3P(), "output");
    log.watch(&h.hub.systemKH3P(), "system");
    log.watch(&h.hub.gpiYK(), "gpi");
    log.watch(&h.hub.presetList(), "preset");
    log.watch(&h.hub.extKH3P(), "ext");
    log.watch(&h.hub.rp53nDante(), "dante");

    h.hub.recievedData(token);

    // Comes first because first() must not be called on an empty list.
    QVERIFY2(!log.names.isEmpty(), qPrintable(token));
    // Only the first signal is fixed; more may follow as long as they carry the same tag.
    QCOMPARE(log.names.first(), expected);
    // Only the owning model hears of it.
    const QString tag = expected.section(QLatin1Char(':'), 0, 0) + QLatin1Char(':');
    for (const QString& n : log.names)
        QVERIFY2(n.startsWith(tag), qPrintable(n));
}

void TestCommunication::unknownBlocks()
{
    Hub h;
    CombinedSignalLog log;
    log.watch(&h.hub.inputKH3P(), "input");
    log.watch(&h.hub.systemKH3P(), "system");
    log.watch(&h.hub.rp53nDante(), "dante");
    // Has to exist before the tokens go in, or their messages would be missed.
    DebugCapture debug;
    h.hub.recievedData(QStringLiteral("FOO/1:2"));
    // An empty token has no block at all and is treated like an unknown one: no signal, no notice.
    h.hub.recievedData(QString());
    QVERIFY(log.names.isEmpty());
    QVERIFY(h.cb.notices.isEmpty());
    QVERIFY(debug.contains(QStringLiteral("未実装")));
    QVERIFY(debug.contains(QStringLiteral("FOO/1:2")));
}

void TestCommunication::identity_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("realLogin");
    QTest::addColumn<QStringList>("notices");

    // Stands in the rows whose result does not depend on the kind of login.
    const bool r = false;
    // The name is rewritten in two places: "IN" is split off with a slash and the slash before the
    // suffix becomes a dash, so VR-7KIN/A turns into VR-7K/IN-A. The lower-case item name is
    // accepted too.
    QTest::newRow("VR-7KIN rewrite") << "device/name:\"VR-7KIN/A\"" << r
                                     << QStringList{notice(YKNOTICE_CB_MODELNAME, "VR-7K/IN-A")};
    QTest::newRow("VR-5K rewrite") << "DEVICE/NAME:\"VR-5K/B\"" << r
                                   << QStringList{notice(YKNOTICE_CB_MODELNAME, "VR-5K-B")};
    QTest::newRow("VQ-7KOUT rewrite") << "DEVICE/NAME:\"VQ-7KOUT/C\"" << r
                                      << QStringList{notice(YKNOTICE_CB_MODELNAME, "VQ-7K/OUT-C")};
    // An unknown name is still passed on first, then the login is given up with the timeout
    // notice.
    QTest::newRow("unknown model") << "DEVICE/NAME:XYZ" << r
                                   << QStringList{notice(YKNOTICE_CB_MODELNAME, "XYZ"),
                                                  notice(YKNOTICE_CB_TCPTIMEOUT)};
    // Item names ignore case but model names do not, so this counts as an unknown model.
    QTest::newRow("model case-sensitive") << "DEVICE/NAME:\"rp-53n\"" << r
                                          << QStringList{notice(YKNOTICE_CB_MODELNAME, "rp-53n"),
                                                         notice(YKNOTICE_CB_TCPTIMEOUT)};
    // Only the first seven characters are passed on.
    QTest::newRow("nine-digit serial") << "DEVICE/SERIAL:\"123456789\"" << r
                                       << QStringList{notice(YKNOTICE_CB_SN, "1234567")};
    QTest::newRow("system version") << "DEVICE/VER/SYSTEM:\"V1.20\"" << r
                                    << QStringList{notice(YKNOTICE_CB_FWVER, "V1.20")};
    QTest::newRow("FPGA err") << "DEVICE/VER/FPGA:err" << r << QStringList{};
    // The quotes stay on here, while the system version above loses them.
    QTest::newRow("FPGA quoted") << "DEVICE/VER/FPGA:\"1.02\"" << r
                                 << QStringList{notice(YKNOTICE_CB_FPGAVER, "\"1.02\"")};
    QTest::newRow("model name item") << "DEVICE/MODELNAME:\"RP-53N\"" << r << QStringList{};
    QTest::newRow("Dante name") << "DEVICE/DANTENAME:\"nick\"" << r
                                << QStringList{notice(YKNOTICE_CB_NICKNAME, "nick")};
    QTest::newRow("Dante name error reply") << "DEVICE/DANTENAME:ERR1" << r << QStringList{};
    QTest::newRow("MAC") << "network/mac:\"AC:44:F2:00:00:09\"" << r
                         << QStringList{notice(YKNOTICE_CB_MAC, "AC:44:F2:00:00:09")};
    // An empty id means that nobody holds priority, which is told as its own notice; a filled one
    // gives none.
    QTest::newRow("empty priority id") << "PRIORITY/ID:\"\"" << r
                                       << QStringList{notice(YKNOTICE_CB_PRIORITY_FREE)};
    QTest::newRow("priority id") << "PRIORITY/ID:\"APP 10.0.0.1\"" << r << QStringList{};
    // The kind of login decides: a test login is complete at INITED and says so before the busy
    // screen goes. For a real one the initial reads still lie ahead, so only the hide notice
    // comes.
    QTest::newRow("INITED test login") << "CID:INITED" << false
                                       << QStringList{notice(YKNOTICE_CB_TCPINITCOMPLETED),
                                                      notice(YKNOTICE_CB_UIHIDEBUSY, "INITED")};
    QTest::newRow("INITED real login") << "CID:INITED" << true
                                       << QStringList{notice(YKNOTICE_CB_UIHIDEBUSY, "INITED")};
    QTest::newRow("ALLGET") << "CID:ALLGET" << r
                            << QStringList{notice(YKNOTICE_CB_TCPINIT_ALLGET),
                                           notice(YKNOTICE_CB_UIHIDEBUSY, "ALLGET")};
    // The tag may be lower case and the marker quoted. The marker's own letters must match, as the
    // lower-case row at the end shows.
    QTest::newRow("quoted marker") << "cid:\"ONELINEGET\"" << r
                                   << QStringList{notice(YKNOTICE_CB_UIHIDEBUSY, "ONELINEGET")};
    // These markers do no more for the device entry than hide the busy screen they name.
    for (const char* m : {"NAGASHIKOMI", "MIXERMODECHANGE", "PRESETLOCK", "GPIGET"})
        QTest::newRow(m) << QStringLiteral("CID:") + m << r
                         << QStringList{notice(YKNOTICE_CB_UIHIDEBUSY, QString::fromLatin1(m))};
    // Here the order is the other way round from ALLGET: the busy screen goes first, then
    // completion is told.
    QTest::newRow("PRESETGET") << "CID:PRESETGET" << r
                               << QStringList{notice(YKNOTICE_CB_UIHIDEBUSY, "PRESETGET"),
                                              notice(YKNOTICE_CB_PRESETGETCOMPLETED)};
    QTest::newRow("numeric tag") << "CID:4711" << r << QStringList{};
    QTest::newRow("lower-case marker") << "CID:inited" << true << QStringList{};
}

void TestCommunication::identity()
{
    QFETCH(QString, token);
    QFETCH(bool, realLogin);
    QFETCH(QStringList, notices);
    Hub h;
    // Must be set before the token, since INITED is judged by it.
    h.hub.setRealLogin(realLogin);
    SignalLog system(&h.hub.systemKH3P());
    SignalLog gpi(&h.hub.gpiYK());

    h.hub.recievedData(token);

    // Compares the whole list, so order matters and an extra notice fails the row.
    QCOMPARE(h.cb.notices, notices);
    // Identity items still reach the device settings model.
    if (token.startsWith(QLatin1String("device/name"), Qt::CaseInsensitive))
        QVERIFY(system.names.contains(QStringLiteral("deviceNameChanged")));
    if (token.startsWith(QLatin1String("DEVICE/NAME:XYZ")))
        QCOMPARE(h.hub.modelName(), QStringLiteral("XYZ"));
    // This marker also makes the GPI model tell the screens once that its data is in.
    if (token == QLatin1String("CID:GPIGET"))
        QCOMPARE(gpi.names, QStringList{"gpiDataReceivedToUI"});
    // Only INITED of a real login reads anything.
    QCOMPARE(h.queued().isEmpty(), !(realLogin && token == QLatin1String("CID:INITED")));
}

void TestCommunication::initedOfRealLoginQueuesBeforeHidingBusy()
{
    Hub h;
    h.hub.setRealLogin(true);
    // The set of initial reads depends on the model, so its name has to be known before INITED.
    h.hub.recievedData(QStringLiteral("DEVICE/NAME:\"RP-53N\""));
    QStringList queuedAtHide;
    // The queue is copied inside the notice. Looking afterwards would show the same commands and
    // prove nothing about the order.
    h.cb.hook = [&](const QString& msg, const QString&) {
        if (msg == YKNOTICE_CB_UIHIDEBUSY)
            queuedAtHide = h.queued();
    };
    h.hub.recievedData(QStringLiteral("CID:INITED"));
    QVERIFY(!queuedAtHide.isEmpty());
    // By the time INITED hides its busy screen, the next one is queued ahead of the reads and the
    // closing marker behind them, so the batch is complete.
    QCOMPARE(queuedAtHide.first(), QStringLiteral("GET APPINTERNAL/SHOWBUSY:ALLGET"));
    QCOMPARE(queuedAtHide.last(), QStringLiteral("GET CID:ALLGET"));
}

void TestCommunication::loginLimitEndsAtItsMarker_data()
{
    QTest::addColumn<bool>("real");
    QTest::newRow("test login") << false;
    QTest::newRow("selection") << true;
}

// The bound on a whole login runs until the login's own end: a test login's
// identity reads, a selection's initial reads (not its identity reads).
void TestCommunication::loginLimitEndsAtItsMarker()
{
    QFETCH(bool, real);
    FakeDevice dev;
    QVERIFY(dev.listen());
    Communication hub;
    RecordingCommCB cb;
    hub.setCommCB(&cb);
    hub.bindModels();
    hub.setRealLogin(real);
    QStringList limited; // notice: whether the bound ran when it came
    // Keeps just the notices at the two possible ends of a login. The hide notice is taken for
    // INITED only, as ALLGET sends one too.
    cb.hook = [&](const QString& msg, const QString& data) {
        if (msg == YKNOTICE_CB_TCPINITCOMPLETED || msg == YKNOTICE_CB_TCPINIT_ALLGET
            || (msg == YKNOTICE_CB_UIHIDEBUSY && data == QLatin1String("INITED")))
            limited << msg + (hub.protocol().isLoginLimited() ? ":on" : ":off");
    };
    hub.loginRequest(dev.addressText(), QString());
    // The limit runs from the request itself, before the device has answered anything.
    QVERIFY(hub.protocol().isLoginLimited());
    const QString end = real ? YKNOTICE_CB_TCPINIT_ALLGET : YKNOTICE_CB_TCPINITCOMPLETED;
    QTRY_VERIFY_WITH_TIMEOUT(cb.names().contains(end), 60000);
    // For a selection the limit is still running at INITED and off at ALLGET. For a test login it
    // is off before completion is told, and so also at the hide notice that follows.
    const QStringList expected = real ? QStringList{"YKNOTICE_CB_UIHIDEBUSY:on", "YKNOTICE_CB_TCPINIT_ALLGET:off"}
                                      : QStringList{"YKNOTICE_CB_TCPINITCOMPLETED:off", "YKNOTICE_CB_UIHIDEBUSY:off"};
    QCOMPARE(limited, expected);
    QVERIFY(!cb.names().contains(YKNOTICE_CB_TCPTIMEOUT));
}

void TestCommunication::eachLoginKindHasItsLimit_data()
{
    // The same two rows serve both tests.
    loginLimitEndsAtItsMarker_data();
}

// A peer that answers every line without its tag keeps the reply guard
// content; only the whole login's limit ends it, and each kind of login
// runs on its own (the other is set out of reach).
void TestCommunication::eachLoginKindHasItsLimit()
{
    QFETCH(bool, real);
    const int reached = 1500;
    const int outOfReach = 3600 * 1000;
    // One limit is 1.5 seconds and the other an hour. If a login ran on the wrong one, the timeout
    // would not come within the 60 seconds waited below.
    const TimingOverride limits{{timing::loginLimitMs, real ? reached : outOfReach},
                                {timing::testLoginLimitMs, real ? outOfReach : reached}};
    FakeDevice dev;
    // Set before listening, so the very first answer already lacks its tag.
    dev.setFault(FakeDevice::Fault::TaglessAnswers);
    QVERIFY(dev.listen());
    Communication hub;
    RecordingCommCB cb;
    hub.setCommCB(&cb);
    hub.bindModels();
    hub.setRealLogin(real);
    hub.loginRequest(dev.addressText(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(cb.names().contains(YKNOTICE_CB_TCPTIMEOUT), 60000);
    // Without tags no marker comes back, so neither kind of login may be reported as finished.
    QVERIFY(!cb.names().contains(YKNOTICE_CB_TCPINITCOMPLETED));
    QVERIFY(!cb.names().contains(YKNOTICE_CB_TCPINIT_ALLGET));
}

void TestCommunication::dummyFinishedLogsIn()
{
    Hub h;
    QSignalSpy spy(&h.hub, &Communication::loginStateChanged);
    h.hub.recievedData(QStringLiteral("appinternal/dummy/finished:1"));
    // The states seen in these tests are 0 logged out, 1 login requested, 2 logged in and -1
    // failed.
    QCOMPARE(h.hub.loginState(), 2);
    QCOMPARE(spy.count(), 1);
}

// --- device creation over the wire ----------------------------------------

void TestCommunication::createDevice_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("inanlg"); // -1: unchanged
    QTest::addColumn<int>("outanlg");

    // Numbers of analogue inputs and outputs the hub sets from the model name.
    QTest::newRow("VR-5K") << "VR-5K" << 2 << 2;
    QTest::newRow("VR-7K") << "VR-7K" << 4 << 0;
    QTest::newRow("VQ-7K") << "VQ-7K" << 0 << 4;
    QTest::newRow("ZN-7K") << "ZN-7K" << 0 << 0;
    QTest::newRow("RP-53N") << "RP-53N" << -1 << -1;
    // A name with a suffix has to be handled like RP-53N itself: the same reads and the counts
    // left alone.
    QTest::newRow("RP-53N-X") << "RP-53N-X" << -1 << -1;
}

void TestCommunication::createDevice()
{
    QFETCH(QString, model);
    QFETCH(int, inanlg);
    QFETCH(int, outanlg);

    // What each model reads, from fresh models, in the order the hub calls
    // them.
    QStringList expected;
    {
        // Takes the reads of separate models, so the expectation follows the models when their
        // lists change; the test itself fixes which models are read and in what order.
        CommandRecorder rec;
        SystemKH3P system;
        InputKH3P input;
        GpiYK gpi;
        OutputKH3P output;
        MixKH3P mix;
        ExtKH3P ext;
        Rp53nDante dante;
        // A model needs its client before initialize(), which sends the reads through it.
        system.setMixerProtocol(rec.client());
        input.setMixerProtocol(rec.client());
        gpi.setMixerProtocol(rec.client());
        output.setMixerProtocol(rec.client());
        mix.setMixerProtocol(rec.client());
        ext.setMixerProtocol(rec.client());
        dante.setMixerProtocol(rec.client());
        system.initialize();
        input.initialize();
        gpi.initialize();
        // This family reads the Dante block before the outputs and skips the mix and ext models;
        // the others read outputs, mix and ext and skip Dante.
        if (model.startsWith(QLatin1String("RP-53N"))) {
            dante.initialize();
            output.initialize();
        } else {
            output.initialize();
            mix.initialize();
            ext.initialize();
        }
        expected = readItems(rec.commands());
    }

    FakeDevice dev;
    QVERIFY(dev.listen());
    // Scripted before the login, because the identity reads ask for the name and the hub chooses
    // its models by the answer.
    dev.setValue(QStringLiteral("DEVICE/NAME"), QLatin1Char('"') + model + QLatin1Char('"'));

    Hub h;
    // What an untouched hub starts with, needed for the rows that expect no change and for
    // counting the signals.
    const int inBefore = h.hub.systemKH3P().inanlg();
    const int outBefore = h.hub.systemKH3P().outanlg();
    SignalLog system(&h.hub.systemKH3P());
    h.hub.setRealLogin(true);
    h.hub.loginRequest(dev.addressText(), QString());
    // Checked straight after the request, before the event loop can deliver an answer.
    QCOMPARE(h.hub.loginState(), 1);
    QCOMPARE(h.hub.nowIp(), QStringLiteral("127.0.0.9"));
    QTRY_VERIFY_WITH_TIMEOUT(h.cb.names().contains(YKNOTICE_CB_TCPINIT_ALLGET), 30000);

    const QStringList lines = dev.lines();
    // The pattern allows whatever tag text follows the marker.
    const int from = lines.indexOf(QRegularExpression(QStringLiteral("^GET CID:INITED\\b.*")));
    const int to = lines.indexOf(QRegularExpression(QStringLiteral("^GET CID:ALLGET\\b.*")));
    QVERIFY(from >= 0 && to > from);
    // Takes the lines strictly between the markers: with them at 4 and 20, the 15 lines from index
    // 5. The identity reads before INITED are left out.
    QCOMPARE(readItems(lines.mid(from + 1, to - from - 1)), expected);

    QCOMPARE(h.hub.systemKH3P().inanlg(), inanlg < 0 ? inBefore : inanlg);
    QCOMPARE(h.hub.systemKH3P().outanlg(), outanlg < 0 ? outBefore : outanlg);
    // One signal for a real change and none otherwise; a model whose count equals the starting
    // value must stay quiet too.
    QCOMPARE(system.names.count(QStringLiteral("inanlgChanged")), (inanlg >= 0 && inanlg != inBefore) ? 1 : 0);
    QCOMPARE(system.names.count(QStringLiteral("outanlgChanged")), (outanlg >= 0 && outanlg != outBefore) ? 1 : 0);
    // The busy screen was shown and hidden for the batch.
    QVERIFY(h.cb.notices.contains(notice(YKNOTICE_CB_UISHOWBUSY, "ALLGET")));
    QVERIFY(h.cb.notices.contains(notice(YKNOTICE_CB_UIHIDEBUSY, "ALLGET")));
}

// --- meters and ticks -----------------------------------------------------

void TestCommunication::meterRouting_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("index");

    // Channels in the token count from 1 and the property's list from 0, so input 2 lands at index
    // 1.
    QTest::newRow("ANLGIN") << "anlgin/2/METER/PRE:7FFFFFFF" << "input" << "anlginPreMeterData" << 1;
    QTest::newRow("DANTEIN") << "DANTEIN/3/METER:7FFFFFFF" << "input" << "danteinMeterData" << 2;
    QTest::newRow("AESIN") << "aesin/1/METER:7FFFFFFF" << "input" << "aesinMeterData" << 0;
    QTest::newRow("MIX") << "Mix/2/METER:7FFFFFFF" << "mix" << "mixMeterData" << 1;
    QTest::newRow("ANLGOUT") << "anlgout/4/METER:7FFFFFFF" << "output" << "anlgoutMeterData" << 3;
    QTest::newRow("AESOUT") << "AESOUT/2/METER:7FFFFFFF" << "output" << "aesoutMeterData" << 1;
}

void TestCommunication::meterRouting()
{
    QFETCH(QString, token);
    QFETCH(QString, model);
    QFETCH(QString, property);
    QFETCH(int, index);
    Hub h;
    const QHash<QString, QObject*> models{
        {"input", &h.hub.inputKH3P()}, {"mix", &h.hub.mixKH3P()}, {"output", &h.hub.outputKH3P()}};
    const QByteArray name = property.toLatin1();
    // The meter has to start at rest, below -90 dB, or the value read after the token would prove
    // nothing.
    QVERIFY(listProperty(*models.value(model), name.constData()).at(index).toDouble() < -90.0);
    // Meter tokens have an entry of their own, apart from recievedData(). The check below adds 1.0
    // on both sides because comparing doubles in QCOMPARE is relative and does not work against
    // zero.
    h.hub.recievedMeter(token);
    // Full scale reads 0 dB.
    QCOMPARE(listProperty(*models.value(model), name.constData()).at(index).toDouble() + 1.0, 1.0);
}

void TestCommunication::meterFrames_data()
{
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QStringList>("expected");

    // An empty token ends a frame and releases the signals of the groups it touched. The second
    // empty token finds nothing new, so one signal is all there is.
    QTest::newRow("AES output only")
        << QStringList{"AESOUT/1/METER:7FFFFFFF", "", ""} << QStringList{"output:aesoutMeterDataChanged"};
    QTest::newRow("two empty tokens") << QStringList{"", ""} << QStringList{};
    // This block has no meters in the hub; the token is dropped and the frame's end stays quiet.
    QTest::newRow("DANTEOUT unrouted") << QStringList{"DANTEOUT/1/METER:7FFFFFFF", ""} << QStringList{};
    // Signals keep a fixed order whatever the order of arrival: AESOUT comes in first and is told
    // last, and two MIX tokens give one mix signal. The Dante and AES input signals stand in the
    // list twice, once right after the analogue input ones and once after the analogue outputs.
    QTest::newRow("every group once, in group order")
        << QStringList{"aesout/1/METER:1", "AESIN/1/METER:1", "DANTEIN/1/METER:1", "ANLGOUT/1/METER:1",
                       "MIX/1/METER:1", "MIX/2/METER:1", "ANLGIN/1/PRE:1", ""}
        << QStringList{"input:anlginPreMeterDataChanged", "input:anlginPostMeterDataChanged",
                       "input:anlginCompGrMeterDataChanged", "input:anlginSendMeterDataChanged",
                       "input:danteinMeterDataChanged", "input:aesinMeterDataChanged",
                       "mix:mixMeterDataChanged", "output:anlgoutMeterDataChanged",
                       "output:anlgoutLimiterIndicatorChanged", "input:danteinMeterDataChanged",
                       "input:aesinMeterDataChanged", "output:aesoutMeterDataChanged"};
}

void TestCommunication::meterFrames()
{
    QFETCH(QStringList, tokens);
    QFETCH(QStringList, expected);
    Hub h;
    CombinedSignalLog log;
    log.watch(&h.hub.inputKH3P(), "input");
    log.watch(&h.hub.mixKH3P(), "mix");
    log.watch(&h.hub.outputKH3P(), "output");
    for (const QString& t : tokens) {
        // Three silent ticks lift the watchdog to 3, well below the 11 that force the meters to
        // rest, so no reset signals mix into the log.
        for (int i = 0; i < 3; ++i)
            h.hub.tick();
        QCOMPARE(h.hub.meterWatchdog(), 3);
        h.hub.recievedMeter(t);
        // Every token, routed or not, empty or not, feeds the watchdog.
        QCOMPARE(h.hub.meterWatchdog(), 0);
    }
    QCOMPARE(log.names, expected);
}

void TestCommunication::renewalEvery61stTick_data()
{
    QTest::addColumn<bool>("meters");
    QTest::newRow("meters off: heartbeat") << false;
    QTest::newRow("meters on: meter request") << true;
}

void TestCommunication::renewalEvery61stTick()
{
    QFETCH(bool, meters);
    Hub h;
    // Without a login the timer would queue no renewal.
    h.logIn();
    h.hub.requestMeter(meters);
    // Taken after requestMeter(), so a line queued by the request itself is not mistaken for a
    // renewal.
    const int before = h.queued().size();
    // Sixty ticks pass without a new command, although the watchdog runs out on the way; its reset
    // touches only the models.
    for (int i = 0; i < 60; ++i)
        h.hub.tick();
    QCOMPARE(h.queued().size(), before);
    // The 61st tick queues exactly one line, and which one depends on whether meters are on.
    h.hub.tick();
    QCOMPARE(h.queued().mid(before), QStringList{meters ? kMeterLine : kHeartBeat});
    // The count starts over after a renewal: another 61 ticks bring one more line, two in all.
    for (int i = 0; i < 61; ++i)
        h.hub.tick();
    QCOMPARE(h.queued().size(), before + 2);
}

void TestCommunication::laterTimerContinuesTheCount()
{
    {
        Hub first;
        // Ticks are counted even by a hub that never logged in; it just queues nothing.
        for (int i = 0; i < 30; ++i)
            first.hub.tick();
        QVERIFY(first.queued().isEmpty());
    }
    Hub later;
    later.logIn();
    // 30 ticks here and 30 in the destroyed hub make 60, so the next one is the 61st. If the count
    // belonged to the hub, the heartbeat would be 30 ticks further away.
    for (int i = 0; i < 30; ++i)
        later.hub.tick();
    QVERIFY(later.queued().isEmpty());
    later.hub.tick();
    QCOMPARE(later.queued(), QStringList{kHeartBeat});
}

void TestCommunication::noBacklogWithoutConnection_data()
{
    QTest::addColumn<bool>("closedHere");
    QTest::addColumn<bool>("meters");
    QTest::newRow("closed from this side, heartbeat") << true << false;
    QTest::newRow("lost, meter request") << false << true;
}

// After the connection ends, the hub's timer queues nothing that only the
// next login would clear: an hour without a device is no backlog.
void TestCommunication::noBacklogWithoutConnection()
{
    QFETCH(bool, closedHere);
    QFETCH(bool, meters);
    FakeDevice dev;
    QVERIFY(dev.listen());
    Hub h;
    // With the default setting this is a test login, which ends at the completion notice waited
    // for below.
    h.hub.loginRequest(dev.addressText(), QString());
    QTRY_VERIFY_WITH_TIMEOUT(h.cb.names().contains(YKNOTICE_CB_TCPINITCOMPLETED), 30000);
    h.hub.requestMeter(meters);
    const QString renewal = meters ? kMeterLine : kHeartBeat;
    // The request itself goes out first (sends wait on the pacing timer), so
    // that the count below moves only for the renewal.
    QTRY_VERIFY_WITH_TIMEOUT(h.queued().isEmpty(), 30000);
    // An empty queue says only that the line left the client. The device must have it before the
    // lines are counted, or its late arrival would pass for a renewal.
    if (meters)
        QTRY_VERIFY_WITH_TIMEOUT(!dev.lines().filter(renewal).isEmpty(), 30000);
    // While connected the 61st tick sends the renewal.
    const int sent = dev.lines().filter(renewal).size();
    // A full period of ticks passes the renewal point once, wherever the shared count stands at
    // the start.
    for (int i = 0; i < timing::hubRenewTicks; ++i)
        h.hub.tick();
    QTRY_VERIFY_WITH_TIMEOUT(dev.lines().filter(renewal).size() > sent, 30000);

    // The two ways a connection ends, from this side or from the device, must leave the timer
    // equally quiet.
    if (closedHere)
        h.hub.disconnectFromServer();
    else
        dev.disconnectClient();
    QTRY_VERIFY_WITH_TIMEOUT(h.cb.names().contains(YKNOTICE_CB_TCPDISCONNECTED), 30000);
    // Ten periods would leave ten renewals in the queue if the hub went on sending.
    for (int i = 0; i < 10 * timing::hubRenewTicks; ++i)
        h.hub.tick();
    QCOMPARE(h.queued(), QStringList());
}

void TestCommunication::watchdogForcesRestOnce()
{
    // What the five resets emit, in their order, from fresh models.
    QStringList resets;
    {
        InputKH3P input;
        MixKH3P mix;
        OutputKH3P output;
        CombinedSignalLog log;
        log.watch(&input, "input");
        log.watch(&mix, "mix");
        log.watch(&output, "output");
        // The hub's order of resets. The comparison below is exact, so a reordering in the hub has
        // to be made here as well.
        input.forceResetPreMeter();
        input.forceResetPostMeter();
        input.forceResetCompGrMeter();
        mix.forceResetMeter();
        output.forceResetMeter();
        resets = log.names;
    }
    // Without this, an empty expectation would match a hub that resets nothing.
    QVERIFY(!resets.isEmpty());

    Hub h;
    CombinedSignalLog log;
    log.watch(&h.hub.inputKH3P(), "input");
    log.watch(&h.hub.mixKH3P(), "mix");
    log.watch(&h.hub.outputKH3P(), "output");
    // The second round shows that the watchdog is armed again after the meters came back.
    for (int round = 0; round < 2; ++round) {
        // Ten silent ticks are still tolerated.
        for (int i = 1; i <= 10; ++i)
            h.hub.tick();
        QVERIFY(log.names.isEmpty());
        h.hub.tick(); // the 11th silent tick
        QCOMPARE(log.names, resets);
        // -1 marks the resting state. Further ticks leave it there, so the reset is not repeated
        // during a long silence.
        QCOMPARE(h.hub.meterWatchdog(), -1);
        log.names.clear();
        h.hub.tick(); // the 12th
        h.hub.tick();
        QVERIFY(log.names.isEmpty());
        // Meters come back; the next silence resets again.
        h.hub.recievedMeter(QStringLiteral("DANTEOUT/1/METER:1"));
        // Even a meter token the hub routes nowhere counts as a sign of life and restarts the
        // count from 0, with no signal of its own.
        QCOMPARE(h.hub.meterWatchdog(), 0);
    }
}

namespace {
class CountingHub : public Communication
{
public:
    QList<int> tickedIds;

protected:
    // Notes the timer's id and then hands the event on, so the hub ticks as usual.
    void timerEvent(QTimerEvent* event) override
    {
        tickedIds << event->timerId();
        Communication::timerEvent(event);
    }
};
} // namespace

void TestCommunication::requestMeterTwiceKeepsOneTimer()
{
    // The one test here that lets the real timer run, at 5 ms.
    const TimingOverride fastTick{{timing::hubTickMs, 5}};
    CountingHub hub;
    // Asks the event dispatcher for the timers registered to this object, which also finds one
    // whose id the hub has forgotten.
    auto timers = [&hub] { return QAbstractEventDispatcher::instance()->registeredTimers(&hub).size(); };
    QCOMPARE(timers(), 0);
    hub.requestMeter(true);
    QCOMPARE(timers(), 1);
    QTRY_VERIFY(!hub.tickedIds.isEmpty());
    hub.requestMeter(true);
    QCOMPARE(timers(), 1);
    // Ids from before the second request are thrown away, so the ones checked below belong to the
    // time after it.
    hub.tickedIds.clear();
    QTRY_VERIFY(hub.tickedIds.size() >= 3);
    // A left-over timer would show up as a foreign id between those of the current one.
    for (int id : hub.tickedIds)
        QCOMPARE(id, hub.timerId());
    // Each request queues its own meter line, though the second starts no second timer.
    QCOMPARE(hub.protocol().queuedCommands().count(kMeterLine), 2);
    // Switching meters off keeps the heartbeat timer.
    hub.requestMeter(false);
    QCOMPARE(timers(), 1);
    QVERIFY(!hub.meterEnabled());
}

// --- bulk settings text ---------------------------------------------------

void TestCommunication::bulkText_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("asUrl");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("notSent");

    // Items outside the accepted blocks are dropped one at a time; the rest of the line is still
    // sent.
    QTest::newRow("foreign items dropped")
        << QByteArray("SET ANLGIN/1/MUTE:ON DEVICE/NAME:X FOO/1:2\r\n") << false
        << QStringList{"SET ANLGIN/1/MUTE:ON"} << QStringList{"DEVICE/NAME:X", "FOO/1:2"};
    // Command word and item are turned to upper case.
    QTest::newRow("lower case") << QByteArray("set anlgin/1/mute:on\r\n") << false
                                << QStringList{"SET ANLGIN/1/MUTE:ON"} << QStringList{};
    // A SET line is split into one command per item. DEVICE/SAMPLE passes although DEVICE/NAME
    // does not, and a quoted name keeps its space and its lower-case letters.
    QTest::newRow("every block, quoted name kept")
        << QByteArray("SET DEVICE/SAMPLE:48000 MIX/1/NAME:\"Bus a\" AESIN/1/MUTE:OFF DANTE/NETWORK/X:1\r\n")
        << false << QStringList{"SET DEVICE/SAMPLE:48000", "SET MIX/1/NAME:\"Bus a\"", "SET AESIN/1/MUTE:OFF"}
        << QStringList{"DANTE/NETWORK/X:1"};
    // A GET line is not split; it is queued as one command.
    QTest::newRow("GET line unchanged") << QByteArray("GET ANLGIN/1/NAME ANLGIN/2/NAME\r\n") << false
                                        << QStringList{"GET ANLGIN/1/NAME ANLGIN/2/NAME"} << QStringList{};
    // A SET without items, a word that only starts with GET, comments and blank lines leave
    // nothing but the frame.
    QTest::newRow("other lines ignored") << QByteArray("\r\n# note\r\nSET\r\nSET \r\nGETX\r\n") << false
                                         << QStringList{} << QStringList{};
    // The length is given because the text holds a NUL, at which a plain C string would end: 19
    // bytes for the first line and 20 for the second make 39. What stands before the NUL in the
    // second line is no command.
    QTest::newRow("NUL ends the text") << QByteArray("SET MIX/1/MUTE:ON\r\nSE\0T MIX/2/MUTE:ON\r\n", 39)
                                       << false << QStringList{"SET MIX/1/MUTE:ON"} << QStringList{};
    QTest::newRow("file URL") << QByteArray("SET GPI/LED/MODE:X\r\n") << true << QStringList{"SET GPI/LED/MODE:X"}
                              << QStringList{};
    // APPINTERNAL items act inside the client and are refused in any case. One such item takes the
    // whole GET line with it, so the harmless read beside it is not sent either.
    QTest::newRow("local actions refused")
        << QByteArray("GET APPINTERNAL/IMPORT_READY:1\r\nget appinternal/showbusy:X\r\n"
                      "GET ANLGIN/1/NAME APPINTERNAL/UIMESSAGE:hi\r\nSET MIX/1/MUTE:ON\r\n")
        << false << QStringList{"SET MIX/1/MUTE:ON"}
        << QStringList{"APPINTERNAL/IMPORT_READY:1", "appinternal/showbusy:X", "APPINTERNAL/UIMESSAGE:hi"};
}

void TestCommunication::bulkText()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, asUrl);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, notSent);
    QTemporaryDir dir;
    // The space in the name is percent-encoded in the URL form, so that row works only if the URL
    // is turned back into a local path.
    const QString path = writeFile(dir, QStringLiteral("bulk settings.txt"), content);
    QVERIFY(!path.isEmpty());

    Hub h;
    DebugCapture debug;
    h.hub.nagashikomi(asUrl ? QUrl::fromLocalFile(path).toString() : path);

    const QStringList expected = bulkQueued(sent);
    // Compares the complete queue, so anything sent beyond the expected commands fails the row.
    QCOMPARE(h.queued(), expected);
    QVERIFY(h.cb.notices.isEmpty());
    // Each dropped item must be named in the debug output, on one line together with the
    // "not_send:" mark.
    for (const QString& item : notSent) {
        bool found = false;
        for (const QString& line : debug.lines)
            found = found || (line.contains(QLatin1String("not_send:")) && line.contains(item));
        QVERIFY2(found, qPrintable(item));
    }
    // No transfer was started by the text.
    QCOMPARE(h.hub.protocol().getTransferState(), int(MixerProtocol::TransferIdle));
}

void TestCommunication::bulkTextLineEnds()
{
    const QByteArray lf("SET ANLGIN/1/MUTE:ON ANLGIN/2/MUTE:OFF\nGET ANLGIN/1/NAME\nset mix/1/mute:on\n");
    QByteArray crlf = lf;
    // The same text with the other line end; nothing else differs between the two runs.
    crlf.replace("\n", "\r\n");
    QTemporaryDir dir;
    QStringList result[2];
    int i = 0;
    for (const QByteArray& content : {lf, crlf}) {
        Hub h;
        h.hub.nagashikomi(writeFile(dir, QStringLiteral("f%1.txt").arg(i), content));
        result[i++] = h.queued();
    }
    QCOMPARE(result[0], result[1]);
    // Equal results alone could also mean that both are empty, so the content is pinned too.
    QCOMPARE(result[0], bulkQueued({"SET ANLGIN/1/MUTE:ON", "SET ANLGIN/2/MUTE:OFF", "GET ANLGIN/1/NAME",
                                    "SET MIX/1/MUTE:ON"}));
}

// A lone CR ends a line as LF and CR LF do; an item holding any other
// control character is not sent, and the file's message says so once the
// batch is through.
void TestCommunication::bulkTextLineEndsAndControls_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("refused");

    QTest::newRow("lone CR") << QByteArray("SET ANLGIN/1/MUTE:ON\rSET MIX/1/MUTE:ON\r")
                             << QStringList{"SET ANLGIN/1/MUTE:ON", "SET MIX/1/MUTE:ON"} << false;
    // The last line has no line end and is still sent.
    QTest::newRow("lone CR before GET") << QByteArray("GET ANLGIN/1/NAME\rset mix/2/mute:off")
                                        << QStringList{"GET ANLGIN/1/NAME", "SET MIX/2/MUTE:OFF"} << false;
    QTest::newRow("mixed ends")
            << QByteArray("SET MIX/1/MUTE:ON\r\nGET MIX/1/NAME\nSET MIX/2/MUTE:ON\rSET MIX/3/MUTE:ON")
            << QStringList{"SET MIX/1/MUTE:ON", "GET MIX/1/NAME", "SET MIX/2/MUTE:ON", "SET MIX/3/MUTE:ON"} << false;
    // The extra CR makes an empty line, which is ignored.
    QTest::newRow("CR CR LF") << QByteArray("SET MIX/1/MUTE:ON\r\r\nSET MIX/2/MUTE:ON\r\n")
                              << QStringList{"SET MIX/1/MUTE:ON", "SET MIX/2/MUTE:ON"} << false;
    // A tab does not separate items. The text on both sides of it is one item, refused as a whole,
    // while the item after the space goes out.
    QTest::newRow("tab inside an item")
            << QByteArray("SET ANLGIN/1/MUTE:ON\tANLGIN/2/MUTE:OFF MIX/1/MUTE:ON\r\n")
            << QStringList{"SET MIX/1/MUTE:ON"} << true;
    // The literal is split because B is a hex digit and would otherwise be read as part of the \x
    // escape.
    QTest::newRow("control in a quoted name") << QByteArray("SET MIX/1/NAME:\"A\x01" "B\" MIX/2/MUTE:ON\r\n")
                                              << QStringList{"SET MIX/2/MUTE:ON"} << true;
    // A GET line is judged as a whole, so one control character keeps all of it back.
    QTest::newRow("escape in a GET line") << QByteArray("GET ANLGIN/1/NAME\x1b[2J\r\nSET MIX/1/MUTE:ON")
                                          << QStringList{"SET MIX/1/MUTE:ON"} << true;
    // DEL counts as a control character although its code, 0x7F, lies above the printable range.
    QTest::newRow("DEL") << QByteArray("SET MIX/1/MUTE:O\x7fN\r\n") << QStringList{} << true;
    // Vertical tab and form feed neither end a line nor separate items, so both settings form one
    // refused item and nothing is sent.
    QTest::newRow("vertical tab and form feed") << QByteArray("SET MIX/1/MUTE:ON\x0b\x0cMIX/2/MUTE:ON\n")
                                                << QStringList{} << true;
}

void TestCommunication::bulkTextLineEndsAndControls()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, sent);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("settings.txt"), content);
    QVERIFY(!path.isEmpty());
    Hub h;
    h.hub.nagashikomi(path);
    QStringList expected = bulkQueued(sent);
    // Queued behind the closing tag, so the message is shown after the batch has been worked off.
    if (refused)
        expected << "GET APPINTERNAL/UIMESSAGE:Items of the settings file that hold control characters were not sent.";
    QCOMPARE(h.queued(), expected);
    // At this point the message is only a command in the queue and has not reached the device
    // entry.
    QVERIFY(h.cb.notices.isEmpty());
}

void TestCommunication::bulkFileRefused_data()
{
    QTest::addColumn<qint64>("size"); // -1: no file
    QTest::newRow("missing") << qint64(-1);
    // One byte over the limit is the smallest size that has to be refused.
    QTest::newRow("over 4 MiB") << Communication::MaxBulkFileBytes + 1;
}

void TestCommunication::bulkFileRefused()
{
    QFETCH(qint64, size);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("settings.txt"));
    if (size >= 0) {
        // Starts with a valid command, so an empty queue proves that the file was refused whole
        // and not sent up to the limit.
        QByteArray content("SET MIX/1/MUTE:ON\r\n");
        // Filler brings the file to exactly the wanted size.
        content += QByteArray(int(size - content.size()), 'x');
        path = writeFile(dir, QStringLiteral("settings.txt"), content);
    }
    Hub h;
    h.hub.nagashikomi(path);
    QCOMPARE(h.cb.names(), QStringList{YKNOTICE_CB_UIMESSAGE});
    // A notice ending in the bar would carry no text for the user.
    QVERIFY(!h.cb.notices.first().endsWith(QLatin1Char('|')));
    // Not even the busy frame is queued, so no busy screen is left standing.
    QVERIFY(h.queued().isEmpty());
}

// --- preset import --------------------------------------------------------

void TestCommunication::importSlotChoice_data()
{
    QTest::addColumn<int>("used"); // slots 1..used are in use
    QTest::addColumn<int>("slot"); // 0: no free slot

    QTest::newRow("slot 3") << 2 << 3;
    QTest::newRow("slot 1") << 0 << 1;
    QTest::newRow("all ten used") << 10 << 0;
}

void TestCommunication::importSlotChoice()
{
    QFETCH(int, used);
    QFETCH(int, slot);
    ExportedFileList files;
    // The global points to a local object and has to be cleared before that goes out of scope.
    g_exportedFile = &files;
    QByteArray image(4096, '\0');
    // Stepping by 7 runs through all 256 byte values before it repeats, so a buffer that is
    // shifted or cut short does not match.
    for (int i = 0; i < image.size(); ++i)
        image[i] = char(i * 7);
    QFile f(files.filePath(QStringLiteral("Stage.r53p")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(image), qint64(image.size()));
    // Closed so that the bytes are on disk when the hub reads the file.
    f.close();

    Hub h;
    // The import does not start at once. The hub remembers the file name and first reads which
    // presets are in use.
    h.hub.requestImportPreset(QStringLiteral("Stage.r53p"));
    QVERIFY(h.cb.notices.isEmpty());
    QCOMPARE(h.hub.protocol().getImportFileName(), QStringLiteral("Stage.r53p"));
    const QStringList read = h.queued();
    QCOMPARE(read.first(), QStringLiteral("GET APPINTERNAL/SHOWBUSY:PRESETGETFORIMPORT"));
    QVERIFY(read.contains(QStringLiteral("GET CID:PRESETGETFORIMPORT")));

    // Plays the device's answers. With used = 2, presets 1 and 2 report FALSE for cleared and 3 to
    // 10 report TRUE, so 3 is the first free one.
    for (int n = 1; n <= 10; ++n)
        h.hub.recievedData(QStringLiteral("PRESET/%1/CLEARED:%2").arg(n).arg(n <= used ? "FALSE" : "TRUE"));
    // The marker after the answers is what makes the hub decide; until then nothing more is
    // queued.
    h.hub.recievedData(QStringLiteral("CID:PRESETGETFORIMPORT"));

    // Skips the reads queued by the request and leaves what the marker added.
    const QStringList after = h.queued().mid(read.size());
    if (slot != 0) {
        QCOMPARE(h.cb.notices, QStringList{notice(YKNOTICE_CB_UIHIDEBUSY, "PRESETGETFORIMPORT")});
        QCOMPARE(after, QStringList{"GET APPINTERNAL/IMPORT_READY"});
        // The file's bytes lie ready for the transfer before the command that starts it is worked
        // off.
        QCOMPARE(h.hub.protocol().getTransferBuffer(), image);
    } else {
        QCOMPARE(h.cb.notices, (QStringList{notice(YKNOTICE_CB_UIHIDEBUSY, "PRESETGETFORIMPORT"),
                                            notice(YKNOTICE_CB_UIMESSAGE, "This device has max number of presets.")}));
        // With no free slot the hub ends the import's own busy screen and keeps no data for a
        // transfer.
        QCOMPARE(after, QStringList{"GET APPINTERNAL/HIDEBUSY:IMPORT"});
        QVERIFY(h.hub.protocol().getTransferBuffer().isEmpty());
    }
    g_exportedFile = nullptr;
}

void TestCommunication::importOfUnreadableFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // An empty kind means that the test creates nothing under this name.
    QTest::newRow("missing") << "missing.r53p" << "" << "File not found.";
    QTest::newRow("empty") << "empty.r53p" << "empty" << "The file is empty.";
    QTest::newRow("folder") << "folder.r53p" << "folder" << "Not a file.";
    // Twice the 1 MiB limit.
    QTest::newRow("2 MiB") << "big.r53p" << "big" << "The file is larger than 1 MiB.";
    // A name that leads out of the work folder is refused as a name, with a reason different from
    // that of a missing file.
    QTest::newRow("outside the folder") << "../x.r53p" << "" << "Invalid file name.";
}

void TestCommunication::importOfUnreadableFile()
{
    QFETCH(QString, fileName);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    ExportedFileList files;
    g_exportedFile = &files;
    // The folder has to exist before files can be created in it.
    QVERIFY(QDir().mkpath(files.workDir()));
    const QString path = files.filePath(fileName);
    if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (!kind.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Sets the size without writing 2 MiB of content.
        if (kind == "big")
            QVERIFY(f.resize(2 * 1024 * 1024));
    }

    Hub h;
    h.hub.requestImportPreset(fileName);
    // The message has three lines: the heading, the name as requested and the reason, for example
    // "The file is empty.".
    QCOMPARE(h.cb.notices,
             QStringList{notice(YKNOTICE_CB_UIMESSAGE, "IMPORT ERROR\n" + fileName + "\n" + reason)});
    QVERIFY(h.queued().isEmpty());
    // Even if the device answers a marker, nothing is imported.
    h.hub.recievedData(QStringLiteral("CID:PRESETGETFORIMPORT"));
    QVERIFY(h.queued().isEmpty());
    QVERIFY(h.hub.protocol().getTransferBuffer().isEmpty());
    g_exportedFile = nullptr;
    // Cleans up for the next row. A folder needs the recursive removal, and removing a file that
    // was never made just returns false.
    if (kind == "folder")
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
}

void TestCommunication::strayImportMarkerStartsNothing()
{
    ExportedFileList files;
    // Data is ready here, which shows that it is the missing request that holds the import back,
    // not missing data.
    files.setBuffer(QByteArray(4096, 'x'));
    g_exportedFile = &files;
    Hub h;
    h.hub.recievedData(QStringLiteral("CID:PRESETGETFORIMPORT"));
    // The busy screen is hidden all the same; the marker counts for that whether or not an import
    // was asked for.
    QCOMPARE(h.cb.notices, QStringList{notice(YKNOTICE_CB_UIHIDEBUSY, "PRESETGETFORIMPORT")});
    QVERIFY(h.queued().isEmpty());
    g_exportedFile = nullptr;
}

// --- notices --------------------------------------------------------------

void TestCommunication::notices_data()
{
    QTest::addColumn<QString>("msg");
    QTest::addColumn<QString>("data");
    QTest::addColumn<bool>("passedOn");
    QTest::addColumn<QString>("presetSignal"); // first signal of the preset list, or empty

    // The hub acts on this notice itself, through the preset list, and still passes it on.
    QTest::newRow("disconnected") << QString(YKNOTICE_CB_TCPDISCONNECTED) << QString() << true
                                  << "presetListCompleted";
    // The export and import results end in the hub and do not reach the device entry under their
    // own names.
    QTest::newRow("export received") << QString(YKNOTICE_CB_EXPORT_RECEIVED) << "a.r53p" << false << "";
    QTest::newRow("export error") << QString(YKNOTICE_CB_EXPORT_ERROR) << "a.r53p" << false << "";
    QTest::newRow("import finished") << QString(YKNOTICE_CB_IMPORT_FINISHED) << "NO:3:NAME:a.r53p" << false << "";
    QTest::newRow("message") << QString(YKNOTICE_CB_UIMESSAGE) << "hello" << true << "";
    // Names are compared with their case, so this one is unknown to the hub and goes straight
    // through.
    QTest::newRow("other case is another name") << "yknotice_cb_import_finished" << "x" << true << "";
}

void TestCommunication::notices()
{
    QFETCH(QString, msg);
    QFETCH(QString, data);
    QFETCH(bool, passedOn);
    QFETCH(QString, presetSignal);
    // Both entries, from the client and from the screens, must treat a notice alike. A new hub for
    // each pass keeps the first from influencing the second.
    for (bool fromUi : {false, true}) {
        Hub h;
        SignalLog preset(&h.hub.presetList());
        if (fromUi)
            h.hub.informFromUI(msg, data);
        else
            h.hub.inform(msg, data);
        // Looks for this one notice only, since the hub may send others while handling it.
        QCOMPARE(h.cb.notices.contains(msg + QLatin1Char('|') + data), passedOn);
        if (!presetSignal.isEmpty())
            QVERIFY(preset.names.contains(presetSignal));
    }
}

void TestCommunication::failureSlots()
{
    Hub h;
    QSignalSpy spy(&h.hub, &Communication::loginStateChanged);
    // The client's signals are fired by hand, so no device has to refuse a login.
    emit h.hub.protocol().passwordFailed();
    QCOMPARE(h.hub.loginState(), -1);
    emit h.hub.protocol().anotherUserAlreadyConnected();
    emit h.hub.protocol().errorFromTCP();
    QCOMPARE(h.hub.loginState(), -1);
    // The signal comes with each failure, even though the state stays at -1 after the first.
    QCOMPARE(spy.count(), 3);
    // The TCP error sets the state but sends no notice of its own.
    QCOMPARE(h.cb.names(), (QStringList{YKNOTICE_CB_TCPINITLOGINFAILED, YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED}));
    h.hub.logoutRequest();
    // Logging out also clears a failed state.
    QCOMPARE(h.hub.loginState(), 0);
}

void TestCommunication::directMessageWithoutEngine()
{
    Hub h;
    // Messages for an engine that is not there have to be dropped without a command or a notice.
    h.hub.directMessageToVTCP(QStringLiteral("STOP_TIMER"), QString());
    h.hub.directMessageToVTCP(QStringLiteral("METER_RANDOM"), QStringLiteral("ON"));
    QVERIFY(h.queued().isEmpty());
    QVERIFY(h.cb.notices.isEmpty());
}

void TestCommunication::destructionIsSilent()
{
    FakeDevice dev;
    QVERIFY(dev.listen());
    // Declared before the hub, so it is still alive for whatever the hub might send while it is
    // destroyed.
    RecordingCommCB cb;
    auto hub = std::make_unique<Communication>();
    hub->setCommCB(&cb);
    hub->bindModels();
    hub->loginRequest(dev.addressText(), QString());
    QTRY_VERIFY(cb.names().contains(YKNOTICE_CB_TCPINITCOMPLETED));
    hub->requestMeter(true);
    // The meter line must have arrived before the lines are counted, or it could come in later and
    // look like a farewell.
    QTRY_VERIFY(!dev.lines().filter(kMeterLine).isEmpty());
    cb.notices.clear();
    const int lines = dev.lines().size();
    // Destroys the hub in the middle of a live connection with its timer running.
    hub.reset();
    // The disconnect caused by the teardown must not be reported; by then the hub's models may be
    // half gone.
    QVERIFY(cb.notices.isEmpty());
    // Waits until the device has seen the connection end, so a last line sent on closing would be
    // in the count below.
    QTRY_VERIFY(!dev.isClientConnected());
    QCOMPARE(dev.lines().size(), lines);
}

QTEST_MAIN(TestCommunication)
#include "tst_communication.moc"
