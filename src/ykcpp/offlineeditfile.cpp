#include "offlineeditfile.h"

#include "constants.h"
#include "exportedfile.h"
#include "offlineeditfilenode.h"
#include "offlinepresetrecord.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

OfflineEditedFileList* g_offlineEditedFile = nullptr;

namespace {

const QString exportPrefix = QStringLiteral("Virtual RP-53N_");
// Bounds the search for a free export name in a folder full of copies.
constexpr int maxExportSuffix = 9999;

bool isSlot(int slot)
{
    return slot >= 0 && slot < OfflinePresetRecord::SlotCount;
}

// Both names lead to one file: the same device and inode where the system
// has them, else the same canonical path as a case-blind volume reads it.
bool sameFile(const QString& a, const QString& b)
{
#ifdef Q_OS_UNIX
    struct stat sa;
    struct stat sb;
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#else
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca.compare(QFileInfo(b).canonicalFilePath(), Qt::CaseInsensitive) == 0;
#endif
}

} // namespace

OfflineEditedFileList::OfflineEditedFileList(QObject* parent)
    : PresetFileList(OFFLINE_FILES_FOLDER, QStringLiteral("offlineeditedfilelist"), QStringLiteral(".r53p"), parent)
{
    updateFileList();
}

OfflineEditedFileList::~OfflineEditedFileList()
{
    if (g_offlineEditedFile == this)
        g_offlineEditedFile = nullptr;
}

PresetFileNode* OfflineEditedFileList::createNode(const QString& fileName, bool lock)
{
    return new OfflineEditedFileNode(fileName, lock, this);
}

QString OfflineEditedFileList::slotFilePrefix(int slot)
{
    return QString::number(slot) + QLatin1Char('_');
}

int OfflineEditedFileList::slotOf(const QString& fileName) const
{
    if (fileName.size() < 2 + extension().size() || !fileName.endsWith(extension(), Qt::CaseInsensitive))
        return -1;
    const QChar digit = fileName.at(0);
    if (digit < QLatin1Char('0') || digit > QLatin1Char('9') || fileName.at(1) != QLatin1Char('_'))
        return -1;
    return digit.unicode() - '0';
}

PresetFileNode* OfflineEditedFileList::slotNode(int slot) const
{
    if (!isSlot(slot))
        return nullptr;
    for (PresetFileNode* node : nodeList()) {
        if (slotOf(node->fileName()) == slot)
            return node;
    }
    return nullptr;
}

QString OfflineEditedFileList::slotFileName(int slot) const
{
    const PresetFileNode* node = slotNode(slot);
    return node ? node->fileName() : QString();
}

QString OfflineEditedFileList::presetName(const QString& fileName) const
{
    const int length = fileName.size() - 2 - extension().size();
    return length > 0 ? OfflinePresetRecord::cleanText(fileName.mid(2, length)) : QString();
}

bool OfflineEditedFileList::checkFileExist(const QString& name)
{
    updateFileList();
    const QChar first = name.isEmpty() ? QChar() : name.at(0);
    const int nameSlot = first >= QLatin1Char('0') && first <= QLatin1Char('9') ? first.unicode() - '0' : 0;
    const QString rest = name.mid(2);
    for (const PresetFileNode* node : nodeList()) {
        const int slot = slotOf(node->fileName());
        if (slot >= 0 && slot != nameSlot && node->fileName().mid(2) == rest)
            return true;
    }
    return false;
}

bool OfflineEditedFileList::setFileReadOnly(const QString& name, bool readOnly)
{
    if (!isSafeFileName(name))
        return false;
    const QFileInfo info(filePath(name));
    if (info.isSymLink() || !info.isFile())
        return false;
    QFile::Permissions permissions = QFile::ReadOwner;
    if (!readOnly)
        permissions |= QFile::WriteOwner;
    const bool changed = QFile::setPermissions(info.filePath(), permissions);
    updateFileList();
    return changed;
}

