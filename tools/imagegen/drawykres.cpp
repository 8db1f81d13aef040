/*
 * Draws strip backgrounds, labels, device rows, arrows and marks by adding shapes to the canvas it
 * is given. No state is kept; what varies comes from the arguments or the canvas size. Later
 * shapes cover earlier ones, so backgrounds go first. Many coordinates are fixed numbers that fit
 * one canvas size, so a size changed in the image table may need new numbers here.
 */
#include "drawykres.h"

#include "drawcommon.h"
#include "pathbuilder.h"

void DrawYkres::terminalLabel(SvgCanvas& c, const QString& text, int n)
{
    labelPlate(c, text + QLatin1Char(' ') + QString::number(n), QStringLiteral("#2b2b2b"),
               QStringLiteral("#6e6e6e"), Colour::white, 9);
}

void DrawYkres::busLabel(SvgCanvas& c, int n)
{
    labelPlate(c, QStringLiteral("MIX ") + QString::number(n), QStringLiteral("#2b2b2b"),
               QStringLiteral("#2b2b2b"), Colour::white, 9);
}

void DrawYkres::sendLabel(SvgCanvas& c, const QString& text, int n)
{
    c.text(text + QLatin1Char(' ') + QString::number(n), c.width() / 2, c.height() / 2, 8,
           QStringLiteral("#e0e0e0"), 1.3);
}

// The left boxes span y 33 to 173 and 332 to 508, and the right column runs from 28 to 658. Only
// the outer plate follows the canvas size.
void DrawYkres::inputStripBase(SvgCanvas& c)
{
    const QString box = QStringLiteral("#2e2e2e");
    c.rect(0, 0, c.width(), c.height(), Paint::filled(QStringLiteral("#1f1f1f")), 6);
    c.rect(9, 33, 99, 140, Paint::filled(box), 4);
    c.rect(9, 332, 99, 176, Paint::filled(box), 4);
    c.rect(114, 28, 98, 630, Paint::filled(QStringLiteral("#262626")), 4);
}

void DrawYkres::outputStripBase(SvgCanvas& c)
{
    c.rect(0, 0, c.width(), c.height(), Paint::filled(QStringLiteral("#1f1f1f")), 6);
    c.rect(9, 33, 99, 300, Paint::filled(QStringLiteral("#2e2e2e")), 4);
    c.rect(114, 28, 98, 630, Paint::filled(QStringLiteral("#262626")), 4);
}

// The integer division r / 4 adds 10 units before each new group of four: row 3 sits at y 147, row
// 4 at 195 instead of 185, and row 11 at 471.
void DrawYkres::routingColumnBase(SvgCanvas& c)
{
    c.rect(0, 0, c.width(), c.height(), Paint::filled(QStringLiteral("#262626")), 4);
    // One socket per routing row: mix buses, Dante inputs, analog inputs.
    for (int r = 0; r < 12; ++r)
        c.circle(c.width() / 2, 33 + r * 38 + (r / 4) * 10, 6, Paint::stroked(QStringLiteral("#4a4a4a"), 1.5));
}

void DrawYkres::mixerStripBase(SvgCanvas& c, bool analog)
{
    const double w = c.width();
    // The plate's sides end at y 46 and its tip reaches 63, so the body, which starts at y 64,
    // leaves a gap of one unit.
    const double h = 63;
    c.polygon({{0, 0}, {w, 0}, {w, h * 46 / 63}, {w / 2, h}, {0, h * 46 / 63}},
              Paint::filled(analog ? QStringLiteral("#383873") : QStringLiteral("#313131")));
    c.rect(0, 64, w, c.height() - 64, Paint::filled(Colour::stripBody));
}

void DrawYkres::routingGroupLabel(SvgCanvas& c)
{
    const QString fill = QStringLiteral("#3a3a3a");
    c.rect(0, 0, 40, c.height(), Paint::filled(fill), 4);
    // The pointer starts at x 39, one unit inside the plate, so no seam shows between them. Its
    // tip at y 77 is the middle of a canvas 154 high.
    c.polygon({{39, 65}, {46, 77}, {39, 89}}, Paint::filled(fill));
}

void DrawYkres::routingArrow(SvgCanvas& c)
{
    const QString colour = QStringLiteral("#aaaaaa");
    c.rect(1, 7, 18, 6, Paint::filled(colour));
    triangle(c, QRectF(18, 1, 11, 18), Direction::Right, colour);
}

