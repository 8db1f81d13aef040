/*
 * Tests the MixKH3P model in both directions. Reply tokens go in through receivedDataMix and
 * receivedMeterMix and are checked against the four-entry list properties, the emitted signals and
 * the debug lines; setter calls are checked against the SET texts that a command recorder
 * collects. Apart from setMeterEnable, which puts levels at rest, setters leave the properties
 * alone: a value appears there once the device reports it, and some setters compare with that last
 * report to drop a repeat. Bus numbers run from 1 to 4 in the texts but from 0 to 3 in property
 * entries and setter arguments, so MIX/2 is entry 1.
 */
#include "commandrecorder.h"
#include "debugcapture.h"
#include "metasweep.h"
#include "models/mixkh3p.h"
#include "lastmove.h"
#include "modeltest.h"
#include "propertysnapshot.h"
#include "signallog.h"

#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <climits>
#include <cmath>
#include <functional>

using Call = std::function<void(MixKH3P&)>;
// Table columns of these two types go through Qt's meta-type system, which learns of them here.
// The declarations must stand at global scope, so they cannot move into the unnamed namespace
// below.
Q_DECLARE_METATYPE(Call)
Q_DECLARE_METATYPE(lastmove::Set<MixKH3P>)

namespace {

// A token as the reply parser gives it (MIX/2/FADER:-10.0), handed over
// without its block word, as the hub does.
QString rest(const QString& token)
{
    // MIX/2/FADER:-10.0 becomes 2/FADER:-10.0: the cut is at the first slash, so later ones stay.
    // Without a slash indexOf gives -1, mid starts at 0 and the whole text is returned.
    return token.mid(token.indexOf('/') + 1);
}

// Covers settings and switches. Meter levels enter through receivedMeterMix instead, which the
// meter tests call directly: METER:ON sent here is the switch, METER:7FFFFFFF sent there is a
// level.
void feed(MixKH3P& model, const QString& token)
{
    model.receivedDataMix(rest(token));
}

using Bound = BoundModel<MixKH3P>;

} // namespace

// Qt Test runs the private slots in turn. A slot named like a test plus _data fills that test's
// table first, and the test then runs once per row, so the two names must change together.
class TestMixKH3P : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void parsers_data();
    void parsers();
    void meters_data();
    void meters();
    void meterResets();

    void setters_data();
    void setters();
    void lastMoveReachesTheDevice_data();
    void lastMoveReachesTheDevice();
    void muteGroups();
    void usbInputSendsOutsideTheTable();

    void metaObjectContract();
    void sweepEmitsNothingButMeterSwitches();
    void unboundModelDropsEverything();
};

void TestMixKH3P::defaults()
{
    const MixKH3P model;
    // An entry reads name=a,b,c,d. Four empty strings therefore show as three bare commas, and
    // four switches that are off as four times false.
    const QStringList snapshot = propertySnapshot(model);
    // The 45 are the 18 names in the table below, mixMeterData, and 26 sends: 14 faders and 12
    // mutes, which the last two branches catch by the end of their names. metaObjectContract holds
    // the same total, so a new property changes both tests.
    QCOMPARE(snapshot.size(), 45);
    const QHash<QString, QString> expected{
        {"mixName", ",,,"},
        {"mixMute", "false,false,false,false"},
        {"mixFader", ",,,"},
        {"mixMeter", "false,false,false,false"},
        {"mixDuckingEnable", "false,false,false,false"},
        {"mixDuckingSrc", ",,,"},
        {"mixDuckingThreshold", ",,,"},
        {"mixDuckingAttenuate", ",,,"},
        {"mixDuckingRelease", ",,,"},
        {"mixAncEnable", "false,false,false,false"},
        {"mixAncSrc", ",,,"},
        {"mixAncThreshold", ",,,"},
        {"mixAncGapTime", ",,,"},
        {"mixAncGapThreshold", ",,,"},
        {"mixAncGainMax", ",,,"},
        {"mixAncGainMin", ",,,"},
        {"mixAncRatio", ",,,"},
        {"mixAncTime", ",,,"},
    };
    for (const QString& entry : snapshot) {
        const QString name = entry.section('=', 0, 0);
        // Without an end index, section runs to the end of the text, so a value that holds an
        // equals sign itself stays whole.
        const QString value = entry.section('=', 1);
        QCOMPARE(listProperty(model, qPrintable(name)).size(), 4);
        // Levels are compared as doubles, so the test does not depend on how the snapshot prints
        // them. This branch has to precede the last one, which would expect false for this name.
        if (name == "mixMeterData")
            QCOMPARE(listProperty(model, "mixMeterData"), (QVariantList{-99.9, -99.9, -99.9, -99.9}));
        else if (expected.contains(name))
            QCOMPARE(value, expected.value(name));
        else if (name.endsWith("Fader"))
            QCOMPARE(value, QStringLiteral(",,,"));
        else
            QCOMPARE(value, QStringLiteral("false,false,false,false"));
    }
}

