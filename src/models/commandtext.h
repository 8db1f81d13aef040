#pragma once

#include "constants.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>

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

} // namespace command
