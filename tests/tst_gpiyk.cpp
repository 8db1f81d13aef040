/*
 * Exercises the GpiYK model from both ends. Reply texts go in through receivedDataGpi and must
 * show up as property values and change signals, while setter calls must come out as SET texts and
 * leave the properties alone. Most tests use a model bound to a command recorder and a signal log;
 * the last one runs against a fake device over a real protocol client. Two data tables hold the
 * reply and setter cases, and one key list serves both the recorded and the wire check of the
 * initial read. Wire texts number terminals and channels from 1, whereas setter arguments and list
 * entries count from 0.
 */
#include "commandrecorder.h"
#include "debugcapture.h"
#include "fakedevice.h"
#include "metasweep.h"
#include "mixerprotocol.h"
#include "models/gpiyk.h"
#include "modeltest.h"
#include "notices.h"
#include "propertysnapshot.h"
#include "signallog.h"
#include "timing.h"
#include "timingoverride.h"
#include "wiresession.h"

#include <QTest>

#include <climits>
#include <functional>

using Call = std::function<void(GpiYK&)>;
// QTest columns and QFETCH move values through the meta-type system, so the std::function alias
// has to be declared before setters_data can store lambdas in a column.
Q_DECLARE_METATYPE(Call)

namespace {

// Far above any normal time: ends only a wait whose event never comes.
constexpr int kCeilingMs = 60000;

using Bound = BoundModel<GpiYK>;

// The 553 keys of the initial read, built here from the device's layout.
QStringList gpiReadKeys()
{
    // The count adds up as 256 switch mutes (8 terminals x 2 sides x 16 channels), 16 switch modes
    // and functions, 256 LED mutes, 24 LED modes, statuses and functions, and 1 control function:
    // 553. Order matters too, because the callers compare whole lists.
    QStringList keys;
    for (int n = 1; n <= 8; ++n) {
        for (const char* kind : {"IN", "OUT"}) {
            for (int k = 1; k <= 16; ++k)
                keys << QStringLiteral("GPI/SWITCH/%1/MUTE/%2%3").arg(n).arg(kind).arg(k);
        }
    }
    for (const char* key : {"MODE", "FUNCTION"}) {
        for (int n = 1; n <= 8; ++n)
            keys << QStringLiteral("GPI/SWITCH/%1/%2").arg(n).arg(key);
    }
    // The nesting differs from the switch mutes above. Here all eight terminals of IN come before
    // the first OUT, so LED/8/MUTE/IN16 is followed by LED/1/MUTE/OUT1; swapping the loops breaks
    // both read tests.
    for (const char* kind : {"IN", "OUT"}) {
        for (int n = 1; n <= 8; ++n) {
            for (int k = 1; k <= 16; ++k)
                keys << QStringLiteral("GPI/LED/%1/MUTE/%2%3").arg(n).arg(kind).arg(k);
        }
    }
    for (const char* key : {"MODE", "STATUS", "FUNCTION"}) {
        for (int n = 1; n <= 8; ++n)
            keys << QStringLiteral("GPI/LED/%1/%2").arg(n).arg(key);
    }
    keys << QStringLiteral("GPI/CONTROL/FUNCTION");
    return keys;
}

} // namespace

// Qt Test runs the private slots in declaration order, with initTestCase first. A slot ending in
// _data is not a test itself: it fills the table whose rows the slot of the same base name is then
// run with.
class TestGpiYK : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void freshModelHoldsFalseAndEmpty();
    void initialRead();
    void parse_data();
    void parse();
    void setters_data();
    void setters();

    void metaObjectContract();
    void settersNeverTouchTheModel();
    void readOverTheWire();

private:
    // A member rather than a local of initTestCase, so the override object lives as long as the
    // test object.
    TimingOverride m_timing;
};

void TestGpiYK::initTestCase()
{
    // Sets the send pacing to 1 ms before any test runs, so reading 553 keys over the wire does
    // not wait on the normal pacing.
    m_timing.set(timing::sendPacingMs, 1);
}

