/*
 * Feeds ExtKH3P single reply items and setter calls, and checks what it stores, announces and
 * sends. Replies enter through receivedDataArea() and change the list properties; the setters only
 * queue SET and GET texts, which the recorder collects, and the properties keep their values until
 * a reply arrives. Areas count from 1 in the texts and from 0 in the setters and lists. The reply
 * and setter tables share the checks in checkReplyRow and checkSetterRow, with a prelude of
 * replies as the starting state.
 */
#include "commandrecorder.h"
#include "debugcapture.h"
#include "metasweep.h"
#include "models/extkh3p.h"
#include "modeltest.h"
#include "propertysnapshot.h"
#include "signallog.h"

#include <QTest>

#include <climits>
#include <functional>

using Call = std::function<void(ExtKH3P&)>;
// Makes the callable storable in a data table, so each setter row can bring its own call.
Q_DECLARE_METATYPE(Call)

namespace {

using Bound = BoundModel<ExtKH3P>;

// The value that each of the four areas starts with. refusedPasswordOnlySignals() also uses it to
// show that a refused password was not stored.
const QString defaultPassword = QStringLiteral("FyijDthrfss");

QVariantList repeatedEntry(const QVariant& v, int n)
{
    // Builds the expected list as variants, the form in which the properties are compared.
    QVariantList list;
    for (int i = 0; i < n; ++i)
        list.append(v);
    return list;
}

} // namespace

class TestExtKH3P : public QObject
{
    Q_OBJECT
private slots:
    void freshValues();
    void initialRead();
    void parse_data();
    void parse();
    void setters_data();
    void setters();
    void refusedPasswordOnlySignals();

    void metaObjectContract();
    void settersNeverTouchTheModel();
};

void TestExtKH3P::freshValues()
{
    const ExtKH3P model;
    QCOMPARE(listProperty(model, "areaName"), repeatedEntry("Area", 4));
    QCOMPARE(listProperty(model, "areaPassword"), repeatedEntry(defaultPassword, 4));
    QCOMPARE(listProperty(model, "areaSrcSelectTarget"), repeatedEntry("OFF", 4));
    QCOMPARE(listProperty(model, "areaSrcSelectVolume"), repeatedEntry(false, 4));
    // The slots of the four areas lie in one flat list: 4 x 4 volume slots here and 4 x 8 source
    // slots below. An entry's place is area x slots per area + slot, counted from 0.
    QCOMPARE(listProperty(model, "areaVolume"), repeatedEntry("OFF", 16));
    QCOMPARE(listProperty(model, "areaSrcSelectSrc"), repeatedEntry("OFF", 32));
}

void TestExtKH3P::initialRead()
{
    Bound b;
    b.model.initialize();
    const QStringList texts = b.rec.take();
    // The whole state is asked for in a single GET text, not one per item.
    QCOMPARE(texts.size(), 1);
    const QStringList items = texts.first().split(' ');
    // Each area takes 16 items: name, password, target, volume, eight sources and four volume
    // slots. Four areas make 64, plus the word GET.
    QCOMPARE(items.size(), 1 + 64);
    QCOMPARE(items.mid(0, 6), (QStringList{"GET", "AREA/1/NAME", "AREA/1/PASSWORD", "AREA/1/SRCSELECT/TARGET",
                                           "AREA/1/SRCSELECT/VOLUME", "AREA/1/SRCSELECT/SRC1"}));
    // GET is item 0, so area 1 fills items 1 to 16 and area 2 starts at 17.
    QCOMPARE(items.at(16), QStringLiteral("AREA/1/VOLUME4"));
    QCOMPARE(items.at(17), QStringLiteral("AREA/2/NAME"));
    QCOMPARE(items.last(), QStringLiteral("AREA/4/VOLUME4"));
}

