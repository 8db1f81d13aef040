/*
 * Runs ExportedFileList against a real folder of preset files and compares what it reports with
 * what is on disk. The table tests describe a starting folder as short strings such as "f:A.r53p",
 * which setUp() turns into directory entries; after the call under test they compare the rows, the
 * list published to QML as "binfilelist" and the folder's entries. The list publishes through the
 * global rootContext, so init() points that at a new engine and cleanup() takes it back. One test
 * also drives YkPresetList, which picks export names with the help of g_exportedFile.
 */
#include "commandrecorder.h"
#include "presetfolder.h"
#include "testenv.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/presetfilenode.h"
#include "ykcpp/rootcontext.h"
#include "ykcpp/ykpresetlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLoggingCategory>
#include <QMessageLogContext>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>

using FileCall = std::function<bool(ExportedFileList&)>;
// A data table can only carry types known to Qt's meta-type system; this lets addColumn and QFETCH
// hold a callable as a column.
Q_DECLARE_METATYPE(FileCall)

namespace {

using presetfolder::content;
using presetfolder::entries;

QString folder()
{
    return presetfolder::exported();
}

// The shared set-up kinds plus "l:name", a link to a file outside the folder.
bool setUp(const QStringList& list)
{
    // Links are made in the loop, while the other entries are collected and handed over in one
    // call at the end. QFile::link() creates no folders, so the exported folder has to exist
    // already when a link is asked for.
    QStringList shared;
    for (const QString& entry : list) {
        if (!entry.startsWith("l:")) {
            shared << entry;
            continue;
        }
        // The link's target holds the seven bytes "outside". refusedWrite() reads it before and
        // after, which shows whether a write went through the link.
        const QString outside = testDocumentsFolder() + "/outside.r53p";
        QFile target(outside);
        if (!target.open(QIODevice::WriteOnly) || target.write("outside") != 7)
            return false;
        target.close();
        // mid(2) drops the "l:". The link call fails when the name is taken, and the false result
        // then stops the test at its QVERIFY.
        if (!QFile::link(outside, folder() + '/' + entry.mid(2)))
            return false;
    }
    return presetfolder::setUp(shared, folder());
}

// Rows as "name", or "name*" when locked.
QStringList rows(const QList<QObject*>& objects)
{
    // The rows are read through the properties "fileName" and "lock", as QML reads them, so one
    // helper serves both the published objects and the node list.
    QStringList out;
    for (const QObject* object : objects)
        out << object->property("fileName").toString() + (object->property("lock").toBool() ? "*" : "");
    return out;
}

QStringList rows(const ExportedFileList& list)
{
    // A QList of PresetFileNode pointers does not convert to one of QObject pointers, hence the
    // element by element copy.
    QList<QObject*> objects;
    for (PresetFileNode* node : list.nodeList())
        objects << node;
    return rows(objects);
}

QByteArray randomImage(int size)
{
    // Random bytes keep a comparison from matching leftover or zeroed data by chance. Size 0 gives
    // an empty array, which the tests of empty images use.
    QByteArray image(size, '\0');
    for (char& byte : image)
        byte = char(QRandomGenerator::global()->bounded(256));
    return image;
}

// Slot n used and named, as the hub hands the items over.
void useSlot(YkPresetList& list, int n, const QString& name)
{
    // For slot 4 and "PRESET 1" the text is 4/NAME:"PRESET 1". The number is filled in first and
    // the name last, so a percent sign in a name cannot be taken for a placeholder.
    list.receivedDataPreset(QStringLiteral("%1/NAME:\"%2\"").arg(n).arg(name));
    list.receivedDataPreset(QStringLiteral("%1/CLEARED:FALSE").arg(n));
    list.receivedDataPreset(QStringLiteral("%1/LOCK:OFF").arg(n));
    list.presetDataToUI();
}

// Drops each message. halfWrittenFile() installs it while the process may hardly write to files.
void silent(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so the rows
// share neither engine nor list.
class TestExportedFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listing_data();
    void listing();
    void missingFolder();
    void operations_data();
    void operations();
    void checkFileExist();
    void exportNaming_data();
    void exportNaming();
    void refusedWrite_data();
    void refusedWrite();
    void load_data();
    void load();
    void halfWrittenFile();

private:
    // Owns the context that the global rootContext points to, so that pointer has to be cleared
    // before the engine is destroyed.
    std::unique_ptr<QQmlEngine> engine;

    // A property that was never set also reads as an empty list here. Where the difference
    // matters, listing() asks isValid() on the raw property.
    QList<QObject*> published() const
    {
        return engine->rootContext()->contextProperty("binfilelist").value<QList<QObject*>>();
    }
};

void TestExportedFile::initTestCase()
{
    // Runs once, ahead of the first init(), and so before the preset folder is reset.
    requireTestHome();
    // The records of the folder set-ups are packed loudly.
    QLoggingCategory::setFilterRules("kelmara.presetrecord.debug=false");
}

void TestExportedFile::init()
{
    // The engine has to exist before its root context can be handed out. g_exportedFile stays null
    // except in exportNaming(), which sets it itself.
    presetfolder::reset();
    engine = std::make_unique<QQmlEngine>();
    rootContext = engine->rootContext();
}

void TestExportedFile::cleanup()
{
    // Both globals are cleared here and not in the tests, because a failing QVERIFY returns from a
    // test at once. By now the list that g_exportedFile pointed to, a local of exportNaming(), is
    // already gone.
    rootContext = nullptr;
    g_exportedFile = nullptr;
    engine.reset();
}

// In the setup strings "f:" is a file, "r:" a write-protected one, "d:" a folder, "m:" a lock
// marker and "l:" a link. The expected rows carry a star when locked.
void TestExportedFile::listing_data()
{
    QTest::addColumn<QStringList>("setup");
    // -1: never set (the extension is empty); else the flag passed.
    QTest::addColumn<int>("virtualDevice");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty folder") << QStringList() << 1 << QStringList();
    // The marker locks the row "Live" (base name plus no extension), not Live.r53p.
    QTest::newRow("before setVirtualDevice every entry is a row")
        << QStringList{"f:Live.r53p", "m:Live.lock", "f:notes.txt", "d:sub", "l:link.r53p", "f:.hidden.r53p"} << -1
        << QStringList{"link.r53p", "Live.lock", "Live.r53p", "notes.txt", "sub"};
    // The extension is matched in any case, so a.R53P is a row, and so is a folder with that
    // ending. A marker is no row itself, and orphan.lock, which has no file, changes nothing.
    QTest::newRow("setVirtualDevice(false) sets the extension too")
        << QStringList{"f:a.R53P", "f:b.r53p", "f:c.txt", "d:dir.r53p", "m:b.lock", "m:orphan.lock"} << 0
        << QStringList{"a.R53P", "b.r53p*", "dir.r53p"};
    // By character code the order would be A, C, _x, b (65, 67, 95, 98). Compared in lower case
    // the underscore, 95, comes before "a", 97, so _x leads.
    QTest::newRow("order ignores case")
        << QStringList{"f:C.r53p", "f:b.r53p", "f:A.r53p", "f:_x.r53p"} << 1
        << QStringList{"_x.r53p", "A.r53p", "b.r53p", "C.r53p"};
    // mix.lock differs from Mix in one letter. Stage.lock matches its base name exactly, yet
    // Stage.R53P stays unlocked because its extension is in another case.
    QTest::newRow("locked by a marker of the exact case only")
        << QStringList{"f:Mix.r53p", "m:mix.lock", "f:Stage.R53P", "m:Stage.lock"} << 1
        << QStringList{"Mix.r53p", "Stage.R53P"};
    QTest::newRow("write protection does not lock")
        << QStringList{"r:ro.r53p", "f:rw.r53p", "m:rw.lock"} << 1 << QStringList{"ro.r53p", "rw.r53p*"};
    QTest::newRow("links are rows, hidden files are not")
        << QStringList{"l:link.r53p", "f:.hidden.r53p", "f:shown.r53p"} << 1 << QStringList{"link.r53p", "shown.r53p"};
}

void TestExportedFile::listing()
{
    QFETCH(QStringList, setup);
    QFETCH(int, virtualDevice);
    QFETCH(QStringList, expected);
    QVERIFY(setUp(setup));

    ExportedFileList list;
    // Construction lists nothing and publishes nothing.
    QVERIFY(list.nodeList().isEmpty());
    // published() would be empty in either case; only isValid() tells a property that was never
    // set from an empty list.
    QVERIFY(!engine->rootContext()->contextProperty("binfilelist").isValid());
    QCOMPARE(list.extension(), QString());
    if (virtualDevice >= 0) {
        // As the interface calls it.
        QVERIFY(QMetaObject::invokeMethod(&list, "setVirtualDevice", Q_ARG(bool, virtualDevice == 1)));
        QCOMPARE(list.virtualDevice(), virtualDevice == 1);
        QCOMPARE(list.extension(), QStringLiteral(".r53p"));
    }

    // The refresh fills the list and publishes it in one call, so the node list and the context
    // property must give the same rows in the same order.
    list.updateFileList();
    QCOMPARE(rows(list), expected);
    QCOMPARE(rows(published()), expected);

    // Clearing publishes too; otherwise QML would go on showing the old rows.
    list.clearFileList();
    QVERIFY(list.nodeList().isEmpty());
    QVERIFY(published().isEmpty());
}

void TestExportedFile::missingFolder()
{
    // A row is published first, so the empty list later on shows that the refresh dropped it and
    // not that nothing was ever listed.
    QVERIFY(setUp({"f:A.r53p"}));
    ExportedFileList list;
    list.setVirtualDevice(true);
    list.updateFileList();
    QCOMPARE(rows(published()), QStringList{"A.r53p"});

    QVERIFY(QDir(folder()).removeRecursively());
    list.updateFileList();
    QVERIFY(list.nodeList().isEmpty());
    QVERIFY(published().isEmpty());
    QVERIFY(!QFileInfo::exists(folder()));

    // The write does not recreate it either.
    list.setBuffer(randomImage(4096));
    QVERIFY(!list.writeBufferToFile("B.r53p"));
    QVERIFY(!QFileInfo::exists(folder()));
}

void TestExportedFile::operations_data()
{
    // Each row gives a starting folder, one call and its result, then the rows after a refresh and
    // the names left on disk. The names show the markers, which the rows tell only as a star.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<FileCall>("call");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("expectedRows");
    QTest::addColumn<QStringList>("expectedEntries");

    const QStringList ab{"f:A.r53p", "f:B.r53p"};
    QTest::newRow("lock") << ab << FileCall([](ExportedFileList& l) { return l.lockFile("A.r53p"); }) << true
                          << QStringList{"A.r53p*", "B.r53p"} << QStringList{"A.lock", "A.r53p", "B.r53p"};
    // Locking a locked file succeeds and leaves one marker. Unlocking without a marker, further
    // down, succeeds as well: the result tells whether the wanted state holds, not whether
    // something changed.
    QTest::newRow("lock twice") << QStringList{"f:A.r53p", "m:A.lock"}
                                << FileCall([](ExportedFileList& l) { return l.lockFile("A.r53p"); }) << true
                                << QStringList{"A.r53p*"} << QStringList{"A.lock", "A.r53p"};
    QTest::newRow("unlock") << QStringList{"f:A.r53p", "m:A.lock"}
                            << FileCall([](ExportedFileList& l) { return l.unlockFile("A.r53p"); }) << true
                            << QStringList{"A.r53p"} << QStringList{"A.r53p"};
    QTest::newRow("unlock without marker")
        << ab << FileCall([](ExportedFileList& l) { return l.unlockFile("A.r53p"); }) << true
        << QStringList{"A.r53p", "B.r53p"} << QStringList{"A.r53p", "B.r53p"};
    QTest::newRow("delete takes the marker along")
        << QStringList{"f:A.r53p", "m:A.lock", "f:B.r53p"}
        << FileCall([](ExportedFileList& l) { return l.deleteFile("A.r53p"); }) << true << QStringList{"B.r53p"}
        << QStringList{"B.r53p"};
    QTest::newRow("delete of a missing file")
        << ab << FileCall([](ExportedFileList& l) { return l.deleteFile("C.r53p"); }) << false
        << QStringList{"A.r53p", "B.r53p"} << QStringList{"A.r53p", "B.r53p"};
    QTest::newRow("rename moves the lock")
        << QStringList{"f:A.r53p", "m:A.lock"}
        << FileCall([](ExportedFileList& l) { return l.renameFile("A.r53p", "C.r53p"); }) << true
        << QStringList{"C.r53p*"} << QStringList{"C.lock", "C.r53p"};
    // A refused rename moves neither the file nor its marker: A keeps its lock and no B.lock
    // appears.
    QTest::newRow("rename onto an existing file")
        << QStringList{"f:A.r53p", "m:A.lock", "f:B.r53p"}
        << FileCall([](ExportedFileList& l) { return l.renameFile("A.r53p", "B.r53p"); }) << false
        << QStringList{"A.r53p*", "B.r53p"} << QStringList{"A.lock", "A.r53p", "B.r53p"};
    QTest::newRow("names leaving the folder")
        << ab << FileCall([](ExportedFileList& l) {
               // The calls are joined by ||, so the next one runs only if the one before returned
               // false. A false result for the row thus means that each of the four names was
               // refused.
               return l.lockFile("../A.r53p") || l.deleteFile("../outside.r53p") || l.renameFile("A.r53p", "../A.r53p")
                       || l.lockFile("..");
           })
        << false << QStringList{"A.r53p", "B.r53p"} << QStringList{"A.r53p", "B.r53p"};
}

void TestExportedFile::operations()
{
    QFETCH(QStringList, setup);
    QFETCH(FileCall, call);
    QFETCH(bool, result);
    QFETCH(QStringList, expectedRows);
    QFETCH(QStringList, expectedEntries);
    QVERIFY(setUp(setup));
    // Listed before and after the call, so a file made, moved or removed here by a name with ".."
    // shows up.
    const QString outside = testDocumentsFolder() + "/VELTRA/KELDRON";
    const QStringList outsideBefore = entries(outside);

    ExportedFileList list;
    list.setVirtualDevice(true);
    // The call comes before the first refresh, so the file operations cannot lean on rows listed
    // earlier.
    QCOMPARE(call(list), result);
    list.updateFileList();
    QCOMPARE(rows(list), expectedRows);
    QCOMPARE(entries(folder()), expectedEntries);
    QCOMPARE(entries(outside), outsideBefore);
}

void TestExportedFile::checkFileExist()
{
    QVERIFY(setUp({"f:Virtual RP-53N_PRESET 1.r53p"}));
    ExportedFileList list;
    list.setVirtualDevice(true);
    list.updateFileList();
    // The name is compared without regard to case but as a whole: leaving out the extension finds
    // nothing.
    QVERIFY(list.checkFileExist("virtual rp-53n_preset 1.r53p"));
    QVERIFY(list.checkFileExist("VIRTUAL RP-53N_PRESET 1.R53P"));
    QVERIFY(!list.checkFileExist("Virtual RP-53N_PRESET 1"));

    // Only rows count: a file made since the refresh is not seen until the next.
    QVERIFY(setUp({"f:Later.r53p"}));
    QVERIFY(!list.checkFileExist("later.r53p"));
    list.updateFileList();
    QVERIFY(list.checkFileExist("later.r53p"));
}

void TestExportedFile::exportNaming_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("preset");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("expected");

