/*
 * Drives a VTcp2 engine through direct calls and compares its table, side lists, preset slots and
 * queued text with expected values. Most tests build a fresh engine, call qvEngine_setup with a
 * model number, change something and read the public members back. Two routes into the engine are
 * kept apart: qvEngine_meter_offload takes SET-style keys and updates the side lists, while
 * directMessage sets meter switches and leaves the table alone. Reload tests first fill the preset
 * folder and then let the engine read it through the global g_offlineEditedFile, which the fixture
 * sets once for the whole run.
 */
#include "presetfolder.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/vtcp2.h"
#include "ykcpp/vtcpretry.h"

#include <QLoggingCategory>
#include <QTest>

#include <memory>

namespace {

// Takes ownership: the entries are deleted once their text is taken, so pass freshly built lists
// or copies. Handing over an engine's own list would leave that engine with dangling pointers.
QStringList describe(const QList<MeterSettings*>& list)
{
    QStringList lines;
    for (const MeterSettings* e : list)
        lines << QString("%1=%2 %3 %4 %5").arg(e->key, e->value).arg(e->level).arg(e->isOn).arg(e->number);
    qDeleteAll(list);
    return lines;
}

// Unlike the overload above, this one leaves the entries alive, so it can be given an engine's
// live table. The key:value form is the one tableLines() returns, which lets the two be compared
// directly.
QStringList describe(const QList<Settings*>& table)
{
    QStringList lines;
    for (const Settings* e : table)
        lines << e->key + ':' + e->value;
    return lines;
}

} // namespace

// The engine on its own: table and lists, the slots it rebuilds from the
// offline folder, the select side effect and the engine's direct messages.
class TestVTcp2 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void setup_data();
    void setup();
    void setupOnlyOnce();
    void setupMatchesBuilders_data();
    void setupMatchesBuilders();
    void tableBounded();
    void findFollowsTableSize();
    void selectQueuesTrim_data();
    void selectQueuesTrim();
    void sideLists();
    void sideListsFollowChanges();
    void sideListsReachedAfterSetup_data();
    void sideListsReachedAfterSetup();
    void reload_data();
    void reload();
    void reloadEmptiesContents();
    void reloadWithoutList();
    void directMessage_data();
    void directMessage();
    void directMessageThroughGuard();

private:
    // Owns the object behind g_offlineEditedFile. The global is a plain pointer, so this must live
    // as long as a test may reload presets.
    std::unique_ptr<OfflineEditedFileList> m_files;
};

void TestVTcp2::initTestCase()
{
    // Turns off the debug output of one logging category so it does not drown the test log.
    QLoggingCategory::setFilterRules("kelmara.presetrecord.debug=false");
    presetfolder::reset();
    m_files = std::make_unique<OfflineEditedFileList>();
    // reloadPresetList() finds slot files through this global; with a null pointer it reports all
    // slots free, as reloadWithoutList shows.
    g_offlineEditedFile = m_files.get();
}

// Qt Test calls this before each data row as well as before each plain test, so files laid down by
// one row cannot reach the next.
void TestVTcp2::init()
{
    presetfolder::reset();
}

void TestVTcp2::cleanupTestCase()
{
    m_files.reset();
}

void TestVTcp2::setup_data()
{
    // The quotes in the expected names are part of the stored value. Model 8 differs in two ways:
    // its table has one entry more and its serial is the text "---".
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("serial");
    QTest::newRow("1") << 1 << 700 << "\"VR-7KIN/E\"" << "1000001";
    QTest::newRow("4") << 4 << 700 << "\"VQ-7KOUT/X\"" << "1000004";
    QTest::newRow("7") << 7 << 700 << "\"ZN-7K\"" << "1000007";
    QTest::newRow("8: stage box") << 8 << 701 << "\"RP-53N\"" << "---";
}

