#pragma once

// Runs the screen tests of one folder with the screen harness. Kept apart
// from the small main each screen test program has, so that the Qt Quick
// Test headers are compiled once, not once per program. meterTickMs 0 keeps
// the harness's tick.
int runScreenTests(int argc, char** argv, const char* name, const char* sourceDir, int meterTickMs);
