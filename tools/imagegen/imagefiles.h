#pragma once

#include "imagetable.h"

#include <QImage>
#include <QString>

// Renders an SVG document into an image of the given pixel size.
QImage renderSvg(const QByteArray& svg, int width, int height);

// Draws one image and writes it under `root` in the format its extension
// names. Returns false and sets `error` when the file cannot be written.
bool writeImage(const QString& root, const ImageEntry& entry, QString* error);

bool writeText(const QString& root, const TextEntry& entry, QString* error);
