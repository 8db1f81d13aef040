/*
 * Tests the client's preset export and import against a scripted device: sizes, chunking, pacing,
 * hostile answers, cut reads, repeated answers and lost connections. In most tests a Session logs
 * a MixerProtocol client in to a FakeDevice, and its answer() plays the device's half of both
 * dialogues while a test bends single answers through hook or act. What is checked is the lines
 * the device received, the notices the callback recorded and the exported file on disk.
 * exportAnswerFramedWhole feeds a ReplyReader directly, with no socket, and virtualStageBox runs
 * the same client against the in-process engine, ticking it by hand. The list of exported files
 * set up in initTestCase has to exist before any path is asked for.
 */
#include "fakedevice.h"
#include "mixerprotocol.h"
#include "notices.h"
#include "presettransfer.h"
#include "replyreader.h"
#include "recordingcallback.h"
#include "timing.h"
#include "timingoverride.h"
#include "presetfolder.h"
#include "ykcpp/bplog.h"
#include "ykcpp/exportedfile.h"
#include "ykcpp/offlineeditfile.h"
#include "ykcpp/offlinepresetrecord.h"
#include "ykcpp/vtcp2.h"

#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

#include <functional>

namespace {

// An upper bound for the polled waits, not a delay: each wait ends as soon as its condition holds,
// so the large value costs time only when a test fails.
constexpr int kWaitMs = 60000;
const QString kExportReceived(YKNOTICE_CB_EXPORT_RECEIVED);
const QString kExportError(YKNOTICE_CB_EXPORT_ERROR);
const QString kImportFinished(YKNOTICE_CB_IMPORT_FINISHED);
const QString kUiMessage(YKNOTICE_CB_UIMESSAGE);
const QString kHideBusy(YKNOTICE_CB_UIHIDEBUSY);
// The item that the answer to a heartbeat brings up. Tests count it to see that a command queued
// behind a transfer was answered.
const QString kDeviceName("DEVICE/NAME:\"RP-53N\"");

// Numbers in the transfer dialogue are lower-case hex with no padding or prefix: 512 becomes "200"
// and 4096 becomes "1000".
QByteArray hex(qint64 v)
{
    return QByteArray::number(v, 16);
}

// 4096 bytes holding every byte value, line ends and zeros among them.
QByteArray randomImage(int size = 4096)
{
    // The seed is fixed, so a failure repeats with the same bytes, and two calls with the same
    // size give equal images. A test can therefore ask for the image again instead of keeping it.
    QRandomGenerator rng(53);
    QByteArray image(size, '\0');
    for (int i = 0; i < size; ++i)
        image[i] = char(rng.bounded(256));
    // Puts zeros, a line end and the text "BIN:" at the very start, where a reader that splits at
    // line ends or searches for the marker would go wrong. The length 8 is passed because the
    // literal begins with a zero byte and would otherwise count as empty. Images under 8 bytes
    // stay purely random.
    if (size >= 8)
        image.replace(0, 8, QByteArray("\0\r\n\0BIN:", 8));
    return image;
}

// A preset image as the device stores it: "SET ..." lines, and one that
// reads as a SET's answer. Its tag is no number, so no command's drawn tag
// (0-9999) can bring the same item up from a real answer.
const QByteArray kSetLines("SET A:1\r\nSET B:2\r\nOK SET CID:INDATA\r\n");
// What the reply parser would report if the third line of kSetLines were read as an answer; its
// presence among the items means that data leaked out of a chunk.
const QString kDataTagItem = QStringLiteral("CID:INDATA");

// An export data answer for preset no carrying data, its head's numbers
// as given.
QByteArray dataAnswer(int no, const QByteArray& size, const QByteArray& offset, const QByteArray& data)
{
    // Size and offset are texts, so a row can pass ones that cannot be read, such as "zz" or "-0",
    // or a size that does not match the data. Nothing is checked here.
    return "OK GET CID:EXPORTDATA EXPORT/PRESET/" + QByteArray::number(no) + ":BIN SIZE:" + size + " OFFSET:"
           + offset + " BIN:" + data + "\r\n";
}

// One import data line as the device received it.
struct ImportChunk
{
    // The size as the head declares it; bytes can be shorter if the line has not fully arrived
    // yet.
    qint64 size = 0;
    qint64 offset = 0;
    QByteArray bytes;
};

// Takes the received stream apart by the sizes in the heads, not by line ends, since the data may
// hold CR LF. It stops at the first head that is incomplete or unreadable and returns the chunks
// found before it.
QList<ImportChunk> importChunks(const QByteArray& raw)
{
    // Anchored at the end because the text it is given is cut right before " BIN:". Upper-case hex
    // digits would not match, so the client's number format is checked along the way.
    static const QRegularExpression re(QStringLiteral("SIZE:([0-9a-f]+) OFFSET:([0-9a-f]+)$"));
    QList<ImportChunk> out;
    const QByteArray head("SET CID:IMPORTDATA ");
    for (int at = raw.indexOf(head); at >= 0; at = raw.indexOf(head, at)) {
        const int bin = raw.indexOf(" BIN:", at);
        const QRegularExpressionMatch m = re.match(QString::fromLatin1(raw.mid(at, bin - at)));
        if (bin < 0 || !m.hasMatch())
            break;
        ImportChunk c;
        c.size = m.captured(1).toLongLong(nullptr, 16);
        c.offset = m.captured(2).toLongLong(nullptr, 16);
        // The 5 is the length of " BIN:". With SIZE:200 the data is the 512 bytes behind it.
        c.bytes = raw.mid(bin + 5, int(c.size));
        out << c;
        // Continues behind the data, so a head that happens to appear inside an image is not
        // counted as another line.
        at = bin + 5 + int(c.size);
    }
    return out;
}

// A client logged in to a fake device that also plays both transfer
// dialogues: its export streams images[n] in chunkSizes (cycled), its
// import answers every line. hook sees each transfer answer (step 0 is the
// answer to the start line) and may replace it; act runs before it is sent.
struct Session
{
    // Wires the three observers before any connection exists, so the items and notices of the
    // login itself are recorded too.
    Session()
    {
        client.setCallback(&callback);
        QObject::connect(&client, &MixerProtocol::readyRead, [this](const QString& s) { items << s; });
        dev.setResponder([this](const QString& line) { return answer(line); });
    }

    // Starts the device, then logs in. False means that it could not listen or that the login did
    // not finish in time.
    bool login()
    {
        if (!dev.listen())
            return false;
        return connectAgain();
    }

    // Also used for the first login. It waits for one more CID:INITED than there was before,
    // because after a reconnect the item from the earlier login is still in the list and would end
    // the wait at once.
    bool connectAgain()
    {
        const int inited = items.count(QStringLiteral("CID:INITED"));
        client.connectToServer(dev.addressText(), QString(), false);
        return QTest::qWaitFor([&] { return items.count(QStringLiteral("CID:INITED")) > inited; }, kWaitMs);
    }

