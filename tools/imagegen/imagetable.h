#pragma once

#include "svgcanvas.h"

#include <QVector>
#include <functional>

// One image of the resource tree: its path under the output root (the
// extension picks the format: .svg, .png or .ico), its size in points (the
// viewBox of an SVG, the pixels of a PNG or ICO) and how it is drawn.
struct ImageEntry
{
    const char* path;
    double width;
    double height;
    std::function<void(SvgCanvas&)> draw;
};

// A generated text file of the tree.
struct TextEntry
{
    const char* path;
    const char* content;
};

const QVector<ImageEntry>& imageTable();
const QVector<TextEntry>& textTable();
