/*
 * Collects shapes as SVG elements and joins them into one document on request. Shape methods
 * format their geometry and hand it with a Paint to add(), which writes the colours and stores the
 * element; text() goes through path(). Elements stay in call order, which is also the painting
 * order, so later shapes cover earlier ones.
 */
#include "svgcanvas.h"

#include "pathbuilder.h"
#include "strokefont.h"

Paint Paint::filled(const QString& colour)
{
    Paint p;
    p.fill = colour;
    return p;
}

// Leaves the fill at the default of Paint; round applies to both line ends and corners.
Paint Paint::stroked(const QString& colour, double width, bool round)
{
    Paint p;
    p.stroke = colour;
    p.strokeWidth = width;
    p.round = round;
    return p;
}

Paint Paint::both(const QString& fillColour, const QString& strokeColour, double width)
{
    Paint p;
    p.fill = fillColour;
    p.stroke = strokeColour;
    p.strokeWidth = width;
    return p;
}

SvgCanvas::SvgCanvas(double width, double height) : m_width(width), m_height(height) {}

// The fill is always written, because SVG paints a shape black when the attribute is absent. A
// stroke of "none" drops the width and the round ends as well.
void SvgCanvas::add(const QString& element, const QString& geometry, const Paint& p)
{
    QString e = QStringLiteral("<%1 %2 fill=\"%3\"").arg(element, geometry, p.fill);
    if (p.stroke != QLatin1String("none")) {
        e += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"").arg(p.stroke, svgNumber(p.strokeWidth));
        if (p.round)
            e += QStringLiteral(" stroke-linecap=\"round\" stroke-linejoin=\"round\"");
    }
    e += QStringLiteral("/>");
    m_elements << e;
}

QString SvgCanvas::points(const QVector<QPointF>& pts)
{
    QStringList list;
    for (const QPointF& pt : pts)
        list << svgNumber(pt.x()) + QLatin1Char(',') + svgNumber(pt.y());
    return QStringLiteral("points=\"%1\"").arg(list.join(QLatin1Char(' ')));
}

void SvgCanvas::rect(double x, double y, double w, double h, const Paint& p, double radius)
{
    QString g = QStringLiteral("x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                    .arg(svgNumber(x), svgNumber(y), svgNumber(w), svgNumber(h));
    // Without a positive radius the attributes are left out and the corners stay square.
    if (radius > 0)
        g += QStringLiteral(" rx=\"%1\" ry=\"%1\"").arg(svgNumber(radius));
    add(QStringLiteral("rect"), g, p);
}

void SvgCanvas::circle(double cx, double cy, double r, const Paint& p)
{
    add(QStringLiteral("circle"),
        QStringLiteral("cx=\"%1\" cy=\"%2\" r=\"%3\"").arg(svgNumber(cx), svgNumber(cy), svgNumber(r)), p);
}

void SvgCanvas::ellipse(double cx, double cy, double rx, double ry, const Paint& p)
{
    add(QStringLiteral("ellipse"),
        QStringLiteral("cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"")
            .arg(svgNumber(cx), svgNumber(cy), svgNumber(rx), svgNumber(ry)),
        p);
}

void SvgCanvas::line(double x1, double y1, double x2, double y2, const Paint& p)
{
    add(QStringLiteral("line"),
        QStringLiteral("x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"")
            .arg(svgNumber(x1), svgNumber(y1), svgNumber(x2), svgNumber(y2)),
        p);
}

void SvgCanvas::polyline(const QVector<QPointF>& pts, const Paint& p)
{
    add(QStringLiteral("polyline"), points(pts), p);
}

void SvgCanvas::polygon(const QVector<QPointF>& pts, const Paint& p)
{
    add(QStringLiteral("polygon"), points(pts), p);
}

void SvgCanvas::path(const QString& data, const Paint& p)
{
    add(QStringLiteral("path"), QStringLiteral("d=\"%1\"").arg(data), p);
}

// The height is that of the capitals, and cy is their middle. For "DANTE 1" at height 8 around
// (40, 7) the scale is 8 / 6 and the 34 grid units become 45.33, so the text starts at x 17.33 and
// y 3. When not centred, cx is the left edge. A text of blanks adds no element.
void SvgCanvas::text(const QString& s, double cx, double cy, double height, const QString& colour,
                     double strokeWidth, bool centred)
{
    const double scale = height / StrokeFont::capHeight;
    const double left = centred ? cx - StrokeFont::advance(s) * scale / 2 : cx;
    const QString d = StrokeFont::pathData(s, left, cy - height / 2, scale);
    if (!d.isEmpty())
        path(d, Paint::stroked(colour, strokeWidth, true));
}

// Width and height also form the viewBox, so drawing units match the stated size one to one. The
// stored elements are not changed, so more shapes can be added and the document built again.
QString SvgCanvas::document() const
{
    QString out = QStringLiteral(
                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
                      "width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">\n")
                      .arg(svgNumber(m_width), svgNumber(m_height));
    for (const QString& e : m_elements)
        out += e + QLatin1Char('\n');
    out += QStringLiteral("</svg>\n");
    return out;
}