    // The device's half of both dialogues. Step 0 answers a start line, and each data or end line
    // then counts one up: an import of 1024 bytes has steps 0, 1, 2 and 3, the last being the end.
    // Empty bytes from the hook mean that the line gets no answer, while nullopt leaves the line
    // to the fake device itself.
    std::optional<QByteArray> answer(const QString& line)
    {
        static const QRegularExpression exportStart(QStringLiteral("^GET CID:EXPORTSTART EXPORT/PRESET/(\\d+):STA$"));
        static const QRegularExpression importStart(QStringLiteral("^SET IMPORT/PRESET/\\d+:STA SIZE:"));
        QByteArray bytes;
        if (const QRegularExpressionMatch m = exportStart.match(line); m.hasMatch()) {
            // The number is remembered for the data requests that follow. A preset without an
            // entry in images gives an empty image and so SIZE:0.
            exportNo = m.captured(1).toInt();
            step = 0;
            offset = 0;
            bytes = "OK GET CID:EXPORTSTART SIZE:" + hex(images.value(exportNo).size()) + "\r\n";
        } else if (line.startsWith(QLatin1String("GET CID:EXPORTDATA EXPORT/PRESET/"))) {
            // Counted before the chunk is chosen, so the first data answer is step 1 and takes
            // chunkSizes at index 0.
            ++step;
            const QByteArray image = images.value(exportNo);
            const QByteArray head = "OK GET CID:EXPORTDATA EXPORT/PRESET/" + QByteArray::number(exportNo);
            if (offset < image.size()) {
                // Cycles through the sizes and clips the last chunk. With {512, 700, 1} and 4096
                // bytes, nine chunks reach offset 3639; the tenth would be 512 again but gets the
                // remaining 457.
                const int n = qMin(chunkSizes.at((step - 1) % chunkSizes.size()), image.size() - offset);
                bytes = head + ":BIN SIZE:" + hex(n) + " OFFSET:" + hex(offset) + " BIN:" + image.mid(offset, n)
                        + "\r\n";
                // Moves on even when the hook then replaces or withholds the answer, so the
                // device's position follows the requests and not what the client accepted.
                offset += n;
            } else {
                // Sent without a line end, so the client has to recognise the end answer by its
                // text alone and cannot wait for CR LF.
                bytes = head + ":END";
            }
        } else if (importStart.match(line).hasMatch()) {
            step = 0;
            bytes = "OK SET CID:IMPORTSTART \r\n";
        } else if (line.startsWith(QLatin1String("SET CID:IMPORTDATA "))) {
            ++step;
            // Acknowledged without looking at the data. Tests take the chunks from the device's
            // received bytes afterwards.
            bytes = "OK SET CID:IMPORTDATA \r\n";
        } else if (line.startsWith(QLatin1String("SET CID:IMPORTEND "))) {
            ++step;
            bytes = "OK SET CID:IMPORTEND \r\n";
        } else {
            // Login, heartbeats and plain commands come through here and need the fake device's
            // ordinary answers.
            return std::nullopt;
        }
        // Runs while the client still waits for this answer, so a command issued here is queued
        // behind a line in flight.
        if (act)
            act(step);
        return hook ? hook(step, bytes) : bytes;
    }

    // Shows that the client's queue still moves after a transfer. The count is taken first because
    // the login or earlier heartbeats may already have brought the same item.
    bool heartbeatAnswered()
    {
        const int before = items.count(kDeviceName);
        client.sendHeartBeat();
        return QTest::qWaitFor([&] { return items.count(kDeviceName) > before; }, kWaitMs);
    }

    // Compares the beginning only, as plain commands end in a drawn tag that a test cannot know.
    // Returns -1 when no line from the given index on matches.
    int indexOfLine(const QString& prefix, int from = 0) const
    {
        const QStringList lines = dev.lines();
        for (int i = from; i < lines.size(); ++i) {
            if (lines.at(i).startsWith(prefix))
                return i;
        }
        return -1;
    }
    int lastIndexOfLine(const QString& prefix) const
    {
        const QStringList lines = dev.lines();
        for (int i = lines.size() - 1; i >= 0; --i) {
            if (lines.at(i).startsWith(prefix))
                return i;
        }
        return -1;
    }

    FakeDevice dev;
    // Declared before client, and so destroyed after it, because client is given a pointer to it.
    RecordingCallback callback;
    MixerProtocol client;
    QStringList items;
    // Keyed by the preset number in the request, counted from 1.
    QHash<int, QByteArray> images;
    // Must not be empty, as it is used as a modulus, and its sizes must be above zero or the
    // export would not advance.
    QList<int> chunkSizes{512};
    // Gets the step and the normal answer and returns what is really sent. Unset, the normal
    // answer goes out.
    std::function<QByteArray(int step, const QByteArray& answer)> hook;
    std::function<void(int step)> act;
    int exportNo = 0;
    // Keeps its last value once a transfer is over. After an export that is the number of data
    // requests answered, the end included, which exportCutAnywhere compares with the lines
    // received.
    int step = 0;
    int offset = 0;
};

// Goes through the global list, so it may be called only after initTestCase has set that.
QString exportedPath(const QString& name)
{
    return g_exportedFile->filePath(name);
}

// Exports slot 1 under name; it must arrive as image and as nothing else.
void exportsWhole(Session& s, const QString& name, const QByteArray& image)
{
    // Needs a fresh Session with images[1] set, since the whole notice list is compared. Waiting
    // for success or error lets a failed export end the wait early. A failed check returns only
    // from this helper, so callers test currentTestFailed() before they go on.
    s.client.export_ready(1, name);
    QTRY_VERIFY_WITH_TIMEOUT(s.callback.contains(kExportReceived) || s.callback.contains(kExportError), kWaitMs);

    QCOMPARE(s.callback.notices(), (QList<RecordingCallback::Notice>{{kExportReceived, name}}));
    QFile f(exportedPath(name));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), image);
}

} // namespace

// Tests share the exported-file list, the name counter and the shortened timings; devices and
// clients are made anew inside each test.
class TestPresetTransfer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void importSizes_data();
    void importSizes();
    void importRefused_data();
    void importRefused();
    void exportRoundTrip_data();
    void exportRoundTrip();
    void exportCutAnywhere_data();
    void exportCutAnywhere();
    void exportFaultCutInItsHead();
    void exportHostile_data();
    void exportHostile();
    void exportAnswerFramedWhole_data();
    void exportAnswerFramedWhole();
    void refusedAnswerLeavesOneInFlight_data();
    void refusedAnswerLeavesOneInFlight();
    void exportWriteRefused();
    void importTagsOnlyInTheirState();
    void queuedCommandWaitsForTransfer_data();
    void queuedCommandWaitsForTransfer();
    void connectionLostMidTransfer_data();
    void connectionLostMidTransfer();
    void queuedTransfersKeepTheirRequests();
    void presetSetsAreNotMerged();
    void transferLinesKeepThePacing();
    void importAnswerRepeated_data();
    void importAnswerRepeated();
    void exportAnswerRepeated();
    void virtualStageBox();

private:
    ExportedFileList* files = nullptr;
    int fileCounter = 0;
    // A new name for each call, because an export to a name that already has a file fails.
    QString nextFileName() { return QStringLiteral("export%1.r53p").arg(++fileCounter); }
    // A member, so the overrides set in initTestCase stay for all tests. Single tests lay their
    // own, shorter-lived overrides on top.
    TimingOverride m_timing;
};

void TestPresetTransfer::initTestCase()
{
    // Long enough that no resend or time-out falls inside a test.
    m_timing.set(timing::guardTickMs, 200);
    // Pacing is kept tiny so that transfers of many lines run quickly; transferLinesKeepThePacing
    // raises it to measure it.
    m_timing.set(timing::sendPacingMs, 1);
    m_timing.set(timing::connectWaitMs, 500);
    f_qml_loaded = true;
    // Set before the first test, as exportedPath() and the tests that load an exported file use
    // the global pointer.
    files = new ExportedFileList;
    g_exportedFile = files;
}

void TestPresetTransfer::cleanupTestCase()
{
    delete files;
}

// A device that answers every transfer line at once still gets the next one
// only after the pacing: the transfer's pace is the client's.
void TestPresetTransfer::transferLinesKeepThePacing()
{
    // Far above the 1 ms the other tests use, so a line sent without the pause stands out clearly.
    constexpr int kPacingMs = 100;
    Session s;
    QVERIFY(s.login());
    const TimingOverride slow{{timing::sendPacingMs, kPacingMs}};
    // Lines up to here went out during login at the fast pace and are left out of the check.
    const int from = s.dev.lines().size();
    // 1536 bytes are three chunks of 512, in either direction.
    s.images.insert(2, randomImage(1536));
    s.client.export_ready(2, nextFileName());
    QTRY_VERIFY_WITH_TIMEOUT(s.callback.contains(kExportReceived), kWaitMs);
    s.client.setImportFileName(QStringLiteral("Live.r53p"));
    s.client.setTransferBuffer(randomImage(1536));
    s.client.import_ready(3);
    QTRY_VERIFY_WITH_TIMEOUT(s.callback.contains(kImportFinished), kWaitMs);

    const QStringList lines = s.dev.lines();
    // Has one entry per received line, at the same index as in lines.
    const QList<qint64> quiet = s.dev.quietBeforeLines();
    QCOMPARE(lines.filter(QStringLiteral("CID:EXPORTDATA")).size(), 4); // 3 chunks and the end
    QCOMPARE(lines.filter(QStringLiteral("SET CID:IMPORTDATA")).size(), 3);
    // The timer never fires early; the fake's clock reads whole ms.
    for (int i = from; i < lines.size(); ++i)
        QVERIFY2(quiet.at(i) >= kPacingMs - 1,
                 qPrintable(QStringLiteral("%1 ms before %2").arg(quiet.at(i)).arg(lines.at(i).left(40))));
}