    // The name is model, underscore, preset and extension. If it is taken, "_(1)", "_(2)" and so
    // on go in before the extension until a name is free.
    QTest::newRow("free") << "Box-1" << "PRESET 1" << QStringList() << "Box-1_PRESET 1.r53p";
    // Taken is judged without regard to case, so box-1_preset 1.r53p blocks Box-1_PRESET 1.r53p,
    // although a case-sensitive file system could hold both.
    QTest::newRow("taken in another case")
        << "Box-1" << "PRESET 1" << QStringList{"f:box-1_preset 1.r53p"} << "Box-1_PRESET 1_(1).r53p";
    QTest::newRow("(1) taken too")
        << "Box-1" << "PRESET 1" << QStringList{"f:box-1_preset 1.r53p", "f:BOX-1_PRESET 1_(1).R53P"}
        << "Box-1_PRESET 1_(2).r53p";
    QTest::newRow("a folder takes the name")
        << "Box-1" << "PRESET 1" << QStringList{"d:Box-1_PRESET 1.r53p"} << "Box-1_PRESET 1_(1).r53p";
    QTest::newRow("a marker does not") << "Box-1" << "PRESET 1" << QStringList{"m:Box-1_PRESET 1.lock"}
                                       << "Box-1_PRESET 1.r53p";
    QTest::newRow("cocoa removes from the model name")
        << "Rack/1\\2:3?4|5<6>7" << "Live" << QStringList() << "Rack1234567_Live.r53p";
    QTest::newRow("coconut replaces in the preset name")
        << "Box" << "a/b\\c:d?e|f<g>h*i" << QStringList() << "Box_a_b_c_d_e_f_g_h*i.r53p";
    // The replacing comes before the look at the folder: a/b becomes a_b, that name is found
    // taken, and only then is it numbered.
    QTest::newRow("coconut and numbering")
        << "Box" << "a/b" << QStringList{"f:box_a_b.r53p"} << "Box_a_b_(1).r53p";
    // Names a device reported: a control character goes like the eight.
    QTest::newRow("control characters in the preset name")
        << "Box" << QString::fromLatin1("A\tB\x01" "C\x7f" "D\r\n") << QStringList() << "Box_A_B_C_D__.r53p";
    // The literal is split because "\x1b1" would be read as one longer hex escape.
    QTest::newRow("control character in the model name")
        << QString::fromLatin1("Rack\x1b" "1") << "Live" << QStringList() << "Rack1_Live.r53p";
    // The bytes C2 85 are U+0085 in UTF-8, one character and so one underscore. The result,
    // Box_x_y, is taken by the file in lower case.
    QTest::newRow("C1 control and numbering")
        << "Box" << QString::fromUtf8("x\xc2\x85y") << QStringList{"f:box_x_y.r53p"} << "Box_x_y_(1).r53p";
}

