/*
 * Feeds protocol answers as text into a Communication hub and checks what the models then say
 * about which values the device has given. Most tests build a fresh hub, pick one model out of a
 * name-to-accessor map, hand in lines through recievedData and read back reported(),
 * reportedRevision and the reportedChanged signal. The tables pair a line on the wire, numbered
 * from 1, with a property name and a channel numbered from 0. One test uses an input model with a
 * command recorder instead, to see how the reported state decides whether a setter sends. The last
 * one follows the same state through a QML binding. The command gate must be open before the rest
 * runs, which initTestCase sees to.
 */
#include "commandrecorder.h"
#include "models/communication.h"
#include "models/outputeqkey.h"

#include <QMap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

// Which values the models hold as reported by the device: set by a report
// (even one equal to the start value), never by an error answer or a refused
// value, cleared by the next login's reset. Replies go through the hub, as
// the wire hands them over.

namespace {

using ModelOf = std::function<ReportedModel&(Communication&)>;

// Lets a data row name its model as text. The map stores accessors rather than models, so one map
// serves each hub a test creates, and the reference returned lives only as long as that hub.
const QMap<QString, ModelOf>& models()
{
    // The return type is spelled out in each lambda because a deduced one would drop the reference
    // and yield a copy, so reports arriving later would not be seen.
    static const QMap<QString, ModelOf> m{
        {"input", [](Communication& h) -> ReportedModel& { return h.inputKH3P(); }},
        {"mix", [](Communication& h) -> ReportedModel& { return h.mixKH3P(); }},
        {"output", [](Communication& h) -> ReportedModel& { return h.outputKH3P(); }},
        {"system", [](Communication& h) -> ReportedModel& { return h.systemKH3P(); }},
        {"gpi", [](Communication& h) -> ReportedModel& { return h.gpiYK(); }},
        {"area", [](Communication& h) -> ReportedModel& { return h.extKH3P(); }},
        {"dante", [](Communication& h) -> ReportedModel& { return h.rp53nDante(); }},
    };
    return m;
}

// The reported values in short: "name" for a single value, "name:n" for a
// list with n reported entries.
QStringList summary(const ReportedModel& model)
{
    // A QMap sorts by key, so the order in which names first turn up is kept in a list of its own.
    // The callers compare whole lists, so the order of the result matters as much as its contents.
    QStringList out;
    QMap<QString, int> counts;
    QStringList order;
    for (const QString& entry : model.reportedValues().reportedNames()) {
        // A list entry carries a bracket behind its name, a single value has none. Sixteen entries
        // starting with "anlginName[" come out as "anlginName:16", while "gpiControlFunction"
        // stays as it is.
        const int bracket = entry.indexOf('[');
        const QString name = bracket < 0 ? entry : entry.left(bracket);
        // This test has to come before the count below, since indexing the map with a new name
        // inserts it.
        if (!counts.contains(name))
            order.append(name);
        // A single value adds 0, which still creates its key; a count of 0 is how the next loop
        // tells it from a list.
        counts[name] += bracket < 0 ? 0 : 1;
    }
    for (const QString& name : order)
        out.append(counts[name] == 0 ? name : QStringLiteral("%1:%2").arg(name).arg(counts[name]));
    return out;
}

// Every item the hub's login reads queued (markers left out).
QStringList initialReadItems(const Communication& hub)
{
    // The cast is there to call protocol() on a const hub; the queue is just read here.
    QStringList items;
    for (const QString& command : const_cast<Communication&>(hub).protocol().queuedCommands()) {
        if (!command.startsWith("GET "))
            continue;
        // One GET may ask for several items, so "GET A B CID:5" gives A and B. The four characters
        // cut off are "GET " with its space.
        for (const QString& item : command.mid(4).split(' ', Qt::SkipEmptyParts)) {
            if (!item.startsWith("APPINTERNAL/") && !item.startsWith("CID:"))
                items.append(item);
        }
    }
    return items;
}

// A plausible answer to a read: what a box would say for such a key.
QString answerTo(const QString& item)
{
    // The tests run from the top and the first match wins. Texts are answered in quotes, so
    // ANLGIN/1/NAME becomes ANLGIN/1/NAME:"A".
    if (item.endsWith("NAME") || item.endsWith("PASSWORD") || item.endsWith("/ID"))
        return item + ":\"A\"";
    // The switch takes words and refuses others, as the BOTH row further down shows, so the
    // general answer of 1 is not used for it.
    if (item.endsWith("NETWORK/SWITCH"))
        return item + ":SWITCHED";
    // The DHCP key is looked for anywhere in the item, because more may follow it; the other two
    // must end the item.
    if (item.contains("/DHCP") || item.endsWith("PHANT") || item.endsWith("PAD"))
        return item + ":ON";
    return item + ":1";
}

// Keeps the key up to its first colon and replaces the value: ANLGIN/2/MUTE:OFF turns into
// ANLGIN/2/MUTE:ERR1. A colon inside the value does no harm, as the first one counts.
QString errorAnswer(const QString& report)
{
    return report.left(report.indexOf(':') + 1) + "ERR1";
}

} // namespace