void TestPresetTransfer::importAnswerRepeated_data()
{
    // For the 1536-byte image step 0 is the start, 1 to 3 are the chunks and 4 is the end line.
    QTest::addColumn<int>("step");
    QTest::newRow("start answered twice") << 0;
    QTest::newRow("first chunk answered twice") << 1;
    QTest::newRow("last chunk answered twice") << 3;
}

// An answer that comes twice in one read (as after a resend) answers one
// line: the chunk it would move on to has not gone out yet. Every chunk
// goes out once, in order, and the import still ends.
void TestPresetTransfer::importAnswerRepeated()
{
    QFETCH(int, step);
    Session s;
    s.hook = [step](int at, const QByteArray& normal) { return at == step ? normal + normal : normal; };
    QVERIFY(s.login());
    const QByteArray image = randomImage(1536);
    s.client.setImportFileName(QStringLiteral("Live.r53p"));
    s.client.setTransferBuffer(image);
    s.client.import_ready(3);
    // An import that breaks off reports a UI message instead of finishing, so either one ends the
    // wait.
    QTRY_VERIFY_WITH_TIMEOUT(s.callback.contains(kImportFinished) || s.callback.contains(kUiMessage), kWaitMs);

    QCOMPARE(s.callback.count(kUiMessage), 0);
    QCOMPARE(s.callback.lastData(kImportFinished), QStringLiteral("NO:3:NAME:Live.r53p"));
    QList<qint64> seen;
    QByteArray joined;
    for (const ImportChunk& c : importChunks(s.dev.received())) {
        seen << c.offset;
        joined += c.bytes;
    }
    // If the second copy of an answer were counted, an offset would be skipped here or the end
    // would come early.
    QCOMPARE(seen, (QList<qint64>{0, 0x200, 0x400}));
    QCOMPARE(joined, image);
    QCOMPARE(s.dev.lines().filter(QStringLiteral("SET CID:IMPORTEND")).size(), 1);
    // The end line is also the last line of all: the surplus answer set off nothing more.
    QCOMPARE(s.lastIndexOfLine(QStringLiteral("SET CID:IMPORTEND IMPORT/PRESET/3:END")), s.dev.lines().size() - 1);
    QCOMPARE(s.client.getTransferState(), int(MixerProtocol::TransferIdle));
    QTRY_VERIFY_WITH_TIMEOUT(!s.client.isWaitingReply(), kWaitMs);
}

// The same for an export: a chunk's answer twice asks for one next chunk,
// and the file is the image.
void TestPresetTransfer::exportAnswerRepeated()
{
    Session s;
    const QByteArray image = randomImage(1536);
    s.images.insert(1, image);
    // Step 1 is the first chunk. Its copy repeats offset 0 at a time when the client already has
    // those 512 bytes.
    s.hook = [](int step, const QByteArray& normal) { return step == 1 ? normal + normal : normal; };
    QVERIFY(s.login());
    exportsWhole(s, nextFileName(), image);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(s.dev.lines().filter(QStringLiteral("GET CID:EXPORTDATA")).size(), 4); // 3 chunks and the end
    QCOMPARE(s.client.getTransferState(), int(MixerProtocol::TransferIdle));
}

// Sizes around the 512-byte chunk limit. 513 needs a second chunk for its single last byte, while
// 1024 ends exactly on a boundary and must not add an empty third one.
void TestPresetTransfer::importSizes_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<qint64>>("offsets");
    // An empty image sends no data line, but the start with SIZE:0 and the end still go out and
    // the import counts as finished.
    QTest::newRow("0") << 0 << QList<qint64>{};
    QTest::newRow("1") << 1 << QList<qint64>{0};
    QTest::newRow("512") << 512 << QList<qint64>{0};
    QTest::newRow("513") << 513 << QList<qint64>{0, 0x200};
    QTest::newRow("1024") << 1024 << QList<qint64>{0, 0x200};
    QTest::newRow("4096") << 4096 << QList<qint64>{0, 0x200, 0x400, 0x600, 0x800, 0xa00, 0xc00, 0xe00};
}

void TestPresetTransfer::importSizes()
{
    QFETCH(int, size);
    QFETCH(QList<qint64>, offsets);
    Session s;
    QVERIFY(s.login());
    const QByteArray image = randomImage(size);
    s.client.setImportFileName(QStringLiteral("Live.r53p"));
    s.client.setTransferBuffer(image);
    s.client.import_ready(3);
    QTRY_VERIFY_WITH_TIMEOUT(s.callback.contains(kImportFinished), kWaitMs);

    QCOMPARE(s.callback.lastData(kImportFinished), QStringLiteral("NO:3:NAME:Live.r53p"));
    QCOMPARE(s.callback.count(kUiMessage), 0);
    QCOMPARE(s.client.getTransferState(), int(MixerProtocol::TransferIdle));
    const int start = s.indexOfLine(QStringLiteral("SET IMPORT/PRESET/"));
    // The space behind the tag belongs to the line. The size is the whole image's in hex, such as
    // 201 for 513 bytes.
    QCOMPARE(s.dev.lines().at(start), QStringLiteral("SET IMPORT/PRESET/3:STA SIZE:%1 CID:IMPORTSTART ")
                                          .arg(QString::fromLatin1(hex(size))));
    const QList<ImportChunk> chunks = importChunks(s.dev.received());
    QList<qint64> seen;
    QByteArray joined;
    for (const ImportChunk& c : chunks) {
        seen << c.offset;
        QVERIFY(c.size <= PresetTransfer::importChunkBytes);
        joined += c.bytes;
    }
    // The offsets prove order and completeness, and the joined bytes prove the content; a repeated
    // or missing chunk fails the first of the two.
    QCOMPARE(seen, offsets);
    QCOMPARE(joined, image);
    QCOMPARE(s.lastIndexOfLine(QStringLiteral("SET CID:IMPORTEND IMPORT/PRESET/3:END")),
             s.dev.lines().size() - 1);
}

void TestPresetTransfer::importRefused_data()
{
    // The image in this test has 1024 bytes, so step 3 is the answer to the end line and step 0
    // the answer to the start.
    QTest::addColumn<int>("step");
    QTest::addColumn<QByteArray>("answer");
    // The end answer with an error item, and the in-process device's refusal
    // of a start it cannot take.
    QTest::newRow("end :ERR1") << 3 << QByteArray("OK SET CID:IMPORTEND:ERR1 \r\n");
    // The end tag itself is clean here and the error hangs on a different item of the same line;
    // the import must fail all the same.
    QTest::newRow("end, error in another item") << 3 << QByteArray("OK SET PRESET/3:ERR1 CID:IMPORTEND \r\n");
    // This refusal carries the end's tag although the start was asked, and it has an extra SET in
    // front. It must stop the import before any data goes out.
    QTest::newRow("start refused") << 0 << QByteArray("SET OK SET CID:IMPORTEND:ERR1\r\n");
}

