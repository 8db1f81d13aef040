/*
 * Keeps one entry per address and moves it to the end at each push-out; an address trimmed from
 * the front starts again at the shortest wait.
 */
#include "pushoutrecord.h"

#include <algorithm>

void PushOutRecord::pushedOut(const QString& ipaddr, int now)
{
    Entry entry;
    const int earlier = indexOf(ipaddr);
    if (earlier >= 0)
        entry = m_entries.takeAt(earlier);
    entry.ipaddr = ipaddr;
    // The shift uses the count before this push-out: the first, at search 100, waits until 100 +
    // 54 = 154, the second waits 108 searches, and from the sixth on it stays at 54 << 5 = 1728.
    entry.mayReturnAt = now + (WaitSearches << std::min(entry.times, MaxDoublings));
    ++entry.times;
    m_entries.append(entry);
    while (m_entries.size() > m_capacity)
        m_entries.removeFirst();
}

bool PushOutRecord::waiting(const QString& ipaddr, int now) const
{
    const int index = indexOf(ipaddr);
    return index >= 0 && now < m_entries.at(index).mayReturnAt;
}

void PushOutRecord::forget(const QString& ipaddr)
{
    const int index = indexOf(ipaddr);
    if (index >= 0)
        m_entries.removeAt(index);
}

int PushOutRecord::indexOf(const QString& ipaddr) const
{
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).ipaddr == ipaddr)
            return i;
    }
    return -1;
}
