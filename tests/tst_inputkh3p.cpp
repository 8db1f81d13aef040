/*
 * Tests the InputKH3P model in both directions. Going in, feed() hands a token to the receiver
 * chosen by its block word, and the tests then read the property entry, the signals and the debug
 * lines. Going out, setters are called on a Bound, whose recorder keeps the command texts and
 * whose log keeps the signal names; the last test reads the lines of a WireSession instead. Tokens
 * and commands number channels from 1, property entries and setter indices from 0, so ANLGIN/3 is
 * entry 2. A setter does not change the property it names: the value moves when the device reports
 * it.
 */
#include "commandrecorder.h"
#include "debugcapture.h"
#include "fakedevice.h"
#include "metasweep.h"
#include "mixerprotocol.h"
#include "models/inputkh3p.h"
#include "models/meterlevel.h"
#include "lastmove.h"
#include "modeltest.h"
#include "propertysnapshot.h"
#include "signallog.h"
#include "timing.h"
#include "timingoverride.h"
#include "wiresession.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTest>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>

using Call = std::function<void(InputKH3P&)>;
// QTest::addColumn and QFETCH look the column type up in Qt's meta-type system, so the function
// types used as table columns are declared here. The macro has to stand at global scope, outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(lastmove::Set<InputKH3P>)

namespace {

// The level expected for a zero or unreadable meter value. Tests compare it directly and not by
// difference, because minus infinity less minus infinity is NaN and would fail a tolerance check.
const double minusInf = -std::numeric_limits<double>::infinity();

// A token as the reply parser gives it, e.g. ANLGIN/3/MUTE:ON, handed to the
// model without its block word, as the hub does.
void feed(InputKH3P& model, const QString& token, bool meter = false)
{
    // The first slash alone splits the token: ANLGIN/3/MUTE:ON gives the block ANLGIN and the rest
    // 3/MUTE:ON. Later slashes, also those inside a quoted name, reach the model untouched. The
    // block word is upper-cased here, so rows in mixed case test the model's own matching on the
    // rest of the token.
    const int slash = token.indexOf('/');
    const QString block = token.left(slash).toUpper();
    const QString rest = token.mid(slash + 1);
    // The meter flag picks the receiver for levels instead of the one for replies; the same text
    // can mean something else on each. An unlisted block ends in QFAIL, which records the failure
    // but returns from feed() alone, so the calling test runs on.
    if (block == InputAnalog::PARAM)
        meter ? model.receivedMeterAnlgin(rest) : model.receivedDataAnlgin(rest);
    else if (block == InputDante::PARAM)
        meter ? model.receivedMeterDantein(rest) : model.receivedDataDantein(rest);
    else if (block == InputAes::PARAM)
        meter ? model.receivedMeterAesin(rest) : model.receivedDataAesin(rest);
    else
        QFAIL(qPrintable("no such block: " + token));
}

// Picks out the bulk meter switches, which settersNeverTouchTheModel() has to skip because such a
// switch may put levels at rest and emit signals. The match is on the bare name without
// parameters. Of the 53 invokable methods these 7 are left out, which gives the 46 calls counted
// there; a new bulk switch that resets levels belongs in this list.
bool isMeterSwitch(const QMetaMethod& method)
{
    static const QByteArrayList switches{"setPreMeterEnable",  "setPostMeterEnable", "setCompGrMeterEnable",
                                         "setSendMeterEnable", "setDanteMeterEnable", "setAesMeterEnable",
                                         "setDanteMeterEnableOne"};
    return switches.contains(method.name());
}

using Bound = BoundModel<InputKH3P>;

} // namespace

// Qt Test runs the private slots in the order of declaration, and a slot ending in _data fills the
// table of the slot it is named after. The tests share m_timing and no other member.
class TestInputKH3P : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void defaults();
    void parsers_data();
    void parsers();

    // Levels: first the conversion from hex text to dB alone, then its way through the meter
    // receivers into the properties, then the switches that put levels at rest.
    void meterRule_data();
    void meterRule();
    void meterItems_data();
    void meterItems();
    void meterItemsOutOfRange_data();
    void meterItemsOutOfRange();
    void meterItemsEmitNothing();
    void postMeterSwitchResetsThenSends();
    void grMeterSwitchRestsAtNegativeZero();
    void meterSwitchItemCounts();

    // The way out: from a setter call to the command text, with the values that are dropped, cut
    // or refused on the way.
    void setters_data();
    void setters();
    void lastMoveReachesTheDevice_data();
    void lastMoveReachesTheDevice();
    void nameRule_data();
    void nameRule();
    void muteGroups();
    void initialReadAndNameQuery();
    void roadOfOneRequest();

    // What the screens rely on: names, signatures and signals of the model, and setters that leave
    // its properties alone.
    void metaObjectContract();
    void settersNeverTouchTheModel();
    void unboundModelDropsEverything();
    void screenBindsByName();

    void wireInitialize();

private:
    // A member and not a local of initTestCase(), so that it lives as long as the whole run.
    TimingOverride m_timing;
};

void TestInputKH3P::initTestCase()
{
    // Set once before the first test. A pacing of 1 keeps short the tests that wait for lines on
    // the wire, above all wireInitialize() with its 40.
    m_timing.set(timing::sendPacingMs, 1);
}

// A model that has been fed nothing must already give lists of full length, because a screen reads
// entries by index before the first report, as screenBindsByName() does with anlginGain[3].
void TestInputKH3P::defaults()
{
    const InputKH3P model;
    struct Expected
    {
        const char* property;
        int count;
        QVariant value;
    };
    // The start values differ by kind: most texts are empty until reported, gain starts at 12,
    // trim at 0.0 and most levels at -99.9. The two Q entries start at -1 because they hold an
    // index, and 0 is already a valid one (a Q of 0.25).
    const QList<Expected> expected{
        {"anlginName", 16, QString()},         {"anlginMute", 16, false},
        {"anlginSel", 16, false},              {"anlginGain", 16, 12},
        {"anlginPad", 16, false},              {"anlginTrim", 16, QStringLiteral("0.0")},
        {"anlginPhantom", 16, false},          {"anlginPhase", 16, false},
        // Nothing of the compressor is read at login either.
        {"anlginCompEnable", 16, false},       {"anlginCompThreshold", 16, 0},
        {"anlginCompRatio", 16, QString()},    {"anlginCompGain", 16, QString()},
        {"anlginCompAttack", 16, QString()},   {"anlginCompRelease", 16, QString()},
        // Nothing of the EQ is read at login: no value until the device gives it.
        {"anlginEqEnable", 16, false},         {"anlginEqLowGain", 16, QString()},
        {"anlginEqLowFreq", 16, QString()},    {"anlginEqLowcut", 16, false},
        {"anlginEqLowMidGain", 16, QString()}, {"anlginEqLowMidFreq", 16, QString()},
        {"anlginEqLowMidQ", 16, -1},           {"anlginEqHighMidGain", 16, QString()},
        {"anlginEqHighMidFreq", 16, QString()}, {"anlginEqHighMidQ", 16, -1},
        {"anlginEqHighGain", 16, QString()},   {"anlginEqHighFreq", 16, QString()},
        {"anlginAlc", 16, false},              {"anlginPreMeter", 16, false},
        {"anlginPreMeterData", 16, -99.9},     {"anlginPostMeter", 16, false},
        {"anlginSendMeter", 16, false},        {"anlginSendMeterData", 16, -99.9},
        {"anlginPostMeterData", 16, -99.9},    {"anlginCompGrMeterData", 16, 0.0},
        {"anlginFader", 16, QString()},         {"danteinName", 16, QString()},
        {"danteinDeviceName", 16, QString()},  {"danteinChName", 16, QString()},
        {"danteinPostMeter", 16, false},       {"danteinMeterData", 16, -99.9},
        {"aesinName", 4, QString()},           {"aesinMeter", 4, false},
        {"aesinFader", 4, QString()},          {"aesinMute", 4, false},
        {"aesinMeterData", 4, -99.9},
    };
    // The same 45 that metaObjectContract() demands, so the table covers the model's own
    // properties completely. A property added to the model needs a row here and both counts
    // raised.
    QCOMPARE(expected.size(), 45);
    for (const Expected& e : expected) {
        const QVariantList list = listProperty(model, e.property);
        // The size is tested first, since an empty list would pass the loop below without a single
        // comparison.
        QVERIFY2(list.size() == e.count, e.property);
        for (const QVariant& v : list)
            QVERIFY2(v == e.value, qPrintable(QString::fromLatin1(e.property) + ": " + v.toString()));
    }
    // The comparison above cannot tell 0.0 from -0.0, so the sign is tested on its own. The start
    // value is plus zero, while the rest value after a switch is minus zero, see
    // grMeterSwitchRestsAtNegativeZero().
    QVERIFY(!std::signbit(levelAt(model, "anlginCompGrMeterData", 0)));
    QCOMPARE(listProperty(model, "anlginGain"), listProperty(model, "anlginGain"));
}

