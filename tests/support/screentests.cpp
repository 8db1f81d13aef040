// The one program of every screen test group: runs the tst_*.qml files of a
// folder (or the one file given with -input) on the screen harness.
//
//   screentests <name> <folder> [--meter-tick-ms ms] [Qt Quick Test options]
//
// --meter-tick-ms replaces the meters' tick: the meter tests call it by hand
// and need a timer that never fires, or one far quicker than the product's.

#include "screenharness.h"

#include <QtQuickTest>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <name> <folder> [--meter-tick-ms ms] [Qt Quick Test options]\n", argv[0]);
        return 2;
    }
    const char* name = argv[1];
    const char* folder = argv[2];
    int next = 3;
    if (argc > next && std::strcmp(argv[next], "--meter-tick-ms") == 0) {
        int ms = 0;
        std::size_t used = 0;
        try {
            if (argc > next + 1)
                ms = std::stoi(argv[next + 1], &used);
        } catch (const std::exception&) {
            ms = 0;
        }
        if (ms <= 0 || argv[next + 1][used] != '\0') {
            std::fprintf(stderr, "--meter-tick-ms needs a positive number of milliseconds\n");
            return 2;
        }
        ScreenHarness::setMeterTickMs(ms);
        next += 2;
    }
    std::vector<char*> args{argv[0]};
    args.insert(args.end(), argv + next, argv + argc);
    args.push_back(nullptr);
    ScreenHarness setup;
    return quick_test_main_with_setup(int(args.size()) - 1, args.data(), name, folder, &setup);
}
