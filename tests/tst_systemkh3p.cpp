/*
 * Checks the system settings model from both sides: device reports are fed in and the resulting
 * properties and signals compared, and setters are called and the queued command texts compared. A
 * setter queues text and leaves the properties alone; they change with the device's reports, the
 * two channel counts excepted. Table cases hand their rows to shared checks, with feed() routing
 * each report to its block's handler. The identify cases use a separate TCP connection to a small
 * local server, and the last cases cover the QML contract, the reads at login and the mark for
 * reported values.
 */
#include "commandrecorder.h"
#include "constants.h"
#include "debugcapture.h"
#include "fakedevice.h"
#include "metasweep.h"
#include "mixerprotocol.h"
#include "models/mixkh3p.h"
#include "models/rp53ndante.h"
#include "models/systemkh3p.h"
#include "modeltest.h"
#include "notices.h"
#include "propertysnapshot.h"
#include "signallog.h"
#include "timing.h"
#include "timingoverride.h"
#include "wiresession.h"

#include <QMetaMethod>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <climits>
#include <cmath>
#include <functional>

using Call = std::function<void(SystemKH3P&)>;
// Lets the table carry a callable as a column: addColumn() and QFETCH() need the type known to the
// meta-type system. The macro specializes a template in the global namespace, so it stands outside
// the unnamed one below.
Q_DECLARE_METATYPE(Call)

namespace {

// A token as the reply parser gives it (DEVICE/NAME:"X"), handed to the
// block's handler without its block word, as the hub does.
void feed(SystemKH3P& model, const QString& token)
{
    // The first slash ends the block word: DEVICE/NAME:"VR-7KIN/E" gives DEVICE and
    // NAME:"VR-7KIN/E", with the slash in the value left alone. Only the block word is put in
    // upper case, since some values are case-sensitive.
    const int slash = token.indexOf('/');
    const QString block = token.left(slash).toUpper();
    const QString rest = token.mid(slash + 1);
    // The block words come from the product's own constants. A word that matches none fails the
    // test, so a misspelt row cannot pass as a report that the model ignores.
    if (block == Device::PARAM)
        model.receivedDataDevice(rest);
    else if (block == Battery::PARAM)
        model.receivedDataBattery(rest);
    else if (block == Led::PARAM)
        model.receivedDataLed(rest);
    else if (block == Network::PARAM)
        model.receivedDataNetwork(rest);
    else if (block == Remote::PARAM)
        model.receivedDataRemote(rest);
    else if (block == Fan::PARAM)
        model.receivedDataFan(rest);
    else if (block == Priority::PARAM)
        model.receivedDataPriority(rest);
    else
        QFAIL(qPrintable("no such block: " + token));
}

using Bound = BoundModel<SystemKH3P>;

// Restores the real address list when a test is done with its own.
struct AddressProviderScope
{
    explicit AddressProviderScope(QList<QHostAddress> addresses)
    {
        // The lambda keeps its own copy of the list, because the model may ask for the addresses
        // long after the constructor's argument is gone.
        SystemKH3P::setAddressProvider([addresses] { return addresses; });
    }
    // An empty function selects the real address list again. Being in the destructor, it also runs
    // when a failed check returns early from the test.
    ~AddressProviderScope() { SystemKH3P::setAddressProvider({}); }
};

// A listener on the identify port that keeps what each connection wrote.
class IdentifyServer : public QObject
{
    Q_OBJECT
public:
    // Connected before listening, so no connection can arrive unnoticed. The port is fixed by
    // CONTROL_PORT, so the tests tell their servers apart by loopback address and can run only one
    // at a time on each.
    bool listen(const QString& address)
    {
        connect(&m_server, &QTcpServer::newConnection, this, &IdentifyServer::accept);
        return m_server.listen(QHostAddress(address), CONTROL_PORT);
    }

    bool closeOnAccept = false;
    QList<QByteArray> received; // one entry per connection
    int ended = 0;              // connections the peer closed

private:
    void accept()
    {
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            // The entry is made before anything is read: a connection that writes nothing still
            // counts, as an empty text.
            const int index = received.size();
            received.append(QByteArray());
            s->setParent(this);
            if (closeOnAccept) {
                // The signals are not connected yet at this point, so the aborted connection is
                // counted by hand and the handlers below are skipped for it.
                s->abort();
                ++ended;
                continue;
            }
            // The index is captured and not a reference to the entry, since later connections make
            // the list grow and may move its contents. TCP may deliver the line in pieces, hence
            // the append.
            connect(s, &QTcpSocket::readyRead, this, [this, s, index] { received[index] += s->readAll(); });
            connect(s, &QTcpSocket::disconnected, this, [this, s, index] {
                // Bytes that came in together with the close are read before ended is raised, so a
                // test that waits for ended finds the whole text in received.
                received[index] += s->readAll();
                ++ended;
            });
        }
    }

    QTcpServer m_server;
};

// The full line as it arrives on the wire, with its line end. The word set is in lower case here,
// while the texts queued for the control connection begin with SET.
const QByteArray identifyLine("set DEVICE/IDENTIFY:EXE\r\n");

// The model's identify socket is its child, so the search finds it until it is really deleted.
// That deletion happens in the event loop, which is why the tests wait for it after a connection
// ends.
bool released(const SystemKH3P& model)
{
    return model.findChildren<QTcpSocket*>().isEmpty();
}

} // namespace

// Each case builds its own model, so the timing override is the one thing they share and they do
// not depend on each other's order.
class TestSystemKH3P : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void defaults();
    void parsers_data();
    void parsers();
    void channelCountsAreWritable();
    void frameSizeOfAWindow();

    void setters_data();
    void setters();
    void passwordNotice();

    void priorityRequestsAndAnswers();
    void myIdFromTheAddressList();
    void myIdOnALoopbackOnlyHost();

    void identifySendsOneLine();
    void identifyOneConnectionAtATime();
    void identifyPeerClosingOnAccept();
    void identifyReleasesOnlyTheSignallingSocket();
    void identifyRefusedIsReleased();
    void identifyModelDestroyedMidConnection();

    void metaObjectContract();
    void sweepEmitsNothing();
    void neverBoundModelsDropEverything();
    void screensBindByName();

    void wireInitialize();
    void loginStartsDirect();
    void modeReportedWithItsValue();

private:
    TimingOverride m_timing;
};

void TestSystemKH3P::initTestCase()
{
    m_timing.set(timing::sendPacingMs, 1);
}

void TestSystemKH3P::defaults()
{
    const SystemKH3P model;
    // Some values start outside their range: unitId, ledBrightness and dhcp at -1, the voltages at
    // NaN. This way a first report of 0 differs from the start and is announced. myId ends in
    // empty brackets because the test's network has loopback only.
    const QStringList expected{
        "deviceName=", "modelName=", "danteName=", "loginName=", "systemVersion=", "protocolVersion=",
        "fpgaVersion=", "serialNumber=", "samplingRate=0", "refLevel=0", "digitalRefLevel=0", "analogRefLevel=0",
        "unitId=-1", "mixermode=false", "hasGpi=false", "minVolt=nan", "alertVolt=nan", "currentVolt=nan",
        "alertStatus=false", "alertPermit=false", "ledBrightness=-1", "adminPassword=", "dhcp=-1", "dhcpIp=",
        "dhcpSubnet=", "dhcpGateway=", "manualIp=", "manualSubnet=", "manualGateway=", "macAddress=",
        "baudRate232c=57600", "palityBit232c=ODD", "stopBit232c=2", "dataLength232c=7", "fanDuty=0", "fanCount=0",
        "myId=KELDRON ()", "id=", "response=false", "idRequest=", "priorityIpPri=", "priorityIpSec=", "inanlg=0",
        "outanlg=0", "meterHeadRoom=0", "meterHeadRoomForSetting=-1",
    };
    QCOMPARE(propertySnapshot(model), expected);
}