void TestGpiYK::freshModelHoldsFalseAndEmpty()
{
    const GpiYK model;
    const QMetaObject* mo = model.metaObject();
    int lists = 0;
    // Starting at propertyOffset leaves out what is inherited, such as QObject's objectName, which
    // is neither a list nor part of this count.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QByteArray name = mo->property(i).name();
        if (name == "gpiControlFunction") {
            QCOMPARE(model.property(name).toString(), QString());
            continue;
        }
        const QVariantList list = listProperty(model, name.constData());
        // The length follows from the name: an Assign list has 4 slots, a Mute list 16 channels,
        // and the remaining lists one entry for each of 8 terminals. A new list property with
        // another length needs its own case here.
        const int expected = name.contains("Assign") ? 4 : name.contains("Mute") ? 16 : 8;
        QVERIFY2(list.size() == expected, name.constData());
        for (const QVariant& v : list) {
            // The expected blank depends on the stored type: flags must start as false and texts
            // as an empty string, so an invalid QVariant in either place would fail.
            const QVariant empty = v.userType() == QMetaType::Bool ? QVariant(false) : QVariant(QString());
            QVERIFY2(v == empty, name.constData());
        }
        ++lists;
    }
    // 45 lists plus the single text skipped above make the 46 properties that metaObjectContract
    // counts.
    QCOMPARE(lists, 45);
}

void TestGpiYK::initialRead()
{
    Bound b;
    b.model.initialize();
    const QStringList texts = b.rec.take();
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.at(0), QStringLiteral("GET APPINTERNAL/SHOWBUSY:GPIGET"));
    QCOMPARE(texts.at(1), "GET " + gpiReadKeys().join(' '));
    // One space follows GET and 552 separate the keys, so the number of spaces equals the number
    // of keys.
    QCOMPARE(texts.at(1).count(' '), 553);
    QVERIFY(texts.at(1).startsWith("GET GPI/SWITCH/1/MUTE/IN1 "));
    QVERIFY(texts.at(1).endsWith(" GPI/CONTROL/FUNCTION"));
    QCOMPARE(texts.at(2), QStringLiteral("GET CID:GPIGET"));
    // Asking for the values must not signal anything; only replies do.
    QCOMPARE(b.log.names, QStringList());
}

