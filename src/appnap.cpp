/*
 * Holds one flag, not a count: a single enable ends any number of disables.
 */
#include "appnap.h"

namespace {
bool g_activityHeld = false;
} // namespace

void disableAppNap()
{
    g_activityHeld = true;
}

void enableAppNap()
{
    g_activityHeld = false;
}

bool appNapActivityHeld()
{
    return g_activityHeld;
}