// A row is fed its prelude reports first, then the token; emitted lists the signals of the token
// alone. The property column names one value to compare afterwards, so a report that changes two
// properties takes two rows.
void TestSystemKH3P::parsers_data()
{
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("debug"); // part of the expected debug line; empty: no line

    const auto row = [](const char* name, QStringList prelude, const QString& token, const QString& property,
                        const QVariant& value, QStringList emitted, const QString& debug = {}) {
        QTest::newRow(name) << prelude << token << property << value << emitted << debug;
    };
    // The device's form VR-7KIN/E is stored as VR-7K/IN-E: a slash goes in after the model and the
    // one before E becomes a dash.
    const QString vr7k = QStringLiteral("DEVICE/NAME:\"VR-7KIN/E\"");
    const QString serial = QStringLiteral("DEVICE/SERIAL:\"ABCDEFGHI\"");

    // Names and versions.
    row("name rewritten", {}, vr7k, "deviceName", "VR-7K/IN-E", {"deviceNameChanged", "hasGpiChanged"});
    row("name with -E has GPI", {}, vr7k, "hasGpi", true, {"deviceNameChanged", "hasGpiChanged"});
    // Silence here needs the comparison to be made after the rewriting: the raw VR-7KIN/E differs
    // from the stored name at each report.
    row("same name again is silent", {vr7k}, vr7k, "deviceName", "VR-7K/IN-E", {});
    row("stage box has GPI", {}, "DEVICE/NAME:\"RP-53N\"", "hasGpi", true, {"deviceNameChanged", "hasGpiChanged"});
    // hasGpi stays false and its signal still goes out with the new name, so a listener must read
    // the value and not take the signal for a change.
    row("VR-5K rewritten, no GPI, still announced", {}, "DEVICE/NAME:\"VR-5K/X\"", "deviceName", "VR-5K-X",
        {"deviceNameChanged", "hasGpiChanged"});
    row("VQ-7K rewritten", {}, "DEVICE/NAME:\"VQ-7KOUT/E\"", "deviceName", "VQ-7K/OUT-E",
        {"deviceNameChanged", "hasGpiChanged"});
    row("model name unquoted", {}, "DEVICE/MODELNAME:\"RP-53N\"", "modelName", "RP-53N", {"modelNameChanged"});
    row("dante name", {}, "DEVICE/DANTENAME:\"Stage-1\"", "danteName", "Stage-1", {"danteNameChanged"});
    // The quotes make this a name even though it begins with ERR, so it is stored whole.
    row("quoted dante name ERR kept", {}, "DEVICE/DANTENAME:\"ERR-rack\"", "danteName", "ERR-rack",
        {"danteNameChanged"});
    row("login name", {}, "DEVICE/LOGINNAME:\"Desk\"", "loginName", "Desk", {"loginNameChanged"});
    row("system version", {}, "DEVICE/VER/SYSTEM:V1.02B0003", "systemVersion", "1.02 Build0003",
        {"systemVersionChanged"});
    row("protocol version", {}, "DEVICE/VER/PROTOCOL:1.0", "protocolVersion", "1.0", {"protocolVersionChanged"});
    row("fpga version", {}, "DEVICE/VER/FPGA:1.5", "fpgaVersion", "1.5", {"fpgaVersionChanged"});
    row("quoted 9-character serial cut to 7", {}, serial, "serialNumber", "ABCDEFG", {"serialNumberChanged"});
    row("quoted serial repeated is announced again", {serial}, serial, "serialNumber", "ABCDEFG",
        {"serialNumberChanged"});
    row("sampling rate", {}, "DEVICE/SAMPLE:96000", "samplingRate", 96000,
        {"samplingRateChanged"});
    // A first report makes a value known, even one equal to its start.
    row("sampling rate not a number", {"DEVICE/SAMPLE:48000"}, "DEVICE/SAMPLE:4.8E4", "samplingRate", 0,
        {"samplingRateChanged"});
    // These keys are known but hold nothing to store: no signal is sent and the debug line is the
    // one trace. deviceName merely serves as a property that has to stay empty.
    row("reset report not needed", {}, "DEVICE/RESET:KEEP_ALL", "deviceName", "", {}, "不要?");
    row("identify report not needed", {}, "DEVICE/IDENTIFY:EXE", "deviceName", "", {}, "不要?");

    // Reference levels, unit ID and headroom.
    row("digital level truncated", {}, "DEVICE/REFLEVEL/DIGITAL:18.9", "digitalRefLevel", 18,
        {"digitalRefLevelChanged"});
    row("analog level", {}, "DEVICE/REFLEVEL/ANALOG:4", "analogRefLevel", 4,
        {"analogRefLevelChanged"});
    // The level needs its DIGITAL or ANALOG part; without one the report is noted in the debug
    // output and refLevel keeps its 0.
    row("reference level without a part", {}, "DEVICE/REFLEVEL:9", "refLevel", 0, {}, "未実装");
    row("unit id INF", {"DEVICE/UNITID:5"}, "DEVICE/UNITID:INF", "unitId", 0, {"unitIdChanged"});
    row("unit id truncated", {}, "DEVICE/UNITID:17.9", "unitId", 17, {"unitIdChanged"});
    // The start is no value: a first 0 is news.
    row("unit id 0 first", {}, "DEVICE/UNITID:0", "unitId", 0, {"unitIdChanged"});
    // The levels 9, 14, 16, 18 and 20 have the indexes 0 to 4, and index 5 of the setting stands
    // for following the digital level. With a digital level of 16 the meters therefore read index
    // 2 while the settings list shows 5.
    row("headroom follows the digital level: screens", {"DEVICE/REFLEVEL/DIGITAL:16"}, "DEVICE/HEADROOM:REFLEVEL",
        "meterHeadRoom", 2, {"meterHeadRoomChanged", "meterHeadRoomForSettingChanged"});
    row("headroom follows the digital level: setting", {"DEVICE/REFLEVEL/DIGITAL:16"},
        "DEVICE/HEADROOM:REFLEVEL", "meterHeadRoomForSetting", 5,
        {"meterHeadRoomChanged", "meterHeadRoomForSettingChanged"});
    // The digital level falls from 16 to 9, which moves the meters from index 2 to 0. The setting
    // stays at 5, so its signal is missing from the list.
    row("a new digital level moves the followed headroom",
        {"DEVICE/REFLEVEL/DIGITAL:16", "DEVICE/HEADROOM:REFLEVEL"}, "DEVICE/REFLEVEL/DIGITAL:9", "meterHeadRoom", 0,
        {"digitalRefLevelChanged", "meterHeadRoomChanged"});
    // A fixed 14 is index 1. If the headroom followed the level, 9 would turn it into 0.
    row("a new digital level leaves a fixed headroom", {"DEVICE/HEADROOM:14"}, "DEVICE/REFLEVEL/DIGITAL:9",
        "meterHeadRoom", 1, {"digitalRefLevelChanged"});
    row("headroom 20", {}, "DEVICE/HEADROOM:20", "meterHeadRoomForSetting", 4,
        {"meterHeadRoomChanged", "meterHeadRoomForSettingChanged"});
    // A headroom the settings list does not offer: the meters read it as
    // -20 dBFS, the list shows none.
    row("headroom 12", {}, "DEVICE/HEADROOM:12", "meterHeadRoomForSetting", -1,
        {"meterHeadRoomChanged", "meterHeadRoomForSettingChanged"});
    row("headroom 12 on the meters", {}, "DEVICE/HEADROOM:12", "meterHeadRoom", 4,
        {"meterHeadRoomChanged", "meterHeadRoomForSettingChanged"});
    // The meters already stand at 4 after the unlisted 12, so only the setting changes, from -1 to
    // 4.
    row("headroom 20 after 12", {"DEVICE/HEADROOM:12"}, "DEVICE/HEADROOM:20", "meterHeadRoomForSetting", 4,
        {"meterHeadRoomForSettingChanged"});
    // Far beyond the range of int, the number is handled like an unlisted headroom instead of
    // wrapping round to a listed one.
    row("headroom 1E20", {}, "DEVICE/HEADROOM:1E20", "meterHeadRoomForSetting", -1,
        {"meterHeadRoomChanged", "meterHeadRoomForSettingChanged"});
    // Unknown until reported: a first 9 shows in the settings list.
    row("headroom 9 first", {}, "DEVICE/HEADROOM:9", "meterHeadRoomForSetting", 0,
        {"meterHeadRoomForSettingChanged"});
    row("headroom 9 unchanged", {"DEVICE/HEADROOM:9"}, "DEVICE/HEADROOM:9", "meterHeadRoomForSetting", 0, {});
    // The lower-case word is no keyword and ends up like an unlisted headroom, with -1 in the
    // settings list.
    row("headroom reflevel is case-sensitive", {}, "DEVICE/HEADROOM:reflevel", "meterHeadRoomForSetting", -1,
        {"meterHeadRoomChanged", "meterHeadRoomForSettingChanged"});

    // Mixer mode: announced on every report.
    row("mixer mode", {}, "DEVICE/MIXERMODE:MIXER", "mixermode", true, {"mixermodeChanged"});
    row("mixer mode twice", {"DEVICE/MIXERMODE:MIXER"}, "DEVICE/MIXERMODE:MIXER", "mixermode", true,
        {"mixermodeChanged"});
    row("mixer mode is case-sensitive", {"DEVICE/MIXERMODE:MIXER"}, "DEVICE/MIXERMODE:mixer", "mixermode", false,
        {"mixermodeChanged"});
    row("unknown device key", {}, "DEVICE/FOO:1", "deviceName", "", {}, "receivedDataDevice");

    // Battery and LED.
    row("min volt", {}, "BATTERY/VOLT/MIN:12.5", "minVolt", 12.5, {"minVoltChanged"});
    row("alert volt 0 first", {}, "BATTERY/VOLT/ALERT:0", "alertVolt", 0.0, {"alertVoltChanged"});
    // NAN from the device is stored as 0. A stored NaN would be unequal even to itself and make
    // each repeat look like a change, which the next row rules out.
    row("min volt NAN reads 0", {"BATTERY/VOLT/MIN:12"}, "BATTERY/VOLT/MIN:NAN", "minVolt", 0.0, {"minVoltChanged"});
    row("min volt NAN again is silent", {"BATTERY/VOLT/MIN:12", "BATTERY/VOLT/MIN:NAN"}, "BATTERY/VOLT/MIN:NAN",
        "minVolt", 0.0, {});
    row("alert volt INF", {"BATTERY/VOLT/ALERT:11"}, "BATTERY/VOLT/ALERT:-INF", "alertVolt", 0.0,
        {"alertVoltChanged"});
    row("current volt", {}, "BATTERY/VOLT/CURRENT:13.1", "currentVolt", 13.1, {"currentVoltChanged"});
    row("current volt 0 first", {}, "BATTERY/VOLT/CURRENT:0", "currentVolt", 0.0, {"currentVoltChanged"});
    row("alert status", {}, "BATTERY/ALERT/STATUS:ON", "alertStatus", true, {"alertStatusChanged"});
    row("alert permit any case", {}, "BATTERY/ALERT/PERMIT:on", "alertPermit", true,
        {"alertPermitChanged"});
    row("brightness NAN", {}, "LED/BRIGHT:NAN", "ledBrightness", 0, {"ledBrightnessChanged"});
    row("brightness", {}, "LED/BRIGHT:3", "ledBrightness", 3, {"ledBrightnessChanged"});
    // The start is no value: a first 2 is news.
    row("brightness 2 first", {}, "LED/BRIGHT:2", "ledBrightness", 2, {"ledBrightnessChanged"});

    // Network.
    const QString pass = QStringLiteral("NETWORK/PASS:\" pw \"");
    // Blanks inside the quotes belong to the password and are kept; the row after next shows those
    // outside being dropped.
    row("password trimmed and unquoted", {}, pass, "adminPassword", " pw ", {"adminPasswordChanged"});
    row("quoted password repeated is announced again", {pass}, pass, "adminPassword", " pw ",
        {"adminPasswordChanged"});
    row("password with blanks outside quotes", {}, "NETWORK/PASS: pw ", "adminPassword", "pw",
        {"adminPasswordChanged"});
    // dhcp holds 0 for on, 1 for off and -1 for unknown or another word. The prelude sets it to 1
    // so that the value comes from the token.
    row("dhcp on any case", {"NETWORK/DHCP/ENABLE:OFF"}, "NETWORK/DHCP/ENABLE:on", "dhcp", 0, {"dhcpChanged"});
    row("dhcp on first", {}, "NETWORK/DHCP/ENABLE:ON", "dhcp", 0, {"dhcpChanged"});
    row("dhcp off", {}, "NETWORK/DHCP/ENABLE:OFF", "dhcp", 1, {"dhcpChanged"});
    row("dhcp other word", {"NETWORK/DHCP/ENABLE:ON"}, "NETWORK/DHCP/ENABLE:AUTO", "dhcp", -1, {"dhcpChanged"});
    row("dhcp address", {}, "NETWORK/DHCP/IP:10.0.0.2", "dhcpIp", "10.0.0.2", {"dhcpIpChanged"});
    row("dhcp subnet", {}, "NETWORK/DHCP/SUB:255.0.0.0", "dhcpSubnet", "255.0.0.0", {"dhcpSubnetChanged"});
    row("dhcp gateway", {}, "NETWORK/DHCP/GATE:10.0.0.1", "dhcpGateway", "10.0.0.1", {"dhcpGatewayChanged"});
    // Unlike an unknown key directly below NETWORK, an unknown DHCP part leaves no debug line.
    row("dhcp unknown part ignored quietly", {}, "NETWORK/DHCP/FOO:1", "dhcp", -1, {});
    row("manual address", {}, "NETWORK/IP:192.168.0.10", "manualIp", "192.168.0.10", {"manualIpChanged"});
    row("manual subnet", {}, "NETWORK/SUB:255.255.255.000", "manualSubnet", "255.255.255.000",
        {"manualSubnetChanged"});
    row("manual gateway", {}, "NETWORK/GATE:192.168.0.1", "manualGateway", "192.168.0.1", {"manualGatewayChanged"});
    row("mac pairs", {}, "NETWORK/MAC:001122AABBCC", "macAddress", "00:11:22:AA:BB:CC", {"macAddressChanged"});
    // The colons are put in for six pairs even when digits are missing: 0011 fills two pairs and
    // leaves four empty, so five colons remain.
    row("short mac", {}, "NETWORK/MAC:0011", "macAddress", "00:11::::", {"macAddressChanged"});
    row("unknown network key", {}, "NETWORK/FOO:1", "dhcp", -1, {}, "receivedDataNetwork");

    // Serial port and fan.
    row("baud rate", {}, "REMOTE/232/BAUD:38400", "baudRate232c", 38400, {"baudRate232cChanged"});
    // Another port number must not reach the 232 values, so the baud rate keeps its start of
    // 57600.
    row("other port", {}, "REMOTE/233/BAUD:38400", "baudRate232c", 57600, {}, "receivedDataRemote");
    row("parity", {}, "REMOTE/232/PALI:EVEN", "palityBit232c", "EVEN", {"palityBit232cChanged"});
    row("stop bits", {}, "REMOTE/232/STOP:1", "stopBit232c", 1, {"stopBit232cChanged"});
    row("data length", {}, "REMOTE/232/LEN:8", "dataLength232c", 8, {"dataLength232cChanged"});
    // The debug text differs from the row for another port: here the 232 handler was reached and
    // did not know the key.
    row("unknown serial key", {}, "REMOTE/232/FLOW:ON", "baudRate232c", 57600, {}, "receivedDataRemote232c");
    row("fan duty", {}, "FAN/DUTY:50", "fanDuty", 50, {"fanDutyChanged"});
    row("fan count", {}, "FAN/CNT:2", "fanCount", 2, {"fanCountChanged"});

    // Priority addresses.
    row("holder primary address", {}, "PRIORITY/NETWORK/IP/PRI:10.0.0.1", "priorityIpPri", "10.0.0.1",
        {"priorityIpPriChanged"});
    row("holder secondary address", {}, "PRIORITY/NETWORK/IP/SEC:10.0.1.1", "priorityIpSec", "10.0.1.1",
        {"priorityIpSecChanged"});
    row("holder third address", {}, "PRIORITY/NETWORK/IP/TER:1", "priorityIpPri", "", {}, "receivedDataPriority");
    row("unknown priority key", {}, "PRIORITY/MODE:1", "id", "", {}, "receivedDataPriority");
}

