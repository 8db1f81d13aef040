/*
 * Tests OutputKH3P with no device: reply tokens go in through feed, and the results are checked as
 * property values, emitted signals, debug lines and queued command texts. Larger groups of cases
 * are tables, where a _data slot fills the columns and the slot of the same name runs once per
 * row. Apart from the three meter switches, which also reset the meters, setters only queue text
 * and replies change the stored values, so a row that needs a stored value feeds a prelude first.
 * Channels count from 1 in tokens and from 0 in the model's calls and lists.
 */
#include "commandrecorder.h"
#include "debugcapture.h"
#include "metasweep.h"
#include "models/outputkh3p.h"
#include "lastmove.h"
#include "modeltest.h"
#include "propertysnapshot.h"
#include "signallog.h"

#include <QMetaMethod>
#include <QTest>

#include <climits>
#include <cmath>
#include <functional>

using Call = std::function<void(OutputKH3P&)>;
// Calls and last-move setters are stored in columns of the test tables, which keep their values by
// metatype. The macro has to stand at global scope, so both lines come before the unnamed
// namespace.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(lastmove::Set<OutputKH3P>)

namespace {

// A token as the reply parser gives it (ANLGOUT/3/MUTE:ON), handed to the
// model without its block word, as the hub does.
void feed(OutputKH3P& model, const QString& token, bool meter = false)
{
    // Only the block word is put in upper case. The rest goes on as written, so rows such as
    // "mute:on" or "eq/5/q:4.0" test the model's own handling of case. A token with no slash
    // matches no block and ends in the QFAIL below.
    const int slash = token.indexOf('/');
    const QString block = token.left(slash).toUpper();
    const QString rest = token.mid(slash + 1);
    // The meter flag picks the parser, because ANLGOUT/1/METER:ON is a switch while
    // ANLGOUT/1/METER:40000000 is a level. Dante outputs have no meter parser, so a DANTEOUT token
    // with the flag set falls through to QFAIL. QFAIL leaves only this function: the test is
    // marked failed, but its caller runs on.
    if (block == OutputAnalog::PARAM)
        meter ? model.receivedMeterAnlgout(rest) : model.receivedDataAnlgout(rest);
    else if (block == OutputDante::PARAM && !meter)
        model.receivedDataDanteout(rest);
    else if (block == OutputAes::PARAM)
        meter ? model.receivedMeterAesout(rest) : model.receivedDataAesout(rest);
    else
        QFAIL(qPrintable("no such block: " + token));
}

// The sign is tested too, since isinf is also true for plus infinity.
bool isMinusInf(double v)
{
    return std::isinf(v) && v < 0;
}

// Picks out the three switches that reset the meter values as well as sending. The sweep over all
// setters skips them because it demands an unchanged model. The match is by bare name, without the
// parameter list.
bool isMeterSwitch(const QMetaMethod& method)
{
    static const QByteArrayList switches{"setMeterEnable", "setLimitEnable", "setAesMeterEnable"};
    return switches.contains(method.name());
}

using Bound = BoundModel<OutputKH3P>;

} // namespace

// QTest runs the private slots in the order they are declared. The class has no fields, so no test
// leaves anything behind in it for the next one.
class TestOutputKH3P : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void initialReads();

    // QTest finds the table of a test by its name plus "_data". If only one of the two is renamed,
    // the test loses its rows and QFETCH has nothing to fetch.
    void parsers_data();
    void parsers();
    void meters_data();
    void meters();
    void forceResetMeterAlwaysEmits();
    void meterSwitchesResetThenSend();

    void commands_data();
    void commands();
    void lastMoveReachesTheDevice_data();
    void lastMoveReachesTheDevice();
    void nameRule_data();
    void nameRule();
    void muteGroups();

    void metaObjectContract();
    void settersNeverTouchTheModel();
    void unboundModelDropsWithALine();
};

// Checks what a screen sees before any reply has come: list lengths and start values of the list
// properties, then the one plain property.
void TestOutputKH3P::defaults()
{
    const OutputKH3P model;
    struct Expected
    {
        QByteArray property;
        QVariantList entries; // one entry: every entry holds it
        // Length of the list: 4 for analog and AES outputs, 16 for Dante outputs.
        int count;
    };
    // Texts start empty rather than at "0.0", so a value the device has not yet given can be told
    // from a real one. Switches start false and meter levels at -99.9.
    QList<Expected> expected{
        {"anlgoutName", {""}, 4},               {"anlgoutRouting", {""}, 4},
        {"anlgoutEqEnable", {false}, 4},        {"anlgoutEqLowGain", {""}, 4},
        {"anlgoutEqLowFreq", {""}, 4},          {"anlgoutEqLowcut", {false}, 4},
        {"anlgoutEqHighGain", {""}, 4},         {"anlgoutEqHighFreq", {""}, 4},
        {"anlgoutEqHighcut", {false}, 4},       {"anlgoutDelayEnable", {false}, 4},
        {"anlgoutDelayTime", {""}, 4},          {"anlgoutMeter", {false}, 4},
        {"anlgoutMeterData", {-99.9}, 4},       {"anlgoutFader", {""}, 4},
        {"anlgoutLimiterEnable", {false}, 4},   {"anlgoutLimiterThreshold", {""}, 4},
        {"anlgoutLimiterAttack", {""}, 4},      {"anlgoutLimiterRelease", {""}, 4},
        {"anlgoutLimiterIndicator", {false}, 4}, {"anlgoutMute", {false}, 4},
        {"anlgoutPhase", {false}, 4},           {"anlgoutTestToneEnable", {false}, 4},
        {"danteoutName", {""}, 16},             {"danteoutRouting", {""}, 16},
        {"aesoutName", {""}, 4},                {"aesoutMeter", {false}, 4},
        {"aesoutFader", {""}, 4},               {"aesoutMute", {false}, 4},
        {"aesoutMeterData", {-99.9}, 4},
    };
    // Nothing of the EQ is read at login: no value until the device gives it.
    for (int b = 1; b <= 8; ++b) {
        expected.append({QStringLiteral("anlgoutEq%1Gain").arg(b).toLatin1(), {""}, 4});
        expected.append({QStringLiteral("anlgoutEq%1Freq").arg(b).toLatin1(), {""}, 4});
        // Q is held as an index into a list of values, not as text. Index 0 is a real entry (a
        // report of 0.25 gives it), so -1 stands for no value yet.
        expected.append({QStringLiteral("anlgoutEq%1Q").arg(b).toLatin1(), {-1}, 4});
    }
    // 22 analog, 2 Dante and 5 AES rows above plus 8 bands of 3 make 53. With testToneMode that is
    // the 54 properties metaObjectContract counts, so a new property needs a row here and a new
    // number there.
    QCOMPARE(expected.size(), 53);
    for (const Expected& e : expected) {
        const QVariantList list = listProperty(model, e.property.constData());
        QVERIFY2(list.size() == e.count, e.property.constData());
        // Each entry is compared, not just the first, so a start value missing from a later
        // channel is found too.
        for (const QVariant& v : list)
            QVERIFY2(v == e.entries.first(), qPrintable(QString::fromLatin1(e.property) + ": " + v.toString()));
    }
    QCOMPARE(model.property("testToneMode").toString(), QString());
    // The type is checked as well because reading a property that does not exist gives an invalid
    // QVariant, and its toString() is empty too. The line above alone would pass with the property
    // gone.
    QCOMPARE(model.property("testToneMode").userType(), int(QMetaType::QString));
}

