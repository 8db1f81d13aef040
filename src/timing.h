#pragma once

// Every fixed duration of the application, in one place. Objects read these
// when they are constructed; tests shorten the durations before creating
// them. Tick counts are not durations and never change, except the renewal's,
// which screen tests push out of reach.
namespace timing {

// Reply guard: one tick, a resend after 18 silent ticks, a time-out after 37.
inline int guardTickMs = 1111;
inline constexpr int guardCountdownLimit = 36;

// A whole login, however the peer keeps answering: a selection not through
// its initial reads, or a test login not through its identity reads, by then
// ends as a reply time-out does. Far above the slowest honest logins (about
// 11 s and 1.5 s); a test login's is shorter because every box listed after
// it waits for it, and it still outlasts the guard's time-out (about 41 s).
inline int loginLimitMs = 120000;
inline int testLoginLimitMs = 60000;

// Pause before each write, so a device is never flooded. Like every wait
// here it runs on a timer: nothing sleeps or blocks the GUI thread.
inline int sendPacingMs = 32;

// Ceiling for a real device to accept the connection; one not made by then
// ends as a time-out (the connect itself never waits on the GUI thread).
inline int connectWaitMs = 2754;

// Hub timer: heartbeat or meter request every 61st tick, meter watchdog.
inline int hubTickMs = 100;
inline int hubRenewTicks = 61;
inline constexpr int meterWatchdogTicks = 10;

// Pause between closing one device and logging in to the next.
inline int selectionSleepMs = 100;

// Discovery: one search per period, pauses around restarts, sleep check.
inline int discoveryPeriodMs = 1111;
inline int discoveryRestartSleepMs = 1000;
inline int discoveryErrorRestartMs = 100;
inline int sleepCheckMs = 1000;

// The virtual device delivers its answers on this tick.
inline int virtualTickMs = 100;

// Screens: published to QML as the "timing" context object (UiTiming).
// Delay from the main window's creation to adding the virtual device.
inline int uiStartDelayMs = 100;
// Meter fall and peak tick; a peak is held this long.
inline int uiMeterTickMs = 50;
inline int uiPeakHoldMs = 3000;
// Poll while control is released before switching devices.
inline int uiReleasePollMs = 50;
// Stage-box strip: pad re-enable, phantom press-and-hold, peak lamp.
inline int uiPadReenableMs = 200;
inline int uiPhantomHoldMs = 1000;
inline int uiPeakLampMs = 3000;
// Lists locked after an audio-format change; result pop-ups close after this.
inline int uiLockMs = 3000;
inline int uiPopupCloseMs = 3000;
// After a preset recall: the pop-up opens, then closes itself.
inline int uiRecallOpenMs = 500;
inline int uiRecallCloseMs = 3000;

} // namespace timing
