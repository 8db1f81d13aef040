#include "meterclock.h"

#include "meterballistics.h"

MeterClock::MeterClock(int intervalMs, QObject* parent)
    : QObject(parent)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &MeterClock::tickAll);
}

void MeterClock::wake(MeterBallistics* meter)
{
    m_awake.append(meter);
    if (!m_timer.isActive()) {
        m_timer.start();
        emit runningChanged();
    }
}

void MeterClock::tickAll()
{
    // Meters woken while this tick runs start with the next one.
    QVector<QPointer<MeterBallistics>> ticking;
    ticking.swap(m_awake);
    for (const QPointer<MeterBallistics>& meter : qAsConst(ticking)) {
        if (meter && meter->clockTick() && meter)
            m_awake.append(meter);
    }
    if (m_awake.isEmpty()) {
        m_timer.stop();
        emit runningChanged();
    }
}
