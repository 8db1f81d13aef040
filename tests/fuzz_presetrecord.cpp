// Preset records from files and parameter lines from the network: recall
// gives nothing but for 4096 bytes, else 673-679 single-item "SET" lines with
// balanced quotes; make packs any text; recall and make settle after one trip.
#include "w74.h"
#include "ykcpp/offlinepresetrecord.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QtEndian>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz_presetrecord: %s\n", what);
        std::abort();
    }
}

void checkRecord(const QByteArray& record)
{
    check(record.size() == OfflinePresetRecord::Size, "record size");
    check(qFromLittleEndian<qint32>(record.constData() + OfflinePresetRecord::ChecksumOffset)
              == OfflinePresetRecord::checksum(record),
          "checksum");
}

void checkLine(const QString& line)
{
    check(line.startsWith(QLatin1String("SET ")), "line starts with SET");
    check(line.count(QLatin1Char('"')) % 2 == 0, "balanced quotes");
    for (const QChar ch : line)
        check(ch.category() != QChar::Other_Control, "control character in line");
    // The items split() cuts, as views into one kept copy.
    static QString upper;
    static std::vector<QStringView> items;
    W74::splitViews(line, upper, items);
    check(items.size() == 2, "one item per line");
}

// Lines recall shares from one input to the next are checked once. A line
// held here keeps its text alive and unchanged (a writer would detach), so a
// line with the same data pointer and size holds the same text and passes the
// same checks.
struct Checked
{
    QString line;
    QString item; // the line without "SET "
};
constexpr int slotBits = 14;
constexpr int slotCount = 1 << slotBits;
Checked checked[slotCount]; // open addressing, never more than half full
int slotsUsed = 0;

// The slot holding the line, else the free slot where it would go.
Checked& slotOf(const QString& line)
{
    const auto address = quint64(reinterpret_cast<quintptr>(line.constData()));
    for (quint64 at = (address * 0x9E3779B97F4A7C15ull) >> (64 - slotBits);; at = (at + 1) % slotCount) {
        Checked& slot = checked[at];
        if (slot.line.isNull() || slot.line.constData() == line.constData())
            return slot;
    }
}

// The items of the lines, with each line checked (or known checked) first
// when check is set.
QStringList itemsOf(const QStringList& lines, bool check)
{
    QStringList items;
    items.reserve(lines.size());
    for (const QString& line : lines) {
        Checked& slot = slotOf(line);
        // Empty strings all share one pointer: never taken as checked.
        if (!slot.line.isNull() && slot.line.size() == line.size() && !line.isEmpty()) {
            items.append(slot.item);
            continue;
        }
        if (check)
            checkLine(line);
        items.append(line.mid(4));
        // Only a line someone else holds too can come back; the rest die
        // with this input.
        if (check && slot.line.isNull() && !line.isDetached() && slotsUsed < slotCount / 2) {
            slot = Checked{line, items.last()};
            ++slotsUsed;
        }
    }
    return items;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), int(size));
    const int slot = size > 0 ? data[0] % OfflinePresetRecord::SlotCount : 0;

    // Any text as parameter lines.
    checkRecord(OfflinePresetRecord::make(slot, QString::fromUtf8(input).split(QLatin1Char('\n'))));

    const QStringList all = OfflinePresetRecord::recall(input, false, false);
    const QStringList kept = OfflinePresetRecord::recall(input, true, true);
    if (input.size() != OfflinePresetRecord::Size) {
        check(all.isEmpty() && kept.isEmpty(), "lines from a record of the wrong size");
        return 0;
    }
    check(all.size() == 679, "679 lines");
    check(kept.size() == 673, "673 lines");
    const QByteArray once = OfflinePresetRecord::make(slot, itemsOf(all, true));
    checkRecord(once);
    const QStringList first = OfflinePresetRecord::recall(once, false, false);
    const QByteArray twice = OfflinePresetRecord::make(slot, itemsOf(first, false));
    checkRecord(twice);
    check(OfflinePresetRecord::recall(twice, false, false) == first, "recall and make settle");
    return 0;
}