void TestVTcp2::setup()
{
    QFETCH(int, model);
    QFETCH(int, entries);
    QFETCH(QString, name);
    QFETCH(QString, serial);
    VTcp2 engine;
    engine.qvEngine_setup(model);
    QCOMPARE(engine.settingsList.size(), entries);
    QCOMPARE(engine.settingsList.at(0)->key, QString("DEVICE/NAME"));
    QCOMPARE(engine.settingsList.at(0)->value, name);
    // Without a second argument find() ignores case, so the lower-case key reaches DEVICE/SERIAL.
    QCOMPARE(engine.find("device/serial")->value, serial);
    // The serial is followed by 697 entries whatever the model, so its index is counted from the
    // end: 700 - 697 - 1 = 2, and 701 - 697 - 1 = 3 for the stage box.
    QCOMPARE(engine.settingsList.at(entries - 697 - 1)->key, QString("DEVICE/SERIAL"));
    QCOMPARE(engine.find("NETWORK/PASS", Qt::CaseSensitive)->value, QString());
    // With Qt::CaseSensitive the same key in lower case must give null, which callers have to
    // check before using the result.
    QVERIFY(!engine.find("network/pass", Qt::CaseSensitive));
    QCOMPARE(engine.currentPreset, 1);
    // A new engine starts with all slots free, unlocked and empty, before any folder has been
    // read.
    for (int d = 0; d < VTcp2::SlotCount; ++d) {
        QVERIFY(engine.presetCleared[d]);
        QVERIFY(!engine.presetLocked[d]);
        QVERIFY(engine.presetContents[d].isEmpty());
    }
}

void TestVTcp2::setupOnlyOnce()
{
    VTcp2 engine;
    engine.qvEngine_setup(8);
    engine.find("ANLGIN/3/NAME")->value = "\"Vox\"";
    engine.append("FOO", "1");
    // A second setup must change nothing, even with another model: the 701 entries of model 8 plus
    // the appended FOO stay at 702, and both the device name and the edited input name survive.
    engine.qvEngine_setup(1);
    QCOMPARE(engine.settingsList.size(), 702);
    QCOMPARE(engine.settingsList.at(0)->value, QString("\"RP-53N\""));
    QCOMPARE(engine.find("anlgin/3/name")->value, QString("\"Vox\""));
    QCOMPARE(engine.tableLines().last(), QString("FOO:1"));
}

void TestVTcp2::setupMatchesBuilders_data()
{
    QTest::addColumn<int>("model");
    // Runs past the models named in setup_data, so model numbers without a row of their own there
    // are compared with the builders too.
    for (int model = 0; model <= 9; ++model)
        QTest::newRow(qPrintable(QString::number(model))) << model;
}