void TestExtKH3P::parse_data()
{
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("property");
    // The place in the property's flat list, counted from 0, whereas the item text counts from 1.
    QTest::addColumn<int>("entry");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QStringList>("emitted"); // empty: nothing may change
    QTest::addColumn<QString>("debug");       // part of the expected debug line; empty: no line at all

    const auto row = [](const char* name, QStringList prelude, const QString& item, const QString& property,
                        int entry, const QVariant& value, QStringList emitted, const QString& debug = {}) {
        QTest::newRow(name) << prelude << item << property << entry << value << emitted << debug;
    };
    const QString name = QStringLiteral("1/NAME:\"Foyer\"");

    // The quotes around a name or password belong to the message and are not stored.
    row("name", {}, name, "areaName", 0, "Foyer", {"areaNameChanged"});
    // A read-back is announced even unchanged: a field left showing an edit
    // the device did not take shows the name again.
    row("name again is announced", {name}, name, "areaName", 0, "Foyer", {"areaNameChanged"});
    row("password", {}, "4/PASSWORD:\"pw\"", "areaPassword", 3, "pw", {"areaPasswordChanged"});
    row("password again is announced", {"4/PASSWORD:\"pw\""}, "4/PASSWORD:\"pw\"", "areaPassword", 3, "pw",
        {"areaPasswordChanged"});
    // Area 3, slot 2 is entry (3 - 1) x 4 + (2 - 1) = 9.
    row("volume slot", {}, "3/VOLUME2:ANLGIN1", "areaVolume", 9, "ANLGIN1", {"areaVolumeChanged"});
    // The key is accepted in lower case. Unlike a name, an equal value is not announced here.
    row("volume unchanged is silent", {}, "3/volume2:OFF", "areaVolume", 9, "OFF", {});
    // Area 4, source 8 is entry 3 x 8 + 7 = 31, the last of the list.
    row("source slot", {}, "4/SRCSELECT/SRC8:MIX1", "areaSrcSelectSrc", 31, "MIX1", {"areaSrcSelectSrcChanged"});
    // Only names and passwords lose their quotes; a target is stored as it came.
    row("target keeps quotes", {}, "2/SRCSELECT/TARGET:\"MIX2\"", "areaSrcSelectTarget", 1, "\"MIX2\"",
        {"areaSrcSelectTargetChanged"});
    row("visible", {}, "2/SRCSELECT/VOLUME:VISIBLE", "areaSrcSelectVolume", 1, true, {"areaSrcSelectVolumeChanged"});
    // Only INVISIBLE, in either case, means false; other words count as visible.
    row("any value is visible", {}, "2/SRCSELECT/VOLUME:X", "areaSrcSelectVolume", 1, true,
        {"areaSrcSelectVolumeChanged"});
    row("invisible", {"2/SRCSELECT/VOLUME:VISIBLE"}, "2/SRCSELECT/VOLUME:invisible", "areaSrcSelectVolume", 1, false,
        {"areaSrcSelectVolumeChanged"});
    // The expected debug text is Japanese for "not implemented".
    row("unknown key", {}, "1/FOO:1", "areaName", 0, "Area", {}, "未実装");

    // Areas and slots outside the arrays change nothing.
    row("area 0", {}, "0/NAME:x", "areaName", 0, "Area", {}, "n = 4294967295 ≧ area.size()");
    // The number is lowered by one before the range check, so 5 becomes index 4, the first one
    // outside. Entry 3 is looked at to see that the last area was not hit instead.
    row("area 5", {}, "5/NAME:x", "areaName", 3, "Area", {}, "n = 4 ≧ area.size()");
    // Text that is no number gives the same index as area 0: 0 - 1 in 32 unsigned bits wraps to
    // 4294967295, which the range check then turns down.
    row("area not a number", {}, "x/NAME:x", "areaName", 0, "Area", {}, "4294967295");
    row("volume without a slot", {}, "1/VOLUME", "areaVolume", 0, "OFF", {}, "out of range");
    // A slot past the fourth would run into the next area's entries in the flat list, so it is
    // refused, not carried over.
    row("volume slot 9", {}, "1/VOLUME9:A", "areaVolume", 3, "OFF", {}, "out of range");
    row("volume slot 0", {}, "1/VOLUME0:A", "areaVolume", 0, "OFF", {}, "out of range");
    row("volume slot not a digit", {}, "1/VOLUME:A", "areaVolume", 0, "OFF", {}, "out of range");
    row("source slot 9", {}, "1/SRCSELECT/SRC9:A", "areaSrcSelectSrc", 7, "OFF", {}, "out of range");
    row("source without a slot", {}, "1/SRCSELECT/SRC", "areaSrcSelectSrc", 0, "OFF", {}, "out of range");
}

