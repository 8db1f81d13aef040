#pragma once

#include <QString>

// The measuring side of bench_ui: the bench re-runs itself as a child
// process for every sample ("bench_ui --child <mode>"), so each start is a
// cold one for the process. A child prints what it measured as lines on
// stdout (below) and exits 0; when a step fails it says why on stderr, in
// a line starting with "why: ", and exits with another code.
//
//   first-frame <rss-kb>                         empty, text, startup
//   open <name> <ms>                             first-open, stage-box, mixer, output
//                                                (first opening, then the later ones)
//   press <name> <ms>                            stage-box, mixer, like-presses
//   pair <page> <idle%> <fed%> <showing idle> <showing fed> <meters>
//        <frames idle> <frames fed> <rest ms>    gallery, stage-box, mixer, output
//   rest <page> <idle%>                          stage-box, mixer, output
//   rss <tab switches> <kb>                      stage-box
//
// A press is timed to the first frame that shows what it brings (its page,
// pop-up or screen). A pair is two spans of the same length on one page:
// at rest, then fed the device's meter frames; the meters come back to rest
// before the next. A rest span is the same connection idle on the empty
// page, taken before the page it is the baseline of.
namespace benchchild {

inline constexpr char kFrameLine[] = "first-frame";
inline constexpr char kPressLine[] = "press";
inline constexpr char kOpenLine[] = "open";
inline constexpr char kPairLine[] = "pair";
inline constexpr char kRestLine[] = "rest";
inline constexpr char kRssLine[] = "rss";
inline constexpr char kWhy[] = "why: ";

// Meters the gallery shows, fed at this rate like the device's frames.
inline constexpr int kGalleryMeters = 16;
inline constexpr int kMeterFrameMs = 100;
// Metering pairs on each page, and the frames of each span.
inline constexpr int kPairs = 5;
inline constexpr int kSpanFrames = 10;
// Presses of each tab or screen, openings after the first.
inline constexpr int kPresses = 5;
inline constexpr int kLaterOpenings = 4;
// Tab switches of the memory measure and where its two readings fall.
inline constexpr int kSwitches = 200;
inline constexpr int kEarlySwitches = 40;
// Longest wait for any one step of a child.
inline constexpr int kStepWaitMs = 30000;
// Presets stored and files exported before the PRESET and IMPORT presses.
inline constexpr int kStoredPresets = 9;
inline constexpr int kExportedFiles = 100;

// The like presses on the empty window, each the baseline of the presses
// of its kind: a tab, a pop-up on a page, a screen over a page.
inline constexpr char kLikeTab[] = "like-tab";
inline constexpr char kLikePopup[] = "like-popup";
inline constexpr char kLikeScreen[] = "like-screen";

// A line of what was measured, on stdout at once.
void say(const QString& line);

// Runs the mode; the exit code of the child.
int run(const char* mode, int argc, char** argv);

} // namespace benchchild
