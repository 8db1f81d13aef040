/*
 * Draws small icons, tabs, badges and panels, taking the triangle, tick, padlock and balloon from
 * the shared helpers and building the rest from paths and basic shapes. State such as locked or
 * slashed arrives as an argument and nothing is remembered. Fixed coordinates are mixed with ones
 * taken from the canvas, so an image does not simply scale with its canvas.
 */
#include "drawrp53n.h"

#include "drawcommon.h"
#include "pathbuilder.h"

void DrawRp53n::caution(SvgCanvas& c)
{
    const double w = c.width();
    const double h = c.height();
    PathBuilder p;
    p.moveTo(w / 2, 1.5).lineTo(w - 1.5, h - 1.5).lineTo(1.5, h - 1.5).close();
    Paint outline = Paint::both(Colour::caution, Colour::black, 1.5);
    // Rounded joins keep the sharp corners from running out past the 1.5 margin, as mitred ones
    // would.
    outline.round = true;
    c.path(p.data(), outline);
    c.rect(w / 2 - 1.25, h * 0.32, 2.5, h * 0.38, Paint::filled(Colour::black), 1);
    c.circle(w / 2, h * 0.81, 1.6, Paint::filled(Colour::black));
}

void DrawRp53n::balloon(SvgCanvas& c, double tipX)
{
    topBalloon(c, tipX, 20);
}

void DrawRp53n::eye(SvgCanvas& c, bool slashed)
{
    const QString ink = QStringLiteral("#4d4d4d");
    const double w = c.width();
    const double cy = c.height() / 2;
    PathBuilder p;
    // The control points lie 9 units off the middle, but a cubic reaches only three quarters of
    // that: the lids peak at 6.75, or 7.5 with half the stroke, so the eye needs a height of 15.
    p.moveTo(1, cy).cubicTo(6, cy - 9, w - 6, cy - 9, w - 1, cy).cubicTo(w - 6, cy + 9, 6, cy + 9, 1, cy).close();
    c.path(p.data(), Paint::stroked(ink, 1.5, true));
    c.circle(w / 2, cy, 3, Paint::filled(ink));
    if (slashed)
        c.line(3, 1, w - 3, c.height() - 1, Paint::stroked(ink, 2, true));
}

void DrawRp53n::lock(SvgCanvas& c, bool locked, bool available)
{
    const QString colour = available ? QStringLiteral("#f0f0f0") : QStringLiteral("#6a6a6a");
    // The padlock takes `open`, hence the negation; `available` changes only the colour.
    padlock(c, QRectF(0.5, 0, c.width() - 0.5, c.height()), !locked, colour);
}

void DrawRp53n::folder(SvgCanvas& c)
{
    PathBuilder p;
    p.moveTo(1, 3).lineTo(11, 3).lineTo(14, 6).lineTo(29, 6).lineTo(29, 23).lineTo(1, 23).close();
    c.path(p.data(), Paint::both(QStringLiteral("#f2b632"), QStringLiteral("#b07d12"), 1));
    c.line(1, 9, 29, 9, Paint::stroked(QStringLiteral("#b07d12"), 1));
}

void DrawRp53n::reload(SvgCanvas& c)
{
    PathBuilder p;
    // Turns clockwise through 300 degrees, leaving a 60 degree gap centred on the top. It ends at
    // (8, 5.07), and the arrow head's tip at (12.5, 2.5) lies along the direction of travel there;
    // a new end angle needs a new head.
    p.arc(12, 12, 8, -60, 240, true);
    c.path(p.data(), Paint::stroked(Colour::white, 2.5, true));
    // Arrow head where the turn ends (240 degrees), pointing on round.
    c.polygon({{12.5, 2.5}, {6, 1.5}, {9.5, 8.5}}, Paint::filled(Colour::white));
}

void DrawRp53n::downArrow(SvgCanvas& c)
{
    triangle(c, QRectF(0.5, 1.5, 9, 7), Direction::Down, Colour::white);
}

void DrawRp53n::versionPanel(SvgCanvas& c)
{
    c.rect(0, 0, c.width(), c.height(), Paint::filled(QStringLiteral("#6f6f6f")), 8);
    // The frame is the 4-unit rim of the grey plate left showing around the white one.
    c.rect(4, 4, c.width() - 8, c.height() - 8, Paint::filled(Colour::white), 6);
}

void DrawRp53n::checkMark(SvgCanvas& c)
{
    tick(c, QRectF(4, 6, 17, 13), Colour::enableBlue, 3.5);
}

void DrawRp53n::gpioHeadTab(SvgCanvas& c, const QString& text)
{
    const double w = c.width();
    const double h = c.height();
    // The extra 6 units push the lower rounded corners off the canvas, so the tab ends square at
    // the bottom.
    c.rect(0, 0, w, h + 6, Paint::filled(QStringLiteral("#7b7b7b")), 6);
    c.text(text, w / 2, h / 2, 10, Colour::white, 1.8);
}

void DrawRp53n::gpioTerminalTab(SvgCanvas& c, bool input)
{
    c.rect(1, 1, 40, 40, Paint::both(Colour::white, QStringLiteral("#e0e0e0"), 2), 6);
    const QString ink = QStringLiteral("#22a1ff");
    // A terminal bar with an arrow going into it (input) or out of it (output).
    c.rect(28, 10, 4, 22, Paint::filled(ink));
    if (input) {
        // The shaft overlaps the head by 2 and the tip stops at 27, just short of the bar at 28.
        // For output the shaft starts at the bar and the head points away; both are centred on y
        // 21.
        c.rect(9, 19.5, 12, 3, Paint::filled(ink));
        triangle(c, QRectF(19, 15, 8, 12), Direction::Right, ink);
    } else {
        c.rect(17, 19.5, 11, 3, Paint::filled(ink));
        triangle(c, QRectF(9, 15, 8, 12), Direction::Left, ink);
    }
}

void DrawRp53n::functionBadge(SvgCanvas& c, const QString& text, const QString& fill)
{
    c.rect(1, 1, c.width() - 2, c.height() - 2, Paint::both(fill, Colour::black, 1), 6);
    // The text height is fixed, so a longer text needs a wider canvas.
    c.text(text, c.width() / 2, c.height() / 2, 6, Colour::white, 1.3);
}
