// What the window shows is what the device in front of it holds: a real
// login starts every model afresh, and an error answer is no value.
#include "presetfolder.h"
#include "propertysnapshot.h"
#include "combinedsignallog.h"

#include "fakedevice.h"
#include "login/ssdpreply.h"
#include "login/udpyk.h"
#include "models/commcb.h"
#include "models/communication.h"
#include "models/hubsharedstate.h"
#include "notices.h"
#include "startup.h"
#include "timing.h"
#include "timingoverride.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/offlineeditfile.h"

#include <QLoggingCategory>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Models = QVector<QPair<QString, QObject*>>;

// A hub's models by the names the screens know them by, in publishing order.
Models modelsOf(Communication& hub)
{
    return {{"inputKH3P", &hub.inputKH3P()},   {"mixKH3P", &hub.mixKH3P()},   {"outputKH3P", &hub.outputKH3P()},
            {"systemKH3P", &hub.systemKH3P()}, {"gpiyk", &hub.gpiYK()},       {"presetyk", &hub.presetList()},
            {"extKH3P", &hub.extKH3P()},       {"rp53nDante", &hub.rp53nDante()}};
}

// Every property of every model, "tag.name=value".
QStringList stateOf(const Models& models)
{
    QStringList lines;
    for (const auto& m : models) {
        for (const QString& line : propertySnapshot(*m.second))
            lines << m.first + u'.' + line;
    }
    return lines;
}

// The lines of `actual` that `expected` does not hold, for a readable failure.
QString differences(const QStringList& actual, const QStringList& expected)
{
    QStringList out;
    for (int i = 0; i < actual.size(); ++i) {
        if (i >= expected.size() || actual.at(i) != expected.at(i))
            out << actual.at(i) + QStringLiteral("  (expected ") + expected.value(i) + u')';
    }
    return out.join(u'\n');
}

class Notices final : public CommCB
{
public:
    void inform(QString msg, QString data) override { names << msg + u'|' + data; }
    QStringList names;
};

// Every signal of every model, "tag:signal", in firing order.
struct ModelSignals : CombinedSignalLog
{
    explicit ModelSignals(const Models& models)
    {
        for (const auto& m : models)
            watch(m.second, m.first);
    }
};

// A hub that is nobody's: its notices are recorded, its client connects only
// when a test logs it in.
struct Hub
{
    Communication hub;
    Notices notices;
    Hub()
    {
        hub.setCommCB(&notices);
        hub.bindModels();
    }
    Models models() { return modelsOf(hub); }
    // Reply items as the device sends them; "meter:" items as meter lines,
    // "create:<model>" sets the hub up for a model as INITED does,
    // "recall:<n>" recalls preset n as the preset page does.
    void feed(const QStringList& items)
    {
        for (const QString& item : items) {
            if (item.startsWith(QLatin1String("meter:")))
                hub.recievedMeter(item.mid(6));
            else if (item.startsWith(QLatin1String("create:")))
                hub.createDevice(item.mid(7));
            else if (item.startsWith(QLatin1String("recall:")))
                hub.presetList().load(item.mid(7).toInt());
            else
                hub.recievedData(item);
        }
    }
};

// Records the names start-up publishes to the screens.
class PublishedNames : public ContextSink
{
public:
    using ContextSink::setContextProperty;
    void setContextProperty(const QString& name, const QVariant& value) override
    {
        if (QObject* object = value.value<QObject*>())
            objects << qMakePair(name, object);
    }
    Models objects;
};

constexpr int kLoginWaitMs = 60000;

} // namespace

class TestDeviceState : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void errorAnswerIsNoValue_data();
    void errorAnswerIsNoValue();
    void quotedErrIsAName_data();
    void quotedErrIsAName();
    void errorModelNameStillTimesOut();

    void realLoginStartsAfresh_data();
    void realLoginStartsAfresh();
    void testLoginKeepsTheModels();

    void everyMixerShowsItsOwnState_data();
    void everyMixerShowsItsOwnState();
    void cleanupTestCase();

private:
    // Where the virtual stage box keeps its preset slots.
    std::unique_ptr<ExportedFileList> m_exported;
    std::unique_ptr<OfflineEditedFileList> m_offline;
    // The virtual devices, listed as discovery lists them.
    std::unique_ptr<UdpMachineList> m_list;
    // What the screens are given, less what outlives a device on purpose.
    Models m_published;
    int m_allGet = 0;

    bool select(const QString& address);
    QStringList freshLoginState(const QString& address);
    TimingOverride m_timing;
};