// The naming that the preset list does with this list, and the write of
// the name it chose.
void TestExportedFile::exportNaming()
{
    QFETCH(QString, model);
    QFETCH(QString, preset);
    QFETCH(QStringList, setup);
    QFETCH(QString, expected);
    QVERIFY(setUp(setup));

    // Neither setVirtualDevice() nor updateFileList() is called here, so the choice of name must
    // not depend on the caller having done so. The list and the recorder are declared ahead of the
    // presets, which use them, and therefore outlive them.
    ExportedFileList files;
    g_exportedFile = &files;
    CommandRecorder rec;
    YkPresetList presets;
    presets.setMixerProtocol(rec.client());
    useSlot(presets, 4, preset);

    presets.exportToFile(4, model);
    QCOMPARE(presets.exportRecords().size(), 1);
    QCOMPARE(presets.exportRecords().last().fileName, expected);

    // Writing under the chosen name shows that the name is not only as expected but also accepted
    // and free.
    const QByteArray image = randomImage(4096);
    files.setBuffer(image);
    QVERIFY(files.writeBufferToFile(expected));
    QCOMPARE(files.currentPath(), folder() + '/' + expected);
    QCOMPARE(content(folder() + '/' + expected), image);
}

void TestExportedFile::refusedWrite_data()
{
    // In the rows about names the image has 4096 bytes, a size that writes elsewhere, so only the
    // name can be the reason for the refusal. The rows about size use a name that would do.
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");

    QTest::newRow("existing name") << QStringList{"f:A.r53p"} << "A.r53p" << 4096;
    QTest::newRow("existing folder") << QStringList{"d:A.r53p"} << "A.r53p" << 4096;
    QTest::newRow("existing link") << QStringList{"l:A.r53p"} << "A.r53p" << 4096;
    QTest::newRow("empty image") << QStringList() << "A.r53p" << 0;
    // The limit itself is allowed, as load_data() shows for reading; this is 1048576 + 1 bytes.
    QTest::newRow("image over 1 MiB") << QStringList() << "A.r53p" << int(PresetFileList::MaxImageBytes) + 1;
    QTest::newRow("empty name") << QStringList() << "" << 4096;
    QTest::newRow("dot dot") << QStringList() << ".." << 4096;
    QTest::newRow("up and out") << QStringList() << "../A.r53p" << 4096;
    QTest::newRow("into a subfolder") << QStringList{"d:sub"} << "sub/A.r53p" << 4096;
    QTest::newRow("line feed") << QStringList() << "A\n.r53p" << 4096;
}

