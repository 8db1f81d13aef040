/*
 * Builds SVG path text one command at a time. Commands with coordinates go through add(), which
 * formats them with svgNumber() and appends them to one string; arcs and rounded rectangles are
 * made of these simpler commands. Methods return the builder so that calls can be chained.
 */
#include "pathbuilder.h"

#include <QtMath>
#include <cmath>

// The loop stops at the point, so 100.00 becomes 100. and then 100, not 1. A tiny negative such as
// -0.001 is cut to -0 and written as 0.
QString svgNumber(double v)
{
    QString s = QString::number(std::round(v * 100.0) / 100.0, 'f', 2);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

void PathBuilder::add(QChar cmd, std::initializer_list<double> values)
{
    m_data += cmd;
    bool first = true;
    for (double v : values) {
        if (!first)
            m_data += QLatin1Char(' ');
        m_data += svgNumber(v);
        first = false;
    }
    m_data += QLatin1Char(' ');
}

PathBuilder& PathBuilder::moveTo(double x, double y)
{
    add(QLatin1Char('M'), {x, y});
    return *this;
}

PathBuilder& PathBuilder::lineTo(double x, double y)
{
    add(QLatin1Char('L'), {x, y});
    return *this;
}

PathBuilder& PathBuilder::cubicTo(double x1, double y1, double x2, double y2, double x, double y)
{
    add(QLatin1Char('C'), {x1, y1, x2, y2, x, y});
    return *this;
}

// The 1e-9 keeps rounding noise from splitting an exact quarter turn in two. An empty sweep still
// gets one segment, so the step never divides by zero.
PathBuilder& PathBuilder::arc(double cx, double cy, double r, double fromDeg, double toDeg, bool move)
{
    const double from = qDegreesToRadians(fromDeg);
    const double to = qDegreesToRadians(toDeg);
    const double sx = cx + r * std::cos(from);
    const double sy = cy + r * std::sin(from);
    if (move)
        moveTo(sx, sy);
    else
        lineTo(sx, sy);
    // At most a quarter turn per cubic keeps the error far below a pixel.
    const int segments = qMax(1, int(std::ceil(std::abs(to - from) / (M_PI / 2) - 1e-9)));
    const double step = (to - from) / segments;
    // About 0.5523 for a quarter turn: the control points lie that share of the radius along the
    // tangents at both ends.
    const double k = 4.0 / 3.0 * std::tan(step / 4.0);
    double a = from;
    for (int i = 0; i < segments; ++i) {
        const double b = a + step;
        const double x0 = cx + r * std::cos(a), y0 = cy + r * std::sin(a);
        const double x3 = cx + r * std::cos(b), y3 = cy + r * std::sin(b);
        cubicTo(x0 - k * r * std::sin(a), y0 + k * r * std::cos(a),
                x3 + k * r * std::sin(b), y3 - k * r * std::cos(b), x3, y3);
        a = b;
    }
    return *this;
}

// Runs clockwise from the top edge; r should be at most half the shorter side, or the edges run
// backwards.
PathBuilder& PathBuilder::roundRect(double x, double y, double w, double h, double r)
{
    moveTo(x + r, y);
    lineTo(x + w - r, y);
    arc(x + w - r, y + r, r, -90, 0);
    arc(x + w - r, y + h - r, r, 0, 90);
    arc(x + r, y + h - r, r, 90, 180);
    arc(x + r, y + r, r, 180, 270);
    return close();
}

PathBuilder& PathBuilder::close()
{
    m_data += QStringLiteral("Z ");
    return *this;
}
