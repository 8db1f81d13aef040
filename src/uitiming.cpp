#include "uitiming.h"

#include "timing.h"

UiTiming::UiTiming(QObject* parent)
    : QObject(parent)
    , m_startDelayMs(timing::uiStartDelayMs)
    , m_meterTickMs(timing::uiMeterTickMs)
    , m_meterClock(new MeterClock(timing::uiMeterTickMs, this))
    , m_peakHoldMs(timing::uiPeakHoldMs)
    , m_releasePollMs(timing::uiReleasePollMs)
    , m_padReenableMs(timing::uiPadReenableMs)
    , m_phantomHoldMs(timing::uiPhantomHoldMs)
    , m_peakLampMs(timing::uiPeakLampMs)
    , m_lockMs(timing::uiLockMs)
    , m_popupCloseMs(timing::uiPopupCloseMs)
    , m_recallOpenMs(timing::uiRecallOpenMs)
    , m_recallCloseMs(timing::uiRecallCloseMs)
{
}
