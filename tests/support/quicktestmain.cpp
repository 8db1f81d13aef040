#include "screenharness.h"

#include <QtQuickTest>

#ifdef KELMARA_METER_TICK_MS
// Meter tests call the tick by hand; the timer must never fire.
static const bool meterTickSet = (ScreenHarness::setMeterTickMs(KELMARA_METER_TICK_MS), true);
#endif

// One screen test executable per folder of tst_*.qml files; the folder and
// the name come from the build.
// The extra step expands the name before the test macro quotes it.
#define KELMARA_QUICK_TEST_MAIN(name, setup) QUICK_TEST_MAIN_WITH_SETUP(name, setup)
KELMARA_QUICK_TEST_MAIN(KELMARA_QUICK_TEST_NAME, ScreenHarness)