void TestSystemKH3P::parsers()
{
    QFETCH(QStringList, prelude);
    QFETCH(QString, token);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(QStringList, emitted);
    QFETCH(QString, debug);

    const auto feedOne = [](SystemKH3P& m, const QString& t) { feed(m, t); };
    checkReplyRow<SystemKH3P>(feedOne, {prelude, token, property, -1, value, emitted, debug},
                              {true, QStringLiteral("未実装")});
}

void TestSystemKH3P::channelCountsAreWritable()
{
    SystemKH3P model;
    SignalLog log(&model);
    // These two are the writable properties. Setting 16 a second time through the setter adds no
    // signal, so the log holds one entry for each property.
    QVERIFY(model.setProperty("inanlg", 16));
    QVERIFY(model.setProperty("outanlg", 4));
    model.setInanlg(16);
    QCOMPARE(log.take(), (QStringList{"inanlgChanged", "outanlgChanged"}));
    QCOMPARE(model.inanlg(), 16);
    QCOMPARE(model.outanlg(), 4);
}

void TestSystemKH3P::frameSizeOfAWindow()
{
    SystemKH3P model;
    QQuickWindow window;
    window.setGeometry(10, 20, 300, 200);
    QCOMPARE(model.frameSize(&window).size(), QSize(300, 200));
    // An object that is no window and a null pointer both give a null rectangle, so QML callers
    // need no check before the call.
    QVERIFY(model.frameSize(&model).isNull());
    QVERIFY(model.frameSize(nullptr).isNull());
}

