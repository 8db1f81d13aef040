/*
 * Tests the preset model by the items it is given and the command lines it queues. One group of
 * slots uses the bare list made in init, bound to a recorder's client: items are fed in,
 * presetDataToUI turns them into rows, an operation is called and the recorded lines are compared,
 * with no device answering. The other group builds a Communication hub, partly with a FakeDevice
 * behind it, to follow answers, refusals and lost connections through the queue. The engine
 * context and the exported-file list are reached through globals, which init points at the fresh
 * objects.
 */
#include "testenv.h"
#include "commandrecorder.h"
#include "debugcapture.h"
#include "fakedevice.h"
#include "models/commcb.h"
#include "models/communication.h"
#include "notices.h"
#include "stagepresets.h"
#include "timing.h"
#include "w74.h"
#include "wiresession.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/rootcontext.h"
#include "ykcpp/ykpresetlist.h"
#include "ykcpp/ykpresetnode.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using Call = std::function<void(YkPresetList&)>;
// Lets a std::function be a data column, so that a data row can hold the operation itself.
Q_DECLARE_METATYPE(Call)
using HubCall = std::function<void(Communication&)>;
Q_DECLARE_METATYPE(HubCall)

// One step of a run of recalls: what happens, the recalls it ends and
// whether one still waits after it.
struct RecallStep
{
    QString action;
    QString ends;
    bool pending;
};
using RecallSteps = QVector<RecallStep>;
Q_DECLARE_METATYPE(RecallSteps)

namespace {

// Far above any normal time: ends only a wait whose event never comes.
constexpr int kCeilingMs = 60000;

// The list read line, spelt out independently of the model.
QString readLine()
{
    QStringList items{"PRESET/CUR", "PRESET/NAME", "PRESET/CMP", "PRESET/IMPORTMODE"};
    // Adds three items for each of ten slots to the four above: 34 items in one line. The 10 is
    // written out, so a change of the model's slot count shows up as a failed comparison.
    for (int n = 1; n <= 10; ++n) {
        for (const char* key : {"NAME", "LOCK", "CLEARED"})
            items << QStringLiteral("PRESET/%1/%2").arg(n).arg(QLatin1String(key));
    }
    return "GET " + items.join(' ');
}

QStringList listRead()
{
    // The order matters: the busy notice goes ahead of the read, and the tag behind it comes back
    // once the read has been answered. The APPINTERNAL lines stand in the same queue as the device
    // commands and so keep their place among them.
    return {"GET APPINTERNAL/SHOWBUSY:PRESETGET", readLine(), "GET CID:PRESETGET"};
}

// Items as the hub hands them over, "PRESET/" cut off.
void feed(YkPresetList& list, const QStringList& items)
{
    for (const QString& item : items)
        list.receivedDataPreset(item);
}

// Slot n used and named.
QStringList used(int n, const QString& name, bool locked = false)
{
    // All three items are given because a slot counts as known only when its name, its lock and
    // its cleared flag have been reported.
    return {QStringLiteral("%1/NAME:\"%2\"").arg(n).arg(name), QStringLiteral("%1/CLEARED:FALSE").arg(n),
            QStringLiteral("%1/LOCK:%2").arg(n).arg(locked ? "ON" : "OFF")};
}

// Everything the model holds, slots only where they differ from a free one.
QString describe(const YkPresetList& list)
{
    QString out = QStringLiteral("cur=%1 cmp=%2 name=%3 keep=%4%5")
                          .arg(list.currentPreset())
                          .arg(int(list.compare()))
                          .arg(list.currentPresetName())
                          .arg(int(list.isKeepName()))
                          .arg(int(list.isKeepNetwork()));
    for (int n = 1; n <= 10; ++n) {
        // A slot that is free but has a name or a lock is still listed. Slot 3 named Stage and not
        // yet reported used reads " 3:Stage/C", while slot 2 used, locked and named B reads "
        // 2:B/L".
        if (list.slotName(n).isEmpty() && !list.slotLocked(n) && list.slotCleared(n))
            continue;
        out += QStringLiteral(" %1:%2%3%4")
                       .arg(n)
                       .arg(list.slotName(n))
                       .arg(list.slotLocked(n) ? "/L" : "")
                       .arg(list.slotCleared(n) ? "/C" : "");
    }
    return out;
}

QList<int> numbersOf(const QList<YkPresetNode*>& rows)
{
    QList<int> out;
    for (const YkPresetNode* row : rows)
        out << row->no();
    return out;
}

QList<QObject*> published(const QQmlEngine& engine)
{
    // Reads the rows back through the engine's context, which is where the screens get them, and
    // not from the model's own list.
    return engine.rootContext()->contextProperty("presetModel").value<QList<QObject*>>();
}

void processDeletes()
{
    // deleteLater waits for an event loop, and none runs between the lines of a slot. Sending the
    // deferred deletes by hand fixes the moment at which released rows go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The device entry's side of a hub: the messages it was asked to show.
class MessageLog final : public CommCB
{
public:
    void inform(QString msg, QString data) override
    {
        if (msg == YKNOTICE_CB_UIMESSAGE) {
            // The text is stored before the hook runs, so the hook already finds its message in
            // the list. Other notices are dropped.
            messages << data;
            if (onMessage)
                onMessage();
        }
    }
    QStringList messages;
    // Runs while a message is being shown, which lets a test look at the state of the device at
    // that very moment.
    std::function<void()> onMessage;
};

// Waits for a preset list read to complete with nothing left on the wire.
bool listedAndIdle(Communication& hub, const QSignalSpy& listed)
{
    // The completion signal can come while follow-up lines are still queued, so both conditions
    // are needed. A caller that waits a second time has to clear the spy first, or the earlier
    // signal would count again.
    return QTest::qWaitFor([&] { return !listed.isEmpty() && wireIdle(hub.protocol()); }, kCeilingMs);
}

// Whether an item reached the device in any line.
bool reached(const FakeDevice& dev, const QString& item)
{
    for (const QString& line : dev.lines()) {
        // Compares whole items of SET lines: "PRESET/SAVE:1" is not found in "PRESET/SAVE:10", and
        // a GET that names the same key does not count.
        if (line.startsWith("SET ") && W74::split(line).contains(item))
            return true;
    }
    return false;
}

} // namespace

class TestPresetList : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls init and cleanup around each data row too, so no row sees the model state of
    // another.
    void init();
    void cleanup();

    void parse_data();
    void parse();
    void parseSignals();
    void listReads();
    void clearedSlotForImport();
    void slotsKnownAsRead_data();
    void slotsKnownAsRead();
    void slotMarksFollowTheRows();
    void operations_data();
    void operations();
    void outOfRangeSendsNothing_data();
    void outOfRangeSendsNothing();
    void nameCandidate_data();
    void nameCandidate();
    void ordering_data();
    void ordering();
    void rowsAreSnapshots();
    void rowsLiveUntilOutOfBothLists();
    void publishingWithoutEngine();
    void exportBatchReportsEachOutcome();
    void exportWithoutRowsOrSelection();
    void exportNamesAvoidExistingFiles();
    void strayExportNoticeIgnored();
    void importNaming_data();
    void importNaming();
    void importToldAfterRenameAnswer_data();
    void importToldAfterRenameAnswer();
    void recallOutcome_data();
    void recallOutcome();
    void recallsEndOneAnswerEach_data();
    void recallsEndOneAnswerEach();
    void recallWithoutLineFails();
    void refusedCommandSendsNoFollowUp_data();
    void refusedCommandSendsNoFollowUp();
    void refusedRecallKeepsDeviceState_data();
    void refusedRecallKeepsDeviceState();

private:
    void usePresets(const QStringList& items, bool rows = true);

    // Declared in the order of need. Destroyed as members they go in reverse: the list first,
    // which uses the recorder's client and publishes its rows in the engine's context.
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<CommandRecorder> rec;
    std::unique_ptr<ExportedFileList> files;
    std::unique_ptr<YkPresetList> list;
};

void TestPresetList::init()
{
    // Has to come first: the exported-file folder is removed with its whole content a few lines
    // below, and that must be the one of the test home.
    requireTestHome();
    engine = std::make_unique<QQmlEngine>();
    rootContext = engine->rootContext();
    rec = std::make_unique<CommandRecorder>();
    files = std::make_unique<ExportedFileList>();
    g_exportedFile = files.get();
    QDir(files->workDir()).removeRecursively();
    QDir().mkpath(files->workDir());
    list = std::make_unique<YkPresetList>();
    list->setMixerProtocol(rec->client());
}

// The list goes before the recorder, whose client it was given, and the global context pointer is
// emptied before the engine that owns the context. The last line deletes rows that were released
// but still waited for an event loop.
void TestPresetList::cleanup()
{
    list.reset();
    files.reset();
    rec.reset();
    rootContext = nullptr;
    engine.reset();
    processDeletes();
}

