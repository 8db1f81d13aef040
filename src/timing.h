#pragma once

// Every fixed duration of the application, in one place. Objects read these
// when they are constructed; tests shorten the durations before creating
// them. Tick counts are not durations and never change.
namespace timing {

// Reply guard: one tick, a resend after 18 silent ticks, a time-out after 37.
inline int guardTickMs = 1111;
inline constexpr int guardCountdownLimit = 36;

// Pause before each write, so a device is never flooded.
inline int sendPacingMs = 32;

// Longest blocking wait for a real device to accept the connection.
inline int connectWaitMs = 2754;

// Hub timer: heartbeat or meter request every 61st tick, meter watchdog.
inline int hubTickMs = 100;
inline constexpr int hubRenewTicks = 61;
inline constexpr int meterWatchdogTicks = 10;

// Pause between closing one device and logging in to the next.
inline int selectionSleepMs = 100;

// Discovery: one search per period, sleeps around restarts, sleep check.
inline int discoveryPeriodMs = 1111;
inline int discoveryRestartSleepMs = 1000;
inline int discoveryErrorRestartMs = 100;
inline int sleepCheckMs = 1000;

// The virtual device delivers its answers on this tick.
inline int virtualTickMs = 100;

} // namespace timing
