/*
 * Draws the individual images, each as a short run of shapes on the canvas passed in, painted from
 * back to front. Some shapes follow the canvas size, but many coordinates are fixed numbers that
 * suit one particular size, so changing a canvas means reworking them here. Nothing is kept
 * between calls, and the functions can run in any order.
 */
#include "drawresource.h"

#include "drawcommon.h"
#include "pathbuilder.h"

void DrawResource::numberBadge(SvgCanvas& c, int n)
{
    // The centre and radius come from the width alone, so the canvas must be square for the badge
    // to sit in its middle.
    const double m = c.width() / 2;
    c.circle(m, m, m - 0.5, Paint::filled(Colour::enableBlue));
    c.text(QString::number(n), m, m, c.height() * 0.5, Colour::black, 2);
}

void DrawResource::faderKnob(SvgCanvas& c)
{
    const QString grip = QStringLiteral("#5e5e5e");
    // Everything mirrors about y = 23.5, the middle of this body: the faces span 3 to 21 and 26 to
    // 44, and the grip line at 8 pairs with the one at 39. Move both halves together.
    c.rect(1, 1, 28, 45, Paint::both(QStringLiteral("#bdbdbd"), QStringLiteral("#4a4a4a"), 1), 3);
    c.rect(3, 3, 24, 18, Paint::filled(QStringLiteral("#d6d6d6")), 2);
    c.rect(3, 26, 24, 18, Paint::filled(QStringLiteral("#a8a8a8")), 2);
    for (double y : {8.0, 12.0, 16.0, 31.0, 35.0, 39.0})
        c.line(6, y, 24, y, Paint::stroked(grip, 1));
    // The level mark: the knob's centre line.
    c.line(2, 23.5, 28, 23.5, Paint::stroked(Colour::black, 2));
}

void DrawResource::checkBox(SvgCanvas& c, bool on)
{
    if (on) {
        // With its border the box covers 0.75 to 24.25, which fits a canvas of 25.
        c.rect(1.5, 1.5, 22, 22, Paint::both(Colour::enableBlue, Colour::white, 1.5), 3);
        tick(c, QRectF(6, 7, 13, 11), Colour::white, 3);
    } else {
        c.rect(1.5, 1.5, 22, 22, Paint::both(QStringLiteral("#1e1e1e"), Colour::white, 1.5), 3);
    }
}

void DrawResource::chooserArrow(SvgCanvas& c)
{
    triangle(c, QRectF(2, 4.5, 14, 9), Direction::Up, Colour::white);
}

void DrawResource::closeCross(SvgCanvas& c)
{
    // The round ends add half the stroke, so the cross covers 1.5 to 18.5 and stays centred on
    // (10, 10).
    const Paint p = Paint::stroked(QStringLiteral("#f0f0f0"), 3, true);
    c.line(3, 3, 17, 17, p);
    c.line(17, 3, 3, 17, p);
}

void DrawResource::titlePlate(SvgCanvas& c)
{
    c.rect(0, 0, c.width(), c.height(), Paint::filled(Colour::panelLight), 8);
    // The well of the title and channel number, left of the close box.
    c.rect(6, 6, 118, 50, Paint::filled(QStringLiteral("#333333")), 5);
}

void DrawResource::qIcon(SvgCanvas& c, bool narrow)
{
    PathBuilder p;
    // Both bells run from (1, 9) to (19, 9) with the peak at (10, 1). The control points beside
    // the peak share its y, which keeps the top smooth; the narrow one adds flat feet up to x 6
    // and from x 14.
    if (narrow)
        p.moveTo(1, 9).lineTo(6, 9).cubicTo(8, 9, 8.5, 1, 10, 1).cubicTo(11.5, 1, 12, 9, 14, 9).lineTo(19, 9);
    else
        p.moveTo(1, 9).cubicTo(5, 9, 6, 1, 10, 1).cubicTo(14, 1, 15, 9, 19, 9);
    c.path(p.data(), Paint::stroked(Colour::white, 1.5, true));
}

void DrawResource::trimFrame(SvgCanvas& c)
{
    flatPanel(c, Colour::panelLight, QStringLiteral("#555555"), 6);
    // Ticks under the slider track (track from x 56, 282 long).
    for (int i = 0; i <= 10; ++i) {
        // Eleven ticks split the track into ten steps: i = 5 lands at 197 and i = 10 at 338, the
        // track's end. Ticks 0, 5 and 10 are the longer ones.
        const double x = 56 + 28.2 * i;
        c.line(x, 32, x, i % 5 == 0 ? 38 : 35, Paint::stroked(QStringLiteral("#8a8a8a"), 1));
    }
}

