#pragma once

// What every hub of the process shares: the tick counter of the heartbeat
// and meter renewal, and the marks of the meter groups that received data in
// the current meter frame. Only the selected device's hub runs its timer and
// receives meters, so one copy serves them all.
struct HubSharedState
{
    int tickCounter = 0;

    bool anlginMeterSeen = false;
    bool mixMeterSeen = false;
    bool anlgoutMeterSeen = false;
    bool danteinMeterSeen = false;
    bool aesinMeterSeen = false;
    bool aesoutMeterSeen = false;

    // Back to the state of a fresh process (tests).
    void reset() { *this = HubSharedState(); }

    static HubSharedState& instance();
};
