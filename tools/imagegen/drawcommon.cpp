/*
 * Holds the shared palette and turns simple shapes into calls on an SVG canvas. The functions keep
 * no state: they work out coordinates from a box or the canvas size, with y growing downwards, and
 * a later draw covers an earlier one. Outlines with curves are gathered in a PathBuilder and
 * handed over as one path. Arc angles start at the right and grow clockwise on screen: 90 is down,
 * 180 left, 270 up.
 */
#include "drawcommon.h"

#include "pathbuilder.h"

namespace Colour {
// The extern declarations in the header give these constants external linkage; a plain
// namespace-scope const would be private to this file and the other users would not link.
const QString enableBlue = QStringLiteral("#41ccff");
const QString disableGray = QStringLiteral("#828282");
const QString button = QStringLiteral("#838383");
const QString switchOn = QStringLiteral("#007cff");
const QString switchOff = QStringLiteral("#959595");
const QString panel = QStringLiteral("#292929");
const QString panelLight = QStringLiteral("#3c3c3c");
const QString stripBody = QStringLiteral("#454545");
const QString muteRed = QStringLiteral("#e6483a");
const QString caution = QStringLiteral("#ffc20e");
const QString white = QStringLiteral("#ffffff");
const QString black = QStringLiteral("#000000");
} // namespace Colour

void triangle(SvgCanvas& c, const QRectF& b, Direction dir, const QString& colour)
{
    // The base is the side opposite `dir` and the tip sits at the middle of the side it points to.
    // A 14 x 9 box at (2, 4.5) pointing up gives (2, 13.5), (9, 4.5), (16, 13.5).
    QVector<QPointF> pts;
    switch (dir) {
    case Direction::Up:
        pts = {{b.left(), b.bottom()}, {b.center().x(), b.top()}, {b.right(), b.bottom()}};
        break;
    case Direction::Down:
        pts = {{b.left(), b.top()}, {b.right(), b.top()}, {b.center().x(), b.bottom()}};
        break;
    case Direction::Left:
        pts = {{b.right(), b.top()}, {b.right(), b.bottom()}, {b.left(), b.center().y()}};
        break;
    case Direction::Right:
        pts = {{b.left(), b.top()}, {b.right(), b.center().y()}, {b.left(), b.bottom()}};
        break;
    }
    c.polygon(pts, Paint::filled(colour));
}

void tick(SvgCanvas& c, const QRectF& b, const QString& colour, double width)
{
    // The three points lie on the box's edges, so half the stroke width falls outside it; callers
    // must leave that margin.
    c.polyline({{b.left(), b.top() + b.height() * 0.55},
                {b.left() + b.width() * 0.38, b.bottom()},
                {b.right(), b.top()}},
               Paint::stroked(colour, width, true));
}

void padlock(SvgCanvas& c, const QRectF& b, bool open, const QString& colour)
{
    // The body keeps to the left of the box; in a box wider than 0.8 of its height, the rest is
    // room for the open shackle.
    const double bodyW = qMin(b.width(), b.height() * 0.8);
    const double bodyTop = b.top() + b.height() * 0.42;
    const QRectF body(b.left(), bodyTop, bodyW, b.bottom() - bodyTop);
    const double shackleW = bodyW * 0.56;
    const double r = shackleW / 2;
    const double lineW = bodyW * 0.16;
    // Open: the shackle swings off to the right, as far as the box allows.
    const double room = b.right() - lineW / 2 - r - body.center().x();
    const double shift = open ? qMax(0.0, qMin(bodyW * 0.5, room)) : 0;
    const double cx = body.center().x() + shift;
    const double top = b.top() + lineW / 2 + r;
    PathBuilder shackle;
    // When open, the left leg stops just below the bend, clear of the body; the right leg still
    // reaches it.
    shackle.moveTo(cx - r, open ? top + r * 0.2 : bodyTop).arc(cx, top, r, 180, 360).lineTo(cx + r, bodyTop);
    c.path(shackle.data(), Paint::stroked(colour, lineW));
    c.rect(body.x(), body.y(), body.width(), body.height(), Paint::filled(colour), bodyW * 0.12);
    c.circle(body.center().x(), body.center().y() - body.height() * 0.08, bodyW * 0.11,
             Paint::filled(QStringLiteral("#3c3c3c")));
}

