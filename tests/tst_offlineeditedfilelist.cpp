/*
 * Runs the preset file lists against a real folder on disk: what they list, how they lock, rename,
 * copy, save and load files, and how presets pass between the ten slots and the export folder. A
 * test builds the folder from short entry strings, makes a list, calls it, and compares its rows
 * or the folder's entries, modes and contents with what is expected. Table-driven tests run once
 * per data row, and the documents folder is wiped before each run. Two globals, the QML context
 * and the exported list, point at locals of a test and are reset after it.
 */
#include "presetfolder.h"
#include "testenv.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/offlinepresetrecord.h"
#include "ykcpp/presetfilenode.h"
#include "ykcpp/rootcontext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QTest>

#include <sys/stat.h>
#include <sys/types.h>

using presetfolder::content;
using presetfolder::modeOf;

// Folder set-ups are written as "f:name" (file), "r:name" (owner read only),
// "d:name" (folder), "l:name" (link to a file outside), "x:name" (dangling
// link), "k:name" (link to a folder), "p:name" (named pipe) and "m:name"
// (marker, an empty file); rows are expected as "name" or "name*" when locked.
class TestOfflineEditedFileList : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void listing_data();
    void listing();
    void publishing();
    void rowsReleased();
    void lockAndUnlock();
    void readOnlyBit();
    void checkFileExist_data();
    void checkFileExist();
    void sanitizers_data();
    void sanitizers();
    void rename_data();
    void rename();
    void createOnlyWrite();
    void loadRefusesNonRegularAndOversized();
    void badNames_data();
    void badNames();
    void slotFiles_data();
    void slotFiles();
    void copy_data();
    void copy();
    void rowsFollowFileWork_data();
    void rowsFollowFileWork();
    void exportCopies();
    void importCopies();

private:
    static QString folder() { return presetfolder::offline(); }
    static QString exportFolder() { return presetfolder::exported(); }
    static void setUp(const QStringList& entries, const QString& dir = folder());
    static QStringList rows(const PresetFileList& list);
    static QStringList entries(const QString& dir = folder());
};

// Adds the entries to whatever the folder already holds and removes nothing first, so a test can
// call it again to let a file appear beside earlier ones. Entries are made in the order given; a
// plain file that exists already is truncated and written anew.
void TestOfflineEditedFileList::setUp(const QStringList& entries, const QString& dir)
{
    QVERIFY(QDir().mkpath(dir));
    for (const QString& entry : entries) {
        const QString kind = entry.left(2);
        const QString path = dir + '/' + entry.mid(2);
        if (kind == "d:") {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == "l:") {
            // The target lies one place outside the folder under test and has its own content, so
            // a read or a mode change that goes through the link can be told from one that stays
            // inside.
            const QString outside = testDocumentsFolder() + "/outside.r53p";
            QFile target(outside);
            QVERIFY(target.open(QIODevice::WriteOnly));
            target.write("outside");
            target.close();
            QVERIFY(QFile::link(outside, path));
        } else if (kind == "x:") {
            QVERIFY(QFile::link(dir + "/nowhere", path));
        } else if (kind == "k:") {
            // The link leads back to the folder that holds it, so it resolves to a directory
            // although its own name may end like a preset.
            QVERIFY(QFile::link(dir, path));
        } else if (kind == "p:") {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The content carries the file's own name: "f:0_A.r53p" holds "data of 0_A.r53p". A
            // copy under another name can therefore be traced to its source. A marker counts by
            // its presence alone and stays empty.
            if (kind != "m:")
                file.write("data of " + entry.mid(2).toUtf8());
            file.close();
            // Comes last because opening the file for writing needs the owner-write bit that this
            // takes away.
            if (kind == "r:")
                QVERIFY(file.setPermissions(QFile::ReadOwner));
        }
    }
}

// Shows the list's state as it stands, without a new listing; a test that changes files behind the
// list has to call updateFileList() first.
QStringList TestOfflineEditedFileList::rows(const PresetFileList& list)
{
    QStringList result;
    for (const PresetFileNode* node : list.nodeList())
        result << node->fileName() + (node->lock() ? "*" : "");
    return result;
}