// Each slot with a _data partner runs once per row of that table. Models are created inside the
// test functions, so no reported value carries over from one row to the next.
class TestReported : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void initialReadReportsOnlyWhatItReads_data();
    void initialReadReportsOnlyWhatItReads();
    void reportMarksOnceErrorAndResetDoNot_data();
    void reportMarksOnceErrorAndResetDoNot();
    void refusedValueIsNoReport_data();
    void refusedValueIsNoReport();
    void emptyTextTakesReportBack_data();
    void emptyTextTakesReportBack();
    void startValueIsNoReportForSetters_data();
    void startValueIsNoReportForSetters();
    void groupNeedsEveryMember();
    void unknownNameWarnsAndIsFalse();
    void qmlBindingFollowsReports();
};

// Qt Test calls this once, ahead of the other slots. The recorder itself is gone when the function
// returns; the later tests need only the process-wide effect of having created one.
void TestReported::initTestCase()
{
    CommandRecorder gate; // opens the process-wide command gate
    Q_UNUSED(gate)
}

// Expected lists use the short form made by summary() and must stand in the order in which the
// model gives its names. The number behind a colon counts reported entries, so a list that is only
// partly read would show a smaller one.
void TestReported::initialReadReportsOnlyWhatItReads_data()
{
    // The column names and types have to match the QFETCH lines of the test function, which look
    // them up by name at run time.
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QStringList>("reported");

    // The input read is NAME, GAIN, PHANT and PAD of each analog input and
    // the Dante input names: mute, trim, select, phase, ALC, faders and
    // every AES value stay unreported.
    QTest::newRow("VR-7K input") << "VR-7K"
                                 << "input"
                                 << QStringList{"anlginName:16",   "anlginGain:16",   "anlginPad:16",
                                                "anlginPhantom:16", "danteinName:16", "danteinDeviceName:16",
                                                "danteinChName:16"};
    QTest::newRow("ZN-7K input") << "ZN-7K"
                                 << "input"
                                 << QStringList{"anlginName:16",   "anlginGain:16",   "anlginPad:16",
                                                "anlginPhantom:16", "danteinName:16", "danteinDeviceName:16",
                                                "danteinChName:16"};
    // The settings read covers every device value but the RS-232C port,
    // the mixer mode and the control answer.
    QTest::newRow("VR-5K system") << "VR-5K" << "system"
        << QStringList{"deviceName", "modelName", "danteName", "loginName",
                       "systemVersion", "protocolVersion", "fpgaVersion", "serialNumber",
                       "samplingRate", "digitalRefLevel", "analogRefLevel", "unitId", "mixermode",
                       "minVolt", "alertVolt", "currentVolt", "alertStatus",
                       "alertPermit", "ledBrightness", "adminPassword", "dhcp",
                       "dhcpIp", "dhcpSubnet", "dhcpGateway", "manualIp",
                       "manualSubnet", "manualGateway", "macAddress", "fanDuty",
                       "fanCount", "id", "priorityIpPri", "priorityIpSec",
                       "meterHeadRoom"};
    // Of the outputs only the analog mutes and the Dante names and routing
    // are read: EQ, delay, limiter, phase, faders and AES stay unreported.
    QTest::newRow("VR-5K output") << "VR-5K" << "output"
        << QStringList{"anlgoutMute:4", "danteoutName:16", "danteoutRouting:16"};
    // The same list as for the VR-5K, kept as its own row because the device name decides which
    // reads are queued.
    QTest::newRow("RP-53N output") << "RP-53N" << "output"
        << QStringList{"anlgoutMute:4", "danteoutName:16", "danteoutRouting:16"};
    // No assignment is read.
    QTest::newRow("VR-5K gpi") << "VR-5K" << "gpi"
        << QStringList{"gpiSwitch1MuteIn:16", "gpiSwitch2MuteIn:16", "gpiSwitch3MuteIn:16", "gpiSwitch4MuteIn:16",
                       "gpiSwitch5MuteIn:16", "gpiSwitch6MuteIn:16", "gpiSwitch7MuteIn:16", "gpiSwitch8MuteIn:16",
                       "gpiSwitch1MuteOut:16", "gpiSwitch2MuteOut:16", "gpiSwitch3MuteOut:16", "gpiSwitch4MuteOut:16",
                       "gpiSwitch5MuteOut:16", "gpiSwitch6MuteOut:16", "gpiSwitch7MuteOut:16", "gpiSwitch8MuteOut:16",
                       "gpiSwitchMode:8", "gpiSwitchFunction:8", "gpiLed1MuteIn:16", "gpiLed2MuteIn:16",
                       "gpiLed3MuteIn:16", "gpiLed4MuteIn:16", "gpiLed5MuteIn:16", "gpiLed6MuteIn:16",
                       "gpiLed7MuteIn:16", "gpiLed8MuteIn:16", "gpiLed1MuteOut:16", "gpiLed2MuteOut:16",
                       "gpiLed3MuteOut:16", "gpiLed4MuteOut:16", "gpiLed5MuteOut:16", "gpiLed6MuteOut:16",
                       "gpiLed7MuteOut:16", "gpiLed8MuteOut:16", "gpiLedMode:8", "gpiLedStatus:8",
                       "gpiLedFunction:8", "gpiControlFunction"};
    // The slots of all areas lie in one flat list: 4 areas with 4 volume slots each make
    // areaVolume:16.
    QTest::newRow("VR-5K area") << "VR-5K" << "area"
        << QStringList{"areaName:4", "areaPassword:4", "areaVolume:16", "areaSrcSelectTarget:4",
                       "areaSrcSelectSrc:32", "areaSrcSelectVolume:4"};
    // An empty list means that no answer to this device's reads may mark anything in the mix
    // model.
    QTest::newRow("VQ-7K mix") << "VQ-7K"
                               << "mix" << QStringList();
    // These are single values, with one property for the primary and one for the secondary port,
    // so no counts appear.
    QTest::newRow("RP-53N dante") << "RP-53N"
                                  << "dante"
                                  << QStringList{"manufactureName",   "danteModelName",     "proVersion",
                                                 "softVersion",       "firmVersion",        "danteModel",
                                                 "danteFirmVersion",  "hardVersion",        "romVersion",
                                                 "networkSwitch",     "dhcpPrimary",        "dhcpSecondary",
                                                 "currentIpPrimary",  "currentIpSecondary", "currentSubPrimary",
                                                 "currentSubSecondary", "staticIpPrimary",  "staticIpSecondary",
                                                 "staticSubPrimary",  "staticSubSecondary", "macAdressPrimary",
                                                 "macAdressSecondary"};
}

