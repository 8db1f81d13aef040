/*
 * Declares the drawing functions for the ykqml images, which add their shapes to a canvas passed
 * by reference and return nothing.
 */
#pragma once

#include "svgcanvas.h"

// Images of the ykqml screens (ykqml/ykres/).
namespace DrawYkres {
// Selects the fill, border and lamp colours of a device row; its shapes stay the same.
enum class DeviceState { Off, On, Selected };
// Combines two independent choices: an open or closed lock, drawn blue when allowed and gray
// otherwise.
enum class KeyLook { Open, Closed, OpenAllowed, ClosedAllowed };

void terminalLabel(SvgCanvas& c, const QString& text, int n);
void busLabel(SvgCanvas& c, int n);
void sendLabel(SvgCanvas& c, const QString& text, int n);
void inputStripBase(SvgCanvas& c);
void outputStripBase(SvgCanvas& c);
void routingColumnBase(SvgCanvas& c);
void mixerStripBase(SvgCanvas& c, bool analog);
void routingGroupLabel(SvgCanvas& c);
void routingArrow(SvgCanvas& c);
void deviceRow(SvgCanvas& c, DeviceState state);
void deviceTab(SvgCanvas& c, bool open);
void manualMark(SvgCanvas& c);
void routingArrowHead(SvgCanvas& c);
void phaseMark(SvgCanvas& c);
void smallCheck(SvgCanvas& c);
void stepArrow(SvgCanvas& c, int direction);
void speechBalloon(SvgCanvas& c);
void key(SvgCanvas& c, KeyLook look);
void autoLoginTab(SvgCanvas& c);
} // namespace DrawYkres