// Engines copy a table made once per model: each must hold what the builders
// make, however many engines came before and whatever they did.
void TestVTcp2::setupMatchesBuilders()
{
    QFETCH(int, model);
    {
        // This engine changes table entries and list entries through their pointers and is
        // destroyed at the end of the block. If engines shared entries with the per-model table,
        // these edits would show up in the engine made below.
        VTcp2 used;
        used.qvEngine_setup(model);
        used.settingsList.first()->value = "changed";
        used.find("ANLGIN/1/MUTE")->value = "ON";
        used.append("EXTRA/1/MUTE", "ON");
        used.muteList.first()->isOn = true;
        used.routingList.first()->number = 4;
    }
    // Built directly and owned by this test. It stays unedited, so it serves as the reference for
    // the table and as the source for the fader, mute and trim lists until it is deleted at the
    // end.
    const QList<Settings*> table = vtcpsettings::makeTable(model);
    VTcp2 engine;
    engine.qvEngine_setup(model);
    QCOMPARE(describe(engine.settingsList), describe(table));
    for (const Settings* entry : table) {
        // Compares pointers, not text: find() must return the very entry at the same position as
        // in the reference table. The const_cast is needed only because indexOf() expects the
        // list's non-const pointer type.
        QCOMPARE(engine.find(entry->key), engine.settingsList.at(table.indexOf(const_cast<Settings*>(entry))));
        QCOMPARE(engine.find(entry->key.toLower())->key, entry->key);
    }
    QVERIFY(!engine.find("EXTRA/1/MUTE"));
    QCOMPARE(engine.tableLines(), describe(table));
    // Lines of changed entries are made anew, whatever the change.
    engine.settingsList.at(1)->value = "changed";
    // Edits the string in place instead of assigning a new one. tableLines() has already run once,
    // so a line remembered from that call would now be stale.
    engine.settingsList.at(2)->value.append('+');
    // Joined at run time, so the value does not share its data with a string literal. The next
    // line covers a null string in the same way.
    engine.find("ANLGIN/1/MUTE")->value = QString("O") + "FF";
    engine.find("ANLGIN/2/MUTE")->value = QString();
    engine.append("EXTRA/1/MUTE", "ON");
    QCOMPARE(engine.tableLines(), describe(engine.settingsList));
    QCOMPARE(engine.tableLines().at(1), engine.settingsList.at(1)->key + ":changed");
    // describe() deletes what it is given, so the engine's entries are cloned first. The lists
    // from the builders are new and can be passed as they are.
    const auto copy = [](const QList<MeterSettings*>& list) {
        QList<MeterSettings*> copies;
        for (const MeterSettings* e : list)
            copies << new MeterSettings(*e);
        return copies;
    };
    QCOMPARE(describe(copy(engine.meterList)), describe(vtcpsettings::makeMeterList()));
    QCOMPARE(describe(copy(engine.faderList)), describe(vtcpsettings::makeFaderList(table)));
    // The table entry for mute 1 was edited above, yet the mute list must still match the unedited
    // reference table: side lists are filled at setup and do not follow later edits to the table.
    QCOMPARE(describe(copy(engine.muteList)), describe(vtcpsettings::makeMuteList(table)));
    QCOMPARE(describe(copy(engine.trimList)), describe(vtcpsettings::makeTrimList(table)));
    QCOMPARE(describe(copy(engine.selList)), describe(vtcpsettings::makeSelList()));
    QCOMPARE(describe(copy(engine.routingList)), describe(vtcpsettings::makeRoutingList()));
    QCOMPARE(describe(copy(engine.limitEnableList)), describe(vtcpsettings::makeLimitEnableList()));
    QCOMPARE(describe(copy(engine.limitThreList)), describe(vtcpsettings::makeLimitThreList()));
    qDeleteAll(table);
}

// Found by key whether the table holds just the model's entries, more, or
// fewer after a cut by hand.
void TestVTcp2::findFollowsTableSize()
{
    VTcp2 engine;
    engine.qvEngine_setup(8);
    Settings* first = engine.settingsList.first();
    Settings* last = engine.settingsList.last();
    QCOMPARE(engine.find(last->key.toLower()), last);
    QVERIFY(!engine.find("FOO"));
    QVERIFY(engine.append("FOO", "1"));
    // The table now holds 702 entries, one more than the model's own, and the lookup must cover
    // the added one as well.
    QCOMPARE(engine.find("foo"), engine.settingsList.last());
    QCOMPARE(engine.find(last->key), last);
    // Removes FOO and the model's last entry, leaving 700. Erasing pointers does not delete the
    // objects, so last->key can still be read below.
    engine.settingsList.erase(engine.settingsList.end() - 2, engine.settingsList.end());
    QVERIFY(!engine.find("FOO"));
    QVERIFY(!engine.find(last->key));
    QCOMPARE(engine.find(first->key), first);

    // Cuts a table that was never extended, so it goes straight from the model's size to one below
    // it. A lookup that trusts positions from setup would reach past the end here.
    VTcp2 cut;
    cut.qvEngine_setup(8);
    const QString key = cut.settingsList.last()->key;
    cut.settingsList.removeLast();
    QVERIFY(!cut.find(key));
    QCOMPARE(cut.find(cut.settingsList.last()->key), cut.settingsList.last());
}

void TestVTcp2::tableBounded()
{
    VTcp2 engine;
    engine.qvEngine_setup(8);
    // Keys are numbered by the current size, starting at K/701, so they do not collide. A refused
    // append makes QVERIFY leave the function, which also keeps the loop from running forever.
    while (engine.settingsList.size() < VTcp2::MaxTableEntries)
        QVERIFY(engine.append(QString("K/%1").arg(engine.settingsList.size()), "1"));
    // At the limit append() returns false and the table keeps its size.
    QVERIFY(!engine.append("ONE/MORE", "1"));
    QCOMPARE(engine.settingsList.size(), int(VTcp2::MaxTableEntries));
}

