#include "eqshapes.h"

#include "monotonecubic.h"

#include <cmath>

namespace {

using Knot = MonotoneCubic::Knot;


// A shelf: full gain (or none) up to the first knot, none (or full) from
// the last, a monotone cubic with flat ends between.
struct ShelfCurve
{
    QVector<Knot> knots;
};

// A cut: a straight ramp from entry 0 down to `rampEnd`, then a monotone
// cubic through the value at the centre to 0 at `zeroFrom`, joining the
// ramp without a kink.
struct CutCurve
{
    double start;
    double step;
    int rampEnd;
    double atCentre;
    int zeroFrom;
};

// A bell: peak at the centre, at least half the peak within `halfWidth`
// entries either side and below half one entry further out.
struct BellCurve
{
    double peak;
    int halfWidth;
};

const ShelfCurve kLowShelf{{{141, 120}, {202, 92.33}, {216, 60}, {291, 0}}};
const ShelfCurve kHighShelf{{{113, 0}, {202, 91.07}, {262, 120}}};
const CutCurve kInputLowCut{1676.25, 8.25, 186, 36.15, 246};
const CutCurve kOutputLowCut{2671.3, 13.27, 191, 27.36, 228};
// Q 0.25, 0.5, 1, 2, 4, 8, 16.
const BellCurve kBells[] = {{122.18, 18}, {121.11, 10}, {120.7, 6}, {120.2, 4},
                           {119.99, 2},  {118.66, 2},  {119.7, 1}};

double round2(double v)
{
    const double r = std::round(v * 100.0) / 100.0;
    return r == 0 ? 0.0 : r; // no "-0"
}

bool shelf(const ShelfCurve& curve, Shape* out, QString* error)
{
    MonotoneCubic cubic;
    if (!cubic.build(curve.knots, 0, 0, error))
        return false;
    const Knot& first = curve.knots.first();
    const Knot& last = curve.knots.last();
    out->resize(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        const double v = i <= first.x ? first.y : i >= last.x ? last.y : cubic.at(i);
        (*out)[i] = round2(v);
    }
    return true;
}

bool cut(const CutCurve& curve, Shape* out, QString* error)
{
    const double rampEndValue = curve.start - curve.step * curve.rampEnd;
    MonotoneCubic cubic;
    const QVector<Knot> knots{{double(curve.rampEnd), rampEndValue}, {kCentre, curve.atCentre},
                              {double(curve.zeroFrom), 0}};
    if (!cubic.build(knots, -curve.step, 0, error))
        return false;
    out->resize(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        const double v = i <= curve.rampEnd ? curve.start - curve.step * i : i >= curve.zeroFrom ? 0 : cubic.at(i);
        (*out)[i] = round2(v);
    }
    return true;
}

Shape bell(const BellCurve& curve)
{
    Shape out(kEntries);
    for (int i = 0; i < kEntries; ++i) {
        const double d = (i - kCentre) / (curve.halfWidth + 0.5);
        out[i] = round2(curve.peak * std::pow(2.0, -d * d));
    }
    return out;
}

Shape mirror(const Shape& shape)
{
    Shape out(kEntries);
    for (int i = 0; i < kEntries; ++i)
        out[i] = shape[kEntries - 1 - i];
    return out;
}

// Every table must keep to one direction on each side of its centre; a
// curve that wobbles would draw a ripple no filter has.
bool monotone(const Shape& shape, bool bellShaped)
{
    for (int i = 1; i < kEntries; ++i) {
        const double d = shape[i] - shape[i - 1];
        const bool rising = bellShaped ? i <= kCentre : shape.first() < shape.last();
        if (rising ? d < 0 : d > 0)
            return false;
    }
    return true;
}

} // namespace

bool buildShapes(ShapeSet* set, QString* error)
{
    Shape lowShelf, inputCut, outputCut, highShelf;
    if (!shelf(kLowShelf, &lowShelf, error) || !cut(kInputLowCut, &inputCut, error)
        || !cut(kOutputLowCut, &outputCut, error) || !shelf(kHighShelf, &highShelf, error))
        return false;
    set->low = {lowShelf, inputCut, outputCut};
    set->mid.clear();
    for (const BellCurve& curve : kBells)
        set->mid.append(bell(curve));
    set->high = {highShelf, mirror(outputCut)};

    for (const Shape& shape : set->low + set->high) {
        if (!monotone(shape, false)) {
            *error = QStringLiteral("a shelf or cut table is not monotone");
            return false;
        }
    }
    for (const Shape& shape : set->mid) {
        if (!monotone(shape, true)) {
            *error = QStringLiteral("a bell table is not monotone");
            return false;
        }
    }
    return true;
}
