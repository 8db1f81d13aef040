/*
 * Lists the files the generator writes and binds image paths to a size and a drawing function. The
 * tables hold data and callbacks only: nothing is drawn while they are built. The caller walks
 * them in order, and writeImage() makes a canvas of the entry's size, passes it to the callback
 * and saves the result in the format the extension names. Several paths share one function with
 * different arguments or sizes, so a change to a drawing function can alter more than one file.
 */
#include "imagetable.h"

#include "drawcommon.h"
#include "drawresource.h"
#include "drawrp53n.h"
#include "drawykres.h"

namespace R = DrawResource;
namespace Y = DrawYkres;
namespace P = DrawRp53n;

using Dev = DrawYkres::DeviceState;
using Key = DrawYkres::KeyLook;
using C = SvgCanvas;

// Builds the list on the first call and returns that same list from then on, so callers may keep
// the reference while the program runs. Images are written in this order and the run stops at the
// first failure, so files of earlier entries may already be replaced by then. Paths are relative
// to the output root, use forward slashes and are read as Latin-1; missing folders are made when
// the file is written. A path should appear once only, as a later entry with the same path would
// overwrite the earlier file.
const QVector<ImageEntry>& imageTable()
{
    // A function that takes just the canvas is named directly; one that needs more arguments is
    // wrapped in a lambda that supplies them. SVG sizes keep two decimals, such as 665.07, but a
    // PNG or ICO is rounded to whole pixels. Some functions stretch: deviceRow() serves widths 85
    // and 385, and its lamp lands at x 66 or 366. Others hold fixed coordinates:
    // routingGroupLabel() puts the tip of its pointer at (46, 77), which fits 46 by 154, and a
    // narrower canvas would cut it off. Look at the function before changing a size.
    static const QVector<ImageEntry> table = {
        // Resource/: the top-level screens.
        {"Resource/mixer/KH-MIX_number-1.svg", 20, 20, [](C& c) { R::numberBadge(c, 1); }},
        {"Resource/mixer/KH-MIX_number-2.svg", 20, 20, [](C& c) { R::numberBadge(c, 2); }},
        {"Resource/mixer/KH-MIX_number-3.svg", 20, 20, [](C& c) { R::numberBadge(c, 3); }},
        {"Resource/mixer/KH-MIX_number-4.svg", 20, 20, [](C& c) { R::numberBadge(c, 4); }},
        {"Resource/nob_30x47.png", 30, 47, R::faderKnob},
        {"Resource/check_0.svg", 25, 25, [](C& c) { R::checkBox(c, false); }},
        {"Resource/check_1.svg", 25, 25, [](C& c) { R::checkBox(c, true); }},
        {"Resource/up.svg", 18, 18, R::chooserArrow},
        {"Resource/close.svg", 20, 20, R::closeCross},
        {"Resource/name.svg", 350, 92, R::titlePlate},
        {"Resource/Q1.svg", 20, 10, [](C& c) { R::qIcon(c, true); }},
        {"Resource/Q2.svg", 20, 10, [](C& c) { R::qIcon(c, false); }},
        {"Resource/inputSetting/TRIM.svg", 546, 60, R::trimFrame},
        {"Resource/inputSetting/TRIM_point.svg", 17, 30, R::trimHandle},
        {"Resource/inputSetting/LOW.svg", 100, 25, [](C& c) { splitSwitch(c, false); }},
        {"Resource/inputSetting/HIGH.svg", 100, 25, [](C& c) { splitSwitch(c, true); }},
        {"Resource/inputSetting/comp.svg", 669, 585, [](C& c) { R::settingTabs(c, true); }},
        {"Resource/inputSetting/eq.svg", 669, 585, [](C& c) { R::settingTabs(c, false); }},
        {"Resource/inputSetting/comp_meter_back.svg", 593, 60, R::settingPanel},
        {"Resource/inputSetting/input_EQ_band.svg", 150, 235, R::eqBandColumn},
        {"Resource/inputSetting/line.svg", 138, 30, [](C& c) { splitSwitch(c, false); }},
        {"Resource/inputSetting/mic.svg", 138, 30, [](C& c) { splitSwitch(c, true); }},
        {"Resource/outputSetting/output_EQ_band.svg", 44, 235, R::eqBandColumn},
        {"Resource/outputSetting/TESTTONE_volume.svg", 300, 60, R::settingPanel},
        {"Resource/mixerSetting/MIX_gain_gap.svg", 341, 60, R::settingPanel},
        {"Resource/mixerSetting/ANC-tab.svg", 781, 380, [](C& c) { R::sectionTab(c, 380); }},
        {"Resource/mixerSetting/ducking_tab.svg", 614, 285, [](C& c) { R::sectionTab(c, 260); }},
        {"Resource/KH_mute-ON.svg", 28, 20, [](C& c) { muteFace(c, true); }},
        {"Resource/KH_mute-OFF.svg", 28, 20, [](C& c) { muteFace(c, false); }},
        {"Resource/icon/bp256.ico", 256, 256, R::appIcon},
        {"Resource/VELTRA.svg", 200, 40, R::makerLogo},
        {"Resource/phase.svg", 20, 20, R::phaseMark},
        {"Resource/slide_icon.svg", 24, 24, R::slideIcon},
        {"Resource/yk.png", 320, 200, R::splash},

        // ykqml/ykres/: the pages, strips and device browser.
        {"ykqml/ykres/input_ch-1.svg", 209, 20, [](C& c) { Y::terminalLabel(c, "ANALOG IN", 1); }},
        {"ykqml/ykres/input_ch-2.svg", 209, 20, [](C& c) { Y::terminalLabel(c, "ANALOG IN", 2); }},
        {"ykqml/ykres/input_ch-3.svg", 209, 20, [](C& c) { Y::terminalLabel(c, "ANALOG IN", 3); }},
        {"ykqml/ykres/input_ch-4.svg", 209, 20, [](C& c) { Y::terminalLabel(c, "ANALOG IN", 4); }},
        {"ykqml/ykres/aes-ebu_in-1.svg", 201, 20, [](C& c) { Y::terminalLabel(c, "AES/EBU IN", 1); }},
        {"ykqml/ykres/aes-ebu_in-2.svg", 201, 20, [](C& c) { Y::terminalLabel(c, "AES/EBU IN", 2); }},
        {"ykqml/ykres/aes-ebu_in-3.svg", 201, 20, [](C& c) { Y::terminalLabel(c, "AES/EBU IN", 3); }},
        {"ykqml/ykres/aes-ebu_in-4.svg", 201, 20, [](C& c) { Y::terminalLabel(c, "AES/EBU IN", 4); }},
        {"ykqml/ykres/aes-ebu_out-1.svg", 201, 20, [](C& c) { Y::terminalLabel(c, "AES/EBU OUT", 1); }},
        {"ykqml/ykres/aes-ebu_out-2.svg", 201, 20, [](C& c) { Y::terminalLabel(c, "AES/EBU OUT", 2); }},
        {"ykqml/ykres/aes-ebu_out-3.svg", 201, 20, [](C& c) { Y::terminalLabel(c, "AES/EBU OUT", 3); }},
        {"ykqml/ykres/aes-ebu_out-4.svg", 201, 20, [](C& c) { Y::terminalLabel(c, "AES/EBU OUT", 4); }},
        {"ykqml/ykres/yk_output_ch_1.svg", 209, 20, [](C& c) { Y::terminalLabel(c, "ANALOG OUT", 1); }},
        {"ykqml/ykres/yk_output_ch_2.svg", 209, 20, [](C& c) { Y::terminalLabel(c, "ANALOG OUT", 2); }},
        {"ykqml/ykres/yk_output_ch_3.svg", 209, 20, [](C& c) { Y::terminalLabel(c, "ANALOG OUT", 3); }},
        {"ykqml/ykres/yk_output_ch_4.svg", 209, 20, [](C& c) { Y::terminalLabel(c, "ANALOG OUT", 4); }},
        {"ykqml/ykres/mix_no_1.svg", 48, 18, [](C& c) { Y::busLabel(c, 1); }},
        {"ykqml/ykres/mix_no_2.svg", 48, 18, [](C& c) { Y::busLabel(c, 2); }},
        {"ykqml/ykres/mix_no_3.svg", 48, 18, [](C& c) { Y::busLabel(c, 3); }},
        {"ykqml/ykres/mix_no_4.svg", 48, 18, [](C& c) { Y::busLabel(c, 4); }},
        {"ykqml/ykres/mixer_ch_a-1.svg", 80, 14, [](C& c) { Y::sendLabel(c, "ANALOG", 1); }},
        {"ykqml/ykres/mixer_ch_a-2.svg", 80, 14, [](C& c) { Y::sendLabel(c, "ANALOG", 2); }},
        {"ykqml/ykres/mixer_ch_a-3.svg", 80, 14, [](C& c) { Y::sendLabel(c, "ANALOG", 3); }},
        {"ykqml/ykres/mixer_ch_a-4.svg", 80, 14, [](C& c) { Y::sendLabel(c, "ANALOG", 4); }},
        {"ykqml/ykres/mixer_ch_d-1.svg", 80, 14, [](C& c) { Y::sendLabel(c, "DANTE", 1); }},
        {"ykqml/ykres/mixer_ch_d-2.svg", 80, 14, [](C& c) { Y::sendLabel(c, "DANTE", 2); }},
        {"ykqml/ykres/mixer_ch_d-3.svg", 80, 14, [](C& c) { Y::sendLabel(c, "DANTE", 3); }},
        {"ykqml/ykres/mixer_ch_d-4.svg", 80, 14, [](C& c) { Y::sendLabel(c, "DANTE", 4); }},
        {"ykqml/ykres/yk_input_ch_base.svg", 217, 665.07, Y::inputStripBase},
        {"ykqml/ykres/yk_output_ch_base.svg", 217, 665.07, Y::outputStripBase},
        {"ykqml/ykres/yk_routing_ch_base.svg", 57, 633.33, Y::routingColumnBase},
        {"ykqml/ykres/mixer_ch_base_analog.svg", 94, 666, [](C& c) { Y::mixerStripBase(c, true); }},
        {"ykqml/ykres/mixer_ch_base_dante.svg", 94, 666, [](C& c) { Y::mixerStripBase(c, false); }},
        {"ykqml/ykres/yk_routing_in.png", 46, 154, Y::routingGroupLabel},
        {"ykqml/ykres/yk_routing_arrow.svg", 30, 20, Y::routingArrow},
        {"ykqml/ykres/device_on.svg", 85, 67, [](C& c) { Y::deviceRow(c, Dev::On); }},
        {"ykqml/ykres/device_off.svg", 85, 67, [](C& c) { Y::deviceRow(c, Dev::Off); }},
        {"ykqml/ykres/device_select.svg", 85, 67, [](C& c) { Y::deviceRow(c, Dev::Selected); }},
        {"ykqml/ykres/device_on_long.svg", 385, 67, [](C& c) { Y::deviceRow(c, Dev::On); }},
        {"ykqml/ykres/device_off_long.svg", 385, 67, [](C& c) { Y::deviceRow(c, Dev::Off); }},
        {"ykqml/ykres/device_select_long.svg", 385, 67, [](C& c) { Y::deviceRow(c, Dev::Selected); }},
        {"ykqml/ykres/device_tab_open.svg", 24, 24, [](C& c) { Y::deviceTab(c, true); }},
        {"ykqml/ykres/device_tab_close.svg", 24, 24, [](C& c) { Y::deviceTab(c, false); }},
        {"ykqml/ykres/manual_mark.svg", 15, 15, Y::manualMark},
        {"ykqml/ykres/arrow_24x28.svg", 24, 28.09, Y::routingArrowHead},
        {"ykqml/ykres/yk_phase.svg", 8, 10, Y::phaseMark},
        {"ykqml/ykres/kh_mute-on.svg", 28, 20, [](C& c) { muteFace(c, true); }},
        {"ykqml/ykres/kh_mute-off.svg", 28, 20, [](C& c) { muteFace(c, false); }},
        {"ykqml/ykres/check.svg", 16, 16, Y::smallCheck},
        {"ykqml/ykres/s_up.svg", 12, 12, [](C& c) { Y::stepArrow(c, int(Direction::Up)); }},
        {"ykqml/ykres/s_down.svg", 12, 12, [](C& c) { Y::stepArrow(c, int(Direction::Down)); }},
        {"ykqml/ykres/s_left.svg", 12, 12, [](C& c) { Y::stepArrow(c, int(Direction::Left)); }},
        {"ykqml/ykres/s_right.svg", 12, 12, [](C& c) { Y::stepArrow(c, int(Direction::Right)); }},
        {"ykqml/ykres/SpeechBalloonQVR.svg", 267, 175, Y::speechBalloon},
        {"ykqml/ykres/yk_key_open.svg", 24, 24, [](C& c) { Y::key(c, Key::Open); }},
        {"ykqml/ykres/yk_key_close.svg", 24, 24, [](C& c) { Y::key(c, Key::Closed); }},
        {"ykqml/ykres/yk_key_open_allow.svg", 24, 24, [](C& c) { Y::key(c, Key::OpenAllowed); }},
        {"ykqml/ykres/yk_key_close_allow.svg", 24, 24, [](C& c) { Y::key(c, Key::ClosedAllowed); }},
        {"ykqml/ykres/autologintab.svg", 120, 32, Y::autoLoginTab},

        // rp53nres/: the stage-box screens and the settings page.
        {"rp53nres/caution.png", 33, 29, P::caution},
        {"rp53nres/baloon_2.png", 228, 150, [](C& c) { P::balloon(c, 40); }},
        {"rp53nres/baloon_3.png", 228, 202, [](C& c) { P::balloon(c, 110); }},
        {"rp53nres/eye.svg", 22, 15, [](C& c) { P::eye(c, false); }},
        {"rp53nres/eye-slash.svg", 22, 17, [](C& c) { P::eye(c, true); }},
        {"rp53nres/lockIcon.png", 16, 19, [](C& c) { P::lock(c, true, true); }},
        {"rp53nres/unlockIcon.png", 22, 19, [](C& c) { P::lock(c, false, true); }},
        {"rp53nres/unlock_unavailableIcon.png", 22, 19, [](C& c) { P::lock(c, false, false); }},
        {"rp53nres/foldericon.png", 30, 24, P::folder},
        {"rp53nres/reload.svg", 24, 24, P::reload},
        {"rp53nres/s_down.png", 10, 10, P::downArrow},
        {"rp53nres/versionInfo.svg", 394, 159, P::versionPanel},
        {"rp53nres/checkIcon.svg", 25, 25, P::checkMark},
        {"rp53nres/gpioInTab.png", 120, 40, [](C& c) { P::gpioHeadTab(c, "GPIO-IN"); }},
        {"rp53nres/gpioOutTab.png", 120, 40, [](C& c) { P::gpioHeadTab(c, "GPIO-OUT"); }},
        {"rp53nres/gpioTabIn.svg", 42, 42, [](C& c) { P::gpioTerminalTab(c, true); }},
        {"rp53nres/gpioTabOut.svg", 42, 42, [](C& c) { P::gpioTerminalTab(c, false); }},
        {"rp53nres/local.png", 40, 40, [](C& c) { P::functionBadge(c, "LOCAL", "#22a1ff"); }},
        {"rp53nres/extension.png", 40, 40, [](C& c) { P::functionBadge(c, "EXT", "#c46f0d"); }},
    };
    return table;
}

// Works like imageTable(): one static list, built on first use and returned by reference. These
// entries are written after the images, so a failed image leaves their files untouched. The
// content is copied up to its terminating zero byte and written without conversion, so it must be
// text with no zero bytes inside and must bring its own line ends. The "\n" in a literal reaches
// the file as a single line feed on any platform.
const QVector<TextEntry>& textTable()
{
    // The resource script names bp256.ico without a folder, so the icon is expected beside it. The
    // image table puts the icon at Resource/icon/bp256.ico and this entry puts the script in the
    // same folder; moving or renaming one means changing the other. The backslashes before the
    // quotes are C++ escapes and do not reach the file, which holds a single line with the icon
    // name in plain quotes.
    static const QVector<TextEntry> table = {
        {"Resource/icon/bp.rc", "IDI_ICON1 ICON DISCARDABLE \"bp256.ico\"\n"},
    };
    return table;
}
