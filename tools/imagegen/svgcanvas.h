#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

// How a shape is painted: fill and/or stroke, as SVG presentation attributes.
struct Paint
{
    QString fill = QStringLiteral("none");
    QString stroke = QStringLiteral("none");
    double strokeWidth = 0;
    bool round = false; // round caps and joins

    static Paint filled(const QString& colour);
    static Paint stroked(const QString& colour, double width, bool round = false);
    static Paint both(const QString& fillColour, const QString& strokeColour, double width);
};

// An SVG Tiny 1.2 document of plain shapes, written deterministically. Text is
// drawn as stroked paths of the built-in stroke font: no <text>, no fonts.
class SvgCanvas
{
public:
    SvgCanvas(double width, double height);

    double width() const { return m_width; }
    double height() const { return m_height; }

    void rect(double x, double y, double w, double h, const Paint& p, double radius = 0);
    void circle(double cx, double cy, double r, const Paint& p);
    void ellipse(double cx, double cy, double rx, double ry, const Paint& p);
    void line(double x1, double y1, double x2, double y2, const Paint& p);
    void polyline(const QVector<QPointF>& points, const Paint& p);
    void polygon(const QVector<QPointF>& points, const Paint& p);
    void path(const QString& data, const Paint& p);

    // Text in capitals and digits, `height` the cap height, centred on cx
    // (or starting at x when `centred` is false) with its middle at cy.
    void text(const QString& s, double cx, double cy, double height, const QString& colour,
              double strokeWidth, bool centred = true);

    QString document() const;

private:
    void add(const QString& element, const QString& geometry, const Paint& p);
    static QString points(const QVector<QPointF>& pts);

    double m_width;
    double m_height;
    QStringList m_elements;
};