// A row feeds the prelude, then the token, and expects the value in that entry of the property.
// The emitted list holds the signals of the token alone: rows whose prelude causes a change do not
// list its signal.
void TestInputKH3P::parsers_data()
{
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("debug"); // part of the expected debug line; empty: no line at all

    // The value travels as a QVariant so that bool, int and text rows share one column. Signals
    // are listed by name, and those that carry an index with their argument, as in
    // anlginFaderChanged(2).
    const auto row = [](const char* name, QStringList prelude, const QString& token, const QString& property,
                        int entry, const QVariant& value, QStringList emitted, const QString& debug = {}) {
        QTest::newRow(name) << prelude << token << property << entry << value << emitted << debug;
    };
    // The colon and the slash inside the quotes are also the separators of a token, so a parser
    // that split there would cut the name.
    const QString quotedName = QStringLiteral("ANLGIN/3/NAME:\"Vox:1/2\"");

    // Switches, names, letter case.
    row("mute on, lower case", {}, "ANLGIN/3/MUTE:on", "anlginMute", 2, true, {"anlginMuteChanged"});
    // The prelude is needed because mute starts as false: without it OFF would change nothing and
    // stay silent, as the next row shows.
    row("mute off after on", {"ANLGIN/3/MUTE:ON"}, "ANLGIN/3/MUTE:OFF", "anlginMute", 2, false,
        {"anlginMuteChanged"});
    row("mute off repeated is silent", {}, "ANLGIN/3/MUTE:OFF", "anlginMute", 2, false, {});
    // The key Phant and the value On reach the model in mixed case, since feed() upper-cases the
    // block word alone.
    row("mixed-case key", {}, "anlgin/3/Phant:On", "anlginPhantom", 2, true, {"anlginPhantomChanged"});
    row("quoted name keeps colon and slash", {}, quotedName, "anlginName", 2, QStringLiteral("Vox:1/2"),
        {"anlginNameChanged"});
    // The limit of 96 bytes tested in nameRule() holds for names that are sent. A reported name is
    // kept at its full 300 characters.
    row("reported name kept whole, however long", {}, "ANLGIN/1/NAME:\"" + repeated('n', 300) + "\"", "anlginName",
        0, repeated('n', 300), {"anlginNameChanged"});
    row("same name again is silent", {quotedName}, quotedName, "anlginName", 2, QStringLiteral("Vox:1/2"), {});
    row("pad", {}, "ANLGIN/1/PAD:ON", "anlginPad", 0, true, {"anlginPadChanged"});
    row("phase inverted", {}, "ANLGIN/16/PHASE:INV", "anlginPhase", 15, true, {"anlginPhaseChanged"});
    // INV reads as true and NOR as false. The prelude inverts first, so that NOR has something to
    // change.
    row("phase normal", {"ANLGIN/16/PHASE:INV"}, "ANLGIN/16/PHASE:NOR", "anlginPhase", 15, false,
        {"anlginPhaseChanged"});
    row("alc", {}, "ANLGIN/2/ALC:ON", "anlginAlc", 1, true, {"anlginAlcChanged"});

    // Select. (Error answers never reach a model: the hub keeps them out.)
    row("sel mic", {}, "ANLGIN/3/SEL:MIC", "anlginSel", 2, true, {"anlginSelChanged"});
    // MIC is true and LINE is false, the same mapping setAnlginSel() uses when it sends.
    row("sel line", {"ANLGIN/3/SEL:MIC"}, "ANLGIN/3/SEL:LINE", "anlginSel", 2, false, {"anlginSelChanged"});

    // Gain rule.
    row("gain +20", {}, "ANLGIN/3/GAIN:+20", "anlginGain", 2, 20, {"anlginGainChanged"});
    row("gain 20.7 truncated", {}, "ANLGIN/3/GAIN:20.7", "anlginGain", 2, 20, {"anlginGainChanged"});
    // Truncation goes toward zero, so -3.9 gives -3; rounding down would give -4.
    row("gain -3.9 toward zero", {}, "ANLGIN/3/GAIN:-3.9", "anlginGain", 2, -3, {"anlginGainChanged"});
    row("gain 12 while 12 is silent", {}, "ANLGIN/3/GAIN:12", "anlginGain", 2, 12, {});
    // The unchanged test works on the text: "12" equals the value held and is silent, while "+12"
    // differs as text and emits although the number stays 12.
    row("gain +12 while 12 still emits", {}, "ANLGIN/3/GAIN:+12", "anlginGain", 2, 12, {"anlginGainChanged"});
    // An unreadable gain becomes 0 and does not keep the earlier value, here the 12 of a fresh
    // model. INF and NAN below are treated the same way.
    row("gain not a number", {}, "ANLGIN/3/GAIN:abc", "anlginGain", 2, 0, {"anlginGainChanged"});
    row("gain INF", {}, "ANLGIN/3/GAIN:INF", "anlginGain", 2, 0, {"anlginGainChanged"});
    row("gain NAN", {}, "ANLGIN/3/GAIN:NAN", "anlginGain", 2, 0, {"anlginGainChanged"});
    // Numbers beyond the range of int give 0 as well and are not clamped to its ends. -3E9 lies
    // below -2147483648, and 1E400 is too large even for a double.
    row("gain 1E20", {}, "ANLGIN/3/GAIN:1E20", "anlginGain", 2, 0, {"anlginGainChanged"});
    row("gain -3E9", {}, "ANLGIN/3/GAIN:-3E9", "anlginGain", 2, 0, {"anlginGainChanged"});
    row("gain 1E400", {}, "ANLGIN/3/GAIN:1E400", "anlginGain", 2, 0, {"anlginGainChanged"});
    // The value lies above INT_MAX, but its whole part is exactly 2147483647. The range has to be
    // judged on the truncated number, otherwise this row would read 0.
    row("gain at the int limit", {}, "ANLGIN/3/GAIN:2147483647.5", "anlginGain", 2, INT_MAX,
        {"anlginGainChanged"});

    // Trim rule.
    row("trim +1.5", {}, "ANLGIN/3/TRIM:+1.5", "anlginTrim", 2, QStringLiteral("1.5"), {"anlginTrimChanged"});
    // The stored text is normalised to 1.5, but the comparison is made with the text as it
    // arrived, so +1.5 counts as a change even while 1.5 is held.
    row("trim +1.5 while 1.5 still emits", {"ANLGIN/3/TRIM:1.5"}, "ANLGIN/3/TRIM:+1.5", "anlginTrim", 2,
        QStringLiteral("1.5"), {"anlginTrimChanged"});
    row("trim unchanged is silent", {}, "ANLGIN/3/TRIM:0.0", "anlginTrim", 2, QStringLiteral("0.0"), {});

    // Meter switches of an analog input.
    row("pre meter switch", {}, "ANLGIN/3/METER/PRE:ON", "anlginPreMeter", 2, true, {"anlginPreMeterChanged"});
    row("post meter switch", {}, "ANLGIN/3/METER/POST:ON", "anlginPostMeter", 2, true,
        {"anlginPostMeterChanged"});
    row("send meter switch", {}, "ANLGIN/3/METER/SEND:on", "anlginSendMeter", 2, true,
        {"anlginSendMeterChanged"});
    // An unknown meter key leaves the switch as it was, emits nothing and shows up in the debug
    // line alone.
    row("unknown meter switch", {}, "ANLGIN/3/METER/FOO:ON", "anlginPreMeter", 2, false, {}, "未実装meter");

    // Compressor.
    row("comp enable", {}, "ANLGIN/3/COMP/ENABLE:ON", "anlginCompEnable", 2, true,
        {"anlginCompEnableChanged"});
    // A first report equal to the start value is still news.
    row("comp ratio inf", {}, "ANLGIN/3/COMP/RATIO:inf", "anlginCompRatio", 2, QStringLiteral("1000"),
        {"anlginCompRatioChanged"});
    row("comp ratio 4", {}, "ANLGIN/3/COMP/RATIO:4", "anlginCompRatio", 2, QStringLiteral("4"),
        {"anlginCompRatioChanged"});
    row("comp threshold -20", {}, "ANLGIN/3/COMP/THRE:-20", "anlginCompThreshold", 2, -20,
        {"anlginCompThresholdChanged"});
    // Unlike gain, the threshold takes whole numbers only: -20.5 is not cut to -20 but reads 0.
    // The prelude moves the entry away from its start value 0, so that the fall back to 0 can be
    // seen.
    row("comp threshold -20.5 reads 0", {"ANLGIN/3/COMP/THRE:-20"}, "ANLGIN/3/COMP/THRE:-20.5",
        "anlginCompThreshold", 2, 0, {"anlginCompThresholdChanged"});
    row("comp gain", {}, "ANLGIN/3/COMP/GAIN:6", "anlginCompGain", 2, QStringLiteral("6"),
        {"anlginCompGainChanged"});
    row("comp attack", {}, "ANLGIN/3/COMP/ATK:30", "anlginCompAttack", 2, QStringLiteral("30"),
        {"anlginCompAttackChanged"});
    row("comp release", {}, "ANLGIN/3/COMP/REL:500", "anlginCompRelease", 2, QStringLiteral("500"),
        {"anlginCompReleaseChanged"});
    // The key is known, so no debug line appears, but no property holds this switch and therefore
    // nothing is emitted.
    row("comp meter switch has no signal", {}, "ANLGIN/3/COMP/METER:ON", "anlginCompEnable", 2, false, {});
    row("comp unknown key", {}, "ANLGIN/3/COMP/FOO:1", "anlginCompEnable", 2, false, {}, "receivedDataAnlginComp");

    // Equaliser.
    row("eq enable", {}, "ANLGIN/3/EQ/ENABLE:ON", "anlginEqEnable", 2, true,
        {"anlginEqEnableChanged"});
    row("eq low gain", {}, "ANLGIN/3/EQ/LO/GAIN:3", "anlginEqLowGain", 2, QStringLiteral("3"),
        {"anlginEqLowGainChanged"});
    row("eq lowcut", {}, "ANLGIN/3/EQ/LOWCUT:ON", "anlginEqLowcut", 2, true,
        {"anlginEqLowcutChanged"});
    // The curve is the device's once every EQ key has been reported.
    const QStringList allButHighFreq{"ANLGIN/5/EQ/ENABLE:OFF", "ANLGIN/5/EQ/LO/GAIN:0", "ANLGIN/5/EQ/LO/FREQ:80",
                                     "ANLGIN/5/EQ/LOWCUT:OFF", "ANLGIN/5/EQ/1/GAIN:0", "ANLGIN/5/EQ/1/FREQ:300",
                                     "ANLGIN/5/EQ/1/Q:1", "ANLGIN/5/EQ/2/GAIN:0", "ANLGIN/5/EQ/2/FREQ:1200",
                                     "ANLGIN/5/EQ/2/Q:1", "ANLGIN/5/EQ/HI/GAIN:0"};
    // Q is stored as an index and not as the number itself: 0.25 gives 0, 1 gives 2, 4.0 gives 4
    // and 16.0 gives 6, which fits a doubling with each step.
    row("eq low-mid Q 0.25", {}, "ANLGIN/3/EQ/1/Q:0.25", "anlginEqLowMidQ", 2, 0, {"anlginEqLowMidQChanged"});
    row("eq low-mid Q 4.0", {}, "ANLGIN/3/EQ/1/Q:4.0", "anlginEqLowMidQ", 2, 4, {"anlginEqLowMidQChanged"});
    row("eq high-mid Q 16.0", {}, "ANLGIN/3/EQ/2/Q:16.0", "anlginEqHighMidQ", 2, 6, {"anlginEqHighMidQChanged"});
    // Here the unchanged test works on the index. "1" and "1.0" differ as text but both give 2, so
    // the second report is silent, unlike +12 after 12 for the gain.
    row("eq high-mid Q 1.0 stays 2", {"ANLGIN/3/EQ/2/Q:1"}, "ANLGIN/3/EQ/2/Q:1.0", "anlginEqHighMidQ", 2, 2, {});
    row("eq high-mid freq", {}, "ANLGIN/3/EQ/2/FREQ:2000", "anlginEqHighMidFreq", 2, QStringLiteral("2000"),
        {"anlginEqHighMidFreqChanged"});
    row("eq high freq", {}, "ANLGIN/3/EQ/HI/FREQ:8000", "anlginEqHighFreq", 2, QStringLiteral("8000"),
        {"anlginEqHighFreqChanged"});
    // The bands are LO, 1, 2 and HI, where 1 is low-mid and 2 is high-mid. A band 3 is refused
    // with a debug line.
    row("eq unknown key", {}, "ANLGIN/3/EQ/3/GAIN:1", "anlginEqEnable", 2, false, {}, "receivedDataAnlginEq");

    // Fader, stored as written.
    row("fader", {}, "ANLGIN/3/FADER:-10.0", "anlginFader", 2, QStringLiteral("-10.0"),
        {"anlginFaderChanged(2)"});
    // The key may come in lower case, while the value keeps its own spelling. The signal's
    // argument is the entry, 15 for channel 16.
    row("fader -INF lower-case key", {}, "ANLGIN/16/fader:-INF", "anlginFader", 15, QStringLiteral("-INF"),
        {"anlginFaderChanged(15)"});

    // Refused channels and keys.
    row("analog 17 refused", {}, "ANLGIN/17/NAME:\"x\"", "anlginName", 15, QString(), {},
        "n = 16 ≧ ANALOG_INPUT_COUNT です。");
    // Channel 0 less 1 wraps round in 32-bit unsigned arithmetic to 4294967295, so the single test
    // against the upper bound refuses it too.
    row("analog 0 refused", {}, "ANLGIN/0/NAME:\"x\"", "anlginName", 0, QString(), {},
        "n = 4294967295 ≧ ANALOG_INPUT_COUNT");
    // A channel that is no number reads as 0 and so ends at the same wrapped index as channel 0.
    row("analog channel not a number", {}, "ANLGIN/X/MUTE:ON", "anlginMute", 0, false, {},
        "n = 4294967295 ≧ ANALOG_INPUT_COUNT");
    // The debug line quotes the token without its block word, just as feed() handed it over.
    row("analog unknown key", {}, "ANLGIN/3/FOO:1", "anlginMute", 2, false, {},
        "receivedDataAnlgin 未実装 \"3/FOO:1\"");

    // Dante inputs.
    row("dante name", {}, "DANTEIN/3/NAME:\"Ch 3\"", "danteinName", 2, QStringLiteral("Ch 3"),
        {"danteinNameChanged"});
    row("dante device name", {}, "DANTEIN/3/DROUTING/DEVICENAME:\"Desk\"", "danteinDeviceName", 2,
        QStringLiteral("Desk"), {"danteinDeviceNameChanged"});
    row("dante channel name", {}, "DANTEIN/16/DROUTING/CHNAME:\"L\"", "danteinChName", 15, QStringLiteral("L"),
        {"danteinChNameChanged"});
    // The routing switch is a known key: no debug line, no signal and no property. The prelude
    // gives the name a value, so that one wrongly cleared would be noticed.
    row("dante routing enable changes no name", {"DANTEIN/3/NAME:\"A\""}, "DANTEIN/3/DROUTING/ENABLE:ON",
        "danteinName", 2, QStringLiteral("A"), {});
    // On the reply road METER is not a key of a Dante input and is refused. The same key is
    // accepted on the meter road, where it carries a level, see meterItems_data().
    row("dante meter switch is not a key", {}, "DANTEIN/3/METER:ON", "danteinPostMeter", 2, false, {},
        "receivedDataDantein");
    row("dante 17 refused", {}, "DANTEIN/17/NAME:\"X\"", "danteinName", 15, QString(), {},
        "n = 16 ≧ DANTE_INPUT_COUNT");
    // One less than the smallest int is -2147483649, which the debug line prints in full: the
    // index is worked out in more than 32 bits, where the subtraction cannot overflow.
    row("dante most negative channel", {}, "DANTEIN/-2147483648/NAME:\"X\"", "danteinName", 0, QString(), {},
        "n = -2147483649 ≧ DANTE_INPUT_COUNT");

    // AES inputs.
    row("aes meter switch", {}, "AESIN/2/METER:ON", "aesinMeter", 1, true, {"aesinMeterChanged"});
    row("aes mute", {}, "AESIN/4/MUTE:On", "aesinMute", 3, true, {"aesinMuteChanged"});
    // Quotes inside a name are removed; a doubled quote does not stand for a single one, so "A""B"
    // becomes AB.
    row("aes name", {}, "AESIN/1/NAME:\"A\"\"B\"", "aesinName", 0, QStringLiteral("AB"), {"aesinNameChanged"});
    row("aes fader stored as written", {}, "AESIN/2/FADER:-INF", "aesinFader", 1, QStringLiteral("-INF"),
        {"aesinFaderChanged(1)"});
    // The AES index is signed, so channel 0 prints -1 and not the wrapped 4294967295 of the analog
    // inputs.
    row("aes 0 refused", {}, "AESIN/0/MUTE:ON", "aesinMute", 0, false, {}, "n = -1 ≧ AES_INPUT_COUNT");
    // There are four AES inputs, so channel 5 gives index 4. The row watches entry 3, the last
    // one, which must stay as it was.
    row("aes 5 refused", {}, "AESIN/5/MUTE:ON", "aesinMute", 3, false, {}, "n = 4 ≧ AES_INPUT_COUNT");
    row("aes unknown key", {}, "AESIN/2/FOO:1", "aesinMute", 1, false, {}, "2/FOO:1");
}