void TestMixKH3P::parsers_data()
{
    // The prelude holds tokens fed before the one under test, to give the model an earlier report.
    // Row values are streamed in the order of these columns, while QFETCH finds them by name, so a
    // new column needs a change in the row helper and in parsers() too.
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("emitted");
    QTest::addColumn<QString>("debug"); // part of the expected debug line; empty: no line

    const auto row = [](const char* name, QStringList prelude, const QString& token, const QString& property,
                        int entry, const QVariant& value, QStringList emitted, const QString& debug = {}) {
        QTest::newRow(name) << prelude << token << property << entry << value << emitted << debug;
    };
    const QString main = QStringLiteral("MIX/1/NAME:\"Main\"");

    // Bus keys.
    row("quoted name", {}, main, "mixName", 0, "Main", {"mixNameChanged"});
    // The prelude has already stored Main, so the second report changes nothing and must not emit.
    row("same name again is silent", {main}, main, "mixName", 0, "Main", {});
    // The value starts after the first colon of the token, so A:B arrives whole.
    row("name keeps all but the first colon", {}, "MIX/4/NAME:\"A:B\"", "mixName", 3, "A:B", {"mixNameChanged"});
    row("mute, lower case", {}, "MIX/2/mute:on", "mixMute", 1, true, {"mixMuteChanged"});
    row("mute off after on", {"MIX/2/MUTE:ON"}, "MIX/2/MUTE:OFF", "mixMute", 1, false, {"mixMuteChanged"});
    // Fader values are kept as text, which lets -INF pass through as it is. Fader signals carry
    // the zero-based entry, so MIX/3 gives mixFaderChanged(2), while the mute and name signals
    // carry nothing.
    row("bus fader stored as written", {}, "MIX/3/FADER:-INF", "mixFader", 2, "-INF", {"mixFaderChanged(2)"});
    row("bus fader unchanged is silent", {"MIX/3/FADER:0.0"}, "MIX/3/FADER:0.0", "mixFader", 2, "0.0", {});
    row("meter switch", {}, "MIX/3/METER:ON", "mixMeter", 2, true, {"mixMeterChanged"});

    // Bus numbers outside 1..4: the range line, nothing changes.
    row("bus 5", {}, "MIX/5/MUTE:ON", "mixMute", 3, false, {}, "n = 4 ≧ MIX_COUNT");
    // The entry is the bus number minus 1 in unsigned arithmetic, so 0 wraps round to 4294967295.
    // One upper-bound test therefore catches numbers that are too low as well.
    row("bus 0", {}, "MIX/0/MUTE:ON", "mixMute", 0, false, {}, "4294967295");
    // Text that is not a number converts to 0 and so ends at the same wrapped index as bus 0.
    row("bus not a number", {}, "MIX/X/MUTE:ON", "mixMute", 0, false, {}, "4294967295");
    // 4294967297 is 2 to the power 32 plus 1. Cut to 32 bits it would be bus 1 and switch the
    // wrong mute, so the conversion has to fail and give 0, not truncate.
    row("bus beyond 32 bits", {}, "MIX/4294967297/MUTE:ON", "mixMute", 0, false, {}, "4294967295");
    row("unknown bus key", {}, "MIX/1/PAN:1", "mixMute", 0, false, {}, "receivedDataMix");

    // Sends: signals for the published ones only.
    row("analog send fader", {}, "MIX/2/ANLGIN/3/FADER:-10.0", "mixAnlgin3Fader", 1, "-10.0",
        {"mixAnlgin3FaderChanged(1)"});
    row("analog send 8 mute", {}, "MIX/1/ANLGIN/8/MUTE:ON", "mixAnlgin8Mute", 0, true, {"mixAnlgin8MuteChanged"});
    // Send 9 has no property of its own. The row watches the last published one, mixAnlgin8Fader,
    // to show that the value does not spill into its neighbour, and expects neither a signal nor a
    // debug line.
    row("analog send 9 stored silently", {}, "MIX/2/ANLGIN/9/FADER:-10.0", "mixAnlgin8Fader", 1, "", {});
    row("analog send 17 changes nothing", {}, "MIX/2/ANLGIN/17/FADER:-10.0", "mixAnlgin1Fader", 1, "", {});
    // Send 0 has no entry either. Unlike a bad bus number it is dropped without a debug line.
    row("analog send 0 changes nothing", {}, "MIX/2/ANLGIN/0/MUTE:ON", "mixAnlgin1Mute", 1, false, {});
    row("unknown analog send key", {}, "MIX/1/ANLGIN/1/PAN:1", "mixAnlgin1Fader", 0, "", {}, "未実装ANLGIN");
    row("dante send fader", {}, "MIX/1/DANTEIN/2/FADER:-3", "mixDantein2Fader", 0, "-3",
        {"mixDantein2FaderChanged(0)"});
    row("dante send 4 mute", {}, "MIX/4/DANTEIN/4/MUTE:ON", "mixDantein4Mute", 3, true,
        {"mixDantein4MuteChanged"});
    // A first report makes a switch known, even one equal to its start value.
    row("dante send mute OFF first", {}, "MIX/1/DANTEIN/2/MUTE:OFF", "mixDantein2Mute", 0, false,
        {});
    // OFF equals the start value false, so neither the first nor the second report emits.
    row("dante send mute OFF again", {"MIX/1/DANTEIN/2/MUTE:OFF"}, "MIX/1/DANTEIN/2/MUTE:OFF", "mixDantein2Mute", 0,
        false, {});
    row("dante send 5 mute stored silently", {}, "MIX/4/DANTEIN/5/MUTE:ON", "mixDantein4Mute", 3, false, {});
    row("dante send 17 changes nothing", {}, "MIX/4/DANTEIN/17/MUTE:ON", "mixDantein4Mute", 3, false, {});
    row("unknown dante send key", {}, "MIX/1/DANTEIN/1/PAN:1", "mixDantein1Mute", 0, false, {}, "未実装DANTEIN");

    // Ducking.
    row("ducking enable", {}, "MIX/1/DUCK/ENABLE:ON", "mixDuckingEnable", 0, true,
        {"mixDuckingEnableChanged"});
    row("ducking source", {}, "MIX/1/DUCK/SRC:DANTE3", "mixDuckingSrc", 0, "DANTE3", {"mixDuckingSrcChanged"});
    row("ducking threshold", {}, "MIX/1/DUCK/THRE:-30", "mixDuckingThreshold", 0, "-30",
        {"mixDuckingThresholdChanged"});
    row("ducking attenuation", {}, "MIX/1/DUCK/ATT:-6", "mixDuckingAttenuate", 0, "-6",
        {"mixDuckingAttenuateChanged"});
    row("ducking release", {}, "MIX/2/DUCK/REL:0.5", "mixDuckingRelease", 1, "0.5", {"mixDuckingReleaseChanged"});
    row("ducking unknown key", {}, "MIX/1/DUCK/ATK:1", "mixDuckingAttenuate", 0, "", {},
        "receivedDataMixDucking");

    // ANC: GAP/TIME is the gap's time, TIME the compensation's.
    row("anc gap time", {}, "MIX/1/ANC/GAP/TIME:0.5", "mixAncGapTime", 0, "0.5", {"mixAncGapTimeChanged"});
    row("anc time", {}, "MIX/1/ANC/TIME:2", "mixAncTime", 0, "2", {"mixAncTimeChanged"});
    row("anc gap threshold", {}, "MIX/1/ANC/GAP/THRE:3", "mixAncGapThreshold", 0, "3",
        {"mixAncGapThresholdChanged"});
    // An unknown word below GAP must not fall through to the gap time or the compensation time; it
    // ends in a debug line.
    row("anc gap level unknown", {}, "MIX/1/ANC/GAP/LEVEL:1", "mixAncGapTime", 0, "", {}, "未実装GAP");
    row("anc threshold", {}, "MIX/3/ANC/THRE:5", "mixAncThreshold", 2, "5", {"mixAncThresholdChanged"});
    row("anc enable", {}, "MIX/3/ANC/ENABLE:on", "mixAncEnable", 2, true,
        {"mixAncEnableChanged"});
    row("anc source", {}, "MIX/3/ANC/SRC:MIX2", "mixAncSrc", 2, "MIX2", {"mixAncSrcChanged"});
    row("anc max gain", {}, "MIX/3/ANC/MAXGAIN:6", "mixAncGainMax", 2, "6", {"mixAncGainMaxChanged"});
    row("anc min gain", {}, "MIX/3/ANC/MINGAIN:-6", "mixAncGainMin", 2, "-6", {"mixAncGainMinChanged"});
    row("anc ratio", {}, "MIX/3/ANC/RATIO:2.0", "mixAncRatio", 2, "2.0", {"mixAncRatioChanged"});
    row("anc unknown key", {}, "MIX/3/ANC/FOO:1", "mixAncRatio", 2, "", {}, "receivedDataMixAnc");
}