// A device answers for every slot: the ones items do not name are free.
void TestPresetList::usePresets(const QStringList& items, bool rows)
{
    // The free reports go in first and the test's own items after them. The later report wins, so
    // slot 1 given through used() ends up used although it was called free just before.
    QStringList free;
    for (int n = 1; n <= YkPresetList::PRESET_COUNT; ++n)
        free.append(QStringLiteral("%1/CLEARED:TRUE").arg(n));
    feed(*list, free + items);
    if (rows)
        list->presetDataToUI();
    // Drops what the setup may have queued, so the commands compared later come from the operation
    // under test.
    rec->clear();
}

void TestPresetList::parse_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("expected");

    // The state of a model that was fed nothing. A row that expects it shows either that its items
    // were ignored or that the last item took back what an earlier one had set.
    const QString fresh = "cur=1 cmp=0 name= keep=00";
    // The quotes go wherever they stand. The slot still shows /C because a name alone does not
    // make it used; that takes CLEARED:FALSE.
    QTest::newRow("slot name loses every quote") << QStringList{"3/NAME:\"St\"a\"ge\""} << fresh + " 3:Stage/C";
    // The value begins after the first colon, so later colons belong to the name.
    QTest::newRow("current name keeps a colon") << QStringList{"NAME:\"a:b\""} << "cur=1 cmp=0 name=a:b keep=00";
    QTest::newRow("current preset") << QStringList{"CUR:7"} << "cur=7 cmp=0 name= keep=00";
    // A value that is not a number gives 0, which is no slot; the earlier 7 is not kept.
    QTest::newRow("current preset not a number") << QStringList{"CUR:7", "CUR:x"} << "cur=0 cmp=0 name= keep=00";
    QTest::newRow("compare same") << QStringList{"CMP:SAME"} << "cur=1 cmp=1 name= keep=00";
    QTest::newRow("compare diff") << QStringList{"CMP:SAME", "CMP:DIFF"} << fresh;
    // The words are matched by case: "same" counts as not SAME and turns compare off again. The
    // rows for the import mode and the lock show the same rule.
    QTest::newRow("compare lower case") << QStringList{"CMP:SAME", "CMP:same"} << fresh;
    QTest::newRow("keep all") << QStringList{"IMPORTMODE:KEEP_ALL"} << "cur=1 cmp=0 name= keep=11";
    QTest::newRow("keep name") << QStringList{"IMPORTMODE:KEEP_NAME"} << "cur=1 cmp=0 name= keep=10";
    QTest::newRow("keep network") << QStringList{"IMPORTMODE:KEEP_NETWORK"} << "cur=1 cmp=0 name= keep=01";
    QTest::newRow("keep none") << QStringList{"IMPORTMODE:KEEP_ALL", "IMPORTMODE:KEEP_NONE"} << fresh;
    QTest::newRow("keep other word") << QStringList{"IMPORTMODE:KEEP_ALL", "IMPORTMODE:keep_all"} << fresh;
    QTest::newRow("lock on") << QStringList{"4/LOCK:ON"} << fresh + " 4:/L/C";
    QTest::newRow("lock lower case") << QStringList{"4/LOCK:on"} << fresh;
    QTest::newRow("used") << QStringList{"4/CLEARED:FALSE"} << fresh + " 4:";
    QTest::newRow("used again free") << QStringList{"4/CLEARED:FALSE", "4/CLEARED:TRUE"} << fresh;
    QTest::newRow("slot 10") << QStringList{"10/NAME:\"z\"", "10/CLEARED:FALSE"} << fresh + " 10:z";
    // Without a colon there is no value, and the item changes nothing.
    QTest::newRow("no colon") << QStringList{"3/NAME", "CUR"} << fresh;
    QTest::newRow("unknown key") << QStringList{"3/FOO:1", "FOO:1", ":x", ""} << fresh;
    QTest::newRow("slot 0") << QStringList{"0/NAME:\"x\"", "0/CLEARED:FALSE", "0/LOCK:ON"} << fresh;
    QTest::newRow("slot 11") << QStringList{"11/NAME:\"x\"", "11/CLEARED:FALSE", "11/LOCK:ON"} << fresh;
    QTest::newRow("slot -1") << QStringList{"-1/NAME:\"x\"", "-1/CLEARED:FALSE", "-1/LOCK:ON"} << fresh;
    // 4294967297 is 2^32 + 1. Cut to 32 bits it would be slot 1 and mark that slot used, so the
    // number has to be refused before it is narrowed.
    QTest::newRow("slot beyond int") << QStringList{"4294967297/CLEARED:FALSE", "x/NAME:\"y\""} << fresh;
}

void TestPresetList::parse()
{
    QFETCH(QStringList, items);
    QFETCH(QString, expected);
    feed(*list, items);
    QCOMPARE(describe(*list), expected);
    // Taking in reports is passive: no item makes the model send a command.
    QVERIFY(rec->commands().isEmpty());
}

void TestPresetList::parseSignals()
{
    QSignalSpy cur(list.get(), &YkPresetList::currentPresetChanged);
    QSignalSpy cmp(list.get(), &YkPresetList::compareChanged);
    QSignalSpy name(list.get(), &YkPresetList::currentPresetNameChanged);
    QSignalSpy keepName(list.get(), &YkPresetList::isKeepNameChanged);
    QSignalSpy keepNet(list.get(), &YkPresetList::isKeepNetworkChanged);
    QSignalSpy done(list.get(), &YkPresetList::presetListCompleted);
    feed(*list, {"CUR:2", "CMP:SAME", "NAME:\"x\"", "IMPORTMODE:KEEP_NAME", "3/NAME:\"y\"", "3/LOCK:ON"});
    QCOMPARE(cur.count(), 1);
    QCOMPARE(cmp.count(), 1);
    QCOMPARE(name.count(), 1);
    QCOMPARE(keepName.count(), 1);
    // KEEP_NAME leaves the network flag at false, yet its signal comes too: one import mode item
    // sets both flags and announces both.
    QCOMPARE(keepNet.count(), 1);
    // Slot items take effect only at the next rebuild.
    QCOMPARE(done.count(), 0);
}

void TestPresetList::listReads()
{
    feed(*list, used(2, "B", true) + QStringList{"CUR:2"});
    list->initialize();
    // take() also empties the recorder, so the comparison after the import read sees the lines of
    // that read alone.
    QCOMPARE(rec->take(), listRead());
    // Every slot reads as free until the replies come.
    QCOMPARE(describe(*list), "cur=2 cmp=0 name= keep=00");

    feed(*list, used(2, "B"));
    list->initializeForImport();
    // The read for an import has a tag of its own, by which its end can be told from a plain list
    // read, and it queues the busy notice of the import behind the read.
    QCOMPARE(rec->take(), (QStringList{"GET APPINTERNAL/SHOWBUSY:PRESETGETFORIMPORT", readLine(),
                                       "GET CID:PRESETGETFORIMPORT", "GET APPINTERNAL/SHOWBUSY:IMPORT"}));
    QCOMPARE(describe(*list), "cur=2 cmp=0 name= keep=00");
}

// A copy or an import goes only to a slot the device reported free: a slot
// it answered with an error (kept from the list) may hold a preset.
void TestPresetList::clearedSlotForImport()
{
    // 0 means that no slot can be used. The model shows unreported slots as free, but they do not
    // count here.
    QCOMPARE(list->get_cleared_preset_no(), 0);
    QStringList free;
    for (int n = 1; n <= 10; ++n)
        free.append(QStringLiteral("%1/CLEARED:TRUE").arg(n));
    feed(*list, free);
    QCOMPARE(list->get_cleared_preset_no(), 1);
    feed(*list, used(1, "A") + used(2, "B"));
    QCOMPARE(list->get_cleared_preset_no(), 3);
    for (int n = 3; n <= 10; ++n)
        feed(*list, used(n, QString::number(n)));
    QCOMPARE(list->get_cleared_preset_no(), 0);
    list->initializeForImport();
    // The new read has dropped the earlier reports, so slots 1 to 10 start as unreported again.
    // Answers for slots 1, 2 and 3 are enough to offer slot 1.
    feed(*list, free.mid(0, 3));
    QCOMPARE(list->get_cleared_preset_no(), 1);
    list->initializeForImport();
    QCOMPARE(list->get_cleared_preset_no(), 0);
}

// Which slots the rows show as the device holds them after one list read:
// a slot is known once its name, lock and cleared flag were all reported.
void TestPresetList::slotsKnownAsRead_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("known");
    // A free slot also reports a name and a lock; with an empty name, lock off and cleared it is
    // known and can take a copy or an import.
    const QStringList free2{"2/NAME:\"\"", "2/LOCK:OFF", "2/CLEARED:TRUE"};
    QTest::newRow("used and free slots read") << used(1, "A") + free2 << QList<int>{1, 2};
    QTest::newRow("read refused") << QStringList{} << QList<int>{};
    QTest::newRow("name refused") << QStringList{"3/LOCK:OFF", "3/CLEARED:FALSE"} << QList<int>{};
    QTest::newRow("cleared refused") << QStringList{"4/NAME:\"D\"", "4/LOCK:OFF"} << QList<int>{};
    // Slot numbers outside 1 to 10 must not mark a neighbour: 0 with all three items must not end
    // up as slot 1, nor 11 as slot 10.
    QTest::newRow("error slot numbers") << QStringList{"0/NAME:\"x\"", "0/LOCK:OFF", "0/CLEARED:FALSE", "11/NAME:\"x\""}
                                        << QList<int>{};
}