void DrawYkres::deviceRow(SvgCanvas& c, DeviceState state)
{
    QString fill, border, lamp;
    // A new state needs its own case: without one the three colours stay empty strings.
    switch (state) {
    case DeviceState::Off:
        fill = QStringLiteral("#2a2a2a"), border = QStringLiteral("#555555"), lamp = QStringLiteral("#5a5a5a");
        break;
    case DeviceState::On:
        fill = Colour::panelLight, border = Colour::disableGray, lamp = QStringLiteral("#00d700");
        break;
    case DeviceState::Selected:
        fill = QStringLiteral("#1c6e8c"), border = Colour::enableBlue, lamp = Colour::enableBlue;
        break;
    }
    const double w = c.width();
    // The 2-unit border is centred on the outline, so the one-unit inset keeps it whole. The
    // height fits rows 67 high, while the width stretches: the small unit starts at x 55 in a row
    // 85 wide and at 355 in one 385 wide.
    c.rect(1, 1, w - 2, 65, Paint::both(fill, border, 2), 6);
    // A small unit with its status lamp at the right end.
    c.rect(w - 30, 20, 22, 28, Paint::stroked(border, 1.5), 3);
    c.circle(w - 19, 28, 3, Paint::filled(lamp));
    c.line(w - 25, 40, w - 13, 40, Paint::stroked(border, 1.5));
}

void DrawYkres::deviceTab(SvgCanvas& c, bool open)
{
    // Open (panel expanded): chevrons point left, to collapse it.
    const Paint p = Paint::stroked(Colour::white, 2.5, true);
    for (double x : {7.0, 14.0}) {
        if (open)
            c.polyline({{x + 5, 5}, {x, 12}, {x + 5, 19}}, p);
        else
            c.polyline({{x - 2, 5}, {x + 3, 12}, {x - 2, 19}}, p);
    }
}

void DrawYkres::manualMark(SvgCanvas& c)
{
    c.circle(7.5, 7.5, 7, Paint::filled(QStringLiteral("#ffaa00")));
    c.text(QStringLiteral("M"), 7.5, 7.5, 7, Colour::black, 1.3);
}

void DrawYkres::routingArrowHead(SvgCanvas& c)
{
    triangle(c, QRectF(0, 0, c.width(), c.height()), Direction::Down, QStringLiteral("#414141"));
}

void DrawYkres::phaseMark(SvgCanvas& c)
{
    c.ellipse(4, 5, 3, 3, Paint::stroked(Colour::white, 1));
    c.line(4, 0.5, 4, 9.5, Paint::stroked(Colour::white, 1));
}

void DrawYkres::smallCheck(SvgCanvas& c)
{
    tick(c, QRectF(2, 3, 12, 10), Colour::white, 2.5);
}

// The int must be a value of Direction, since the cast does not check it.
void DrawYkres::stepArrow(SvgCanvas& c, int direction)
{
    triangle(c, QRectF(1, 1, 10, 10), Direction(direction), Colour::white);
}

void DrawYkres::speechBalloon(SvgCanvas& c)
{
    // Body from x 20; the tip points left at the menu button.
    const double w = c.width();
    const double h = c.height();
    const double r = 10;
    PathBuilder p;
    // The outline runs clockwise from the top left corner; arc() adds the line to its own first
    // point. The tip leaves the left edge between y 144 and 118, so the canvas must be at least
    // 155 high to keep it clear of the bottom corner.
    p.moveTo(20 + r, 1)
        .lineTo(w - 1 - r, 1)
        .arc(w - 1 - r, 1 + r, r, 270, 360)
        .lineTo(w - 1, h - 1 - r)
        .arc(w - 1 - r, h - 1 - r, r, 0, 90)
        .lineTo(20 + r, h - 1)
        .arc(20 + r, h - 1 - r, r, 90, 180)
        .lineTo(20, 144)
        .lineTo(2, 131)
        .lineTo(20, 118)
        .lineTo(20, 1 + r)
        .arc(20 + r, 1 + r, r, 180, 270)
        .close();
    c.path(p.data(), Paint::both(QStringLiteral("#f4f4f4"), QStringLiteral("#707070"), 1.5));
}

void DrawYkres::key(SvgCanvas& c, KeyLook look)
{
    const bool open = look == KeyLook::Open || look == KeyLook::OpenAllowed;
    const bool allowed = look == KeyLook::OpenAllowed || look == KeyLook::ClosedAllowed;
    padlock(c, QRectF(3, 2, 18, 20), open, allowed ? Colour::enableBlue : Colour::disableGray);
}

void DrawYkres::autoLoginTab(SvgCanvas& c)
{
    const double w = c.width();
    const double h = c.height();
    c.polygon({{0, h}, {8, 0}, {w - 8, 0}, {w, h}}, Paint::filled(Colour::panelLight));
    c.text(QStringLiteral("AUTO LOGIN"), w / 2, h / 2, 8, Colour::white, 1.4);
}
