/*
 * Runs the process-wide BPLog queue through composing, trimming, display and saving. The tests
 * share one singleton and one log folder, so init() empties the queue and deletes the documents
 * folder before a test or data row starts. Lines go in through enq() or line(); the results are
 * read back with deq(), logStr() or from the saved file. Saved files are named after the clock to
 * the second, so the save tests work with a range of seconds instead of one exact name.
 */
#include "testenv.h"
#include "ykcpp/bplog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class TestBPLog : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void lineComposer();
    void trimming_data();
    void trimming();
    void logToUI_data();
    void logToUI();
    void saveWritesEveryLine();
    void saveEmptyQueue();
    void saveFailsWhenFolderIsAFile();
    void saveFailsWhenNameTaken();

private:
    // Static because it touches only the singleton, never the test object.
    static void drain();
    static QString logPathFor(const QDateTime& when);
    // The singleton lives on between tests, so lines one test leaves behind would be counted by
    // the next without init().
    BPLog* log = BPLog::getInstance();
};

void TestBPLog::drain()
{
    // Stops by the count, so deq() is never called on an empty queue.
    while (BPLog::getInstance()->count() > 0)
        BPLog::getInstance()->deq();
}

QString TestBPLog::logPathFor(const QDateTime& when)
{
    // Must match the name saveLog() builds: a save at 07:08:09 ends in "07-08-09_log.txt".
    return BPLog::logFolder() + '/' + when.toString("yyyy-MM-dd_hh-mm-ss") + "_log.txt";
}

void TestBPLog::init()
{
    drain();
    // The save tests count the files in the folder (1, 1 and 3), which holds only when it starts
    // out absent.
    QDir(testDocumentsFolder()).removeRecursively();
}

void TestBPLog::lineComposer()
{
    // Four values of two kinds, text and a number, have to end up as one queue entry by the next
    // statement.
    BPLog::line() << "127.0.0.9" << "sendData" << QStringLiteral("SET A:1") << 57;
    QCOMPARE(log->count(), 1);
    const QString line = log->deq();
    // Nothing separates the time from the first value, while a single space follows each value,
    // the last one included.
    QVERIFY2(QRegularExpression(R"(^\d\d:\d\d:\d\d127\.0\.0\.9 sendData SET A:1 57 $)").match(line).hasMatch(),
             qPrintable(line));
}

void TestBPLog::trimming_data()
{
    QTest::addColumn<int>("calls");
    QTest::addColumn<int>("remaining");
    QTest::addColumn<int>("firstKept");
    QTest::newRow("1024 untouched") << 1024 << 1024 << 0;
    QTest::newRow("1025 drops 25") << 1025 << 1000 << 25;
    QTest::newRow("1049") << 1049 << 1024 << 25;
    QTest::newRow("1050 drops again") << 1050 << 1000 << 50;
}

void TestBPLog::trimming()
{
    QFETCH(int, calls);
    QFETCH(int, remaining);
    QFETCH(int, firstKept);
    for (int i = 0; i < calls; ++i)
        log->enq(QStringLiteral("getData METER %1").arg(i)); // meter lines keep the debug stream quiet
    // Compared before the deq() below, which takes a line out.
    QCOMPARE(log->count(), remaining);
    QCOMPARE(log->deq(), QStringLiteral("getData METER %1").arg(firstKept));
}

void TestBPLog::logToUI_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("hideMeters");
    QTest::addColumn<QString>("shown");
    QTest::newRow("all lines") << QStringList{"A", "B"} << false << "A\nB\n";
    QTest::newRow("only meter lines hidden") << QStringList{"12:00:00getData METER 1 ", "12:00:01getData METER 2 "}
                                             << true << "";
    QTest::newRow("meter lines shown by default") << QStringList{"12:00:00getData METER 1 "} << false
                                                  << "12:00:00getData METER 1 \n";
    // A line is hidden only when text such as the time stands before the meter mark; at position 0
    // the mark does not count.
    QTest::newRow("meter mark at the start is shown") << QStringList{"getData METER X", "12:00:00getData METER Y"}
                                                      << true << "getData METER X\n";
    QTest::newRow("empty queue") << QStringList{} << true << "";
}

