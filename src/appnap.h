#pragma once

// Keeps the operating system from throttling the application while it polls
// devices. Linux has no App Nap: the calls only track whether an activity is
// held, so the start-up order stays the same on every platform.
void disableAppNap();
void enableAppNap();
bool appNapActivityHeld();
