#pragma once

#include "constants.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>
#include <QStringView>

class ProtocolLink;

// Building blocks of the texts a model hands to the protocol client.
namespace command {

// Longest byte count of a name field on the device, quotes not counted.
inline constexpr int nameMaxBytes = 96;

// Longest prefix of whole characters whose UTF-8 form fits in maxBytes. A
// surrogate pair is never split.
QString cutUtf8(const QString& text, int maxBytes);

// A name as sent: double quotes and control characters removed (a CR or LF
// would split the command line), cut to nameMaxBytes, between two quotes.
QString quotedName(const QString& name);

// The same without the byte cut (the Dante names have none).
QString quotedNameUncut(const QString& name);

// Guards of the setters, all letter case ignored.
bool containsNaN(QStringView text);
bool containsErr(QStringView text);

// A C0 control character or DEL anywhere in the text: such a value is never
// sent, because it could end the command line early.
bool hasControlChar(QStringView text);

// The text with every double quote and control character removed, as the
// quoted texts are cleaned before any cut or trim.
QString cleanText(const QString& text);

// Four groups of 1 to 3 digits, each at most 255, joined by dots; leading
// zeros allowed (devices report "255.255.255.000"). Nothing else, so an
// incomplete address never reaches a device's network settings.
bool isDottedQuad(QStringView text);

// The message the screens show for a refused address or mask.
inline constexpr QLatin1String ipAddressError = latin1("IP ADDRESS ERROR");

// The keys of one block or channel as the items of a read: " prefix/key"
// each, in order (prefix e.g. "ANLGIN/3").
QString keyItems(const QString& prefix, const QStringList& keys);

// The prefix of channel index + 1 of a block: block/<index + 1>.
QString channelPrefix(const QString& block, qint64 index);

// Two key sections joined by "/".
QString path(const QString& section, const QString& key);

// The on or the off word of a switch.
inline const QString& word(bool b, const QString& on, const QString& off)
{
    return b ? on : off;
}

// One channel's item: block/<index + 1>/keyPath:value. The number is
// computed in 64 bits, so no index overflows.
QString item(const QString& block, qint64 index, const QString& keyPath, const QString& value);

// Guard of the text setters: true (and a debug line naming the setter) when
// the text holds a control character and must not be sent.
bool refusedText(const char* setter, const QString& s);

// Guard of the address setters: true when any text is no dotted quad; the
// setter is named in a debug line and the screens get ipAddressError
// through the link.
bool refusedAddresses(const ProtocolLink& link, const char* setter, const QStringList& addresses);

} // namespace command