// Plays the whole login read: takes the items the hub queued for the device, answers each one,
// then compares what one model holds as reported with the table.
void TestReported::initialReadReportsOnlyWhatItReads()
{
    QFETCH(QString, device);
    QFETCH(QString, model);
    QFETCH(QStringList, reported);

    // The device must be created before the queue is looked at, since its reads are what the test
    // answers. The tests below skip both calls because they hand in answers that no queued read
    // asked for.
    Communication hub;
    hub.bindModels();
    hub.createDevice(device);
    // The items are copied out before the first answer goes in, so nothing the hub does with an
    // answer can change the list being walked.
    const QStringList items = initialReadItems(hub);
    // Without this check an empty queue would let the mix row pass, as that row expects nothing to
    // be reported.
    QVERIFY(!items.isEmpty());
    for (const QString& item : items)
        hub.recievedData(answerTo(item));

    // The row's model name must be a key of the map. An unknown one gives an empty function, and
    // calling that throws.
    const ReportedModel& m = models()[model](hub);
    QCOMPARE(summary(m), reported);
    // Asks reported() about the names left out of the table too, so that it and reportedNames()
    // cannot disagree unnoticed. A list stands in the table as "name:n", which the plain lookup
    // misses; hence the second search for the name with its colon.
    for (const QByteArray& name : m.reportedValues().names()) {
        if (!reported.contains(QString::fromLatin1(name)) && !reported.filter(QString::fromLatin1(name + ':')).size())
            QVERIFY2(!m.reported(QString::fromLatin1(name), 0), name.constData());
    }
}