void TestDeviceState::initTestCase()
{
    f_qml_loaded = true;
    m_timing.set(timing::sendPacingMs, 0);
    m_timing.set(timing::virtualTickMs, 2);
    m_timing.set(timing::selectionSleepMs, 1);
    m_timing.set(timing::hubTickMs, 3600 * 1000);
    QLoggingCategory::setFilterRules(QStringLiteral("kelmara.presetrecord.debug=false"));
    presetfolder::reset();
    m_exported = std::make_unique<ExportedFileList>();
    m_offline = std::make_unique<OfflineEditedFileList>();
    g_exportedFile = m_exported.get();
    g_offlineEditedFile = m_offline.get();

    m_list = std::make_unique<UdpMachineList>();
    g_udpyk = m_list.get();
    connect(m_list.get(), &UdpMachineList::toUiInform, this, [this](const QString& act) {
        if (act != YKNOTICE_CB_TCPINIT_ALLGET)
            return;
        // As the main window does for the virtual device.
        m_exported->setVirtualDevice(true);
        m_list->selectedHub().presetList().setVirtualDevice(true);
        ++m_allGet;
    });
    for (int n = 1; n <= 8; ++n)
        m_list->takeReply(SsdpReply::cannedVirtualReply(), QHostAddress(QStringLiteral("127.0.0.%1").arg(n)));

    AppObjects objects;
    objects.udpyk = m_list.get();
    PublishedNames sink;
    Startup::publish(&sink, objects);
    // The log, the list, the hub's login state and address are no device's
    // values; everything else published is a model.
    static const QStringList notModels = {"bplog", "udpyk", "comm"};
    for (const auto& o : sink.objects) {
        if (!notModels.contains(o.first))
            m_published << o;
    }
    QCOMPARE(m_published.size(), 8);

    // The stage box first, with a handful of values of its own; the mixers
    // follow it, each after the one before.
    Communication& hub = m_list->selectedHub();
    QVERIFY(select(QStringLiteral("127.0.0.8")));
    hub.systemKH3P().setDanteName(QStringLiteral("Stage Left"));
    hub.inputKH3P().setAnlginFader(0, QStringLiteral("-5.0"));
    hub.outputKH3P().setDanteoutRouting(0, QStringLiteral("ANLGIN3"));
    hub.extKH3P().setAreaName(0, QStringLiteral("Hall"));
    hub.presetList().save(1, QStringLiteral("Show"));
    QTRY_COMPARE(hub.systemKH3P().danteName(), QStringLiteral("Stage Left"));
    QTRY_COMPARE(hub.inputKH3P().anlginFader().value(0), QStringLiteral("-5.0"));
    QTRY_COMPARE(hub.outputKH3P().danteoutRouting().value(0), QStringLiteral("ANLGIN3"));
    QTRY_COMPARE(hub.extKH3P().areaName().value(0), QStringLiteral("Hall"));
    QTRY_COMPARE(hub.presetList().slotName(1), QStringLiteral("Show"));
    QTRY_VERIFY(!hub.presetList().sortedNodes().isEmpty());
}

void TestDeviceState::init()
{
    HubSharedState::instance().reset();
}

void TestDeviceState::cleanupTestCase()
{
    m_list->closeDevice(QString());
    g_udpyk = nullptr;
    m_list.reset();
    g_exportedFile = nullptr;
    g_offlineEditedFile = nullptr;
}

// --- error answers ------------------------------------------------------------

