#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

class MeterBallistics;

// The one tick of every meter that still moves: the meters of a page move
// together, so they cost one frame a tick, and the clock stops once no meter
// moves, so a page at rest costs nothing.
class MeterClock : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
public:
    explicit MeterClock(int intervalMs, QObject* parent = nullptr);

    // Ticks the meter from the next tick on until its tick changes nothing.
    // A meter wakes itself once per rest.
    void wake(MeterBallistics* meter);

    bool isRunning() const { return m_timer.isActive(); }
    int awakeCount() const { return m_awake.size(); }

signals:
    void runningChanged();

private:
    void tickAll();

    QTimer m_timer;
    QVector<QPointer<MeterBallistics>> m_awake;
};
