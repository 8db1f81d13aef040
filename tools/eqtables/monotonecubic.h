#pragma once

#include <QString>
#include <QVector>

// A monotone piecewise cubic (Fritsch-Carlson) through knots with rising x.
// The two end slopes are given (0 for a flat end, the slope of a joining
// ramp for a smooth join); the inner slopes are chosen so that the curve
// never overshoots its knots.
class MonotoneCubic
{
public:
    struct Knot
    {
        double x;
        double y;
    };

    // Returns false and sets `error` when the end slopes cannot be kept
    // without losing monotony.
    bool build(const QVector<Knot>& knots, double startSlope, double endSlope, QString* error);

    // The curve at x, which must lie within the first and the last knot.
    double at(double x) const;

private:
    QVector<Knot> m_knots;
    QVector<double> m_slopes;
};