void TestMixKH3P::parsers()
{
    QFETCH(QStringList, prelude);
    QFETCH(QString, token);
    QFETCH(QString, property);
    QFETCH(int, entry);
    QFETCH(QVariant, value);
    QFETCH(QStringList, emitted);
    QFETCH(QString, debug);

    const auto feedOne = [](MixKH3P& m, const QString& t) { feed(m, t); };
    // The braces fill the row in the order of the table's columns, so the order here must follow
    // parsers_data().
    checkReplyRow<MixKH3P>(feedOne, {prelude, token, property, entry, value, emitted, debug});
}

void TestMixKH3P::meters_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("bus"); // -1: nothing may change
    QTest::addColumn<double>("db");

    // 7FFFFFFF is 2147483647, the largest positive 32-bit value. It counts as a ratio of 1, and 20
    // * log10(1) is 0 dB.
    QTest::newRow("full scale") << "MIX/1/METER:7FFFFFFF" << 0 << 0.0;
    // 40000000 is 1073741824, half of full scale, and 20 * log10(0.5) is about -6.0206 dB.
    QTest::newRow("half scale") << "MIX/4/METER:40000000" << 3 << -6.0206;
    QTest::newRow("zero is minus infinity") << "MIX/2/METER:0" << 1 << -qInf();
    // Text that is not hex converts to 0, so it gives the same minus infinity as a real zero and
    // not an unchanged level.
    QTest::newRow("not hex reads as 0") << "MIX/2/METER:XYZ" << 1 << -qInf();
    QTest::newRow("bus 0") << "MIX/0/METER:7FFFFFFF" << -1 << 0.0;
    QTest::newRow("bus 5") << "MIX/5/METER:1" << -1 << 0.0;
    QTest::newRow("bus not a number") << "MIX/X/METER:1" << -1 << 0.0;
    QTest::newRow("bus beyond 32 bits") << "MIX/4294967297/METER:1" << -1 << 0.0;
    QTest::newRow("unknown meter key") << "MIX/1/LEVEL:1" << -1 << 0.0;
}