// The plain view of the folder, independent of the list under test. Hidden brings in dot files and
// System brings in pipes and dangling links, so leftovers that the list itself would skip still
// show up in a comparison.
QStringList TestOfflineEditedFileList::entries(const QString& dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Qt Test calls this before each test function and each data row. Afterwards the preset folder
// does not exist; setUp() or the list under test has to create it.
void TestOfflineEditedFileList::init()
{
    QDir(testDocumentsFolder()).removeRecursively();
}

// Runs after a failed check as well, when a test has returned early. Without it the next test's
// lists could reach an engine or an exported list that went out of scope with the previous one.
void TestOfflineEditedFileList::cleanup()
{
    rootContext = nullptr;
    g_exportedFile = nullptr;
}

// Rows are expected in the order of UTF-16 code units, so digits come before upper case and upper
// case before lower: "0_y", "1_x", "B", "b". In the last row the character written as four UTF-8
// bytes becomes a surrogate pair, whose first unit is at least 0xD800 but below the 0xFF00 range,
// so it stands before the character written as three bytes.
void TestOfflineEditedFileList::listing_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("empty") << QStringList() << QStringList();
    QTest::newRow("character-code order")
        << QStringList{"f:b.r53p", "f:B.r53p", "f:1_x.r53p", "f:0_y.r53p"}
        << QStringList{"0_y.r53p", "1_x.r53p", "B.r53p", "b.r53p"};
    QTest::newRow("extension ignores case, marker does not")
        << QStringList{"f:3_Live.R53P", "m:3_Live.lock"} << QStringList{"3_Live.R53P"};
    // The marker shares the name up to the extension, so "3_Live.lock" locks "3_Live.r53p" and
    // leaves "4_Mix.r53p" alone. Markers themselves are not rows.
    QTest::newRow("marker locks") << QStringList{"f:3_Live.r53p", "m:3_Live.lock", "f:4_Mix.r53p"}
                                  << QStringList{"3_Live.r53p*", "4_Mix.r53p"};
    QTest::newRow("marker of upper-case extension") << QStringList{"f:3_Live.r53p", "m:3_Live.LOCK"}
                                                    << QStringList{"3_Live.r53p*"};
    // A missing owner-write bit locks a row even with no marker present; either sign alone is
    // enough.
    QTest::newRow("owner-write bit locks") << QStringList{"r:0_a.r53p", "f:1_b.r53p"}
                                           << QStringList{"0_a.r53p*", "1_b.r53p"};
    // The folder and the link end in the right extension and are still left out, so the type of
    // the entry decides as well as its name. A leading dot hides nothing from the list.
    QTest::newRow("hidden files, no folders or links or others")
        << QStringList{"f:.h.r53p", "d:d.r53p", "l:l.r53p", "f:x.txt", "f:2_z.r53p"}
        << QStringList{".h.r53p", "2_z.r53p"};
    QTest::newRow("dangling links, links to folders, pipes")
        << QStringList{"x:0_gone.r53p", "k:1_dir.r53p", "p:2_pipe.r53p", "f:3_kept.r53p"}
        << QStringList{"3_kept.r53p"};
    // UTF-16 code units, not the locale: a surrogate pair sorts after U+FFxx.
    QTest::newRow("order beyond ASCII")
        << QStringList{QString::fromUtf8("f:\xf0\x9f\x8e\xb5.r53p"), QString::fromUtf8("f:\xef\xbc\xa1.r53p"),
                       QString::fromUtf8("f:\xc3\xa9.r53p"), "f:z.r53p", "f:E.r53p", "f:~.r53p"}
        << QStringList{"E.r53p", "z.r53p", "~.r53p", QString::fromUtf8("\xc3\xa9.r53p"),
                       QString::fromUtf8("\xf0\x9f\x8e\xb5.r53p"), QString::fromUtf8("\xef\xbc\xa1.r53p")};
}

void TestOfflineEditedFileList::listing()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, expected);
    setUp(setup);
    OfflineEditedFileList list;
    QCOMPARE(rows(list), expected);
    // The rows are the folder's regular files as the directory class lists them.
    QStringList listed = QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    // The directory class gives the other files too; the extension has to be matched without
    // regard to case, as the list does, or "3_Live.R53P" would be lost from the comparison.
    listed = listed.filter(QRegularExpression("\\.r53p$", QRegularExpression::CaseInsensitiveOption));
    QCOMPARE(list.fileNames(), listed);

    // A missing folder is created and lists empty.
    QDir(folder()).removeRecursively();
    // The list object outlives its folder here: the same call that refreshes the rows also
    // recreates the directory.
    list.updateFileList();
    QVERIFY(QFileInfo(folder()).isDir());
    QCOMPARE(rows(list), QStringList());
}

