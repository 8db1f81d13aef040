/*
 * Turns table entries into files under the output root. An image is first drawn as SVG text; an
 * svg path gets that text as it is, while other formats are painted from it into a QImage and
 * encoded. Failures come back as false with a message.
 */
#include "imagefiles.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cmath>

namespace {

bool makeParent(const QString& file, QString* error)
{
    const QString dir = QFileInfo(file).absolutePath();
    if (QDir().mkpath(dir))
        return true;
    *error = QStringLiteral("cannot create %1").arg(dir);
    return false;
}

// QSaveFile writes to a temporary file and replaces the target only in commit(), so a short or
// failed write leaves the old file as it was.
bool writeBytes(const QString& file, const QByteArray& bytes, QString* error)
{
    if (!makeParent(file, error))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
        *error = QStringLiteral("cannot write %1: %2").arg(file, out.errorString());
        return false;
    }
    return true;
}

} // namespace

QImage renderSvg(const QByteArray& svg, int width, int height)
{
    // A new QImage holds undefined pixels, hence the transparent fill before painting.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool writeImage(const QString& root, const ImageEntry& entry, QString* error)
{
    SvgCanvas canvas(entry.width, entry.height);
    entry.draw(canvas);
    const QByteArray svg = canvas.document().toUtf8();
    const QString file = root + QLatin1Char('/') + QString::fromLatin1(entry.path);
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("svg"))
        return writeBytes(file, svg, error);

    // Raster sizes are whole pixels: a width of 24.5 would become 25.
    const QImage image = renderSvg(svg, int(std::lround(entry.width)), int(std::lround(entry.height)));
    if (!makeParent(file, error))
        return false;
    // The format comes from the lower-cased extension, so Qt must have a writer for it.
    QImageWriter writer(file, suffix.toLatin1());
    if (!writer.write(image)) {
        *error = QStringLiteral("cannot write %1: %2").arg(file, writer.errorString());
        return false;
    }
    return true;
}

bool writeText(const QString& root, const TextEntry& entry, QString* error)
{
    return writeBytes(root + QLatin1Char('/') + QString::fromLatin1(entry.path), QByteArray(entry.content),
                      error);
}