void flatPanel(SvgCanvas& c, const QString& fill, const QString& border, double radius)
{
    // A stroke is centred on its outline, so the half-unit inset keeps the whole one-unit border
    // on the canvas.
    c.rect(0.5, 0.5, c.width() - 1, c.height() - 1, Paint::both(fill, border, 1), radius);
}

void tabPanel(SvgCanvas& c, double headX, double headWidth, double headHeight, const QString& fill)
{
    const double r = 6;
    const double w = c.width();
    const double h = c.height();
    c.rect(0, headHeight, w, h - headHeight, Paint::filled(fill), r);
    // The head runs 12 units into the body, so its lower rounding starts only where the body's own
    // corner has reached full width and the two join without a notch. The canvas must be at least
    // headHeight + 12 high.
    c.rect(headX, 0, headWidth, headHeight + r * 2, Paint::filled(fill), r);
}

void splitSwitch(SvgCanvas& c, bool leftLit)
{
    const double w = c.width();
    const double h = c.height();
    const double r = 3;
    c.rect(0, 0, w, h, Paint::filled(Colour::switchOff), r);
    const double x = leftLit ? 0 : w / 2;
    PathBuilder lit;
    if (leftLit) {
        // Only the outer corners are rounded, to match the plate beneath; the edge at the middle
        // stays square. This half is traced anticlockwise, hence the falling arc angles.
        lit.moveTo(w / 2, 0).lineTo(r, 0).arc(r, r, r, 270, 180).lineTo(0, h - r).arc(r, h - r, r, 180, 90)
            .lineTo(w / 2, h).close();
    } else {
        lit.moveTo(x, 0).lineTo(w - r, 0).arc(w - r, r, r, 270, 360).lineTo(w, h - r)
            .arc(w - r, h - r, r, 0, 90).lineTo(x, h).close();
    }
    c.path(lit.data(), Paint::filled(Colour::switchOn));
    c.line(w / 2, 0, w / 2, h, Paint::stroked(Colour::black, 1));
}

void muteFace(SvgCanvas& c, bool on)
{
    const QString fill = on ? Colour::muteRed : QStringLiteral("#5a5a5a");
    const QString text = on ? Colour::white : QStringLiteral("#b4b4b4");
    c.rect(0.5, 0.5, c.width() - 1, c.height() - 1, Paint::both(fill, Colour::black, 1), 3);
    c.text(QStringLiteral("MUTE"), c.width() / 2, c.height() / 2, c.height() * 0.32, text, 1.2);
}

void labelPlate(SvgCanvas& c, const QString& text, const QString& fill, const QString& border,
                const QString& textColour, double textHeight)
{
    c.rect(0.5, 0.5, c.width() - 1, c.height() - 1, Paint::both(fill, border, 1), c.height() / 4);
    c.text(text, c.width() / 2, c.height() / 2, textHeight, textColour, textHeight / 6);
}

void topBalloon(SvgCanvas& c, double tipX, double tipHeight)
{
    const double w = c.width();
    const double h = c.height();
    const double r = 8;
    const double top = tipHeight;
    // The tip's flanks spread 0.6 of tipHeight to each side. With a tipHeight of 20, tipX must
    // stay between 21 and w - 21, or the top edge doubles back over the rounded corners.
    PathBuilder p;
    p.moveTo(1 + r, top)
        .lineTo(tipX - tipHeight * 0.6, top)
        .lineTo(tipX, 1)
        .lineTo(tipX + tipHeight * 0.6, top)
        .lineTo(w - 1 - r, top)
        .arc(w - 1 - r, top + r, r, 270, 360)
        .lineTo(w - 1, h - 1 - r)
        .arc(w - 1 - r, h - 1 - r, r, 0, 90)
        .lineTo(1 + r, h - 1)
        .arc(1 + r, h - 1 - r, r, 90, 180)
        .lineTo(1, top + r)
        .arc(1 + r, top + r, r, 180, 270)
        .close();
    c.path(p.data(), Paint::both(Colour::white, QStringLiteral("#707070"), 1.5));
}
