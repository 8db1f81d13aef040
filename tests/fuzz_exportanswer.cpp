// Reads from a device in the middle of an export: the answer parse alone in
// both steps, then a whole export fed read by read (reads cut at "~").
// Nothing may be read or written outside the read or the image, and no
// image may exceed the cap.
#include "presettransfer.h"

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
    check(a.end >= a.lineStart && a.end <= read.size(), "answer end outside the read");
    if (a.kind == ExportAnswer::Start)
        check(a.total > 0 && a.total <= PresetTransfer::maxImageBytes, "total out of range");
    if (a.kind == ExportAnswer::Chunk) {
        check(a.size >= 0 && a.offset >= 0, "negative chunk");
        check(a.dataAt >= 0 && a.dataAt + a.size <= read.size(), "chunk outside the read");
        check(a.offset + a.size <= total, "chunk outside the image");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const qint64 total = size > 0 ? qint64(data[0]) * 37 : 0;

    checkAnswer(parseExportAnswer(input, false, 1, 0), input, 0);
    checkAnswer(parseExportAnswer(input, true, 1, total), input, total);

    PresetTransfer t;
    t.startExport(1);
    for (const QByteArray& read : input.split('~')) {
        if (!t.exporting())
            break;
        const ExportAnswer a = t.parse(read);
        checkAnswer(a, read, PresetTransfer::maxImageBytes);
        const PresetTransfer::Step step = t.exportAnswer(a, read);
        if (step.kind == PresetTransfer::Step::Done) {
            const QByteArray image = t.takeExportImage();
            check(image.size() > 0 && image.size() <= PresetTransfer::maxImageBytes, "image size");
        }
    }
    return 0;
}
