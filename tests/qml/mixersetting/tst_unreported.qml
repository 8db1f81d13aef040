import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The mix bus screen over a bus the device never reported (nothing reads the
// buses at login): every value shows as unknown, an error answer leaves it
// so, and nothing goes out until the operator sets something.
TestCase {
    id: testCase
    name: "MixerSettingUnreported"
    when: windowShown

    property var win
    property var loader
    property var screen

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VQ-7K", 48000)
        loader = UiWindow.item(testCase, win, "mixSettingLoader")
        loader.currentMixNumber = 0
        loader.active = true
        tryVerify(function () { return loader.status === Loader.Ready })
        screen = loader.item
        waitForRendering(screen)
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        loader = null
        screen = null
        sim.clear()
    }

    function part(name) { return UiWindow.item(testCase, screen, name) }
    function textOf(name, inner) { return UiWindow.item(testCase, part(name), inner).text }

    // Each row: how the control reads before any report, after an error
    // answer (the same), and after the device's value.
    function test_shownOnceReported_data() {
        var sw = function (name) { return textOf(name, "switchText") }
        var index = function (name) { return part(name).currentIndex }
        var visible = function (name) { return part(name).visible }
        var opacity = function () { return part("muteImage").opacity }
        var fader = function () { return UiWindow.item(testCase, part("fader"), "dbText").text }
        // A curve's colour by its switch; neutral while the switch is unreported.
        var curve = function (name) {
            var c = part(name).strokeColor
            return Qt.colorEqual(c, "#007cff") ? "on" : Qt.colorEqual(c, "#DDDDDD") ? "off"
                 : Qt.colorEqual(c, "#a0a0a0") ? "neutral" : String(c)
        }
        return [
            { tag: "ducking switch", read: sw, name: "duckingSwitch", key: "DUCK/ENABLE:OFF",
              unknown: "---", shown: "OFF" },
            { tag: "ANC switch", read: sw, name: "ancSwitch", key: "ANC/ENABLE:ON", unknown: "---", shown: "ON" },
            { tag: "ducking source", read: index, name: "duckingSrcBox", key: "DUCK/SRC:DANTE2",
              unknown: -1, shown: 1 },
            { tag: "ANC source", read: index, name: "ancSrcBox", key: "ANC/SRC:MIX3", unknown: -1, shown: 5 },
            { tag: "threshold", read: index, name: "duckingThresholdBox", key: "DUCK/THRE:-6",
              unknown: -1, shown: 4 },
            { tag: "attenuate", read: index, name: "duckingAttenuateBox", key: "DUCK/ATT:-INF",
              unknown: -1, shown: 6 },
            { tag: "release", read: index, name: "duckingReleaseBox", key: "DUCK/REL:0.1", unknown: -1, shown: 0 },
            { tag: "max gain", read: index, name: "ancMaxGainBox", key: "ANC/MAXGAIN:10", unknown: -1, shown: 10 },
            { tag: "min gain", read: index, name: "ancMinGainBox", key: "ANC/MINGAIN:-10", unknown: -1, shown: 10 },
            { tag: "ratio", read: index, name: "ancRatioBox", key: "ANC/RATIO:1.0", unknown: -1, shown: 5 },
            { tag: "ducking curve", read: visible, name: "duckingGraph", keys: ["DUCK/ATT:-6", "DUCK/REL:1"],
              unknown: false, shown: true },
            { tag: "ANC curve", read: visible, name: "ancGraph",
              keys: ["ANC/MAXGAIN:10", "ANC/MINGAIN:-10", "ANC/RATIO:1.0"], unknown: false, shown: true },
            { tag: "ducking curve colour", read: curve, name: "duckingGraph",
              keys: ["DUCK/ATT:-6", "DUCK/REL:1", "DUCK/ENABLE:OFF"], unknown: "neutral", shown: "off" },
            { tag: "ANC curve colour", read: curve, name: "ancGraph",
              keys: ["ANC/MAXGAIN:10", "ANC/MINGAIN:-10", "ANC/RATIO:1.0", "ANC/ENABLE:ON"], unknown: "neutral",
              shown: "on" },
            { tag: "mute", read: opacity, key: "MUTE:OFF", unknown: 0.3, shown: 1 },
            { tag: "fader", read: fader, key: "FADER:-10.0", unknown: "---", shown: "-10.0" },
        ]
    }

    function test_shownOnceReported(data) {
        var keys = data.keys !== undefined ? data.keys : [data.key]
        compare(data.read(data.name), data.unknown, "before any report")
        for (var i = 0; i < keys.length; ++i)
            sim.report("MIX/1/" + keys[i].replace(/:.*/, ":ERR1"))
        compare(data.read(data.name), data.unknown, "after an error answer")
        for (i = 0; i < keys.length; ++i)
            sim.report("MIX/1/" + keys[i])
        compare(data.read(data.name), data.shown, "after the report")
        compare(sim.items(), [])
    }

    // Showing unknown, changing the bus and coming back send nothing; a
    // source box left without a pick sends nothing either.
    function test_unknownSendsNothing() {
        mouseClick(part("nextArrow"))
        mouseClick(part("prevArrow"))
        var box = part("duckingSrcBox")
        mouseClick(box)
        tryVerify(function () { return box.popup.opened })
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !box.popup.visible })
        compare(box.currentIndex, -1)
        compare(sim.items(), [])
        // The operator's own pick goes out.
        mouseClick(part("duckingSwitch"))
        compare(sim.items(), ["MIX/1/DUCK/ENABLE:ON"])
    }

    // A click, Escape, then an arrow on a box that shows nothing: Qt's box
    // would step from no entry to the first one.
    function test_escapeThenArrowSendsNothing_data() {
        var rows = []
        var boxes = ["duckingSrcBox", "duckingThresholdBox", "duckingAttenuateBox", "duckingReleaseBox",
                     "ancSrcBox", "ancMaxGainBox", "ancMinGainBox", "ancRatioBox"]
        for (var i = 0; i < boxes.length; ++i) {
            rows.push({ tag: boxes[i] + " down", name: boxes[i], key: Qt.Key_Down })
            rows.push({ tag: boxes[i] + " up", name: boxes[i], key: Qt.Key_Up })
        }
        return rows
    }

    function test_escapeThenArrowSendsNothing(data) {
        var box = part(data.name)
        mouseClick(box)
        tryVerify(function () { return box.popup.opened })
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !box.popup.visible })
        keyClick(data.key)
        mouseWheel(box, box.width / 2, box.height / 2, 0, -120)
        compare(sim.items(), [])
        compare(box.currentIndex, -1)
    }

    // The bus mute from unknown mutes: MUTE names the muted state.
    function test_unknownMuteClickMutes() {
        mouseClick(part("muteButton"))
        compare(sim.items(), ["MIX/1/MUTE:ON"])
    }

    // The ANC sliders over a value the device never gave: an empty entry
    // that counts as unknown; the arrows, keys and wheel send nothing; a
    // typed value goes out.
    function test_slidersFromUnknown_data() {
        return [
            { tag: "time", name: "ancTimeSlider", typed: "5", sent: "MIX/1/ANC/TIME:5" },
            { tag: "threshold", name: "ancThresholdSlider", typed: "-20", sent: "MIX/1/ANC/THRE:-20" },
            { tag: "gap time", name: "ancGapTimeSlider", typed: "2.5", sent: "MIX/1/ANC/GAP/TIME:2.5" },
            { tag: "gap threshold", name: "ancGapThresholdSlider", typed: "-30", sent: "MIX/1/ANC/GAP/THRE:-30" },
        ]
    }

    function test_slidersFromUnknown(data) {
        var slider = part(data.name)
        var field = UiWindow.item(testCase, slider, "valueField")
        var track = UiWindow.item(testCase, slider, "slider")
        compare(field.text, "")
        verify(!field.known)
        mouseClick(UiWindow.item(testCase, slider, "btn_left"))
        mouseClick(UiWindow.item(testCase, slider, "btn_right"))
        track.forceActiveFocus()
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Home)
        mouseWheel(track, track.width / 2, track.height / 2, 0, 120)
        compare(sim.items(), [])
        compare(field.text, "")
        mouseClick(field)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        keyClick(Qt.Key_Return)
        compare(sim.items(), [data.sent])
    }
}