// A refused write returns false and leaves the folder and every file in it
// as they were.
void TestExportedFile::refusedWrite()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, name);
    QFETCH(int, size);
    QVERIFY(setUp(setup));
    const QString parent = testDocumentsFolder() + "/VELTRA/KELDRON";
    const QStringList before = entries(folder());
    const QStringList parentBefore = entries(parent);
    // The names alone would not show a file overwritten in place, so the contents of A.r53p and of
    // the link's target are compared too.
    const QByteArray existing = content(folder() + "/A.r53p");
    const QByteArray outside = content(testDocumentsFolder() + "/outside.r53p");

    ExportedFileList list;
    list.setVirtualDevice(true);
    list.setBuffer(randomImage(size));
    QVERIFY(!list.writeBufferToFile(name));

    QCOMPARE(entries(folder()), before);
    QCOMPARE(entries(parent), parentBefore);
    QCOMPARE(content(folder() + "/A.r53p"), existing);
    QCOMPARE(content(testDocumentsFolder() + "/outside.r53p"), outside);
    // Holds in rows without a subfolder as well; in the row "into a subfolder" a file written
    // there would show here.
    QVERIFY(entries(folder() + "/sub").isEmpty());
}

void TestExportedFile::load_data()
{
    QTest::addColumn<QString>("name");
    // Bytes of the file; -1: no file, -2: a folder of that name.
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("ok");

    // The largest size that loads is the limit itself; one byte more fails. A single random byte
    // loads, so the import judges size and place, not content.
    const int max = int(PresetFileList::MaxImageBytes);
    QTest::newRow("missing") << "x.r53p" << -1 << false;
    QTest::newRow("folder") << "x.r53p" << -2 << false;
    QTest::newRow("empty") << "x.r53p" << 0 << false;
    QTest::newRow("one byte") << "x.r53p" << 1 << true;
    QTest::newRow("preset record") << "x.r53p" << 4096 << true;
    QTest::newRow("1 MiB") << "x.r53p" << max << true;
    QTest::newRow("1 MiB and a byte") << "x.r53p" << max + 1 << false;
    QTest::newRow("2 MiB") << "x.r53p" << 2 * max << false;
    // load() really creates this file, so the import fails because of the name and not for want of
    // a file.
    QTest::newRow("outside the folder") << "../x.r53p" << 4096 << false;
}

