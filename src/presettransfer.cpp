#include "presettransfer.h"

#include "replyframer.h"

#include <cstring>

namespace {

const QByteArray kExportStart("CID:EXPORTSTART");
const QByteArray kExportData("CID:EXPORTDATA");
const QByteArray kExportPreset("EXPORT/PRESET/");
const QByteArray kBin(" BIN:");
const QLatin1String kImportStart("CID:IMPORTSTART");
const QLatin1String kImportData("CID:IMPORTDATA");
const QLatin1String kImportEnd("CID:IMPORTEND");
const QLatin1String kErr(":ERR");
// More hex digits than this could overflow; no valid size needs them.
constexpr int kMaxHexDigits = 15;
constexpr int kMaxPresetDigits = 9;

QByteArray hex(qint64 v)
{
    return QByteArray::number(v, 16);
}

bool startsWithCi(const QByteArray& text, const char* head)
{
    return qstrnicmp(text.constData(), head, uint(qstrlen(head))) == 0;
}

// The tag as an item of a reply line: after a blank, outside double quotes,
// on a line that is no notification or meter frame. -1 when there is none.
int findTag(const QByteArray& read, const QByteArray& tag, int& lineStart)
{
    for (int at = read.indexOf(tag, 1); at > 0; at = read.indexOf(tag, at + 1)) {
        if (read.at(at - 1) != ' ')
            continue;
        const int start = read.lastIndexOf('\n', at - 1) + 1;
        const QByteArray head = read.mid(start, at - start);
        if (head.count('"') % 2 != 0)
            continue;
        const QByteArray verb = head.trimmed();
        if (startsWithCi(verb, "NOTIFY") || startsWithCi(verb, "METER"))
            continue;
        lineStart = start;
        return at;
    }
    return -1;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Hex digits from at up to a blank, CR, LF or limit; nothing else may
// stand there (no sign, no prefix). cut: the digits ran into limit, so
// more of them may follow.
bool readHex(const QByteArray& b, int at, int limit, qint64& value, bool* cut = nullptr)
{
    value = 0;
    int digits = 0;
    for (; at < limit; ++at) {
        const char c = b.at(at);
        if (c == ' ' || c == '\r' || c == '\n')
            break;
        const int d = hexDigit(c);
        if (d < 0 || ++digits > kMaxHexDigits)
            return false;
        value = value * 16 + d;
    }
    if (cut)
        *cut = at == limit;
    return digits > 0;
}

// " KEY:" followed by a hex number, between from and limit. cut: the key or
// the number ran into limit.
bool readField(const QByteArray& b, int from, int limit, const char* key, qint64& value, bool* cut = nullptr)
{
    const QByteArray k = QByteArray(" ") + key;
    const int at = b.indexOf(k, from);
    if (at < 0 || at + k.size() > limit) {
        if (cut)
            *cut = true;
        return false;
    }
    return readHex(b, at + k.size(), limit, value, cut);
}

// The end of an answer whose last byte is before at: its line end, when
// one follows.
int dataEnd(const QByteArray& read, int at)
{
    if (read.mid(at, 2) == "\r\n")
        return at + 2;
    if (at < read.size() && read.at(at) == '\n')
        return at + 1;
    return at;
}

ExportAnswer error(ExportAnswer a, const char* reason)
{
    a.kind = ExportAnswer::Error;
    a.reason = reason;
    return a;
}

} // namespace

ExportAnswer parseExportAnswer(const QByteArray& read, bool receiving, int presetNo, qint64 total)
{
    ExportAnswer a;
    const QByteArray& tag = receiving ? kExportData : kExportStart;
    const int tagAt = findTag(read, tag, a.lineStart);
    if (tagAt < 0)
        return a;
    const int after = tagAt + tag.size();
    const int lf = read.indexOf('\n', after);
    const int lineEnd = lf < 0 ? read.size() : lf + 1;
    a.end = lineEnd;
    // Without its line end the answer may still be coming, unless its text
    // is already longer than any answer's. A fault found in its head waits
    // for the line end too, so that the whole line goes with the answer and
    // none of it is read later as an answer of its own.
    const bool open = lf < 0 && read.size() - a.lineStart <= PresetTransfer::maxAnswerHead;
    const auto wait = [&a, open](const char* reason) {
        if (!open)
            return error(a, reason);
        a.kind = ExportAnswer::Incomplete;
        return a;
    };

    if (!receiving) {
        bool cut = false;
        const bool sized = readField(read, tagAt - 1, lineEnd, "SIZE:", a.total, &cut);
        if (!sized)
            return wait("no readable total size");
        if (cut || a.total < 1 || a.total > PresetTransfer::maxImageBytes)
            return wait("total size out of range");
        // The whole line is the answer.
        if (lf < 0)
            return wait("start answer without its line end");
        a.kind = ExportAnswer::Start;
        return a;
    }

    const int presetAt = read.indexOf(kExportPreset, after);
    if (presetAt < 0 || presetAt >= lineEnd)
        return wait("no preset named");
    int colon = presetAt + kExportPreset.size();
    // A data answer refused for its head still carries its data, whose raw
    // bytes may hold line ends: when its size can be read, the whole answer
    // goes, so that none of the data is read as lines.
    const auto refuse = [&](const char* reason) {
        const int binAt = read.indexOf(kBin, colon);
        if (binAt < 0 || binAt >= lineEnd)
            return wait(reason);
        qint64 size = 0;
        if (!readField(read, colon, binAt + 1, "SIZE:", size) || size > PresetTransfer::maxImageBytes)
            return wait(reason); // no measure: the answer ends with its line
        const int dataAt = binAt + kBin.size();
        if (size > read.size() - dataAt) {
            a.kind = ExportAnswer::Incomplete;
            return a;
        }
        a.end = dataEnd(read, dataAt + int(size));
        return error(a, reason);
    };

    int number = 0;
    int digits = 0;
    for (; colon < lineEnd && read.at(colon) >= '0' && read.at(colon) <= '9'; ++colon) {
        if (++digits > kMaxPresetDigits)
            return wait("preset number too long");
        number = number * 10 + (read.at(colon) - '0');
    }
    if (colon == read.size())
        return wait("no preset named");
    if (digits == 0 || read.at(colon) != ':')
        return wait("no preset named");
    if (number != presetNo)
        return refuse("answer for another preset");
    if (colon + 1 == read.size())
        return wait("neither data nor end");

    switch (read.at(colon + 1)) {
    case 'E':
        a.kind = ExportAnswer::End;
        if (read.mid(colon + 1, 3) == "END") {
            // The in-process device sends the word without a line end: the
            // word is enough, and the answer takes a line end only when one
            // follows it; what else follows is the next line's.
            int end = colon + 4;
            while (end < read.size() && read.at(end) == ' ')
                ++end;
            a.end = dataEnd(read, end);
            return a;
        }
        // Any other word (or "E", "EN" so far) ends with its line.
        if (lf < 0)
            return wait("end answer without its line end");
        return a;
    case 'B':
        break;
    default:
        // Its marker alone fails the export: the in-process device sends no
        // line end after it either. The rest of its line, now or in a later
        // read, is no line of its own.
        a.end = colon + 2;
        return error(a, "neither data nor end");
    }

    const int binAt = read.indexOf(kBin, colon);
    if (binAt < 0 || binAt >= lineEnd)
        return wait("no data");
    if (!readField(read, colon, binAt + 1, "SIZE:", a.size))
        return wait("no readable chunk size");
    if (!readField(read, colon, binAt + 1, "OFFSET:", a.offset))
        return refuse("no readable offset");
    if (a.offset > total || a.size > total - a.offset)
        return refuse("chunk past the total size");
    a.dataAt = binAt + kBin.size();
    if (a.size > read.size() - a.dataAt) {
        // The data is still coming; the total caps what is waited for.
        a.kind = ExportAnswer::Incomplete;
        return a;
    }
    a.end = dataEnd(read, a.dataAt + int(a.size));
    a.kind = ExportAnswer::Chunk;
    return a;
}

// --- export ---------------------------------------------------------------

QByteArray PresetTransfer::startExport(int presetNo)
{
    reset();
    m_state = ExportStarting;
    m_exportNo = presetNo;
    m_exportRequest = "GET CID:EXPORTDATA EXPORT/PRESET/" + QByteArray::number(presetNo) + ":BIN\r\n";
    return "GET CID:EXPORTSTART EXPORT/PRESET/" + QByteArray::number(presetNo) + ":STA\r\n";
}

void PresetTransfer::feedExport(const QByteArray& read)
{
    if (exporting())
        m_held += read;
}

ExportAnswer PresetTransfer::nextExportAnswer(QByteArray& ahead)
{
    ahead.clear();
    if (!exporting()) {
        ahead.swap(m_held);
        return {};
    }
    ExportAnswer a = parseExportAnswer(m_held, m_state == ExportReceiving, m_exportNo, m_image.size());
    int lines = a.lineStart;
    if (a.kind == ExportAnswer::None) {
        // Complete lines go on now; a cut one may be the answer's start.
        lines = m_held.lastIndexOf('\n') + 1;
        if (m_held.size() - lines > ReplyFramer::maxLineBytes)
            lines = m_held.size(); // no line: the reply parser drops it
    }
    if (lines > 0) {
        ahead = m_held.left(lines);
        m_held.remove(0, lines);
        a.lineStart -= lines;
        a.end -= lines;
        a.dataAt -= lines;
    }
    return a;
}

PresetTransfer::Step PresetTransfer::exportAnswer(const ExportAnswer& a)
{
    if (!exporting() || a.kind == ExportAnswer::None || a.kind == ExportAnswer::Incomplete)
        return {};
    // What follows the answer stays held, whatever the answer does.
    QByteArray behind = m_held.mid(a.end);
    const Step step = takeAnswer(a);
    m_held = std::move(behind);
    return step;
}

PresetTransfer::Step PresetTransfer::takeAnswer(const ExportAnswer& a)
{
    Step step;
    switch (a.kind) {
    case ExportAnswer::None:
    case ExportAnswer::Incomplete:
        return step;
    case ExportAnswer::Error:
        return fail(QString::fromLatin1(a.reason));
    case ExportAnswer::Start:
        // Capped by the parse: the whole image is the only allocation.
        m_image = QByteArray(int(a.total), '\0');
        m_received = 0;
        m_stalled = 0;
        m_state = ExportReceiving;
        break;
    case ExportAnswer::Chunk: {
        // Chunks may overlap or repeat, but leave no hole.
        if (a.offset > m_received)
            return fail(QStringLiteral("chunk at %1 leaves a gap after %2").arg(a.offset).arg(m_received));
        if (a.size > 0)
            std::memcpy(m_image.data() + a.offset, m_held.constData() + a.dataAt, size_t(a.size));
        if (a.offset + a.size > m_received) {
            m_received = a.offset + a.size;
            m_stalled = 0;
        } else if (++m_stalled > maxStalledChunks) {
            return fail(QStringLiteral("no new bytes in %1 answers").arg(m_stalled));
        }
        break;
    }
    case ExportAnswer::End:
        if (m_received != m_image.size())
            return fail(QStringLiteral("ended after %1 of %2 bytes").arg(m_received).arg(m_image.size()));
        m_state = Idle;
        m_exportRequest.clear();
        step.kind = Step::Done;
        return step;
    }
    step.kind = Step::Write;
    step.bytes = m_exportRequest;
    return step;
}

QByteArray PresetTransfer::takeExportBytes()
{
    QByteArray held;
    held.swap(m_held);
    return held;
}

QByteArray PresetTransfer::takeExportImage()
{
    QByteArray image;
    image.swap(m_image);
    m_received = 0;
    return image;
}

// --- import ---------------------------------------------------------------

PresetTransfer::Step PresetTransfer::startImport(int presetNo, const QByteArray& image)
{
    reset();
    if (image.size() > maxImageBytes)
        return fail(QStringLiteral("image of %1 bytes is too large").arg(image.size()));
    m_image = image;
    m_importNo = presetNo;
    m_importOffset = 0;
    m_state = ImportStarting;
    Step step;
    step.kind = Step::Write;
    step.bytes = "SET IMPORT/PRESET/" + QByteArray::number(presetNo) + ":STA SIZE:" + hex(image.size())
                 + " CID:IMPORTSTART \r\n";
    return step;
}

PresetTransfer::ImportReply PresetTransfer::importReply(const QStringList& items) const
{
    if (!importing() || items.isEmpty())
        return ImportReply::None;
    const QString& verb = items.first();
    if (verb.startsWith(QLatin1String("NOTIFY"), Qt::CaseInsensitive)
        || verb.startsWith(QLatin1String("METER"), Qt::CaseInsensitive))
        return ImportReply::None;
    const QLatin1String own = m_state == ImportStarting ? kImportStart
                              : m_state == ImportSending ? kImportData
                                                         : kImportEnd;
    bool mine = false;
    bool refused = false;
    bool err = false;
    for (const QString& item : items) {
        const bool hasErr = item.indexOf(kErr) > 0;
        err = err || hasErr;
        if (item.startsWith(own))
            mine = true;
        // A device that refuses a start or a chunk may answer with the end
        // tag and an error at once.
        else if (item.startsWith(kImportEnd) && hasErr)
            refused = true;
    }
    if (!mine && !refused)
        return ImportReply::None;
    return err ? ImportReply::Refused : ImportReply::Accepted;
}

bool PresetTransfer::acceptsImportLine(const QStringList& items) const
{
    return importReply(items) == ImportReply::Accepted;
}

PresetTransfer::Step PresetTransfer::importAnswer(const QStringList& items)
{
    switch (importReply(items)) {
    case ImportReply::None:
        return {};
    case ImportReply::Refused:
        return fail(QStringLiteral("refused: ") + items.join(QLatin1Char(' ')));
    case ImportReply::Accepted:
        break;
    }
    if (m_state == ImportEnding) {
        reset();
        Step step;
        step.kind = Step::Done;
        return step;
    }
    m_state = ImportSending;
    return nextImportLine();
}

PresetTransfer::Step PresetTransfer::nextImportLine()
{
    Step step;
    step.kind = Step::Write;
    const QByteArray no = QByteArray::number(m_importNo);
    if (m_importOffset < m_image.size()) {
        const int n = qMin(m_image.size() - m_importOffset, importChunkBytes);
        step.bytes = "SET CID:IMPORTDATA IMPORT/PRESET/" + no + ":BIN SIZE:" + hex(n) + " OFFSET:"
                     + hex(m_importOffset) + kBin + m_image.mid(m_importOffset, n) + "\r\n";
        m_importOffset += n;
        return step;
    }
    m_state = ImportEnding;
    step.bytes = "SET CID:IMPORTEND IMPORT/PRESET/" + no + ":END\r\n";
    return step;
}

// --- both -----------------------------------------------------------------

void PresetTransfer::reset()
{
    m_state = Idle;
    m_held.clear();
    m_exportRequest.clear();
    m_image.clear();
    m_received = 0;
    m_stalled = 0;
    m_importOffset = 0;
}

PresetTransfer::Step PresetTransfer::fail(const QString& reason)
{
    reset();
    Step step;
    step.kind = Step::Failed;
    step.reason = reason;
    return step;
}

QByteArray PresetTransfer::lineHead(const QByteArray& line)
{
    const int bin = line.indexOf(kBin);
    if (bin >= 0)
        return line.left(bin + kBin.size());
    return line.trimmed();
}