void TestGpiYK::parse_data()
{
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("entry"); // -1: the property is a text, not a list
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("emitted"); // empty: nothing may change
    QTest::addColumn<QString>("debug");       // part of the expected debug line; empty: no line at all

    const auto row = [](const char* name, QStringList prelude, const QString& item, const QString& property,
                        int entry, const QVariant& value, QStringList emitted, const QString& debug = {}) {
        // The streaming order must match the addColumn order above, and each type must be exactly
        // the column's, which is why the lambda's parameters are typed and not left to the rows.
        QTest::newRow(name) << prelude << item << property << entry << value << emitted << debug;
    };

    // Mute tables: the signal of the one terminal.
    row("switch mute in 16", {}, "SWITCH/1/MUTE/IN16:ON", "gpiSwitch1MuteIn", 15, true, {"gpiSwitch1MuteInChanged"});
    // Wire numbers are one higher than list entries: OUT1 lands in entry 0, as IN16 above lands in
    // entry 15.
    row("switch mute out", {}, "SWITCH/8/MUTE/OUT1:ON", "gpiSwitch8MuteOut", 0, true, {"gpiSwitch8MuteOutChanged"});
    row("led mute out", {}, "LED/2/MUTE/OUT7:ON", "gpiLed2MuteOut", 6, true, {"gpiLed2MuteOutChanged"});
    row("led mute in", {}, "LED/8/MUTE/IN16:ON", "gpiLed8MuteIn", 15, true, {"gpiLed8MuteInChanged"});
    row("equal value still signals", {}, "SWITCH/1/MUTE/IN1:OFF", "gpiSwitch1MuteIn", 0, false,
        {"gpiSwitch1MuteInChanged"});
    // Lower-case "on" counts as off. Entry 1 is false beforehand as well, so it is the expected
    // signal that tells a stored false from a dropped reply.
    row("value case matters", {}, "SWITCH/1/MUTE/IN2:on", "gpiSwitch1MuteIn", 1, false, {"gpiSwitch1MuteInChanged"});

    // Modes, functions and status: one signal per table.
    row("switch mode", {}, "SWITCH/3/MODE:TOGGLE", "gpiSwitchMode", 2, "TOGGLE", {"gpiSwitchModeChanged"});
    row("switch mode repeated", {"SWITCH/3/MODE:TOGGLE"}, "SWITCH/3/MODE:TOGGLE", "gpiSwitchMode", 2, "TOGGLE",
        {"gpiSwitchModeChanged"});
    row("switch function extend", {}, "SWITCH/2/FUNCTION:EXTEND", "gpiSwitchFunction", 1, true,
        {"gpiSwitchFunctionChanged"});
    // The prelude first turns the entry true; without it, the expected false would match the
    // starting value.
    row("switch function local", {"SWITCH/2/FUNCTION:EXTEND"}, "SWITCH/2/FUNCTION:LOCAL", "gpiSwitchFunction", 1,
        false, {"gpiSwitchFunctionChanged"});
    row("led mode MUTE_ON", {}, "LED/3/MODE:MUTE_ON", "gpiLedMode", 2, true, {"gpiLedModeChanged"});
    // Starts from true for the same reason, so the false shows that mute_on was read as something
    // other than MUTE_ON.
    row("led mode mute_on", {"LED/3/MODE:MUTE_ON"}, "LED/3/MODE:mute_on", "gpiLedMode", 2, false,
        {"gpiLedModeChanged"});
    row("led mode MUTE_OFF", {}, "LED/3/MODE:MUTE_OFF", "gpiLedMode", 2, false, {"gpiLedModeChanged"});
    row("led status", {}, "LED/4/STATUS:ON", "gpiLedStatus", 3, true, {"gpiLedStatusChanged"});
    row("led function", {}, "LED/8/FUNCTION:EXTEND", "gpiLedFunction", 7, true, {"gpiLedFunctionChanged"});
    // Switches have no status table, unlike LEDs. The reply must vanish without a signal or a
    // debug line, and the function entry of the same terminal must stay false.
    row("switch status dropped", {}, "SWITCH/4/STATUS:ON", "gpiSwitchFunction", 3, false, {});

    // Assign rows and the control function.
    row("switch assign", {}, "SWITCH/4/ASSIGN/4:IN2", "gpiSwitch4Assign", 3, "IN2", {"gpiSwitch4AssignChanged"});
    row("control assign", {}, "CONTROL/2/ASSIGN/3:MIX1", "gpiControl2Assign", 2, "MIX1",
        {"gpiControl2AssignChanged"});
    row("control function", {}, "CONTROL/FUNCTION:INDIVIDUAL", "gpiControlFunction", -1, "INDIVIDUAL",
        {"gpiControlFunctionChanged"}, "gpiControlFunctionきた");

    // Diagnostics and silent drops.
    row("led assign", {}, "LED/1/ASSIGN/1:IN1", "gpiLedMode", 0, false, {}, "未実装");
    row("unknown kind", {}, "FOO/1/MODE:X", "gpiSwitchMode", 0, "", {}, "未実装");
    row("unknown switch key", {}, "SWITCH/1/FOO:X", "gpiSwitchMode", 0, "", {}, "未実装");
    row("unknown control key", {}, "CONTROL/1/FOO:X", "gpiControlFunction", -1, "", {}, "未実装");
    // An unknown side such as X is reported in the debug output, while the lower-case in3 of the
    // next row is dropped without a line.
    row("mute channel X3", {}, "SWITCH/1/MUTE/X3:ON", "gpiSwitch1MuteIn", 2, false, {}, "out of range");
    row("mute channel in3", {}, "SWITCH/1/MUTE/in3:ON", "gpiSwitch1MuteIn", 2, false, {});
    row("mute channel 17", {}, "SWITCH/1/MUTE/IN17:ON", "gpiSwitch1MuteIn", 15, false, {});
    // A second colon makes the whole reply invalid: neither "A:B" nor "A" may be stored.
    row("value with a colon", {}, "SWITCH/1/MODE:A:B", "gpiSwitchMode", 0, "", {});
    row("no colon", {}, "SWITCH/1/MODE", "gpiSwitchMode", 0, "", {});

    // Indices outside the tables: nothing stored, nothing signalled.
    row("switch assign slot 0", {}, "SWITCH/1/ASSIGN:X", "gpiSwitch1Assign", 0, "", {});
    row("switch assign slot 5", {}, "SWITCH/1/ASSIGN/5:X", "gpiSwitch1Assign", 3, "", {});
    // Assign tables exist for terminals 1 to 4 only, though modes and mutes go up to 8. The row
    // watches the last table, where an index clamped to the end would show.
    row("switch assign terminal 5", {}, "SWITCH/5/ASSIGN/1:X", "gpiSwitch4Assign", 0, "", {});
    row("switch assign terminal 0", {}, "SWITCH/0/ASSIGN/1:X", "gpiSwitch1Assign", 0, "", {});
    row("control assign terminal 5", {}, "CONTROL/5/ASSIGN/1:X", "gpiControl4Assign", 0, "", {});
    row("control assign slot 0", {}, "CONTROL/1/ASSIGN/0:X", "gpiControl1Assign", 0, "", {});
    // The rows for a number past the end watch the last entry, and those for 0 or less the first,
    // so clamping to the nearest valid entry would be caught.
    row("switch mode 9", {}, "SWITCH/9/MODE:X", "gpiSwitchMode", 7, "", {});
    row("switch mode 0", {}, "SWITCH/0/MODE:X", "gpiSwitchMode", 0, "", {});
    row("switch mode not a number", {}, "SWITCH/x/MODE:X", "gpiSwitchMode", 0, "", {});
    // 2147483648 is one more than a 32-bit int can hold, so it must neither wrap round nor end up
    // in an entry.
    row("switch mode beyond int", {}, "SWITCH/2147483648/MODE:X", "gpiSwitchMode", 0, "", {});
    row("switch function -1", {}, "SWITCH/-1/FUNCTION:EXTEND", "gpiSwitchFunction", 0, false, {});
    row("switch function 9", {}, "SWITCH/9/FUNCTION:EXTEND", "gpiSwitchFunction", 7, false, {});
    row("led mode 9", {}, "LED/9/MODE:MUTE_ON", "gpiLedMode", 7, false, {});
    row("led status 0", {}, "LED/0/STATUS:ON", "gpiLedStatus", 0, false, {});
    row("led function 9", {}, "LED/9/FUNCTION:EXTEND", "gpiLedFunction", 7, false, {});
    row("switch mute terminal 9", {}, "SWITCH/9/MUTE/IN1:ON", "gpiSwitch8MuteIn", 0, false, {});
    row("switch mute terminal 0", {}, "SWITCH/0/MUTE/IN1:ON", "gpiSwitch1MuteIn", 0, false, {});
    row("led mute channel 0", {}, "LED/1/MUTE/IN0:ON", "gpiLed1MuteIn", 0, false, {});
    row("led mute channel missing", {}, "LED/1/MUTE/OUT:ON", "gpiLed1MuteOut", 0, false, {});
    row("led mute out 17", {}, "LED/1/MUTE/OUT17:ON", "gpiLed1MuteOut", 15, false, {});
    // One section too many must not be read as its valid beginning, SWITCH/1/MUTE/IN1; it is
    // reported as an unknown item.
    row("five sections", {}, "SWITCH/1/MUTE/IN1/2:ON", "gpiSwitch1MuteIn", 0, false, {}, "未実装");
}