void TestVTcp2::selectQueuesTrim_data()
{
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("injected");
    QTest::addColumn<bool>("input2Mic");
    // Any value set on a SEL key queues a trim reset for that input, while only MIC switches the
    // entry on. The queued line spells the key as the list entry does, so a lower-case request
    // still yields ANLGIN/2/TRIM.
    QTest::newRow("MIC") << QStringList{"ANLGIN/2/SEL:MIC"} << "SET ANLGIN/2/TRIM:0.0\r\n" << true;
    QTest::newRow("LINE") << QStringList{"ANLGIN/2/SEL:MIC", "ANLGIN/2/SEL:LINE"}
                          << "SET ANLGIN/2/TRIM:0.0\r\nSET ANLGIN/2/TRIM:0.0\r\n" << false;
    QTest::newRow("any value") << QStringList{"ANLGIN/2/SEL:XYZ"} << "SET ANLGIN/2/TRIM:0.0\r\n" << false;
    QTest::newRow("lower-case key") << QStringList{"anlgin/2/sel:mic"} << "SET ANLGIN/2/TRIM:0.0\r\n" << true;
    // The select list has four entries, so input 5 matches none and nothing is queued.
    QTest::newRow("input 5 has no select") << QStringList{"ANLGIN/5/SEL:MIC"} << "" << false;
    QTest::newRow("two inputs in order") << QStringList{"ANLGIN/4/SEL:MIC", "ANLGIN/1/SEL:LINE"}
                                         << "SET ANLGIN/4/TRIM:0.0\r\nSET ANLGIN/1/TRIM:0.0\r\n" << false;
}

void TestVTcp2::selectQueuesTrim()
{
    QFETCH(QStringList, sets);
    QFETCH(QString, injected);
    QFETCH(bool, input2Mic);
    VTcp2 engine;
    engine.qvEngine_setup(8);
    for (const QString& set : sets)
        engine.qvEngine_meter_offload(set.section(':', 0, 0), set.section(':', 1));
    QCOMPARE(engine.selList.at(1)->isOn, input2Mic);
    // Taking the text also empties the queue, so a second take would not repeat the lines.
    QCOMPARE(engine.takeInjectedText(), injected);
    QVERIFY(engine.injectedText.isEmpty());
}

void TestVTcp2::sideLists()
{
    VTcp2 engine;
    engine.qvEngine_setup(8);
    QCOMPARE(engine.meterList.size(), 12);
    QCOMPARE(engine.muteList.size(), 16);
    QCOMPARE(engine.muteList.at(15)->key, QString("ANLGIN/16/MUTE"));
    // The fader and trim lists are derived from the table, and the one for model 8 yields no
    // entries for them. An appended fader key does give one after a rebuild, as
    // sideListsFollowChanges shows.
    QVERIFY(engine.faderList.isEmpty());
    QVERIFY(engine.trimList.isEmpty());
    for (const auto* list : {&engine.selList, &engine.routingList, &engine.limitEnableList, &engine.limitThreList})
        QCOMPARE(list->size(), 4);
    QCOMPARE(engine.routingList.at(2)->number, 3);
    QCOMPARE(engine.limitThreList.at(0)->level, -54.0);

    // How the text is read depends on the list: MIX4 becomes number 4, "-12.5" becomes a level,
    // and "on" switches a mute on in either case while its value keeps the spelling sent.
    // METER/TOTAL goes to its own field, and an unknown key is ignored.
    engine.qvEngine_meter_offload("ANLGOUT/2/ROUTING", "MIX4");
    engine.qvEngine_meter_offload("anlgin/3/mute", "on");
    engine.qvEngine_meter_offload("ANLGOUT/1/LIMIT/THRE", "-12.5");
    engine.qvEngine_meter_offload("ANLGOUT/1/LIMIT/ENABLE", "ON");
    engine.qvEngine_meter_offload("METER/TOTAL", "500");
    engine.qvEngine_meter_offload("NOT/LISTED", "1");
    QCOMPARE(engine.routingList.at(1)->number, 4);
    QVERIFY(engine.muteList.at(2)->isOn);
    QCOMPARE(engine.muteList.at(2)->value, QString("on"));
    QCOMPARE(engine.limitThreList.at(0)->level, -12.5);
    QVERIFY(engine.limitEnableList.at(0)->isOn);
    QCOMPARE(engine.meterTotal, 500);
    QVERIFY(engine.injectedText.isEmpty());

    // Rebuilding a list replaces its entries (the old ones are released).
    engine.qvEngine_meter_offload_init_mute();
    QCOMPARE(engine.muteList.size(), 16);
    // Input 3 was switched on only in the side list, not in the table, so the rebuild brings back
    // the off state.
    QVERIFY(!engine.muteList.at(2)->isOn);
}