// Pins the exact texts of the reads at start: one GET with 32 Dante items, then one GET with the
// four analog mutes. Faders, EQ, limiter and AES values are not asked for here.
void TestOutputKH3P::initialReads()
{
    Bound b;
    b.model.initialize();
    const QStringList texts = b.rec.take();
    // Has to come before the at() calls below, which must not be given an index past the end of
    // the list.
    QCOMPARE(texts.size(), 2);

    QStringList dante;
    // Name and routing alternate for each output: DANTEOUT/1/NAME DANTEOUT/1/ROUTING
    // DANTEOUT/2/NAME and so on. The order is part of the comparison.
    for (int n = 1; n <= 16; ++n)
        dante << QStringLiteral("DANTEOUT/%1/NAME").arg(n) << QStringLiteral("DANTEOUT/%1/ROUTING").arg(n);
    QCOMPARE(texts.at(0), "GET " + dante.join(' '));
    QCOMPARE(texts.at(1), QStringLiteral("GET ANLGOUT/1/MUTE ANLGOUT/2/MUTE ANLGOUT/3/MUTE ANLGOUT/4/MUTE"));

    b.model.queryDanteoutName();
    // The filter keeps the 16 name items in their order, so this read is the first GET without its
    // routings.
    QCOMPARE(b.rec.take(), QStringList{"GET " + dante.filter("/NAME").join(' ')});
    // Asking changes no value, so no change signal may come before a reply does.
    QCOMPARE(b.log.names, QStringList());
}