void TestMixKH3P::meters()
{
    QFETCH(QString, token);
    QFETCH(int, bus);
    QFETCH(double, db);

    MixKH3P model;
    SignalLog log(&model);
    // Taken before the token so that a bad bus number can be shown to leave all properties alone,
    // not just the meter levels.
    const QStringList before = propertySnapshot(model);
    model.receivedMeterMix(rest(token));

    QCOMPARE(log.names, QStringList()); // the hub emits once per meter line
    if (bus < 0) {
        QCOMPARE(propertySnapshot(model), before);
        return;
    }
    const double level = listProperty(model, "mixMeterData").at(bus).toDouble();
    // Infinity needs an exact comparison: minus infinity less minus infinity is NaN, and a
    // tolerance test on NaN is false even when the level is right.
    if (std::isinf(db))
        QCOMPARE(level, db);
    else
        QVERIFY2(std::abs(level - db) < 1e-4, qPrintable(QString::number(level)));
}

void TestMixKH3P::meterResets()
{
    Bound b;
    // Raises all four levels to 0 dB first; at their start value of -99.9 a reset would not show.
    // The text has no block word because receivedMeterMix takes what follows it.
    for (int n = 1; n <= 4; ++n)
        b.model.receivedMeterMix(QStringLiteral("%1/METER:7FFFFFFF").arg(n));

    b.model.forceResetMeter();
    QCOMPARE(b.log.take(), QStringList{"mixMeterDataChanged"});
    QCOMPARE(listProperty(b.model, "mixMeterData"), (QVariantList{-99.9, -99.9, -99.9, -99.9}));
    QCOMPARE(b.rec.count(), 0);

    // All four: levels at rest and announced before the switch goes out.
    b.model.receivedMeterMix("2/METER:7FFFFFFF");
    // The filler text tells a hook that never ran from one that ran and found an empty queue. An
    // empty list would pass in both cases.
    QStringList queuedAtSignal{"not called"};
    b.log.onHit = [&] { queuedAtSignal = b.rec.commands(); };
    b.model.setMeterEnable(false);
    QCOMPARE(b.log.take(), QStringList{"mixMeterDataChanged"});
    QCOMPARE(queuedAtSignal, QStringList());
    QCOMPARE(listProperty(b.model, "mixMeterData").at(1).toDouble(), -99.9);
    QCOMPARE(b.rec.take(), QStringList{"SET MIX/1/METER:OFF MIX/2/METER:OFF MIX/3/METER:OFF MIX/4/METER:OFF"});

    // One bus: only its level rests.
    b.model.receivedMeterMix("2/METER:7FFFFFFF");
    b.model.receivedMeterMix("3/METER:7FFFFFFF");
    // The index is zero-based, so 2 means MIX/3. Entry 1 was raised as well and must stay at 0.0,
    // which shows that the reset is limited to the bus being switched.
    b.model.setMeterEnable(true, 2);
    QCOMPARE(b.log.take(), QStringList{"mixMeterDataChanged"});
    QCOMPARE(listProperty(b.model, "mixMeterData"), (QVariantList{-99.9, 0.0, -99.9, -99.9}));
    QCOMPARE(b.rec.take(), QStringList{"SET MIX/3/METER:ON"});

    // A bus outside 0..3: nothing sent, nothing reset, nothing emitted.
    DebugCapture capture;
    // 7 lies past the last bus and UINT_MAX is what -1 becomes as an unsigned argument. Neither
    // may be taken for the call that covers all buses.
    b.model.setMeterEnable(true, 7);
    b.model.setMeterEnable(false, UINT_MAX);
    QCOMPARE(b.log.names, QStringList());
    QCOMPARE(b.rec.count(), 0);
    // Entry 1 is the one level still raised from the step before, so it is the one that would
    // reveal a stray reset.
    QCOMPARE(listProperty(b.model, "mixMeterData").at(1).toDouble(), 0.0);
    QVERIFY2(capture.contains("out of range"), qPrintable(capture.lines.join('|')));
}