// The prelude puts the model into a reported state before the call. The queued column lists the
// exact texts in order of sending; rows that expect none check that a refused value queues nothing
// at all.
void TestSystemKH3P::setters_data()
{
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QString>("debug"); // part of an expected debug line, or empty

    const auto row = [](const char* name, QStringList prelude, Call call, QStringList queued,
                        QStringList notices = {}, const QString& debug = {}) {
        QTest::newRow(name) << prelude << call << queued << notices << debug;
    };
    const QStringList none;
    const QStringList ipError{QString(YKNOTICE_CB_UIMESSAGE) + "=IP ADDRESS ERROR"};
    // The 25 letters a to y: the limit of 20 cuts the text after t, so a wrong cut shows at once.
    const QString password = QStringLiteral("abcdefghijklmnopqrstuvwxy");

    // Names: quotes and control characters removed, then trimmed.
    row("dante name trimmed and unquoted", {}, [](SystemKH3P& m) { m.setDanteName(" \"Stage 1\" "); },
        {"SET DEVICE/DANTENAME:\"Stage 1\""});
    row("dante name with a line break", {}, [](SystemKH3P& m) { m.setDanteName("A\nB"); },
        {"SET DEVICE/DANTENAME:\"AB\""});
    row("model name", {}, [](SystemKH3P& m) { m.setModelName("RP-53N"); }, {"SET DEVICE/MODELNAME:\"RP-53N\""});
    row("login name", {}, [](SystemKH3P& m) { m.setLoginName("\tDesk\r\n"); }, {"SET DEVICE/LOGINNAME:\"Desk\""});

    // Keep words.
    row("reset keeping Dante", {}, [](SystemKH3P& m) { m.reset(false, true); }, {"SET DEVICE/RESET:KEEP_DANTE"});
    // The first flag keeps the network and the second Dante: false, true gives KEEP_DANTE and both
    // give KEEP_ALL. reboot() uses the same words, with KEEP_NONE and KEEP_NETWORK in the rows
    // below.
    row("reset keeping all", {}, [](SystemKH3P& m) { m.reset(true, true); }, {"SET DEVICE/RESET:KEEP_ALL"});
    row("reboot keeping none", {}, [](SystemKH3P& m) { m.reboot(false, false); },
        {"SET DEVICE/REBOOT:KEEP_NONE"});
    row("reboot keeping the network", {}, [](SystemKH3P& m) { m.reboot(true, false); },
        {"SET DEVICE/REBOOT:KEEP_NETWORK"});

    // Identify over the control connection.
    row("identify", {}, [](SystemKH3P& m) { m.identify(0); }, {"SET DEVICE/IDENTIFY:EXE"});
    row("identify second mode", {}, [](SystemKH3P& m) { m.identify(1); }, {"SET DEVICE/IDENTIFY:AURIV"});
    row("identify 2", {}, [](SystemKH3P& m) { m.identify(2); }, none, {}, "未実装");

    // Reference levels: the analog level follows in a second text.
    row("digital 18 with analog 0", {"DEVICE/REFLEVEL/ANALOG:0"}, [](SystemKH3P& m) { m.setDigitalRefLevel(18); },
        {"SET DEVICE/REFLEVEL/DIGITAL:18", "SET DEVICE/REFLEVEL/ANALOG:0"});
    // Either analog level fits: with none reported, none is sent.
    row("digital 18 with analog unknown", {}, [](SystemKH3P& m) { m.setDigitalRefLevel(18); },
        {"SET DEVICE/REFLEVEL/DIGITAL:18"});
    // Each digital level allows certain analog levels: 9 goes with 6, 12 with 0, 14 and 20 with 4,
    // and 18 with either 0 or 4. At 9 there is one choice, so it is sent even though no analog
    // level was reported.
    row("digital 9 with analog unknown", {}, [](SystemKH3P& m) { m.setDigitalRefLevel(9); },
        {"SET DEVICE/REFLEVEL/DIGITAL:9", "SET DEVICE/REFLEVEL/ANALOG:6"});
    row("digital 18 with analog 4", {"DEVICE/REFLEVEL/ANALOG:4"}, [](SystemKH3P& m) { m.setDigitalRefLevel(18); },
        {"SET DEVICE/REFLEVEL/DIGITAL:18", "SET DEVICE/REFLEVEL/ANALOG:4"});
    row("digital 20 with analog 6", {"DEVICE/REFLEVEL/ANALOG:6"}, [](SystemKH3P& m) { m.setDigitalRefLevel(20); },
        {"SET DEVICE/REFLEVEL/DIGITAL:20", "SET DEVICE/REFLEVEL/ANALOG:4"});
    row("digital 9", {}, [](SystemKH3P& m) { m.setDigitalRefLevel(9); },
        {"SET DEVICE/REFLEVEL/DIGITAL:9", "SET DEVICE/REFLEVEL/ANALOG:6"});
    row("digital 14", {}, [](SystemKH3P& m) { m.setDigitalRefLevel(14); },
        {"SET DEVICE/REFLEVEL/DIGITAL:14", "SET DEVICE/REFLEVEL/ANALOG:4"});
    row("digital 12", {"DEVICE/REFLEVEL/ANALOG:4"}, [](SystemKH3P& m) { m.setDigitalRefLevel(12); },
        {"SET DEVICE/REFLEVEL/DIGITAL:12", "SET DEVICE/REFLEVEL/ANALOG:0"});
    row("reference level", {}, [](SystemKH3P& m) { m.setRefLevel(3); }, {"SET DEVICE/REFLEVEL:3"});
    // The index is limited to 0 to 5 before it is turned into a level: -3 gives index 0 and so 9,
    // 7 gives index 5 and so REFLEVEL.
    row("headroom below 0", {}, [](SystemKH3P& m) { m.setMeterHeadRoom(-3); }, {"SET DEVICE/HEADROOM:9"});
    row("headroom 2", {}, [](SystemKH3P& m) { m.setMeterHeadRoom(2); }, {"SET DEVICE/HEADROOM:16"});
    row("headroom above 5", {}, [](SystemKH3P& m) { m.setMeterHeadRoom(7); }, {"SET DEVICE/HEADROOM:REFLEVEL"});
    row("headroom INT_MIN", {}, [](SystemKH3P& m) { m.setMeterHeadRoom(INT_MIN); }, {"SET DEVICE/HEADROOM:9"});

    // Plain values.
    row("sampling rate", {}, [](SystemKH3P& m) { m.setSamplingRate(96000); }, {"SET DEVICE/SAMPLE:96000"});
    row("unit id", {}, [](SystemKH3P& m) { m.setUnitId(17); }, {"SET DEVICE/UNITID:17"});
    row("direct mode", {}, [](SystemKH3P& m) { m.setMixermode(false); }, {"SET DEVICE/MIXERMODE:DIRECT"});
    row("mixer mode", {}, [](SystemKH3P& m) { m.setMixermode(true); }, {"SET DEVICE/MIXERMODE:MIXER"});
    row("alert permit", {}, [](SystemKH3P& m) { m.setAlertPermit(true); }, {"SET BATTERY/ALERT/PERMIT:ON"});
    row("alert status", {}, [](SystemKH3P& m) { m.setAlertStatus(false); }, {"SET BATTERY/ALERT/STATUS:OFF"});
    row("brightness", {}, [](SystemKH3P& m) { m.setLedBrightness(3); }, {"SET LED/BRIGHT:3"});
    row("baud rate", {}, [](SystemKH3P& m) { m.setBaudRate232c(38400); }, {"SET REMOTE/232/BAUD:38400"});
    row("parity", {}, [](SystemKH3P& m) { m.setPalityBit232c("EVEN"); }, {"SET REMOTE/232/PALI:EVEN"});
    // Parity is refused as a whole, where the names above just lose their line breaks. Sent as it
    // is, the line break would end the command early.
    row("parity with a line break", {}, [](SystemKH3P& m) { m.setPalityBit232c("ODD\r\n"); }, none, {},
        "setPalityBit232c");
    row("stop bits", {}, [](SystemKH3P& m) { m.setStopBit232c(1); }, {"SET REMOTE/232/STOP:1"});
    row("data length", {}, [](SystemKH3P& m) { m.setDataLength232c(8); }, {"SET REMOTE/232/LEN:8"});
    row("fan duty", {}, [](SystemKH3P& m) { m.setFanDuty(50); }, {"SET FAN/DUTY:50"});
    row("fan count", {}, [](SystemKH3P& m) { m.setFanCount(2); }, {"SET FAN/CNT:2"});

    // Battery voltages: six significant digits; the alert follows a
    // minimum above it.
    row("min volt above the alert", {"BATTERY/VOLT/ALERT:11"}, [](SystemKH3P& m) { m.setMinVolt(12.5); },
        {"SET BATTERY/VOLT/MIN:12.5", "SET BATTERY/VOLT/ALERT:12.5"});
    // Equal is not above: the alert text is added only when the minimum passes the reported alert
    // voltage.
    row("min volt at the alert", {"BATTERY/VOLT/ALERT:12.5"}, [](SystemKH3P& m) { m.setMinVolt(12.5); },
        {"SET BATTERY/VOLT/MIN:12.5"});
    row("min volt 13", {"BATTERY/VOLT/ALERT:20"}, [](SystemKH3P& m) { m.setMinVolt(13); },
        {"SET BATTERY/VOLT/MIN:13"});
    // An alert voltage never reported may lie above: it is left alone.
    row("min volt with no alert reported", {}, [](SystemKH3P& m) { m.setMinVolt(12.5); },
        {"SET BATTERY/VOLT/MIN:12.5"});
    row("alert volt", {}, [](SystemKH3P& m) { m.setAlertVolt(11.123456789); }, {"SET BATTERY/VOLT/ALERT:11.1235"});
    row("current volt", {}, [](SystemKH3P& m) { m.setCurrentVolt(12); }, {"SET BATTERY/VOLT/CURRENT:12"});
    row("min volt NaN", {}, [](SystemKH3P& m) { m.setMinVolt(std::nan("")); }, none, {}, "setMinVolt");

    // Password: 20 bytes of whole characters, announced as sent.
    row("password of 25 ASCII", {}, [password](SystemKH3P& m) { m.setPassword(password); },
        {"SET NETWORK/PASS:\"" + password.left(20) + "\""},
        {QString(YKNOTICE_CB_PASSWORD_CHANGE) + "=" + password.left(20)});
    row("password loses its quote", {}, [](SystemKH3P& m) { m.setPassword("pa\"ss"); },
        {"SET NETWORK/PASS:\"pass\""}, {QString(YKNOTICE_CB_PASSWORD_CHANGE) + "=pass"});
    // The euro sign takes three bytes in UTF-8, so 19 + 3 makes 22. It is dropped whole, as a cut
    // at byte 20 would leave a broken character.
    row("password 19 ASCII + 3-byte", {}, [password](SystemKH3P& m) { m.setPassword(password.left(19) + "€"); },
        {"SET NETWORK/PASS:\"" + password.left(19) + "\""},
        {QString(YKNOTICE_CB_PASSWORD_CHANGE) + "=" + password.left(19)});
    row("password with a line break", {}, [](SystemKH3P& m) { m.setPassword("ab\r\n"); },
        {"SET NETWORK/PASS:\"ab\""}, {QString(YKNOTICE_CB_PASSWORD_CHANGE) + "=ab"});

    // Network settings: only dotted quads go out.
    row("dhcp on", {}, [](SystemKH3P& m) { m.setDhcp(0); }, {"SET NETWORK/DHCP/ENABLE:ON"});
    row("dhcp off", {}, [](SystemKH3P& m) { m.setDhcp(1); }, {"SET NETWORK/DHCP/ENABLE:OFF"});
    row("dhcp 5", {}, [](SystemKH3P& m) { m.setDhcp(5); }, none, {}, "out of range");
    // Address, mask and DHCP switch travel in one text, so the device gets them together and not
    // one by one.
    row("network static", {}, [](SystemKH3P& m) { m.setNetwork("192.168.1.5", "255.255.255.0", false); },
        {"SET NETWORK/IP:192.168.1.5 NETWORK/SUB:255.255.255.0 NETWORK/DHCP/ENABLE:OFF"});
    row("network with leading zeros", {}, [](SystemKH3P& m) { m.setNetwork("192.168.001.010", "255.255.255.000", false); },
        {"SET NETWORK/IP:192.168.001.010 NETWORK/SUB:255.255.255.000 NETWORK/DHCP/ENABLE:OFF"});
    row("network incomplete address", {}, [](SystemKH3P& m) { m.setNetwork("10.0.0", "255.255.255.0", false); },
        none, ipError, "setNetwork");
    row("network bad mask", {}, [](SystemKH3P& m) { m.setNetwork("10.0.0.1", "255.255.256.0", false); }, none,
        ipError, "setNetwork");
    row("network static without address", {}, [](SystemKH3P& m) { m.setNetwork("", "", false); }, none, ipError,
        "setNetwork");
    // With DHCP on, empty fields are allowed and sent empty. A field that is filled in still has
    // to be a full dotted quad, as the malformed row below shows.
    row("network to DHCP with empty fields", {}, [](SystemKH3P& m) { m.setNetwork("", "", true); },
        {"SET NETWORK/IP: NETWORK/SUB: NETWORK/DHCP/ENABLE:ON"});
    row("network to DHCP with a typed address", {}, [](SystemKH3P& m) { m.setNetwork("10.0.0.1", "", true); },
        {"SET NETWORK/IP:10.0.0.1 NETWORK/SUB: NETWORK/DHCP/ENABLE:ON"});
    row("network to DHCP with a malformed address", {}, [](SystemKH3P& m) { m.setNetwork("10.0.0", "", true); },
        none, ipError, "setNetwork");
    row("manual address", {}, [](SystemKH3P& m) { m.setManualIp("10.0.0.2"); }, {"SET NETWORK/IP:10.0.0.2"});
    row("manual address empty", {}, [](SystemKH3P& m) { m.setManualIp(""); }, none, ipError, "setManualIp");
    row("manual subnet over 255", {}, [](SystemKH3P& m) { m.setManualSubnet("256.0.0.0"); }, none, ipError,
        "setManualSubnet");
    // The address is checked as typed: the blank is not trimmed off first, as it would be for a
    // name.
    row("manual gateway with a trailing blank", {}, [](SystemKH3P& m) { m.setManualGateway("10.0.0.1 "); }, none,
        ipError, "setManualGateway");
    row("manual gateway", {}, [](SystemKH3P& m) { m.setManualGateway("10.0.0.1"); }, {"SET NETWORK/GATE:10.0.0.1"});

    // Priority.
    row("set id", {}, [](SystemKH3P& m) { m.setId(" Desk \"1\""); },
        {"SET DEVICE/LOGINNAME:\"Desk 1\"", "SET PRIORITY/ID:\" Desk 1\""});
    row("release control", {}, [](SystemKH3P& m) { m.releaceControl(); }, {"SET PRIORITY/ID:\"\""});
    row("deny", {}, [](SystemKH3P& m) { m.allowDennyPriority(false); }, {"SET PRIORITY/SWITCH:NG"});
    row("allow", {}, [](SystemKH3P& m) { m.allowDennyPriority(true); }, {"SET PRIORITY/SWITCH:OK"});
    row("response", {}, [](SystemKH3P& m) { m.setResponse(false); }, {"SET PRIORITY/SWITCH:NG"});
}

