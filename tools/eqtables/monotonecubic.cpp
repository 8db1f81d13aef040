#include "monotonecubic.h"

#include <cmath>

namespace {

// Largest slope ratio that keeps a segment monotone (the circle of radius 3).
constexpr double kLimit = 3.0;

} // namespace

bool MonotoneCubic::build(const QVector<Knot>& knots, double startSlope, double endSlope, QString* error)
{
    const int n = knots.size();
    if (n < 2) {
        *error = QStringLiteral("a cubic needs two knots");
        return false;
    }
    QVector<double> secant(n - 1);
    for (int k = 0; k + 1 < n; ++k) {
        const double dx = knots[k + 1].x - knots[k].x;
        if (!(dx > 0)) {
            *error = QStringLiteral("knots must rise in x");
            return false;
        }
        secant[k] = (knots[k + 1].y - knots[k].y) / dx;
    }

    QVector<double> slope(n);
    slope[0] = startSlope;
    slope[n - 1] = endSlope;
    // Inner slopes: the weighted harmonic mean of the neighbouring secants
    // (Brodlie), 0 at a turn. It stays inside the monotone region and keeps
    // the curve from hugging a flat end.
    for (int k = 1; k + 1 < n; ++k) {
        if (secant[k - 1] * secant[k] <= 0) {
            slope[k] = 0;
            continue;
        }
        const double h0 = knots[k].x - knots[k - 1].x;
        const double h1 = knots[k + 1].x - knots[k].x;
        const double w0 = 2 * h1 + h0;
        const double w1 = h1 + 2 * h0;
        slope[k] = (w0 + w1) / (w0 / secant[k - 1] + w1 / secant[k]);
    }

    // Shrink the slopes of every segment whose ratios leave the circle; the
    // two given end slopes stay as they are, so the free one gives way.
    for (int k = 0; k + 1 < n; ++k) {
        const bool fixedLeft = k == 0;
        const bool fixedRight = k + 1 == n - 1;
        if (secant[k] == 0) {
            if ((fixedLeft && slope[k] != 0) || (fixedRight && slope[k + 1] != 0)) {
                *error = QStringLiteral("a flat segment cannot keep a sloped end");
                return false;
            }
            slope[k] = slope[k + 1] = 0;
            continue;
        }
        const double a = slope[k] / secant[k];
        const double b = slope[k + 1] / secant[k];
        if (a < 0 || b < 0) {
            *error = QStringLiteral("an end slope runs against its segment");
            return false;
        }
        const double r2 = a * a + b * b;
        if (r2 <= kLimit * kLimit)
            continue;
        if (!fixedLeft && !fixedRight) {
            const double tau = kLimit / std::sqrt(r2);
            slope[k] = tau * a * secant[k];
            slope[k + 1] = tau * b * secant[k];
        } else if (fixedLeft && fixedRight) {
            *error = QStringLiteral("the end slopes are too steep for one segment");
            return false;
        } else {
            const double fixed = fixedLeft ? a : b;
            if (fixed > kLimit) {
                *error = QStringLiteral("an end slope is too steep for its segment");
                return false;
            }
            const double free = std::sqrt(kLimit * kLimit - fixed * fixed) * secant[k];
            (fixedLeft ? slope[k + 1] : slope[k]) = free;
        }
    }
    m_knots = knots;
    m_slopes = slope;
    return true;
}

double MonotoneCubic::at(double x) const
{
    int k = 0;
    while (k + 2 < m_knots.size() && x > m_knots[k + 1].x)
        ++k;
    const Knot& p = m_knots[k];
    const Knot& q = m_knots[k + 1];
    const double h = q.x - p.x;
    const double t = (x - p.x) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p.y + (t3 - 2 * t2 + t) * h * m_slopes[k] + (-2 * t3 + 3 * t2) * q.y
           + (t3 - t2) * h * m_slopes[k + 1];
}