void TestInputKH3P::parsers()
{
    QFETCH(QStringList, prelude);
    QFETCH(QString, token);
    QFETCH(QString, property);
    QFETCH(int, entry);
    QFETCH(QVariant, value);
    QFETCH(QStringList, emitted);
    QFETCH(QString, debug);

    // A lambda rather than feed itself: default arguments do not belong to a function's type, so
    // the missing meter flag could not be left out through a plain function pointer.
    const auto feedOne = [](InputKH3P& m, const QString& t) { feed(m, t); };
    checkReplyRow<InputKH3P>(feedOne, {prelude, token, property, entry, value, emitted, debug});
}

// The expected level is 20 times the base-10 logarithm of value over full scale. 40000000 is half
// of 7FFFFFFF and gives -6.0206 dB; 1 gives 20 * log10(1 / 2147483647), which is -186.6386 dB.
void TestInputKH3P::meterRule_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("send");
    QTest::addColumn<double>("db");

    QTest::newRow("full scale") << "7FFFFFFF" << false << 0.0;
    QTest::newRow("full scale, lower case") << "7fffffff" << false << 0.0;
    QTest::newRow("half scale") << "40000000" << false << -6.0206;
    QTest::newRow("one") << "1" << false << -186.6386;
    QTest::newRow("zero") << "0" << false << minusInf;
    QTest::newRow("send full scale") << "7FFF" << true << 0.0;
    // Send levels have 7FFF as full scale and are not clipped at 0 dB: hex 10000 is 65536, and
    // 65536 / 32767 gives +6.02086 dB.
    QTest::newRow("send above full scale") << "10000" << true << 6.02086;
    QTest::newRow("send at 31-bit full scale") << "7FFFFFFF" << true << 96.32986;
    QTest::newRow("not hex") << "zz" << false << minusInf;
    // The text has to be bare hex digits. Signs and the 0x prefix are refused, although C's
    // strtoul would take them in base 16.
    QTest::newRow("minus sign") << "-1" << false << minusInf;
    QTest::newRow("plus sign") << "+1" << false << minusInf;
    QTest::newRow("0x prefix") << "0x10" << false << minusInf;
    // A value above 31 bits counts as unreadable and is not clipped to full scale.
    QTest::newRow("beyond 7FFFFFFF") << "80000000" << false << minusInf;
    // The value would be 7FFFFFFF and so in range, but nine digits are refused whatever they
    // amount to.
    QTest::newRow("nine digits") << "07FFFFFFF" << false << minusInf;
    QTest::newRow("empty") << "" << false << minusInf;
    QTest::newRow("blank inside") << "7F FF" << false << minusInf;
}