void TestDeviceState::errorAnswerIsNoValue_data()
{
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<QString>("answer");

    QTest::newRow("channel name") << QStringList{"ANLGIN/2/NAME:\"Vox\""} << "ANLGIN/2/NAME:ERR1";
    QTest::newRow("channel name, a real device's word")
        << QStringList{"ANLGIN/2/NAME:\"Vox\""} << "ANLGIN/2/NAME:ERROR";
    QTest::newRow("channel level") << QStringList{"ANLGIN/1/FADER:-5.0"} << "ANLGIN/1/FADER:ERR1";
    QTest::newRow("gain") << QStringList{"ANLGIN/3/GAIN:30"} << "ANLGIN/3/GAIN:ERR1";
    QTest::newRow("trim") << QStringList{"ANLGIN/3/TRIM:1.0"} << "ANLGIN/3/TRIM:ERR1";
    QTest::newRow("select") << QStringList{"ANLGIN/3/SEL:MIC", "ANLGIN/3/TRIM:2.5"} << "ANLGIN/3/SEL:ERR1";
    QTest::newRow("Dante input name") << QStringList{"DANTEIN/4/NAME:\"Rack\""} << "DANTEIN/4/NAME:ERR1";
    QTest::newRow("Dante input route")
        << QStringList{"DANTEIN/4/DROUTING/DEVICENAME:\"Desk\""} << "DANTEIN/4/DROUTING/DEVICENAME:ERR1";
    QTest::newRow("AES level") << QStringList{"AESIN/2/FADER:-3.0"} << "AESIN/2/FADER:err";
    QTest::newRow("bus name") << QStringList{"MIX/1/NAME:\"Main\""} << "MIX/1/NAME:ERR1";
    QTest::newRow("bus level") << QStringList{"MIX/3/FADER:-10.0"} << "MIX/3/FADER:ERR1";
    QTest::newRow("send level") << QStringList{"MIX/2/ANLGIN/3/FADER:-10.0"} << "MIX/2/ANLGIN/3/FADER:ERR1";
    QTest::newRow("output name") << QStringList{"ANLGOUT/1/NAME:\"Amp\""} << "ANLGOUT/1/NAME:ERR1";
    QTest::newRow("output level") << QStringList{"ANLGOUT/1/FADER:-4.0"} << "ANLGOUT/1/FADER:ERR1";
    QTest::newRow("Dante output name") << QStringList{"DANTEOUT/2/NAME:\"Rec\""} << "DANTEOUT/2/NAME:ERR1";
    QTest::newRow("Dante output route") << QStringList{"DANTEOUT/2/ROUTING:MIX1"} << "DANTEOUT/2/ROUTING:ERR1";
    QTest::newRow("area name") << QStringList{"AREA/1/NAME:\"Hall\""} << "AREA/1/NAME:ERR1";
    QTest::newRow("area password") << QStringList{"AREA/2/PASSWORD:\"1234\""} << "AREA/2/PASSWORD:ERR1";
    QTest::newRow("unit ID") << QStringList{"DEVICE/UNITID:7"} << "DEVICE/UNITID:ERR1";
    QTest::newRow("Dante name") << QStringList{"DEVICE/DANTENAME:\"Stage Left\""} << "DEVICE/DANTENAME:ERR1";
    QTest::newRow("FPGA version") << QStringList{"DEVICE/VER/FPGA:1.5"} << "DEVICE/VER/FPGA:err1";
    QTest::newRow("admin password") << QStringList{"NETWORK/PASS:\"pw\""} << "NETWORK/PASS:ERR1";
    QTest::newRow("control holder") << QStringList{"PRIORITY/ID:\"CONSOLE-A\""} << "PRIORITY/ID:ERR1";
    QTest::newRow("GPI control") << QStringList{"GPI/CONTROL/FUNCTION:PRESET"} << "GPI/CONTROL/FUNCTION:ERR1";
    QTest::newRow("Dante module") << QStringList{"DANTE/INFO/MANUFACTURE:\"Maker\""} << "DANTE/INFO/MANUFACTURE:ERR1";
    QTest::newRow("current preset") << QStringList{"PRESET/CUR:3"} << "PRESET/CUR:ERR1";
    QTest::newRow("never reported") << QStringList{} << "ANLGOUT/3/NAME:ERR1";
}

void TestDeviceState::errorAnswerIsNoValue()
{
    QFETCH(QStringList, prelude);
    QFETCH(QString, answer);
    Hub h;
    const QStringList fresh = stateOf(h.models());
    h.feed(prelude);
    const QStringList before = stateOf(h.models());
    if (!prelude.isEmpty())
        QVERIFY2(before != fresh, "the prelude set nothing");
    ModelSignals changes(h.models());

    h.hub.recievedData(answer);

    QCOMPARE(changes.names, QStringList());
    QCOMPARE(stateOf(h.models()), before);
    QCOMPARE(h.hub.protocol().queuedCommands(), QStringList());
}

void TestDeviceState::quotedErrIsAName_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("name");

    QTest::newRow("channel") << "ANLGIN/2/NAME:\"ERR1\"" << "inputKH3P" << "anlginName" << 1 << "ERR1";
    QTest::newRow("bus") << "MIX/1/NAME:\"ERR-Main\"" << "mixKH3P" << "mixName" << 0 << "ERR-Main";
    QTest::newRow("Dante output") << "DANTEOUT/2/NAME:\"ERR1\"" << "outputKH3P" << "danteoutName" << 1 << "ERR1";
    QTest::newRow("area") << "AREA/1/NAME:\"ERR1\"" << "extKH3P" << "areaName" << 0 << "ERR1";
    QTest::newRow("area password") << "AREA/3/PASSWORD:\"ERR9\"" << "extKH3P" << "areaPassword" << 2 << "ERR9";
    QTest::newRow("Dante name") << "DEVICE/DANTENAME:\"ERR-rack\"" << "systemKH3P" << "danteName" << -1 << "ERR-rack";
}