void TestExtKH3P::parse()
{
    QFETCH(QStringList, prelude);
    QFETCH(QString, item);
    QFETCH(QString, property);
    QFETCH(int, entry);
    QFETCH(QVariant, value);
    QFETCH(QStringList, emitted);
    QFETCH(QString, debug);

    // The item is passed without the leading "AREA/" that the queued commands have.
    const auto feedOne = [](ExtKH3P& m, const QString& t) { m.receivedDataArea(t); };
    checkReplyRow<ExtKH3P>(feedOne, {prelude, item, property, entry, value, emitted, debug}, {false, QString()});
}

void TestExtKH3P::setters_data()
{
    QTest::addColumn<QStringList>("prelude");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QStringList>("queued");
    QTest::addColumn<QString>("debug");

    const auto row = [](const char* name, QStringList prelude, Call call, QStringList queued,
                        const QString& debug = {}) { QTest::newRow(name) << prelude << call << queued << debug; };
    const QStringList none;
    // The euro sign takes three bytes in UTF-8, so 40 of them are 120 bytes and the limit of 96
    // leaves 32.
    const QString euro40 = QString(40, QChar(0x20AC));

    // Slot rule: the chosen slot, and every other slot holding the word cleared, in slot order.
    row("volume clears its twins", {"1/VOLUME1:anlgin1", "1/VOLUME4:ANLGIN1"},
        [](ExtKH3P& m) { m.setAreaVolume(0, 2, "ANLGIN1"); },
        {"SET AREA/1/VOLUME1:OFF", "SET AREA/1/VOLUME3:ANLGIN1", "SET AREA/1/VOLUME4:OFF"});
    // OFF is the empty state and may stand in several slots at once, so slot 1, which holds it
    // too, gets no command.
    row("volume OFF clears nothing", {"1/VOLUME1:OFF", "1/VOLUME3:MIX1"},
        [](ExtKH3P& m) { m.setAreaVolume(0, 1, "OFF"); }, {"SET AREA/1/VOLUME2:OFF"});
    // The word is recognised in any case but sent as it was given.
    row("volume off in lower case clears nothing", {}, [](ExtKH3P& m) { m.setAreaVolume(0, 1, "off"); },
        {"SET AREA/1/VOLUME2:off"});
    row("volume slot outside sends the clearing only", {"2/VOLUME2:MIX1"},
        [](ExtKH3P& m) { m.setAreaVolume(1, 4, "MIX1"); }, {"SET AREA/2/VOLUME2:OFF"});
    // Slot 1 comes first because commands follow the slot order, not because it is the chosen one;
    // in the first volume row a cleared slot precedes it.
    row("source clears its twins", {"3/SRCSELECT/SRC8:DANTEIN2"},
        [](ExtKH3P& m) { m.setAreaSrcSelectSrc(2, 0, "DANTEIN2"); },
        {"SET AREA/3/SRCSELECT/SRC1:DANTEIN2", "SET AREA/3/SRCSELECT/SRC8:OFF"});
    // The setters count from 0, so 3 is the last area and 4 the first refused.
    row("volume area 4", {}, [](ExtKH3P& m) { m.setAreaVolume(4, 0, "MIX1"); }, none, "out of range");
    row("volume area -1", {}, [](ExtKH3P& m) { m.setAreaVolume(-1, 0, "MIX1"); }, none, "out of range");
    row("source area 4", {}, [](ExtKH3P& m) { m.setAreaSrcSelectSrc(4, 0, "MIX1"); }, none, "out of range");
    // A slot's value goes out without quotes, and a line break in it would start a second command.
    // The whole call is dropped, whereas a name only loses its control characters.
    row("volume with CR LF", {}, [](ExtKH3P& m) { m.setAreaVolume(0, 0, "MIX1\r\nSET X:1"); }, none,
        "setAreaVolume");

    // Names and passwords: quotes and control characters out, cut to 96
    // bytes; each is read back, so what the device kept is shown.
    row("name", {}, [](ExtKH3P& m) { m.setAreaName(1, "Bar \"2\""); },
        {"SET AREA/2/NAME:\"Bar 2\"", "GET AREA/2/NAME"});
    row("name of 40 three-byte characters", {}, [euro40](ExtKH3P& m) { m.setAreaName(0, euro40); },
        {"SET AREA/1/NAME:\"" + euro40.left(32) + "\"", "GET AREA/1/NAME"});
    // 95 letters and three bytes make 98. The cut at 96 would split the last character, so it is
    // left out whole and 95 bytes remain.
    row("name of 95 letters and a three-byte character", {},
        [](ExtKH3P& m) { m.setAreaName(0, QString(95, 'a') + QChar(0x20AC)); },
        {"SET AREA/1/NAME:\"" + QString(95, 'a') + "\"", "GET AREA/1/NAME"});
    // Without the line break the rest is plain text inside the quotes, and a single SET goes out.
    row("name with CR LF", {}, [](ExtKH3P& m) { m.setAreaName(0, "a\r\nSET X:1"); },
        {"SET AREA/1/NAME:\"aSET X:1\"", "GET AREA/1/NAME"});
    row("name index unchecked, no area read back", {}, [](ExtKH3P& m) { m.setAreaName(INT_MAX, "a"); },
        {"SET AREA/2147483648/NAME:\"a\""});
    row("password", {}, [](ExtKH3P& m) { m.setAreaPassword(1, "new\"pw"); },
        {"SET AREA/2/PASSWORD:\"newpw\"", "GET AREA/2/PASSWORD"});
    row("password with LF", {}, [](ExtKH3P& m) { m.setAreaPassword(0, "pw\nSET X:1"); },
        {"SET AREA/1/PASSWORD:\"pwSET X:1\"", "GET AREA/1/PASSWORD"});
    // The area already holds this password, so there is nothing to send or to read back.
    row("own password does nothing", {"2/PASSWORD:\"b\""}, [](ExtKH3P& m) { m.setAreaPassword(1, "b"); }, none);
    row("password area 7", {}, [](ExtKH3P& m) { m.setAreaPassword(7, "x"); }, none, "out of range");

    // Source-select target and volume.
    row("target off hides the volume first", {}, [](ExtKH3P& m) { m.setAreaSrcSelectTarget(2, "off"); },
        {"SET AREA/3/SRCSELECT/VOLUME:INVISIBLE", "SET AREA/3/SRCSELECT/TARGET:off"});
    // Any other target leaves the volume's visibility alone; only "off" sends INVISIBLE ahead of
    // it.
    row("target", {}, [](ExtKH3P& m) { m.setAreaSrcSelectTarget(0, "MIX3"); }, {"SET AREA/1/SRCSELECT/TARGET:MIX3"});
    row("visible", {}, [](ExtKH3P& m) { m.setAreaSrcSelectVolume(3, true); },
        {"SET AREA/4/SRCSELECT/VOLUME:VISIBLE"});
}

