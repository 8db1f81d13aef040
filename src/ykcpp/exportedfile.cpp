#include "exportedfile.h"

#include "constants.h"
#include "exportedfilenode.h"

ExportedFileList* g_exportedFile = nullptr;

ExportedFileList::ExportedFileList(QObject* parent)
    : PresetFileList(EXPORTED_FILES_FOLDER, QStringLiteral("binfilelist"), QStringLiteral(".r53p"), parent)
{
}

ExportedFileList::~ExportedFileList()
{
    if (g_exportedFile == this)
        g_exportedFile = nullptr;
}

bool ExportedFileList::checkFileExist(const QString& name)
{
    for (const PresetFileNode* node : nodeList()) {
        if (node->fileName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

PresetFileNode* ExportedFileList::createNode(const QString& fileName, bool lock)
{
    return new ExportedFileNode(fileName, lock, this);
}