void TestDeviceState::quotedErrIsAName()
{
    QFETCH(QString, item);
    QFETCH(QString, model);
    QFETCH(QString, property);
    QFETCH(int, entry);
    QFETCH(QString, name);
    Hub h;
    QObject* target = nullptr;
    for (const auto& m : h.models()) {
        if (m.first == model)
            target = m.second;
    }
    QVERIFY(target);
    ModelSignals changes(h.models());

    h.hub.recievedData(item);

    const QByteArray p = property.toLatin1();
    const QVariant value =
        entry < 0 ? target->property(p.constData()) : listProperty(*target, p.constData()).value(entry);
    QCOMPARE(value.toString(), name);
    QCOMPARE(changes.names, QStringList{model + u':' + property + QStringLiteral("Changed")});
}

// The model name still decides the login, error or not; no model takes it.
void TestDeviceState::errorModelNameStillTimesOut()
{
    Hub h;
    h.feed({"DEVICE/NAME:\"VR-7KIN/E\""});
    h.notices.names.clear();
    h.hub.recievedData(QStringLiteral("DEVICE/NAME:ERR1"));
    QCOMPARE(h.notices.names, (QStringList{QString(YKNOTICE_CB_MODELNAME) + "|ERR1",
                                            QString(YKNOTICE_CB_TCPTIMEOUT) + u'|'}));
    QCOMPARE(h.hub.modelName(), QStringLiteral("ERR1"));
    QCOMPARE(h.hub.systemKH3P().deviceName(), QStringLiteral("VR-7K/IN-E"));
}

// --- the reset at login ---------------------------------------------------------

void TestDeviceState::realLoginStartsAfresh_data()
{
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<QStringList>("emitted"); // none: the state outlives the login

    auto row = [](const char* tag, const QStringList& prelude, const QStringList& emitted) {
        QTest::newRow(tag) << prelude << emitted;
    };
    row("nothing reported", {}, {});
    row("one fader", {"ANLGIN/2/FADER:-5.0"}, {"inputKH3P:anlginFaderChanged(1)"});
    row("three faders, one signal each", {"ANLGIN/2/FADER:-5.0", "ANLGIN/4/FADER:-6.0", "AESIN/3/FADER:-3.0"},
        {"inputKH3P:anlginFaderChanged(1)", "inputKH3P:anlginFaderChanged(3)", "inputKH3P:aesinFaderChanged(2)"});
    row("name and mute", {"ANLGIN/1/NAME:\"Vox\"", "ANLGIN/1/MUTE:ON"},
        {"inputKH3P:anlginNameChanged", "inputKH3P:anlginMuteChanged"});
    row("meter level", {"meter:ANLGIN/1/METER/PRE:7FFFFFFF", "meter:"}, {"inputKH3P:anlginPreMeterDataChanged"});
    row("bus and send levels", {"MIX/4/FADER:-1.0", "MIX/2/ANLGIN/3/FADER:-10.0"},
        {"mixKH3P:mixFaderChanged(3)", "mixKH3P:mixAnlgin3FaderChanged(1)"});
    row("output route", {"DANTEOUT/2/ROUTING:MIX1"}, {"outputKH3P:danteoutRoutingChanged"});
    row("Dante name and unit ID", {"DEVICE/DANTENAME:\"Stage Left\"", "DEVICE/UNITID:7"},
        {"systemKH3P:danteNameChanged", "systemKH3P:unitIdChanged"});
    row("headroom follows the level", {"DEVICE/HEADROOM:REFLEVEL"},
        {"systemKH3P:meterHeadRoomChanged", "systemKH3P:meterHeadRoomForSettingChanged"});
    // Only the property changes: the device gave no answer.
    row("control answer", {"PRIORITY/SWITCH:OK"}, {"systemKH3P:responseChanged(false)"});
    row("recall waiting", {"PRESET/3/CLEARED:FALSE", "recall:3"},
        {"presetyk:compareChanged", "presetyk:recallChanged"});
    row("GPI", {"GPI/CONTROL/FUNCTION:PRESET"}, {"gpiyk:gpiControlFunctionChanged"});
    row("area", {"AREA/1/NAME:\"Hall\""}, {"extKH3P:areaNameChanged"});
    row("Dante module", {"DANTE/NETWORK/SWITCH:REDUNDANT"}, {"rp53nDante:networkSwitchChanged"});
    row("preset slots", {"PRESET/CUR:3", "PRESET/2/NAME:\"Show\"", "CID:PRESETGET"},
        {"presetyk:currentPresetChanged", "presetyk:sorted_listChanged"});
    // Tabs and strips follow these; the next device's own reports replace
    // them. The rate stays for the layout (it no longer counts as reported).
    row("model, counts, rate and mode stay",
        {"DEVICE/NAME:\"VR-5K/E\"", "create:VR-5K/E", "DEVICE/SAMPLE:96000", "DEVICE/MIXERMODE:MIXER"}, {});
}