void TestPresetList::slotsKnownAsRead()
{
    QFETCH(QStringList, items);
    QFETCH(QList<int>, known);
    list->initialize();
    feed(*list, items);
    list->presetDataToUI();
    QList<int> shown;
    for (int n = 1; n <= YkPresetList::PRESET_COUNT; ++n) {
        // reported() counts rows from 0 and slotRead() counts slots from 1, so slot n is row n -
        // 1. The two have to agree for each slot.
        if (list->reported("slot", n - 1))
            shown << n;
        QCOMPARE(list->slotRead(n), shown.contains(n));
    }
    QCOMPARE(shown, known);
    // A slot not known takes no copy or import.
    QCOMPARE(list->get_cleared_preset_no(), known.contains(2) ? 2 : 0);
}

// The marks say what the rows show: taken at a rebuild, not before; a read
// the device refuses leaves no slot known; dropped rows and a login forget
// them. The current preset's values count as they come.
void TestPresetList::slotMarksFollowTheRows()
{
    QSignalSpy changed(list.get(), &ReportedModel::reportedChanged);
    feed(*list, used(1, "A") + used(2, "B"));
    QVERIFY(!list->reported("slot", 0));
    list->presetDataToUI();
    QVERIFY(list->reported("slot", 0) && list->reported("slot", 1));
    QVERIFY(list->reported("presetName", 1) && list->reported("lock", 1) && list->reported("cleared", 1));
    // One signal for the rebuild as a whole. The six items fed before it sent none, because marks
    // are taken when the rows are built.
    QCOMPARE(changed.count(), 1);

    // A report after the rebuild waits for the next one.
    feed(*list, used(5, "E"));
    QVERIFY(!list->reported("slot", 4));
    QVERIFY(!list->reported("currentPreset"));
    feed(*list, {"CUR:2", "IMPORTMODE:KEEP_NAME"});
    // One IMPORTMODE item reports both keep flags, while compare, of which nothing was said, stays
    // unreported.
    QVERIFY(list->reported("currentPreset") && list->reported("isKeepName") && list->reported("isKeepNetwork"));
    QVERIFY(!list->reported("compare"));

    // Read again, refused: the rows show every slot free, and none known.
    list->initialize();
    QVERIFY2(list->reported("slot", 0), "the rows have not changed yet");
    list->presetDataToUI();
    QVERIFY(list->nodeList().at(0)->cleared());
    for (int i = 0; i < YkPresetList::PRESET_COUNT; ++i)
        QVERIFY(!list->reported("slot", i));
    // Starting a list read forgets the slots but keeps the report of the current preset;
    // resetState at the end forgets that as well.
    QVERIFY(list->reported("currentPreset"));

    feed(*list, used(1, "A"));
    list->presetDataToUI();
    list->clearPresetDataToUI();
    QVERIFY(!list->reported("slot", 0));

    feed(*list, used(1, "A"));
    list->presetDataToUI();
    list->resetState();
    QVERIFY(!list->reported("slot", 0));
    QVERIFY(!list->reported("currentPreset"));
}

// The operations run on slot 1 "A", unlocked, slot 2 "B", locked, and slots 3 to 10 free. The
// expected lines are the whole queue in order, so a line sent twice, left out or moved makes the
// row fail.
void TestPresetList::operations_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QStringList>("expected");

    const QString busy = "GET APPINTERNAL/SHOWBUSY:PRESETGET";
    const QStringList read = listRead();

    // The list is read twice: save queues the store, then goes through the renaming, which brings
    // its own busy notice and read, and then queues its own read behind that.
    QTest::newRow("save") << Call([](YkPresetList& l) { l.save(3, "Live"); }) << true
                          << QStringList{busy, "SET PRESET/SAVE:3", busy, "SET PRESET/3/NAME:\"Live\""} + read
                                     + read;
    QTest::newRow("set name cleaned")
            << Call([](YkPresetList& l) { l.setName(1, "a\"b\nc"); }) << true
            << QStringList{busy, "SET PRESET/1/NAME:\"abc\""} + read;
    // Slot 1 already has the name "A", so slot 4 gets "A_1" instead of a second "A".
    QTest::newRow("set name clashing")
            << Call([](YkPresetList& l) { l.setName(4, "A"); }) << true
            << QStringList{busy, "SET PRESET/4/NAME:\"A_1\""} + read;
    // The quote and the line ends go, but the 102 remaining characters are sent uncut: the limit
    // for slot names does not apply to the current name, and no list read follows.
    QTest::newRow("current name cleaned, not cut")
            << Call([](YkPresetList& l) { l.setCurrentName("x\"y\r\n" + QString(100, 'z')); }) << true
            << QStringList{"SET PRESET/NAME:\"xy" + QString(100, 'z') + "\""};
    // The tag is on the same line as the recall, so the answer to it can be told from other
    // answers and ends the waiting recall.
    QTest::newRow("load used") << Call([](YkPresetList& l) { l.load(1); }) << true
                               << QStringList{busy, "SET PRESET/LOAD:1 CID:PRESETLOAD", "GET CID:PRESETGET"};
    // A free slot has nothing to recall: not even the busy notice is queued, so no screen is left
    // waiting for an answer.
    QTest::newRow("load free") << Call([](YkPresetList& l) { l.load(5); }) << true << QStringList{};
    QTest::newRow("lock") << Call([](YkPresetList& l) { l.lock(1, true); }) << true
                          << QStringList{"GET APPINTERNAL/SHOWBUSY:PRESETLOCK", "SET PRESET/1/LOCK:ON",
                                         "GET CID:PRESETLOCK"}
                                     + read;
    QTest::newRow("unlock") << Call([](YkPresetList& l) { l.lock(2, false); }) << true
                            << QStringList{"GET APPINTERNAL/SHOWBUSY:PRESETLOCK", "SET PRESET/2/LOCK:OFF",
                                           "GET CID:PRESETLOCK"}
                                       + read;
    // A lock that already has the wanted state is not sent again, and no busy notice or list read
    // goes out.
    QTest::newRow("lock unchanged") << Call([](YkPresetList& l) {
        l.lock(1, false);
        l.lock(2, true);
    }) << true << QStringList{};
    QTest::newRow("clear") << Call([](YkPresetList& l) { l.cleared(4); }) << true
                           << QStringList{busy, "SET PRESET/4/CLEAR:EXE"} + read;
    // Slot 2 is locked and left out. Slot 3 is free and still gets its CLEAR, since the lock
    // decides here and not whether the slot is used.
    QTest::newRow("selected delete skips locked")
            << Call([](YkPresetList& l) {
                   for (YkPresetNode* row : l.nodeList())
                       row->setSelected(row->no() <= 3);
                   l.selectedDelete();
               })
            << true << QStringList{busy, "SET PRESET/1/CLEAR:EXE", "SET PRESET/3/CLEAR:EXE"} + read;
    // Without a selection no CLEAR goes out, but the busy notice and the list read do.
    QTest::newRow("selected delete, none") << Call([](YkPresetList& l) { l.selectedDelete(); }) << true
                                           << QStringList{busy} + read;
    // Slot 3 is the lowest free one. Behind the COPY come the renaming with its own read, then the
    // message, then a last read, so the message is shown after the rename was sent.
    QTest::newRow("copy") << Call([](YkPresetList& l) { l.copy(1); }) << true
                          << QStringList{busy, "SET PRESET/1/COPY:3", busy, "SET PRESET/3/NAME:\"Copy of A\""}
                                     + read
                                     + QStringList{"GET APPINTERNAL/UIMESSAGE:A\n\n was copied to\n\nCopy of A"}
                                     + read;
    // A copy of a locked slot would be locked as well, so the unlock goes out between the copy and
    // the rename.
    QTest::newRow("copy of locked is unlocked")
            << Call([](YkPresetList& l) { l.copy(2); }) << true
            << QStringList{busy, "SET PRESET/2/COPY:3", "SET PRESET/3/LOCK:OFF", busy,
                           "SET PRESET/3/NAME:\"Copy of B\""}
                       + read + QStringList{"GET APPINTERNAL/UIMESSAGE:B\n\n was copied to\n\nCopy of B"} + read;
    // Slot 1 was reported as unlocked, yet the unlock is sent: the lock is taken from the rows,
    // and without rows the copy is treated as if it were locked.
    QTest::newRow("copy without rows is unlocked")
            << Call([](YkPresetList& l) { l.copy(1); }) << false
            << QStringList{busy, "SET PRESET/1/COPY:3", "SET PRESET/3/LOCK:OFF", busy,
                           "SET PRESET/3/NAME:\"Copy of A\""}
                       + read + QStringList{"GET APPINTERNAL/UIMESSAGE:A\n\n was copied to\n\nCopy of A"} + read;
    // Its name would be made of nothing.
    QTest::newRow("copy of a slot not read") << Call([](YkPresetList& l) { l.copy(3); }) << true << QStringList{};
    // The slots are filled after the rows were built. The rows still show them free, but the
    // search for a free slot goes by the reports and finds none, so the message alone is queued.
    QTest::newRow("copy, full") << Call([](YkPresetList& l) {
        for (int n = 3; n <= 10; ++n)
            feed(l, used(n, QString::number(n)));
        l.copy(1);
    }) << true << QStringList{"GET APPINTERNAL/UIMESSAGE:ERROR\nCAN NOT COPY BECAUSE PRESET FULL."};
    // The first argument keeps the network settings and the second the name: (false, true) gives
    // KEEP_NAME and (true, false) gives KEEP_NETWORK.
    QTest::newRow("import modes") << Call([](YkPresetList& l) {
        l.setloadSettings(false, false);
        l.setloadSettings(false, true);
        l.setloadSettings(true, false);
        l.setloadSettings(true, true);
    }) << true << QStringList{"SET PRESET/IMPORTMODE:KEEP_NONE", "SET PRESET/IMPORTMODE:KEEP_NAME",
                              "SET PRESET/IMPORTMODE:KEEP_NETWORK", "SET PRESET/IMPORTMODE:KEEP_ALL"};
}

