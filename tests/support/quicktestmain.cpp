#include "quicktestrun.h"

// One screen test program per folder of tst_*.qml files; the folder and the
// name come from the build.
#define KELMARA_TEXT(x) #x
#define KELMARA_NAME_TEXT(x) KELMARA_TEXT(x)

int main(int argc, char** argv)
{
#ifdef KELMARA_METER_TICK_MS
    // Meter tests call the tick by hand; the timer must never fire.
    const int meterTickMs = KELMARA_METER_TICK_MS;
#else
    const int meterTickMs = 0;
#endif
    return runScreenTests(argc, argv, KELMARA_NAME_TEXT(KELMARA_QUICK_TEST_NAME), QUICK_TEST_SOURCE_DIR,
                          meterTickMs);
}
