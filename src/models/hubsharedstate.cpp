/*
 * Builds the hubs' shared state on first use and returns that same object afterwards.
 */
#include "hubsharedstate.h"

HubSharedState& HubSharedState::instance()
{
    static HubSharedState state;
    return state;
}