void TestOfflineEditedFileList::publishing()
{
    // Declared before the lists so that it is destroyed after them; a list still publishes to this
    // context from its destructor.
    QQmlEngine engine;
    rootContext = engine.rootContext();
    // Reads the property anew on each call. A stored copy would keep the rows of the moment it was
    // taken and miss every later publication.
    auto published = [&] {
        return engine.rootContext()->contextProperty("offlineeditedfilelist").value<QList<QObject*>>();
    };
    setUp({"f:0_a.r53p"});
    {
        OfflineEditedFileList list;
        QCOMPARE(published().size(), 1);
        QCOMPARE(published().first(), list.nodeList().first());
        QCOMPARE(published().first()->property("fileName").toString(), QStringLiteral("0_a.r53p"));

        // An unchanged listing keeps the rows already shown.
        QObject* shown = published().first();
        // Compared by pointer: the same node object has to survive the refresh, not merely an
        // equal row.
        list.updateFileList();
        QCOMPARE(published().first(), shown);

        // The first file is still in the folder, so the refresh finds two.
        setUp({"f:1_b.r53p"});
        list.updateFileList();
        QCOMPARE(published().size(), 2);
        // Clearing publishes at once, so the screens do not keep pointers to rows that are being
        // released. The files stay on disk, and the next refresh brings both rows back.
        list.clearFileList();
        QCOMPARE(published().size(), 0);
        list.updateFileList();
        QCOMPARE(published().size(), 2);
    }
    // The list is gone by now; its destruction has to leave an empty property behind rather than
    // pointers to deleted rows.
    QCOMPARE(published().size(), 0);

    // The exported list publishes under a property name of its own, so both lists can be shown
    // from one context.
    ExportedFileList exported;
    setUp({"f:x.r53p"}, exportFolder());
    exported.updateFileList();
    QCOMPARE(engine.rootContext()->contextProperty("binfilelist").value<QList<QObject*>>().size(), 1);
}

// Replaces the rows a thousand times and then checks that just the current three are left as
// children. Rows that were dropped from the node list but still owned by the list object would be
// counted here.
void TestOfflineEditedFileList::rowsReleased()
{
    setUp({"f:0_a.r53p", "f:1_b.r53p", "f:2_c.r53p"});
    OfflineEditedFileList list;
    for (int i = 0; i < 1000; ++i) {
        list.clearFileList();
        list.updateFileList();
    }
    QCOMPARE(list.nodeList().size(), 3);
    // The loop above never returns to the event loop, so rows released through deleteLater() would
    // still be waiting. This delivers those deletions before the children are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(list.children().size(), 3);
    for (PresetFileNode* node : list.nodeList())
        QCOMPARE(node->parent(), &list);
}

// The lock made by lockFile() is a marker file beside the preset. Locking twice and unlocking
// twice both succeed, so a caller need not know the present state. "Plain" has no preset
// extension: it can be locked by name but does not appear among the rows.
void TestOfflineEditedFileList::lockAndUnlock()
{
    setUp({"f:3_Live.r53p", "f:Plain"});
    OfflineEditedFileList list;
    QVERIFY(list.lockFile("3_Live.r53p"));
    QVERIFY(QFileInfo::exists(folder() + "/3_Live.lock"));
    QVERIFY(list.lockFile("3_Live.r53p"));
    // The lock is read from the folder during a listing, so the rows are refreshed before they are
    // compared.
    list.updateFileList();
    QCOMPARE(rows(list), QStringList{"3_Live.r53p*"});

    QVERIFY(list.unlockFile("3_Live.r53p"));
    QVERIFY(list.unlockFile("3_Live.r53p"));
    list.updateFileList();
    QCOMPARE(rows(list), QStringList{"3_Live.r53p"});

    // The marker of a name without a dot is the whole name.
    QVERIFY(list.lockFile("Plain"));
    QVERIFY(QFileInfo::exists(folder() + "/Plain.lock"));

    // Deleting removes the marker with the file.
    QVERIFY(list.lockFile("3_Live.r53p"));
    QVERIFY(list.deleteFile("3_Live.r53p"));
    // Only the marker belonging to the deleted preset goes with it; the other file and its marker
    // remain.
    QCOMPARE(entries(), QStringList({"Plain", "Plain.lock"}));
    QVERIFY(!list.deleteFile("3_Live.r53p"));
}

