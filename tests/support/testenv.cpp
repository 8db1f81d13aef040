/*
 * Ends the program through qFatal() when the home path lacks the test marker, before a Documents
 * path is handed out.
 */
#include "testenv.h"

#include <QDir>
#include <QStandardPaths>

void requireTestHome()
{
    const QString home = QDir::homePath();
    if (!home.contains(QLatin1String("/kelmara-home.")))
        qFatal("%s is no test HOME; run the test through tests/isolated --fresh-home", qPrintable(home));
}

QString testDocumentsFolder()
{
    requireTestHome();
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