void TestPresetTransfer::importRefused()
{
    QFETCH(int, step);
    QFETCH(QByteArray, answer);
    Session s;
    s.hook = [&](int at, const QByteArray& normal) { return at == step ? answer : normal; };
    QVERIFY(s.login());
    s.client.setImportFileName(QStringLiteral("Live.r53p"));
    s.client.setTransferBuffer(randomImage(1024));
    s.client.import_ready(3);
    // Waits for the second of the two notices, so that both are there when the list is compared.
    QTRY_VERIFY_WITH_TIMEOUT(s.callback.contains(kHideBusy), kWaitMs);

    QCOMPARE(s.callback.notices(),
             (QList<RecordingCallback::Notice>{{kUiMessage, "IMPORT ERROR"}, {kHideBusy, "IMPORT"}}));
    QCOMPARE(s.client.getTransferState(), int(MixerProtocol::TransferIdle));
    // A refused start lets no chunk out. A refused end comes after both chunks of the 1024 bytes
    // were sent.
    QCOMPARE(importChunks(s.dev.received()).size(), step == 0 ? 0 : 2);
    // The client goes on.
    QVERIFY(s.heartbeatAnswered());
}

void TestPresetTransfer::exportRoundTrip_data()
{
    QTest::addColumn<QList<int>>("chunkSizes");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // The item the added NOTIFY should bring up; empty when the row adds none.
    QTest::addColumn<QString>("item");
    QTest::newRow("512-byte chunks") << QList<int>{512} << QByteArray() << QByteArray() << QString();
    QTest::newRow("uneven chunks") << QList<int>{1, 700, 3, 1000, 255} << QByteArray() << QByteArray() << QString();
    // Fields are read inside the answer's own line only.
    QTest::newRow("notify holding SIZE: before the start answer")
        << QList<int>{512} << QByteArray("NOTIFY PRESET/1/NAME:\"SIZE:7fffffff\"\r\n") << QByteArray()
        << QStringLiteral("PRESET/1/NAME:\"SIZE:7fffffff\"");
    // The quoted name contains the text of a whole end answer. Taken for one, it would end the
    // export with most of the image missing.
    QTest::newRow("notify holding a data tag before a chunk")
        << QList<int>{512} << QByteArray("NOTIFY PRESET/2/NAME:\"a CID:EXPORTDATA EXPORT/PRESET/1:END\"\r\n")
        << QByteArray() << QStringLiteral("PRESET/2/NAME:\"a CID:EXPORTDATA EXPORT/PRESET/1:END\"");
    // This line follows the chunk's own line end in the same answer, so it must be left over after
    // the chunk and then read as a line.
    QTest::newRow("notify behind a chunk") << QList<int>{512} << QByteArray()
                                           << QByteArray("NOTIFY PRESET/4/LOCK:ON\r\n")
                                           << QStringLiteral("PRESET/4/LOCK:ON");
}

void TestPresetTransfer::exportRoundTrip()
{
    QFETCH(QList<int>, chunkSizes);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(QString, item);
    Session s;
    const QByteArray image = randomImage();
    s.images.insert(1, image);
    s.chunkSizes = chunkSizes;
    // The notice goes with the start answer, or with the second chunk.
    const int at = before.contains("SIZE:") ? 0 : 2;
    // Rows without a NOTIFY have both texts empty, so the answer is unchanged for them whatever
    // the step.
    s.hook = [&](int step, const QByteArray& normal) { return step == at ? before + normal + after : normal; };
    QVERIFY(s.login());
    exportsWhole(s, nextFileName(), image);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(s.client.getTransferState(), int(MixerProtocol::TransferIdle));
    QVERIFY(!s.client.isWaitingReply());
    // The NOTIFY must still reach the models, not just be kept out of the transfer.
    if (!item.isEmpty())
        QVERIFY(s.items.contains(item));
    // One start request shows that the export went through in one go and was not begun again.
    QCOMPARE(s.dev.lines().filter(QStringLiteral("CID:EXPORTSTART")).size(), 1);
}

void TestPresetTransfer::exportCutAnywhere_data()
{
    // Where every export answer is cut, found in the answer itself: inside
    // its tag, inside a number, right after "BIN:", inside the data, before
    // its line end (or inside "END"), between CR and LF.
    QTest::addColumn<QStringList>("cuts");
    QTest::newRow("inside the tag") << QStringList{"tag"};
    QTest::newRow("inside the size") << QStringList{"size"};
    QTest::newRow("right after BIN:") << QStringList{"bin"};
    QTest::newRow("inside the data") << QStringList{"data"};
    QTest::newRow("before the line end") << QStringList{"end-2"};
    QTest::newRow("between CR and LF") << QStringList{"end-1"};
    // The names are in stream order. The end answer has no SIZE or BIN part, so only "tag",
    // "end-2" and "end-1" apply to it.
    QTest::newRow("all at once") << QStringList{"tag", "size", "bin", "data", "end-2", "end-1"};
}

// A device whose every export answer TCP delivers in pieces: each answer is
// assembled, and the file holds the image byte for byte.
void TestPresetTransfer::exportCutAnywhere()
{
    QFETCH(QStringList, cuts);
    Session s;
    const QByteArray image = randomImage();
    s.images.insert(1, image);
    // The 1-byte chunk is the narrowest case: there the cut "inside the data" falls on the same
    // place as the one after "BIN:".
    s.chunkSizes = {512, 700, 1};
    QVERIFY(s.login());
    s.dev.setCutter(
        [cuts](const QByteArray& answer) {
            // An empty list leaves an answer uncut, so heartbeats and other plain answers come in
            // one piece.
            if (!answer.contains("CID:EXPORT"))
                return QList<int>();
            // Stays -1 for the start and end answers, which turns off the cuts that need data. For
            // "size", adding 6 passes "SIZE:" and one digit, as in "SIZE:2" and "00". For "data",
            // the 7 takes off " BIN:" and CR LF: a 512-byte chunk is cut 256 bytes in.
            const int bin = answer.indexOf(" BIN:");
            QList<int> at;
            for (const QString& cut : cuts) {
                if (cut == QLatin1String("tag"))
                    at << answer.indexOf("CID:EXPORT") + 6;
                else if (cut == QLatin1String("size") && answer.contains("SIZE:"))
                    at << answer.indexOf("SIZE:") + 6;
                else if (cut == QLatin1String("bin") && bin >= 0)
                    at << bin + 5;
                else if (cut == QLatin1String("data") && bin >= 0)
                    at << bin + 5 + (answer.size() - bin - 7) / 2;
                else if (cut == QLatin1String("end-2"))
                    at << answer.size() - 2;
                else if (cut == QLatin1String("end-1"))
                    at << answer.size() - 1;
            }
            return at;
        },
        40);
    exportsWhole(s, nextFileName(), image);
    if (QTest::currentTestFailed())
        return;
    // One request per answer: nothing was resent or asked twice.
    QCOMPARE(s.dev.lines().filter(QStringLiteral("CID:EXPORTDATA")).size(), s.step);
    // A plain command right after the export would be misread if a piece of an answer had been
    // left in the buffer.
    QVERIFY(s.heartbeatAnswered());
}

// An answer for another preset, cut in its head: the export fails once its
// line is whole, and no part of that line is taken for the answer to the
// commands queued behind the export (the device counts them).
void TestPresetTransfer::exportFaultCutInItsHead()
{
    Session s;
    s.images.insert(1, randomImage());
    s.hook = [](int step, const QByteArray& normal) {
        // SIZE:10 is hex for the 16 bytes that follow, so the answer is well formed and only its
        // preset number is wrong.
        return step == 1 ? "OK GET CID:EXPORTDATA EXPORT/PRESET/2:BIN SIZE:10 OFFSET:0 BIN:" + QByteArray(16, 'a') + "\r\n"
                         : normal;
    };
    QVERIFY(s.login());
    // With slow answers, a command sent too early would overlap the one before it and show up in
    // maxInFlight().
    s.dev.setAnswerDelay(100);
    s.dev.setCutter(
        [](const QByteArray& answer) {
            // The 9 is the length of "PRESET/2:", so the first piece ends where the wrong number
            // is already readable but no data has come. In an answer without this text the search
            // gives -1 and the cut falls at byte 8.
            return QList<int>{answer.indexOf("PRESET/2:B") + 9};
        },
        40);
    const QString name = nextFileName();
    s.client.export_ready(1, name);
    // The event loop has not run since the export was asked for, so both heartbeats queue behind
    // it and this count holds no answer of theirs.
    const int before = s.items.count(kDeviceName);
    s.client.sendHeartBeat();
    s.client.sendHeartBeat();
    QTRY_VERIFY_WITH_TIMEOUT(s.items.count(kDeviceName) == before + 2, kWaitMs);

    QCOMPARE(s.callback.notices(), (QList<RecordingCallback::Notice>{{kExportError, name}}));
    // The second heartbeat waited for the first one's answer. If a rest of the refused line had
    // passed for an answer, two commands would have been out at once.
    QCOMPARE(s.dev.maxInFlight(), 1);
    QVERIFY(!QFile::exists(exportedPath(name)));
}