void DrawResource::trimHandle(SvgCanvas& c)
{
    // The mark at y 15 is the middle of this body, which spans 1 to 29.
    c.rect(1, 1, 15, 28, Paint::both(QStringLiteral("#d0d0d0"), QStringLiteral("#4a4a4a"), 1), 3);
    c.line(3, 15, 14, 15, Paint::stroked(Colour::black, 2));
}

void DrawResource::settingPanel(SvgCanvas& c)
{
    flatPanel(c, Colour::panelLight, QStringLiteral("#555555"), 4);
}

void DrawResource::eqBandColumn(SvgCanvas& c)
{
    // The inset is half the border's width, so the border just touches the canvas edge.
    c.rect(0.75, 0.75, c.width() - 1.5, c.height() - 1.5,
           Paint::both(QStringLiteral("#4a4a4a"), Colour::enableBlue, 1.5), 6);
}

void DrawResource::settingTabs(SvgCanvas& c, bool compressorShown)
{
    const double head = 44;
    // The head at the back goes first and reaches 8 units below the head line, so the panel
    // painted next hides its lower rounding. The heads span 0 to 400 and 410 to the right edge,
    // leaving a gap of 10.
    c.rect(compressorShown ? 410 : 0, 0, compressorShown ? c.width() - 410 : 400, head + 8,
           Paint::filled(QStringLiteral("#1f1f1f")), 6);
    if (compressorShown)
        tabPanel(c, 0, 400, head, Colour::panelLight);
    else
        tabPanel(c, 410, c.width() - 410, head, Colour::panelLight);
}

void DrawResource::sectionTab(SvgCanvas& c, double headWidth)
{
    tabPanel(c, 0, headWidth, 40, Colour::panelLight);
}

void DrawResource::appIcon(SvgCanvas& c)
{
    // Laid out for 256 x 256, with a margin of 8. The tracks at x 76, 128 and 180 are centred on
    // it, and `knobs` holds the y of each knob's middle.
    c.rect(8, 8, 240, 240, Paint::filled(QStringLiteral("#17283a")), 40);
    const QString track = QStringLiteral("#5b6d80");
    const double knobs[] = {150, 90, 120};
    for (int i = 0; i < 3; ++i) {
        const double x = 76 + 52 * i;
        c.line(x, 56, x, 200, Paint::stroked(track, 8, true));
        c.rect(x - 18, knobs[i] - 10, 36, 20, Paint::filled(Colour::enableBlue), 4);
    }
}

void DrawResource::makerLogo(SvgCanvas& c)
{
    // No ground is painted, so the white text needs a dark surface behind it.
    c.text(QStringLiteral("VELTRA"), c.width() / 2, c.height() / 2, 24, Colour::white, 4);
}

void DrawResource::phaseMark(SvgCanvas& c)
{
    c.circle(10, 10, 6, Paint::stroked(Colour::white, 1.5));
    c.line(10, 2, 10, 18, Paint::stroked(Colour::white, 1.5));
}

void DrawResource::slideIcon(SvgCanvas& c)
{
    const Paint track = Paint::stroked(Colour::white, 2, true);
    const double knobs[] = {8, 16, 11};
    for (int i = 0; i < 3; ++i) {
        // Rows fall at y 5, 12 and 19; `knobs` holds x positions here, as the tracks lie flat.
        const double y = 5 + 7 * i;
        c.line(3, y, 21, y, track);
        c.circle(knobs[i], y, 2.5, Paint::filled(Colour::enableBlue));
    }
}

void DrawResource::splash(SvgCanvas& c)
{
    c.rect(0, 0, c.width(), c.height(), Paint::filled(Colour::black));
    c.text(QStringLiteral("KELMARA"), c.width() / 2, c.height() / 2 - 10, 24, Colour::white, 3);
    // The fixed margins of 90 need a canvas wider than 180.
    c.line(90, c.height() / 2 + 16, c.width() - 90, c.height() / 2 + 16,
           Paint::stroked(Colour::enableBlue, 3, true));
}
