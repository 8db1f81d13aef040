/*
 * Mirrors the files of one extension in a folder under Documents as row objects that the interface
 * reads through a context property. A refresh lists the folder, marks a row locked when the file
 * lacks owner write permission or has a marker file beside it, and hands changed rows to publish,
 * which swaps them in and releases the old ones. Renaming and deleting refresh by themselves;
 * locking, unlocking and writing leave that to the caller. File contents pass through one shared
 * buffer, which a load fills and writeBufferToFile saves under a new name.
 */
#include "presetfilelist.h"

#include "presetfilenode.h"
#include "rootcontext.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QVariant>

namespace {

const QLatin1String markerExtension(".lock");
const QString unsafeCharacters = QStringLiteral("/\\\":?|<>");

// A character no file name may hold: one of the eight, or a control
// character, which isSafeFileName refuses.
bool unsafeInName(QChar ch)
{
    return unsafeCharacters.contains(ch) || ch.category() == QChar::Other_Control;
}

} // namespace

// Only prepares the folder. No rows are published until updateFileList or clearFileList runs.
PresetFileList::PresetFileList(const QString& folder, const QString& contextName, const QString& extension,
                               QObject* parent)
    : QObject(parent)
    , m_extension(extension)
    , m_workDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') + folder)
    , m_contextName(contextName)
{
    m_dirName = m_workDir;
    emit dirNameChanged();
    if (!QDir().mkpath(m_workDir))
        qDebug() << "PresetFileList" << "cannot create" << m_workDir;
}

PresetFileList::~PresetFileList()
{
    // The rows die with the list; leave the interface nothing that points at them.
    if (m_published && rootContext)
        rootContext->setContextProperty(m_contextName, QVariant::fromValue(QList<QObject*>()));
}

void PresetFileList::clearFileList()
{
    publish({});
}

void PresetFileList::updateFileList()
{
    struct Row
    {
        QString fileName;
        bool lock;
    };
    // One listing serves both passes, so files and markers come from the same snapshot.
    const QStringList names = listFolder();
    const QDir dir(m_workDir);
    QVector<Row> rows;
    for (const QString& name : names) {
        if (name.endsWith(m_extension, Qt::CaseInsensitive))
            rows.append(Row{name, isWriteProtected(QFileInfo(dir, name))});
    }
    for (const QString& name : names) {
        if (!name.endsWith(markerExtension, Qt::CaseInsensitive))
            continue;
        // Exact case: the marker of 3_Live.R53P is not 3_Live.lock.
        const QString locked = name.left(name.size() - markerExtension.size()) + m_extension;
        for (Row& row : rows) {
            // A marker can only add a lock: a row locked by its file permissions stays locked
            // without one, so unlockFile alone does not free it.
            if (row.fileName == locked)
                row.lock = true;
        }
        qDebug().noquote() << "updateFileList marker" << name;
    }

    // Unchanged: keep the published rows (a refresh runs for every SET line).
    bool unchanged = m_published && rows.size() == m_nodeList.size();
    // The size test above keeps both indexes in range, and comparing by position works because
    // listFolder sorts by name.
    for (int i = 0; unchanged && i < rows.size(); ++i) {
        unchanged = rows.at(i).fileName == m_nodeList.at(i)->fileName()
                && rows.at(i).lock == m_nodeList.at(i)->lock();
    }
    if (unchanged)
        return;

    QList<PresetFileNode*> nodes;
    nodes.reserve(rows.size());
    for (const Row& row : qAsConst(rows))
        nodes.append(createNode(row.fileName, row.lock));
    publish(nodes);
}

void PresetFileList::publish(const QList<PresetFileNode*>& rows)
{
    const QList<PresetFileNode*> old = m_nodeList;
    // Swapped before the property is set, so code that runs on that change and calls fileNames
    // already gets the new rows.
    m_nodeList = rows;
    m_published = true;
    if (rootContext) {
        // QML accepts a list of QObject pointers as a model, but not a list of the derived type,
        // hence the copy.
        QList<QObject*> objects;
        objects.reserve(rows.size());
        for (PresetFileNode* node : rows)
            objects.append(node);
        rootContext->setContextProperty(m_contextName, QVariant::fromValue(objects));
    }
    // Released only now: the interface held the old rows until this point.
    for (PresetFileNode* node : old) {
        if (!m_nodeList.contains(node))
            node->deleteLater();
    }
}

QStringList PresetFileList::listFolder() const
{
    if (!QFileInfo(m_workDir).isDir()) {
        qDebug() << "ないやんけ!" << m_workDir;
        QDir().mkpath(m_workDir);
    }
    // Symbolic links are left out, in line with writeImage, which refuses to write through one.
    return QDir(m_workDir).entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
}

bool PresetFileList::isWriteProtected(const QFileInfo& info) const
{
    return !info.permission(QFile::WriteOwner);
}

QStringList PresetFileList::fileNames() const
{
    QStringList names;
    for (const PresetFileNode* node : m_nodeList)
        names.append(node->fileName());
    return names;
}

QString PresetFileList::filePath(const QString& name) const
{
    // Plain joining without a check: callers pass the name through isSafeFileName first, or a
    // separator could lead out of the folder.
    return m_workDir + QLatin1Char('/') + name;
}