// Each row lists the answers by step, the start first. All of them must end in one export error
// and no file.
void TestPresetTransfer::exportHostile_data()
{
    QTest::addColumn<QList<QByteArray>>("answers");
    // The common head of a data answer for preset 1; the rows add their own size, offset and
    // bytes.
    const QByteArray data("OK GET CID:EXPORTDATA EXPORT/PRESET/1:BIN ");
    // A readable total of 0x1000, or 4096 bytes, for rows whose fault lies in a later answer.
    const QByteArray start("OK GET CID:EXPORTSTART SIZE:1000\r\n");
    QTest::newRow("SIZE:7fffffff") << QList<QByteArray>{"OK GET CID:EXPORTSTART SIZE:7fffffff\r\n"};
    QTest::newRow("SIZE:ffffffff") << QList<QByteArray>{"OK GET CID:EXPORTSTART SIZE:ffffffff\r\n"};
    QTest::newRow("SIZE over 64 bits") << QList<QByteArray>{"OK GET CID:EXPORTSTART SIZE:1ffffffffffffffff\r\n"};
    QTest::newRow("SIZE:zz") << QList<QByteArray>{"OK GET CID:EXPORTSTART SIZE:zz\r\n"};
    QTest::newRow("SIZE:0") << QList<QByteArray>{"OK GET CID:EXPORTSTART SIZE:0\r\n"};
    QTest::newRow("SIZE missing") << QList<QByteArray>{"OK GET CID:EXPORTSTART\r\n"};
    // 0x100001 is one byte more than 1 MiB.
    QTest::newRow("SIZE above 1 MiB") << QList<QByteArray>{"OK GET CID:EXPORTSTART SIZE:100001\r\n"};
    QTest::newRow("OFFSET:-10") << QList<QByteArray>{start, data + "SIZE:10 OFFSET:-10 BIN:" + QByteArray(16, 'a') + "\r\n"};
    QTest::newRow("offset + size past the total")
        << QList<QByteArray>{"OK GET CID:EXPORTSTART SIZE:10\r\n", data + "SIZE:11 OFFSET:0 BIN:" + QByteArray(17, 'a')};
    // The chunk is empty and would write nothing, yet its offset lies far outside the 16-byte
    // total and has to be refused.
    QTest::newRow("offset past the total")
        << QList<QByteArray>{"OK GET CID:EXPORTSTART SIZE:10\r\n", data + "SIZE:0 OFFSET:ffffffff BIN:\r\n"};
    // Nothing has arrived yet, so the chunk should begin at 0, not at 0x20.
    QTest::newRow("gap before the chunk")
        << QList<QByteArray>{start, data + "SIZE:10 OFFSET:20 BIN:" + QByteArray(16, 'a') + "\r\n"};
    // Each answer is fine on its own; the fault is that the end comes after 2048 of 4096 bytes.
    QTest::newRow("short image at the end")
        << QList<QByteArray>{start, data + "SIZE:800 OFFSET:0 BIN:" + QByteArray(0x800, 'a') + "\r\n",
                             "OK GET CID:EXPORTDATA EXPORT/PRESET/1:END"};
    QTest::newRow("neither data nor end") << QList<QByteArray>{start, "OK GET CID:EXPORTDATA EXPORT/PRESET/1:X"};
    QTest::newRow("another preset")
        << QList<QByteArray>{start, "OK GET CID:EXPORTDATA EXPORT/PRESET/2:BIN SIZE:10 OFFSET:0 BIN:"
                                        + QByteArray(16, 'a') + "\r\n"};
    // Each empty chunk lies within the total but brings the export no further. The client has to
    // give up by the tenth, because after that no answer comes.
    QTest::newRow("endless empty chunks")
        << QList<QByteArray>{start, data + "SIZE:0 OFFSET:0 BIN:\r\n", data + "SIZE:0 OFFSET:0 BIN:\r\n",
                             data + "SIZE:0 OFFSET:0 BIN:\r\n", data + "SIZE:0 OFFSET:0 BIN:\r\n",
                             data + "SIZE:0 OFFSET:0 BIN:\r\n", data + "SIZE:0 OFFSET:0 BIN:\r\n",
                             data + "SIZE:0 OFFSET:0 BIN:\r\n", data + "SIZE:0 OFFSET:0 BIN:\r\n",
                             data + "SIZE:0 OFFSET:0 BIN:\r\n", data + "SIZE:0 OFFSET:0 BIN:\r\n"};
}

void TestPresetTransfer::exportHostile()
{
    QFETCH(QList<QByteArray>, answers);
    Session s;
    s.images.insert(1, randomImage());
    // Beyond the row's list nothing is answered. With time-outs kept out of the test, the error
    // must therefore come from the listed answers.
    s.hook = [&](int step, const QByteArray&) { return step < answers.size() ? answers.at(step) : QByteArray(); };
    QVERIFY(s.login());
    const QString name = nextFileName();
    s.client.export_ready(1, name);
    QTRY_VERIFY_WITH_TIMEOUT(s.callback.contains(kExportError), kWaitMs);

    QCOMPARE(s.callback.notices(), (QList<RecordingCallback::Notice>{{kExportError, name}}));
    // A failed export must leave nothing under the chosen name, not even a part of the image.
    QVERIFY(!QFile::exists(exportedPath(name)));
    QCOMPARE(s.client.getTransferState(), int(MixerProtocol::TransferIdle));
    QCOMPARE(s.client.isWaitingReply(), false);
    // The client goes on.
    QVERIFY(s.heartbeatAnswered());
}

void TestPresetTransfer::exportAnswerFramedWhole_data()
{
    // The export of preset 1 has a total of 0x30 bytes; after the start
    // answer these bytes come, then a NOTIFY.
    QTest::addColumn<QByteArray>("answers");
    QTest::addColumn<QString>("outcome");
    // kSetLines has 37 bytes, so 11 bytes of padding make the full 0x30, or 48.
    const QByteArray whole = kSetLines + QByteArray(0x30 - kSetLines.size(), 'x');
    // The matching size text, "25" for 37 bytes.
    const QByteArray head = hex(kSetLines.size());
    QTest::newRow("another preset")
        << dataAnswer(2, head, "0", kSetLines) << "failed answer for another preset";
    QTest::newRow("unreadable offset")
        << dataAnswer(1, head, "-0", kSetLines) << "failed no readable offset";
    // 0x20 + 0x25 is 0x45, beyond the total of 0x30, though the size alone would fit.
    QTest::newRow("past the total")
        << dataAnswer(1, head, "20", kSetLines) << "failed chunk past the total size";
    QTest::newRow("answer without its line end for another preset")
        << dataAnswer(2, head, "0", kSetLines).chopped(2) << "failed answer for another preset";
    // With no line end between END and NOTIFY, a reader that waits for CR LF would swallow the
    // NOTIFY.
    QTest::newRow("END glued to a NOTIFY")
        << dataAnswer(1, "30", "0", whole) + "OK GET CID:EXPORTDATA EXPORT/PRESET/1:END"
        << "done";
    QTest::newRow("END and its line end")
        << dataAnswer(1, "30", "0", whole) + "OK GET CID:EXPORTDATA EXPORT/PRESET/1:END \r\n"
        << "done";
}

