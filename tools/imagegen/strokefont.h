#pragma once

#include <QString>

// A small stroke font of capitals, digits and a few signs, drawn on a grid
// 6 units high; lower case is drawn as upper case, unknown characters as blanks.
namespace StrokeFont {

constexpr double capHeight = 6.0;

// Width of the text in font units, gaps included.
double advance(const QString& s);

// SVG path data of the text, its top-left corner at (left, top), grid units
// multiplied by `scale`.
QString pathData(const QString& s, double left, double top, double scale);

} // namespace StrokeFont