void TestInputKH3P::meterRule()
{
    QFETCH(QString, value);
    QFETCH(bool, send);
    QFETCH(double, db);

    // The scale has to go with the meter: the same 7FFFFFFF is 0 dB on the common scale and 96.3
    // dB on the send scale.
    const double level = meterLevelDb(value, send ? sendMeterFullScale : meterFullScale);
    if (std::isinf(db))
        QCOMPARE(level, db);
    else
        QVERIFY2(std::abs(level - db) < 1e-4, qPrintable(QString::number(level, 'f', 6)));
    // Stricter than the tolerance above: Qt's comparison of doubles is relative, so against 0.0 it
    // accepts nothing but zero itself.
    if (db == 0.0)
        QCOMPARE(level, 0.0);
}

void TestInputKH3P::meterItems_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("entry");
    QTest::addColumn<double>("db");

    QTest::newRow("pre") << "ANLGIN/1/METER/PRE:7FFFFFFF" << "anlginPreMeterData" << 0 << 0.0;
    QTest::newRow("post") << "ANLGIN/3/METER/POST:40000000" << "anlginPostMeterData" << 2 << -6.0206;
    QTest::newRow("post zero") << "ANLGIN/3/METER/POST:0" << "anlginPostMeterData" << 2 << minusInf;
    // On the common scale hex 10000 would give about -90.3 dB, so the row fails if the send meter
    // is read with the wrong full scale.
    QTest::newRow("send uses its own scale") << "ANLGIN/3/METER/SEND:10000" << "anlginSendMeterData" << 2
                                             << 6.02086;
    QTest::newRow("pre not a number") << "ANLGIN/3/METER/PRE:zz" << "anlginPreMeterData" << 2 << minusInf;
    // The gain reduction meter is addressed through COMP/METER and uses the same full scale as the
    // pre and post meters.
    QTest::newRow("gain reduction") << "ANLGIN/16/COMP/METER:7FFFFFFF" << "anlginCompGrMeterData" << 15 << 0.0;
    QTest::newRow("dante") << "DANTEIN/16/METER:40000000" << "danteinMeterData" << 15 << -6.0206;
    QTest::newRow("aes lower case") << "AESIN/4/meter:7fffffff" << "aesinMeterData" << 3 << 0.0;
}

void TestInputKH3P::meterItems()
{
    QFETCH(QString, token);
    QFETCH(QString, property);
    QFETCH(int, entry);
    QFETCH(double, db);

    InputKH3P model;
    // Created before the feed, so that a line printed by the meter road would be caught: a known
    // meter key must not print, even when its value is unreadable as in the zz row.
    DebugCapture capture;
    feed(model, token, true);
    const double level = levelAt(model, qPrintable(property), entry);
    if (std::isinf(db))
        QCOMPARE(level, db);
    else
        QVERIFY2(std::abs(level - db) < 1e-4, qPrintable(QString::number(level)));
    QCOMPARE(capture.lines, QStringList());
}

// Where the reply road prints a debug line for a refused channel, the meter road drops it
// silently. Unknown keys print for an analog input, but not below COMP or for a Dante input.
void TestInputKH3P::meterItemsOutOfRange_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("printed");

    QTest::newRow("analog 17") << "ANLGIN/17/METER/PRE:7FFFFFFF" << false;
    QTest::newRow("analog 0") << "ANLGIN/0/METER/POST:7FFFFFFF" << false;
    // The letter A is a hex digit: were the channel read in hex like the level, it would be
    // channel 10 and accepted.
    QTest::newRow("analog not a number") << "ANLGIN/A/METER/POST:7FFFFFFF" << false;
    QTest::newRow("dante 0") << "DANTEIN/0/METER:1" << false;
    QTest::newRow("dante 17") << "DANTEIN/17/METER:1" << false;
    QTest::newRow("dante most negative") << "DANTEIN/-2147483648/METER:1" << false;
    QTest::newRow("aes 5") << "AESIN/5/METER:1" << false;
    QTest::newRow("aes most negative") << "AESIN/-2147483648/METER:1" << false;
    QTest::newRow("comp other sub-key, silent") << "ANLGIN/3/COMP/FOO:1" << false;
    QTest::newRow("dante other key, silent") << "DANTEIN/3/FOO:1" << false;
    QTest::newRow("analog unknown meter") << "ANLGIN/3/METER/FOO:1" << true;
    QTest::newRow("analog unknown key") << "ANLGIN/3/FOO:1" << true;
}

void TestInputKH3P::meterItemsOutOfRange()
{
    QFETCH(QString, token);
    QFETCH(bool, printed);

    InputKH3P model;
    // The whole model is compared and not one entry, so a level written to a wrong channel or
    // family shows as well.
    const QStringList before = propertySnapshot(model);
    DebugCapture capture;
    feed(model, token, true);
    QCOMPARE(propertySnapshot(model), before);
    QCOMPARE(!capture.lines.isEmpty(), printed);
    if (printed)
        QVERIFY(capture.contains("receivedMeterAnlgin"));
}

// A level is stored without its notify signal, so a binding is not refreshed by the meter road
// itself. The signals come from the resets, see postMeterSwitchResetsThenSends().
void TestInputKH3P::meterItemsEmitNothing()
{
    InputKH3P model;
    SignalLog log(&model);
    for (const char* token : {"ANLGIN/1/METER/PRE:1", "ANLGIN/1/METER/POST:1", "ANLGIN/1/METER/SEND:1",
                              "ANLGIN/1/COMP/METER:1", "DANTEIN/1/METER:1", "AESIN/1/METER:1"})
        feed(model, token, true);
    QCOMPARE(log.names, QStringList());
    // Shows that the token did arrive: a value of 1 gives about -186.6 dB, while an untouched
    // entry would still hold -99.9.
    QVERIFY(levelAt(model, "aesinMeterData", 0) < -180);
}

// The post switch puts four level families at rest, namely post, Dante, AES and send, but its
// command addresses the analog post meters alone. The resets must come before the command is
// queued.
void TestInputKH3P::postMeterSwitchResetsThenSends()
{
    Bound b;
    // Each token puts one entry near -186.6 dB, so the rest value found later can come from the
    // reset alone. The PRE token is the control that has to survive.
    for (const char* token : {"ANLGIN/1/METER/POST:1", "ANLGIN/2/METER/SEND:1", "DANTEIN/3/METER:1",
                              "AESIN/4/METER:1", "ANLGIN/5/METER/PRE:1"})
        feed(b.model, token, true);
    QList<int> queuedAtSignal;
    // Notes at each signal how many commands are queued by then. Four zeros mean that all four
    // resets were over before the SET was handed on. The hook stays active during the later
    // resets, so the list is compared before them.
    b.log.onHit = [&] { queuedAtSignal.append(b.rec.count()); };

    b.model.setPostMeterEnable(false);

    QCOMPARE(b.log.names, (QStringList{"anlginPostMeterDataChanged", "danteinMeterDataChanged",
                                       "aesinMeterDataChanged", "anlginSendMeterDataChanged"}));
    QCOMPARE(queuedAtSignal, (QList<int>{0, 0, 0, 0}));
    // Every entry goes to -120, not just the one that was fed, and not to the start value of
    // -99.9.
    for (const char* property : {"anlginPostMeterData", "anlginSendMeterData", "danteinMeterData",
                                 "aesinMeterData"}) {
        for (const QVariant& v : listProperty(b.model, property))
            QCOMPARE(v.toDouble(), -120.0);
    }
    QVERIFY(levelAt(b.model, "anlginPreMeterData", 4) < -180); // another family: untouched

    QStringList items;
    for (int i = 1; i <= 16; ++i)
        items.append(QStringLiteral("ANLGIN/%1/METER/POST:OFF").arg(i));
    // All sixteen switches travel in a single SET, in the order of their channels.
    QCOMPARE(b.rec.commands(), QStringList{"SET " + items.join(' ')});

    // A reset emits even when the levels already rest.
    b.log.names.clear();
    b.model.forceResetPreMeter();
    b.model.forceResetPreMeter();
    QCOMPARE(b.log.names, (QStringList{"anlginPreMeterDataChanged", "anlginPreMeterDataChanged"}));
    // The pre meters come to rest at their start value of -99.9, not at the -120 which the post
    // switch gives its families.
    QCOMPARE(levelAt(b.model, "anlginPreMeterData", 4), -99.9);
}

