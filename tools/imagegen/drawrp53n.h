#pragma once

#include "svgcanvas.h"

// Images of the stage-box screens and the settings page (rp53nres/).
namespace DrawRp53n {
void caution(SvgCanvas& c);
void balloon(SvgCanvas& c, double tipX);
void eye(SvgCanvas& c, bool slashed);
void lock(SvgCanvas& c, bool locked, bool available);
void folder(SvgCanvas& c);
void reload(SvgCanvas& c);
void downArrow(SvgCanvas& c);
void versionPanel(SvgCanvas& c);
void checkMark(SvgCanvas& c);
void gpioHeadTab(SvgCanvas& c, const QString& text);
void gpioTerminalTab(SvgCanvas& c, bool input);
void functionBadge(SvgCanvas& c, const QString& text, const QString& fill);
} // namespace DrawRp53n
