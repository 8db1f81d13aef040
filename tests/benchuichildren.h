#pragma once

// The measuring side of bench_ui: the bench re-runs itself as a child
// process for every sample ("bench_ui --child <mode>"), so each start is a
// cold one for the process. A child prints what it measured as lines on
// stdout (below) and exits 0; when a step fails it says why on stderr, in
// a line starting with "why: ", and exits with another code.
//
//   first-frame <rss-kb>                         empty, text, startup
//   cpu-share <percent> <meters showing>         gallery-idle, gallery-meters
//   press <name> <ms>                            page-switch, mixer-switch
//   open <name> <ms>                             first-open (first, then later)
//   meters <page> <idle%> <fed%> <showing> <meters> <frames idle> <frames fed>
//                                                input-meters, mixer-meters, output-meters
//   rss <tab switches> <kb>                      tab-memory
namespace benchchild {

inline constexpr char kFrameLine[] = "first-frame";
inline constexpr char kCpuLine[] = "cpu-share";
inline constexpr char kPressLine[] = "press";
inline constexpr char kOpenLine[] = "open";
inline constexpr char kMetersLine[] = "meters";
inline constexpr char kRssLine[] = "rss";
inline constexpr char kWhy[] = "why: ";

// Meters the gallery shows, fed at this rate like the device's frames.
inline constexpr int kGalleryMeters = 16;
inline constexpr int kMeterFrameMs = 100;
// Metering spans: idle, then fed.
inline constexpr int kSpanMs = 10000;
// Presses of each tab or screen, openings after the first.
inline constexpr int kPresses = 5;
inline constexpr int kLaterOpenings = 4;
// Tab switches of the memory child and where its two readings fall.
inline constexpr int kSwitches = 400;
inline constexpr int kEarlySwitches = 40;
// Longest wait for any one step of a child.
inline constexpr int kStepWaitMs = 30000;
// Presets stored and files exported before the PRESET and IMPORT presses.
inline constexpr int kStoredPresets = 9;
inline constexpr int kExportedFiles = 100;

// Runs the mode; the exit code of the child.
int run(const char* mode, int argc, char** argv);

} // namespace benchchild