void TestSystemKH3P::setters()
{
    QFETCH(QStringList, prelude);
    QFETCH(Call, call);
    QFETCH(QStringList, queued);
    QFETCH(QStringList, notices);
    QFETCH(QString, debug);

    // The prelude goes through the same handlers as real reports, so a setter that looks at stored
    // values, such as the alert voltage, finds them as a device would leave them.
    const auto feedOne = [](SystemKH3P& m, const QString& t) { feed(m, t); };
    checkSetterRow<SystemKH3P>(feedOne, call, {prelude, queued, debug}, &notices);
}

void TestSystemKH3P::passwordNotice()
{
    // Raised right after the text is queued: the device list needs it for
    // the next login.
    Bound b;
    // The marker text stays if the hook does not run, and the comparison then fails instead of
    // passing on an empty list.
    QStringList queuedAtNotice{"not called"};
    b.rec.callback().setHook([&](const QString&, const QString&) { queuedAtNotice = b.rec.commands(); });
    b.model.setPassword("secret");
    QCOMPARE(queuedAtNotice, QStringList{"SET NETWORK/PASS:\"secret\""});

    // A client without callback still sends; only the notice is dropped.
    CommandRecorder rec;
    rec.client()->setCallback(nullptr);
    SystemKH3P model;
    model.setMixerProtocol(rec.client());
    model.setPassword("secret");
    // This text would raise the address notice; with no callback it neither sends nor reports, so
    // the password stays the single command.
    model.setManualIp("junk");
    QCOMPARE(rec.commands(), QStringList{"SET NETWORK/PASS:\"secret\""});
    QCOMPARE(rec.callback().notices().size(), 0);
}