void TestInputKH3P::grMeterSwitchRestsAtNegativeZero()
{
    Bound b;
    // Half scale, about -6 dB, so that the reset has a value to clear. The test then switches the
    // meter on: the levels go to rest on this switch too, not just when a meter is turned off.
    feed(b.model, "ANLGIN/7/COMP/METER:40000000", true);
    b.model.setCompGrMeterEnable(true);

    QCOMPARE(b.log.names, QStringList{"anlginCompGrMeterDataChanged"});
    for (const QVariant& v : listProperty(b.model, "anlginCompGrMeterData")) {
        QCOMPARE(v.toDouble(), 0.0);
        // The comparison before it holds for both zeros; the sign bit tells the rest value from
        // the plus zero of a fresh model.
        QVERIFY(std::signbit(v.toDouble()));
    }
    const QString text = b.rec.last();
    QVERIFY(text.startsWith("SET ANLGIN/1/COMP/METER:ON ANLGIN/2/COMP/METER:ON"));
    QVERIFY(text.endsWith(" ANLGIN/16/COMP/METER:ON"));
    // One blank follows SET and fifteen stand between the items, so 16 blanks mean 16 items.
    QCOMPARE(text.count(' '), 16);
}

void TestInputKH3P::meterSwitchItemCounts()
{
    Bound b;
    // take() also empties the recorder, so each comparison in this test sees just the commands
    // queued since the one before.
    b.model.setAesMeterEnable(true);
    QCOMPARE(b.rec.take(),
             QStringList{"SET AESIN/1/METER:ON AESIN/2/METER:ON AESIN/3/METER:ON AESIN/4/METER:ON"});
    // This variant switches Dante input 1 alone, where setDanteMeterEnable() below sends sixteen
    // items.
    b.model.setDanteMeterEnableOne(false);
    QCOMPARE(b.rec.take(), QStringList{"SET DANTEIN/1/METER:OFF"});
    b.model.setPreMeterEnable(true);
    b.model.setSendMeterEnable(false);
    b.model.setDanteMeterEnable(true);
    const QStringList texts = b.rec.take();
    QCOMPARE(texts.size(), 3);
    // mid(1) drops the word SET, which leaves the items to be counted.
    QCOMPARE(texts.at(0).split(' ').mid(1).size(), 16);
    QVERIFY(texts.at(0).startsWith("SET ANLGIN/1/METER/PRE:ON "));
    QVERIFY(texts.at(1).endsWith(" ANLGIN/16/METER/SEND:OFF"));
    QVERIFY(texts.at(2).endsWith(" DANTEIN/16/METER:ON"));
    QCOMPARE(texts.at(2).split(' ').mid(1).size(), 16);
}