// setFileReadOnly() works on the file's permissions and not on a marker, and it leaves the rows up
// to date without a call to updateFileList(). The modes are exact: 0400 when read only and 0600
// when writable, so the bits of group and others are cleared in both cases.
void TestOfflineEditedFileList::readOnlyBit()
{
    setUp({"f:0_a.r53p", "m:1_b.lock", "f:1_b.r53p", "l:2_link.r53p"});
    OfflineEditedFileList list;
    QVERIFY(list.setFileReadOnly("0_a.r53p", true));
    QCOMPARE(modeOf(folder() + "/0_a.r53p") & 0777, mode_t(0400));
    QCOMPARE(rows(list), QStringList({"0_a.r53p*", "1_b.r53p*"}));

    QVERIFY(list.setFileReadOnly("0_a.r53p", false));
    QCOMPARE(modeOf(folder() + "/0_a.r53p") & 0777, mode_t(0600));
    // The call succeeds, yet the row stays locked: it made the file writable but left the marker
    // in place, and the marker locks on its own.
    QVERIFY(list.setFileReadOnly("1_b.r53p", false));
    QCOMPARE(rows(list), QStringList({"0_a.r53p", "1_b.r53p*"}));

    // A link would change its target; a missing file changes nothing.
    const mode_t outside = modeOf(testDocumentsFolder() + "/outside.r53p");
    QVERIFY(!list.setFileReadOnly("2_link.r53p", true));
    QCOMPARE(modeOf(testDocumentsFolder() + "/outside.r53p"), outside);
    QVERIFY(!list.setFileReadOnly("9_none.r53p", true));
}

// The name after the slot digit and underscore is compared with that of files in other slots. For
// "0_A.r53p", "1_A.r53p" is a clash while "0_A.r53p" itself is not, so a preset can keep its own
// name. "xyA.r53p" has no underscore in second place and is therefore passed over.
void TestOfflineEditedFileList::checkFileExist_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("exists");
    const QStringList two{"f:0_A.r53p", "f:1_A.r53p"};
    QTest::newRow("other slot has the name") << two << "2_A.r53p" << true;
    QTest::newRow("own slot and another") << two << "0_A.r53p" << true;
    QTest::newRow("own slot only") << QStringList{"f:0_A.r53p"} << "0_A.r53p" << false;
    QTest::newRow("case counts") << QStringList{"f:0_A.r53p"} << "1_a.r53p" << false;
    QTest::newRow("non-digit counts as slot 0") << QStringList{"f:1_A.r53p"} << "x_A.r53p" << true;
    QTest::newRow("stray is no slot file") << QStringList{"f:xyA.r53p"} << "1_A.r53p" << false;
}

void TestOfflineEditedFileList::checkFileExist()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, name);
    QFETCH(bool, exists);
    // Made before the files exist, so its rows are empty. The rows that expect true pass only if
    // the answer comes from the folder as it is at the time of the call.
    OfflineEditedFileList list;
    setUp(setup);
    QCOMPARE(list.checkFileExist(name), exists);
}

// Both functions change the string in place and act on the same characters: the eight in the
// second row and control characters, including 0x7f. One drops them, the other puts an underscore
// for each, so eight become eight underscores. The asterisk, spaces and accented letters stay.
void TestOfflineEditedFileList::sanitizers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("replaced");
    QTest::newRow("mixed") << "a/b:c*d" << "abc*d" << "a_b_c*d";
    QTest::newRow("all eight") << "/\\\":?|<>" << "" << "________";
    QTest::newRow("underscores stay") << "x_y" << "x_y" << "x_y";
    QTest::newRow("control characters") << QString::fromLatin1("a\tb\x1f c\x7f") << "ab c" << "a_b_ c_";
    QTest::newRow("untouched") << QString::fromUtf8("Mix é.1") << QString::fromUtf8("Mix é.1") << QString::fromUtf8("Mix é.1");
}

void TestOfflineEditedFileList::sanitizers()
{
    QFETCH(QString, name);
    QFETCH(QString, removed);
    QFETCH(QString, replaced);
    QString a = name;
    PresetFileList::cocoa(a);
    QCOMPARE(a, removed);
    QString b = name;
    PresetFileList::coconut(b);
    QCOMPARE(b, replaced);
}

// A refused rename has to leave the folder exactly as it was: an existing target is not
// overwritten, and a target with a path in it does not move the file out of the folder.
void TestOfflineEditedFileList::rename_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("plain") << QStringList{"f:0_A.r53p"} << "0_A.r53p" << "0_B.r53p" << true << QStringList{"0_B.r53p"};
    // The marker takes the new name with the file, so a locked preset is still locked after the
    // rename.
    QTest::newRow("marker moves along") << QStringList{"f:0_A.r53p", "m:0_A.lock"} << "0_A.r53p" << "0_B.r53p" << true
                                        << QStringList{"0_B.lock", "0_B.r53p"};
    QTest::newRow("existing target refused") << QStringList{"f:0_A.r53p", "f:0_B.r53p"} << "0_A.r53p" << "0_B.r53p"
                                             << false << QStringList{"0_A.r53p", "0_B.r53p"};
    QTest::newRow("missing source") << QStringList{"f:0_B.r53p"} << "0_A.r53p" << "0_C.r53p" << false
                                    << QStringList{"0_B.r53p"};
    QTest::newRow("target outside refused") << QStringList{"f:0_A.r53p"} << "0_A.r53p" << "../0_A.r53p" << false
                                            << QStringList{"0_A.r53p"};
    QTest::newRow("empty source refused") << QStringList{"f:0_A.r53p"} << "" << "0_B.r53p" << false
                                          << QStringList{"0_A.r53p"};
}

