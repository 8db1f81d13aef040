// Draws the interface's images into a source tree: kelmara_imagegen <root>
// (scripts/generate-images passes src/). Output is deterministic, so the
// committed images can be checked against a fresh run.

#include "imagefiles.h"
#include "imagetable.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Raster painting into images only: no platform plugin, no display.
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: kelmara_imagegen <output root>\n";
        return 2;
    }
    const QString root = args.at(1);
    QString error;
    for (const ImageEntry& entry : imageTable()) {
        if (!writeImage(root, entry, &error)) {
            err << error << '\n';
            return 1;
        }
    }
    for (const TextEntry& entry : textTable()) {
        if (!writeText(root, entry, &error)) {
            err << error << '\n';
            return 1;
        }
    }
    return 0;
}