// One row per reply: tokens fed beforehand, the token under test, the list entry to look at, and
// the signals and debug text expected from that token. An empty list of signals means the token
// must be silent.
void TestOutputKH3P::parsers_data()
{
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("debug"); // part of the expected debug line; empty: no line at all

    // The typed parameters turn the braces and literals of the rows into the types of the columns
    // before they are streamed. The streaming order must stay that of the addColumn calls above.
    const auto row = [](const char* name, QStringList prelude, const QString& token, const QString& property,
                        int entry, const QVariant& value, QStringList emitted, const QString& debug = {}) {
        QTest::newRow(name) << prelude << token << property << entry << value << emitted << debug;
    };
    const QString vocal = QStringLiteral("ANLGOUT/2/NAME:\"Vocal\"");

    // Names, switches and letter case; a repeat is silent.
    row("name", {}, vocal, "anlgoutName", 1, "Vocal", {"anlgoutNameChanged"});
    row("name repeated", {vocal}, vocal, "anlgoutName", 1, "Vocal", {});
    // The value starts after the first colon. Later colons and slashes belong to the name, so
    // "L/R: 1" must arrive whole, without its outer quotes.
    row("name keeps colon and slash", {}, "ANLGOUT/1/NAME:\"L/R: 1\"", "anlgoutName", 0, "L/R: 1",
        {"anlgoutNameChanged"});
    row("mute lower case", {}, "ANLGOUT/1/mute:on", "anlgoutMute", 0, true, {"anlgoutMuteChanged"});
    row("mute off after on", {"ANLGOUT/1/MUTE:ON"}, "ANLGOUT/1/MUTE:OFF", "anlgoutMute", 0, false,
        {"anlgoutMuteChanged"});
    // The first report makes a switch known, also one equal to its start.
    row("mute off repeated", {"ANLGOUT/1/MUTE:OFF"}, "ANLGOUT/1/MUTE:OFF", "anlgoutMute", 0, false, {});
    row("phase inverted", {}, "ANLGOUT/1/PHASE:INV", "anlgoutPhase", 0, true,
        {"anlgoutPhaseChanged"});
    row("phase normal", {"ANLGOUT/1/PHASE:INV"}, "ANLGOUT/1/PHASE:NOR", "anlgoutPhase", 0, false,
        {"anlgoutPhaseChanged"});
    // A routing is stored with the quotes it came with, unlike a name. The Dante routing further
    // down comes without quotes and is stored without them.
    row("routing kept as sent", {}, "ANLGOUT/4/ROUTING:\"DANTE3\"", "anlgoutRouting", 3, "\"DANTE3\"",
        {"anlgoutRoutingChanged"});
    row("meter switch", {}, "ANLGOUT/2/METER:ON", "anlgoutMeter", 1, true, {"anlgoutMeterChanged"});
    // The fader signals carry the index of the changed channel, counted from 0: ANLGOUT/2 gives
    // anlgoutFaderChanged(1). The other signals expected in this table carry no index.
    row("fader", {}, "ANLGOUT/2/FADER:-10.0", "anlgoutFader", 1, "-10.0", {"anlgoutFaderChanged(1)"});
    row("fader repeated", {"ANLGOUT/2/FADER:-10.0"}, "ANLGOUT/2/FADER:-10.0", "anlgoutFader", 1, "-10.0", {});
    row("test tone", {}, "ANLGOUT/4/TESTTONE:ON", "anlgoutTestToneEnable", 3, true,
        {"anlgoutTestToneEnableChanged"});

    // Delay.
    row("delay enable", {}, "ANLGOUT/3/DELAY/ENABLE:ON", "anlgoutDelayEnable", 2, true,
        {"anlgoutDelayEnableChanged"});
    row("delay time", {}, "ANLGOUT/3/DELAY/TIME:12.50", "anlgoutDelayTime", 2, "12.50",
        {"anlgoutDelayTimeChanged"});
    row("delay unknown sub-key", {}, "ANLGOUT/1/DELAY/MODE:X", "anlgoutDelayEnable", 0, false, {}, "未実装delay");

    // Equaliser, through the one key table.
    row("eq Q 0.7 is index 2, unchanged", {"ANLGOUT/3/EQ/2/Q:1"}, "ANLGOUT/3/EQ/2/Q:0.7", "anlgoutEq2Q", 2, 2, {});
    // The same value as the first report does emit, as the index goes from -1 to 2.
    row("eq Q first report", {}, "ANLGOUT/3/EQ/2/Q:1", "anlgoutEq2Q", 2, 2, {"anlgoutEq2QChanged"});
    row("eq Q 16", {}, "ANLGOUT/3/EQ/2/Q:16", "anlgoutEq2Q", 2, 6, {"anlgoutEq2QChanged"});
    row("eq Q 0.25", {}, "ANLGOUT/3/EQ/2/Q:0.25", "anlgoutEq2Q", 2, 0, {"anlgoutEq2QChanged"});
    row("eq Q 2.5", {}, "ANLGOUT/3/EQ/2/Q:2.5", "anlgoutEq2Q", 2, 3, {"anlgoutEq2QChanged"});
    // "16.0" and "16" give the same index 6, so a different spelling of the same number is no
    // change.
    row("eq Q 16 repeated", {"ANLGOUT/3/EQ/2/Q:16"}, "ANLGOUT/3/EQ/2/Q:16.0", "anlgoutEq2Q", 2, 6, {});
    // The curve is the device's once every EQ key has been reported.
    QStringList allButHighcut{"ANLGOUT/2/EQ/ENABLE:OFF", "ANLGOUT/2/EQ/LO/GAIN:0", "ANLGOUT/2/EQ/LO/FREQ:80",
                              "ANLGOUT/2/EQ/LOWCUT:OFF", "ANLGOUT/2/EQ/HI/GAIN:0", "ANLGOUT/2/EQ/HI/FREQ:10000"};
    for (int b = 1; b <= 8; ++b) {
        for (const char* part : {"GAIN:0", "FREQ:1000", "Q:1"})
            allButHighcut.append(QStringLiteral("ANLGOUT/2/EQ/%1/%2").arg(b).arg(QLatin1String(part)));
    }
    row("eq enable", {}, "ANLGOUT/1/EQ/ENABLE:ON", "anlgoutEqEnable", 0, true,
        {"anlgoutEqEnableChanged"});
    row("eq low gain", {}, "ANLGOUT/1/EQ/LO/GAIN:-3", "anlgoutEqLowGain", 0, "-3", {"anlgoutEqLowGainChanged"});
    row("eq low freq", {}, "ANLGOUT/1/EQ/LO/FREQ:120", "anlgoutEqLowFreq", 0, "120", {"anlgoutEqLowFreqChanged"});
    row("eq lowcut", {}, "ANLGOUT/1/EQ/LOWCUT:ON", "anlgoutEqLowcut", 0, true,
        {"anlgoutEqLowcutChanged"});
    row("eq band 1 gain", {}, "ANLGOUT/2/EQ/1/GAIN:-1.5", "anlgoutEq1Gain", 1, "-1.5", {"anlgoutEq1GainChanged"});
    row("eq band 8 freq", {}, "ANLGOUT/4/EQ/8/FREQ:8000", "anlgoutEq8Freq", 3, "8000", {"anlgoutEq8FreqChanged"});
    // Lower case in the inner parts of the key is accepted too: "eq/5/q" finds band 5, and 4.0
    // gives index 4.
    row("eq band 5 Q", {}, "ANLGOUT/4/eq/5/q:4.0", "anlgoutEq5Q", 3, 4, {"anlgoutEq5QChanged"});
    row("eq high gain", {}, "ANLGOUT/1/EQ/HI/GAIN:2", "anlgoutEqHighGain", 0, "2", {"anlgoutEqHighGainChanged"});
    row("eq high freq", {}, "ANLGOUT/1/EQ/HI/FREQ:8000", "anlgoutEqHighFreq", 0, "8000",
        {"anlgoutEqHighFreqChanged"});
    row("eq highcut", {}, "ANLGOUT/1/EQ/HIGHCUT:ON", "anlgoutEqHighcut", 0, true,
        {"anlgoutEqHighcutChanged"});
    // There are eight bands, so band 9 is an unknown key. It leaves a debug line and changes
    // nothing, even though channel 1 is valid.
    row("eq unknown key", {}, "ANLGOUT/1/EQ/9/GAIN:1", "anlgoutEqEnable", 0, false, {}, "receivedDataAnlgoutEq");

    // Limiter.
    row("limiter threshold", {}, "ANLGOUT/1/LIMIT/THRE:-6", "anlgoutLimiterThreshold", 0, "-6",
        {"anlgoutLimiterThresholdChanged"});
    // A threshold must be a whole number. -6.5 is dropped without a debug line and the stored "-6"
    // stays.
    row("limiter threshold not whole is dropped", {"ANLGOUT/1/LIMIT/THRE:-6"}, "ANLGOUT/1/LIMIT/THRE:-6.5",
        "anlgoutLimiterThreshold", 0, "-6", {});
    // The text is stored as it came, with its leading space. The check for a whole number accepts
    // it but does not rewrite it.
    row("limiter threshold kept untrimmed", {}, "ANLGOUT/1/LIMIT/THRE: -3", "anlgoutLimiterThreshold", 0, " -3",
        {"anlgoutLimiterThresholdChanged"});
    row("limiter threshold empty is dropped", {"ANLGOUT/1/LIMIT/THRE:-6"}, "ANLGOUT/1/LIMIT/THRE:",
        "anlgoutLimiterThreshold", 0, "-6", {});
    row("limiter enable", {}, "ANLGOUT/2/LIMIT/ENABLE:ON", "anlgoutLimiterEnable", 1, true,
        {"anlgoutLimiterEnableChanged"});
    row("limiter attack", {}, "ANLGOUT/2/LIMIT/ATK:5", "anlgoutLimiterAttack", 1, "5",
        {"anlgoutLimiterAttackChanged"});
    row("limiter release", {}, "ANLGOUT/2/LIMIT/REL:100", "anlgoutLimiterRelease", 1, "100",
        {"anlgoutLimiterReleaseChanged"});
    // The key is known, so there is no debug line, but no stored value follows it. The indicator
    // is driven by the LIMIT/METER levels of the meter parser instead.
    row("limiter meter switch changes nothing", {}, "ANLGOUT/1/LIMIT/METER:ON", "anlgoutLimiterIndicator", 0, false,
        {});
    row("limiter unknown key", {}, "ANLGOUT/1/LIMIT/FOO:1", "anlgoutLimiterEnable", 0, false, {},
        "receivedDataAnlgoutLimiter");
    row("analog unknown key", {}, "ANLGOUT/1/FOO:1", "anlgoutMute", 0, false, {}, "1/FOO:1");

    // Channels outside the table change nothing.
    row("analog 0", {}, "ANLGOUT/0/MUTE:ON", "anlgoutMute", 0, false, {}, "out of range");
    row("analog -1", {}, "ANLGOUT/-1/MUTE:ON", "anlgoutMute", 0, false, {}, "out of range");
    // A channel that is no number is refused like one out of range, and must not end up as channel
    // 1.
    row("analog channel not a number", {}, "ANLGOUT/x/NAME:\"a\"", "anlgoutName", 0, "", {}, "out of range");
    // Channel 5 becomes index 4, the first one past the four entries, which is the n in the
    // expected text. Entry 3 is looked at to see that the last valid channel did not take the
    // value.
    row("analog 5", {}, "ANLGOUT/5/FADER:1.0", "anlgoutFader", 3, "", {}, "n = 4 ≧ ANALOG_OUTPUT_COUNT");
    // This number does not fit a 32-bit int. It has to be refused, not wrapped to some valid
    // channel.
    row("analog huge channel", {}, "ANLGOUT/99999999999/MUTE:ON", "anlgoutMute", 3, false, {}, "out of range");

    // Dante outputs.
    row("dante 16 name", {}, "DANTEOUT/16/NAME:\"Stage \"\"L\"", "danteoutName", 15, "Stage L",
        {"danteoutNameChanged"});
    row("dante routing", {}, "DANTEOUT/1/ROUTING:ANALOG2", "danteoutRouting", 0, "ANALOG2",
        {"danteoutRoutingChanged"});
    row("dante 17", {}, "DANTEOUT/17/NAME:\"x\"", "danteoutName", 15, "", {}, "n = 16 ≧ ANALOG_OUTPUT_COUNT");
    row("dante 0", {}, "DANTEOUT/0/NAME:\"x\"", "danteoutName", 0, "", {}, "out of range");
    row("dante unknown key", {}, "DANTEOUT/1/MUTE:ON", "danteoutName", 0, "", {}, "receivedDataDanteout");

    // AES outputs.
    row("aes meter switch", {}, "AESOUT/2/METER:ON", "aesoutMeter", 1, true, {"aesoutMeterChanged"});
    row("aes name", {}, "AESOUT/1/NAME:\"AES 1\"", "aesoutName", 0, "AES 1", {"aesoutNameChanged"});
    row("aes mute", {}, "AESOUT/4/MUTE:On", "aesoutMute", 3, true, {"aesoutMuteChanged"});
    // A fader level is kept as text, so "-INF" is stored as it is and never turned into a number.
    row("aes fader", {}, "AESOUT/3/FADER:-INF", "aesoutFader", 2, "-INF", {"aesoutFaderChanged(2)"});
    row("aes 5", {}, "AESOUT/5/MUTE:ON", "aesoutMute", 3, false, {}, "n = 4 ≧ AES_INPUT_COUNT");
    row("aes 0", {}, "AESOUT/0/MUTE:ON", "aesoutMute", 0, false, {}, "out of range");
    row("aes unknown key", {}, "AESOUT/1/FOO:1", "aesoutMute", 0, false, {}, "未実装");
}