// Each row gives one report and the single entry it should mark. Wire numbers start at 1 and
// channels at 0, so ANLGIN/16 is channel 15; single values use channel 0.
void TestReported::reportMarksOnceErrorAndResetDoNot_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("channel");

    // Reports equal to the start value count: the device said so.
    QTest::newRow("input mute OFF") << "input"
                                    << "ANLGIN/2/MUTE:OFF"
                                    << "anlginMute" << 1;
    QTest::newRow("input trim") << "input"
                                << "ANLGIN/16/TRIM:+6.0"
                                << "anlginTrim" << 15;
    QTest::newRow("input gain equal to start") << "input"
                                               << "ANLGIN/1/GAIN:0"
                                               << "anlginGain" << 0;
    QTest::newRow("input select") << "input"
                                  << "ANLGIN/3/SELECT:LINE"
                                  << "anlginSel" << 2;
    QTest::newRow("input phase") << "input"
                                 << "ANLGIN/3/PHASE:NORMAL"
                                 << "anlginPhase" << 2;
    QTest::newRow("input ALC") << "input"
                               << "ANLGIN/4/ALC:OFF"
                               << "anlginAlc" << 3;
    QTest::newRow("input fader") << "input"
                                 << "ANLGIN/1/FADER:-10.0"
                                 << "anlginFader" << 0;
    QTest::newRow("input comp threshold") << "input"
                                          << "ANLGIN/5/COMP/THRE:-20"
                                          << "anlginCompThreshold" << 4;
    // The band number is turned into a name: band 1 of the input EQ is the low-mid band.
    QTest::newRow("input EQ Q") << "input"
                                << "ANLGIN/1/EQ/1/Q:1.0"
                                << "anlginEqLowMidQ" << 0;
    QTest::newRow("AES mute") << "input"
                              << "AESIN/4/MUTE:OFF"
                              << "aesinMute" << 3;
    QTest::newRow("mix duck source") << "mix"
                                     << "MIX/1/DUCK/SRC:DANTE1"
                                     << "mixDuckingSrc" << 0;
    QTest::newRow("mix ANC gap time") << "mix"
                                      << "MIX/2/ANC/GAP/TIME:10"
                                      << "mixAncGapTime" << 1;
    // The bus is the channel here and the input is part of the property name, so MIX/4/ANLGIN/3 is
    // entry 3 of mixAnlgin3Mute.
    QTest::newRow("mix send mute") << "mix"
                                   << "MIX/4/ANLGIN/3/MUTE:OFF"
                                   << "mixAnlgin3Mute" << 3;
    QTest::newRow("mix Dante send fader") << "mix"
                                          << "MIX/1/DANTEIN/2/FADER:-3.0"
                                          << "mixDantein2Fader" << 0;
    // The band goes into the property name and the output gives the channel: output 2, band 3 is
    // entry 1 of anlgoutEq3Gain.
    QTest::newRow("output EQ band gain") << "output"
                                         << "ANLGOUT/2/EQ/3/GAIN:1.5"
                                         << "anlgoutEq3Gain" << 1;
    QTest::newRow("output delay time") << "output"
                                       << "ANLGOUT/1/DELAY/TIME:0.0"
                                       << "anlgoutDelayTime" << 0;
    QTest::newRow("output limiter attack") << "output"
                                           << "ANLGOUT/1/LIMITER/ATK:1"
                                           << "anlgoutLimiterAttack" << 0;
    QTest::newRow("AES output mute") << "output"
                                     << "AESOUT/2/MUTE:ON"
                                     << "aesoutMute" << 1;
    QTest::newRow("sampling rate") << "system"
                                   << "DEVICE/SAMPLE:48"
                                   << "samplingRate" << 0;
    QTest::newRow("headroom") << "system"
                              << "DEVICE/HEADROOM:14"
                              << "meterHeadRoom" << 0;
    QTest::newRow("analog reference level") << "system"
                                            << "DEVICE/REFLEVEL/ANALOG:0"
                                            << "analogRefLevel" << 0;
    // A quoted empty text is a value the device gave and counts as a report, unlike an answer with
    // nothing at all behind its colon.
    QTest::newRow("priority holder") << "system"
                                     << "PRIORITY/ID:\"\""
                                     << "id" << 0;
    // The switch number is part of the property name and the target is the channel, so ASSIGN/3 of
    // switch 2 is entry 2 of gpiSwitch2Assign.
    QTest::newRow("GPI switch assign") << "gpi"
                                       << "GPI/SWITCH/2/ASSIGN/3:ANLGIN1"
                                       << "gpiSwitch2Assign" << 2;
    QTest::newRow("GPI LED mute out") << "gpi"
                                      << "GPI/LED/8/MUTE/OUT4:OFF"
                                      << "gpiLed8MuteOut" << 3;
    // Unlike the mutes, the mode has one entry per LED, so here the LED number is the channel: LED
    // 3 is entry 2.
    QTest::newRow("GPI LED mode") << "gpi"
                                  << "GPI/LED/3/MODE:MUTE_ON"
                                  << "gpiLedMode" << 2;
    QTest::newRow("area name") << "area"
                               << "AREA/2/NAME:\"Hall\""
                               << "areaName" << 1;
    // With four slots per area, slot 2 of area 2 is entry (2 - 1) * 4 + (2 - 1) = 5.
    QTest::newRow("area volume slot") << "area"
                                      << "AREA/2/VOLUME2:MIX1"
                                      << "areaVolume" << 5;
    QTest::newRow("stage box static address") << "dante"
                                              << "DANTE/NETWORK/STATIC/IP/SEC:192.168.0.2"
                                              << "staticIpSecondary" << 0;
}

