#pragma once

#include <QString>

// Formats a coordinate with two decimals at most, so the SVG text never
// depends on floating-point noise.
QString svgNumber(double v);

// Builds SVG path data from the commands SVG Tiny allows (no arc command:
// arcs become cubic curves).
class PathBuilder
{
public:
    PathBuilder& moveTo(double x, double y);
    PathBuilder& lineTo(double x, double y);
    PathBuilder& cubicTo(double x1, double y1, double x2, double y2, double x, double y);
    // Circular arc around (cx, cy); angles in degrees, 0 = right, clockwise on
    // screen (y down). Starts with a line to the arc's first point unless
    // `move` is set.
    PathBuilder& arc(double cx, double cy, double r, double fromDeg, double toDeg, bool move = false);
    PathBuilder& roundRect(double x, double y, double w, double h, double r);
    PathBuilder& close();
    QString data() const { return m_data.trimmed(); }

private:
    void add(QChar cmd, std::initializer_list<double> values);

    QString m_data;
};
