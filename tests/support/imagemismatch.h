#pragma once

#include <QImage>
#include <QString>

// Anti-aliased edges and Qt's conversions between premultiplied and plain
// colour round differently on different processors (and in Qt's SIMD paths):
// the same drawing comes out a level or two apart in a channel. Two levels of
// 255 absorb that and nothing a viewer could see.
constexpr int kDrawingTolerance = 2;

// Where two drawings differ by more than `tolerance` levels of 255 in a
// channel, or an empty string when they do not. Pixels are compared as
// premultiplied colour (each channel times alpha, worked out exactly from the
// file's pixels): what a pixel adds to whatever it is drawn over. A fully
// transparent pixel's hidden colour is nothing; a transparent pixel that
// turned faintly visible counts by how visible it became.
QString imageMismatch(const QImage& expected, const QImage& actual, int tolerance = kDrawingTolerance);
