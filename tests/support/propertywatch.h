#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

// Each change of one property, recorded where it happens (its notify signal)
// with the time since the watch began. A state that a product timer ends (a
// result pop-up closing itself, a lock) can begin and end between two polls
// on a busy machine; recorded, it is never missed, and what it showed is
// read at the moment it changed.
//
//     PropertyWatch result(popup, "opened", [popup] { return shownTexts(popup); });
//     ... click ...
//     QTRY_COMPARE(result.count(false), 1);
//     QVERIFY(result.seen(true).contains("Control Acquired"));
class PropertyWatch : public QObject
{
    Q_OBJECT
public:
    // look, when given, runs at each change; its answer is kept with it.
    PropertyWatch(QObject* target, const char* property, std::function<QString()> look = {});

    struct Change
    {
        QVariant value;
        qint64 atMs;
        QString seen;
    };
    const QVector<Change>& changes() const { return m_changes; }
    // How often the property changed to value.
    int count(const QVariant& value) const;
    // When it changed to value the n-th time (from 0), -1 before that.
    qint64 at(const QVariant& value, int n = 0) const;
    // What the look saw then; empty before that.
    QString seen(const QVariant& value, int n = 0) const;
    // False when the target has no such notifying property.
    bool watching() const { return m_watching; }

private slots:
    void changed();

private:
    const Change* find(const QVariant& value, int n) const;

    QObject* m_target;
    QByteArray m_property;
    std::function<QString()> m_look;
    QElapsedTimer m_clock;
    QVector<Change> m_changes;
    bool m_watching = false;
};
