// Reads from a device in the middle of an export: the answer parse alone in
// both steps, then a whole export fed twice: read by read as the input cuts
// it at "~", and as one stream cut at points drawn from the input. Nothing
// may be read or written outside the held bytes or the image, no image may
// exceed the cap, and where TCP cuts the stream must not change what the
// export does, nor, for an export that works, which lines the reply parser
// gets.
#include "presettransfer.h"
#include "replyframer.h"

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

// One export driven as the client drives it: what it wrote and how it
// ended, and the bytes it handed to the reply parser while it ran. (How
// much of a line an end or error answer without its line end takes depends
// on the cut; what follows it is the reply parser's, fuzzed there.)
struct Run
{
    PresetTransfer t;
    QStringList steps;
    QByteArray image;
    QByteArray lineBytes;
    QByteArray afterBytes;

    Run() { t.startExport(1); }

    void feed(const QByteArray& read)
    {
        if (!t.exporting()) {
            afterBytes += read;
            return;
        }
        t.feedExport(read);
        for (;;) {
            QByteArray ahead;
            const ExportAnswer a = t.nextExportAnswer(ahead);
            lineBytes += ahead;
            if (!t.exporting()) {
                afterBytes += t.takeExportBytes();
                return;
            }
            if (a.kind == ExportAnswer::None || a.kind == ExportAnswer::Incomplete)
                return;
            const PresetTransfer::Step step = t.exportAnswer(a);
            steps << QString::number(int(step.kind)) + QString::fromLatin1(step.bytes.toHex());
            if (step.kind == PresetTransfer::Step::Done) {
                image = t.takeExportImage();
                check(image.size() > 0 && image.size() <= PresetTransfer::maxImageBytes, "image size");
            }
            if (step.kind != PresetTransfer::Step::Write) {
                afterBytes += t.takeExportBytes();
                return;
            }
        }
    }

    // The lines the reply parser makes of what it was handed.
    QStringList lines() const
    {
        ReplyFramer framer;
        framer.feed(lineBytes);
        QStringList out;
        QString line;
        while (framer.next(line))
            out << line;
        return out;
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
    // stream was cut; the reply parser cuts its reads at a zero byte.
    if (stream.size() < PresetTransfer::maxAnswerHead) {
        check(asWritten.steps == cutAnywhere.steps, "steps differ with the cut");
        check(asWritten.image == cutAnywhere.image, "image differs with the cut");
        check(asWritten.t.state() == cutAnywhere.t.state(), "state differs with the cut");
        // Around the answers of an export that worked, the reply parser gets
        // the same lines (a broken answer's line may be cut in other ways).
        if (!asWritten.image.isEmpty() && !asWritten.lineBytes.contains('\0')
            && !cutAnywhere.lineBytes.contains('\0'))
            check(asWritten.lines() == cutAnywhere.lines(), "lines differ with the cut");
    }
    return 0;
}
