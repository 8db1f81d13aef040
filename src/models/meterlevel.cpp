#include "meterlevel.h"

#include <cmath>

namespace {

constexpr double ln10 = 2.302585092994046;

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// No sign, no "0x": the toolkit's base-16 reading takes both, and a negative
// value would give the log of a negative number.
qint64 rawValue(QStringView value)
{
    if (value.isEmpty() || value.size() > 8)
        return 0;
    qint64 v = 0;
    for (const QChar c : value) {
        const int d = hexDigit(c.unicode());
        if (d < 0)
            return 0;
        v = v * 16 + d;
    }
    return v > 0x7FFFFFFF ? 0 : v;
}

} // namespace

qint64 meterRawValue(QStringView value)
{
    return rawValue(value);
}

double meterLevelDb(QStringView value, double fullScale)
{
    return 20.0 * std::log(double(rawValue(value)) / fullScale) / ln10;
}
