#include "vtcpkeyindex.h"

#include <QChar>

namespace {

// Half full at most: a miss ends after a few slots.
constexpr size_t minSlots = 16;

uint foldedUnit(ushort unit)
{
    // A surrogate pair compares by its code point's folding, which this
    // hash does not work out: every surrogate counts alike.
    if (QChar::isSurrogate(unit))
        return 0xD800;
    if (unit < 0x80)
        return unit >= 'A' && unit <= 'Z' ? unit + ('a' - 'A') : unit;
    return QChar::toCaseFolded(uint(unit));
}

} // namespace

uint VTcpKeyIndex::foldHash(QStringView key)
{
    uint hash = 2166136261u;
    // A plain pointer walk: the view's iterators would each be a call in
    // an instrumented build.
    const ushort* unit = reinterpret_cast<const ushort*>(key.utf16());
    const ushort* const end = unit + key.size();
    for (; unit != end; ++unit) {
        hash ^= foldedUnit(*unit);
        hash *= 16777619u;
    }
    // The slot is taken from the low bits.
    hash ^= hash >> 15;
    hash *= 0x2c1b3c6dU;
    hash ^= hash >> 12;
    return hash;
}

void VTcpKeyIndex::clear()
{
    m_slots.clear();
    m_count = 0;
}

void VTcpKeyIndex::add(const QString& key)
{
    if (size_t(m_count + 1) * 2 > m_slots.size()) {
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.assign(qMax(minSlots, old.size() * 2), Slot());
        for (const Slot& slot : old) {
            if (slot.pos >= 0)
                place(slot.hash, slot.pos);
        }
    }
    place(foldHash(key), m_count++);
}

void VTcpKeyIndex::place(uint hash, int pos)
{
    const size_t mask = m_slots.size() - 1;
    size_t i = hash & mask;
    while (m_slots[i].pos >= 0)
        i = (i + 1) & mask;
    m_slots[i] = Slot{hash, pos};
}