void TestVTcp2::sideListsReachedAfterSetup_data()
{
    QTest::addColumn<int>("model");
    for (int model = 0; model <= 9; ++model)
        QTest::addRow("model %d", model) << model;
}

// Right after setup every list key reaches the first entry holding it, in
// list order, as a search through the lists would find it.
void TestVTcp2::sideListsReachedAfterSetup()
{
    QFETCH(int, model);
    VTcp2 engine;
    engine.qvEngine_setup(model);
    // The order matters: it is the order of precedence when the same key appears in more than one
    // list.
    const QList<QList<MeterSettings*>*> lists{&engine.meterList, &engine.faderList, &engine.muteList,
                                             &engine.trimList, &engine.selList, &engine.routingList,
                                             &engine.limitEnableList, &engine.limitThreList};
    int n = 0;
    for (const QList<MeterSettings*>* list : lists) {
        for (const MeterSettings* entry : *list) {
            // A running number gives each message its own value, so a match proves that this
            // message arrived and not an earlier one. If two entries share a key, the second pass
            // must write to the first entry again.
            const QString value = QString::number(++n);
            engine.qvEngine_meter_offload(entry->key.toLower(), value);
            const MeterSettings* first = nullptr;
            for (const QList<MeterSettings*>* l : lists) {
                for (const MeterSettings* e : *l) {
                    if (!first && e->key.compare(entry->key, Qt::CaseInsensitive) == 0)
                        first = e;
                }
            }
            QCOMPARE(first->value, value);
        }
    }
    // Guards against passing without a single comparison, should all the lists be empty.
    QVERIFY(n > 0);
}

// The lists are found by key through an index: whatever replaces or extends
// a list, a SET item still reaches the first matching entry of the first list
// holding it.
void TestVTcp2::sideListsFollowChanges()
{
    VTcp2 engine;
    engine.qvEngine_meter_offload("ANLGIN/1/MUTE", "ON"); // before setup: no lists
    engine.qvEngine_setup(8);
    engine.qvEngine_meter_offload("ANLGIN/1/MUTE", "ON");
    QVERIFY(engine.muteList.at(0)->isOn);

    // A mirror rebuilt from a grown table.
    QVERIFY(engine.append("MIX/1/FADER", "0"));
    // The key is in the table but the fader list has not been rebuilt yet, so this message reaches
    // no entry. The level of 0.0 after the rebuild comes from the table's "0".
    engine.qvEngine_meter_offload("mix/1/fader", "-3");
    engine.qvEngine_meter_offload_init_fader();
    QCOMPARE(engine.faderList.size(), 1);
    QCOMPARE(engine.faderList.at(0)->level, 0.0);
    engine.qvEngine_meter_offload("mix/1/fader", "-3");
    QCOMPARE(engine.faderList.at(0)->level, -3.0);

    // An entry added to a list, behind a twin differing in case: the first wins.
    auto* twin = new MeterSettings("anlgin/2/mute", "OFF");
    engine.muteList.append(twin);
    engine.qvEngine_meter_offload("Anlgin/2/Mute", "ON");
    QVERIFY(engine.muteList.at(1)->isOn);
    QVERIFY(!twin->isOn);
    // The same key in an earlier list takes it from the later one.
    auto* early = new MeterSettings("ANLGIN/3/MUTE", "OFF");
    engine.meterList.prepend(early);
    engine.qvEngine_meter_offload("ANLGIN/3/MUTE", "ON");
    QVERIFY(early->isOn);
    QVERIFY(!engine.muteList.at(2)->isOn);
    // Removed again: the mute list has it.
    delete engine.meterList.takeFirst();
    engine.qvEngine_meter_offload("ANLGIN/3/MUTE", "ON");
    QVERIFY(engine.muteList.at(2)->isOn);

    // A list rebuilt with as many new entries.
    engine.qvEngine_meter_offload_init_mute();
    engine.qvEngine_meter_offload("ANLGIN/5/MUTE", "ON");
    // Both rebuilds leave 16 entries, so a changed size cannot reveal that the pointers are new.
    // The message in between makes sure the index was in use before the entries were replaced.
    engine.qvEngine_meter_offload_init_mute();
    QCOMPARE(engine.muteList.size(), 16);
    engine.qvEngine_meter_offload("ANLGIN/4/MUTE", "ON");
    QVERIFY(engine.muteList.at(3)->isOn);

    // A list emptied and refilled with other entries.
    qDeleteAll(engine.selList);
    engine.selList.clear();
    engine.qvEngine_meter_offload("ANLGIN/1/SEL", "MIC");
    QVERIFY(engine.takeInjectedText().isEmpty());
    engine.selList.append(new MeterSettings("ANLGIN/9/SEL", "LINE"));
    engine.qvEngine_meter_offload("anlgin/9/sel", "mic");
    QVERIFY(engine.selList.at(0)->isOn);
    // The trim key is derived from the matched entry's own key, so an input number outside the
    // model's four works too, and in the entry's upper case.
    QCOMPARE(engine.takeInjectedText(), QString("SET ANLGIN/9/TRIM:0.0\r\n"));
}

