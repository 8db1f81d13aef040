#pragma once

#include <QString>
#include <QVector>

// One response shape: kEntries values, entry kCentre at the band's own
// frequency, one entry per dot of the curve's grid (45 dots a decade),
// 120 = the band's full gain.
using Shape = QVector<double>;

constexpr int kEntries = 405;
constexpr int kCentre = 202;

struct ShapeSet
{
    QVector<Shape> low;  // shelf, input low cut, output low cut
    QVector<Shape> mid;  // peaking bells, by Q index 0..6
    QVector<Shape> high; // shelf, output high cut
};

// Computes every table, rounded to two decimals. Returns false and sets
// `error` when a curve cannot meet its points.
bool buildShapes(ShapeSet* set, QString* error);
