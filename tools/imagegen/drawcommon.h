#pragma once

#include "svgcanvas.h"

#include <QRectF>

// The interface palette and the small pieces several images share.
namespace Colour {
extern const QString enableBlue;  // selected or switched on
extern const QString disableGray; // unselected or off
extern const QString button;
extern const QString switchOn;
extern const QString switchOff;
extern const QString panel;
extern const QString panelLight;
extern const QString stripBody;
extern const QString muteRed;
extern const QString caution;
extern const QString white;
extern const QString black;
} // namespace Colour

enum class Direction { Up, Down, Left, Right };

// A solid triangle pointing `dir`, filling the box.
void triangle(SvgCanvas& c, const QRectF& box, Direction dir, const QString& colour);

// A tick mark inside the box.
void tick(SvgCanvas& c, const QRectF& box, const QString& colour, double width);

// A padlock with its body in the box's lower part; `open` lifts the shackle
// off to the right.
void padlock(SvgCanvas& c, const QRectF& box, bool open, const QString& colour);

// The whole canvas as one flat panel.
void flatPanel(SvgCanvas& c, const QString& fill, const QString& border, double radius);

// A panel with a tab head on top: the head spans [headX, headX + headWidth).
void tabPanel(SvgCanvas& c, double headX, double headWidth, double headHeight, const QString& fill);

// A rounded two-part switch; the lit half is switchOn, the other switchOff.
void splitSwitch(SvgCanvas& c, bool leftLit);

// A "MUTE" button face filling the canvas.
void muteFace(SvgCanvas& c, bool on);

// A rounded plate with one centred line of text.
void labelPlate(SvgCanvas& c, const QString& text, const QString& fill, const QString& border,
                const QString& textColour, double textHeight);

// A balloon: rounded body from y = tipHeight down, with a tip on top at tipX.
void topBalloon(SvgCanvas& c, double tipX, double tipHeight);