// Runs one row of the table above through the shared reply check.
void TestOutputKH3P::parsers()
{
    QFETCH(QStringList, prelude);
    QFETCH(QString, token);
    QFETCH(QString, property);
    QFETCH(int, entry);
    QFETCH(QVariant, value);
    QFETCH(QStringList, emitted);
    QFETCH(QString, debug);

    // The helper calls with a model and a token only. Leaving out feed's third argument sends each
    // token to the data parsers, not to the meter parsers.
    const auto feedOne = [](OutputKH3P& m, const QString& t) { feed(m, t); };
    checkReplyRow<OutputKH3P>(feedOne, {prelude, token, property, entry, value, emitted, debug});
}

// Meter levels are 32-bit hex numbers with 7FFFFFFF as full scale, shown in dB. These rows pin the
// scale, what unreadable input becomes, and where the limiter indicator switches.
void TestOutputKH3P::meters_data()
{
    QTest::addColumn<QStringList>("prelude"); // meter tokens
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QVariant>("value"); // a double: minus infinity when NaN is passed
    QTest::addColumn<QString>("debug");

    const double minusInf = -std::numeric_limits<double>::infinity();
    const auto row = [](const char* name, QStringList prelude, const QString& token, const QString& property,
                        int entry, const QVariant& value, const QString& debug = {}) {
        QTest::newRow(name) << prelude << token << property << entry << value << debug;
    };

    row("full scale", {}, "ANLGOUT/1/METER:7FFFFFFF", "anlgoutMeterData", 0, 0.0);
    // 40000000 is half of 7FFFFFFF, and 20 * log10(0.5) is -6.0206 dB.
    row("half scale", {}, "ANLGOUT/2/METER:40000000", "anlgoutMeterData", 1, -6.0206);
    // Zero has no finite logarithm and is shown as minus infinity. The rows that follow read as
    // zero and so must give the same, not NaN and not the last level.
    row("zero", {}, "ANLGOUT/1/METER:0", "anlgoutMeterData", 0, minusInf);
    row("negative reads as zero", {}, "ANLGOUT/1/METER:-1", "anlgoutMeterData", 0, minusInf);
    row("not hex reads as zero", {}, "ANLGOUT/1/METER:zz", "anlgoutMeterData", 0, minusInf);
    // 80000000 is one above full scale. It counts as zero, not as a level over 0 dB or a negative
    // number.
    row("above full scale reads as zero", {}, "ANLGOUT/1/METER:80000000", "anlgoutMeterData", 0, minusInf);
    row("empty reads as zero", {}, "ANLGOUT/4/METER:", "anlgoutMeterData", 3, minusInf);
    // The prelude's 0 is there to switch the indicator on first. Then the expected false has to
    // come from the report of 7FFD0001 and not from the start value.
    row("limiter idle", {"ANLGOUT/1/LIMIT/METER:0"}, "ANLGOUT/1/LIMIT/METER:7FFD0001", "anlgoutLimiterIndicator", 0,
        false);
    // The edge lies between two neighbouring values: 7FFD0001 is idle, 7FFD0000 and lower count as
    // working.
    row("limiter working", {}, "ANLGOUT/1/LIMIT/METER:7FFD0000", "anlgoutLimiterIndicator", 0, true);
    // Unreadable text switches the indicator on, which fits a reading of zero, far below the edge.
    row("limiter unreadable counts as working", {}, "ANLGOUT/3/LIMIT/METER:zz", "anlgoutLimiterIndicator", 2, true);
    // Under LIMIT another sub-key is passed over without a debug line. The same GR directly under
    // the channel is an unknown key and does leave one, as a row below shows.
    row("limiter other sub-key ignored", {}, "ANLGOUT/1/LIMIT/GR:0", "anlgoutLimiterIndicator", 0, false);
    row("aes full scale", {}, "AESOUT/3/METER:7FFFFFFF", "aesoutMeterData", 2, 0.0);
    row("aes negative", {}, "AESOUT/4/METER:-7FFFFFFF", "aesoutMeterData", 3, minusInf);

    // Refused tokens leave the start value of -99.9. A level taken by mistake would show as minus
    // infinity, since each of these tokens carries 0.
    row("analog 0 refused", {}, "ANLGOUT/0/METER:0", "anlgoutMeterData", 0, -99.9, "out of range");
    row("analog 5 refused", {}, "ANLGOUT/5/METER:0", "anlgoutMeterData", 3, -99.9, "out of range");
    row("analog unknown key", {}, "ANLGOUT/1/GR:0", "anlgoutMeterData", 0, -99.9, "receivedMeterAnlgout");
    row("aes 5 refused", {}, "AESOUT/5/METER:0", "aesoutMeterData", 3, -99.9, "out of range");
    row("aes unknown key", {}, "AESOUT/1/GR:0", "aesoutMeterData", 0, -99.9, "receivedMeterAesout");
}

// Runs one meter row on a fresh model. It does its own checking instead of using the reply helper
// because meter tokens emit no signal and levels need a tolerance.
void TestOutputKH3P::meters()
{
    QFETCH(QStringList, prelude);
    QFETCH(QString, token);
    QFETCH(QString, property);
    QFETCH(int, entry);
    QFETCH(QVariant, value);
    QFETCH(QString, debug);

    OutputKH3P model;
    SignalLog log(&model);
    for (const QString& t : prelude)
        feed(model, t, true);
    const QStringList before = propertySnapshot(model);

    // Capture starts after the prelude, so debug lines of the prelude are not counted against the
    // token under test.
    DebugCapture capture;
    feed(model, token, true);

    QCOMPARE(log.names, QStringList()); // the hub emits once per meter line
    const QVariant actual = listProperty(model, qPrintable(property)).at(entry);
    // The type of the expected value picks the check: the limiter rows hold a bool and are
    // compared exactly, the level rows hold a double.
    if (value.userType() == QMetaType::Bool) {
        QCOMPARE(actual, value);
    } else {
        const double level = actual.toDouble();
        // NaN would fail both branches below as well. Testing it first puts the token into the
        // message instead of a bare "nan".
        QVERIFY2(!std::isnan(level), qPrintable(token));
        // Infinity needs its own branch: infinity minus infinity is NaN, and NaN is never below
        // the tolerance.
        if (std::isinf(value.toDouble()))
            QVERIFY2(isMinusInf(level), qPrintable(QString::number(level)));
        else
            QVERIFY2(std::abs(level - value.toDouble()) < 1e-4, qPrintable(QString::number(level)));
    }
    if (debug.isEmpty()) {
        QCOMPARE(capture.lines, QStringList());
    } else {
        QVERIFY2(capture.contains(debug), qPrintable(capture.lines.join('|')));
        // A token that leaves a debug line must change no property at all, not only leave the
        // entry named in the row alone.
        QCOMPARE(propertySnapshot(model), before);
    }
}

// The reset puts all meter values back and emits its three signals on each call, whether or not a
// value changed.
void TestOutputKH3P::forceResetMeterAlwaysEmits()
{
    OutputKH3P model;
    SignalLog log(&model);
    for (const char* t : {"ANLGOUT/2/METER:7FFFFFFF", "ANLGOUT/2/LIMIT/METER:0", "AESOUT/4/METER:7FFFFFFF"})
        feed(model, t, true);

    const QStringList three{"anlgoutMeterDataChanged", "anlgoutLimiterIndicatorChanged", "aesoutMeterDataChanged"};
    model.forceResetMeter();
    QCOMPARE(log.take(), three);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(levelAt(model, "anlgoutMeterData", i), -99.9);
        // The AES levels are reset to -120.0, not to the -99.9 they hold in a new model. The two
        // numbers must not be merged into one.
        QCOMPARE(levelAt(model, "aesoutMeterData", i), -120.0);
        QCOMPARE(listProperty(model, "anlgoutLimiterIndicator").at(i), QVariant(false));
    }
    model.forceResetMeter(); // nothing left to change
    QCOMPARE(log.take(), three);
}

