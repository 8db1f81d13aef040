// Reads from a device in the middle of an export: the answer parse alone in
// both steps, then a whole export fed twice: read by read as the input cuts
// it at "~", and as one stream cut at points drawn from the input. Nothing
// may be read or written outside the held bytes or the image, no image may
// exceed the cap, and where TCP cuts the stream must not change what the
// export does, nor which lines the read loop frames around its answers.
#include "presettransfer.h"
#include "replyreader.h"

#include <QRandomGenerator>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_exportanswer: %s\n", what);
        std::abort();
    }
}

void checkAnswer(const ExportAnswer& a, const QByteArray& read, qint64 total)
{
    if (a.kind == ExportAnswer::None)
        return;
    check(a.lineStart >= 0 && a.lineStart <= read.size(), "line start outside the read");
    if (a.kind == ExportAnswer::Incomplete)
        return;
    check(a.end >= a.lineStart && a.end <= read.size(), "answer end outside the read");
    if (a.kind == ExportAnswer::Start)
        check(a.total > 0 && a.total <= PresetTransfer::maxImageBytes, "total out of range");
    if (a.kind == ExportAnswer::Chunk) {
        check(a.size >= 0 && a.offset >= 0, "negative chunk");
        check(a.dataAt >= 0 && a.dataAt + a.size <= read.size(), "chunk outside the read");
        check(a.offset + a.size <= total, "chunk outside the image");
    }
}

// One export driven through the client's own read loop: what it wrote and
// how it ended, and the lines the loop framed around its answers.
struct Run
{
    PresetTransfer t;
    ReplyReader reader{t};
    QStringList steps;
    QByteArray image;
    QStringList lines;

    Run() { t.startExport(1); }

    void feed(const QByteArray& read)
    {
        reader.feed(read);
        ReplyReader::Frame frame;
        while (reader.next(frame, false)) {
            if (frame.kind == ReplyReader::Frame::Line) {
                // A line of blanks is no line to the reply parser; the blanks
                // that lead the rest of an answer's line are cut off with it.
                if (frame.line.trimmed().isEmpty())
                    continue;
                lines << (frame.rest ? QStringLiteral("rest ") + frame.line.trimmed() : frame.line);
                continue;
            }
            check(frame.kind == ReplyReader::Frame::Export, "login text outside a login");
            const PresetTransfer::Step& step = frame.step;
            steps << QString::number(int(step.kind)) + QString::fromLatin1(step.bytes.toHex()) + step.reason;
            if (step.kind == PresetTransfer::Step::Done) {
                image = t.takeExportImage();
                check(image.size() > 0 && image.size() <= PresetTransfer::maxImageBytes, "image size");
                t.reset();
            }
        }
        check(reader.pendingSize() <= ReplyFramer::maxLineBytes, "tail over the line limit");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const qint64 total = size > 0 ? qint64(data[0]) * 37 : 0;

    checkAnswer(parseExportAnswer(input, false, 1, 0), input, 0);
    checkAnswer(parseExportAnswer(input, true, 1, total), input, total);

    const QList<QByteArray> reads = input.split('~');
    Run asWritten;
    for (const QByteArray& read : reads)
        asWritten.feed(read);

    // The same bytes cut anywhere: in a header, in the data, before a line end.
    const QByteArray stream = reads.join();
    QRandomGenerator cuts(qHash(input));
    Run cutAnywhere;
    for (int at = 0; at < stream.size();) {
        const int n = 1 + int(cuts.bounded(quint32(cuts.bounded(2) ? 8 : 600)));
        cutAnywhere.feed(stream.mid(at, n));
        at += n;
    }

    // Only an answer head longer than any answer's is judged by where the
    // stream was cut.
    if (stream.size() < PresetTransfer::maxAnswerHead) {
        check(asWritten.steps == cutAnywhere.steps, "steps differ with the cut");
        check(asWritten.image == cutAnywhere.image, "image differs with the cut");
        check(asWritten.t.state() == cutAnywhere.t.state(), "state differs with the cut");
        // Around every answer the loop skips whole, a refused one included,
        // the same lines are framed: no byte of an answer's data is read as
        // a line, nor the rest of an answer's line, wherever it was cut. (A
        // zero byte drops the rest of the read it comes in.)
        if (!stream.contains('\0'))
            check(asWritten.lines == cutAnywhere.lines, "lines differ with the cut");
    }
    return 0;
}