void TestMixKH3P::setters_data()
{
    // As in the reply table, the prelude is what the device has reported before the call. The
    // queued column lists the full SET texts, and an empty list means that the setter hands over
    // nothing.
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<QString>("debug"); // part of an expected debug line, or empty

    const auto row = [](const char* name, QStringList prelude, Call call, QStringList queued,
                        const QString& debug = {}) {
        QTest::newRow(name) << prelude << call << queued << debug;
    };
    const QStringList none;

    // Switches and plain texts: always sent.
    row("mute", {}, [](MixKH3P& m) { m.setMixMute(0, true); }, {"SET MIX/1/MUTE:ON"});
    row("meter switch", {}, [](MixKH3P& m) { m.setMixMeter(3, false); }, {"SET MIX/4/METER:OFF"});
    row("ducking enable", {}, [](MixKH3P& m) { m.setMixDuckingEnable(1, true); }, {"SET MIX/2/DUCK/ENABLE:ON"});
    row("ducking source", {}, [](MixKH3P& m) { m.setMixDuckingSrc(0, "MIX2"); }, {"SET MIX/1/DUCK/SRC:MIX2"});
    row("ducking threshold", {}, [](MixKH3P& m) { m.setMixDuckingThreshold(0, "-30"); },
        {"SET MIX/1/DUCK/THRE:-30"});
    row("ducking attenuation", {}, [](MixKH3P& m) { m.setMixDuckingAttenuate(1, "-6"); },
        {"SET MIX/2/DUCK/ATT:-6"});
    row("ducking release", {}, [](MixKH3P& m) { m.setMixDuckingRelease(0, "0.1"); }, {"SET MIX/1/DUCK/REL:0.1"});
    row("anc enable", {}, [](MixKH3P& m) { m.setMixAncEnable(2, false); }, {"SET MIX/3/ANC/ENABLE:OFF"});
    row("anc source", {}, [](MixKH3P& m) { m.setMixAncSrc(0, "INPUT3"); }, {"SET MIX/1/ANC/SRC:INPUT3"});
    row("anc max gain re-sent unchanged", {}, [](MixKH3P& m) { m.setMixAncGainMax(0, "10"); },
        {"SET MIX/1/ANC/MAXGAIN:10"});
    row("anc min gain", {}, [](MixKH3P& m) { m.setMixAncGainMin(0, "-10"); }, {"SET MIX/1/ANC/MINGAIN:-10"});
    row("anc ratio", {}, [](MixKH3P& m) { m.setMixAncRatio(0, "1.0"); }, {"SET MIX/1/ANC/RATIO:1.0"});
    row("analog send mute", {}, [](MixKH3P& m) { m.setMixAnlgin7Mute(0, true); }, {"SET MIX/1/ANLGIN/7/MUTE:ON"});
    row("dante send mute", {}, [](MixKH3P& m) { m.setMixDantein4Mute(1, true); }, {"SET MIX/2/DANTEIN/4/MUTE:ON"});
    // INT_MAX plus 1 is written as 2147483648, so the sum must not be formed in a signed 32-bit
    // int, where it would overflow. This setter has no range test; setMixFader and the others with
    // one print a range line and send nothing.
    row("int index unchecked", {}, [](MixKH3P& m) { m.setMixMute(INT_MAX, true); },
        {"SET MIX/2147483648/MUTE:ON"});

    // Names: quotes and control characters go, cut to 96 bytes.
    row("name of 97 bytes", {}, [](MixKH3P& m) { m.setMixName(0, repeated('a', 97)); },
        {"SET MIX/1/NAME:\"" + repeated('a', 96) + "\""});
    row("name with quotes and a line break", {}, [](MixKH3P& m) { m.setMixName(1, "\"Fold\"\r\nback"); },
        {"SET MIX/2/NAME:\"Foldback\""});

    // Bus fader: empty, unchanged, NaN in that order.
    row("fader", {}, [](MixKH3P& m) { m.setMixFader(1, "-10"); }, {"SET MIX/2/FADER:-10"});
    row("fader empty", {}, [](MixKH3P& m) { m.setMixFader(0, ""); }, none);
    // The value equals no report yet, so it goes out. Comparing with a start value would swallow
    // the operator's first move.
    row("fader 0.0 before a report", {}, [](MixKH3P& m) { m.setMixFader(0, "0.0"); }, {"SET MIX/1/FADER:0.0"});
    row("fader as reported", {"MIX/1/FADER:-5"}, [](MixKH3P& m) { m.setMixFader(0, "-5"); }, none);
    row("fader back to the default after a report", {"MIX/1/FADER:-5"},
        [](MixKH3P& m) { m.setMixFader(0, "0.0"); }, {"SET MIX/1/FADER:0.0"});
    // The NaN test ignores case and accepts a leading sign.
    row("fader nan any case", {}, [](MixKH3P& m) { m.setMixFader(0, "-nAn"); }, none);
    row("fader -INF", {}, [](MixKH3P& m) { m.setMixFader(0, "-INF"); }, {"SET MIX/1/FADER:-INF"});
    // The fader test looks for NaN and not for a valid number, so other words go to the device as
    // they are.
    row("fader ERR1 is sent", {}, [](MixKH3P& m) { m.setMixFader(0, "ERR1"); }, {"SET MIX/1/FADER:ERR1"});
    row("fader bus 4", {}, [](MixKH3P& m) { m.setMixFader(4, "1"); }, none, "out of range");
    // A line break would end the command and begin another, so the whole value is dropped with a
    // debug line. Names differ here: their control characters are taken out and the rest is sent.
    row("fader with a line break", {}, [](MixKH3P& m) { m.setMixFader(0, "-10\r\nSET DEVICE/RESET:KEEP_NONE"); },
        none, "setMixFader");

    // ANC values with an unchanged test, and none else.
    row("anc gap threshold unchanged", {"MIX/1/ANC/GAP/THRE:1.0"},
        [](MixKH3P& m) { m.setMixAncGapThreshold(0, "1.0"); }, none);
    row("anc gap threshold", {}, [](MixKH3P& m) { m.setMixAncGapThreshold(0, "2.0"); },
        {"SET MIX/1/ANC/GAP/THRE:2.0"});
    // The comparison follows the latest report, here 3, so 1.0 counts as a change.
    row("anc gap threshold 1.0 after a report", {"MIX/1/ANC/GAP/THRE:3"},
        [](MixKH3P& m) { m.setMixAncGapThreshold(0, "1.0"); }, {"SET MIX/1/ANC/GAP/THRE:1.0"});
    row("anc gap time", {}, [](MixKH3P& m) { m.setMixAncGapTime(3, "0.5"); }, {"SET MIX/4/ANC/GAP/TIME:0.5"});
    row("anc threshold unchanged", {"MIX/1/ANC/THRE:-20"}, [](MixKH3P& m) { m.setMixAncThreshold(0, "-20"); },
        none);
    // Before a report the start value is no device value to compare with.
    row("anc threshold empty before a report", {}, [](MixKH3P& m) { m.setMixAncThreshold(0, ""); },
        {"SET MIX/1/ANC/THRE:"});
    // Empty text is a value like others for the ANC setters and goes out with nothing after the
    // colon, whereas the bus and analog send faders drop it.
    row("anc threshold empty is sent", {"MIX/1/ANC/THRE:-20"}, [](MixKH3P& m) { m.setMixAncThreshold(0, ""); },
        {"SET MIX/1/ANC/THRE:"});
    row("anc time unchanged", {"MIX/1/ANC/TIME:1"}, [](MixKH3P& m) { m.setMixAncTime(0, "1"); }, none);
    row("anc time", {}, [](MixKH3P& m) { m.setMixAncTime(2, "3"); }, {"SET MIX/3/ANC/TIME:3"});
    row("anc time bus 9", {}, [](MixKH3P& m) { m.setMixAncTime(9, "1"); }, none, "out of range");

    // Send faders.
    row("analog send fader", {}, [](MixKH3P& m) { m.setMixAnlgin3Fader(2, "-20.0"); },
        {"SET MIX/3/ANLGIN/3/FADER:-20.0"});
    row("analog send 8 fader", {}, [](MixKH3P& m) { m.setMixAnlgin8Fader(0, "-1"); },
        {"SET MIX/1/ANLGIN/8/FADER:-1"});
    row("analog send fader unchanged", {"MIX/3/ANLGIN/3/FADER:-20.0"},
        [](MixKH3P& m) { m.setMixAnlgin3Fader(2, "-20.0"); }, none);
    row("analog send fader nan", {}, [](MixKH3P& m) { m.setMixAnlgin1Fader(0, "NaN"); }, none);
    row("analog send fader empty", {}, [](MixKH3P& m) { m.setMixAnlgin1Fader(0, ""); }, none);
    // An unsigned index prints as 4294967295 in the range line, which is how a caller's -1 shows
    // up in the debug output.
    row("analog send fader bus UINT_MAX", {}, [](MixKH3P& m) { m.setMixAnlgin3Fader(4294967295u, "1"); }, none,
        "4294967295");
    // Dante send faders have no NaN test, unlike the bus and analog send faders. Sharing one
    // setter body among them would change what is sent.
    row("dante send fader NaN passes", {}, [](MixKH3P& m) { m.setMixDantein2Fader(0, "NaN"); },
        {"SET MIX/1/DANTEIN/2/FADER:NaN"});
    row("dante send fader unchanged", {"MIX/1/DANTEIN/1/FADER:0.0"},
        [](MixKH3P& m) { m.setMixDantein1Fader(0, "0.0"); }, none);
    // These setters take a signed index yet do test the range, unlike setMixMute. The argument
    // type therefore does not tell whether an index is checked.
    row("dante send fader bus -1", {}, [](MixKH3P& m) { m.setMixDantein1Fader(-1, "1"); }, none, "out of range");

    // USB-input sends: the table has no entries; they read as empty.
    row("usb send fader empty", {}, [](MixKH3P& m) { m.setMixUsbin1Fader(0, ""); }, none);
    // The stored value always reads as empty, so an empty argument counts as unchanged and is
    // dropped, while other text is sent, nan included.
    row("usb send fader", {}, [](MixKH3P& m) { m.setMixUsbin1Fader(0, "-10"); }, {"SET MIX/1/USBIN/1/FADER:-10"});
    row("usb send 2 fader", {}, [](MixKH3P& m) { m.setMixUsbin2Fader(3, "nan"); }, {"SET MIX/4/USBIN/2/FADER:nan"});
}