void TestPresetList::operations()
{
    QFETCH(Call, call);
    QFETCH(bool, rows);
    QFETCH(QStringList, expected);
    usePresets(used(1, "A") + used(2, "B", true), rows);
    call(*list);
    QCOMPARE(rec->commands(), expected);
}

void TestPresetList::outOfRangeSendsNothing_data()
{
    // The numbers next to the valid range 1 to 10, and a negative one.
    QTest::addColumn<int>("n");
    QTest::newRow("0") << 0;
    QTest::newRow("11") << 11;
    QTest::newRow("-1") << -1;
}

void TestPresetList::outOfRangeSendsNothing()
{
    QFETCH(int, n);
    usePresets(used(1, "A"));
    // Compared after the calls as well, since a refused call must leave the model as it was and
    // not just send nothing.
    const QString before = describe(*list);
    DebugCapture debug;
    list->save(n, "x");
    list->setName(n, "x");
    QVERIFY(!list->load(n));
    list->lock(n, true);
    list->cleared(n);
    list->copy(n);
    list->exportToFile(n, "Box");
    QCOMPARE(rec->commands(), QStringList{});
    QCOMPARE(describe(*list), before);
    QVERIFY(list->exportRecords().isEmpty());
    // The texts name the operation that was called, so a call refused only further down, by a
    // helper it uses, would not pass.
    for (const char* op : {"save", "setName", "load", "lock", "cleared", "copy", "exportToFile"})
        QVERIFY2(debug.contains(QStringLiteral("%1 out of range %2").arg(op).arg(n)), op);
}

void TestPresetList::nameCandidate_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("expected");

    // A slot name holds up to 96 bytes of UTF-8, so 96 plain letters just fit.
    const QString n96(96, 'n');
    const QString e48 = QString(48, QChar(0xe9)); // 96 bytes of UTF-8
    QTest::newRow("keep, free") << QStringList{} << 2 << "Live" << true << "Live";
    QTest::newRow("copy of") << QStringList{} << 1 << "A" << false << "Copy of A";
    // When "Copy of A" is taken, the number goes onto the plain name: the result is "A_1" and not
    // "Copy of A_1".
    QTest::newRow("copy of, taken") << used(1, "A") + used(2, "Copy of A") << 1 << "A" << false << "A_1";
    QTest::newRow("copy of, _1 taken") << used(1, "A") + used(2, "Copy of A") + used(3, "A_1") << 1 << "A" << false
                                       << "A_2";
    // Names clash only when they are equal letter by letter, so "ABC" may stand beside "abc".
    QTest::newRow("case differs") << used(5, "abc") << 2 << "ABC" << true << "ABC";
    // The slot that is being named is left out of the comparison; otherwise storing a preset again
    // under its own name would give "abc_1".
    QTest::newRow("own slot") << used(5, "abc") << 5 << "abc" << true << "abc";
    // Slot 6 still carries the name but is free, and the name of a free slot does not block.
    QTest::newRow("cleared slot holding it") << QStringList{"6/NAME:\"abc\""} << 2 << "abc" << true << "abc";
    QTest::newRow("100 bytes cut") << QStringList{} << 2 << QString(100, 'n') << true << n96;
    // The 100 letters are cut to 96 and then clash with slot 1. "_1" needs two bytes, so the name
    // is cut further to 94 letters and ends at 96 bytes again.
    QTest::newRow("cut clashes") << used(1, n96) << 2 << QString(100, 'n') << true << QString(94, 'n') + "_1";
    // 48 letters of two bytes and an "x" make 97 bytes. Cut to 96 they equal slot 1; with "_1"
    // there is room for 94 bytes, which is 47 whole letters.
    QTest::newRow("whole characters") << used(1, e48) << 2 << e48 + "x" << true << e48.left(47) + "_1";
    // "Copy of " takes 8 bytes, so 88 of the 96 letters remain.
    QTest::newRow("copy of, cut") << QStringList{} << 1 << n96 << false << "Copy of " + QString(88, 'n');
    // The quotes and line ends go before the length is measured: 95 letters and the "m" make 96
    // and fit. Cut first, the name would lose the "m".
    QTest::newRow("quotes and line ends first") << QStringList{} << 2 << QString(95, 'n') + "\"\r\n\"m" << true
                                                << QString(95, 'n') + "m";
    // The worst case: the nine other slots hold "x" and "x_1" to "x_8". Ten candidates against
    // nine other slots leave at least one free, so no number above 9 is needed.
    QTest::newRow("nine clashes") << used(1, "x") + used(2, "x_1") + used(3, "x_2") + used(4, "x_3") + used(5, "x_4")
                                             + used(6, "x_5") + used(7, "x_6") + used(8, "x_7") + used(9, "x_8")
                                  << 10 << "x" << true << "x_9";
}

void TestPresetList::nameCandidate()
{
    QFETCH(QStringList, items);
    QFETCH(int, n);
    QFETCH(QString, name);
    QFETCH(bool, keep);
    QFETCH(QString, expected);
    feed(*list, items);
    QCOMPARE(list->getNewPresetNameCandidate(n, name, keep), expected);
}

void TestPresetList::ordering_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("byName");

    // Slot 2 "A" comes first, then the two "B" by slot number, 1 before 3, then the free slots in
    // their own order.
    QTest::newRow("equal names keep slot order")
            << used(1, "B") + used(2, "A") + used(3, "B") << QList<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    // "B" is code unit 66 and "a" is 97, so the capital letter comes first.
    QTest::newRow("code units, case-sensitive")
            << used(1, "a") + used(2, "B") << QList<int>{2, 1, 3, 4, 5, 6, 7, 8, 9, 10};
    // Slot 1 has the lowest name, "a", but is free and so follows slots 4 and 9; among the free
    // ones the name plays no part.
    QTest::newRow("cleared last, whatever their name")
            << used(4, "b") + QStringList{"1/NAME:\"a\""} + used(9, "c")
            << QList<int>{4, 9, 1, 2, 3, 5, 6, 7, 8, 10};
}

