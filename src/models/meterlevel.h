#pragma once

#include <QStringView>

// Full scale of a raw meter value: 2^31 - 1 for every meter but the analog
// input send meter, which the device scales to 2^15 - 1.
inline constexpr double meterFullScale = 2147483647.0;
inline constexpr double sendMeterFullScale = 32767.0;

// Levels of a meter that has no reading: before the first meter line, and
// after a reset of the families that rest lower.
inline constexpr double meterStartDb = -99.9;
inline constexpr double meterRestDb = -120.0;

// Level in dB of one raw meter value: 1 to 8 hex digits up to 7FFFFFFF,
// anything else reads as 0 and gives minus infinity. Not clamped.
double meterLevelDb(QStringView value, double fullScale);

// The raw value of one meter text by the same reading: 0 to 7FFFFFFF, and 0
// for anything else (a sign, more than 8 digits, a non-hex character).
qint64 meterRawValue(QStringView value);