void TestOfflineEditedFileList::rename()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, renamed);
    QFETCH(QStringList, after);
    setUp(setup);
    OfflineEditedFileList list;
    QCOMPARE(list.renameFile(from, to), renamed);
    QCOMPARE(entries(), after);
    // The filter drops the marker from the expected entries, since markers are not rows. No
    // refresh comes before this, so the rename itself has to leave the rows right.
    QCOMPARE(list.fileNames(), after.filter(".r53p"));
    // Looks one level up: a file that slipped out through "../" would stand here beside the preset
    // folder.
    QCOMPARE(entries(QFileInfo(folder()).path()), QStringList{"RP-53N"});
}

// writeBufferToFile() creates files and never replaces one: a taken name is refused and the old
// content survives. An empty buffer and one a single byte above MaxImageBytes are refused too,
// without leaving a file behind.
void TestOfflineEditedFileList::createOnlyWrite()
{
    setUp({"f:0_A.r53p"});
    OfflineEditedFileList list;
    const QByteArray old = content(folder() + "/0_A.r53p");

    list.setBuffer(QByteArray(4096, 'x'));
    QVERIFY(!list.writeBufferToFile("0_A.r53p"));
    QCOMPARE(content(folder() + "/0_A.r53p"), old);
    QVERIFY(list.writeBufferToFile("1_B.r53p"));
    // A successful write makes the new file the current one, with its full path.
    QCOMPARE(list.currentPath(), folder() + "/1_B.r53p");
    QCOMPARE(content(folder() + "/1_B.r53p"), QByteArray(4096, 'x'));

    list.setBuffer(QByteArray());
    QVERIFY(!list.writeBufferToFile("2_C.r53p"));
    list.setBuffer(QByteArray(PresetFileList::MaxImageBytes + 1, 'y'));
    QVERIFY(!list.writeBufferToFile("3_D.r53p"));
    QCOMPARE(entries(), QStringList({"0_A.r53p", "1_B.r53p"}));
    // Writing does not refresh the rows.
    QCOMPARE(list.fileNames(), QStringList{"0_A.r53p"});
}

// A failed load has to empty the buffer as well as return false, so that an earlier preset cannot
// be taken for the one just asked for.
void TestOfflineEditedFileList::loadRefusesNonRegularAndOversized()
{
    setUp({"f:0_A.r53p", "d:1_dir.r53p", "l:2_link.r53p"});
    QFile big(folder() + "/3_big.r53p");
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Sets the length without writing the bytes; one byte over the limit is enough to be refused.
    QVERIFY(big.resize(PresetFileList::MaxImageBytes + 1));
    big.close();
    // An ordinary open for reading waits on a pipe until a writer comes, and none does here. A
    // load that opened it that way would hang the test instead of failing it.
    QVERIFY(::mkfifo(QFile::encodeName(folder() + "/4_fifo.r53p").constData(), 0600) == 0);

    OfflineEditedFileList list;
    QVERIFY(list.importFile("0_A.r53p"));
    QCOMPARE(list.buffer(), QByteArray("data of 0_A.r53p"));
    QCOMPARE(list.currentPath(), folder() + "/0_A.r53p");
    for (const char* name : {"1_dir.r53p", "3_big.r53p", "4_fifo.r53p", "5_missing.r53p"}) {
        // Filled before each attempt, or the emptiness checked below could be left over from the
        // attempt before.
        list.setBuffer("stale");
        QVERIFY2(!list.importFile(name), name);
        QVERIFY(list.buffer().isEmpty());
    }
    // A link inside the folder is read like the file it names.
    QVERIFY(list.importFile("2_link.r53p"));
    QCOMPARE(list.buffer(), QByteArray("outside"));
}

void TestOfflineEditedFileList::badNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << "";
    QTest::newRow("dot") << ".";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("slash") << "../0_A.r53p";
    QTest::newRow("backslash") << "..\\0_A.r53p";
    QTest::newRow("control character") << "0_A\n.r53p";
}