// Takes one value through its states in order: unreported, error answer, first report, the same
// report again, reset. The counts build on each other, so a step put in between shifts the later
// ones.
void TestReported::reportMarksOnceErrorAndResetDoNot()
{
    QFETCH(QString, model);
    QFETCH(QString, report);
    QFETCH(QString, property);
    QFETCH(int, channel);

    Communication hub;
    ReportedModel& m = models()[model](hub);
    // The spy and the starting revision are taken before any answer, so that a signal or a step
    // caused by the error answer would show.
    QSignalSpy changed(&m, &ReportedModel::reportedChanged);
    const int start = m.reportedRevision();
    QVERIFY(!m.reported(property, channel));

    hub.recievedData(errorAnswer(report));
    QVERIFY(!m.reported(property, channel));
    QCOMPARE(m.reportedRevision(), start);
    QCOMPARE(changed.count(), 0);

    hub.recievedData(report);
    QVERIFY(m.reported(property, channel));
    QCOMPARE(changed.count(), 1);
    QVERIFY(m.reportedRevision() > start);
    // Only that value: its neighbours stay unreported.
    QCOMPARE(m.reportedValues().reportedNames().size(), 1);

    // Repeating an equal report must be silent: neither the signal nor the revision moves, so
    // bindings are not evaluated again for nothing.
    const int afterReport = m.reportedRevision();
    hub.recievedData(report);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m.reportedRevision(), afterReport);

    // The reset gives one more signal, the second in all. The revision is only required to differ,
    // not to grow, since a change is what makes a binding look again.
    hub.resetModels();
    QVERIFY(!m.reported(property, channel));
    QCOMPARE(changed.count(), 2);
    QVERIFY(m.reportedRevision() != afterReport);
}