void TestVTcp2::reload_data()
{
    QTest::addColumn<QStringList>("setup");
    // Per slot: "-" free, a name, "name*" locked.
    QTest::addColumn<QStringList>("expected");
    QStringList free;
    for (int d = 0; d < 10; ++d)
        free << "-";
    QTest::newRow("no files") << QStringList() << free;
    QStringList live = free;
    live[3] = "Live*";
    // The digit before the underscore is the zero-based slot, so 3_Live lands in slot 3. The slot
    // counts as locked through a .lock marker of the same base name or, in the next row, through a
    // file without owner write permission.
    QTest::newRow("3_Live with marker") << QStringList{"f:3_Live.r53p", "m:3_Live.lock"} << live;
    QStringList readOnly = free;
    readOnly[0] = "A*";
    QTest::newRow("owner-write bit") << QStringList{"r:0_A.r53p"} << readOnly;
    // One reason per file for being passed over: no slot prefix, a leading dot, a letter instead
    // of a digit, two digits, and a different extension.
    QTest::newRow("strays are no slot files")
        << QStringList{"f:misc.r53p", "f:.0_hidden.r53p", "f:x_Y.r53p", "f:12_Z.r53p", "f:0_.txt"} << free;
    QStringList first = free;
    first[2] = "A";
    // The first is decided by name, not by the order given here: 2_A precedes 2_B. The marker
    // belongs to 2_B, so the slot must not appear locked.
    QTest::newRow("two files for a slot: the first")
        << QStringList{"f:2_B.r53p", "f:2_A.r53p", "m:2_B.lock"} << first;
    QStringList all;
    // Three hidden files plus ten slot files make thirteen. The hidden ones sort to the front, so
    // a reader that stopped after a fixed number of names before filtering would lose the last
    // slots.
    QStringList twelve{"f:.a.r53p", "f:.b.r53p", "f:.c.r53p"};
    for (int d = 0; d < 10; ++d) {
        twelve << QString("f:%1_P%1.r53p").arg(d);
        all << QString("P%1").arg(d);
    }
    QTest::newRow("thirteen files, hidden ones first") << twelve << all;
    QStringList cleaned = free;
    cleaned[5] = "ab";
    QTest::newRow("quotes leave the name") << QStringList{"f:5_a\"b.r53p"} << cleaned;
}

