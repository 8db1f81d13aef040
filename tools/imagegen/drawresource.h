/*
 * Declares one free function per image, each drawing on a canvas the caller has already sized. The
 * extra arguments pick a variant, such as on or off, or supply the number or head width to draw.
 */
#pragma once

#include "svgcanvas.h"

// Images of the top-level screens (Resource/).
namespace DrawResource {
void numberBadge(SvgCanvas& c, int n);
void faderKnob(SvgCanvas& c);
void checkBox(SvgCanvas& c, bool on);
void chooserArrow(SvgCanvas& c);
void closeCross(SvgCanvas& c);
void titlePlate(SvgCanvas& c);
void qIcon(SvgCanvas& c, bool narrow);
void trimFrame(SvgCanvas& c);
void trimHandle(SvgCanvas& c);
void settingPanel(SvgCanvas& c);
void eqBandColumn(SvgCanvas& c);
void settingTabs(SvgCanvas& c, bool compressorShown);
void sectionTab(SvgCanvas& c, double headWidth);
void appIcon(SvgCanvas& c);
void makerLogo(SvgCanvas& c);
void phaseMark(SvgCanvas& c);
void slideIcon(SvgCanvas& c);
void splash(SvgCanvas& c);
} // namespace DrawResource