void TestGpiYK::parse()
{
    QFETCH(QStringList, prelude);
    QFETCH(QString, item);
    QFETCH(QString, property);
    QFETCH(int, entry);
    QFETCH(QVariant, value);
    QFETCH(QStringList, emitted);
    QFETCH(QString, debug);

    // Replies are handed over without the leading GPI/, the form receivedDataGpi takes.
    const auto feedOne = [](GpiYK& m, const QString& t) { m.receivedDataGpi(t); };
    checkReplyRow<GpiYK>(feedOne, {prelude, item, property, entry, value, emitted, debug}, {false, QString()});
}

void TestGpiYK::setters_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("queued");

    // An empty queued list means that the call must send nothing at all.
    const auto row = [](const char* name, Call call, QStringList queued) {
        QTest::newRow(name) << call << queued;
    };
    // The expected text for the all-terminals setter: 16 items, switches 1 to 8 and then LEDs 1 to
    // 8, sent in one SET command and not as 16 commands.
    QStringList allLocal;
    for (const char* kind : {"SWITCH", "LED"}) {
        for (int n = 1; n <= 8; ++n)
            allLocal << QStringLiteral("GPI/%1/%2/FUNCTION:LOCAL").arg(kind).arg(n);
    }

    row("switch assign", [](GpiYK& m) { m.setGpiSwitchAssign(0, 3, "IN2"); }, {"SET GPI/SWITCH/1/ASSIGN/4:IN2"});
    row("switch mute in", [](GpiYK& m) { m.setGpiSwitchMuteIn(7, 15, true); }, {"SET GPI/SWITCH/8/MUTE/IN16:ON"});
    row("switch mute out", [](GpiYK& m) { m.setGpiSwitchMuteOut(0, 0, false); }, {"SET GPI/SWITCH/1/MUTE/OUT1:OFF"});
    row("switch mode", [](GpiYK& m) { m.setGpiSwitchMode(2, "HOLD_ON"); }, {"SET GPI/SWITCH/3/MODE:HOLD_ON"});
    row("switch function extend", [](GpiYK& m) { m.setGpiSwitchFunction(1, true); },
        {"SET GPI/SWITCH/2/FUNCTION:EXTEND"});
    row("switch function local", [](GpiYK& m) { m.setGpiSwitchFunction(1, false); },
        {"SET GPI/SWITCH/2/FUNCTION:LOCAL"});
    row("led mute in", [](GpiYK& m) { m.setGpiLedMuteIn(0, 0, true); }, {"SET GPI/LED/1/MUTE/IN1:ON"});
    row("led mute out", [](GpiYK& m) { m.setGpiLedMuteOut(1, 2, false); }, {"SET GPI/LED/2/MUTE/OUT3:OFF"});
    // The second argument picks the side, true for IN and false for OUT; the last one is the mute
    // value. Here terminal 0 and channel 15 become LED/1 and OUT16.
    row("led mute, output side", [](GpiYK& m) { m.setGpiLedMute(0, false, 15, true); },
        {"SET GPI/LED/1/MUTE/OUT16:ON"});
    row("led mute, input side", [](GpiYK& m) { m.setGpiLedMute(7, true, 0, false); },
        {"SET GPI/LED/8/MUTE/IN1:OFF"});
    row("led mode on", [](GpiYK& m) { m.setGpiLedMode(3, true); }, {"SET GPI/LED/4/MODE:MUTE_ON"});
    row("led mode off", [](GpiYK& m) { m.setGpiLedMode(3, false); }, {"SET GPI/LED/4/MODE:MUTE_OFF"});
    row("led status", [](GpiYK& m) { m.setGpiLedStatus(4, true); }, {"SET GPI/LED/5/STATUS:ON"});
    row("led function", [](GpiYK& m) { m.setGpiLedFunction(5, false); }, {"SET GPI/LED/6/FUNCTION:LOCAL"});
    row("control assign", [](GpiYK& m) { m.setGpiControlAssign(3, 0, "MIX1"); },
        {"SET GPI/CONTROL/4/ASSIGN/1:MIX1"});
    row("control function", [](GpiYK& m) { m.setGpiControlFunction("INDIVIDUAL"); },
        {"SET GPI/CONTROL/FUNCTION:INDIVIDUAL"});
    row("all functions local", [](GpiYK& m) { m.setGpiSwitchFunctionAll(false); }, {"SET " + allLocal.join(' ')});
    // LOCAL occurs in the joined text only as a value, so the replacement changes the 16 values
    // and leaves the keys as they are.
    row("all functions extend", [](GpiYK& m) { m.setGpiSwitchFunctionAll(true); },
        {"SET " + allLocal.join(' ').replace("LOCAL", "EXTEND")});
    // Indices are formatted, not checked: the device judges them.
    row("index beyond the table", [](GpiYK& m) { m.setGpiSwitchMode(8, "TOGGLE"); },
        {"SET GPI/SWITCH/9/MODE:TOGGLE"});
    // Adding 1 to INT_MAX must give 2147483648, which needs a type wider than int; plain int
    // arithmetic would overflow.
    row("index at INT_MAX", [](GpiYK& m) { m.setGpiLedMuteIn(INT_MAX, INT_MAX, true); },
        {"SET GPI/LED/2147483648/MUTE/IN2147483648:ON"});
    // A text that would end the command line is refused.
    row("mode with CR LF", [](GpiYK& m) { m.setGpiSwitchMode(0, "TOGGLE\r\nSET X:1"); }, {});
    row("control function with LF", [](GpiYK& m) { m.setGpiControlFunction("LOCAL\n"); }, {});
    // The explicit length of 2 keeps the NUL in the string. Without it the text would end at "A"
    // and the row would test an ordinary value.
    row("assign with NUL", [](GpiYK& m) { m.setGpiControlAssign(0, 0, QString::fromLatin1("A\0", 2)); }, {});
}

