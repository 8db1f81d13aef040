#pragma once

#include <QObject>
#include <QPointer>
#include <QVariant>

// Holds one of a screen's timers (a QML Timer, found by its objectName) for
// as long as it lives: what the timer would end, a result pop-up that closes
// itself, stays for the test to photograph or tap whatever the machine's
// pace. The interval is put back when the hold goes. The screens read their
// timings once, at start-up; a running application is held here, timer by
// timer, as the screen tests do.
class TimerHold
{
public:
    explicit TimerHold(QObject* timer)
        : m_timer(timer)
    {
        if (!m_timer)
            return;
        m_interval = m_timer->property("interval");
        m_timer->setProperty("interval", kHeldMs);
    }
    ~TimerHold()
    {
        if (m_timer && m_interval.isValid())
            m_timer->setProperty("interval", m_interval);
    }
    TimerHold(const TimerHold&) = delete;
    TimerHold& operator=(const TimerHold&) = delete;

    // False when there was no timer to hold.
    bool held() const { return m_timer && m_interval.isValid(); }

private:
    // Far beyond any test's limit.
    static constexpr int kHeldMs = 24 * 60 * 60 * 1000;

    QPointer<QObject> m_timer;
    QVariant m_interval;
};
