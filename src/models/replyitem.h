#pragma once

#include <QString>
#include <QStringView>

// Readers for one reply item as a model's handler receives it: the block
// word and its "/" already cut off, e.g. 3/METER/PRE:ON. Everything from the
// network is read defensively: a bad number reads as 0, a channel outside its
// table is refused.
namespace reply {

// Field k of the item split at "/" (field 0 is the channel); a missing field
// is empty.
QStringView field(QStringView item, int k);

// The item after its second "/" (empty when it has fewer).
QStringView rest(QStringView item);

// The text after the first ":", or the whole text when it has none.
QStringView valueText(QStringView text);

// Key test: the text starts with the key, letter case ignored.
bool hasKey(QStringView text, QStringView key);

// Switch value: the text ends with the key's ON word, letter case ignored.
bool switchValue(QStringView text, QStringView onWord);

// The value text with every double quote removed.
QString nameValue(QStringView text);

// Channel n of field 0 as the 0-based index n - 1. The unsigned reader works
// in 32 bits as the device's table does (a non-number or 0 gives 4294967295);
// the signed one keeps n - 1 in 64 bits so that no value overflows.
qint64 unsignedChannelIndex(QStringView field0);
qint64 signedChannelIndex(QStringView field0);

// The index when it lies in 0..count-1, otherwise -1. With a count name the
// refusal writes the range line ("n = ", index, " ≧ <countName> です。").
int checkChannel(qint64 index, int count, const char* countName = nullptr);

// A float from the network as an int, truncated toward zero. A non-number,
// infinity, NaN or a value beyond the int range reads as 0.
int intOfFloat(QStringView text);

// A float from the network; a non-number, infinity or NaN reads as 0.
double finiteDouble(QStringView text);

// An EQ band's Q text as an index into 0.25, 0.5, 1.0, 2.0, 4.0, 8.0, 16.0,
// by the text's start ("0.2", "0.5", "2", "4", "8", "16"); anything else is
// 2 (Q 1).
int eqQIndex(QStringView value);

// A MAC address as six pairs joined by ":": characters 1-2, 3-4, ... 11-12
// of the value; later characters are dropped, missing ones leave a pair
// short or empty (an empty value gives five colons).
QString macPairs(QStringView value);

// Stores a value that differs; tells the caller whether to emit.
template <typename T>
bool storeChanged(T& stored, const T& value)
{
    if (stored == value)
        return false;
    stored = value;
    return true;
}

} // namespace reply