void TestPresetList::ordering()
{
    QFETCH(QStringList, items);
    QFETCH(QList<int>, byName);
    const QList<int> slotOrder{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    usePresets(items);
    QSignalSpy sortedSpy(list.get(), &YkPresetList::sorted_listChanged);

    // 5 turns the order by name on, and the 0 further down goes back to slot order.
    list->sortPresetList(5);
    QVERIFY(list->isSorted());
    QCOMPARE(numbersOf(list->sortedNodes()), byName);
    QCOMPARE(list->sortedList().size(), 10);
    QCOMPARE(sortedSpy.count(), 1);

    // A rebuild keeps the chosen order.
    list->presetDataToUI();
    QCOMPARE(numbersOf(list->sortedNodes()), byName);
    // Sorting works on a list of its own; nodeList stays in slot order, which code that takes row
    // n - 1 for slot n relies on.
    QCOMPARE(numbersOf(list->nodeList()), slotOrder);

    list->sortPresetList(0);
    QVERIFY(!list->isSorted());
    QCOMPARE(numbersOf(list->sortedNodes()), slotOrder);

    // With no rows there is nothing to order.
    list->clearPresetDataToUI();
    list->sortPresetList(1);
    QVERIFY(list->sortedNodes().isEmpty());
}

void TestPresetList::rowsAreSnapshots()
{
    feed(*list, used(2, "B", true) + used(3, "C"));
    QSignalSpy done(list.get(), &YkPresetList::presetListCompleted);
    list->presetDataToUI();
    QCOMPARE(done.count(), 1);

    // A copy of the pointers. They are still valid after the rebuild below, because replaced rows
    // are deleted later and not on the spot.
    const QList<YkPresetNode*> rows = list->nodeList();
    QCOMPARE(numbersOf(rows), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(rows.at(1)->presetName(), QString("B"));
    QVERIFY(rows.at(1)->lock());
    QVERIFY(!rows.at(1)->cleared());
    QVERIFY(rows.at(0)->cleared());
    QCOMPARE(published(*engine).size(), 10);
    // The screens get the same objects as nodeList holds, so a selection made on a screen is seen
    // by the model.
    QCOMPARE(published(*engine).at(2), static_cast<QObject*>(rows.at(2)));

    // A later report changes the slot, not the row.
    rows.at(2)->setSelected(true);
    feed(*list, {"3/NAME:\"Z\""});
    QCOMPARE(list->slotName(3), QString("Z"));
    QCOMPARE(rows.at(2)->presetName(), QString("C"));

    // A rebuild takes the report and drops the selection.
    list->presetDataToUI();
    QCOMPARE(list->nodeList().at(2)->presetName(), QString("Z"));
    QVERIFY(!list->nodeList().at(2)->selected());
}

void TestPresetList::rowsLiveUntilOutOfBothLists()
{
    usePresets(used(1, "A"));
    // A QPointer turns null when its object is deleted, so these show which rows are still alive
    // without touching them.
    const QList<QPointer<YkPresetNode>> first(list->nodeList().cbegin(), list->nodeList().cend());

    // Closing the page empties the published rows; the ordered list still
    // shows the old ones, so they live on.
    QSignalSpy done(list.get(), &YkPresetList::presetListCompleted);
    list->clearPresetDataToUI();
    // Emptying the rows counts as a new list and is announced like a rebuild.
    QCOMPARE(done.count(), 1);
    QVERIFY(list->nodeList().isEmpty());
    QVERIFY(published(*engine).isEmpty());
    QCOMPARE(list->sortedNodes().size(), 10);
    processDeletes();
    for (const auto& row : first)
        QVERIFY(row);

    // Ordering empties sorted_list too; the screens may still hold the rows
    // until they see the next lists.
    list->sortPresetList(0);
    processDeletes();
    for (const auto& row : first)
        QVERIFY(row);

    // New lists are out now, so the first rows are handed over for deletion; until the deferred
    // deletes run, a screen in the middle of an update can still read them.
    list->presetDataToUI();
    const QList<QPointer<YkPresetNode>> second(list->nodeList().cbegin(), list->nodeList().cend());
    for (const auto& row : first)
        QVERIFY(row); // not before the event loop runs
    processDeletes();
    for (const auto& row : first)
        QVERIFY(!row);
    for (const auto& row : second)
        QVERIFY(row);

    // A rebuild right after a rebuild releases the rows in between as well.
    list->presetDataToUI();
    // With no event loop between the two, the rows of the first rebuild are replaced before
    // anything could delete them; they must not be lost on the way.
    list->presetDataToUI();
    processDeletes();
    for (const auto& row : second)
        QVERIFY(!row);
    // The rows are children of the list. Just the 10 of the last rebuild remain, so the ones in
    // between are gone too and not merely out of sight.
    QCOMPARE(list->findChildren<YkPresetNode*>().size(), 10);
}

void TestPresetList::publishingWithoutEngine()
{
    // Without a context there is nowhere to publish the rows; they are still built and emptied for
    // the model's own use.
    rootContext = nullptr;
    usePresets(used(1, "A"));
    QCOMPARE(list->nodeList().size(), 10);
    list->clearPresetDataToUI();
    QVERIFY(list->nodeList().isEmpty());
}

void TestPresetList::exportBatchReportsEachOutcome()
{
    usePresets(used(2, "Two") + used(5, "Five") + used(7, "Seven"));
    for (YkPresetNode* row : list->nodeList())
        row->setSelected(row->no() == 7 || row->no() == 2 || row->no() == 5);

    // One file at a time: the batch queues a single EXPORT_READY, and the next one goes out when
    // the running export has reported its outcome. The presets follow in slot order, 2, 5, 7.
    list->selectedExport("Box:1/a");
    QCOMPARE(rec->take(), (QStringList{"GET APPINTERNAL/SHOWBUSY:EXPORTCOMPLETED", "GET APPINTERNAL/EXPORT_READY"}));
    // The model loses its colon and slash, "Box:1/a" to "Box1a", before it becomes part of the
    // file name. The last record is the export that is running now.
    QCOMPARE(list->exportRecords().last().fileName, QString("Box1a_Two.r53p"));

    list->completedExportToFile();
    QCOMPARE(rec->take(), QStringList{"GET APPINTERNAL/EXPORT_READY"});
    QCOMPARE(list->exportRecords().last().presetName, QString("Five"));

    // A failed export does not stop the batch; it is noted for "Five" and slot 7 is asked for
    // next.
    list->exportToFileError();
    QCOMPARE(rec->take(), QStringList{"GET APPINTERNAL/EXPORT_READY"});
    QCOMPARE(list->exportRecords().last().presetName, QString("Seven"));

    // The queue drops the one line end that closes each message.
    list->completedExportToFile();
    // The busy screen goes before the summary is shown. The summary names the file of each written
    // preset and has an error in place of the file for the others.
    QCOMPARE(rec->take(), (QStringList{"GET APPINTERNAL/HIDEBUSY:EXPORTCOMPLETED",
                                       "GET APPINTERNAL/UIMESSAGE:Exported\nTwo -> Box1a_Two.r53p\n"
                                       "Five -> EXPORT ERROR\nSeven -> Box1a_Seven.r53p"}));
    QVERIFY(list->exportRecords().isEmpty());

    // Every export failing: nothing written, one error message.
    list->selectedExport("Box");
    list->exportToFileError();
    list->exportToFileError();
    list->exportToFileError();
    QCOMPARE(rec->take(), (QStringList{"GET APPINTERNAL/SHOWBUSY:EXPORTCOMPLETED", "GET APPINTERNAL/EXPORT_READY",
                                       "GET APPINTERNAL/EXPORT_READY", "GET APPINTERNAL/EXPORT_READY",
                                       "GET APPINTERNAL/HIDEBUSY:EXPORTCOMPLETED",
                                       "GET APPINTERNAL/UIMESSAGE:EXPORT ERROR"}));
}

void TestPresetList::exportWithoutRowsOrSelection()
{
    // Nothing selected: no busy screen, nothing at all.
    usePresets(used(3, "C") + used(4, "D"));
    list->selectedExport("Box");
    QCOMPARE(rec->take(), QStringList{});

    // Slot 3 without rows fails on the spot and ends the batch.
    list->clearPresetDataToUI();
    DebugCapture debug;
    // Without rows there is no preset name to export. The record fails at once, and since it is
    // the last of its batch the busy notice is taken back in the same call.
    list->exportToFile(3, "Box");
    QCOMPARE(rec->take(), (QStringList{"GET APPINTERNAL/SHOWBUSY:EXPORTCOMPLETED",
                                       "GET APPINTERNAL/HIDEBUSY:EXPORTCOMPLETED",
                                       "GET APPINTERNAL/UIMESSAGE:EXPORT ERROR"}));
    QVERIFY(debug.contains("no row"));

    // Rows gone in the middle of a batch: the rest fail and the batch ends.
    list->presetDataToUI();
    for (YkPresetNode* row : list->nodeList())
        row->setSelected(row->no() == 3 || row->no() == 4);
    // Slot 3 is under way and has its record when the rows go, so its notice below still counts as
    // written. Slot 4 has not been started, finds no row and fails.
    list->selectedExport("Box");
    list->clearPresetDataToUI();
    rec->clear();
    // The queue drops the one line end that closes each message.
    list->completedExportToFile();
    QCOMPARE(rec->take(), (QStringList{"GET APPINTERNAL/HIDEBUSY:EXPORTCOMPLETED",
                                       "GET APPINTERNAL/UIMESSAGE:Exported\nC -> Box_C.r53p\nD -> EXPORT ERROR"}));

    // No exported-file list: fails the same way.
    list->presetDataToUI();
    // The file name is made with the help of this list, so without it an export fails before a
    // transfer is asked for.
    g_exportedFile = nullptr;
    list->exportToFile(3, "Box");
    QCOMPARE(rec->take(), (QStringList{"GET APPINTERNAL/SHOWBUSY:EXPORTCOMPLETED",
                                       "GET APPINTERNAL/HIDEBUSY:EXPORTCOMPLETED",
                                       "GET APPINTERNAL/UIMESSAGE:EXPORT ERROR"}));
}

void TestPresetList::exportNamesAvoidExistingFiles()
{
    // The existing file differs from "Box-1_PRESET 1.r53p" in case alone. It still counts as the
    // same name, which keeps the two apart on file systems that ignore case.
    QFile existing(files->filePath("box-1_preset 1.r53p"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    usePresets(used(1, "PRESET 1") + used(4, "PRESET 1") + used(6, "a:b/c"));
    for (YkPresetNode* row : list->nodeList())
        row->setSelected(row->no() == 1 || row->no() == 4 || row->no() == 6);

    // The transfer writes each file before its notice, as at the end of an
    // export.
    const auto written = [this] {
        // Writes a real file under the name the record holds, because the next free name is looked
        // up in the folder.
        files->setBuffer(QByteArray(4096, 'p'));
        QVERIFY(files->writeBufferToFile(list->exportRecords().last().fileName));
        list->completedExportToFile();
    };
    list->selectedExport("Box-1");
    QCOMPARE(list->exportRecords().last().fileName, QString("Box-1_PRESET 1_(1).r53p"));
    written();
    // Slot 4 has the same preset name as slot 1. The plain name and "_(1)" both exist by now, so
    // it gets "_(2)".
    QCOMPARE(list->exportRecords().last().fileName, QString("Box-1_PRESET 1_(2).r53p"));
    written();
    // In a preset name the colon and the slash become underscores, unlike in the model name, where
    // they are dropped.
    QCOMPARE(list->exportRecords().last().fileName, QString("Box-1_a_b_c.r53p"));
    written();
    QCOMPARE(rec->last(), QString("GET APPINTERNAL/UIMESSAGE:Exported\n"
                                  "PRESET 1 -> Box-1_PRESET 1_(1).r53p\n"
                                  "PRESET 1 -> Box-1_PRESET 1_(2).r53p\n"
                                  "a:b/c -> Box-1_a_b_c.r53p"));
    QStringList names = QDir(files->workDir()).entryList(QDir::Files);
    // QString order puts capitals before small letters, whatever order the folder listing gives,
    // so the file that was there first ends up last.
    names.sort();
    QCOMPARE(names, (QStringList{"Box-1_PRESET 1_(1).r53p", "Box-1_PRESET 1_(2).r53p", "Box-1_a_b_c.r53p",
                          "box-1_preset 1.r53p"}));
}

void TestPresetList::strayExportNoticeIgnored()
{
    usePresets(used(1, "A"));
    // No batch is running, so there is no record to close: neither notice may start an export or
    // show a summary.
    list->completedExportToFile();
    list->exportToFileError();
    QCOMPARE(rec->commands(), QStringList{});
}

void TestPresetList::importNaming_data()
{
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("name");

    // The argument is "NO:", the slot, ":NAME:" and the file name. The model is cut at the first
    // underscore, so the one in "Stage_(2)" stays, and ".r53p" falls away.
    QTest::newRow("model and extension fall away") << "NO:3:NAME:Virtual RP-53N_Stage_(2).r53p" << "Stage_(2)";
    QTest::newRow("no underscore") << "NO:3:NAME:abc.r53p" << "abc";
    // The file name is everything behind ":NAME:", so a colon in it does not split it.
    QTest::newRow("colon in the file name") << "NO:3:NAME:a:b.r53p" << "a:b";
    QTest::newRow("other extension kept") << "NO:3:NAME:x_abc.bin" << "abc.bin";
    // "A" belongs to slot 1, so slot 4 becomes "A_1": an import goes through the same search for a
    // free name as a rename.
    QTest::newRow("taken by slot 1") << "NO:4:NAME:X_A.r53p" << "A_1";
    QTest::newRow("quotes dropped") << "NO:3:NAME:X_\"q\".r53p" << "q";
    // A null name marks an argument that has to be refused as a whole.
    QTest::newRow("junk") << "junk" << QString();
    QTest::newRow("slot 0") << "NO:0:NAME:a.r53p" << QString();
    QTest::newRow("slot 11") << "NO:11:NAME:a.r53p" << QString();
    // A plain number conversion would read "+3" as 3; the slot has to be written in digits alone.
    QTest::newRow("slot not a number") << "NO:+3:NAME:a.r53p" << QString();
    QTest::newRow("no file") << "NO:3:NAME:" << QString();
    QTest::newRow("no name tag") << "NO:3:a.r53p" << QString();
}

void TestPresetList::importNaming()
{
    QFETCH(QString, arg);
    QFETCH(QString, name);
    usePresets(used(1, "A"));
    list->completedImportFromFile(arg);
    if (name.isNull()) {
        // A refused argument renames nothing, but the busy screen of the import has to go all the
        // same or it would stay up.
        QCOMPARE(rec->commands(), QStringList{"GET APPINTERNAL/HIDEBUSY:IMPORT"});
        QVERIFY(rec->callback().notices().isEmpty());
        return;
    }
    // The outcome is told once the device has answered the rename.
    const QString slot = arg.section(':', 1, 1);
    // The 6 is the length of ":NAME:"; what follows is the file name as it was given, with model
    // and extension.
    const QString imported = "GET APPINTERNAL/UIMESSAGE:Imported : " + arg.mid(arg.indexOf(":NAME:") + 6) + "\n\n";
    // Both possible messages are queued behind the rename, and its answer decides which of them is
    // shown. The recorder has no device to answer, so both are still in the queue.
    QCOMPARE(rec->commands(),
             (QStringList{"SET PRESET/" + slot + "/NAME:\"" + name + "\"", imported + "as: " + name,
                          imported + "ERROR... PRESET/NAME", "GET APPINTERNAL/HIDEBUSY:IMPORT"}));
    QVERIFY(rec->callback().notices().isEmpty());
}

static bool logIn(Communication& hub, FakeDevice& dev);

// The device takes or refuses the name of an imported slot: one message,
// shown only once the rename has reached the device and been answered.
void TestPresetList::importToldAfterRenameAnswer_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("message");
    QTest::newRow("name taken") << false << "Imported : X_Stage.r53p\n\nas: Stage";
    QTest::newRow("name refused") << true << "Imported : X_Stage.r53p\n\nERROR... PRESET/NAME";
}

void TestPresetList::importToldAfterRenameAnswer()
{
    QFETCH(bool, refused);
    QFETCH(QString, message);
    FakeDevice dev;
    QVERIFY(dev.listen());
    scriptPresets(dev, false);
    if (refused)
        dev.refuseSetItem("PRESET/3/NAME");
    Communication hub;
    MessageLog log;
    bool renameSeen = false;
    // Looks at the device while the message is being shown. After the wait the rename would have
    // arrived in either order, so a later check would not prove that it came first.
    log.onMessage = [&] { renameSeen = reached(dev, "PRESET/3/NAME:\"Stage\""); };
    hub.setCommCB(&log);
    hub.bindModels();
    QVERIFY(logIn(hub, dev));
    hub.presetList().completedImportFromFile("NO:3:NAME:X_Stage.r53p");
    // The idle wire makes sure that a second message, if one were queued, had its chance to be
    // shown before the list is compared.
    QVERIFY(QTest::qWaitFor([&] { return !log.messages.isEmpty() && wireIdle(hub.protocol()); }, kCeilingMs));
    QCOMPARE(log.messages, QStringList{message});
    QVERIFY(renameSeen);
}

// Logs the hub in to the device and waits until the login's reads are done.
static bool logIn(Communication& hub, FakeDevice& dev)
{
    // The end of a login is told by a line in the records, so the lines of an earlier login have
    // to go first; recallOutcome logs in to the same device twice.
    dev.clearRecords();
    hub.loginRequest(dev.addressText(), QString());
    // The INITED tag is asked for at the end of the login reads; once it was sent and no reply is
    // outstanding, the reads are done.
    return QTest::qWaitFor(
            [&] { return dev.lines().contains("GET CID:INITED") && !hub.protocol().isWaitingReply(); }, kCeilingMs);
}

// Every recall ends once: completed when its tag comes back clean; failed
// when the tag comes back with an error suffix, when the connection ends
// first, or when the reply guard runs out. A late answer ends nothing, and
// the next recall ends in its own outcome.
void TestPresetList::recallOutcome_data()
{
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("completed");
    QTest::newRow("answered") << "answer" << true;
    QTest::newRow("refused, error suffix on the tag") << "refuse" << false;
    QTest::newRow("connection ended first") << "disconnect" << false;
    QTest::newRow("no answer within the guard") << "silence" << false;
}

void TestPresetList::recallOutcome()
{
    QFETCH(QString, ending);
    QFETCH(bool, completed);
    const int tick = timing::guardTickMs;
    // The guard runs in ticks of this length, so a short tick makes the row without an answer end
    // quickly. The scope guard puts the old value back even when a check leaves the slot early.
    timing::guardTickMs = 20;
    const auto restore = qScopeGuard([tick] { timing::guardTickMs = tick; });

    FakeDevice dev;
    QVERIFY(dev.listen());
    const QString line = QStringLiteral("SET PRESET/LOAD:3 CID:PRESETLOAD");
    QString mode = ending;
    // nullopt leaves the line to the device's usual answer, and an empty array answers nothing.
    // mode is captured by reference, so the test can switch this same responder to normal answers
    // later on.
    dev.setResponder([&mode, line](const QString& received) -> std::optional<QByteArray> {
        if (received != line || mode == "answer")
            return std::nullopt;
        if (mode == "refuse")
            return QByteArray("OK SET CID:PRESETLOAD:ERR1 \r\n");
        return QByteArray();
    });
    Communication hub;
    hub.bindModels();
    QVERIFY(logIn(hub, dev));

    YkPresetList& recalls = hub.presetList();
    QSignalSpy ended(&recalls, &YkPresetList::recallEnded);
    // A slot that was not reported used would not be recalled: load would send nothing and fail at
    // once.
    recalls.receivedDataPreset("3/CLEARED:FALSE");
    QVERIFY(recalls.load(3));
    QVERIFY(recalls.recallPending());
    QVERIFY(!recalls.recallCompleted());
    // The connection may be cut only after the recall has reached the device; cut earlier, it
    // would test a line that was never sent.
    QTRY_VERIFY(dev.lines().contains(line));
    if (ending == "disconnect")
        dev.disconnectClient();
    QTRY_VERIFY_WITH_TIMEOUT(!recalls.recallPending(), kCeilingMs);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), completed);
    QCOMPARE(recalls.recallCompleted(), completed);

    // Late answers, clean or refused, end nothing.
    hub.recievedData(QStringLiteral("CID:PRESETLOAD"));
    hub.recievedData(QStringLiteral("CID:PRESETLOAD:ERR1"));
    // With no recall waiting, an answer has nothing to end: the count and the last outcome stay as
    // they were.
    QCOMPARE(ended.count(), 1);
    QCOMPARE(recalls.recallCompleted(), completed);

    // The next recall, answered, completes.
    mode = "answer";
    // These two endings leave no usable connection behind. After an answer or a refusal the
    // connection goes on, and the next recall can be sent right away.
    if (ending == "disconnect" || ending == "silence")
        QVERIFY(logIn(hub, dev));
    recalls.load(3);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, kCeilingMs);
    QCOMPARE(ended.at(1).at(0).toBool(), true);
    QVERIFY(!recalls.recallPending());
    QVERIFY(recalls.recallCompleted());
}

