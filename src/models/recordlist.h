#pragma once

#include <QList>

#include <array>
#include <cstddef>

namespace records {

// One field over a block's records, channel 1 first, as a list property
// publishes it. A fresh list per read: the screens read a list only when a
// change signal asks them to.
template <typename T, typename Record, std::size_t N, typename Field>
QList<T> collect(const std::array<Record, N>& records, Field field)
{
    QList<T> list;
    list.reserve(int(N));
    for (const Record& r : records)
        list.append(field(r));
    return list;
}

} // namespace records
