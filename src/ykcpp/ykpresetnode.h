#pragma once

#include <QObject>
#include <QString>

// One row of the preset page: a copy of one slot taken at the last list read,
// plus the operator's selection. A write that changes a value emits its
// signal; an equal one does nothing.
class YkPresetNode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString presetName READ presetName WRITE setPresetName NOTIFY presetNameChanged)
    Q_PROPERTY(bool lock READ lock WRITE setLock NOTIFY lockChanged)
    Q_PROPERTY(bool cleared READ cleared WRITE setCleared NOTIFY clearedChanged)
    Q_PROPERTY(bool selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(int no READ no WRITE setNo NOTIFY noChanged)
public:
    explicit YkPresetNode(QObject* parent = nullptr);

    QString presetName() const { return m_presetName; }
    void setPresetName(const QString& presetName);
    bool lock() const { return m_lock; }
    void setLock(bool lock);
    bool cleared() const { return m_cleared; }
    void setCleared(bool cleared);
    bool selected() const { return m_selected; }
    void setSelected(bool selected);
    int no() const { return m_no; }
    void setNo(int no);

signals:
    void presetNameChanged();
    void lockChanged();
    void clearedChanged();
    void selectedChanged();
    void noChanged();

private:
    QString m_presetName;
    bool m_lock = false;
    bool m_cleared = false;
    bool m_selected = false;
    int m_no = 0;
};
