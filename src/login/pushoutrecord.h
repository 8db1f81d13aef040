#pragma once

#include <QList>
#include <QString>

// Addresses whose rows left a full device list for a new device. A reply
// from such an address pushes out no other row until its wait is over, or
// unreachable peers would take turns at every search. The wait doubles at
// each further push-out of the same address, up to MaxDoublings times, so
// peers that never let a login in take turns ever more rarely. Only a
// completed login of the address (a test login, or the operator's selection)
// ends its record: coming back into the list, failing again or ageing out as
// a zombie does not.
class PushOutRecord
{
public:
    // Searches (about a minute) a row pushed out once waits.
    static constexpr int WaitSearches = 54;
    static constexpr int MaxDoublings = 5;

    explicit PushOutRecord(int capacity) : m_capacity(capacity) {}

    // The row of ipaddr left a full list at search `now`.
    void pushedOut(const QString& ipaddr, int now);
    // Whether a reply of ipaddr at search `now` must not push out a row.
    bool waiting(const QString& ipaddr, int now) const;
    // Its device let a login in: its push-outs are over.
    void forget(const QString& ipaddr);

private:
    struct Entry
    {
        QString ipaddr;
        int times = 0;
        int mayReturnAt = 0;
    };
    int indexOf(const QString& ipaddr) const;

    // Newest last; at most m_capacity, the oldest forgotten first.
    QList<Entry> m_entries;
    int m_capacity;
};