void TestSystemKH3P::priorityRequestsAndAnswers()
{
    Bound b;
    feed(b.model, "PRIORITY/ID_REQUEST:\"X\"");
    feed(b.model, "PRIORITY/ID_REQUEST:\"X\"");
    // The second request leaves the property as it is but is signalled again; a listener on the
    // property alone would miss it.
    QCOMPARE(b.log.take(), (QStringList{"idRequestChanged", "sig_requestPrioriry(X)", "sig_requestPrioriry(X)"}));
    QCOMPARE(b.model.idRequest(), QStringLiteral("X"));

    // Four answers give four controlAnswered signals, while response changes twice: to true at the
    // first and to false at the last. responseChanged comes first, so the property is up to date
    // when the answer is handled. The lower-case ok counts as OK.
    for (const char* token : {"PRIORITY/SWITCH:OK", "PRIORITY/SWITCH:OK", "PRIORITY/SWITCH:ok", "PRIORITY/SWITCH:NG"})
        feed(b.model, token);
    // Every answer is an event; the property changes only when it differs.
    QCOMPARE(b.log.take(), (QStringList{"responseChanged(true)", "controlAnswered(true)", "controlAnswered(true)",
                                        "controlAnswered(true)", "responseChanged(false)", "controlAnswered(false)"}));
    QVERIFY(!b.model.response());

    // Another controller holds control, then nobody.
    feed(b.model, "PRIORITY/ID:\"Other (10.9.9.9)\"");
    feed(b.model, "PRIORITY/ID:\"\"");
    QCOMPARE(b.log.take(), (QStringList{"idChanged", "idChanged"}));
    QCOMPARE(b.model.id(), QString());
    // A holder other than this controller causes no command; the next test shows that its own id
    // does.
    QCOMPARE(b.rec.count(), 0);
}

void TestSystemKH3P::myIdFromTheAddressList()
{
    AddressProviderScope scope({QHostAddress("::1"), QHostAddress("127.0.0.1"), QHostAddress("10.1.2.3"),
                                QHostAddress("192.168.0.5")});
    Bound b;
    QCOMPARE(b.model.myId(), QStringLiteral("KELDRON (10.1.2.3)"));

    // Each report naming this controller renames the login; one idChanged.
    feed(b.model, "PRIORITY/ID:\"KELDRON (10.1.2.3)\"");
    feed(b.model, "PRIORITY/ID:\"KELDRON (10.1.2.3)\"");
    QCOMPARE(b.rec.take(), (QStringList{"SET DEVICE/LOGINNAME:\"KELDRON (10.1.2.3)\"",
                                        "SET DEVICE/LOGINNAME:\"KELDRON (10.1.2.3)\""}));
    QCOMPARE(b.log.take(), QStringList{"idChanged"});
    QCOMPARE(b.model.id(), QStringLiteral("KELDRON (10.1.2.3)"));

    // The claim sends the id alone; the login name follows when the device reports this controller
    // as the holder.
    b.model.getControl();
    QCOMPARE(b.rec.take(), QStringList{"SET PRIORITY/ID:\"KELDRON (10.1.2.3)\""});
}

void TestSystemKH3P::myIdOnALoopbackOnlyHost()
{
    // The test's network namespace has loopback only: the real list.
    Bound b;
    QCOMPARE(b.model.myId(), QStringLiteral("KELDRON ()"));
    b.model.getControl();
    QCOMPARE(b.rec.take(), QStringList{"SET PRIORITY/ID:\"KELDRON ()\""});
    feed(b.model, "PRIORITY/ID:\"KELDRON ()\"");
    QCOMPARE(b.rec.take(), QStringList{"SET DEVICE/LOGINNAME:\"KELDRON ()\""});
}

void TestSystemKH3P::identifySendsOneLine()
{
    IdentifyServer server;
    QVERIFY(server.listen("127.0.0.10"));
    CommandRecorder rec;
    SystemKH3P model;
    model.setMixerProtocol(rec.client());

    model.execIdentify("127.0.0.10");
    // The end is waited for first, since received is complete only after the model has closed its
    // side.
    QTRY_COMPARE(server.ended, 1);
    QCOMPARE(server.received, QList<QByteArray>{identifyLine});
    QTRY_VERIFY(released(model));
    QCOMPARE(rec.count(), 0); // not over the control connection

    // Not an IPv4 address: nothing opened.
    DebugCapture capture;
    // No socket is made for these, so released() is checked at once without waiting.
    model.execIdentify("junk");
    model.execIdentify("::1");
    QVERIFY(released(model));
    QVERIFY(capture.contains("not an IPv4 address"));
}