// Each of the three meter switches resets all meter values, those of the other outputs included,
// and sends a single SET for its own channels.
void TestOutputKH3P::meterSwitchesResetThenSend()
{
    Bound b;
    feed(b.model, "ANLGOUT/2/METER:ON");
    feed(b.model, "AESOUT/2/METER:ON");
    feed(b.model, "ANLGOUT/1/METER:40000000", true);
    feed(b.model, "ANLGOUT/1/LIMIT/METER:0", true);
    // The METER:ON reports above emitted change signals of their own. They are cleared so that the
    // next take() holds only what the switch emits.
    b.log.names.clear();

    const QStringList three{"anlgoutMeterDataChanged", "anlgoutLimiterIndicatorChanged", "aesoutMeterDataChanged"};
    // Switching the analog meters off resets the AES levels too: they read -120.0 afterwards
    // although no AES command is sent.
    b.model.setMeterEnable(false);
    QCOMPARE(b.log.take(), three);
    QCOMPARE(levelAt(b.model, "anlgoutMeterData", 0), -99.9);
    QCOMPARE(listProperty(b.model, "anlgoutLimiterIndicator").at(0), QVariant(false));
    QCOMPARE(levelAt(b.model, "aesoutMeterData", 0), -120.0);
    QStringList items;
    // Both %1 in the text are replaced by the same number, so each channel gives two items and the
    // one SET carries eight.
    for (int n = 1; n <= 4; ++n)
        items << QStringLiteral("ANLGOUT/%1/METER:OFF ANLGOUT/%1/LIMIT/METER:OFF").arg(n);
    QCOMPARE(b.rec.take(), QStringList{"SET " + items.join(' ')});

    // This switch sends only the LIMIT/METER half of what setMeterEnable sends.
    b.model.setLimitEnable(true);
    QCOMPARE(b.log.take(), three);
    QCOMPARE(b.rec.take(), QStringList{"SET ANLGOUT/1/LIMIT/METER:ON ANLGOUT/2/LIMIT/METER:ON "
                                       "ANLGOUT/3/LIMIT/METER:ON ANLGOUT/4/LIMIT/METER:ON"});

    b.model.setAesMeterEnable(true);
    QCOMPARE(b.log.take(), three);
    QCOMPARE(b.rec.take(),
             QStringList{"SET AESOUT/1/METER:ON AESOUT/2/METER:ON AESOUT/3/METER:ON AESOUT/4/METER:ON"});

    // The meter switches of the records follow the device only.
    QCOMPARE(listProperty(b.model, "anlgoutMeter").at(1), QVariant(true));
    // Channel 2 was reported ON and still reads true, although setMeterEnable(false) sent OFF for
    // the analog meters and no reply to it was fed.
    QCOMPARE(listProperty(b.model, "aesoutMeter").at(1), QVariant(true));
}

