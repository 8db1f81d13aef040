#pragma once

#include <QObject>
#include <QString>

// One row of a preset file list: a file of the folder and whether it is
// locked. A write that changes a value emits its signal; an equal one does not.
class PresetFileNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString fileName READ fileName WRITE setFileName NOTIFY fileNameChanged)
    Q_PROPERTY(bool lock READ lock WRITE setLock NOTIFY valueChanged)
public:
    explicit PresetFileNode(const QString& fileName, bool lock = false, QObject* parent = nullptr);

    QString fileName() const { return m_fileName; }
    void setFileName(const QString& fileName);
    bool lock() const { return m_lock; }
    void setLock(bool lock);

signals:
    void fileNameChanged();
    void valueChanged();

private:
    QString m_fileName;
    bool m_lock = false;
};
