// The read loop alone, fed read by read: where a login text ends, and which
// bytes around an export's answers reach the reply parser as lines.
#include "presettransfer.h"
#include "replyreader.h"

#include <QTest>

using Reads = QList<QByteArray>;

namespace {

const QByteArray kStartAnswer("OK GET CID:EXPORTSTART SIZE:4\r\n");
const QByteArray kDataHead("OK GET CID:EXPORTDATA EXPORT/PRESET/1:");

QString loginName(ReplyFramer::LoginText text)
{
    switch (text) {
    case ReplyFramer::LoginText::Prompt:
        return QStringLiteral("prompt");
    case ReplyFramer::LoginText::Success:
        return QStringLiteral("success");
    case ReplyFramer::LoginText::AnotherUser:
        return QStringLiteral("another user");
    case ReplyFramer::LoginText::Failed:
        return QStringLiteral("failed");
    case ReplyFramer::LoginText::Refused:
        return QStringLiteral("refused");
    case ReplyFramer::LoginText::None:
        break;
    }
    return QStringLiteral("none");
}

QString stepName(PresetTransfer::Step::Kind kind)
{
    switch (kind) {
    case PresetTransfer::Step::Write:
        return QStringLiteral("write");
    case PresetTransfer::Step::Done:
        return QStringLiteral("done");
    case PresetTransfer::Step::Failed:
        return QStringLiteral("failed");
    case PresetTransfer::Step::Ignore:
        break;
    }
    return QStringLiteral("ignore");
}

// What the loop hands on after each read, one entry per frame: "line ...",
// "login ...", "export ...", and "rest ..." for the line right behind an
// answer that came without its line end.
struct Loop
{
    explicit Loop(bool exporting)
    {
        if (exporting)
            transfer.startExport(1);
    }

    QStringList feed(const Reads& reads, bool loginTexts)
    {
        QStringList out;
        for (const QByteArray& read : reads) {
            reader.feed(read);
            ReplyReader::Frame frame;
            while (reader.next(frame, loginTexts)) {
                switch (frame.kind) {
                case ReplyReader::Frame::Line:
                    out << (frame.rest ? QStringLiteral("rest ") : QStringLiteral("line ")) + frame.line;
                    break;
                case ReplyReader::Frame::Login:
                    out << QStringLiteral("login ") + loginName(frame.login);
                    break;
                case ReplyReader::Frame::Export:
                    out << QStringLiteral("export ") + stepName(frame.step.kind);
                    if (frame.step.kind == PresetTransfer::Step::Done)
                        transfer.reset();
                    break;
                }
            }
            // A login text is acted on in the read that completes it.
            out << QStringLiteral("|");
        }
        return out;
    }

    PresetTransfer transfer;
    ReplyReader reader{transfer};
};

} // namespace

class TestReplyReader : public QObject
{
    Q_OBJECT
private slots:
    void frames_data();
    void frames();
};

