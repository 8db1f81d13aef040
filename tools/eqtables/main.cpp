// Writes the EQ curve's shape tables: kelmara_eqtables <output folder>
// (scripts/generate-eqtables passes src/) writes <folder>/EqTables.js.
// Output is deterministic, so the committed script can be checked against
// a fresh run.

#include "eqshapes.h"
#include "tablescript.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: kelmara_eqtables <output folder>\n";
        return 2;
    }
    ShapeSet set;
    QString error;
    if (!buildShapes(&set, &error)) {
        err << "kelmara_eqtables: " << error << '\n';
        return 1;
    }
    QSaveFile out(args.at(1) + QStringLiteral("/EqTables.js"));
    if (!out.open(QIODevice::WriteOnly) || out.write(tableScript(set)) < 0 || !out.commit()) {
        err << "kelmara_eqtables: " << out.fileName() << ": " << out.errorString() << '\n';
        return 1;
    }
    return 0;
}
