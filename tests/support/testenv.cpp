#include "testenv.h"

#include <QStandardPaths>

QString testDocumentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