bool OfflineEditedFileList::makePresetData(int slot, const QStringList& lines)
{
    if (!isSlot(slot))
        return false;
    updateFileList();
    const QString oldName = slotFileName(slot);
    setBuffer(OfflinePresetRecord::make(slot, lines));
    const QString name = slotFilePrefix(slot) + QStringLiteral("PRESET %1").arg(slot + 1) + extension();
    const QString path = filePath(name);
    setCurrentPath(path);
    // The old file goes only once the new one is whole.
    if (!writeImage(path, buffer(), true)) {
        qDebug() << "makePresetData" << "write failed" << path;
        updateFileList();
        return false;
    }
    // A freshly saved preset is unlocked, as a newly created file would be.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ReadOwner | QFile::WriteOwner);
    unlockFile(name);
    if (!oldName.isEmpty()) {
        unlockFile(oldName);
        // Where the volume ignores letter case, 0_preset 1.r53p is the file
        // just written as 0_PRESET 1.r53p: only another file goes, and only
        // while the new one is there to take its place.
        const QString oldPath = filePath(oldName);
        if (oldName != name && !sameFile(oldPath, path) && QFileInfo(path).isFile())
            QFile::remove(oldPath);
    }
    updateFileList();
    if (!QFileInfo(path).isFile()) {
        qDebug() << "makePresetData" << "saved file gone" << path;
        return false;
    }
    return true;
}

QStringList OfflineEditedFileList::recallPresetData(int slot, bool keepName, bool keepNetwork)
{
    // Never replay whatever the buffer held before: another slot's preset.
    setBuffer(QByteArray());
    const QString name = isSlot(slot) ? slotFileName(slot) : QString();
    if (name.isEmpty()) {
        qDebug() << "recallPresetData" << "no file for slot" << slot;
        return QStringList();
    }
    importFile(name);
    return OfflinePresetRecord::recall(buffer(), keepName, keepNetwork);
}

bool OfflineEditedFileList::copyPresetData(int from, int to)
{
    if (!isSlot(from) || !isSlot(to) || from == to)
        return false;
    updateFileList();
    const QString source = slotFileName(from);
    if (source.isEmpty() || slotNode(to))
        return false;
    QByteArray data;
    const bool copied = readImage(filePath(source), data)
            && writeImage(filePath(slotFilePrefix(to) + source.mid(2)), data, false);
    if (!copied)
        qDebug() << "copyPresetData" << "copy失敗" << source;
    updateFileList();
    return copied;
}

int OfflineEditedFileList::exportPresetData(int slot)
{
    const QString file = isSlot(slot) ? slotFileName(slot) : QString();
    if (file.isEmpty())
        return -1;
    setCurrentPath(file);
    if (!QFileInfo(filePath(file)).isFile()) {
        qDebug() << "exportPresetData" << "ないやんけ!" << file;
        return -1;
    }
    if (!g_exportedFile)
        return -2;
    const QString folder = g_exportedFile->workDir() + QLatin1Char('/');
    const QString name = file.mid(2);
    QString candidate = exportPrefix + name;
    for (int k = 1; QFileInfo::exists(folder + candidate) || QFileInfo(folder + candidate).isSymLink(); ++k) {
        if (k > maxExportSuffix)
            return -2;
        const int dot = name.indexOf(QLatin1Char('.'));
        candidate = exportPrefix + (dot >= 0 ? name.left(dot) : name) + QStringLiteral("_(%1)").arg(k) + extension();
        coconut(candidate);
    }
    QByteArray data;
    if (!readImage(filePath(file), data) || !writeImage(folder + candidate, data, false)) {
        qDebug() << "exportPresetData" << "copy失敗" << candidate;
        return -2;
    }
    updateFileList();
    return 0;
}

int OfflineEditedFileList::importPresetData(int slot)
{
    const QString source = g_exportedFile ? g_exportedFile->currentPath() : QString();
    const QFileInfo info(source);
    if (source.isEmpty() || !info.isFile()) {
        qDebug() << "importPresetData" << "ないやんけ!" << source;
        return -1;
    }
    if (!isSlot(slot))
        return -2;
    // Virtual RP-53N_PRESET 1.r53p gives PRESET 1; a name without "_" keeps its stem.
    QString name = info.fileName();
    const int first = name.indexOf(QLatin1Char('_'));
    if (first >= 0)
        name = name.mid(first + 1);
    const int second = name.indexOf(QLatin1Char('_'));
    if (second >= 0)
        name.truncate(second);
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    name = OfflinePresetRecord::cleanText(name);
    coconut(name);

    updateFileList();
    if (slotNode(slot))
        return -2;
    QByteArray data;
    if (!readImage(source, data) || data.size() != OfflinePresetRecord::Size) {
        qDebug() << "importPresetData" << "not a preset record" << source;
        return -2;
    }
    if (!writeImage(filePath(slotFilePrefix(slot) + name + extension()), data, false)) {
        qDebug() << "importPresetData" << "copy失敗" << name;
        return -2;
    }
    updateFileList();
    return 0;
}
