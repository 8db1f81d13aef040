#include "quicktestrun.h"

#include "screenharness.h"

#include <QtQuickTest>

int runScreenTests(int argc, char** argv, const char* name, const char* sourceDir, int meterTickMs)
{
    if (meterTickMs > 0)
        ScreenHarness::setMeterTickMs(meterTickMs);
    ScreenHarness setup;
    return quick_test_main_with_setup(argc, argv, name, sourceDir, &setup);
}