// Each step is a load, an answer line from the device or the end of the
// connection, with the recalls it ends in order: "+" one completed, "-" one
// failed.
void TestPresetList::recallsEndOneAnswerEach_data()
{
    QTest::addColumn<RecallSteps>("steps");
    // A taken and a refused recall come back with the same tag; the error suffix is the whole
    // difference. Neither names the slot, so the answers can be matched to the recalls only by
    // their order.
    const QString done = QStringLiteral("CID:PRESETLOAD");
    const QString refused = QStringLiteral("CID:PRESETLOAD:ERR1");
    // Answers end the waiting recalls oldest first, one each, whatever their
    // outcome; an answer with none waiting ends nothing.
    QTest::newRow("answers oldest first")
            << RecallSteps{{"load 1", "", true},  {"load 2", "", true},
                           {"load 1", "", true},  {refused, "-", true},
                           {done, "+", true},     {"CID:PRESETLOAD:ERR2", "-", false},
                           {done, "", false}};
    // A connection that ends fails every recall still waiting.
    QTest::newRow("connection ends")
            << RecallSteps{{"load 1", "", true}, {"load 2", "", true},         {"load 2", "", true},
                           {done, "+", true},    {"disconnect", "--", false}, {done, "", false}};
    // A recall that sent nothing (slot 5 is free) ends at once and alone:
    // the ones out still wait for their own answers.
    QTest::newRow("unsent between, answered")
            << RecallSteps{{"load 1", "", true}, {"load 5", "-", true}, {done, "+", false}, {done, "", false}};
    // Slot 5 fails by itself while slot 1 waits. The refusal then belongs to slot 1 and the clean
    // answer to slot 2; had slot 5 been kept in the line, it would have taken one of them.
    QTest::newRow("unsent between, refused then answered")
            << RecallSteps{{"load 1", "", true}, {"load 5", "-", true}, {"load 2", "", true},
                           {refused, "-", true}, {done, "+", false},    {done, "", false}};
}