// Each report is well addressed but for one flaw, in its value or in one of its numbers, and goes
// to a model that has no reports yet.
void TestReported::refusedValueIsNoReport_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("report");

    QTest::newRow("limiter threshold not whole dB") << "output"
                                                    << "ANLGOUT/1/LIMITER/THRE:-1.5";
    QTest::newRow("stage box switch neither word") << "dante"
                                                   << "DANTE/NETWORK/SWITCH:BOTH";
    // Slot 9 of area 1 would come out as entry 8, which lies inside the list of 16. The slot
    // number therefore has to be checked on its own, not just the resulting entry.
    QTest::newRow("area volume slot out of range") << "area"
                                                   << "AREA/1/VOLUME9:MIX1";
    // The inputs end at 16, so this is the first number past them.
    QTest::newRow("input channel out of range") << "input"
                                                << "ANLGIN/17/MUTE:ON";
    QTest::newRow("send beyond the published ones") << "mix"
                                                    << "MIX/1/ANLGIN/9/MUTE:ON";
    QTest::newRow("input EQ empty text") << "input"
                                         << "ANLGIN/5/EQ/HI/FREQ:";
    QTest::newRow("output EQ empty text") << "output"
                                          << "ANLGOUT/2/EQ/3/FREQ:";
    QTest::newRow("GPI mute target out of range") << "gpi"
                                                  << "GPI/SWITCH/1/MUTE/IN17:ON";
}

// Looks at the whole model rather than one property, so a refused value that landed on some other
// entry would be caught as well.
void TestReported::refusedValueIsNoReport()
{
    QFETCH(QString, model);
    QFETCH(QString, report);

    Communication hub;
    ReportedModel& m = models()[model](hub);
    const int start = m.reportedRevision();
    hub.recievedData(report);
    QCOMPARE(m.reportedValues().reportedNames(), QStringList());
    QCOMPARE(m.reportedRevision(), start);
}

// A value the device reports as text and then answers with an empty text
// holds no value any more: its controls show unknown again, rather than the
// value before or a guess.
void TestReported::emptyTextTakesReportBack_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("channel");

    QTest::newRow("bus response time") << "mix"
                                       << "MIX/2/ANC/TIME:12"
                                       << "mixAncTime" << 1;
    QTest::newRow("bus gap threshold") << "mix"
                                       << "MIX/1/ANC/GAP/THRE:-20"
                                       << "mixAncGapThreshold" << 0;
    QTest::newRow("bus ducking source") << "mix"
                                        << "MIX/1/DUCK/SRC:DANTE1"
                                        << "mixDuckingSrc" << 0;
    QTest::newRow("output delay") << "output"
                                  << "ANLGOUT/3/DELAY/TIME:1.50"
                                  << "anlgoutDelayTime" << 2;
    QTest::newRow("output routing") << "output"
                                    << "ANLGOUT/1/ROUTING:MIX1"
                                    << "anlgoutRouting" << 0;
    QTest::newRow("compressor attack") << "input"
                                       << "ANLGIN/4/COMP/ATK:30"
                                       << "anlginCompAttack" << 3;
    QTest::newRow("input EQ frequency") << "input"
                                        << "ANLGIN/5/EQ/HI/FREQ:1000"
                                        << "anlginEqHighFreq" << 4;
    QTest::newRow("output EQ frequency") << "output"
                                         << "ANLGOUT/2/EQ/3/FREQ:1000"
                                         << "anlgoutEq3Freq" << 1;
}