// What the hub's import needs: either the whole image, or false and an
// empty buffer.
void TestExportedFile::load()
{
    QFETCH(QString, name);
    QFETCH(int, bytes);
    QFETCH(bool, ok);
    const QString path = folder() + '/' + name;
    // -1 and -2 stand for no file and a folder; qMax turns both into an empty image.
    const QByteArray image = randomImage(qMax(bytes, 0));
    if (bytes == -2) {
        QVERIFY(QDir().mkpath(path));
    } else if (bytes >= 0) {
        // The file object lives only in this block, so its destructor has flushed and closed the
        // file before importFile() reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(image), qint64(image.size()));
    }

    ExportedFileList list;
    list.setVirtualDevice(true);
    // A list read before offers the row.
    list.updateFileList();
    // With something in the buffer beforehand, a failed import has to empty it actively to pass.
    list.setBuffer("the previous import");
    QCOMPARE(list.importFile(name), ok);
    QCOMPARE(list.buffer(), ok ? image : QByteArray());
    if (ok)
        QCOMPARE(list.currentPath(), path);
}

// A write cut short by the file size limit leaves neither the file nor a
// temporary behind.
void TestExportedFile::halfWrittenFile()
{
    QVERIFY(setUp({"f:Other.r53p"}));
    const QStringList before = entries(folder());
    ExportedFileList list;
    list.setVirtualDevice(true);
    const QByteArray image = randomImage(4096);
    list.setBuffer(image);

    // Only the soft limit is lowered, to 1000 bytes against an image of 4096. The hard limit
    // stays, so an unprivileged process may raise the soft one again.
    rlimit saved = {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limited = saved;
    limited.rlim_cur = 1000;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it leaves
    // the write to fail with an error that the list can report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    // Nothing may write to a file meanwhile, the test log included.
    const QtMessageHandler oldHandler = qInstallMessageHandler(silent);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // Both results are only stored here and checked after everything is restored: a failing check
    // would return with the limit still in force, and it applies to the whole process.
    const bool written = list.writeBufferToFile("Live.r53p");
    const int restored = ::setrlimit(RLIMIT_FSIZE, &saved);
    qInstallMessageHandler(oldHandler);
    std::signal(SIGXFSZ, oldSignal);
    QCOMPARE(restored, 0);

    QVERIFY(!written);
    QCOMPARE(entries(folder()), before);

    // The limit was the only obstacle.
    QVERIFY(list.writeBufferToFile("Live.r53p"));
    // There was no second setBuffer(), so the buffer has outlived the failed write and goes out
    // whole.
    QCOMPARE(content(folder() + "/Live.r53p"), image);
}

QTEST_MAIN(TestExportedFile)
#include "tst_exportedfile.moc"