void TestVTcp2::reload()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, expected);
    QVERIFY(presetfolder::setUp(setup));
    VTcp2 engine;
    engine.qvEngine_setup(8);
    engine.reloadPresetList();
    QStringList got;
    for (int d = 0; d < VTcp2::SlotCount; ++d) {
        // A free slot is shown as "-" without looking at its name or lock, so this comparison does
        // not cover stale values in those two fields.
        got << (engine.presetCleared[d] ? QString("-")
                                        : engine.presetNames[d] + (engine.presetLocked[d] ? "*" : ""));
    }
    QCOMPARE(got, expected);
    QCOMPARE(engine.currentPreset, 1);
}

void TestVTcp2::reloadEmptiesContents()
{
    QVERIFY(presetfolder::setUp({"f:0_A.r53p"}));
    VTcp2 engine;
    engine.qvEngine_setup(8);
    engine.presetContents[0] = engine.tableLines();
    // Slot 9 has no file and slot 0 has one; stored contents must go in both cases. The preset
    // number 3 differs from the initial 1, so a reload that reset it would be noticed.
    engine.presetContents[9] = QStringList{"X"};
    engine.currentPreset = 3;
    engine.reloadPresetList();
    QVERIFY(engine.presetContents[0].isEmpty());
    QVERIFY(engine.presetContents[9].isEmpty());
    QVERIFY(!engine.presetCleared[0]);
    QCOMPARE(engine.currentPreset, 3);
}

void TestVTcp2::reloadWithoutList()
{
    QVERIFY(presetfolder::setUp({"f:0_A.r53p"}));
    g_offlineEditedFile = nullptr;
    VTcp2 engine;
    engine.qvEngine_setup(8);
    // Marks slot 4 as used by hand, to show that a reload without the file list still frees slots
    // instead of returning early.
    engine.presetCleared[4] = false;
    engine.presetNames[4] = "X";
    engine.reloadPresetList();
    // Restored before the checks: a failing QVERIFY returns at once and would otherwise leave
    // later tests without the list.
    g_offlineEditedFile = m_files.get();
    QVERIFY(engine.presetCleared[0]);
    QVERIFY(engine.presetCleared[4]);
    QVERIFY(engine.presetNames[4].isEmpty());
}

void TestVTcp2::directMessage_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("random");
    QTest::addColumn<double>("level");
    // A level of 7.0 means untouched, since the test sets that value beforehand. Key and value are
    // matched with case here, unlike in the side lists: "on" does not enable the random meter, and
    // meter_value is ignored. Text that is not a number gives 0.0 instead of keeping the old
    // level.
    QTest::newRow("random on") << "METER_RANDOM" << "ON" << true << 7.0;
    QTest::newRow("random on in lower case") << "METER_RANDOM" << "on" << false << 7.0;
    QTest::newRow("value") << "METER_VALUE" << "-20.5" << false << -20.5;
    QTest::newRow("value not a number") << "METER_VALUE" << "abc" << false << 0.0;
    QTest::newRow("key in lower case") << "meter_value" << "-20.5" << false << 7.0;
    QTest::newRow("stop timer") << "STOP_TIMER" << "" << false << 7.0;
    QTest::newRow("empty key") << "" << "ON" << false << 7.0;
}

void TestVTcp2::directMessage()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(bool, random);
    QFETCH(double, level);
    VTcp2 engine;
    engine.qvEngine_setup(8);
    engine.meterValue = 7.0;
    const QStringList before = engine.tableLines();
    engine.directMessage(key, value);
    QCOMPARE(engine.meterRandom, random);
    QCOMPARE(engine.meterValue, level);
    QCOMPARE(engine.tableLines(), before);
    QVERIFY(engine.injectedText.isEmpty());
}

void TestVTcp2::directMessageThroughGuard()
{
    VTcpRetry guard;
    guard.directMessage("METER_RANDOM", "ON"); // no engine: nothing happens
    auto engine = std::make_unique<VTcp2>();
    // The guard does not own the engine. Its reference must turn null when the engine is
    // destroyed, so the last message finds no engine, like the first one.
    guard.socket.m_engine = engine.get();
    guard.directMessage("METER_RANDOM", "ON");
    QVERIFY(engine->meterRandom);
    engine.reset();
    QVERIFY(!guard.socket.m_engine);
    guard.directMessage("STOP_TIMER", "");
}

// Runs the tests with a core application and no GUI. The .moc include below is needed because the
// Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestVTcp2)
#include "tst_vtcp2.moc"
