#include "screenharness.h"

#include <QtQuickTest>

// One screen test executable per folder of tst_*.qml files; the folder and
// the name come from the build.
// The extra step expands the name before the test macro quotes it.
#define KELMARA_QUICK_TEST_MAIN(name, setup) QUICK_TEST_MAIN_WITH_SETUP(name, setup)
KELMARA_QUICK_TEST_MAIN(KELMARA_QUICK_TEST_NAME, ScreenHarness)