// Through the one read loop, cut into two reads at every byte: a refused
// data answer goes whole, its data with it, and an END answer takes no more
// than its own line end. What follows is read as lines.
void TestPresetTransfer::exportAnswerFramedWhole()
{
    QFETCH(QByteArray, answers);
    QFETCH(QString, outcome);
    const QByteArray stream = "OK GET CID:EXPORTSTART SIZE:30\r\n" + answers + "NOTIFY A:1\r\n";
    // Both ends are included: a cut at 0 or at the full size leaves one read empty, which is the
    // case of everything arriving at once.
    for (int at = 0; at <= stream.size(); ++at) {
        // Transfer and reader both carry state from read to read, so each cut starts with new
        // ones.
        PresetTransfer t;
        ReplyReader reader(t);
        // Before the first read, as the answers are judged against the preset that was asked for.
        t.startExport(1);
        // Collects only how the export ended; accepted answers in between add nothing. Comparing
        // with one entry also catches an outcome reported twice.
        QStringList seen;
        QStringList lines;
        // Frames are drained after each read, so the reader has to decide with just the first part
        // in hand and then resume correctly with the second.
        for (const QByteArray& read : {stream.left(at), stream.mid(at)}) {
            reader.feed(read);
            ReplyReader::Frame frame;
            while (reader.next(frame, false)) {
                // A line of blanks is no line to the reply parser.
                if (frame.kind == ReplyReader::Frame::Line && !frame.line.trimmed().isEmpty())
                    lines << frame.line;
                else if (frame.step.kind == PresetTransfer::Step::Failed)
                    seen << "failed " + frame.step.reason;
                else if (frame.step.kind == PresetTransfer::Step::Done)
                    seen << "done";
            }
        }
        const QString where = QStringLiteral("cut at %1").arg(at);
        QVERIFY2(seen == QStringList{outcome}, qPrintable(where + ": " + seen.join(" | ")));
        QVERIFY2(lines == QStringList{"NOTIFY A:1"}, qPrintable(where + ": " + lines.join(" | ")));
        // Nothing may stay in the buffer, where it would be put in front of the next answer.
        QVERIFY2(reader.pendingSize() == 0, qPrintable(where));
    }
}

void TestPresetTransfer::refusedAnswerLeavesOneInFlight_data()
{
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<QByteArray>("cutAfter"); // the answer is also cut behind this text
    const QByteArray size = hex(kSetLines.size());
    // The cut falls between the CR and LF of a line inside the data.
    QTest::newRow("another preset, cut inside the data")
        << dataAnswer(2, size, "0", kSetLines) << QByteArray("SET A:1\r");
    QTest::newRow("unreadable offset, cut in the head") << dataAnswer(1, size, "zz", kSetLines)
                                                         << QByteArray("OFFS");
    // Both pieces begin or end at a line end of the data, so the second piece, taken alone, looks
    // like a new answer.
    QTest::newRow("past the total, cut between two lines of data")
        << dataAnswer(1, size, "ffff", kSetLines) << QByteArray("SET B:2\r\n");
}

// A refused answer's data holds CR LF lines; none of them is taken for the
// answer to a command queued behind the export, which go one at a time.
void TestPresetTransfer::refusedAnswerLeavesOneInFlight()
{
    QFETCH(QByteArray, refused);
    QFETCH(QByteArray, cutAfter);
    Session s;
    s.images.insert(1, randomImage());
    s.hook = [refused](int step, const QByteArray& normal) { return step == 1 ? refused : normal; };
    QVERIFY(s.login());
    s.dev.setAnswerDelay(100);
    s.dev.setCutter(
        [cutAfter](const QByteArray& answer) {
            const int at = answer.indexOf(cutAfter);
            // Cuts right behind the text. Answers that do not contain it are sent whole.
            return at < 0 ? QList<int>() : QList<int>{at + cutAfter.size()};
        },
        40);
    const QString name = nextFileName();
    // Matches the three commands below by their numeric tags. The lines already sent are counted
    // first, since login may have asked for the same items.
    const QRegularExpression behind("^GET DEVICE/(NAME|SERIAL) CID:\\d+$");
    const int sentBefore = s.dev.lines().filter(behind).size();
    const int namesBefore = s.items.count(kDeviceName);
    s.client.export_ready(1, name);
    s.client.sendHeartBeat();
    s.client.setGetCommand(QStringLiteral("DEVICE/SERIAL"));
    s.client.sendHeartBeat();
    // The second heartbeat is the last in the queue, so once it is answered the serial request
    // between the two has had its turn as well.
    QTRY_VERIFY_WITH_TIMEOUT(s.items.count(kDeviceName) == namesBefore + 2 && !s.client.isWaitingReply(), kWaitMs);

    QCOMPARE(s.callback.notices(), (QList<RecordingCallback::Notice>{{kExportError, name}}));
    QCOMPARE(s.dev.maxInFlight(), 1);
    // Each command went once, and nothing of the data reached the models.
    QCOMPARE(s.dev.lines().filter(behind).size(), sentBefore + 3);
    QVERIFY2(!s.items.contains(kDataTagItem), qPrintable(s.items.join(' ')));
}

void TestPresetTransfer::exportWriteRefused()
{
    // Exported files are never overwritten: a name taken since it was
    // chosen fails the export and keeps the file.
    const QString name = nextFileName();
    // Puts a file in place before the export starts, under the very name the export will use.
    QFile taken(exportedPath(name));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("mine");
    taken.close();
    Session s;
    s.images.insert(2, randomImage());
    QVERIFY(s.login());
    s.client.export_ready(2, name);
    QTRY_VERIFY_WITH_TIMEOUT(s.callback.contains(kExportError) || s.callback.contains(kExportReceived), kWaitMs);
    QCOMPARE(s.callback.notices(), (QList<RecordingCallback::Notice>{{kExportError, name}}));
    // Read back to show that the refused export neither replaced nor lengthened the file.
    QVERIFY(taken.open(QIODevice::ReadOnly));
    QCOMPARE(taken.readAll(), QByteArray("mine"));
}

void TestPresetTransfer::importTagsOnlyInTheirState()
{
    // The end tag stands inside a quoted preset name, where it is text and no answer.
    const QByteArray notify("NOTIFY PRESET/1/NAME:\"x CID:IMPORTEND\"\r\n");
    const QString item = QStringLiteral("PRESET/1/NAME:\"x CID:IMPORTEND\"");
    Session s;
    bool hold = true;
    // The first chunk's answer is held back: the import waits in state 5.
    s.hook = [&](int step, const QByteArray& normal) { return step == 1 && hold ? QByteArray() : normal; };
    QVERIFY(s.login());

    // Idle.
    int lines = s.dev.lines().size();
    s.dev.sendRaw(notify);
    // Once the item has arrived the line was fully handled, so the checks that follow cannot pass
    // merely because it was still on its way.
    QTRY_VERIFY_WITH_TIMEOUT(s.items.count(item) == 1, kWaitMs);
    QCOMPARE(s.dev.lines().size(), lines);
    QCOMPARE(s.client.getTransferState(), int(MixerProtocol::TransferIdle));
    QVERIFY(s.callback.notices().isEmpty());

    // Sending.
    s.client.setImportFileName(QStringLiteral("Live.r53p"));
    s.client.setTransferBuffer(randomImage(1024));
    s.client.import_ready(4);
    // Of the two chunks the first has gone out and its answer is withheld, so the import stays put
    // while the NOTIFY is sent.
    QTRY_VERIFY_WITH_TIMEOUT(importChunks(s.dev.received()).size() == 1, kWaitMs);
    QCOMPARE(s.client.getTransferState(), int(MixerProtocol::ImportSending));
    lines = s.dev.lines().size();
    s.dev.sendRaw(notify);
    QTRY_VERIFY_WITH_TIMEOUT(s.items.count(item) == 2, kWaitMs);
    // A NOTIFY mistaken for an answer would have released the second chunk or the end line.
    QCOMPARE(s.dev.lines().size(), lines);
    QCOMPARE(s.client.getTransferState(), int(MixerProtocol::ImportSending));
    QVERIFY(s.callback.notices().isEmpty());

    // The real answer still carries the import to its end.
    hold = false;
    // Stands in for the withheld answer. The second chunk and the end are then answered in the
    // normal way.
    s.dev.sendRaw("OK SET CID:IMPORTDATA \r\n");
    QTRY_VERIFY_WITH_TIMEOUT(s.callback.contains(kImportFinished), kWaitMs);
    QCOMPARE(importChunks(s.dev.received()).size(), 2);
    QCOMPARE(s.callback.lastData(kImportFinished), QStringLiteral("NO:4:NAME:Live.r53p"));
}