// Passes each bad name to every file operation called here and then checks that neither the folder
// nor its parent changed. The modes are compared as well as the entries because "." and ".." name
// directories, whose permissions a careless read-only call would alter.
void TestOfflineEditedFileList::badNames()
{
    QFETCH(QString, name);
    setUp({"f:0_A.r53p", "m:0_A.lock"});
    // Gives "../0_A.r53p" a real file to hit; with nothing there, the calls could fail merely
    // because the file is missing.
    setUp({"f:0_A.r53p"}, QFileInfo(folder()).path());
    OfflineEditedFileList list;
    const QString parent = QFileInfo(folder()).path();
    const mode_t folderMode = modeOf(folder());
    const mode_t parentMode = modeOf(parent);
    const QStringList before = entries();
    const QStringList parentBefore = entries(parent);

    // A filled buffer makes sure that the write below is refused for its name and not for lack of
    // data. It has to stay ahead of importFile(), which empties the buffer when it fails.
    list.setBuffer(OfflinePresetRecord::make(0, {}));
    QVERIFY(!list.setFileReadOnly(name, true));
    QVERIFY(!list.setFileReadOnly(name, false));
    QVERIFY(!list.lockFile(name));
    QVERIFY(!list.unlockFile(name));
    QVERIFY(!list.deleteFile(name));
    QVERIFY(!list.renameFile(name, "9_X.r53p"));
    QVERIFY(!list.renameFile("0_A.r53p", name));
    QVERIFY(!list.writeBufferToFile(name));
    QVERIFY(!list.importFile(name));
    QVERIFY(list.buffer().isEmpty());

    QCOMPARE(modeOf(folder()), folderMode);
    QCOMPARE(modeOf(parent), parentMode);
    QCOMPARE(entries(), before);
    QCOMPARE(entries(parent), parentBefore);
    QCOMPARE(content(parent + "/0_A.r53p"), QByteArray("data of 0_A.r53p"));

    // A slot without a file names no file: its lock reaches nothing.
    QCOMPARE(list.slotFileName(4), QString());
    QVERIFY(!list.setFileReadOnly(list.slotFileName(4), true));
    QCOMPARE(modeOf(folder()), folderMode);
}

// A slot file is one digit, an underscore, a name that may be empty, and the extension. "5.r53p"
// lacks the underscore, "5_" the extension, and "05_x.r53p" has a second digit where the
// underscore belongs, so slot 5 stays free. The expected names are given without their extension.
void TestOfflineEditedFileList::slotFiles_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QStringList>("expectedSlots");
    QStringList none;
    for (int d = 0; d < 10; ++d)
        none << QString();
    QStringList hidden = none;
    hidden[0] = "0_Live";
    QTest::newRow("hidden and other strays") << QStringList{"f:.0_x.r53p", "f:misc.r53p", "f:0_Live.r53p", "f:a_b.r53p",
                                                            "f:5.r53p", "f:5_", "f:05_x.r53p"}
                                             << hidden;
    // Both files claim slot 2. The sorted listing puts "2_A" before "2_B", whatever order they
    // were created in, and the first one gets the slot.
    QStringList twice = none;
    twice[2] = "2_A";
    QTest::newRow("two files for a slot: the first") << QStringList{"f:2_B.r53p", "f:2_A.r53p"} << twice;
    QStringList all;
    // The two dot files sort ahead of the digits. A list that stopped after ten files would take
    // them plus slots 0 to 7 and lose 8 and 9.
    QStringList twelve{"f:.a.r53p", "f:.b.r53p"};
    for (int d = 0; d < 10; ++d) {
        twelve << QStringLiteral("f:%1_P%1.r53p").arg(d);
        all << QStringLiteral("%1_P%1").arg(d);
    }
    QTest::newRow("twelve files, no cap") << twelve << all;
    QStringList upper = none;
    upper[3] = "3_Live";
    upper[4] = "4_";
    QTest::newRow("empty name and upper-case extension") << QStringList{"f:3_Live.R53P", "f:4_.r53p"} << upper;
}

void TestOfflineEditedFileList::slotFiles()
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, expectedSlots);
    setUp(setup);
    OfflineEditedFileList list;
    for (int d = 0; d < 10; ++d) {
        const QString file = list.slotFileName(d);
        // Cuts the five characters of the extension in either case. For a free slot the count is
        // negative, and left() then returns the whole, empty string.
        QCOMPARE(file.left(file.size() - 5), expectedSlots.at(d));
        QCOMPARE(bool(list.slotNode(d)), !expectedSlots.at(d).isEmpty());
        if (!file.isEmpty())
            QCOMPARE(list.slotOf(file), d);
    }
    QCOMPARE(list.slotNode(-1), nullptr);
    QCOMPARE(list.slotNode(10), nullptr);
    // The slot prefix and the extension come off, and the quote and the control character are
    // removed rather than replaced.
    QCOMPARE(list.presetName(QString::fromUtf8("3_Li\"ve\x01.r53p")), QStringLiteral("Live"));
    QCOMPARE(list.presetName("3_.r53p"), QString());
}