void TestSystemKH3P::identifyOneConnectionAtATime()
{
    IdentifyServer server;
    QVERIFY(server.listen("127.0.0.10"));
    SystemKH3P model;

    model.execIdentify("127.0.0.10");
    // The first connection is still open, as the event loop has not run since the call above, so
    // this one is ignored.
    model.execIdentify("127.0.0.10");
    QTRY_COMPARE(server.ended, 1);
    QTRY_VERIFY(released(model));
    QCOMPARE(server.received.size(), 1);

    // After it ended, a new one.
    model.execIdentify("127.0.0.10");
    QTRY_COMPARE(server.ended, 2);
    QCOMPARE(server.received, (QList<QByteArray>{identifyLine, identifyLine}));
    QTRY_VERIFY(released(model));
}

void TestSystemKH3P::identifyPeerClosingOnAccept()
{
    IdentifyServer server;
    server.closeOnAccept = true;
    QVERIFY(server.listen("127.0.0.10"));
    SystemKH3P model;

    // The closing peer raises both the error and the disconnect.
    model.execIdentify("127.0.0.10");
    QTRY_COMPARE(server.received.size(), 1);
    QTRY_VERIFY(released(model));

    server.closeOnAccept = false;
    // A model that still held the aborted socket would ignore this call as a second one, and no
    // further connection would arrive.
    model.execIdentify("127.0.0.10");
    QTRY_COMPARE(server.received.size(), 2);
    QTRY_COMPARE(server.received.last(), identifyLine);
    QTRY_VERIFY(released(model));
}

void TestSystemKH3P::identifyReleasesOnlyTheSignallingSocket()
{
    IdentifyServer server;
    QVERIFY(server.listen("127.0.0.10"));
    SystemKH3P model;
    model.execIdentify("127.0.0.10");
    QCOMPARE(model.findChildren<QTcpSocket*>().size(), 1);
    // QPointer turns null when the socket is deleted, which the test uses below to see the
    // deletion.
    QPointer<QTcpSocket> first = model.findChildren<QTcpSocket*>().first();

    // A closing peer raises both signals; the first one releases.
    emit first->errorOccurred(QAbstractSocket::RemoteHostClosedError);
    emit first->disconnected();

    // Released at once: the next call opens a second socket while the
    // first still waits for its deletion.
    model.execIdentify("127.0.0.10");
    const QList<QTcpSocket*> sockets = model.findChildren<QTcpSocket*>();
    QCOMPARE(sockets.size(), 2);
    QVERIFY(sockets.contains(first.data()));

    // A late signal of the old socket leaves the new one alone: it is
    // still the open connection, so a further call is ignored.
    emit first->disconnected();
    emit first->errorOccurred(QAbstractSocket::RemoteHostClosedError);
    model.execIdentify("127.0.0.10");
    QCOMPARE(model.findChildren<QTcpSocket*>().size(), 2);
    QTRY_VERIFY(first.isNull());
    // contains() is used because the server may also have an entry for the first connection, which
    // wrote nothing.
    QTRY_VERIFY(server.received.contains(identifyLine));
    QTRY_VERIFY(released(model));
}

void TestSystemKH3P::identifyRefusedIsReleased()
{
    SystemKH3P model;
    // A refused connection raises the error but no disconnect, as it was never connected; the
    // release has to come from the error alone.
    model.execIdentify("127.0.0.11"); // nothing listens there
    QTRY_VERIFY(released(model));

    IdentifyServer server;
    QVERIFY(server.listen("127.0.0.11"));
    model.execIdentify("127.0.0.11");
    QTRY_COMPARE(server.ended, 1);
    QCOMPARE(server.received, QList<QByteArray>{identifyLine});
}

void TestSystemKH3P::identifyModelDestroyedMidConnection()
{
    IdentifyServer server;
    QVERIFY(server.listen("127.0.0.10"));
    {
        // The event loop does not run inside this block, so the model gets no chance to write. The
        // system completes the connection by itself, and the server accepts it later in the wait
        // below.
        SystemKH3P model;
        model.execIdentify("127.0.0.10");
        QVERIFY(!released(model));
    }
    // The socket went with the model (the sanitizer build checks for a
    // leak): the device sees the connection reset, and nothing written.
    QTRY_COMPARE(server.ended, 1);
    QCOMPARE(server.received, QList<QByteArray>{QByteArray()});
}

void TestSystemKH3P::metaObjectContract()
{
    const SystemKH3P model;
    const QMetaObject* mo = model.metaObject();

    // Counting from the offset leaves out properties of the base classes. The 46 are the same ones
    // that defaults() lists.
    QCOMPARE(mo->propertyCount() - mo->propertyOffset(), 46);
    QByteArrayList expectedSignals;
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QByteArray name = p.name();
        QVERIFY(p.isReadable());
        // myId cannot change, so it has no signal and adds nothing to the expected list.
        if (name == "myId") {
            QVERIFY(p.isConstant() && !p.hasNotifySignal() && !p.isWritable());
            continue;
        }
        QCOMPARE(p.isWritable(), name == "inanlg" || name == "outanlg");
        QCOMPARE(p.notifySignal().name(), name + "Changed");
        // The signals are collected in property order, so the comparison below also fixes the
        // order of their declaration.
        expectedSignals.append(p.notifySignal().methodSignature());
        if (name == "outanlg")
            expectedSignals.append("getLocalhostIpAddress()");
    }
    expectedSignals.append("sig_requestPrioriry(QString)");
    expectedSignals.append("controlAnswered(bool)");
    QByteArrayList actualSignals;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        if (mo->method(i).methodType() == QMetaMethod::Signal)
            actualSignals.append(mo->method(i).methodSignature());
    }
    QCOMPARE(actualSignals, expectedSignals);
    QVERIFY(actualSignals.contains("responseChanged(bool)"));
    // QML handlers reach arguments by the declared name, as arg_index in screensBindByName(), so
    // renaming a parameter breaks them without a build error.
    const QMetaMethod request = mo->method(mo->indexOfSignal("sig_requestPrioriry(QString)"));
    QCOMPARE(request.parameterNames(), QList<QByteArray>{"atg_str_requestFrom"});

    QByteArrayList actual;
    for (const QMetaMethod& m : metasweep::invokables(model))
        actual.append(m.methodSignature());
    const QByteArrayList expected{
        "setModelName(QString)", "setDanteName(QString)", "setLoginName(QString)", "setSamplingRate(int)",
        "reset(bool,bool)", "reboot(bool,bool)", "identify(int)", "setRefLevel(int)", "setDigitalRefLevel(int)",
        "setAnalogRefLevel(int)", "setUnitId(int)", "setMixermode(bool)", "setMinVolt(double)",
        "setAlertVolt(double)", "setCurrentVolt(double)", "setAlertStatus(bool)", "setAlertPermit(bool)",
        "setLedBrightness(int)", "setPassword(QString)", "setDhcp(int)", "setManualIp(QString)",
        "setManualSubnet(QString)", "setManualGateway(QString)", "setNetwork(QString,QString,bool)",
        "setBaudRate232c(int)", "setPalityBit232c(QString)", "setStopBit232c(int)", "setDataLength232c(int)",
        "setFanDuty(int)", "setFanCount(int)", "setId(QString)", "getControl()", "releaceControl()",
        "setResponse(bool)", "setMeterHeadRoom(int)", "frameSize(QObject*)", "execIdentify(QString)",
        "allowDennyPriority(bool)",
    };
    QCOMPARE(actual, expected);
    // Not offered to the screens.
    QCOMPARE(mo->indexOfMethod("setFs()"), -1);
}