void TestMixKH3P::setters()
{
    QFETCH(QStringList, prelude);
    QFETCH(Call, call);
    QFETCH(QStringList, queued);
    QFETCH(QString, debug);

    const auto feedOne = [](MixKH3P& m, const QString& t) { feed(m, t); };
    checkSetterRow<MixKH3P>(feedOne, call, {prelude, queued, debug});
}

// Setters that drop a value equal to the device's report: a there-and-back
// quicker than the device's answers still ends at the operator's value.
void TestMixKH3P::lastMoveReachesTheDevice_data()
{
    using Set = lastmove::Set<MixKH3P>;
    lastmove::addColumns<MixKH3P>();
    // The setter's index and the address must name the same bus, index 1 with MIX/2. If they
    // differed, the reports would fill one bus and the setter would compare with another, and the
    // row would test nothing.
    lastmove::addRows<MixKH3P>("bus fader", Set([](MixKH3P& m, const QString& v) { m.setMixFader(1, v); }),
                               "MIX/2/FADER", "-10.0", "-9.9");
    lastmove::addRows<MixKH3P>("analog send", Set([](MixKH3P& m, const QString& v) { m.setMixAnlgin3Fader(1, v); }),
                               "MIX/2/ANLGIN/3/FADER", "-20.0", "-19.9");
    lastmove::addRows<MixKH3P>("dante send", Set([](MixKH3P& m, const QString& v) { m.setMixDantein2Fader(0, v); }),
                               "MIX/1/DANTEIN/2/FADER", "0.0", "0.1");
    lastmove::addRows<MixKH3P>("anc time", Set([](MixKH3P& m, const QString& v) { m.setMixAncTime(1, v); }),
                               "MIX/2/ANC/TIME", "10", "11");
    lastmove::addRows<MixKH3P>("anc threshold",
                               Set([](MixKH3P& m, const QString& v) { m.setMixAncThreshold(1, v); }),
                               "MIX/2/ANC/THRE", "-30", "-31");
    lastmove::addRows<MixKH3P>("anc gap time", Set([](MixKH3P& m, const QString& v) { m.setMixAncGapTime(1, v); }),
                               "MIX/2/ANC/GAP/TIME", "1.0", "1.1");
    lastmove::addRows<MixKH3P>("anc gap threshold",
                               Set([](MixKH3P& m, const QString& v) { m.setMixAncGapThreshold(1, v); }),
                               "MIX/2/ANC/GAP/THRE", "-20", "-19");
}