void TestPresetTransfer::queuedCommandWaitsForTransfer_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::newRow("export") << true;
    QTest::newRow("import") << false;
}

void TestPresetTransfer::queuedCommandWaitsForTransfer()
{
    QFETCH(bool, exporting);
    Session s;
    // 1500 bytes are three chunks, 512, 512 and 476, so more transfer lines are still to come when
    // the heartbeat is queued.
    s.images.insert(1, randomImage(1500));
    // Queued while the transfer's first answer is on its way.
    s.act = [&](int step) {
        if (step == 1)
            s.client.sendHeartBeat();
    };
    QVERIFY(s.login());
    // The search for the heartbeat starts here, so a DEVICE/NAME request from the login is not
    // mistaken for it.
    const int loginLines = s.dev.lines().size();
    const int names = s.items.count(kDeviceName);
    const QString name = nextFileName();
    if (exporting) {
        s.client.export_ready(1, name);
    } else {
        s.client.setImportFileName(name);
        s.client.setTransferBuffer(randomImage(1500));
        s.client.import_ready(1);
    }
    QTRY_VERIFY_WITH_TIMEOUT(s.items.count(kDeviceName) > names, kWaitMs);

    QCOMPARE(s.callback.names(),
             QStringList{exporting ? kExportReceived : kImportFinished});
    const QString last = exporting ? QStringLiteral("GET CID:EXPORTDATA") : QStringLiteral("SET CID:IMPORTEND");
    const int heartbeat = s.indexOfLine(QStringLiteral("GET DEVICE/NAME"), loginLines);
    QVERIFY(heartbeat > 0);
    // Directly behind the last transfer line: the heartbeat neither broke into the dialogue nor
    // was put off longer than needed.
    QCOMPARE(heartbeat, s.lastIndexOfLine(last) + 1);
    QCOMPARE(heartbeat, s.dev.lines().size() - 1);
}

void TestPresetTransfer::connectionLostMidTransfer_data()
{
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<bool>("deviceDrops");
    QTest::newRow("device drops after the second export chunk") << true << true;
    QTest::newRow("device drops after the first import chunk") << false << true;
    QTest::newRow("client disconnects mid-export") << true << false;
    QTest::newRow("client disconnects mid-import") << false << false;
}

void TestPresetTransfer::connectionLostMidTransfer()
{
    QFETCH(bool, exporting);
    QFETCH(bool, deviceDrops);
    Session s;
    s.images.insert(1, randomImage());
    // Chosen so that a part of the image has already been transferred when the connection goes.
    const int dropAt = exporting ? 2 : 1;
    // The hook fires once; otherwise the transfer after the reconnect would be cut off too.
    bool armed = true;
    s.hook = [&](int step, const QByteArray& normal) {
        if (!armed || step != dropAt)
            return normal;
        armed = false;
        if (deviceDrops) {
            // Sent by hand because an answer returned from the hook would come after the
            // disconnect. The client gets the chunk first and then the loss.
            s.dev.sendRaw(normal);
            s.dev.disconnectClient();
        } else {
            // Put off to the next turn of the event loop, so the client does not disconnect while
            // the device is still handling its line.
            QTimer::singleShot(0, &s.client, [&] { s.client.disconnectFromServer(); });
        }
        return QByteArray();
    };
    QVERIFY(s.login());
    const QString name = nextFileName();
    if (exporting) {
        s.client.export_ready(1, name);
    } else {
        s.client.setImportFileName(name);
        s.client.setTransferBuffer(randomImage(2048));
        s.client.import_ready(1);
    }
    const QString error = exporting ? kExportError : kUiMessage;
    QTRY_VERIFY_WITH_TIMEOUT(s.callback.contains(error), kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!s.dev.isClientConnected(), kWaitMs);
    QCOMPARE(s.client.getTransferState(), int(MixerProtocol::TransferIdle));
    // The image is dropped with the connection, so a later transfer cannot pick up leftovers.
    QVERIFY(s.client.getTransferBuffer().isEmpty());
    QCOMPARE(s.callback.count(error), 1);
    if (!exporting) {
        QCOMPARE(s.callback.lastData(kUiMessage), QStringLiteral("IMPORT ERROR"));
        QCOMPARE(s.callback.lastData(kHideBusy), QStringLiteral("IMPORT"));
    }
    QVERIFY(!s.callback.contains(kExportReceived) && !s.callback.contains(kImportFinished));
    QVERIFY(!QFile::exists(exportedPath(name)));

    QVERIFY(s.connectAgain());
    // The new login must not report the old failure a second time.
    QCOMPARE(s.callback.count(error), 1);
    // And the next transfer runs.
    if (exporting) {
        // A fresh name, so the result does not depend on what the broken export did with the first
        // one.
        const QString again = nextFileName();
        s.client.export_ready(1, again);
        QTRY_VERIFY_WITH_TIMEOUT(s.callback.contains(kExportReceived), kWaitMs);
        QFile f(exportedPath(again));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), s.images.value(1));
    }
}

void TestPresetTransfer::queuedTransfersKeepTheirRequests()
{
    Session s;
    s.images.insert(1, randomImage(1000));
    s.images.insert(2, randomImage(3000));
    QVERIFY(s.login());
    // All asked for behind an outstanding command; the hub's staging then
    // changes before any of them starts.
    s.client.setGetCommand(QStringLiteral("DEVICE/NAME"));
    const QString first = nextFileName();
    const QString second = nextFileName();
    // Each request has to carry its own number and name; 1000 and 3000 bytes make a mix-up visible
    // in the files.
    s.client.export_ready(1, first);
    s.client.export_ready(2, second);
    const QByteArray image = randomImage(700);
    s.client.setImportFileName(QStringLiteral("Live.r53p"));
    s.client.setTransferBuffer(image);
    s.client.import_ready(5);
    // Replaces name and buffer while the import is still queued. It must go out with what was set
    // when import_ready was called.
    s.client.setImportFileName(QStringLiteral("Other.r53p"));
    s.client.setTransferBuffer(QByteArray(10, 'x'));
    QTRY_VERIFY_WITH_TIMEOUT(s.callback.notices().size() == 3, kWaitMs);

    QCOMPARE(s.callback.notices(), (QList<RecordingCallback::Notice>{{kExportReceived, first},
                                                                      {kExportReceived, second},
                                                                      {kImportFinished, "NO:5:NAME:Live.r53p"}}));
    QCOMPARE(presetfolder::content(exportedPath(first)), s.images.value(1));
    QCOMPARE(presetfolder::content(exportedPath(second)), s.images.value(2));
    QByteArray joined;
    for (const ImportChunk& c : importChunks(s.dev.received()))
        joined += c.bytes;
    // Ten 'x' bytes here would mean that the import had read the buffer only when it started.
    QCOMPARE(joined, image);
}

