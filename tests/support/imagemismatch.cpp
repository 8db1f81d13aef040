/*
 * Compares two images in integer arithmetic and describes the first differing pixel, searching row
 * by row from the top. Null images and unequal sizes are settled first, because the loop reads
 * both images at the same coordinates. comparable() then leaves each image in a 32-bit format,
 * which scaled() needs to read pixels as QRgb, and scaled() puts plain and premultiplied pixels on
 * one scale.
 */
#include "imagemismatch.h"

#include <array>
#include <cstdlib>

namespace {

// A pixel's premultiplied channels (alpha first) in 255ths of a level, so
// that files stored either way compare without rounding.
using Scaled = std::array<int, 4>;

QImage comparable(const QImage& image)
{
    // A premultiplied image stays as it is: dividing its channels by alpha would round them.
    return image.format() == QImage::Format_ARGB32_Premultiplied ? image
                                                                  : image.convertToFormat(QImage::Format_ARGB32);
}

Scaled scaled(const QImage& image, int x, int y)
{
    const QRgb p = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
    const int a = qAlpha(p);
    if (image.format() == QImage::Format_ARGB32_Premultiplied)
        return {a * 255, qRed(p) * 255, qGreen(p) * 255, qBlue(p) * 255};
    // Plain red 200 at alpha 128 gives 25600. A premultiplied file holding the rounded 100 gives
    // 25500; the gap of 100 is within a tolerance of 1 (255) but not of 0.
    return {a * 255, qRed(p) * a, qGreen(p) * a, qBlue(p) * a};
}

QString describe(const Scaled& s)
{
    return QStringLiteral("(%1, %2, %3, alpha %4)")
        .arg(s[1] / 255.0, 0, 'f', 2)
        .arg(s[2] / 255.0, 0, 'f', 2)
        .arg(s[3] / 255.0, 0, 'f', 2)
        .arg(s[0] / 255);
}

} // namespace

QString imageMismatch(const QImage& expected, const QImage& actual, int tolerance)
{
    if (expected.isNull() || actual.isNull())
        return expected.isNull() ? QStringLiteral("no expected image") : QStringLiteral("no image");
    if (expected.size() != actual.size()) {
        return QStringLiteral("%1x%2 pixels, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    const QImage want = comparable(expected);
    const QImage got = comparable(actual);
    for (int y = 0; y < want.height(); ++y) {
        for (int x = 0; x < want.width(); ++x) {
            const Scaled w = scaled(want, x, y);
            const Scaled g = scaled(got, x, y);
            for (int c = 0; c < 4; ++c) {
                if (std::abs(w[c] - g[c]) > tolerance * 255) {
                    return QStringLiteral("pixel (%1, %2) is %3 premultiplied, expected %4")
                        .arg(x)
                        .arg(y)
                        .arg(describe(g), describe(w));
                }
            }
        }
    }
    return QString();
}