// The copy keeps the name and changes just the slot digit: "0_Live.r53p" copied to slot 1 becomes
// "1_Live.r53p". The target has to be a free slot from 0 to 9, which also rules out copying a slot
// onto itself.
void TestOfflineEditedFileList::copy_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("created");
    QTest::newRow("to a free slot") << QStringList{"f:0_Live.r53p"} << 0 << 1 << true << "1_Live.r53p";
    QTest::newRow("locked source, copy unlocked") << QStringList{"r:0_Live.r53p", "m:0_Live.lock"} << 0 << 9 << true
                                                  << "9_Live.r53p";
    QTest::newRow("no source file") << QStringList{"f:1_X.r53p"} << 0 << 2 << false << QString();
    QTest::newRow("target used") << QStringList{"f:0_Live.r53p", "f:1_X.r53p"} << 0 << 1 << false << QString();
    QTest::newRow("target out of range") << QStringList{"f:0_Live.r53p"} << 0 << 10 << false << QString();
    QTest::newRow("negative source") << QStringList{"f:0_Live.r53p"} << -1 << 1 << false << QString();
    QTest::newRow("onto itself") << QStringList{"f:0_Live.r53p"} << 0 << 0 << false << QString();
}

void TestOfflineEditedFileList::copy()
{
    QFETCH(QStringList, setup);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, copied);
    QFETCH(QString, created);
    setUp(setup);
    OfflineEditedFileList list;
    const QStringList before = entries();
    QCOMPARE(list.copyPresetData(from, to), copied);
    if (!copied) {
        QCOMPARE(entries(), before);
        return;
    }
    QCOMPARE(content(folder() + '/' + created), content(folder() + '/' + list.slotFileName(from)));
    QCOMPARE(list.slotFileName(to), created);
    // Neither kind of lock is carried over, even when the source has both the marker and the
    // read-only mode.
    QVERIFY(!list.slotNode(to)->lock());
    // Exactly one entry more: the source is still there and no marker was created next to the
    // copy.
    QCOMPARE(entries().size(), before.size() + 1);
}

// Each job is a verb with its arguments, split at spaces, so the file names used here must not
// contain any.
void TestOfflineEditedFileList::rowsFollowFileWork_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("work");
    QTest::newRow("save to a free slot") << QStringList{"f:0_Live.r53p"} << "save 3";
    QTest::newRow("save over a slot file") << QStringList{"f:0_Live.r53p", "m:0_Live.lock"} << "save 0";
    QTest::newRow("copy") << QStringList{"f:0_Live.r53p"} << "copy 0 1";
    QTest::newRow("copy refused") << QStringList{"f:0_Live.r53p", "f:1_X.r53p"} << "copy 0 1";
    QTest::newRow("rename") << QStringList{"f:0_Live.r53p", "m:0_Live.lock"} << "rename 0_Live.r53p 0_New.r53p";
    QTest::newRow("read only") << QStringList{"f:0_Live.r53p"} << "lock 0_Live.r53p";
    QTest::newRow("writable") << QStringList{"r:0_Live.r53p"} << "unlock 0_Live.r53p";
    QTest::newRow("delete") << QStringList{"f:0_Live.r53p", "m:0_Live.lock"} << "delete 0_Live.r53p";
}

// The virtual device rebuilds its slots from the rows these calls leave,
// without listing the folder again: they must leave the rows a fresh
// listing gives.
void TestOfflineEditedFileList::rowsFollowFileWork()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, work);
    setUp(setup);
    OfflineEditedFileList list;
    const QStringList w = work.split(' ');
    // The copy is the one job whose result is not checked, because a row of the table has it
    // refused; the rows must match the folder after a refusal too.
    if (w[0] == "save")
        QVERIFY(list.makePresetData(w[1].toInt(), {"DEVICE/NAME:\"X\""}));
    else if (w[0] == "copy")
        list.copyPresetData(w[1].toInt(), w[2].toInt());
    else if (w[0] == "rename")
        QVERIFY(list.renameFile(w[1], w[2]));
    else if (w[0] == "lock" || w[0] == "unlock")
        QVERIFY(list.setFileReadOnly(w[1], w[0] == "lock"));
    else if (w[0] == "delete")
        QVERIFY(list.deleteFile(w[1]));
    // Lists the folder from scratch in its constructor and so serves as the reference for names,
    // order and locks.
    OfflineEditedFileList fresh;
    QCOMPARE(rows(list), rows(fresh));
}