void TestPresetList::recallsEndOneAnswerEach()
{
    QFETCH(RecallSteps, steps);
    // No device here: the answers are handed to the hub directly, which fixes their order against
    // the loads.
    Communication hub;
    hub.bindModels();
    YkPresetList& recalls = hub.presetList();
    feed(recalls, used(1, "A") + used(2, "B"));
    QSignalSpy ended(&recalls, &YkPresetList::recallEnded);

    for (const RecallStep& step : steps) {
        // An action is a load with its slot, the word "disconnect", or otherwise the text of an
        // answer that goes to the hub as it stands.
        if (step.action.startsWith("load "))
            recalls.load(step.action.mid(5).toInt());
        else if (step.action == "disconnect")
            hub.inform(YKNOTICE_CB_TCPDISCONNECTED, QString());
        else
            hub.recievedData(step.action);

        QString outcomes;
        for (const QList<QVariant>& args : qAsConst(ended))
            outcomes += args.at(0).toBool() ? u'+' : u'-';
        // Emptied after each step, so that the next one is judged by the recalls it ends itself.
        ended.clear();
        QVERIFY2(outcomes == step.ends, qPrintable(step.action + " ended \"" + outcomes + "\""));
        QVERIFY2(recalls.recallPending() == step.pending, qPrintable(step.action));
        // When a step ends several recalls, recallCompleted tells the outcome of the last of them.
        if (!outcomes.isEmpty())
            QCOMPARE(recalls.recallCompleted(), outcomes.endsWith(u'+'));
    }
}

void TestPresetList::recallWithoutLineFails()
{
    usePresets(used(1, "A"));
    QSignalSpy ended(list.get(), &YkPresetList::recallEnded);
    QVERIFY(!list->load(5)); // a free slot: nothing is sent
    QCOMPARE(rec->commands(), QStringList{});
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toBool(), false);
    QVERIFY(!list->recallPending());
    QVERIFY(!list->recallCompleted());

    // A list without a protocol client has no way to send. The recall of a used slot then fails
    // like that of a free one, with one recallEnded, so a screen waiting for the end is not left
    // hanging.
    YkPresetList unbound;
    unbound.receivedDataPreset("1/CLEARED:FALSE");
    QSignalSpy unboundEnded(&unbound, &YkPresetList::recallEnded);
    QVERIFY(!unbound.load(1));
    QCOMPARE(unboundEnded.count(), 1);
    QVERIFY(!unbound.recallPending());
}

// The device refuses a store or a copy: the rename, unlock and message
// queued behind it never go out, and the list read behind them shows the
// slots as the device holds them. A store or copy the device takes is
// followed as before.
void TestPresetList::refusedCommandSendsNoFollowUp_data()
{
    QTest::addColumn<QString>("refused"); // what the device refuses; empty: nothing
    QTest::addColumn<bool>("locked");     // slot 1
    QTest::addColumn<HubCall>("operation");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QStringList>("notSent"); // item beginnings
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("rows"); // names of slots 1 and 2 after the list read

    const HubCall save1 = [](Communication& hub) { hub.presetList().save(1, "NEWSCENE"); };
    const HubCall copy1 = [](Communication& hub) { hub.presetList().copy(1); };
    // Both stores are queued before the first is answered, so a refusal has to pick out the
    // follow-up lines of its own store.
    const HubCall saveBoth = [](Communication& hub) {
        hub.presetList().save(1, "A");
        hub.presetList().save(2, "B");
    };
    // The message names the refused key without the slot, so it reads the same for each of the
    // refused stores.
    const QString saveError = QStringLiteral("ERROR... PRESET/SAVE");
    const QString copied = QStringLiteral("SCENE 1\n\n was copied to\n\nCopy of SCENE 1");

    QTest::newRow("store refused") << "PRESET/SAVE" << false << save1 << QStringList{"PRESET/SAVE:1"}
                                   << QStringList{"PRESET/1/NAME:"} << QStringList{saveError}
                                   << QStringList{"SCENE 1", ""};
    QTest::newRow("store taken") << "" << false << save1
                                 << QStringList{"PRESET/SAVE:1", "PRESET/1/NAME:\"NEWSCENE\""} << QStringList{}
                                 << QStringList{} << QStringList{"NEWSCENE", ""};
    // The beginning "PRESET/2/" covers the unlock as well as the rename of the target slot. Sent
    // after a refused copy, they would change a slot that received nothing.
    QTest::newRow("copy of a locked slot refused")
            << "PRESET/1/COPY" << true << copy1 << QStringList{"PRESET/1/COPY:2"} << QStringList{"PRESET/2/"}
            << QStringList{"ERROR... PRESET/COPY"} << QStringList{"SCENE 1", ""};
    QTest::newRow("copy of a locked slot taken")
            << "" << true << copy1
            << QStringList{"PRESET/1/COPY:2", "PRESET/2/LOCK:OFF", "PRESET/2/NAME:\"Copy of SCENE 1\""}
            << QStringList{} << QStringList{copied} << QStringList{"SCENE 1", "Copy of SCENE 1"};
    QTest::newRow("second of two stores refused")
            << "PRESET/SAVE:2" << false << saveBoth
            << QStringList{"PRESET/SAVE:1", "PRESET/1/NAME:\"A\"", "PRESET/SAVE:2"} << QStringList{"PRESET/2/NAME:"}
            << QStringList{saveError} << QStringList{"A", ""};
    // The rename of slot 1 is dropped, while the store and the rename of slot 2, queued behind it,
    // still go out.
    QTest::newRow("first of two stores refused")
            << "PRESET/SAVE:1" << false << saveBoth
            << QStringList{"PRESET/SAVE:1", "PRESET/SAVE:2", "PRESET/2/NAME:\"B\""} << QStringList{"PRESET/1/NAME:"}
            << QStringList{saveError} << QStringList{"SCENE 1", "B"};
    // A store typed on the debug line is refused while a store of the
    // preset page still waits behind it: that one keeps its rename.
    QTest::newRow("refused store of another, then a store")
            << "PRESET/SAVE:3" << false
            << HubCall([](Communication& hub) {
                   hub.setSetCommandFromUI("PRESET/SAVE:3");
                   hub.presetList().save(1, "A");
               })
            << QStringList{"PRESET/SAVE:3", "PRESET/SAVE:1", "PRESET/1/NAME:\"A\""} << QStringList{}
            << QStringList{saveError} << QStringList{"A", ""};
}

