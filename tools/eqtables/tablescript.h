#pragma once

#include "eqshapes.h"

#include <QByteArray>

// The table script EqGraph.js imports: a `.pragma library` script holding
// sEqTableLow, sEqTableMid and sEqTableHigh, every value with at most two
// decimals.
QByteArray tableScript(const ShapeSet& set);
