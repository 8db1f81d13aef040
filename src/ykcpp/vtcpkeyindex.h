#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Positions of a key table by key, so that a lookup compares a handful of
// keys instead of the whole table. The answer is that of a linear search
// with QString::compare: the first position, in table order, whose key
// matches, with or without case.
class VTcpKeyIndex
{
public:
    // Equal for any two keys QString::compare finds equal ignoring case: a
    // BMP code unit counts by its simple case folding, every surrogate alike.
    static uint foldHash(QStringView key);

    void clear();
    // Adds the next position; positions come in table order from 0.
    void add(const QString& key);
    // How many positions the index holds.
    int size() const { return m_count; }

    // The first position whose key matches key with cs, or -1. keyAt gives
    // the table's key at a position.
    template <typename KeyAt>
    int find(QStringView key, Qt::CaseSensitivity cs, const KeyAt& keyAt) const
    {
        return m_count == 0 ? -1 : find(key, foldHash(key), cs, keyAt);
    }
    // The same with foldHash(key) worked out by the caller.
    template <typename KeyAt>
    int find(QStringView key, uint hash, Qt::CaseSensitivity cs, const KeyAt& keyAt) const
    {
        if (m_count == 0)
            return -1;
        const size_t mask = m_slots.size() - 1;
        int first = -1;
        for (size_t i = hash & mask; m_slots[i].pos >= 0; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.hash != hash || (first >= 0 && slot.pos > first))
                continue;
            if (keyAt(slot.pos).compare(key, cs) == 0)
                first = slot.pos;
        }
        return first;
    }

private:
    struct Slot
    {
        uint hash = 0;
        int pos = -1; // -1: empty
    };

    void place(uint hash, int pos);

    std::vector<Slot> m_slots;
    int m_count = 0;
};