void TestMixKH3P::lastMoveReachesTheDevice()
{
    // QFETCH finds columns by name, so these variable names have to match the ones that
    // lastmove::addColumns registers.
    QFETCH(lastmove::Set<MixKH3P>, set);
    QFETCH(QString, address);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, sent);
    lastmove::run<MixKH3P>(feed, set, address, a, b, steps, sent);
}

void TestMixKH3P::muteGroups()
{
    Bound b;
    // Both indices are zero-based: 0 and 2 become MIX/1/ANLGIN/3. The items wait in the model
    // until setMuteGroup() joins them into one SET.
    b.model.setMixAnlginMuteGroup(0, 2, true);
    b.model.setMixAnlginMuteGroup(0, 3, true);
    QCOMPARE(b.rec.count(), 0); // appends hand over nothing

    b.model.setMuteGroup();
    QCOMPARE(b.rec.take(), QStringList{"SET MIX/1/ANLGIN/3/MUTE:ON MIX/1/ANLGIN/4/MUTE:ON"});
    // A second flush right after queues an itemless SET.
    b.model.setMuteGroup();
    // The first flush emptied the list, so the items are not sent twice. An empty list is still
    // flushed, which leaves the bare word SET.
    QCOMPARE(b.rec.take(), QStringList{"SET"});

    // All four kinds, in append order, in one text.
    b.model.setUsbOutUsbinMuteGroup(1, 0, false);
    b.model.setMixUsbinMuteGroup(3, 1, true);
    b.model.setUsbOutAnlginMuteGroup(0, 15, true);
    // Group indices have no range test, and both are raised by 1 without overflowing, so INT_MAX
    // gives 2147483648 in each place.
    b.model.setMixAnlginMuteGroup(INT_MAX, INT_MAX, false);
    b.model.setMuteGroup();
    QCOMPARE(b.rec.take(), QStringList{"SET USBOUT/2/USBIN/1/MUTE:OFF MIX/4/USBIN/2/MUTE:ON "
                                       "USBOUT/1/ANLGIN/16/MUTE:ON MIX/2147483648/ANLGIN/2147483648/MUTE:OFF"});
    QCOMPARE(b.log.names, QStringList());
}

void TestMixKH3P::usbInputSendsOutsideTheTable()
{
    MixKH3P model;
    // The properties still offer four entries though nothing is stored behind them, so a view that
    // indexes them by bus gets empty text.
    QCOMPARE(listProperty(model, "mixUsbin1Fader"), (QVariantList{"", "", "", ""}));
    QCOMPARE(listProperty(model, "mixUsbin2Fader"), (QVariantList{"", "", "", ""}));

    // No report fills them, and none emits.
    SignalLog log(&model);
    DebugCapture capture;
    // USBIN is no known word to the reply parser, so the token ends in its debug line and the
    // property keeps reading as empty.
    feed(model, "MIX/1/USBIN/1/FADER:-10");
    QCOMPARE(listProperty(model, "mixUsbin1Fader").at(0).toString(), QString());
    QCOMPARE(log.names, QStringList());
    QVERIFY(capture.contains("receivedDataMix"));
}

