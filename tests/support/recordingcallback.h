#pragma once

#include "mpcb.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// An MPCB that keeps every notice in arrival order. It also re-emits each
// notice as a signal, so a test can wait for one with QSignalSpy, and runs an
// optional hook inside inform(), where a hub would queue, close or reopen.
class RecordingCallback final : public QObject, public MPCB
{
    Q_OBJECT
public:
    struct Notice
    {
        QString msg;
        QString data;
        bool operator==(const Notice& o) const { return msg == o.msg && data == o.data; }
    };
    using Hook = std::function<void(const QString& msg, const QString& data)>;

    explicit RecordingCallback(QObject* parent = nullptr);

    void inform(QString msg, QString data) override;

    QList<Notice> notices() const { return m_notices; }
    QStringList names() const;                          // notice names in order
    int count(const QString& msg) const;
    bool contains(const QString& msg) const { return count(msg) > 0; }
    QString lastData(const QString& msg) const;         // null when never raised
    int indexOf(const QString& msg, int from = 0) const; // -1 when absent
    void clear() { m_notices.clear(); }
    void setHook(Hook hook) { m_hook = std::move(hook); }

signals:
    void informed(const QString& msg, const QString& data);

private:
    QList<Notice> m_notices;
    Hook m_hook;
};