void TestGpiYK::setters()
{
    QFETCH(Call, call);
    QFETCH(QStringList, queued);

    Bound b;
    call(b.model);
    QCOMPARE(b.rec.commands(), queued);
    // A setter only asks the device. The model changes, and signals, when the device's reply comes
    // in.
    QCOMPARE(b.log.names, QStringList());
}

void TestGpiYK::metaObjectContract()
{
    const GpiYK model;
    const QMetaObject* mo = model.metaObject();
    // moc numbers a class's signals ahead of its other methods, so this offset is also the index
    // of the first signal declared in GpiYK.
    const int offset = mo->methodOffset();

    QCOMPARE(mo->propertyCount() - mo->propertyOffset(), 46);
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        QVERIFY2(p.isReadable() && !p.isWritable(), p.name());
        // Property n must be notified by signal n, so the properties and their signals have to be
        // declared in the same order. Inserting one without the other shifts each later pair.
        QCOMPARE(p.notifySignalIndex(), offset + (i - mo->propertyOffset()));
        QCOMPARE(p.notifySignal().methodSignature(), QByteArray(p.name()) + "Changed()");
    }
    // These four names pin where the groups start: 4 switch assigns, 16 switch mutes plus mode and
    // function up to 21, 16 LED mutes plus three LED lists up to 40, then the control assigns.
    QCOMPARE(mo->property(mo->propertyOffset()).name(), "gpiSwitch1Assign");
    QCOMPARE(mo->property(mo->propertyOffset() + 4).name(), "gpiSwitch1MuteIn");
    QCOMPARE(mo->property(mo->propertyOffset() + 22).name(), "gpiLed1MuteIn");
    QCOMPARE(mo->property(mo->propertyOffset() + 41).name(), "gpiControl1Assign");
    // Signals 0 to 45 belong to the properties, which puts this one at 46 and the first setter at
    // 47.
    QCOMPARE(mo->indexOfSignal("gpiDataReceivedToUI()") - offset, 46);

    const QByteArrayList expected{
        "setGpiSwitchAssign(int,int,QString)", "setGpiSwitchMuteIn(int,int,bool)", "setGpiSwitchMuteOut(int,int,bool)",
        "setGpiSwitchMode(int,QString)", "setGpiSwitchFunction(int,bool)", "setGpiLedMuteIn(int,int,bool)",
        "setGpiLedMuteOut(int,int,bool)", "setGpiLedMute(int,bool,int,bool)", "setGpiLedMode(int,bool)",
        "setGpiLedStatus(int,bool)", "setGpiLedFunction(int,bool)", "setGpiControlAssign(int,int,QString)",
        "setGpiControlFunction(QString)", "setGpiSwitchFunctionAll(bool)", "initialize()",
    };
    QByteArrayList actual;
    for (const QMetaMethod& m : metasweep::invokables(model))
        actual.append(m.methodSignature());
    // Compares order as well as content, so moving a declaration fails here even if no signature
    // changes.
    QCOMPARE(actual, expected);
    QCOMPARE(mo->indexOfMethod("setGpiSwitchAssign(int,int,QString)") - offset, 47);
    // The 14 setters take 47 to 60, and initialize follows at 61.
    QCOMPARE(mo->indexOfMethod("initialize()") - offset, 61);
}