void TestMixKH3P::metaObjectContract()
{
    const MixKH3P model;
    const QMetaObject* mo = model.metaObject();

    // Subtracting the offset leaves out inherited properties such as QObject's objectName.
    QCOMPARE(mo->propertyCount() - mo->propertyOffset(), 45);
    int signalIndex = -1;
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        const QByteArray name = p.name();
        QVERIFY2(p.isReadable() && !p.isWritable() && p.hasNotifySignal(), name.constData());
        QCOMPARE(p.notifySignal().name(), name + "Changed");
        // The index has to grow strictly, so two properties cannot share a notify signal and a
        // signal moved out of property order fails here.
        QVERIFY2(p.notifySignalIndex() > signalIndex, name.constData()); // signals in property order
        signalIndex = p.notifySignalIndex();
        const QMetaMethod notify = p.notifySignal();
        // The Dante case comes first because its names end in Fader as well and would otherwise be
        // held to the unsigned form. Parameter names are checked along with types because a QML
        // handler can read a signal's argument by its name.
        if (name.startsWith("mixDantein") && name.endsWith("Fader")) {
            QCOMPARE(notify.parameterNames(), QList<QByteArray>{"arg_index"});
            QCOMPARE(notify.parameterType(0), int(QMetaType::Int));
        } else if (name.endsWith("Fader")) {
            QCOMPARE(notify.parameterNames(), QList<QByteArray>{"i"});
            QCOMPARE(notify.parameterType(0), int(QMetaType::UInt));
        } else {
            QCOMPARE(notify.parameterCount(), 0);
        }
    }

    QByteArrayList actual;
    // Collected in the order the helper walks the meta-object; the final comparison is between
    // lists, so a reordered method fails as well as a renamed or retyped one.
    for (const QMetaMethod& m : metasweep::invokables(model))
        actual.append(m.methodSignature());
    QByteArrayList expected{
        "setMixName(int,QString)", "setMixMute(int,bool)", "setMixFader(uint,QString)", "setMixMeter(int,bool)",
        "setMixDuckingEnable(int,bool)", "setMixDuckingSrc(int,QString)", "setMixDuckingThreshold(int,QString)",
        "setMixDuckingAttenuate(int,QString)", "setMixDuckingRelease(int,QString)", "setMixAncEnable(int,bool)",
        "setMixAncSrc(int,QString)", "setMixAncThreshold(uint,QString)", "setMixAncGapTime(uint,QString)",
        "setMixAncGapThreshold(uint,QString)", "setMixAncGainMax(int,QString)", "setMixAncGainMin(int,QString)",
        "setMixAncRatio(int,QString)", "setMixAncTime(uint,QString)",
    };
    for (int k = 1; k <= 8; ++k)
        expected.append(QStringLiteral("setMixAnlgin%1Fader(uint,QString)").arg(k).toLatin1());
    expected << "setMixUsbin1Fader(uint,QString)" << "setMixUsbin2Fader(uint,QString)";
    for (int k = 1; k <= 8; ++k)
        expected.append(QStringLiteral("setMixAnlgin%1Mute(int,bool)").arg(k).toLatin1());
    for (int k = 1; k <= 4; ++k)
        expected.append(QStringLiteral("setMixDantein%1Fader(int,QString)").arg(k).toLatin1());
    for (int k = 1; k <= 4; ++k)
        expected.append(QStringLiteral("setMixDantein%1Mute(int,bool)").arg(k).toLatin1());
    // 18 bus setters, 8 and 2 send faders for analog and USB, 8 analog mutes, then 4 faders and 4
    // mutes for Dante make 44. The seven added below bring the total to 51.
    QCOMPARE(expected.size(), 44);
    expected << "setMuteGroup()" << "setMixAnlginMuteGroup(int,int,bool)" << "setMixUsbinMuteGroup(int,int,bool)"
             << "setUsbOutAnlginMuteGroup(int,int,bool)" << "setUsbOutUsbinMuteGroup(int,int,bool)"
             << "setMeterEnable(bool)" << "setMeterEnable(bool,uint)";
    QCOMPARE(actual, expected);
}

void TestMixKH3P::sweepEmitsNothingButMeterSwitches()
{
    Bound b;
    // Gives some properties values that differ from the start ones, so that a setter writing its
    // argument back or clearing an entry would show in the snapshot.
    for (const char* token : {"MIX/1/FADER:-5", "MIX/1/ANC/TIME:2", "MIX/1/ANLGIN/1/FADER:-3"})
        feed(b.model, token);
    // Feeding the reports has emitted signals; they must not count against the setters.
    b.log.clear();
    const QStringList before = propertySnapshot(b.model);

    int calls = 0;
    for (const QMetaMethod& m : metasweep::invokables(b.model)) {
        // Both forms of this method put levels at rest and announce it, which would break the rule
        // under test. meterResets() covers them.
        if (m.name() == "setMeterEnable")
            continue;
        // The first call uses index 0 and a text that differs from the reported values, so the
        // unchanged tests let it through. The second uses the extreme indices and a null text.
        QVERIFY2(metasweep::invoke(&b.model, m, {0, 0, true, QStringLiteral("-1"), 0.0, nullptr}),
                 m.methodSignature().constData());
        QVERIFY2(metasweep::invoke(&b.model, m, {INT_MIN, UINT_MAX, false, QString(), 0.0, nullptr}),
                 m.methodSignature().constData());
        ++calls;
    }
    // 51 invokable methods less the two forms of setMeterEnable. A new setter needs this number
    // and the list in metaObjectContract() changed.
    QCOMPARE(calls, 49);
    QCOMPARE(b.log.names, QStringList());
    // Setters hand a command over and wait for the device's report; showing the value at once
    // would make the model claim a state the device has not confirmed.
    QCOMPARE(propertySnapshot(b.model), before);
    // The first round alone gives fewer than 49 commands, since the four group setters just
    // append. Passing this bound needs commands from the extreme indices too, as some int setters
    // do not test the range.
    QVERIFY(b.rec.count() > 49);
}

void TestMixKH3P::unboundModelDropsEverything()
{
    // The recorder exists but the model is not tied to it, in contrast to the bound fixture. A
    // count of 0 thus comes from the model's missing link and not from a closed gate.
    CommandRecorder rec; // the gate is open: only the missing link drops
    MixKH3P model;
    for (const QMetaMethod& m : metasweep::invokables(model)) {
        QVERIFY(metasweep::invoke(&model, m, {1, 1, true, QStringLiteral("1"), 0.0, nullptr}));
        // Repeats the sweep with out-of-range indices and a text of nothing but a line break, so
        // the paths that reject input also run without a link.
        QVERIFY(metasweep::invoke(&model, m, {INT_MIN, UINT_MAX, false, QStringLiteral("\r\n"), 0.0, nullptr}));
    }
    QCOMPARE(rec.count(), 0);
    // The meter switch still puts the levels at rest.
    QCOMPARE(listProperty(model, "mixMeterData").at(1).toDouble(), -99.9);
}

// Supplies main() and runs the slots. The Q_OBJECT class lives in this .cpp, so its moc output has
// to be included after it; without that the class's meta-object code is undefined at link time.
QTEST_MAIN(TestMixKH3P)
#include "tst_mixkh3p.moc"