// Reports a value, takes it back with an empty answer, and reports it again. The signal count
// shows that the first two steps are each announced once.
void TestReported::emptyTextTakesReportBack()
{
    QFETCH(QString, model);
    QFETCH(QString, report);
    QFETCH(QString, property);
    QFETCH(int, channel);

    Communication hub;
    ReportedModel& m = models()[model](hub);
    QSignalSpy changed(&m, &ReportedModel::reportedChanged);
    hub.recievedData(report);
    QVERIFY(m.reported(property, channel));
    QCOMPARE(changed.count(), 1);

    // Cuts right behind the first colon: MIX/2/ANC/TIME:12 becomes MIX/2/ANC/TIME: with nothing
    // after it.
    const QString empty = report.left(report.indexOf(':') + 1);
    hub.recievedData(empty);
    QVERIFY(!m.reported(property, channel));
    QCOMPARE(changed.count(), 2);
    // The value is already unknown, so a second empty answer changes nothing and must not signal.
    hub.recievedData(empty);
    QCOMPARE(changed.count(), 2);

    // The same text as before the empty answer has to count again; it must not be dropped as equal
    // to an old value.
    hub.recievedData(report);
    QVERIFY(m.reported(property, channel));
}

// A value the device never gave says nothing of what it holds: the
// operator's value goes out even when it equals the model's start value.
// Once reported, an equal value is dropped as before.
void TestReported::startValueIsNoReportForSetters_data()
{
    // The report goes straight to the input model, so it is written without the ANLGIN/ in front
    // that the hub's lines have. An empty one means that the device said nothing.
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QStringList>("sent");

    QTest::newRow("trim 0.0 unreported") << ""
                                         << "trim" << QStringList{"SET ANLGIN/2/TRIM:0.0"};
    QTest::newRow("trim 0.0 reported") << "2/TRIM:0.0"
                                       << "trim" << QStringList();
    QTest::newRow("gain 12 unreported") << ""
                                        << "gain" << QStringList{"SET ANLGIN/2/GAIN:12"};
    QTest::newRow("gain 12 reported") << "2/GAIN:12"
                                      << "gain" << QStringList();
}

void TestReported::startValueIsNoReportForSetters()
{
    QFETCH(QString, report);
    QFETCH(QString, setter);
    QFETCH(QStringList, sent);

    // The recorder is declared before the model that uses its client, so it is destroyed after it.
    CommandRecorder rec;
    InputKH3P model;
    model.setMixerProtocol(rec.client());
    if (!report.isEmpty())
        model.receivedDataAnlgin(report);
    // Channel 1 is input 2 on the wire, the same input the reports name. With another channel the
    // reported rows would compare against a value still unreported, and a command would go out.
    if (setter == "trim")
        model.setAnlginTrim(1, "0.0");
    else
        model.setAnlginGain(1, 12);
    // Compares the full list of commands, so an extra or repeated one fails the row just as a
    // missing one does.
    QCOMPARE(rec.commands(), sent);
}