void TestExtKH3P::setters()
{
    QFETCH(QStringList, prelude);
    QFETCH(Call, call);
    QFETCH(QStringList, queued);
    QFETCH(QString, debug);

    // The same entry point as in parse(): here it brings the model into the prelude's state before
    // the setter is called.
    const auto feedOne = [](ExtKH3P& m, const QString& t) { m.receivedDataArea(t); };
    checkSetterRow<ExtKH3P>(feedOne, call, {prelude, queued, debug});
}

void TestExtKH3P::refusedPasswordOnlySignals()
{
    Bound b;
    b.model.receivedDataArea("3/PASSWORD:\"shared\"");
    // The reply above announced the password itself; cleared, the log holds only what the setter
    // causes.
    b.log.names.clear();

    b.model.setAreaPassword(1, "shared"); // area 3 holds it
    QCOMPARE(b.rec.commands(), QStringList());
    // Nothing was sent and nothing changed, but the signal makes a bound field read the property
    // again and show the stored password in place of the refused one.
    QCOMPARE(b.log.take(), QStringList{"areaPasswordChanged"});
    QCOMPARE(listProperty(b.model, "areaPassword").at(1).toString(), defaultPassword);

    // The comparison takes the text as given: with a quote it is another word.
    b.model.setAreaPassword(1, "\"shared\"");
    QCOMPARE(b.rec.take(), (QStringList{"SET AREA/2/PASSWORD:\"shared\"", "GET AREA/2/PASSWORD"}));
    QCOMPARE(b.log.names, QStringList());
}