void TestBPLog::logToUI()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, hideMeters);
    QFETCH(QString, shown);
    for (const QString& l : lines)
        log->enq(l);
    // Attached after the lines are queued, so the count covers logToUI() alone.
    QSignalSpy changed(log, &BPLog::logChanged);
    log->logToUI(hideMeters);
    QCOMPARE(log->logStr(), shown);
    // One signal even when the shown text is empty.
    QCOMPARE(changed.count(), 1);
}

void TestBPLog::saveWritesEveryLine()
{
    log->enq("first");
    log->enq(QString::fromUtf8("Bühne ✓"));
    // The save may cross into the next second, so the clock is read on both sides and the file is
    // looked for under either name.
    const QDateTime before = QDateTime::currentDateTime();
    QVERIFY(log->saveLog());
    const QDateTime after = QDateTime::currentDateTime();

    QString path = logPathFor(before);
    if (!QFile::exists(path))
        path = logPathFor(after);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // UTF-8 with CR LF after each line: the u umlaut takes two bytes, the check mark three.
    QCOMPARE(file.readAll(), QByteArray("first\r\nB\xc3\xbchne \xe2\x9c\x93\r\n"));
    QCOMPARE(QDir(BPLog::logFolder()).entryList(QDir::Files).size(), 1);
    // The outcome is logged, and the file itself is not touched by it.
    QCOMPARE(log->count(), 3);
    // Saving leaves the queue as it was, so the two saved lines come off before the outcome.
    log->deq();
    log->deq();
    QVERIFY(log->deq().contains("saveLog SAVED " + path));
}

void TestBPLog::saveEmptyQueue()
{
    // Shows that saveLog() has to create the folder itself.
    QVERIFY(!QDir(BPLog::logFolder()).exists());
    QVERIFY(log->saveLog());
    const QStringList files = QDir(BPLog::logFolder()).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // An empty queue is a success with a file of 0 bytes, not a lone line end.
    QCOMPARE(QFileInfo(BPLog::logFolder() + '/' + files.first()).size(), 0);
}

void TestBPLog::saveFailsWhenFolderIsAFile()
{
    QVERIFY(QDir().mkpath(testDocumentsFolder() + "/qvrlink"));
    // A plain file under the folder's name makes creating the folder impossible.
    QFile blocker(BPLog::logFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.write("keep");
    blocker.close();
    log->enq("line");

    QVERIFY(!log->saveLog());
    QVERIFY(QFileInfo(BPLog::logFolder()).isFile());
    // A failed open yields an empty array, which fails the comparison too.
    QCOMPARE(blocker.open(QIODevice::ReadOnly) ? blocker.readAll() : QByteArray(), QByteArray("keep"));
    // The unsaved line is still first in the queue; the outcome follows it.
    log->deq();
    QVERIFY(log->deq().contains("saveLog FAILED"));
}

void TestBPLog::saveFailsWhenNameTaken()
{
    QVERIFY(QDir().mkpath(BPLog::logFolder()));
    // Take the names of this second and the next few, so the save cannot
    // slip past the clock.
    const QDateTime now = QDateTime::currentDateTime();
    // Names for now, one and two seconds later, so a save that starts late still meets a taken
    // one.
    for (int s = 0; s < 3; ++s) {
        QFile taken(logPathFor(now.addSecs(s)));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.write("old log\r\n");
    }
    log->enq("new line");

    QVERIFY(!log->saveLog());
    for (int s = 0; s < 3; ++s) {
        QFile taken(logPathFor(now.addSecs(s)));
        QVERIFY(taken.open(QIODevice::ReadOnly));
        // Neither truncated nor appended to.
        QCOMPARE(taken.readAll(), QByteArray("old log\r\n"));
    }
    // Still three files, so the save did not fall back to another name.
    QCOMPARE(QDir(BPLog::logFolder()).entryList(QDir::Files).size(), 3);
}

QTEST_GUILESS_MAIN(TestBPLog)
#include "tst_bplog.moc"