// One row per setter call, with the exact texts it must queue. An empty list means the call must
// send nothing, and a debug text is then given where the refusal also leaves a line.
void TestOutputKH3P::commands_data()
{
    QTest::addColumn<QStringList>("prelude"); // reply tokens before the call
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<QString>("debug"); // part of an expected debug line, or empty

    // The name is a QString because the band rows build theirs at run time. newRow wants a plain C
    // string, hence the qPrintable.
    const auto row = [](const QString& name, QStringList prelude, Call call, QStringList queued,
                        const QString& debug = {}) {
        QTest::newRow(qPrintable(name)) << prelude << call << queued << debug;
    };
    const QStringList none;
    // A text setter called through the meta-object, as a screen does.
    const auto byName = [](const QString& method, int n, const QString& s) -> Call {
        const QByteArray name = method.toLatin1();
        // Captures by copy, since the call runs long after this function has returned. The
        // argument types have to match the slot's (int,QString) exactly, or invokeMethod fails and
        // so does the QVERIFY.
        return [=](OutputKH3P& m) {
            QVERIFY(QMetaObject::invokeMethod(&m, name.constData(), Q_ARG(int, n), Q_ARG(QString, s)));
        };
    };

    // Analog outputs.
    row("name", {}, [](OutputKH3P& m) { m.setAnlgoutName(0, "Main"); }, {"SET ANLGOUT/1/NAME:\"Main\""});
    row("empty name", {}, [](OutputKH3P& m) { m.setAnlgoutName(3, ""); }, {"SET ANLGOUT/4/NAME:\"\""});
    // A name is cleaned and still sent: CR and LF are taken out, so the text stays one command. A
    // routing with the same characters is refused as a whole, as the second row after this one
    // shows.
    row("name with CR LF", {}, [](OutputKH3P& m) { m.setAnlgoutName(0, "a\r\nSET X:1"); },
        {"SET ANLGOUT/1/NAME:\"aSET X:1\""});
    row("routing", {}, [](OutputKH3P& m) { m.setAnlgoutRouting(1, "DANTE3"); }, {"SET ANLGOUT/2/ROUTING:DANTE3"});
    row("routing with CR LF refused", {}, [](OutputKH3P& m) { m.setAnlgoutRouting(1, "MIX1\r\nSET X:1"); }, none,
        "setAnlgoutRouting");
    row("eq enable", {}, [](OutputKH3P& m) { m.setAnlgoutEqEnable(2, true); }, {"SET ANLGOUT/3/EQ/ENABLE:ON"});
    row("eq low gain", {}, [](OutputKH3P& m) { m.setAnlgoutEqLowGain(0, "-3"); }, {"SET ANLGOUT/1/EQ/LO/GAIN:-3"});
    row("eq low freq", {}, [](OutputKH3P& m) { m.setAnlgoutEqLowFreq(0, "120"); },
        {"SET ANLGOUT/1/EQ/LO/FREQ:120"});
    row("eq lowcut", {}, [](OutputKH3P& m) { m.setAnlgoutEqLowcut(3, false); }, {"SET ANLGOUT/4/EQ/LOWCUT:OFF"});
    // The 24 band setters follow one pattern, so their names are built. Each part uses another
    // channel (index 1, 2, 3), which would show a setter with a wrong channel offset.
    for (int band = 1; band <= 8; ++band) {
        const QString gain = QStringLiteral("setAnlgoutEq%1Gain").arg(band);
        const QString freq = QStringLiteral("setAnlgoutEq%1Freq").arg(band);
        const QString q = QStringLiteral("setAnlgoutEq%1Q").arg(band);
        row(gain, {}, byName(gain, 1, "-1.5"),
            {QStringLiteral("SET ANLGOUT/2/EQ/%1/GAIN:-1.5").arg(band)});
        row(freq, {}, byName(freq, 2, "1000"),
            {QStringLiteral("SET ANLGOUT/3/EQ/%1/FREQ:1000").arg(band)});
        row(q, {}, byName(q, 3, "0.25"), {QStringLiteral("SET ANLGOUT/4/EQ/%1/Q:0.25").arg(band)});
    }
    // EQ setters do not check the index: -1 is sent as channel 0. They read no stored entry, so
    // the index is only put into the text.
    row("eq gain unchecked index", {}, [](OutputKH3P& m) { m.setAnlgoutEq3Gain(-1, "1"); },
        {"SET ANLGOUT/0/EQ/3/GAIN:1"});
    row("eq gain with tab refused", {}, [](OutputKH3P& m) { m.setAnlgoutEq3Gain(0, "1\t"); }, none,
        "setAnlgoutEq3Gain");
    row("eq high gain", {}, [](OutputKH3P& m) { m.setAnlgoutEqHighGain(0, "2"); }, {"SET ANLGOUT/1/EQ/HI/GAIN:2"});
    row("eq high freq", {}, [](OutputKH3P& m) { m.setAnlgoutEqHighFreq(0, "8000"); },
        {"SET ANLGOUT/1/EQ/HI/FREQ:8000"});
    row("eq highcut", {}, [](OutputKH3P& m) { m.setAnlgoutEqHighcut(0, true); }, {"SET ANLGOUT/1/EQ/HIGHCUT:ON"});
    row("delay enable", {}, [](OutputKH3P& m) { m.setAnlgoutDelayEnable(1, false); },
        {"SET ANLGOUT/2/DELAY/ENABLE:OFF"});
    row("delay time", {}, [](OutputKH3P& m) { m.setAnlgoutDelayTime(1, "0.00"); }, {"SET ANLGOUT/2/DELAY/TIME:0.00"});
    row("meter switch", {}, [](OutputKH3P& m) { m.setAnlgoutMeter(3, true); }, {"SET ANLGOUT/4/METER:ON"});
    row("mute", {}, [](OutputKH3P& m) { m.setAnlgoutMute(0, true); }, {"SET ANLGOUT/1/MUTE:ON"});
    // The channel is the index plus one. At INT_MAX that sum does not fit an int and must be
    // worked out in a wider type to give 2147483648.
    row("mute at INT_MAX", {}, [](OutputKH3P& m) { m.setAnlgoutMute(INT_MAX, false); },
        {"SET ANLGOUT/2147483648/MUTE:OFF"});
    row("phase inverted", {}, [](OutputKH3P& m) { m.setAnlgoutPhase(0, true); }, {"SET ANLGOUT/1/PHASE:INV"});
    row("phase normal", {}, [](OutputKH3P& m) { m.setAnlgoutPhase(3, false); }, {"SET ANLGOUT/4/PHASE:NOR"});
    row("test tone switch", {}, [](OutputKH3P& m) { m.setAnlgoutTestToneEnable(2, true); },
        {"SET ANLGOUT/3/TESTTONE:ON"});

    // Fader guards: empty, stored, NaN in any case.
    row("fader", {}, [](OutputKH3P& m) { m.setAnlgoutFader(2, "-10.0"); }, {"SET ANLGOUT/3/FADER:-10.0"});
    row("fader -INF", {}, [](OutputKH3P& m) { m.setAnlgoutFader(0, "-INF"); }, {"SET ANLGOUT/1/FADER:-INF"});
    row("fader -INF stored", {"ANLGOUT/1/FADER:-INF"}, [](OutputKH3P& m) { m.setAnlgoutFader(0, "-INF"); }, none);
    row("fader empty", {}, [](OutputKH3P& m) { m.setAnlgoutFader(0, ""); }, none);
    row("fader stored", {"ANLGOUT/1/FADER:-3.0"}, [](OutputKH3P& m) { m.setAnlgoutFader(0, "-3.0"); }, none);
    // The stored text is empty before a report, so 0.0 differs from it and goes out. A start value
    // of "0.0" would swallow this move.
    row("fader 0.0 before a report", {}, [](OutputKH3P& m) { m.setAnlgoutFader(0, "0.0"); },
        {"SET ANLGOUT/1/FADER:0.0"});
    // NaN is found in any mix of case and with a sign in front. Other text that is no number, such
    // as ERR in the next row, is passed on.
    row("fader nAn", {}, [](OutputKH3P& m) { m.setAnlgoutFader(0, "-nAn"); }, none);
    row("fader ERR is sent", {}, [](OutputKH3P& m) { m.setAnlgoutFader(0, "ERR"); }, {"SET ANLGOUT/1/FADER:ERR"});
    row("fader with LF refused", {}, [](OutputKH3P& m) { m.setAnlgoutFader(0, "-10\n"); }, none, "setAnlgoutFader");
    // Unlike the EQ setters, the fader compares with the stored text, so an index without an entry
    // has to be refused before that text is read.
    row("fader index 4", {}, [](OutputKH3P& m) { m.setAnlgoutFader(4, "1.0"); }, none, "out of range");
    row("fader index -1", {}, [](OutputKH3P& m) { m.setAnlgoutFader(-1, "1.0"); }, none, "out of range");

    // Limiter: only the threshold compares with the stored text.
    row("limiter enable", {}, [](OutputKH3P& m) { m.setAnlgoutLimiterEnable(1, true); },
        {"SET ANLGOUT/2/LIMIT/ENABLE:ON"});
    row("threshold", {}, [](OutputKH3P& m) { m.setAnlgoutLimiterThreshold(0, "-6"); },
        {"SET ANLGOUT/1/LIMIT/THRE:-6"});
    row("threshold stored", {"ANLGOUT/1/LIMIT/THRE:-6"}, [](OutputKH3P& m) { m.setAnlgoutLimiterThreshold(0, "-6"); },
        none);
    // Before a report the start value is no device value to compare with.
    row("threshold empty before a report", {}, [](OutputKH3P& m) { m.setAnlgoutLimiterThreshold(0, ""); },
        {"SET ANLGOUT/1/LIMIT/THRE:"});
    // The stored-text comparison does not treat empty as special: "" differs from "-6" and is
    // sent, whereas the analog fader drops an empty text.
    row("threshold empty after a report", {"ANLGOUT/1/LIMIT/THRE:-6"},
        [](OutputKH3P& m) { m.setAnlgoutLimiterThreshold(0, ""); }, {"SET ANLGOUT/1/LIMIT/THRE:"});
    row("threshold NaN is sent", {}, [](OutputKH3P& m) { m.setAnlgoutLimiterThreshold(0, "NaN"); },
        {"SET ANLGOUT/1/LIMIT/THRE:NaN"});
    row("threshold index 4", {}, [](OutputKH3P& m) { m.setAnlgoutLimiterThreshold(4, "-6"); }, none, "out of range");
    row("attack", {}, [](OutputKH3P& m) { m.setAnlgoutLimiterAttack(0, "5"); }, {"SET ANLGOUT/1/LIMIT/ATK:5"});
    row("release", {}, [](OutputKH3P& m) { m.setAnlgoutLimiterRelease(0, "100"); }, {"SET ANLGOUT/1/LIMIT/REL:100"});

    // Test tone.
    row("tone OFF", {}, [](OutputKH3P& m) { m.setTestToneMode("OFF"); }, {"SET TESTTONE/ENABLE:OFF"});
    row("tone off is a pattern", {}, [](OutputKH3P& m) { m.setTestToneMode("off"); },
        {"SET TESTTONE/PATT:off", "SET TESTTONE/ENABLE:ON"});
    row("tone PINK", {}, [](OutputKH3P& m) { m.setTestToneMode("PINK"); },
        {"SET TESTTONE/PATT:PINK", "SET TESTTONE/ENABLE:ON"});
    row("tone empty is a pattern", {}, [](OutputKH3P& m) { m.setTestToneMode(""); },
        {"SET TESTTONE/PATT:", "SET TESTTONE/ENABLE:ON"});

    // Dante outputs: names cleaned, never cut.
    row("dante name", {}, [](OutputKH3P& m) { m.setDanteoutName(15, "\"Ch\" 16"); },
        {"SET DANTEOUT/16/NAME:\"Ch 16\""});
    // Dante and AES names keep all their 200 bytes, whereas an analog name is cut at 96 bytes, as
    // nameRule shows.
    row("dante name of 200 bytes whole", {}, [](OutputKH3P& m) { m.setDanteoutName(0, repeated('d', 200)); },
        {"SET DANTEOUT/1/NAME:\"" + repeated('d', 200) + "\""});
    row("dante name with CR", {}, [](OutputKH3P& m) { m.setDanteoutName(0, "X\r"); }, {"SET DANTEOUT/1/NAME:\"X\""});
    row("dante routing", {}, [](OutputKH3P& m) { m.setDanteoutRouting(15, "MIX2"); },
        {"SET DANTEOUT/16/ROUTING:MIX2"});

    // AES outputs.
    row("aes name of 200 bytes whole", {}, [](OutputKH3P& m) { m.setAesoutName(1, repeated('a', 200) + "\""); },
        {"SET AESOUT/2/NAME:\"" + repeated('a', 200) + "\""});
    row("aes name with LF", {}, [](OutputKH3P& m) { m.setAesoutName(0, "a\nb"); }, {"SET AESOUT/1/NAME:\"ab\""});
    row("aes meter", {}, [](OutputKH3P& m) { m.setAesoutMeter(2, false); }, {"SET AESOUT/3/METER:OFF"});
    row("aes mute", {}, [](OutputKH3P& m) { m.setAesoutMute(3, true); }, {"SET AESOUT/4/MUTE:ON"});
    row("aes fader", {}, [](OutputKH3P& m) { m.setAesoutFader(0, "-5.0"); }, {"SET AESOUT/1/FADER:-5.0"});
    row("aes fader NaN", {}, [](OutputKH3P& m) { m.setAesoutFader(0, "NAN"); }, none);
    // The AES fader drops NaN like the analog one, but it sends an empty text.
    row("aes fader empty is sent", {}, [](OutputKH3P& m) { m.setAesoutFader(0, ""); }, {"SET AESOUT/1/FADER:"});
    row("aes fader stored is sent twice", {"AESOUT/1/FADER:-5.0"},
        [](OutputKH3P& m) {
            // The AES fader does not compare with the stored text: the value is stored already and
            // is still queued on both calls.
            m.setAesoutFader(0, "-5.0");
            m.setAesoutFader(0, "-5.0");
        },
        {"SET AESOUT/1/FADER:-5.0", "SET AESOUT/1/FADER:-5.0"});
}