// A row feeds the prelude as device reports, makes the call and expects exactly the queued
// commands. Setters count from 0 and addresses from 1, so index 15 is sent as channel 16.
void TestInputKH3P::setters_data()
{
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<QString>("debug"); // part of an expected debug line, or empty

    // The Call parameter turns each lambda into the function type the column was declared with; a
    // lambda streamed into the row directly would have its own type and not match the column.
    const auto row = [](const char* name, QStringList prelude, Call call, QStringList queued,
                        const QString& debug = {}) {
        QTest::newRow(name) << prelude << call << queued << debug;
    };
    const QStringList none;

    // Analog switches and numbers.
    row("mute", {}, [](InputKH3P& m) { m.setAnlginMute(0, true); }, {"SET ANLGIN/1/MUTE:ON"});
    row("sel line", {}, [](InputKH3P& m) { m.setAnlginSel(15, false); }, {"SET ANLGIN/16/SEL:LINE"});
    row("sel mic", {}, [](InputKH3P& m) { m.setAnlginSel(0, true); }, {"SET ANLGIN/1/SEL:MIC"});
    row("phase", {}, [](InputKH3P& m) { m.setAnlginPhase(2, true); }, {"SET ANLGIN/3/PHASE:INV"});
    row("phantom off", {}, [](InputKH3P& m) { m.setAnlginPhantom(1, false); }, {"SET ANLGIN/2/PHANT:OFF"});
    row("pad", {}, [](InputKH3P& m) { m.setAnlginPad(1, true); }, {"SET ANLGIN/2/PAD:ON"});
    row("alc", {}, [](InputKH3P& m) { m.setAnlginAlc(1, true); }, {"SET ANLGIN/2/ALC:ON"});
    row("comp enable", {}, [](InputKH3P& m) { m.setAnlginCompEnable(0, true); }, {"SET ANLGIN/1/COMP/ENABLE:ON"});
    row("comp threshold", {}, [](InputKH3P& m) { m.setAnlginCompThreshold(0, -20); },
        {"SET ANLGIN/1/COMP/THRE:-20"});
    row("comp ratio", {}, [](InputKH3P& m) { m.setAnlginCompRatio(0, "4"); }, {"SET ANLGIN/1/COMP/RATIO:4"});
    row("comp gain", {}, [](InputKH3P& m) { m.setAnlginCompGain(0, "6"); }, {"SET ANLGIN/1/COMP/GAIN:6"});
    row("comp meter", {}, [](InputKH3P& m) { m.setAnlginCompMeter(0, false); }, {"SET ANLGIN/1/COMP/METER:OFF"});
    row("eq enable", {}, [](InputKH3P& m) { m.setAnlginEqEnable(3, true); }, {"SET ANLGIN/4/EQ/ENABLE:ON"});
    row("eq lowcut", {}, [](InputKH3P& m) { m.setAnlginEqLowcut(3, false); }, {"SET ANLGIN/4/EQ/LOWCUT:OFF"});
    // Q goes out as the text it was given, although a report of it is stored as an index.
    row("eq low-mid Q", {}, [](InputKH3P& m) { m.setAnlginEqLowMidQ(4, "0.5"); }, {"SET ANLGIN/5/EQ/1/Q:0.5"});
    row("eq low gain", {}, [](InputKH3P& m) { m.setAnlginEqLowGain(0, "-3"); }, {"SET ANLGIN/1/EQ/LO/GAIN:-3"});
    row("eq high freq", {}, [](InputKH3P& m) { m.setAnlginEqHighFreq(0, "8000"); },
        {"SET ANLGIN/1/EQ/HI/FREQ:8000"});
    row("eq high-mid Q", {}, [](InputKH3P& m) { m.setAnlginEqHighMidQ(0, "16.0"); }, {"SET ANLGIN/1/EQ/2/Q:16.0"});
    row("pre meter", {}, [](InputKH3P& m) { m.setAnlginPreMeter(0, true); }, {"SET ANLGIN/1/METER/PRE:ON"});
    row("post meter", {}, [](InputKH3P& m) { m.setAnlginPostMeter(0, true); }, {"SET ANLGIN/1/METER/POST:ON"});
    row("send meter", {}, [](InputKH3P& m) { m.setAnlginSendMeter(0, false); }, {"SET ANLGIN/1/METER/SEND:OFF"});
    row("int index not range-checked", {}, [](InputKH3P& m) { m.setAnlginMute(-1, true); },
        {"SET ANLGIN/0/MUTE:ON"});
    // The address is the index plus 1, worked out in more than 32 bits: INT_MAX gives 2147483648
    // and does not wrap to a negative channel.
    row("int index at INT_MAX", {}, [](InputKH3P& m) { m.setAnlginMute(INT_MAX, true); },
        {"SET ANLGIN/2147483648/MUTE:ON"});
    row("aes index at INT_MAX", {}, [](InputKH3P& m) { m.setAesinMute(INT_MAX, false); },
        {"SET AESIN/2147483648/MUTE:OFF"});
    row("dante index at INT_MIN", {}, [](InputKH3P& m) { m.setDanteinMeter(INT_MIN, true); },
        {"SET DANTEIN/-2147483647/METER:ON"});

    // Unchanged tests compare with the device's last report.
    row("gain unchanged", {"ANLGIN/3/GAIN:12"}, [](InputKH3P& m) { m.setAnlginGain(2, 12); }, none);
    row("gain changed", {}, [](InputKH3P& m) { m.setAnlginGain(2, 1); }, {"SET ANLGIN/3/GAIN:1"});
    row("gain as reported", {"ANLGIN/3/GAIN:20"}, [](InputKH3P& m) { m.setAnlginGain(2, 20); }, none);
    // The value 12 is also the start value of the property, but the device has reported 20 since,
    // so going back to 12 is a change and has to be sent.
    row("gain back to 12 after a report", {"ANLGIN/3/GAIN:20"}, [](InputKH3P& m) { m.setAnlginGain(2, 12); },
        {"SET ANLGIN/3/GAIN:12"});
    // A trim text with nan in it is dropped, whereas an empty one is sent. The analog fader below
    // drops both.
    row("trim with nan", {}, [](InputKH3P& m) { m.setAnlginTrim(0, "-nan"); }, none);
    row("trim unchanged", {"ANLGIN/1/TRIM:0.0"}, [](InputKH3P& m) { m.setAnlginTrim(0, "0.0"); }, none);
    row("trim empty is sent", {}, [](InputKH3P& m) { m.setAnlginTrim(0, ""); }, {"SET ANLGIN/1/TRIM:"});
    row("trim", {}, [](InputKH3P& m) { m.setAnlginTrim(0, "1.5"); }, {"SET ANLGIN/1/TRIM:1.5"});
    row("attack unchanged", {"ANLGIN/1/COMP/ATK:2"}, [](InputKH3P& m) { m.setAnlginCompAttack(0, "2"); }, none);
    row("attack", {}, [](InputKH3P& m) { m.setAnlginCompAttack(0, "5"); }, {"SET ANLGIN/1/COMP/ATK:5"});
    row("release unchanged", {"ANLGIN/1/COMP/REL:50"}, [](InputKH3P& m) { m.setAnlginCompRelease(0, "50"); },
        none);
    row("release", {}, [](InputKH3P& m) { m.setAnlginCompRelease(0, "50"); }, {"SET ANLGIN/1/COMP/REL:50"});
    row("fader", {}, [](InputKH3P& m) { m.setAnlginFader(2, "-10"); }, {"SET ANLGIN/3/FADER:-10"});
    row("fader -INF", {}, [](InputKH3P& m) { m.setAnlginFader(0, "-INF"); }, {"SET ANLGIN/1/FADER:-INF"});
    // The analog fader drops error and nan texts in either letter case, and empty ones, while -INF
    // is a real position and is sent.
    row("fader ERR1", {}, [](InputKH3P& m) { m.setAnlginFader(0, "ERR1"); }, none);
    row("fader err", {}, [](InputKH3P& m) { m.setAnlginFader(0, "err"); }, none);
    row("fader NaN", {}, [](InputKH3P& m) { m.setAnlginFader(0, "NaN"); }, none);
    row("fader empty", {}, [](InputKH3P& m) { m.setAnlginFader(0, ""); }, none);
    // The comparison is on the text, so the report and the call have to be spelled alike: -10.0 in
    // both.
    row("fader unchanged", {"ANLGIN/1/FADER:-10.0"}, [](InputKH3P& m) { m.setAnlginFader(0, "-10.0"); }, none);
    // No level before the first report: 0 dB is a change like any other.
    row("fader 0.0 before a report", {}, [](InputKH3P& m) { m.setAnlginFader(0, "0.0"); }, {"SET ANLGIN/1/FADER:0.0"});

    // Indices outside the table of an unchanged test send nothing.
    row("gain index 16", {}, [](InputKH3P& m) { m.setAnlginGain(16, 1); }, none, "setAnlginGain");
    // 4294967295 is what an index of -1 becomes as an unsigned number. It must be refused as it
    // stands; adding 1 for the channel first would wrap it to 0 in 32 bits.
    row("fader index UINT_MAX", {}, [](InputKH3P& m) { m.setAnlginFader(4294967295u, "1"); }, none,
        "setAnlginFader");
    row("trim index 16", {}, [](InputKH3P& m) { m.setAnlginTrim(16, "1"); }, none, "setAnlginTrim");
    row("attack index 16", {}, [](InputKH3P& m) { m.setAnlginCompAttack(16, "1"); }, none, "setAnlginCompAttack");
    row("release index 16", {}, [](InputKH3P& m) { m.setAnlginCompRelease(16, "1"); }, none,
        "setAnlginCompRelease");

    // Control characters: names lose them, other texts are refused.
    row("analog name with CR LF", {}, [](InputKH3P& m) { m.setAnlginName(0, "a\r\nSET X:1"); },
        {"SET ANLGIN/1/NAME:\"aSET X:1\""});
    row("dante name with CR", {}, [](InputKH3P& m) { m.setDanteinName(0, "X\r"); }, {"SET DANTEIN/1/NAME:\"X\""});
    // A value that is not quoted is refused whole and not cleaned: with CR and LF merely dropped,
    // the ratio would read 1SET DEVICE/RESET:KEEP_NONE. A name is sent in quotes and just loses
    // such characters.
    row("ratio with CR LF", {}, [](InputKH3P& m) { m.setAnlginCompRatio(0, "1\r\nSET DEVICE/RESET:KEEP_NONE"); },
        none, "setAnlginCompRatio");
    row("fader with LF", {}, [](InputKH3P& m) { m.setAnlginFader(0, "-10\n"); }, none, "setAnlginFader");
    // The length of 2 is given because fromLatin1 would otherwise stop at the NUL, and the row
    // would test a plain "1".
    row("aes fader with NUL", {}, [](InputKH3P& m) { m.setAesinFader(0, QString::fromLatin1("1\0", 2)); }, none,
        "setAesinFader");
    row("eq gain with tab", {}, [](InputKH3P& m) { m.setAnlginEqLowMidGain(0, "1\t"); }, none,
        "setAnlginEqLowMidGain");

    // Dante and AES.
    row("dante name quotes removed", {}, [](InputKH3P& m) { m.setDanteinName(0, "\"Ch\" 1"); },
        {"SET DANTEIN/1/NAME:\"Ch 1\""});
    // Dante names are sent at full length; the cut to 96 bytes holds for analog and AES names, as
    // the AES row with 97 letters shows.
    row("dante name of 200 bytes whole", {}, [](InputKH3P& m) { m.setDanteinName(1, repeated('d', 200)); },
        {"SET DANTEIN/2/NAME:\"" + repeated('d', 200) + "\""});
    row("dante device name", {}, [](InputKH3P& m) { m.setDanteinDeviceName(2, "Desk\""); },
        {"SET DANTEIN/3/DROUTING/DEVICENAME:\"Desk\""});
    row("dante channel name", {}, [](InputKH3P& m) { m.setDanteinChName(2, "L"); },
        {"SET DANTEIN/3/DROUTING/CHNAME:\"L\""});
    row("dante enable", {}, [](InputKH3P& m) { m.setDanteinEnable(15, false); },
        {"SET DANTEIN/16/DROUTING/ENABLE:OFF"});
    row("dante meter", {}, [](InputKH3P& m) { m.setDanteinMeter(3, true); }, {"SET DANTEIN/4/METER:ON"});
    row("aes name cut", {}, [](InputKH3P& m) { m.setAesinName(0, repeated('a', 97)); },
        {"SET AESIN/1/NAME:\"" + repeated('a', 96) + "\""});
    row("aes meter", {}, [](InputKH3P& m) { m.setAesinMeter(1, true); }, {"SET AESIN/2/METER:ON"});
    row("aes fader -INF", {}, [](InputKH3P& m) { m.setAesinFader(3, "-INF"); }, {"SET AESIN/4/FADER:-INF"});
    // The AES fader follows looser rules than the analog one: it drops nan, but sends empty and
    // ERR texts and also a value equal to the last report.
    row("aes fader nan", {}, [](InputKH3P& m) { m.setAesinFader(3, "nan"); }, none);
    row("aes fader empty is sent", {}, [](InputKH3P& m) { m.setAesinFader(0, ""); }, {"SET AESIN/1/FADER:"});
    row("aes fader ERR is sent", {}, [](InputKH3P& m) { m.setAesinFader(0, "ERR"); }, {"SET AESIN/1/FADER:ERR"});
    row("aes fader unchanged is sent", {"AESIN/1/FADER:-5"}, [](InputKH3P& m) { m.setAesinFader(0, "-5"); },
        {"SET AESIN/1/FADER:-5"});
}

void TestInputKH3P::setters()
{
    QFETCH(QStringList, prelude);
    QFETCH(Call, call);
    QFETCH(QStringList, queued);
    QFETCH(QString, debug);

    const auto feedOne = [](InputKH3P& m, const QString& t) { feed(m, t); };
    checkSetterRow<InputKH3P>(feedOne, call, {prelude, queued, debug});
}

// Setters that drop a value equal to the device's report: a there-and-back
// quicker than the device's answers still ends at the operator's value.
void TestInputKH3P::lastMoveReachesTheDevice_data()
{
    using Set = lastmove::Set<InputKH3P>;
    lastmove::addColumns<InputKH3P>();
    // The index in the setter and the channel in the address have to name the same input: index 2
    // goes with ANLGIN/3. The two texts are the values the operator moves between.
    lastmove::addRows<InputKH3P>("fader", Set([](InputKH3P& m, const QString& v) { m.setAnlginFader(2, v); }),
                                 "ANLGIN/3/FADER", "-10.0", "-9.9");
    // The tables carry text while this setter takes an int, so the lambda converts "30" and "31"
    // on the way.
    lastmove::addRows<InputKH3P>("stage-box gain",
                                 Set([](InputKH3P& m, const QString& v) { m.setAnlginGain(2, v.toInt()); }),
                                 "ANLGIN/3/GAIN", "30", "31");
    lastmove::addRows<InputKH3P>("trim", Set([](InputKH3P& m, const QString& v) { m.setAnlginTrim(0, v); }),
                                 "ANLGIN/1/TRIM", "1.5", "2");
    lastmove::addRows<InputKH3P>("comp attack",
                                 Set([](InputKH3P& m, const QString& v) { m.setAnlginCompAttack(1, v); }),
                                 "ANLGIN/2/COMP/ATK", "10", "12");
    lastmove::addRows<InputKH3P>("comp release",
                                 Set([](InputKH3P& m, const QString& v) { m.setAnlginCompRelease(1, v); }),
                                 "ANLGIN/2/COMP/REL", "50", "60");
}