// Export writes through the list that g_exportedFile points to and never overwrites: when the name
// is taken it adds "_(1)", then "_(2)". The number goes in at the first dot, so "Mix.2" becomes
// "Mix_(1)". Results are 0 for success, -1 for a slot that is free or out of range, and -2 when
// there is no exported list.
void TestOfflineEditedFileList::exportCopies()
{
    ExportedFileList exported;
    g_exportedFile = &exported;
    setUp({"f:0_PRESET 1.r53p", "f:1_Mix.2.r53p"});
    // Occupies the plain export names beforehand, so even the first export of each preset has to
    // find a numbered one.
    setUp({"f:Virtual RP-53N_PRESET 1.r53p", "f:Virtual RP-53N_Mix.2.r53p"}, exportFolder());
    OfflineEditedFileList list;

    QCOMPARE(list.exportPresetData(0), 0);
    QCOMPARE(list.exportPresetData(0), 0);
    QCOMPARE(list.exportPresetData(1), 0);
    // After an export this holds the bare file name of the source, not a full path as after a
    // write or a load.
    QCOMPARE(list.currentPath(), QStringLiteral("1_Mix.2.r53p"));
    QCOMPARE(list.exportPresetData(2), -1);
    QCOMPARE(list.exportPresetData(10), -1);
    QCOMPARE(entries(exportFolder()), QStringList({"Virtual RP-53N_Mix.2.r53p", "Virtual RP-53N_Mix_(1).r53p",
                                                   "Virtual RP-53N_PRESET 1.r53p", "Virtual RP-53N_PRESET 1_(1).r53p",
                                                   "Virtual RP-53N_PRESET 1_(2).r53p"}));
    QCOMPARE(content(exportFolder() + "/Virtual RP-53N_PRESET 1_(2).r53p"), QByteArray("data of 0_PRESET 1.r53p"));

    g_exportedFile = nullptr;
    QCOMPARE(list.exportPresetData(0), -2);
}

// Import takes two steps: the exported list loads a file into its buffer, then importPresetData()
// stores that buffer in a slot. The result is -2 for a slot that is taken or out of range and for
// data that is no usable record, and -1 when nothing is loaded.
void TestOfflineEditedFileList::importCopies()
{
    ExportedFileList exported;
    g_exportedFile = &exported;
    OfflineEditedFileList list;
    const QByteArray record = OfflinePresetRecord::make(0, {"ANLGIN/1/GAIN:33"});
    exported.setBuffer(record);
    QVERIFY(exported.writeBufferToFile("Virtual RP-53N_PRESET 1.r53p"));
    QVERIFY(exported.writeBufferToFile("Live.r53p"));
    // The exported list writes and loads these 100 bytes without complaint; the content is judged
    // only when it is to go into a slot.
    exported.setBuffer(QByteArray(100, 'z'));
    QVERIFY(exported.writeBufferToFile("Virtual RP-53N_Short.r53p"));

    QVERIFY(exported.importFile("Virtual RP-53N_PRESET 1.r53p"));
    QCOMPARE(list.importPresetData(4), 0);
    // The record arrives unchanged, while the file name loses the device part before the
    // underscore and gains the slot digit. "Live.r53p" further down has no such part and keeps its
    // whole name.
    QCOMPARE(content(folder() + "/4_PRESET 1.r53p"), record);
    QCOMPARE(list.slotFileName(4), QStringLiteral("4_PRESET 1.r53p"));
    QCOMPARE(list.importPresetData(4), -2);
    QCOMPARE(list.importPresetData(10), -2);

    QVERIFY(exported.importFile("Live.r53p"));
    QCOMPARE(list.importPresetData(5), 0);
    QCOMPARE(list.slotFileName(5), QStringLiteral("5_Live.r53p"));

    QVERIFY(exported.importFile("Virtual RP-53N_Short.r53p"));
    QCOMPARE(list.importPresetData(6), -2);
    QVERIFY(!exported.importFile("missing.r53p"));
    // Slot 6 is still free, so the refusal comes from the buffer that the failed load has emptied.
    QCOMPARE(list.importPresetData(6), -1);
    QCOMPARE(entries(), QStringList({"4_PRESET 1.r53p", "5_Live.r53p"}));
}

QTEST_MAIN(TestOfflineEditedFileList)
#include "tst_offlineeditedfilelist.moc"