void TestExtKH3P::metaObjectContract()
{
    const ExtKH3P model;
    const QMetaObject* mo = model.metaObject();
    // moc numbers a class's signals ahead of its other methods, counting from this offset. The six
    // notify signals thus take 0 to 5, in the order of the properties, and the first setter is
    // number 6.
    const int offset = mo->methodOffset();
    const QByteArrayList properties{"areaName",           "areaPassword",     "areaVolume",
                                    "areaSrcSelectTarget", "areaSrcSelectSrc", "areaSrcSelectVolume"};
    // Counts only the properties that the class itself declares, not the inherited ones.
    QCOMPARE(mo->propertyCount() - mo->propertyOffset(), properties.size());
    for (int i = 0; i < properties.size(); ++i) {
        const QMetaProperty p = mo->property(mo->propertyOffset() + i);
        QCOMPARE(QByteArray(p.name()), properties.at(i));
        // Without a WRITE function QML cannot assign to a property; changes have to go through the
        // setters, and so to the device.
        QVERIFY(!p.isWritable());
        QCOMPARE(p.notifySignalIndex(), offset + i);
    }
    QByteArrayList actual;
    for (const QMetaMethod& m : metasweep::invokables(model))
        actual.append(m.methodSignature());
    // The order and the parameter types are both fixed here: the password setter takes its area as
    // uint, the others as int.
    QCOMPARE(actual, (QByteArrayList{"setAreaName(int,QString)", "setAreaPassword(uint,QString)",
                                     "setAreaVolume(int,int,QString)", "setAreaSrcSelectTarget(int,QString)",
                                     "setAreaSrcSelectSrc(int,int,QString)", "setAreaSrcSelectVolume(int,bool)"}));
    QCOMPARE(mo->indexOfMethod("setAreaName(int,QString)") - offset, 6);
}

void TestExtKH3P::settersNeverTouchTheModel()
{
    Bound b;
    const QStringList before = propertySnapshot(b.model);
    metasweep::StandIns first;
    // No area holds this word as its password, so setAreaPassword() does not take the refusal that
    // emits a signal.
    first.s = QStringLiteral("ANLGIN1");
    metasweep::StandIns second;
    // The second round uses the ends of the number ranges, so the setters are also called with
    // areas and slots far outside the lists.
    second.i = INT_MIN;
    second.u = UINT_MAX;
    second.b = true;
    second.s = QStringLiteral("OFF");
    for (const QMetaMethod& m : metasweep::invokables(b.model)) {
        // The signature is the failure message, since the loop alone would not tell which setter
        // failed.
        QVERIFY2(metasweep::invoke(&b.model, m, first), m.methodSignature().constData());
        QVERIFY2(metasweep::invoke(&b.model, m, second), m.methodSignature().constData());
    }
    // Neither a signal nor a changed property after both rounds: the model waits for the device's
    // reply.
    QCOMPARE(b.log.names, QStringList());
    QCOMPARE(propertySnapshot(b.model), before);

    // With no client bound, initialize() has to return with a debug line and not use the missing
    // client.
    ExtKH3P unbound;
    DebugCapture capture;
    unbound.initialize();
    QVERIFY(capture.contains("no protocol client"));
}

QTEST_MAIN(TestExtKH3P)
#include "tst_extkh3p.moc"