void TestPresetTransfer::presetSetsAreNotMerged()
{
    Session s;
    QVERIFY(s.login());
    const int from = s.dev.lines().size();
    // Queued behind an outstanding GET, so all four wait together.
    s.client.setGetCommand(QStringLiteral("DEVICE/NAME"));
    s.client.setSetCommand(QStringLiteral("ANLGIN/1/FADER:10"));
    s.client.setSetCommand(QStringLiteral("PRESET/SAVE:1"));
    s.client.setSetCommand(QStringLiteral("PRESET/1/NAME:\"Live\""));
    s.client.setSetCommand(QStringLiteral("ANLGIN/1/MUTE:ON"));
    // The GET and the four SETs. Had any been merged, fewer lines would come and this wait would
    // run out.
    QTRY_VERIFY_WITH_TIMEOUT(s.dev.lines().size() >= from + 5, kWaitMs);
    QStringList lines = s.dev.lines().mid(from);
    QCOMPARE(lines.size(), 5);
    // The numeric tag is drawn for each command and cannot be predicted, so it is taken off before
    // the comparison.
    static const QRegularExpression tag(QStringLiteral(" CID:\\d+$"));
    for (QString& line : lines)
        line.remove(tag);
    QCOMPARE(lines, (QStringList{"GET DEVICE/NAME", "SET ANLGIN/1/FADER:10", "SET PRESET/SAVE:1",
                                 "SET PRESET/1/NAME:\"Live\"", "SET ANLGIN/1/MUTE:ON"}));
}

void TestPresetTransfer::virtualStageBox()
{
    // The in-process device's ticks come from the test.
    const TimingOverride handDriven{{timing::virtualTickMs, 3600 * 1000}, {timing::guardTickMs, 3600 * 1000}};
    // Starts from an empty folder, as the checks below compare its complete list of entries.
    presetfolder::reset();
    OfflineEditedFileList offline;
    g_offlineEditedFile = &offline;
    // Runs on every way out, also when a failed check returns early, so the global does not keep
    // pointing at a local object.
    const auto unset = qScopeGuard([] { g_offlineEditedFile = nullptr; });
    {
        // Declared before client so that it outlives the client whose socket uses it; the inner
        // block ends both before the offline list goes.
        VTcp2 engine;
        RecordingCallback callback;
        MixerProtocol client;
        client.setCallback(&callback);
        // Has to be set before connectToServer(), which is where the socket turns to the
        // in-process device.
        client.tcpRetry().socket.m_engine = &engine;
        QStringList items;
        connect(&client, &MixerProtocol::readyRead, this, [&](const QString& item) { items << item; });
        VTcp& socket = client.tcpRetry().socket;
        // Replaces the timer that is set to an hour: each round handles pending events, checks the
        // condition and then gives the socket one tick. It gives up after 100 ticks, with a last
        // check for what the final tick brought.
        auto runUntil = [&](const std::function<bool()>& done) {
            for (int i = 0; i < 100; ++i) {
                // Lets the pacing's timer (0 ms here) run its send.
                QCoreApplication::processEvents();
                if (done())
                    return true;
                QTimerEvent event(socket.timerId());
                QCoreApplication::sendEvent(&socket, &event);
            }
            return done();
        };
        BPLog* log = BPLog::getInstance();
        // Returns the lines sent since its last call, because it empties the log as it reads. The
        // 10 is the length of " sendData ", and the drawn tags are removed so that lines can be
        // compared.
        auto sentLines = [&] {
            QStringList sent;
            for (QString line = log->deq(); !line.isNull(); line = log->deq()) {
                const int at = line.indexOf(QLatin1String(" sendData "));
                if (at >= 0)
                    sent << line.mid(at + 10).trimmed().remove(QRegularExpression(QStringLiteral(" CID:\\d+$")));
            }
            return sent;
        };

        // The ticks are driven by hand; between them the pause before each
        // send is over at once.
        const TimingOverride noPacing{{timing::sendPacingMs, 0}};
        client.connectToServer(QStringLiteral("127.0.0.8"), QString());
        QVERIFY(socket.isVirtual());
        QVERIFY(runUntil([&] { return items.contains(QStringLiteral("CID:INITED")); }));
        // Throws away the login's lines, so the next call returns just the commands below.
        sentLines();

        // A save and a name behind a plain SET are neither merged into it
        // nor overtaken by the SET behind them.
        client.setGetCommand(QStringLiteral("DEVICE/NAME"));
        client.setSetCommand(QStringLiteral("ANLGIN/1/GAIN:30"));
        client.setSetCommand(QStringLiteral("PRESET/SAVE:1"));
        client.setSetCommand(QStringLiteral("PRESET/1/NAME:\"Live\""));
        client.setSetCommand(QStringLiteral("ANLGIN/2/MUTE:ON"));
        // The last SET in the queue; once its item is back, the save and the name before it are
        // done.
        QVERIFY(runUntil([&] { return items.contains(QStringLiteral("ANLGIN/2/MUTE:ON")); }));
        QCOMPARE(sentLines(), (QStringList{"GET DEVICE/NAME", "SET ANLGIN/1/GAIN:30", "SET PRESET/SAVE:1",
                                           "SET PRESET/1/NAME:\"Live\"", "SET ANLGIN/2/MUTE:ON"}));
        // Slot files are numbered from 0, so preset 1 is stored as "0_" and preset 3 further down
        // as "2_".
        QCOMPARE(presetfolder::entries(), QStringList{"0_Live.r53p"});
        const QByteArray record = presetfolder::content(presetfolder::offline() + "/0_Live.r53p");
        QCOMPARE(record.size(), OfflinePresetRecord::Size);

        // Export of slot 1: the slot file's bytes, written by the client.
        const QString name = QStringLiteral("Virtual RP-53N_Live.r53p");
        client.export_ready(1, name);
        QVERIFY(runUntil([&] { return !callback.notices().isEmpty(); }));
        QCOMPARE(callback.notices(), (QList<RecordingCallback::Notice>{{kExportReceived, name}}));
        QCOMPARE(presetfolder::content(exportedPath(name)), record);

        // And back into slot 3.
        callback.clear();
        // The import sends what is in the staging buffer, so the file written by the export is
        // loaded first.
        QVERIFY(g_exportedFile->loadFileToBuffer(exportedPath(name)));
        client.setImportFileName(name);
        client.setTransferBuffer(g_exportedFile->buffer());
        client.import_ready(3);
        QVERIFY(runUntil([&] { return !callback.notices().isEmpty(); }));
        QCOMPARE(callback.notices(),
                 (QList<RecordingCallback::Notice>{{kImportFinished, "NO:3:NAME:" + name}}));
        const QStringList slot3 = presetfolder::entries().filter(QRegularExpression(QStringLiteral("^2_")));
        QCOMPARE(slot3.size(), 1);
        // Equal to the record from slot 1: the image survived the way out and back unchanged.
        QCOMPARE(presetfolder::content(presetfolder::offline() + '/' + slot3.first()), record);
        QVERIFY(!callback.contains(QStringLiteral("YKNOTICE_CB_TCPERROR")));

        // Closed mid-export: one error, and after a new login the next
        // export succeeds.
        callback.clear();
        const QString second = QStringLiteral("Virtual RP-53N_Live_(1).r53p");
        client.export_ready(1, second);
        // Stops ticking as soon as the export is receiving, so the disconnect hits it before it
        // can finish.
        QVERIFY(runUntil([&] { return client.getTransferState() == MixerProtocol::ExportReceiving; }));
        client.disconnectFromServer();
        // Checked with no tick in between: the error is reported within disconnectFromServer()
        // itself.
        QCOMPARE(callback.count(kExportError), 1);
        QCOMPARE(callback.lastData(kExportError), second);
        const int inited = items.count(QStringLiteral("CID:INITED"));
        client.connectToServer(QStringLiteral("127.0.0.8"), QString());
        QVERIFY(runUntil([&] { return items.count(QStringLiteral("CID:INITED")) > inited; }));
        callback.clear();
        // Uses the same name again, which works only because the broken export left no file
        // behind.
        client.export_ready(1, second);
        QVERIFY(runUntil([&] { return !callback.notices().isEmpty(); }));
        QCOMPARE(callback.notices(), (QList<RecordingCallback::Notice>{{kExportReceived, second}}));
        QCOMPARE(presetfolder::content(exportedPath(second)), record);
        client.disconnectFromServer();
    }
}

// Runs with a plain core application, which provides the event loop that sockets and timers need
// without a display.
QTEST_GUILESS_MAIN(TestPresetTransfer)
#include "tst_presettransfer.moc"