void TestGpiYK::settersNeverTouchTheModel()
{
    // The replies fed in first give some properties values other than their defaults. On a fresh
    // model, a setter that wrote false or an empty text would go unnoticed.
    Bound b;
    for (const char* item : {"SWITCH/1/MUTE/IN1:ON", "LED/2/MODE:MUTE_ON", "CONTROL/FUNCTION:EXTEND"})
        b.model.receivedDataGpi(item);
    // The three replies have signalled by now; their names must go before the log can show that
    // the calls add none.
    b.log.names.clear();
    const QStringList before = propertySnapshot(b.model);

    metasweep::StandIns first;
    first.b = true;
    first.s = QStringLiteral("ON");
    metasweep::StandIns second;
    second.i = INT_MIN;
    // Each invokable runs twice, initialize included: once with true and "ON", once with INT_MIN
    // for its int arguments, so an index far below the tables must not reach the model either.
    for (const QMetaMethod& m : metasweep::invokables(b.model)) {
        QVERIFY2(metasweep::invoke(&b.model, m, first), m.methodSignature().constData());
        QVERIFY2(metasweep::invoke(&b.model, m, second), m.methodSignature().constData());
    }
    QCOMPARE(b.log.names, QStringList()); // gpiDataReceivedToUI is the hub's to emit
    QCOMPARE(propertySnapshot(b.model), before);

    // Unbound, the same calls drop their texts.
    GpiYK unbound;
    // Has to exist before the setter runs, since the message is written during the call.
    DebugCapture capture;
    unbound.setGpiSwitchFunctionAll(true);
    QVERIFY(capture.contains("no protocol client"));
}