void TestInputKH3P::lastMoveReachesTheDevice()
{
    // QFETCH finds a column by the name of the variable, so these names have to match the columns
    // made by lastmove::addColumns().
    QFETCH(lastmove::Set<InputKH3P>, set);
    QFETCH(QString, address);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sent);
    lastmove::run<InputKH3P>([](InputKH3P& m, const QString& t) { feed(m, t); }, set, address, a, b, steps, sent);
}

// A name that is sent may hold 96 bytes of UTF-8, counted once quotes and control characters are
// removed. A character that does not fit is dropped whole.
void TestInputKH3P::nameRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sent");

    const QString a94 = repeated('a', 94);
    const QString a95 = repeated('a', 95);
    const QString a96 = repeated('a', 96);
    // Counted in UTF-8 these take 2, 3 and 4 bytes. The last one is also two UTF-16 units inside a
    // QString, so a cut made by QString length could split it.
    const QString twoBytes = QStringLiteral("é");
    const QString threeBytes = QStringLiteral("€");
    const QString fourBytes = QStringLiteral("😀");

    QTest::newRow("96 ASCII whole") << a96 << a96;
    QTest::newRow("94 + 2-byte whole") << a94 + twoBytes << a94 + twoBytes;
    QTest::newRow("97 ASCII loses one") << a96 + 'b' << a96;
    // 95 + 2 makes 97 bytes, one too many. The whole character goes and 95 bytes are left; filling
    // up to 96 would send half a character.
    QTest::newRow("95 + 2-byte loses it") << a95 + twoBytes << a95;
    QTest::newRow("94 + 3-byte loses it") << a94 + threeBytes << a94;
    QTest::newRow("92 + 4-byte whole") << repeated('a', 92) + fourBytes << repeated('a', 92) + fourBytes;
    // 93 + 4 makes 97 bytes. Both halves of the pair have to go together, since one alone is not a
    // valid character.
    QTest::newRow("93 + 4-byte never splits the pair") << repeated('a', 93) + fourBytes << repeated('a', 93);
    QTest::newRow("quotes only") << "\"\"\"" << "";
    // 98 characters go in and nothing is lost, because the two quotes are removed before the bytes
    // are counted.
    QTest::newRow("quotes do not count") << a96 + "\"\"" << a96;
    QTest::newRow("controls do not count") << "\t" + a96 + "\r\n" << a96;
    QTest::newRow("empty") << "" << "";
    QTest::newRow("blanks kept") << "Main L" << "Main L";
}

void TestInputKH3P::nameRule()
{
    QFETCH(QString, name);
    QFETCH(QString, sent);

    Bound b;
    b.model.setAnlginName(0, name);
    // An empty name is sent as well, as a pair of quotes with nothing between, so each row expects
    // exactly one command.
    QCOMPARE(b.rec.commands(), QStringList{"SET ANLGIN/1/NAME:\"" + sent + "\""});
    // Guards the table itself: an expected text longer than the limit would be a mistake in the
    // row.
    QVERIFY(sent.toUtf8().size() <= 96);
}

// Mute groups work in two steps. The overload with an index collects an item, and the one without
// arguments sends all collected items as one SET and empties the list. Analog and AES inputs have
// separate lists.
void TestInputKH3P::muteGroups()
{
    Bound b;
    b.model.setAnlginMuteGroup(0, true);
    b.model.setAnlginMuteGroup(2, true);
    b.model.setAesinMuteGroup(1, false);
    b.model.setAnlginMuteGroup(5, true);
    QCOMPARE(b.rec.commands(), QStringList()); // appends hand over nothing

    b.model.setAnlginMuteGroup();
    // The items keep the order in which they were added: indices 0, 2 and 5 become channels 1, 3
    // and 6.
    QCOMPARE(b.rec.take(), QStringList{"SET ANLGIN/1/MUTE:ON ANLGIN/3/MUTE:ON ANLGIN/6/MUTE:ON"});

    // An empty flush still queues a bare SET.
    b.model.setAnlginMuteGroup();
    QCOMPARE(b.rec.take(), QStringList{"SET"});

    // The AES item waited for its own flush.
    b.model.setAesinMuteGroup(3, true);
    b.model.setAesinMuteGroup();
    // Both items are there: the one added before the two analog flushes and the one added after
    // them.
    QCOMPARE(b.rec.take(), QStringList{"SET AESIN/2/MUTE:OFF AESIN/4/MUTE:ON"});

    b.model.setAnlginMuteGroup(INT_MAX, false);
    b.model.setAnlginMuteGroup();
    QCOMPARE(b.rec.take(), QStringList{"SET ANLGIN/2147483648/MUTE:OFF"});
    QCOMPARE(b.log.names, QStringList());
}

void TestInputKH3P::initialReadAndNameQuery()
{
    Bound b;
    b.model.initialize();
    const QStringList texts = b.rec.take();
    // Sixteen requests, one for each analog input with four items, and one more for all Dante
    // inputs together.
    QCOMPARE(texts.size(), 17);
    for (int i = 1; i <= 16; ++i) {
        QCOMPARE(texts.at(i - 1), QStringLiteral("GET ANLGIN/%1/NAME ANLGIN/%1/GAIN ANLGIN/%1/PHANT ANLGIN/%1/PAD")
                                      .arg(i));
    }
    const QStringList dante = texts.last().split(' ');
    // The word GET and 3 items for each of the 16 inputs: name, device name and channel name.
    QCOMPARE(dante.size(), 1 + 48);
    QCOMPARE(dante.at(1), QStringLiteral("DANTEIN/1/NAME"));
    QCOMPARE(dante.at(2), QStringLiteral("DANTEIN/1/DROUTING/DEVICENAME"));
    QCOMPARE(dante.at(3), QStringLiteral("DANTEIN/1/DROUTING/CHNAME"));
    QCOMPARE(dante.at(4), QStringLiteral("DANTEIN/2/NAME"));
    QCOMPARE(dante.last(), QStringLiteral("DANTEIN/16/DROUTING/CHNAME"));
    // The AES inputs are not asked for here, so their entries keep the start values until the
    // device reports them.
    QVERIFY(!texts.join(' ').contains("AESIN"));

    // Asks for the sixteen Dante names again, without the routing texts that initialize() also
    // requests.
    b.model.queryDanteinName();
    const QStringList query = b.rec.take();
    QCOMPARE(query.size(), 1);
    const QStringList items = query.first().split(' ');
    QCOMPARE(items.size(), 1 + 16);
    QCOMPARE(items.at(1), QStringLiteral("DANTEIN/1/NAME"));
    QCOMPARE(items.last(), QStringLiteral("DANTEIN/16/NAME"));
    QCOMPARE(b.log.names, QStringList());
}

// Follows one channel through all three roads on the same model: a reply, a level and a setter.
void TestInputKH3P::roadOfOneRequest()
{
    Bound b;
    feed(b.model, "ANLGIN/3/GAIN:+20");
    feed(b.model, "ANLGIN/3/METER/POST:40000000", true);
    QCOMPARE(listProperty(b.model, "anlginGain").at(2).toInt(), 20);
    QVERIFY(std::abs(levelAt(b.model, "anlginPostMeterData", 2) + 6.0206) < 1e-4);

    b.model.setAnlginFader(2, "-10");
    QCOMPARE(b.rec.commands(), QStringList{"SET ANLGIN/3/FADER:-10"});
    // The setter queues the command but does not write the property: the fader stays empty until
    // the device answers with its own report.
    QCOMPARE(listProperty(b.model, "anlginFader").at(2).toString(), QString());
}