void TestPresetList::refusedCommandSendsNoFollowUp()
{
    QFETCH(QString, refused);
    QFETCH(bool, locked);
    QFETCH(HubCall, operation);
    QFETCH(QStringList, sent);
    QFETCH(QStringList, notSent);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, rows);

    FakeDevice dev;
    QVERIFY(dev.listen());
    // Fills the device before the login, and the refusal is set before it as well, so the first
    // list read already shows the state the rows are compared with.
    scriptPresets(dev, locked);
    if (!refused.isEmpty())
        dev.refuseSetItem(refused);
    Communication hub;
    MessageLog log;
    hub.setCommCB(&log);
    hub.bindModels();
    QVERIFY(logIn(hub, dev));
    YkPresetList& presets = hub.presetList();
    QSignalSpy listed(&presets, &YkPresetList::presetListCompleted);
    presets.initialize();
    QVERIFY(listedAndIdle(hub, listed));
    // Makes sure that the starting state is known: without a name or lock read here, an unchanged
    // slot at the end would prove nothing.
    QCOMPARE(presets.slotName(1), QStringLiteral("SCENE 1"));
    QCOMPARE(presets.slotLocked(1), locked);

    // Without this the signal of the first read would satisfy the wait below before the operation
    // has been answered.
    listed.clear();
    operation(hub);
    // A store that is taken brings two list reads, one from its rename and one of its own. The
    // idle wire makes the wait last past the second.
    QVERIFY(listedAndIdle(hub, listed));
    for (const QString& item : sent)
        QVERIFY2(reached(dev, item), qPrintable(item));
    for (const QString& line : dev.lines()) {
        // GET lines are passed over, because the list read names the keys of all ten slots,
        // whatever was stored.
        for (const QString& item : notSent)
            QVERIFY2(!line.startsWith("SET ") || !line.contains(item), qPrintable(line));
    }
    QCOMPARE(log.messages, messages);
    QStringList names;
    for (int n = 1; n <= 2; ++n) {
        // Keeps the access below inside the list: with fewer rows than expected the check fails
        // instead of reading past the end.
        const int index = presets.nodeList().size() >= n ? n - 1 : -1;
        QVERIFY(index >= 0);
        names << presets.nodeList().at(index)->presetName();
    }
    QCOMPARE(names, rows);
}

// Recalls against a stage box whose settings differ from every preset
// (CMP:DIFF) and that, taking a recall, reports CMP:SAME as a device does.
// A refused recall, whether the answer names its item or its tag carries
// the error, ends failed and leaves compare as the box reports it; a recall
// still waiting, or one the box took, keeps its own outcome.
void TestPresetList::refusedRecallKeepsDeviceState_data()
{
    // How the recall of slot 2 is refused: "item", PRESET/LOAD:ERR1 ahead of
    // the tag; "tag", CID:PRESETLOAD:ERR1; empty, not at all.
    QTest::addColumn<QString>("refused");
    QTest::addColumn<HubCall>("operation");
    QTest::addColumn<QString>("ends"); // recall outcomes in order: "+" completed, "-" failed
    QTest::addColumn<bool>("compare");

    // Slot 2 is the one the device may refuse and slot 1 is taken, so the order of the two loads
    // decides the order of the outcomes.
    const HubCall load2 = [](Communication& hub) { hub.presetList().load(2); };
    const HubCall load2then1 = [](Communication& hub) {
        hub.presetList().load(2);
        hub.presetList().load(1);
    };
    const HubCall load1then2 = [](Communication& hub) {
        hub.presetList().load(1);
        hub.presetList().load(2);
    };
    QTest::newRow("taken") << "" << load2 << "+" << true;
    QTest::newRow("refused, item ahead of the tag") << "item" << load2 << "-" << false;
    QTest::newRow("refused, error on the tag") << "tag" << load2 << "-" << false;
    // The refusal of slot 2 ends the older recall and leaves slot 1 waiting. Slot 1 is then taken
    // and the box reports SAME, so compare ends up true.
    QTest::newRow("refused while another waits, that one taken") << "item" << load2then1 << "-+" << true;
    // The box took slot 1 and reports SAME. The later refusal of slot 2 changes nothing on the
    // box, so compare has to stay true although the last outcome is a failure.
    QTest::newRow("taken, then another refused") << "item" << load1then2 << "+-" << true;
    // A recall typed on the debug line is refused ahead of the page's own.
    QTest::newRow("typed recall refused, then one taken")
            << "item" << HubCall([](Communication& hub) {
                   hub.setSetCommandFromUI("PRESET/LOAD:2");
                   hub.presetList().load(1);
               })
            << "+" << true;
}

void TestPresetList::refusedRecallKeepsDeviceState()
{
    QFETCH(QString, refused);
    QFETCH(HubCall, operation);
    QFETCH(QString, ends);
    QFETCH(bool, compare);

    FakeDevice dev;
    QVERIFY(dev.listen());
    scriptPresets(dev, false);
    dev.setValue("PRESET/CMP", "DIFF");
    // The model sends no recall for a free slot, so slot 2 needs a name and must be in use before
    // it can be refused.
    dev.setValue("PRESET/2/NAME", "\"SCENE 2\"");
    dev.setValue("PRESET/2/CLEARED", "FALSE");
    if (refused == "item")
        dev.refuseSetItem("PRESET/LOAD:2");
    dev.setResponder([&dev, refused](const QString& line) -> std::optional<QByteArray> {
        // The responder sees every line the hub sends; anything but a recall goes on to the
        // device's usual answer.
        const QStringList items = W74::split(line);
        if (items.size() < 2 || items.at(0) != "SET" || !items.at(1).startsWith("PRESET/LOAD:"))
            return std::nullopt;
        // A recall typed on the debug line may have no tag; value(0) then gives an empty string
        // instead of reading past the end.
        const QString tag = items.mid(2).filter(QRegularExpression("^CID:")).value(0);
        if (items.at(1) == "PRESET/LOAD:2" && refused == "tag")
            return (QStringLiteral("OK SET ") + tag + QStringLiteral(":ERR1 \r\n")).toUtf8();
        // Left to the device itself, where the refusal set above puts the error on the item and
        // not on the tag.
        if (items.at(1) == "PRESET/LOAD:2" && refused == "item")
            return std::nullopt;
        // The stored value changes together with the notice, so a later GET of PRESET/CMP gives
        // the same answer as the NOTIFY.
        dev.setValue("PRESET/CMP", "SAME");
        return (QStringLiteral("OK SET ") + tag + QStringLiteral(" \r\nNOTIFY PRESET/CMP:SAME\r\n")).toUtf8();
    });
    Communication hub;
    hub.bindModels();
    QVERIFY(logIn(hub, dev));
    YkPresetList& presets = hub.presetList();
    QSignalSpy listed(&presets, &YkPresetList::presetListCompleted);
    presets.initialize();
    QVERIFY(listedAndIdle(hub, listed));
    // load turns compare on as it is sent, so the test has to start from false to see whether a
    // refusal takes that back.
    QVERIFY(!presets.compare());

    QSignalSpy ended(&presets, &YkPresetList::recallEnded);
    operation(hub);
    // Waiting for the outcomes alone would be too early: the read of PRESET/CMP that follows a
    // refusal may still be on its way.
    QVERIFY(QTest::qWaitFor([&] { return ended.size() == ends.size() && wireIdle(hub.protocol()); }, kCeilingMs));
    QString outcomes;
    for (const QList<QVariant>& args : qAsConst(ended))
        outcomes += args.at(0).toBool() ? u'+' : u'-';
    QCOMPARE(outcomes, ends);
    QCOMPARE(presets.recallCompleted(), ends.endsWith(u'+'));
    QCOMPARE(presets.compare(), compare);
    // The model and the box have to agree in the end, whatever the order of answers, notices and
    // reads was.
    QCOMPARE(dev.value("PRESET/CMP") == "SAME", compare);
    // Each refusal asked the box again.
    const QStringList reads = dev.lines().filter(QRegularExpression("^GET PRESET/CMP( |$)"));
    // One read for each failed recall of the page. The refused recall typed on the debug line ends
    // none of them, so its row expects no such read.
    QCOMPARE(reads.size(), int(ends.count(u'-')));
}

QTEST_MAIN(TestPresetList)
#include "tst_presetlist.moc"