void TestDeviceState::realLoginStartsAfresh()
{
    QFETCH(QStringList, prelude);
    QFETCH(QStringList, emitted);
    FakeDevice device;
    QVERIFY(device.listen());
    Hub h;
    const QStringList fresh = stateOf(h.models());
    h.feed(prelude);
    const QStringList before = stateOf(h.models());
    ModelSignals changes(h.models());

    h.hub.setRealLogin(true);
    h.hub.loginRequest(device.addressText(), QString());

    // Done before anything of the new login could be read.
    QCOMPARE(changes.names, emitted);
    const QStringList after = stateOf(h.models());
    // Nothing announced: the values themselves stay.
    const QStringList& expected = emitted.isEmpty() ? before : fresh;
    QVERIFY2(after == expected, qPrintable(differences(after, expected)));
}

void TestDeviceState::testLoginKeepsTheModels()
{
    FakeDevice device;
    QVERIFY(device.listen());
    Hub h;
    h.feed({"ANLGIN/2/FADER:-5.0", "DEVICE/DANTENAME:\"Stage Left\"", "AREA/1/NAME:\"Hall\""});
    const QStringList before = stateOf(h.models());
    ModelSignals changes(h.models());

    h.hub.setRealLogin(false);
    h.hub.loginRequest(device.addressText(), QString());

    QCOMPARE(changes.names, QStringList());
    QCOMPARE(stateOf(h.models()), before);
}

// --- every virtual mixer after the stage box -------------------------------------

bool TestDeviceState::select(const QString& address)
{
    const int before = m_allGet;
    m_list->selectDevice(address, QString());
    return QTest::qWaitFor([&] { return m_allGet > before; }, kLoginWaitMs);
}

// What a hub that never saw another device shows after logging in to the
// address: its start values and what that device answered.
QStringList TestDeviceState::freshLoginState(const QString& address)
{
    UdpMachineNode* listed = m_list->getNodeFromIP(address);
    if (!listed)
        return {};
    Hub h;
    h.hub.protocol().tcpRetry().socket.m_engine = &listed->engine();
    h.hub.setRealLogin(true);
    h.hub.loginRequest(address + QStringLiteral(":54726"), QString());
    const QString allGet = QString(YKNOTICE_CB_TCPINIT_ALLGET) + u'|';
    if (!QTest::qWaitFor([&] { return h.notices.names.contains(allGet); }, kLoginWaitMs))
        return {};
    const QStringList state = stateOf(h.models());
    h.hub.disconnectFromServer();
    return state;
}

void TestDeviceState::everyMixerShowsItsOwnState_data()
{
    QTest::addColumn<QString>("address");
    for (int n = 1; n <= 7; ++n)
        QTest::newRow(qPrintable(QStringLiteral("127.0.0.%1").arg(n))) << QStringLiteral("127.0.0.%1").arg(n);
}

void TestDeviceState::everyMixerShowsItsOwnState()
{
    QFETCH(QString, address);
    Communication& hub = m_list->selectedHub();
    const QStringList before = stateOf(m_published);

    const QStringList reference = freshLoginState(address);
    QVERIFY(!reference.isEmpty());
    QVERIFY(before != reference); // what the device before left would show
    QVERIFY(select(address));
    const QStringList shown = stateOf(m_published);

    // Each property holds its start value or what this device reported, as
    // a hub that never saw another device shows it.
    QVERIFY2(shown == reference, qPrintable(differences(shown, reference)));
    QStringList errors;
    for (const QString& line : shown) {
        if (line.section(u'=', 1).contains(QLatin1String("ERR"), Qt::CaseInsensitive))
            errors << line;
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    // Slots are no property: the stage box's saved slot is gone too.
    QCOMPARE(hub.presetList().slotName(1), QString());
    QVERIFY(hub.presetList().slotCleared(1));
}

QTEST_MAIN(TestDeviceState)
#include "tst_devicestate.moc"