// Runs one row of the command table through the shared setter check. The prelude goes through feed
// as ordinary data tokens.
void TestOutputKH3P::commands()
{
    QFETCH(QStringList, prelude);
    QFETCH(Call, call);
    QFETCH(QStringList, queued);
    QFETCH(QString, debug);

    const auto feedOne = [](OutputKH3P& m, const QString& t) { feed(m, t); };
    checkSetterRow<OutputKH3P>(feedOne, call, {prelude, queued, debug});
}

// Setters that drop a value equal to the device's report: a there-and-back
// quicker than the device's answers still ends at the operator's value.
void TestOutputKH3P::lastMoveReachesTheDevice_data()
{
    using Set = lastmove::Set<OutputKH3P>;
    // Adds the columns that lastMoveReachesTheDevice fetches by name. It has to run before the
    // first addRows.
    lastmove::addColumns<OutputKH3P>();
    lastmove::addRows<OutputKH3P>("fader", Set([](OutputKH3P& m, const QString& v) { m.setAnlgoutFader(3, v); }),
                                  "ANLGOUT/4/FADER", "-10.0", "-9.9");
    // The two thresholds are whole numbers because the parser drops others: a report of -6.5 would
    // never be stored, and there would be nothing to compare with.
    lastmove::addRows<OutputKH3P>("limiter threshold",
                                  Set([](OutputKH3P& m, const QString& v) { m.setAnlgoutLimiterThreshold(0, v); }),
                                  "ANLGOUT/1/LIMIT/THRE", "-6", "-7");
}

// Hands one generated row to the shared runner: "a" and "b" are the two values the setter moves
// between, and "sent" is what has to go out for the row's steps.
void TestOutputKH3P::lastMoveReachesTheDevice()
{
    QFETCH(lastmove::Set<OutputKH3P>, set);
    QFETCH(QString, address);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sent);
    lastmove::run<OutputKH3P>([](OutputKH3P& m, const QString& t) { feed(m, t); }, set, address, a, b, steps, sent);
}

// The limit for an analog name is 96 bytes of UTF-8, not 96 characters. Quotes and control
// characters go first, then whole characters are dropped from the end until the rest fits.
void TestOutputKH3P::nameRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sent");

    const QString a94 = repeated('a', 94);
    const QString a95 = repeated('a', 95);
    const QString a96 = repeated('a', 96);

    // The euro sign takes 3 bytes, so 93 + 3 is exactly 96 and nothing is cut.
    QTest::newRow("96 bytes whole") << repeated('a', 93) + QStringLiteral("€") << repeated('a', 93) + "€";
    QTest::newRow("100 ASCII cut to 96") << repeated('a', 100) << a96;
    // 95 + 2 is 97 bytes. The whole character goes and 95 bytes are left, since a cut at byte 96
    // would leave half of it.
    QTest::newRow("95 + 2-byte") << a95 + QStringLiteral("é") << a95;
    QTest::newRow("94 + 3-byte") << a94 + QStringLiteral("€") << a94;
    // With its quotes the name has 98 bytes. If the cut came before the quotes were removed,
    // letters would be lost that fit.
    QTest::newRow("98 bytes with two quotes whole") << "\"" + a96 + "\"" << a96;
    QTest::newRow("controls removed before the cut") << "\r" + a96 + "\n" << a96;
}

// The expected text is given without quotes. The pair around it here is the one the setter adds.
void TestOutputKH3P::nameRule()
{
    QFETCH(QString, name);
    QFETCH(QString, sent);

    Bound b;
    b.model.setAnlgoutName(0, name);
    QCOMPARE(b.rec.commands(), QStringList{"SET ANLGOUT/1/NAME:\"" + sent + "\""});
}

// The call with arguments adds a mute to a batch, and the call without arguments sends the batch
// as one SET and empties it. Analog and AES outputs keep separate batches.
void TestOutputKH3P::muteGroups()
{
    Bound b;
    b.model.setAnlgoutMuteGroup(0, false);
    b.model.setAesoutMuteGroup(1, true);
    b.model.setAnlgoutMuteGroup(2, false);
    QCOMPARE(b.rec.commands(), QStringList()); // appends hand over nothing

    b.model.setAnlgoutMuteGroup();
    // Items keep the order they were added in. The AES mute added between the two analog ones is
    // not among them.
    QCOMPARE(b.rec.take(), QStringList{"SET ANLGOUT/1/MUTE:OFF ANLGOUT/3/MUTE:OFF"});
    // A second send hands over an empty text: a bare SET.
    b.model.setAnlgoutMuteGroup();
    QCOMPARE(b.rec.take(), QStringList{"SET"});

    // The AES item waited for its own send.
    b.model.setAesoutMuteGroup(3, false);
    b.model.setAesoutMuteGroup();
    // Output 2 was added before both analog sends and still goes out here, together with output 4.
    QCOMPARE(b.rec.take(), QStringList{"SET AESOUT/2/MUTE:ON AESOUT/4/MUTE:OFF"});
    b.model.setAesoutMuteGroup();
    QCOMPARE(b.rec.take(), QStringList{"SET"});
    // Batches touch neither stored values nor signals. A mute shows as changed only once the
    // device reports it.
    QCOMPARE(b.log.names, QStringList());
}

