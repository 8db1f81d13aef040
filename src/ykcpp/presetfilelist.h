#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class PresetFileNode;
class QFileInfo;

// A folder of preset files: its rows (file name and lock) for the interface,
// ".lock" marker files, a transfer buffer that whole preset images pass
// through, and file operations that never leave the folder. File names are
// bare names inside the folder; "", ".", ".." and names holding a slash, a
// backslash or a control character are refused.
class PresetFileList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dirName READ dirName WRITE setDirName NOTIFY dirNameChanged)
public:
    // Preset images above this size are refused, read or written.
    static constexpr qint64 MaxImageBytes = 1024 * 1024;

    ~PresetFileList() override;

    QString dirName() const { return m_dirName; }
    // Changes only the shown text; files stay in the working folder.
    void setDirName(const QString& dirName) { m_dirName = dirName; }

    Q_INVOKABLE virtual void setVirtualDevice(bool arg) { m_virtualDevice = arg; }
    Q_INVOKABLE void clearFileList();
    // Rebuilds the rows from the folder and publishes them; an unchanged
    // listing keeps the rows already published.
    Q_INVOKABLE void updateFileList();
    Q_INVOKABLE bool lockFile(const QString& tmp);
    Q_INVOKABLE bool unlockFile(const QString& tmp);
    Q_INVOKABLE bool deleteFile(const QString& tmp);
    // The marker moves with the file, so a lock is neither lost nor left to
    // lock a later file of the old name. An existing target is refused.
    Q_INVOKABLE bool renameFile(const QString& tmp, const QString& newName);
    Q_INVOKABLE bool importFile(const QString& tmp);

    virtual bool checkFileExist(const QString& name) = 0;

    // Remove (cocoa) or replace by "_" (coconut) each of / \ " : ? | < >
    // and every control character.
    static void cocoa(QString& name);
    static void coconut(QString& name);

    // Writes the buffer as a new file, all or nothing: an existing name, an
    // empty or oversized buffer or a failed write give false and leave the
    // folder as it was.
    bool writeBufferToFile(const QString& name);
    // Replaces the buffer by a whole regular file of at most MaxImageBytes;
    // on failure the buffer stays empty.
    virtual bool loadFileToBuffer(const QString& path);

    static bool isSafeFileName(const QString& name);

    const QList<PresetFileNode*>& nodeList() const { return m_nodeList; }
    QStringList fileNames() const;
    bool virtualDevice() const { return m_virtualDevice; }
    QString extension() const { return m_extension; }
    QString workDir() const { return m_workDir; }
    const QByteArray& buffer() const { return m_buffer; }
    void setBuffer(const QByteArray& buffer) { m_buffer = buffer; }
    // The file last written (full path) or loaded (as passed).
    QString currentPath() const { return m_currentPath; }
    // Where a bare name lives in the folder. Virtual so that a test can
    // stand in a volume that folds letter case.
    virtual QString filePath(const QString& name) const;
    // Whole regular file of at most MaxImageBytes; false, and data empty,
    // otherwise.
    static bool readImage(const QString& path, QByteArray& data);

signals:
    void dirNameChanged();

protected:
    // folder: below the Documents location; contextName: the property the
    // rows are published under.
    PresetFileList(const QString& folder, const QString& contextName, const QString& extension,
                   QObject* parent);

    virtual PresetFileNode* createNode(const QString& fileName, bool lock) = 0;
    // Names to list, in row order; by default regular files, hidden ones
    // included, no links, ordered by character code. Creates a missing folder.
    virtual QStringList listFolder() const;
    // A row is locked by its marker or, by default, by a cleared owner-write
    // bit (what setFileReadOnly sets; access(2) would call every file
    // writable for root).
    virtual bool isWriteProtected(const QFileInfo& info) const;

    void setExtension(const QString& extension) { m_extension = extension; }
    void setCurrentPath(const QString& path) { m_currentPath = path; }
    QString markerPath(const QString& name) const;
    // Writes data to path through a temporary of the same folder. Without
    // replace an existing entry is refused; with it an existing regular file
    // is replaced, anything else refused.
    static bool writeImage(const QString& path, const QByteArray& data, bool replace);

private:
    void publish(const QList<PresetFileNode*>& rows);

    QList<PresetFileNode*> m_nodeList;
    bool m_virtualDevice = false;
    QString m_extension;
    QString m_workDir;
    QByteArray m_buffer;
    QString m_currentPath;
    QString m_dirName;
    const QString m_contextName;
    bool m_published = false;
};