void TestReplyReader::frames_data()
{
    QTest::addColumn<Reads>("reads");
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<bool>("loginTexts");
    QTest::addColumn<QStringList>("frames");

    // Login texts end at a lone CR or a zero byte as at CR LF, at once.
    QTest::newRow("prompt ended by a lone CR")
        << Reads{"Enter Password\r"} << false << true << QStringList{"login prompt", "|"};
    QTest::newRow("prompt ended by CR and a zero byte")
        << Reads{QByteArray("Entry Password\r\0", 16)} << false << true << QStringList{"login prompt", "|"};
    QTest::newRow("success ended by a zero byte")
        << Reads{QByteArray("Login Successful\0\r\n", 19)} << false << true
        << QStringList{"login success", "|"};
    QTest::newRow("lone CR, its LF in the next read with a line")
        << Reads{"Login Failed.\r", "\nOK GET A:1 CID:2\r\n"} << false << true
        << QStringList{"login failed", "|", "line OK GET A:1 CID:2", "|"};
    QTest::newRow("two texts each ended by a lone CR")
        << Reads{"Enter Password\rLogin Successful\r"} << false << true
        << QStringList{"login prompt", "login success", "|"};
    QTest::newRow("text and its CR split across reads")
        << Reads{"Login Fail", "ed.\r", "\n"} << false << true << QStringList{"|", "login failed", "|", "|"};
    QTest::newRow("refusal keeps its own line end")
        << Reads{"NG \r\nNOTIFY A:1\r\n"} << false << true << QStringList{"login refused", "line NOTIFY A:1", "|"};

    // Around an export's answers: the line right behind an answer that came
    // without its line end is marked as its possible rest, whatever TCP cut.
    QTest::newRow("unknown marker cut from the rest of its line")
        << Reads{kStartAnswer, kDataHead + "X", "YZ CID:5\r\nOK GET B:1 CID:6\r\n"} << true << false
        << QStringList{"export write", "|", "export failed", "|", "rest YZ CID:5", "line OK GET B:1 CID:6", "|"};
    QTest::newRow("unknown marker with its line in one read")
        << Reads{kStartAnswer, kDataHead + "XYZ CID:5\r\nOK GET B:1 CID:6\r\n"} << true << false
        << QStringList{"export write", "|", "export failed", "rest YZ CID:5", "line OK GET B:1 CID:6", "|"};
    QTest::newRow("unknown marker without a line end, the next answer later")
        << Reads{kStartAnswer, kDataHead + "X", "OK GET B:1 CID:6\r\n"} << true << false
        << QStringList{"export write", "|", "export failed", "|", "rest OK GET B:1 CID:6", "|"};
    QTest::newRow("end word cut from a tag on its line")
        << Reads{kStartAnswer, kDataHead + "BIN SIZE:4 OFFSET:0 BIN:abcd\r\n", kDataHead + "END",
                 " CID:5\r\nNOTIFY A:1\r\n"}
        << true << false
        << QStringList{"export write", "|", "export write", "|", "export done", "|", "rest  CID:5", "line NOTIFY A:1",
                       "|"};
    QTest::newRow("end word glued to a notification")
        << Reads{kStartAnswer, kDataHead + "BIN SIZE:4 OFFSET:0 BIN:abcd\r\n", kDataHead + "ENDNOTIFY A:1\r\n"}
        << true << false << QStringList{"export write", "|", "export write", "|", "export done", "rest NOTIFY A:1", "|"};

    // A zero byte cuts the rest of its own read only, never a later one,
    // and a zero byte in an answer's data is data.
    QTest::newRow("zero byte in a read during an export")
        << Reads{kStartAnswer, QByteArray("NOTIFY A:1\r\n\0junk", 17), "NOTIFY B:2\r\n",
                 kDataHead + "BIN SIZE:4 OFFSET:0 BIN:abcd\r\nNOTIFY C:3\r\n"}
        << true << false
        << QStringList{"export write", "|", "line NOTIFY A:1", "|", "line NOTIFY B:2", "|", "export write",
                       "line NOTIFY C:3", "|"};
    QTest::newRow("zero bytes in the data")
        << Reads{kStartAnswer, kDataHead + "BIN SIZE:4 OFFSET:0 BIN:" + QByteArray(4, '\0') + "\r\nNOTIFY C:3\r\n",
                 kDataHead + "END"}
        << true << false
        << QStringList{"export write", "|", "export write", "line NOTIFY C:3", "|", "export done", "|"};
}

void TestReplyReader::frames()
{
    QFETCH(Reads, reads);
    QFETCH(bool, exporting);
    QFETCH(bool, loginTexts);
    QFETCH(QStringList, frames);

    Loop loop(exporting);
    QCOMPARE(loop.feed(reads, loginTexts), frames);
}

QTEST_GUILESS_MAIN(TestReplyReader)
#include "tst_replyreader.moc"
