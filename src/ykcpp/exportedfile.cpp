#include "exportedfile.h"

#include "constants.h"
#include "exportedfilenode.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

ExportedFileList* g_exportedFile = nullptr;

namespace {

const QString presetExtension = QStringLiteral(".r53p");

} // namespace

ExportedFileList::ExportedFileList(QObject* parent)
    : PresetFileList(EXPORTED_FILES_FOLDER, QStringLiteral("binfilelist"), QString(), parent)
{
}

ExportedFileList::~ExportedFileList()
{
    if (g_exportedFile == this)
        g_exportedFile = nullptr;
}

void ExportedFileList::setVirtualDevice(bool arg)
{
    PresetFileList::setVirtualDevice(arg);
    setExtension(presetExtension);
}

bool ExportedFileList::checkFileExist(const QString& name)
{
    for (const PresetFileNode* node : nodeList()) {
        if (node->fileName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool ExportedFileList::loadFileToBuffer(const QString& path)
{
    if (!PresetFileList::loadFileToBuffer(path))
        return false;
    if (buffer().isEmpty()) {
        qDebug() << "loadFileToBuffer" << "empty file" << path;
        return false;
    }
    return true;
}

PresetFileNode* ExportedFileList::createNode(const QString& fileName, bool lock)
{
    qDebug().noquote() << "updateFileList" << fileName;
    return new ExportedFileNode(fileName, lock, this);
}

QStringList ExportedFileList::listFolder() const
{
    if (!QFileInfo(workDir()).isDir()) {
        qDebug() << "updateFileList" << "no folder" << workDir();
        return {};
    }
    // "." and ".." are no files of the folder; as rows they could only fail.
    return QDir(workDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

bool ExportedFileList::isWriteProtected(const QFileInfo& /*info*/) const
{
    return false;
}