void TestInputKH3P::metaObjectContract()
{
    const InputKH3P model;
    const QMetaObject* mo = model.metaObject();

    // Subtracting the offset leaves out what QObject itself declares, such as objectName.
    QCOMPARE(mo->propertyCount() - mo->propertyOffset(), 45);
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QByteArray name = p.name();
        // A binding is refreshed through the notify signal, and values are set through the
        // setters, so a property must have the one and must not be writable.
        QVERIFY2(p.isReadable() && !p.isWritable() && p.hasNotifySignal(), name.constData());
        // One property breaks the naming pattern: the signal of danteinPostMeter is
        // danteinMeterChanged, and a handler has to use that name.
        const QByteArray notify = name == "danteinPostMeter" ? QByteArray("danteinMeterChanged") : name + "Changed";
        QCOMPARE(p.notifySignal().name(), notify);
    }
    const QMetaMethod fader = mo->property(mo->indexOfProperty("anlginFader")).notifySignal();
    QCOMPARE(fader.methodSignature(), QByteArray("anlginFaderChanged(uint)"));
    // The parameter name is part of the contract, because a QML handler may use it without
    // declaring it, as the one in screenBindsByName() does with i. Renaming it would break such
    // handlers although the C++ still compiled.
    QCOMPARE(fader.parameterNames(), QList<QByteArray>{"i"});
    const QMetaMethod aesFader = mo->property(mo->indexOfProperty("aesinFader")).notifySignal();
    QCOMPARE(aesFader.methodSignature(), QByteArray("aesinFaderChanged(int)"));
    QCOMPARE(aesFader.parameterNames(), QList<QByteArray>{"arg_index"});

    // The complete list of methods a screen can call. The comparison below is on the ordered list,
    // so a method moved in the header fails the test just like one added, removed or given another
    // parameter type.
    const QByteArrayList expected{
        "setAnlginName(int,QString)", "setAnlginMute(int,bool)", "setAnlginMuteGroup()",
        "setAnlginMuteGroup(int,bool)", "setAnlginSel(int,bool)", "setAnlginGain(uint,int)",
        "setAnlginPad(int,bool)", "setAnlginTrim(uint,QString)", "setAnlginPhantom(int,bool)",
        "setAnlginPhase(int,bool)", "setAnlginCompEnable(int,bool)", "setAnlginCompThreshold(int,int)",
        "setAnlginCompRatio(int,QString)", "setAnlginCompGain(int,QString)", "setAnlginCompAttack(uint,QString)",
        "setAnlginCompRelease(uint,QString)", "setAnlginCompMeter(int,bool)", "setAnlginEqEnable(int,bool)",
        "setAnlginEqLowGain(int,QString)", "setAnlginEqLowFreq(int,QString)", "setAnlginEqLowcut(int,bool)",
        "setAnlginEqLowMidGain(int,QString)", "setAnlginEqLowMidFreq(int,QString)",
        "setAnlginEqLowMidQ(int,QString)", "setAnlginEqHighMidGain(int,QString)",
        "setAnlginEqHighMidFreq(int,QString)", "setAnlginEqHighMidQ(int,QString)",
        "setAnlginEqHighGain(int,QString)", "setAnlginEqHighFreq(int,QString)", "setAnlginAlc(int,bool)",
        "setAnlginPreMeter(int,bool)", "setAnlginPostMeter(int,bool)", "setAnlginSendMeter(int,bool)",
        "setAnlginFader(uint,QString)", "setPreMeterEnable(bool)", "setPostMeterEnable(bool)",
        "setCompGrMeterEnable(bool)", "setSendMeterEnable(bool)", "setDanteMeterEnable(bool)",
        "setAesMeterEnable(bool)", "setDanteMeterEnableOne(bool)", "setDanteinName(int,QString)",
        "queryDanteinName()", "setDanteinDeviceName(int,QString)", "setDanteinChName(int,QString)",
        "setDanteinEnable(int,bool)", "setDanteinMeter(int,bool)", "setAesinName(int,QString)",
        "setAesinMeter(int,bool)", "setAesinFader(int,QString)", "setAesinMute(int,bool)", "setAesinMuteGroup()",
        "setAesinMuteGroup(int,bool)",
    };
    QCOMPARE(expected.size(), 53);
    QByteArrayList actual;
    for (const QMetaMethod& m : metasweep::invokables(model))
        actual.append(m.methodSignature());
    QCOMPARE(actual, expected);
}

// Calls the setters with ordinary and with extreme arguments and expects no signal and no changed
// property. The bulk meter switches are left out, as they reset levels on purpose.
void TestInputKH3P::settersNeverTouchTheModel()
{
    Bound b;
    for (const char* token : {"ANLGIN/1/GAIN:20", "ANLGIN/1/FADER:-5", "AESIN/1/FADER:-5", "ANLGIN/1/TRIM:1"})
        feed(b.model, token);
    // The reports just fed have emitted signals of their own, which must not count against the
    // setters.
    b.log.names.clear();
    const QStringList before = propertySnapshot(b.model);

    int calls = 0;
    for (const QMetaMethod& m : metasweep::invokables(b.model)) {
        if (isMeterSwitch(m))
            continue;
        // One value for each kind of parameter; a method gets those its signature asks for. The
        // second call uses INT_MAX, UINT_MAX and an empty text, to cover indices outside the
        // tables.
        QVERIFY2(metasweep::invoke(&b.model, m, {0, 0, true, QStringLiteral("3"), 0.0, nullptr}),
                 m.methodSignature().constData());
        QVERIFY2(metasweep::invoke(&b.model, m, {INT_MAX, UINT_MAX, false, QString(), 0.0, nullptr}),
                 m.methodSignature().constData());
        ++calls;
    }
    QCOMPARE(calls, 46);
    QCOMPARE(b.log.names, QStringList());
    QCOMPARE(propertySnapshot(b.model), before);
    // Proves that the sweep did reach the recorder. The number is a lower bound because some calls
    // send nothing, such as an analog fader with an empty text.
    QVERIFY(b.rec.count() > 46);
}

void TestInputKH3P::unboundModelDropsEverything()
{
    CommandRecorder rec; // the gate is open: only the missing link drops
    InputKH3P model;
    // Full scale, 0 dB, so that the later -120 can come from the reset alone.
    feed(model, "ANLGIN/1/METER/POST:7FFFFFFF", true);
    for (const QMetaMethod& m : metasweep::invokables(model)) {
        QVERIFY2(metasweep::invoke(&model, m, {0, 0, true, QStringLiteral("1"), 0.0, nullptr}),
                 m.methodSignature().constData());
        // The text holds nothing but control characters, and the indices are at the ends of their
        // ranges. None of it may matter to a model without a client.
        QVERIFY2(metasweep::invoke(&model, m, {INT_MIN, UINT_MAX, false, QStringLiteral("\r\n"), 0.0, nullptr}),
                 m.methodSignature().constData());
    }
    QCOMPARE(rec.count(), 0);
    // The meter switches still put the levels at rest.
    QCOMPARE(levelAt(model, "anlginPostMeterData", 0), -120.0);

    // Bound later, it sends; a destroyed client is dropped, not used.
    {
        CommandRecorder late;
        model.setMixerProtocol(late.client());
        model.setAnlginMute(0, true);
        // Exactly one command: nothing that was called while the model was unbound has been saved
        // up and sent on binding.
        QCOMPARE(late.commands(), QStringList{"SET ANLGIN/1/MUTE:ON"});
    }
    // The recorder and its client are gone by now while the model was never unbound by hand. The
    // test passes if these two calls simply return.
    model.setAnlginMute(0, false);
    model.setAnlginMuteGroup();
}

// Binds to the model the way a screen does, by context property and member name, so a renamed
// property, signal or signal parameter fails here.
void TestInputKH3P::screenBindsByName()
{
    // Declared before the engine, so the model is destroyed after the engine and after the objects
    // whose bindings refer to it.
    InputKH3P model;
    QQmlEngine engine;
    engine.rootContext()->setContextProperty("inputKH3P", &model);
    QQmlComponent component(&engine);
    // The handler uses i without declaring it: QML supplies it from the name of the signal's
    // parameter. Index 3 is channel 4, which is why the tokens below address ANLGIN/4.
    component.setData(R"(
        import QtQml 2.15
        QtObject {
            id: root
            property int gain: inputKH3P.anlginGain[3]
            property int faderIndex: -1
            property string faderText: ""
            property Connections watcher: Connections {
                target: inputKH3P
                onAnlginFaderChanged: {
                    root.faderIndex = i
                    root.faderText = inputKH3P.anlginFader[i]
                }
            }
        }
    )",
                      QUrl());
    QScopedPointer<QObject> screen(component.create());
    QVERIFY2(screen, qPrintable(component.errorString()));
    // The start value is already visible through the binding before any report.
    QCOMPARE(screen->property("gain").toInt(), 12);

    feed(model, "ANLGIN/4/GAIN:20");
    feed(model, "ANLGIN/4/FADER:-10.0");
    // No event loop is needed in between: the notify signal is emitted inside feed(), and the
    // binding is worked out again before that call returns.
    QCOMPARE(screen->property("gain").toInt(), 20);
    QCOMPARE(screen->property("faderIndex").toInt(), 3);
    QCOMPARE(screen->property("faderText").toString(), QStringLiteral("-10.0"));
}

// The same login read as in initialReadAndNameQuery(), but seen as lines on the wire. There the
// Dante request is one text with 48 items; here it arrives as 24 lines of two, which with the 16
// analog lines makes 40.
void TestInputKH3P::wireInitialize()
{
    WireSession wire;
    QVERIFY(wire.start());

    InputKH3P model;
    const QStringList lines = wire.initialLines(model, 40);
    QCOMPARE(lines.size(), 40);

    QStringList danteItems;
    for (int i = 0; i < 40; ++i) {
        const QString& line = lines.at(i);
        const QStringList items = getItems(line);
        QVERIFY2(!items.isEmpty(), qPrintable(line));
        if (i < 16) {
            // An analog request stays whole, with its four items on one line.
            QCOMPARE(items, QStringList({"ANLGIN/%1/NAME", "ANLGIN/%1/GAIN", "ANLGIN/%1/PHANT", "ANLGIN/%1/PAD"})
                                .replaceInStrings("%1", QString::number(i + 1)));
        } else {
            QCOMPARE(items.size(), 2);
            // Collected across lines, because a pair may join two inputs: the second Dante line
            // starts with the channel name of input 1 and ends with the name of input 2.
            danteItems += items;
        }
        QVERIFY(!line.contains("AESIN"));
    }
    QStringList expectedDante;
    for (int i = 1; i <= 16; ++i) {
        expectedDante << QStringLiteral("DANTEIN/%1/NAME").arg(i)
                      << QStringLiteral("DANTEIN/%1/DROUTING/DEVICENAME").arg(i)
                      << QStringLiteral("DANTEIN/%1/DROUTING/CHNAME").arg(i);
    }
    // Nothing may be lost, doubled or put in another order when the long request is split.
    QCOMPARE(danteItems, expectedDante);
}

QTEST_MAIN(TestInputKH3P)
#include "tst_inputkh3p.moc"