// Pins what QML and other callers by name rely on: properties, signals, method signatures,
// parameter names and their order. A renamed or moved member fails here even when everything still
// compiles.
void TestOutputKH3P::metaObjectContract()
{
    const OutputKH3P model;
    const QMetaObject* mo = model.metaObject();
    const int offset = mo->methodOffset();

    // The offsets leave out what is inherited from QObject, so only the model's own 54 properties
    // are counted.
    QCOMPARE(mo->propertyCount() - mo->propertyOffset(), 54);
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        // Properties are read-only with a notify signal: a screen changes a value by calling a
        // setter and waiting for the device's reply.
        QVERIFY2(p.isReadable() && !p.isWritable() && p.hasNotifySignal(), p.name());
        QCOMPARE(p.notifySignal().name(), QByteArray(p.name()) + "Changed");
        // Signals are declared in the order of the properties, first.
        QCOMPARE(p.notifySignalIndex(), offset + (i - mo->propertyOffset()));
    }
    const QMetaMethod fader = mo->method(mo->indexOfSignal("anlgoutFaderChanged(int)"));
    // A QML signal handler can read a parameter by its declared name, so the name is part of the
    // interface, and the two fader signals use different ones.
    QCOMPARE(fader.parameterNames(), QList<QByteArray>{"i"});
    const QMetaMethod aesFader = mo->method(mo->indexOfSignal("aesoutFaderChanged(int)"));
    QCOMPARE(aesFader.parameterNames(), QList<QByteArray>{"arg_index"});

    QByteArrayList expected{
        "setAnlgoutName(int,QString)", "setAnlgoutRouting(int,QString)", "setAnlgoutEqEnable(int,bool)",
        "setAnlgoutEqLowGain(int,QString)", "setAnlgoutEqLowFreq(int,QString)", "setAnlgoutEqLowcut(int,bool)",
    };
    for (int band = 1; band <= 8; ++band) {
        for (const char* part : {"Gain", "Freq", "Q"})
            expected.append(QStringLiteral("setAnlgoutEq%1%2(int,QString)").arg(band).arg(part).toLatin1());
    }
    expected += QByteArrayList{
        "setAnlgoutEqHighGain(int,QString)", "setAnlgoutEqHighFreq(int,QString)", "setAnlgoutEqHighcut(int,bool)",
        "setAnlgoutDelayEnable(int,bool)", "setAnlgoutDelayTime(int,QString)", "setAnlgoutMeter(int,bool)",
        "setAnlgoutFader(int,QString)", "setAnlgoutLimiterEnable(int,bool)", "setAnlgoutLimiterThreshold(int,QString)",
        "setAnlgoutLimiterAttack(int,QString)", "setAnlgoutLimiterRelease(int,QString)", "setAnlgoutMute(int,bool)",
        "setAnlgoutMuteGroup()", "setAnlgoutMuteGroup(int,bool)", "setAnlgoutPhase(int,bool)",
        "setAnlgoutTestToneEnable(int,bool)", "setTestToneMode(QString)", "setMeterEnable(bool)",
        "setLimitEnable(bool)", "setAesMeterEnable(bool)", "setDanteoutName(int,QString)", "queryDanteoutName()",
        "setDanteoutRouting(int,QString)", "setAesoutName(int,QString)", "setAesoutMeter(int,bool)",
        "setAesoutFader(int,QString)", "setAesoutMute(int,bool)", "setAesoutMuteGroup()",
        "setAesoutMuteGroup(int,bool)",
    };
    // 6 before the bands, 24 for the bands and 29 after them. This guards the list itself before
    // it is compared.
    QCOMPARE(expected.size(), 59);
    QByteArrayList actual;
    for (const QMetaMethod& m : metasweep::invokables(model))
        actual.append(m.methodSignature());
    // The order counts as well as the content, so a new invokable has to be added at the same
    // place in both lists.
    QCOMPARE(actual, expected);
    QCOMPARE(mo->indexOfMethod("setAnlgoutName(int,QString)") - offset, 54);
    // The 54 signals take places 0 to 53. The 59 methods then run from 54 to 112, which leaves no
    // room for another method between them.
    QCOMPARE(mo->indexOfMethod("setAesoutMuteGroup(int,bool)") - offset, 112);
    QCOMPARE(mo->method(mo->indexOfMethod("setAnlgoutMute(int,bool)")).parameterNames(),
             (QList<QByteArray>{"number", "b"}));
}

// Calls each invokable method except the meter switches, twice and with different arguments, and
// demands that no signal is emitted and no property changes.
void TestOutputKH3P::settersNeverTouchTheModel()
{
    Bound b;
    for (const char* token : {"ANLGOUT/1/FADER:-5", "ANLGOUT/1/LIMIT/THRE:-6", "AESOUT/1/FADER:-5"})
        feed(b.model, token);
    // The reports above emitted signals of their own. They are cleared so that the check at the
    // end sees only those of the setters.
    b.log.names.clear();
    const QStringList before = propertySnapshot(b.model);

    int calls = 0;
    for (const QMetaMethod& m : metasweep::invokables(b.model)) {
        if (isMeterSwitch(m))
            continue;
        metasweep::StandIns first;
        first.b = true;
        first.s = QStringLiteral("3");
        metasweep::StandIns second;
        // INT_MIN is the hardest index. Setters that compare with a stored entry must refuse it,
        // and the others must get through adding one to it.
        second.i = INT_MIN;
        QVERIFY2(metasweep::invoke(&b.model, m, first), m.methodSignature().constData());
        QVERIFY2(metasweep::invoke(&b.model, m, second), m.methodSignature().constData());
        ++calls;
    }
    // 59 methods less the three meter switches. The count shows that the loop did reach them and
    // did not pass by skipping or finding none.
    QCOMPARE(calls, 56);
    QCOMPARE(b.log.names, QStringList());
    QCOMPARE(propertySnapshot(b.model), before);
}

// With no client set, commands are dropped with a debug line instead of being kept for later.
// Changes inside the model still happen.
void TestOutputKH3P::unboundModelDropsWithALine()
{
    // Declared before the model and therefore destroyed after it, so the client handed over
    // further down outlives the model that uses it.
    CommandRecorder rec; // the gate is open: only the missing client drops
    OutputKH3P model;
    DebugCapture capture;
    model.initialize();
    model.setAnlgoutMute(0, true);
    model.setAnlgoutMuteGroup(1, true);
    // The send empties the batch even though nothing goes out. The mute of output 2 added just
    // above is lost with it.
    model.setAnlgoutMuteGroup();
    model.setMeterEnable(true);
    QCOMPARE(rec.count(), 0);
    QVERIFY2(capture.contains("no protocol client"), qPrintable(capture.lines.join('|')));
    QCOMPARE(levelAt(model, "aesoutMeterData", 0), -120.0); // the reset still happened

    // Bound later it sends, and the dropped batch is gone.
    model.setMixerProtocol(rec.client());
    model.setAnlgoutMuteGroup();
    // A bare SET shows an empty batch. Had the dropped item been kept, this would read SET
    // ANLGOUT/2/MUTE:ON.
    QCOMPARE(rec.take(), QStringList{"SET"});
}

// Supplies main(), which builds the test object and runs its slots. The class is declared in a
// .cpp file, so the moc output has to be included after it.
QTEST_MAIN(TestOutputKH3P)
#include "tst_outputkh3p.moc"