QString PresetFileList::markerPath(const QString& name) const
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last suffix is replaced: a.b.R53P gives a.b.lock, and a name without a dot just
    // gains .lock. Files that differ only in extension therefore share one marker.
    return filePath((dot >= 0 ? name.left(dot) : name) + markerExtension);
}

bool PresetFileList::isSafeFileName(const QString& name)
{
    // Both dot names mean directories. The test as a whole is narrower than unsafeInName: a colon
    // or question mark passes here.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar ch : name) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\') || ch.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool PresetFileList::lockFile(const QString& tmp)
{
    if (!isSafeFileName(tmp))
        return false;
    const QString marker = markerPath(tmp);
    if (QFileInfo::exists(marker))
        return true;
    QFile file(marker);
    // NewOnly makes the open fail if the marker appeared after the check above. The file stays
    // empty, since only its existence counts.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qDebug() << "lockFile" << file.errorString();
        return false;
    }
    file.close();
    return true;
}

bool PresetFileList::unlockFile(const QString& tmp)
{
    if (!isSafeFileName(tmp))
        return false;
    const QString marker = markerPath(tmp);
    // A missing marker counts as success, so unlocking twice is harmless.
    return !QFileInfo::exists(marker) || QFile::remove(marker);
}

bool PresetFileList::deleteFile(const QString& tmp)
{
    if (!isSafeFileName(tmp))
        return false;
    // The marker goes too, or a later file with the same base name would show up as locked.
    unlockFile(tmp);
    const bool removed = QFile::remove(filePath(tmp));
    updateFileList();
    return removed;
}

bool PresetFileList::renameFile(const QString& tmp, const QString& newName)
{
    if (!isSafeFileName(tmp) || !isSafeFileName(newName))
        return false;
    qDebug().noquote() << "renameFile" << tmp << "を" << newName << "に";
    // QFile::rename does not overwrite, so a taken new name makes this fail and leaves both files
    // as they were.
    const bool renamed = QFile::rename(filePath(tmp), filePath(newName));
    if (renamed) {
        const QString oldMarker = markerPath(tmp);
        const QString newMarker = markerPath(newName);
        // The marker follows its file: a.R53P renamed to b.R53P moves a.lock to b.lock. The paths
        // are equal when only the extension changes, and then nothing needs moving.
        if (oldMarker != newMarker && QFileInfo::exists(oldMarker) && !QFileInfo::exists(newMarker))
            QFile::rename(oldMarker, newMarker);
    }
    updateFileList();
    return renamed;
}

bool PresetFileList::importFile(const QString& tmp)
{
    if (!isSafeFileName(tmp)) {
        // Emptied so that a refused import cannot leave an earlier image for writeBufferToFile to
        // save.
        m_buffer.clear();
        return false;
    }
    return loadFileToBuffer(filePath(tmp));
}

// Drops unsafe characters in place, so A/B:C becomes ABC. A name made only of such characters ends
// up empty, which isSafeFileName refuses.
void PresetFileList::cocoa(QString& name)
{
    QString kept;
    kept.reserve(name.size());
    for (const QChar ch : qAsConst(name)) {
        if (!unsafeInName(ch))
            kept.append(ch);
    }
    name = kept;
}

// Keeps the length by substituting underscores: A/B:C becomes A_B_C.
void PresetFileList::coconut(QString& name)
{
    for (QChar& ch : name) {
        if (unsafeInName(ch))
            ch = QLatin1Char('_');
    }
}

bool PresetFileList::writeBufferToFile(const QString& name)
{
    if (!isSafeFileName(name))
        return false;
    // Set before the buffer is checked, so it names the target even when the write is refused.
    m_currentPath = filePath(name);
    if (m_buffer.isEmpty() || m_buffer.size() > MaxImageBytes)
        return false;
    // Passing false for replace means an existing file is never overwritten here.
    return writeImage(m_currentPath, m_buffer, false);
}

bool PresetFileList::loadFileToBuffer(const QString& path)
{
    m_buffer.clear();
    m_currentPath = path;
    if (!readImage(path, m_buffer)) {
        qDebug() << "ぶーびー: " << path;
        m_buffer.clear();
        return false;
    }
    return true;
}

bool PresetFileList::readImage(const QString& path, QByteArray& data)
{
    data.clear();
    // Regular files only: a FIFO or a device would block or never end.
    const QFileInfo info(path);
    // An empty file passes and reads as success with no data; writeBufferToFile later refuses that
    // empty buffer.
    if (!info.isFile() || info.size() > MaxImageBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxImageBytes)
        return false;
    // One byte past the limit shows a file that grew beyond it since.
    data = file.read(MaxImageBytes + 1);
    if (data.size() > MaxImageBytes || file.error() != QFileDevice::NoError) {
        data.clear();
        return false;
    }
    return true;
}

bool PresetFileList::writeImage(const QString& path, const QByteArray& data, bool replace)
{
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one, so isSymLink is asked separately.
    if (info.exists() || info.isSymLink()) {
        if (!replace || info.isSymLink() || !info.isFile())
            return false;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure before
    // that leaves an existing file intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "writeImage" << path << file.errorString();
        return false;
    }
    // commit() does not see a failed flush of the write buffer (a full disk,
    // the file size limit) and would keep the truncated file: flush first.
    if (file.write(data) != data.size() || !file.flush()) {
        qDebug() << "writeImage" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qDebug() << "writeImage" << path << file.errorString();
        return false;
    }
    return true;
}