void TestGpiYK::readOverTheWire()
{
    WireSession wire;
    FakeDevice& device = wire.device;
    MixerProtocol& client = wire.client;
    // Values differ from the model's defaults and are set before the session starts, so what the
    // model shows at the end can only have come from the read.
    device.setValue("GPI/SWITCH/3/MUTE/OUT5", "ON");
    device.setValue("GPI/LED/2/MODE", "MUTE_ON");
    device.setValue("GPI/CONTROL/FUNCTION", "INDIVIDUAL");
    QVERIFY(wire.start());
    // Remembers how many lines the session start took, so that they can be left out of the key
    // comparison.
    const int first = device.lines().size();

    // Declared after the session, so it is destroyed first, while the client it points to still
    // exists. The connection below must be in place before initialize asks for anything, or early
    // replies would be lost.
    GpiYK model;
    model.setMixerProtocol(&client);
    // The hub's part: GPI/ items without the block word.
    connect(&client, &MixerProtocol::readyRead, &model, [&model](const QString& token) {
        // The prefix is matched in any case, and mid(4) removes exactly "GPI/":
        // GPI/LED/2/MODE:MUTE_ON is handed on as LED/2/MODE:MUTE_ON.
        if (token.startsWith(QLatin1String("GPI/"), Qt::CaseInsensitive))
            model.receivedDataGpi(token.mid(4));
    });
    model.initialize();

    // The CID request is the last thing initialize sends, so once it has arrived and the wire is
    // idle the whole read is done. The isEmpty test comes first because last() must not be called
    // on an empty list.
    QTRY_VERIFY_WITH_TIMEOUT(!device.lines().isEmpty() && device.lines().last().startsWith("GET CID:GPIGET")
                                 && wireIdle(client),
                             kCeilingMs);
    QCOMPARE(wire.callback.lastData(YKNOTICE_CB_UISHOWBUSY), QStringLiteral("GPIGET"));

    // Every key reached the device once, in order, the busy marker none.
    QStringList items;
    const QStringList lines = device.lines().mid(first);
    // Stops one short to leave out the closing CID line. The items of the other lines are joined,
    // so the check does not depend on how the keys were spread over lines.
    for (int i = 0; i < lines.size() - 1; ++i) {
        const QString& line = lines.at(i);
        const QStringList lineItems = getItems(line);
        QVERIFY2(line.startsWith("GET GPI/") && !lineItems.isEmpty(), qPrintable(line));
        items += lineItems;
    }
    QCOMPARE(items, gpiReadKeys());

    QCOMPARE(listProperty(model, "gpiSwitch3MuteOut").at(4), QVariant(true));
    // The neighbouring channel stays off, which shows that OUT5 reached entry 4 and nothing next
    // to it.
    QCOMPARE(listProperty(model, "gpiSwitch3MuteOut").at(3), QVariant(false));
    QCOMPARE(listProperty(model, "gpiLedMode").at(1), QVariant(true));
    QCOMPARE(model.property("gpiControlFunction").toString(), QStringLiteral("INDIVIDUAL"));
}

// Supplies main() and runs the class. The moc include has to follow because a Q_OBJECT class
// declared in a .cpp file needs its generated code in the same unit.
QTEST_MAIN(TestGpiYK)
#include "tst_gpiyk.moc"
