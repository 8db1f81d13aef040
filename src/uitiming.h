#pragma once

#include "meterclock.h"

#include <QObject>

// The screens' durations, read from timing.h when this is created; published
// as "timing" so that tests shorten them in one place.
class UiTiming : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int startDelayMs MEMBER m_startDelayMs CONSTANT)
    Q_PROPERTY(int meterTickMs MEMBER m_meterTickMs CONSTANT)
    // Ticks every moving meter at meterTickMs.
    Q_PROPERTY(MeterClock* meterClock MEMBER m_meterClock CONSTANT)
    Q_PROPERTY(int peakHoldMs MEMBER m_peakHoldMs CONSTANT)
    Q_PROPERTY(int releasePollMs MEMBER m_releasePollMs CONSTANT)
    Q_PROPERTY(int padReenableMs MEMBER m_padReenableMs CONSTANT)
    Q_PROPERTY(int phantomHoldMs MEMBER m_phantomHoldMs CONSTANT)
    Q_PROPERTY(int peakLampMs MEMBER m_peakLampMs CONSTANT)
    Q_PROPERTY(int lockMs MEMBER m_lockMs CONSTANT)
    Q_PROPERTY(int popupCloseMs MEMBER m_popupCloseMs CONSTANT)
    Q_PROPERTY(int recallOpenMs MEMBER m_recallOpenMs CONSTANT)
    Q_PROPERTY(int recallCloseMs MEMBER m_recallCloseMs CONSTANT)
public:
    explicit UiTiming(QObject* parent = nullptr);

private:
    int m_startDelayMs;
    int m_meterTickMs;
    MeterClock* m_meterClock;
    int m_peakHoldMs;
    int m_releasePollMs;
    int m_padReenableMs;
    int m_phantomHoldMs;
    int m_peakLampMs;
    int m_lockMs;
    int m_popupCloseMs;
    int m_recallOpenMs;
    int m_recallCloseMs;
};