void TestSystemKH3P::sweepEmitsNothing()
{
    Bound b;
    // The reported values make the dependent branches run: a minimum of 12.5 lies above the alert
    // of 11 and adds a second text.
    for (const char* token : {"DEVICE/NAME:\"RP-53N\"", "BATTERY/VOLT/ALERT:11", "DEVICE/REFLEVEL/ANALOG:4"})
        feed(b.model, token);
    b.log.clear();
    const QStringList before = propertySnapshot(b.model);

    int calls = 0;
    for (const QMetaMethod& m : metasweep::invokables(b.model)) {
        if (m.name() == "execIdentify")
            continue;
        QVERIFY2(metasweep::invoke(&b.model, m, {0, 0, true, QStringLiteral("10.0.0.1"), 12.5, nullptr}),
                 m.methodSignature().constData());
        // The second round takes the extremes: INT_MIN, a text made of a line break, a huge
        // negative number and an object that is no window.
        QVERIFY2(metasweep::invoke(&b.model, m, {INT_MIN, UINT_MAX, false, QStringLiteral("\r\n"), -1e300, &b.model}),
                 m.methodSignature().constData());
        ++calls;
    }
    // The 38 invokables of the contract test without execIdentify. The count shows that the loop
    // did run over the full set.
    QCOMPARE(calls, 37);
    // Texts were queued but no signal came and no property changed: a screen sees a new value only
    // after the device has reported it.
    QCOMPARE(b.log.names, QStringList());
    QCOMPARE(propertySnapshot(b.model), before);
    QVERIFY(b.rec.count() > 37);
}

void TestSystemKH3P::neverBoundModelsDropEverything()
{
    CommandRecorder rec; // the gate is open: only the missing link drops
    SystemKH3P system;
    MixKH3P mix;
    Rp53nDante dante;
    for (QObject* model : std::initializer_list<QObject*>{&system, &mix, &dante}) {
        for (const QMetaMethod& m : metasweep::invokables(*model)) {
            if (m.name() == "execIdentify")
                continue;
            QVERIFY(metasweep::invoke(model, m, {1, 1, true, QStringLiteral("10.0.0.1"), 1.0, nullptr}));
            QVERIFY(metasweep::invoke(model, m, {INT_MAX, UINT_MAX, false, QStringLiteral("1.2.3"), 0.0, model}));
        }
    }
    system.initialize();
    mix.initialize();
    dante.initialize();
    QCOMPARE(rec.count(), 0);
    QCOMPARE(rec.callback().notices().size(), 0); // password and address notices dropped too
}

void TestSystemKH3P::screensBindByName()
{
    MixKH3P mix;
    SystemKH3P system;
    Rp53nDante dante;
    // Declared after the models, so it is destroyed before them and no binding outlives what it
    // reads.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("mixKH3P", &mix);
    engine.rootContext()->setContextProperty("systemKH3P", &system);
    engine.rootContext()->setContextProperty("rp53nDante", &dante);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        QtObject {
            id: root
            property string fader: mixKH3P.mixFader[1]
            property int headRoom: systemKH3P.meterHeadRoom
            property int networkSwitch: rp53nDante.networkSwitch
            property int danteIndex: -1
            property string danteText: ""
            property Connections watcher: Connections {
                target: mixKH3P
                onMixDantein1FaderChanged: {
                    root.danteIndex = arg_index
                    root.danteText = mixKH3P.mixDantein1Fader[arg_index]
                }
            }
        }
    )",
                      QUrl());
    QScopedPointer<QObject> screen(component.create());
    QVERIFY2(screen, qPrintable(component.errorString()));
    QCOMPARE(screen->property("fader").toString(), QString());
    QCOMPARE(screen->property("networkSwitch").toInt(), -1);

    // Wire numbers start at 1 and list indexes at 0: channel 2 is mixFader[1] and channel 3 gives
    // arg_index 2.
    mix.receivedDataMix("2/FADER:-10.0");
    mix.receivedDataMix("3/DANTEIN/1/FADER:-6");
    system.receivedDataDevice("REFLEVEL/DIGITAL:18");
    system.receivedDataDevice("HEADROOM:REFLEVEL");
    dante.receivedDataRP53NDante("NETWORK/SWITCH:REDUNDANT");
    QCOMPARE(screen->property("fader").toString(), QStringLiteral("-10.0"));
    QCOMPARE(screen->property("danteIndex").toInt(), 2);
    QCOMPARE(screen->property("danteText").toString(), QStringLiteral("-6"));
    QCOMPARE(screen->property("headRoom").toInt(), 3);
    QCOMPARE(screen->property("networkSwitch").toInt(), 1);

    // The followed headroom moves with the digital level.
    system.receivedDataDevice("REFLEVEL/DIGITAL:9");
    QCOMPARE(screen->property("headRoom").toInt(), 0);
}

void TestSystemKH3P::wireInitialize()
{
    WireSession wire;
    QVERIFY(wire.start());

    SystemKH3P model;
    const QStringList lines = wire.initialLines(model, 3);
    QCOMPARE(lines.size(), 3);

    QStringList items;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList lineItems = getItems(lines.at(i));
        QVERIFY2(!lineItems.isEmpty(), qPrintable(lines.at(i)));
        if (i == 0) // the client cuts before the third NAME
            QCOMPARE(lineItems, (QStringList{"DEVICE/NAME", "DEVICE/MODELNAME"}));
        // The lines are joined, so apart from the first cut the test does not care where the
        // client splits the requests.
        items += lineItems;
    }
    const QStringList expected{
        "DEVICE/NAME", "DEVICE/MODELNAME", "DEVICE/DANTENAME", "DEVICE/LOGINNAME", "DEVICE/VER/SYSTEM",
        "DEVICE/VER/PROTOCOL", "DEVICE/VER/FPGA", "DEVICE/SERIAL", "DEVICE/SAMPLE", "DEVICE/REFLEVEL/DIGITAL",
        "DEVICE/REFLEVEL/ANALOG", "DEVICE/UNITID", "DEVICE/HEADROOM", "DEVICE/MIXERMODE", "BATTERY/VOLT/MIN",
        "BATTERY/VOLT/ALERT", "BATTERY/VOLT/CURRENT", "BATTERY/ALERT/STATUS", "BATTERY/ALERT/PERMIT", "LED/BRIGHT",
        "NETWORK/PASS",
        "NETWORK/DHCP/ENABLE", "NETWORK/DHCP/IP", "NETWORK/DHCP/SUB", "NETWORK/DHCP/GATE", "NETWORK/IP",
        "NETWORK/SUB", "NETWORK/GATE", "NETWORK/MAC", "FAN/DUTY", "FAN/CNT", "PRIORITY/ID",
        "PRIORITY/NETWORK/IP/PRI", "PRIORITY/NETWORK/IP/SEC",
    };
    QCOMPARE(expected.size(), 34);
    QCOMPARE(items, expected);
}

// The login's reads start from direct mode: a device that never reports its
// mode does not show the one of the device before it.
void TestSystemKH3P::loginStartsDirect()
{
    SystemKH3P model;
    feed(model, QStringLiteral("DEVICE/MIXERMODE:MIXER"));
    QVERIFY(model.mixermode());
    // The spy starts after the report, so it counts the signals of initialize() alone.
    QSignalSpy changed(&model, &SystemKH3P::mixermodeChanged);
    model.initialize();
    QVERIFY(!model.mixermode());
    QCOMPARE(changed.count(), 1);
    // The mode is already direct, and unlike a report the reset is then silent.
    model.initialize();
    QCOMPARE(changed.count(), 1);
}

// When the mode reads as reported, it already holds the reported value: the
// tab bar lays out on the mark and must never see the value before it.
void TestSystemKH3P::modeReportedWithItsValue()
{
    SystemKH3P model;
    QList<bool> seen;
    connect(&model, &ReportedModel::reportedChanged, &model, [&] {
        // The signal may come for other properties too, so the mark of mixermode is looked up. A
        // mark set before the value would put false into the list.
        if (model.reported(QStringLiteral("mixermode")))
            seen += model.mixermode();
    });
    feed(model, QStringLiteral("DEVICE/MIXERMODE:MIXER"));
    QCOMPARE(seen, QList<bool>{true});
}

// The frame-size test creates a QQuickWindow, which needs the GUI application that QTEST_MAIN sets
// up.
QTEST_MAIN(TestSystemKH3P)
#include "tst_systemkh3p.moc"