// Checks the names that stand for a whole EQ: they count as reported for a channel once each
// parameter of that channel's EQ has been reported.
void TestReported::groupNeedsEveryMember()
{
    Communication hub;
    const QStringList eq{InputEq::PARAM_ENABLE,     InputEq::PARAM_LOWGAIN,     InputEq::PARAM_LOWFREQ,
                         InputEq::PARAM_LOWCUT,     InputEq::PARAM_LOWMIDGAIN,  InputEq::PARAM_LOWMIDFREQ,
                         InputEq::PARAM_LOWMIDQ,    InputEq::PARAM_HIGHMIDGAIN, InputEq::PARAM_HIGHMIDFREQ,
                         InputEq::PARAM_HIGHMIDQ,   InputEq::PARAM_HIGHGAIN,    InputEq::PARAM_HIGHFREQ};
    InputKH3P& input = hub.inputKH3P();
    // The check comes before each report, so the group is seen as unreported with none to eleven
    // of its twelve parameters in. It turns true only after the last one.
    for (const QString& key : eq) {
        QVERIFY2(!input.reported("anlginEq", 2), qPrintable(key));
        hub.recievedData("ANLGIN/3/EQ/" + key + ":0");
    }
    QVERIFY(input.reported("anlginEq", 2));
    // The reports were for input 3, so input 2 must not gain from them.
    QVERIFY(!input.reported("anlginEq", 1));

    OutputKH3P& output = hub.outputKH3P();
    // The output keys come from the table outputEqKeys() rather than a list written here, so a key
    // added there is also sent and required.
    for (const OutputEqKey& k : outputEqKeys()) {
        QVERIFY(!output.reported("anlgoutEq", 0));
        hub.recievedData("ANLGOUT/1/EQ/" + *k.key + ":0");
    }
    QVERIFY(output.reported("anlgoutEq", 0));
}

// Covers questions reported() cannot match to an entry. Input 1's mute is reported first, so a
// false result cannot come from the model having no reports at all.
void TestReported::unknownNameWarnsAndIsFalse()
{
    Communication hub;
    hub.recievedData("ANLGIN/1/MUTE:ON");
    // The expected warning must be registered before the call that causes it. Qt Test fails the
    // test if it never comes, so this also proves that the misspelled name is announced.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no value.*anlginMuted"));
    QVERIFY(!hub.inputKH3P().reported("anlginMuted", 0));
    // A list entry outside the list is simply not reported.
    QVERIFY(!hub.inputKH3P().reported("anlginMute", 16));
    // The two channels lie just outside the list of 16 on either side, and neither may warn or
    // read past it.
    QVERIFY(!hub.inputKH3P().reported("anlginMute", -1));
    // A single value ignores the channel.
    hub.recievedData("DEVICE/SAMPLE:48");
    // Channel 5 has no meaning for a single value, yet the answer is the same as for channel 0.
    QVERIFY(hub.systemKH3P().reported("samplingRate", 5));
}

// Shows how a page should use the reported state. QML does not track what an invokable method
// reads, so the binding also reads reportedRevision, whose change makes it evaluate again; the
// comparison with 0 is there for that.
void TestReported::qmlBindingFollowsReports()
{
    // The hub is declared first so that it outlives the engine, whose context holds a plain
    // pointer to its input model. The created item goes first of all, before its component and
    // engine.
    Communication hub;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("inputKH3P", &hub.inputKH3P());
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\n"
                      "QtObject { property bool known: inputKH3P.reportedRevision >= 0"
                      " && inputKH3P.reported(\"anlginTrim\", 1) }",
                      QUrl());
    // On a QML error create() returns null, and the next line then prints the component's own
    // message.
    std::unique_ptr<QObject> item(component.create());
    QVERIFY2(item, qPrintable(component.errorString()));
    QCOMPARE(item->property("known").toBool(), false);
    // The value is the start value of the trim, so the binding can turn true only through the
    // report, not through a changed value.
    hub.recievedData("ANLGIN/2/TRIM:0.0");
    QCOMPARE(item->property("known").toBool(), true);
    hub.resetModels();
    QCOMPARE(item->property("known").toBool(), false);
}

// Creates the application object that the QML engine needs. The moc output is included below
// because the test class with Q_OBJECT is defined in a source file.
QTEST_MAIN(TestReported)
#include "tst_reported.moc"
