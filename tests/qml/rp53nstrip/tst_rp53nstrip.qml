import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../common/Interruptions.js" as Interruptions

// The stage-box input strip on input 3: gain scale by reference levels and
// pad, knob drags, the gain entry, pad, 48V, send meter, name entry, and
// the edit right held by another controller.
TestCase {
    id: testCase
    name: "StageBoxStrip"
    when: windowShown

    property var win
    property var host
    property var strip

    function init() {
        win = UiWindow.open(testCase)
        sim.become("RP-53N", 48000)
        sim.virtualDevice(false)
        // The models outlive each test function: every value a test may
        // change starts afresh.
        report(["PRIORITY/ID:\"\"", "DEVICE/REFLEVEL/DIGITAL:20", "DEVICE/REFLEVEL/ANALOG:4",
                "DEVICE/HEADROOM:9", "ANLGIN/3/PAD:OFF", "ANLGIN/3/PHANT:OFF", "ANLGIN/3/GAIN:30",
                "ANLGIN/3/NAME:\"\"", "DANTEOUT/3/NAME:\"\""])
        sim.meter("ANLGIN/3/METER/SEND:0")
        sim.meter("")
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("StripHost.qml"))
        strip = host.strip
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        host = null
        strip = null
    }

    function item(name) { return UiWindow.item(testCase, host, name) }

    function report(tokens) {
        for (var i = 0; i < tokens.length; ++i)
            sim.report(tokens[i])
    }

    function refs(digital, analog, pad) {
        report(["DEVICE/REFLEVEL/DIGITAL:" + digital, "DEVICE/REFLEVEL/ANALOG:" + analog,
                "ANLGIN/3/PAD:" + (pad ? "ON" : "OFF")])
    }

    function clickElsewhere() {
        mouseClick(win.contentItem, 5, win.height - 5)
    }

    // Focuses the entry (its text all selected) and types over it; the
    // entry then shows `shown` (what it took), t unless said otherwise.
    function typeInto(entry, t, shown) {
        mouseClick(entry)
        tryCompare(entry, "activeFocus", true)
        tryVerify(function () { return entry.selectedText === entry.text })
        if (t === "")
            keyClick(Qt.Key_Backspace)
        for (var i = 0; i < t.length; ++i)
            keyClick(t[i])
        compare(entry.text, shown === undefined ? t : shown)
    }

    function takeControl(holder) {
        sim.report("PRIORITY/ID:\"" + holder + "\"")
        compare(strip.preampControl, false)
    }

    // Range and shown gain for each pair of reference levels, pad off and
    // on; a full knob turn covers the range.
    function test_gainScale_data() {
        return [
            { tag: "9/6", d: 9, a: 6, pad: false, min: 3, max: 57, unit: 12, shown: 3 },
            { tag: "9/6 pad", d: 9, a: 6, pad: true, min: -17, max: 37, unit: 40, shown: 11 },
            { tag: "14/4 top", d: 14, a: 4, pad: false, min: 6, max: 60, unit: 66, shown: 60 },
            { tag: "14/4 pad", d: 14, a: 4, pad: true, min: -14, max: 40, unit: 26, shown: 0 },
            { tag: "16/4 pad bottom", d: 16, a: 4, pad: true, min: -12, max: 42, unit: 12, shown: -12 },
            { tag: "18/4", d: 18, a: 4, pad: false, min: 10, max: 64, unit: 30, shown: 28 },
            { tag: "18/0 pad", d: 18, a: 0, pad: true, min: -14, max: 40, unit: 50, shown: 24 },
            { tag: "20/4", d: 20, a: 4, pad: false, min: 12, max: 66, unit: 12, shown: 12 },
            { tag: "20/4 pad", d: 20, a: 4, pad: true, min: -8, max: 46, unit: 12, shown: -8 },
            { tag: "20/0", d: 20, a: 0, pad: false, min: 8, max: 62, unit: 20, shown: 16 },
            { tag: "other pair", d: 14, a: 0, pad: false, min: 8, max: 62, unit: 30, shown: 10 },
            { tag: "other pair pad, beyond the top", d: 0, a: 0, pad: true, min: -12, max: 42, unit: 66, shown: 46 }
        ]
    }
    function test_gainScale(data) {
        refs(data.d, data.a, data.pad)
        sim.report("ANLGIN/3/GAIN:" + data.unit)
        compare(strip.minGain, data.min)
        compare(strip.maxGain, data.max)
        compare(strip.gain_fromUnit, data.shown)
        compare(strip.gain, data.shown)
        compare(item("gainEntry").text, String(data.shown))
        var turn = Math.max(0, Math.min(1, (data.shown - data.min) / (data.max - data.min)))
        fuzzyCompare(strip.value, turn * 5 * Math.PI / 3, 1e-9)
        fuzzyCompare(item("knobPointer").rotation, 120 + turn * 300, 1e-6)
        compare(item("padDot").x, (data.pad ? 4 : 34) * win.ptSize)
        compare(sim.items(), [])
    }

    // A typed gain goes out on Enter or Return with the row's offset,
    // clamped to the device's 12..66. Leaving the entry, Escape, anything
    // that is not a whole number in the shown range, and the unchanged value
    // put the unit's gain back and send nothing. Keystrokes that cannot lead
    // to a number in the shown range are refused.
    function test_gainEntry_data() {
        return [
            { tag: "30 Enter", d: 20, a: 4, pad: false, unit: 12, typed: "30", end: "enter", sent: ["ANLGIN/3/GAIN:30"] },
            { tag: "30 Return", d: 20, a: 4, pad: false, unit: 12, typed: "30", end: "return", sent: ["ANLGIN/3/GAIN:30"] },
            { tag: "30 focus lost", d: 20, a: 4, pad: false, unit: 12, typed: "30", end: "click", sent: [] },
            { tag: "-5 focus lost", d: 16, a: 4, pad: true, unit: 30, typed: "-5", end: "click", sent: [] },
            { tag: "minus refused above zero", d: 20, a: 4, pad: false, unit: 30, typed: "-1", shown: "1", end: "enter", sent: [] },
            { tag: "third digit refused", d: 20, a: 4, pad: false, unit: 30, typed: "405", shown: "40", end: "enter",
              sent: ["ANLGIN/3/GAIN:40"] },
            { tag: "below the pad range refused", d: 16, a: 4, pad: true, unit: 30, typed: "-13", shown: "-1", end: "enter",
              sent: ["ANLGIN/3/GAIN:23"] },
            { tag: "other pair 62 sends 66", d: 0, a: 0, pad: false, unit: 30, typed: "62", end: "enter", sent: ["ANLGIN/3/GAIN:66"] },
            { tag: "other pair 8", d: 0, a: 0, pad: false, unit: 30, typed: "8", end: "enter", sent: ["ANLGIN/3/GAIN:28"] },
            { tag: "9/6 pad -17", d: 9, a: 6, pad: true, unit: 30, typed: "-17", end: "enter", sent: ["ANLGIN/3/GAIN:12"] },
            { tag: "16/4 pad -5", d: 16, a: 4, pad: true, unit: 30, typed: "-5", end: "enter", sent: ["ANLGIN/3/GAIN:19"] },
            { tag: "empty", d: 20, a: 4, pad: false, unit: 30, typed: "", end: "enter", sent: [] },
            { tag: "empty, focus lost", d: 20, a: 4, pad: false, unit: 30, typed: "", end: "click", sent: [] },
            { tag: "minus", d: 20, a: 4, pad: true, unit: 30, typed: "-", end: "enter", sent: [] },
            { tag: "minus, focus lost", d: 20, a: 4, pad: true, unit: 30, typed: "-", end: "click", sent: [] },
            { tag: "above the range refused", d: 20, a: 4, pad: false, unit: 30, typed: "70", shown: "30", end: "enter", sent: [] },
            { tag: "below the range", d: 20, a: 4, pad: false, unit: 30, typed: "5", end: "enter", sent: [] },
            { tag: "unchanged", d: 20, a: 4, pad: false, unit: 30, typed: "30", end: "enter", sent: [] },
            { tag: "Escape", d: 20, a: 4, pad: false, unit: 30, typed: "40", end: "escape", sent: [] }
        ]
    }
    function test_gainEntry(data) {
        refs(data.d, data.a, data.pad)
        sim.report("ANLGIN/3/GAIN:" + data.unit)
        sim.clear()
        var entry = item("gainEntry")
        var before = entry.text
        typeInto(entry, data.typed, data.shown)
        if (data.end === "enter")
            keyClick(Qt.Key_Enter)
        else if (data.end === "return")
            keyClick(Qt.Key_Return)
        else if (data.end === "escape")
            keyClick(Qt.Key_Escape)
        else
            clickElsewhere()
        compare(entry.activeFocus, false)
        compare(sim.items(), data.sent)
        // The unit's gain shows until the device reports another.
        compare(entry.text, before)
        verify(!UiWindow.item(testCase, win, "focusRobber").visible)
    }

    // The entry shows the device's gain once reported, and keeps its whole
    // text selected while it has the focus.
    function test_gainEntryFollowsUnit() {
        var entry = item("gainEntry")
        typeInto(entry, "40")
        keyClick(Qt.Key_Return)
        compare(sim.items(), ["ANLGIN/3/GAIN:40"])
        sim.report("ANLGIN/3/GAIN:40")
        compare(entry.text, "40")

        mouseClick(entry)
        tryVerify(function () { return entry.selectedText === "40" })
        sim.report("ANLGIN/3/GAIN:44")
        compare(entry.text, "44")
        tryVerify(function () { return entry.selectedText === "44" })
    }

    // Up and Down step the shown gain by one and stop at the range's ends.
    function test_gainEntryKeys_data() {
        return [
            { tag: "up", unit: 30, key: Qt.Key_Up, sent: ["ANLGIN/3/GAIN:31"] },
            { tag: "down", unit: 30, key: Qt.Key_Down, sent: ["ANLGIN/3/GAIN:29"] },
            { tag: "up at the top", unit: 66, key: Qt.Key_Up, sent: [] },
            { tag: "down at the bottom", unit: 12, key: Qt.Key_Down, sent: [] }
        ]
    }
    function test_gainEntryKeys(data) {
        sim.report("ANLGIN/3/GAIN:" + data.unit)
        sim.clear()
        var entry = item("gainEntry")
        mouseClick(entry)
        tryCompare(entry, "activeFocus", true)
        keyClick(data.key)
        compare(sim.items(), data.sent)
        compare(entry.text, String(data.unit))
    }

    // Knob drags from gain 30 (20/4, no pad): one step per 6 units of
    // travel, at most one for a travel under 12, longer travels rounded;
    // the rest is carried into the next move. Up and right raise the gain.
    function test_knobDrag_data() {
        return [
            { tag: "5 up", moves: [[0, 5]], sent: [], gain: 30, rest: [0, 5] },
            { tag: "6 up", moves: [[0, 6]], sent: ["ANLGIN/3/GAIN:31"], gain: 31, rest: [0, 0] },
            { tag: "11 up", moves: [[0, 11]], sent: ["ANLGIN/3/GAIN:31"], gain: 31, rest: [0, 5] },
            { tag: "12 up", moves: [[0, 12]], sent: ["ANLGIN/3/GAIN:32"], gain: 32, rest: [0, 0] },
            { tag: "18 up", moves: [[0, 18]], sent: ["ANLGIN/3/GAIN:33"], gain: 33, rest: [0, 0] },
            { tag: "7 down", moves: [[0, -7]], sent: ["ANLGIN/3/GAIN:29"], gain: 29, rest: [0, -1] },
            { tag: "12 right", moves: [[12, 0]], sent: ["ANLGIN/3/GAIN:32"], gain: 32, rest: [0, 0] },
            { tag: "7 left", moves: [[-7, 0]], sent: ["ANLGIN/3/GAIN:29"], gain: 29, rest: [-1, 0] },
            { tag: "the larger axis counts", moves: [[7, 13]], sent: ["ANLGIN/3/GAIN:32"], gain: 32, rest: [0, 1] },
            { tag: "5 then 1 more", moves: [[0, 5], [0, 6]], sent: ["ANLGIN/3/GAIN:31"], gain: 31, rest: [0, 0] },
            { tag: "11 then 1 more", moves: [[0, 11], [0, 12]], sent: ["ANLGIN/3/GAIN:31", "ANLGIN/3/GAIN:32"],
              gain: 32, rest: [0, 0] },
            { tag: "7 down then 5 more", moves: [[0, -7], [0, -12]], sent: ["ANLGIN/3/GAIN:29", "ANLGIN/3/GAIN:28"],
              gain: 28, rest: [0, 0] },
            { tag: "stops at the top", unit: 64, moves: [[0, 18]], sent: ["ANLGIN/3/GAIN:66"], gain: 66, rest: [0, 0] },
            { tag: "stops at the bottom", unit: 13, moves: [[0, -18]], sent: ["ANLGIN/3/GAIN:12"], gain: 12, rest: [0, 0] }
        ]
    }
    function test_knobDrag(data) {
        var unit = data.unit === undefined ? 30 : data.unit
        sim.report("ANLGIN/3/GAIN:" + unit)
        sim.clear()
        var knob = item("knob")
        var cx = knob.width / 2
        var cy = knob.height / 2
        mousePress(knob, cx, cy)
        for (var i = 0; i < data.moves.length; ++i)
            mouseMove(knob, cx + data.moves[i][0], cy - data.moves[i][1], -1, Qt.LeftButton)
        compare(sim.items(), data.sent)
        compare(strip.gain, data.gain)
        compare(strip.remainderX, data.rest[0])
        compare(strip.remainderY, data.rest[1])
        // Released, the knob stays where the operator left it until the
        // device answers; the entry shows the device's gain.
        mouseRelease(knob, cx + data.moves[data.moves.length - 1][0], cy - data.moves[data.moves.length - 1][1])
        compare(strip.gain, data.gain)
        compare(item("gainEntry").text, String(unit))
    }

    // A move that makes no step sends nothing, also where the shown gain
    // lies outside the shown range (a pair of reference levels the table
    // does not know: unit 12 shows -8 below the range's 8).
    function test_knobNoStep_data() {
        return [
            { tag: "unknown pair, small move", digital: 20, analog: 6, unit: 12, moves: [[0, 3]], shown: -8 },
            { tag: "unknown pair, small moves both ways", digital: 20, analog: 6, unit: 12,
              moves: [[2, 0], [-3, 0], [0, -5]], shown: -8 },
            { tag: "at the top, further up", digital: 20, analog: 4, unit: 66, moves: [[0, 12], [0, 30]], shown: 66 },
            { tag: "at the bottom, further down", digital: 20, analog: 4, unit: 12, moves: [[0, -12]], shown: 12 },
        ]
    }

    function test_knobNoStep(data) {
        refs(data.digital, data.analog, false)
        sim.report("ANLGIN/3/GAIN:" + data.unit)
        sim.clear()
        compare(strip.gain, data.shown)
        var knob = item("knob")
        mousePress(knob, 21, 21)
        for (var i = 0; i < data.moves.length; ++i)
            mouseMove(knob, 21 + data.moves[i][0], 21 - data.moves[i][1], -1, Qt.LeftButton)
        compare(strip.gain, data.shown)
        mouseRelease(knob, 21, 21)
        compare(sim.items(), [])
    }

    // Without both reference levels there is no gain scale: the knob shows
    // no gain, and neither a drag, a key nor an entry sends anything.
    function test_unknownReferenceLevels_data() {
        return [
            { tag: "none reported", refs: [] },
            { tag: "digital only", refs: ["DEVICE/REFLEVEL/DIGITAL:20"] },
            { tag: "analog refused", refs: ["DEVICE/REFLEVEL/DIGITAL:20", "DEVICE/REFLEVEL/ANALOG:ERR1"] }
        ]
    }

    function test_unknownReferenceLevels(data) {
        sim.become("RP-53N", 48000)
        sim.virtualDevice(false)
        report(["PRIORITY/ID:\"\"", "ANLGIN/3/PAD:OFF", "ANLGIN/3/GAIN:30"].concat(data.refs))
        sim.clear()
        // An entry over an unknown value is empty, as every text entry.
        var entry = item("gainEntry")
        compare(entry.text, "")
        verify(!item("knobPointer").visible)
        verify(!item("knobArc").visible)
        var knob = item("knob")
        mousePress(knob, 21, 21)
        mouseMove(knob, 21, 21 - 18, -1, Qt.LeftButton)
        mouseRelease(knob, 21, 21 - 18)
        mouseClick(entry)
        tryCompare(entry, "activeFocus", true)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(sim.items(), [])

        report(["DEVICE/REFLEVEL/DIGITAL:20", "DEVICE/REFLEVEL/ANALOG:4"])
        compare(item("gainEntry").text, "30")
        verify(item("knobPointer").visible)
    }

    // A typed gain with no scale to send it on (a reference level refused)
    // goes nothing out; one over an unreported gain goes out. Either way the
    // entry then shows the gain unknown, as the device has given none, never
    // a gain worked out from start values.
    function test_gainEntryWithoutValue_data() {
        return [
            { tag: "analog reference refused", digital: "20", analog: "ERR1", gain: "30", sent: [] },
            { tag: "digital reference refused", digital: "ERR1", analog: "4", gain: "30", sent: [] },
            { tag: "gain refused", digital: "20", analog: "4", gain: "ERR1", sent: ["ANLGIN/3/GAIN:40"] }
        ]
    }

    function test_gainEntryWithoutValue(data) {
        sim.become("RP-53N", 48000)
        sim.virtualDevice(false)
        report(["PRIORITY/ID:\"\"", "DEVICE/REFLEVEL/DIGITAL:" + data.digital, "DEVICE/REFLEVEL/ANALOG:" + data.analog,
                "ANLGIN/3/PAD:OFF", "ANLGIN/3/GAIN:" + data.gain])
        sim.clear()
        var entry = item("gainEntry")
        compare(entry.text, "")
        mouseClick(entry)
        tryCompare(entry, "activeFocus", true)
        // The entry selects its text once it has the focus; let it.
        wait(0)
        keyClick("4")
        keyClick("0")
        compare(entry.text, "40")
        keyClick(Qt.Key_Return)
        compare(sim.items(), data.sent)
        compare(entry.text, "")
    }

    // A pad or gain the device did not report (refused here) is shown as
    // such and nothing steps from it: the knob shows no gain and its drag
    // sends nothing (the pad sets the scale), the pad names "---" and a tap
    // asks for ON, moving the virtual device's gain only from a reported
    // gain and pad.
    function test_unreportedPadOrGain_data() {
        return [
            { tag: "pad refused", pad: "ERR1", gain: "30", dot: false, shown: "", state: "---",
              tap: ["ANLGIN/3/PAD:ON"] },
            { tag: "gain refused", pad: "OFF", gain: "ERR1", dot: true, shown: "", state: "OFF",
              tap: ["ANLGIN/3/PAD:ON"] },
            { tag: "both reported", pad: "OFF", gain: "30", dot: true, shown: "30", state: "OFF",
              drag: ["ANLGIN/3/GAIN:33"], tap: ["ANLGIN/3/PAD:ON", "ANLGIN/3/GAIN:50"] }
        ]
    }
    function test_unreportedPadOrGain(data) {
        sim.become("RP-53N", 48000)
        sim.virtualDevice(true)
        report(["PRIORITY/ID:\"\"", "DEVICE/REFLEVEL/DIGITAL:20", "DEVICE/REFLEVEL/ANALOG:4",
                "ANLGIN/3/PHANT:OFF", "ANLGIN/3/PAD:" + data.pad, "ANLGIN/3/GAIN:" + data.gain])
        sim.clear()
        compare(item("gainEntry").text, data.shown)
        compare(item("knobPointer").visible, data.shown !== "")
        compare(item("knobArc").visible, data.shown !== "")
        compare(item("padDot").visible, data.dot)
        var button = item("padButton")
        compare(UiWindow.item(testCase, button, "stateText").text, data.state)
        var knob = item("knob")
        mousePress(knob, 21, 21)
        mouseMove(knob, 21, 21 - 18, -1, Qt.LeftButton)
        mouseRelease(knob, 21, 21 - 18)
        compare(sim.items(), data.drag || [])
        sim.clear()
        mouseClick(button)
        compare(sim.items(), data.tap)
        sim.virtualDevice(false)
    }

    // An unreported 48V reads "---" where its state shows (without control)
    // and is dimmed with control; a hold asks for ON.
    function test_unreportedPhantom() {
        sim.become("RP-53N", 48000)
        report(["PRIORITY/ID:\"\"", "DEVICE/REFLEVEL/DIGITAL:20", "DEVICE/REFLEVEL/ANALOG:4",
                "ANLGIN/3/PAD:OFF", "ANLGIN/3/GAIN:30", "ANLGIN/3/PHANT:ERR1"])
        sim.clear()
        var button = item("phantomButton")
        var face = UiWindow.item(testCase, button, "face")
        compare(UiWindow.item(testCase, button, "stateText").text, "(Hold)")
        compare(face.opacity, 0.3)
        mousePress(button)
        tryVerify(function () { return sim.items().length > 0 })
        mouseRelease(button)
        compare(sim.items(), ["ANLGIN/3/PHANT:ON"])
        takeControl("CONSOLE-A")
        compare(UiWindow.item(testCase, button, "stateText").text, "---")
        sim.report("ANLGIN/3/PHANT:ON")
        compare(UiWindow.item(testCase, button, "stateText").text, "ON")
    }

    // A pair of levels whose shown range reaches beyond the device's: the
    // knob stops at the device's top, where the gain it sends ends.
    function test_knobStopsAtTheDevicesTop() {
        refs(14, 0, false)
        sim.report("ANLGIN/3/GAIN:64")
        sim.clear()
        compare(strip.gain, 44)
        var knob = item("knob")
        mousePress(knob, 21, 21)
        mouseMove(knob, 21, 21 - 18, -1, Qt.LeftButton)
        mouseMove(knob, 21, 21 - 30, -1, Qt.LeftButton)
        mouseRelease(knob, 21, 21 - 30)
        compare(sim.items(), ["ANLGIN/3/GAIN:66"])
        compare(strip.gain, 46)
    }

    // Control taken by another controller mid-drag: the drag sends no more
    // and the knob shows the device's gain.
    function test_knobControlLostMidDrag() {
        var knob = item("knob")
        mousePress(knob, 21, 21)
        mouseMove(knob, 21, 15, -1, Qt.LeftButton)
        compare(sim.items(), ["ANLGIN/3/GAIN:31"])
        takeControl("CONSOLE-A")
        compare(strip.gain, 30)
        mouseMove(knob, 21, 3, -1, Qt.LeftButton)
        mouseMove(knob, 21, -20, -1, Qt.LeftButton)
        compare(strip.gain, 30)
        mouseRelease(knob, 21, -20)
        compare(sim.items(), ["ANLGIN/3/GAIN:31"])
        // Control back: the same drag does nothing until the next press.
        sim.report("PRIORITY/ID:\"\"")
        compare(strip.preampControl, true)
        compare(sim.items(), ["ANLGIN/3/GAIN:31"])
    }

    // A gain half typed when a control request opens its pop-up: nothing is
    // sent, and the entry takes the focus back with the typed digits, not
    // selected, so typing goes on.
    function test_gainEntryHeldOverRequest() {
        var entry = item("gainEntry")
        typeInto(entry, "4")
        var away = Interruptions.begin(testCase, win, "request")
        compare(entry.text, "4")
        Interruptions.end(testCase, win, away)
        tryVerify(function () { return entry.activeFocus }, 5000, "focus back")
        // Calls put off to later run in order: once this one ran, a
        // selection put off at the focus gain would have too.
        var later = false
        Qt.callLater(function () { later = true })
        tryVerify(function () { return later })
        compare(entry.selectedText, "")
        keyClick("0")
        keyClick(Qt.Key_Return)
        compare(sim.items(), ["ANLGIN/3/GAIN:40"])
    }

    // A drag from 30 up by three steps and released, with the device's
    // answers coming while it is held or after the release: from the
    // release on, the knob shows the operator's last gain until the device
    // answers it, then the device's gain, never the gain from before the
    // drag. An answer to an earlier step that comes while the knob is held
    // is not shown at the release: the last step is still on its way.
    function test_knobReleaseKeepsLastMove_data() {
        return [
            { tag: "answers after the release", whileHeld: [], after: [31, 32, 33], end: 33 },
            { tag: "first answer while held", whileHeld: [31], after: [32, 33], end: 33 },
            { tag: "every answer while held", whileHeld: [31, 32, 33], after: [], end: 33 },
            { tag: "the device ends elsewhere", whileHeld: [31], after: [32, 33, 35], end: 35 },
        ]
    }

    function test_knobReleaseKeepsLastMove(data) {
        var knob = item("knob")
        var shown = []
        var track = function () { shown.push(strip.gain) }
        mousePress(knob, 21, 21)
        for (var i = 1; i <= 3; ++i)
            mouseMove(knob, 21, 21 - 6 * i, -1, Qt.LeftButton)
        compare(sim.items(), ["ANLGIN/3/GAIN:31", "ANLGIN/3/GAIN:32", "ANLGIN/3/GAIN:33"])
        for (var h = 0; h < data.whileHeld.length; ++h)
            sim.report("ANLGIN/3/GAIN:" + data.whileHeld[h])
        compare(strip.gain, 33)
        strip.gainChanged.connect(track)
        mouseRelease(knob, 21, 3)
        compare(strip.gain, 33)
        for (var a = 0; a < data.after.length; ++a)
            sim.report("ANLGIN/3/GAIN:" + data.after[a])
        strip.gainChanged.disconnect(track)
        compare(strip.gain, data.end)
        compare(item("gainEntry").text, String(data.end))
        verify(shown.indexOf(30) < 0, "shown after the release: " + shown.join(" "))
        fuzzyCompare(strip.value, (data.end - 12) / 54 * 5 * Math.PI / 3, 1e-9)
        compare(sim.items().length, 3)
    }

    // The pad switched by another controller while the knob is held, with
    // no step made: released, the knob shows the unit's gain on the new
    // scale.
    function test_knobHeldPadReport() {
        var knob = item("knob")
        mousePress(knob, 21, 21)
        mouseMove(knob, 21, 18, -1, Qt.LeftButton)
        sim.report("ANLGIN/3/PAD:ON")
        compare(strip.gain, 30)
        mouseRelease(knob, 21, 18)
        compare(strip.gain, 10)
        compare(sim.items(), [])
    }

    // A report during a drag waits for the release; the entry shows it at
    // once.
    function test_knobHeldIgnoresReports() {
        var knob = item("knob")
        mousePress(knob, 21, 21)
        mouseMove(knob, 21, 9, -1, Qt.LeftButton)
        compare(strip.gain, 32)
        sim.report("ANLGIN/3/GAIN:40")
        compare(strip.gain, 32)
        compare(item("gainEntry").text, "40")
        mouseRelease(knob, 21, 9)
        compare(strip.gain, 40)
        fuzzyCompare(strip.value, (40 - 12) / 54 * 5 * Math.PI / 3, 1e-9)
    }

    // Taps within the re-enable time give one pad change; the virtual
    // device also gets the gain moved by 20 (clamped), a real one does not.
    function test_pad_data() {
        return [
            { tag: "real device", virtual: false, pad: false, unit: 12, sent: ["ANLGIN/3/PAD:ON"] },
            { tag: "virtual, on", virtual: true, pad: false, unit: 12, sent: ["ANLGIN/3/PAD:ON", "ANLGIN/3/GAIN:32"] },
            { tag: "virtual, off", virtual: true, pad: true, unit: 32, sent: ["ANLGIN/3/PAD:OFF", "ANLGIN/3/GAIN:12"] },
            { tag: "virtual, on near the top", virtual: true, pad: false, unit: 60, sent: ["ANLGIN/3/PAD:ON", "ANLGIN/3/GAIN:66"] },
            { tag: "virtual, off near the bottom", virtual: true, pad: true, unit: 20, sent: ["ANLGIN/3/PAD:OFF", "ANLGIN/3/GAIN:12"] }
        ]
    }
    function test_pad(data) {
        sim.virtualDevice(data.virtual)
        compare(win.g_f_virtual_device, data.virtual)
        report(["ANLGIN/3/PAD:" + (data.pad ? "ON" : "OFF"), "ANLGIN/3/GAIN:" + data.unit])
        sim.clear()
        var button = item("padButton")
        var tapped = Date.now()
        mouseClick(button)
        mouseClick(button)
        compare(sim.items(), data.sent)
        compare(strip.padButtonEnabled, false)
        tryCompare(strip, "padButtonEnabled", true)
        verify(Date.now() - tapped >= timing.padReenableMs * 0.9, "enabled again after " + (Date.now() - tapped) + " ms")
        mouseClick(button)
        compare(sim.items(), data.sent.concat(data.sent))
    }

    function test_padLooks() {
        var button = item("padButton")
        compare(button.faceColor, "#7f7f7f")
        sim.report("ANLGIN/3/PAD:ON")
        compare(button.faceColor, "#ffffff")
        takeControl("CONSOLE-A")
        compare(button.faceColor, "#000000")
    }

    // Only a press held for the hold time switches 48V.
    function test_phantomHold() {
        var button = item("phantomButton")
        mouseClick(button)
        mousePress(button)
        var pressed = Date.now()
        compare(sim.items(), [])
        tryVerify(function () { return sim.items().length > 0 })
        verify(Date.now() - pressed >= timing.phantomHoldMs * 0.9, "switched after " + (Date.now() - pressed) + " ms")
        mouseRelease(button)
        compare(sim.items(), ["ANLGIN/3/PHANT:ON"])
        compare(button.faceColor, "#7f7f7f")

        sim.report("ANLGIN/3/PHANT:ON")
        compare(button.faceColor, "#fc865a")
        sim.clear()
        mousePress(button)
        tryVerify(function () { return sim.items().length > 0 })
        mouseRelease(button)
        compare(sim.items(), ["ANLGIN/3/PHANT:OFF"])
    }

    // The bar overlay lights from 0 dB up; the lamp lights with it and goes
    // dark a while after the level falls.
    function test_peakLamp() {
        var lamp = item("peakLamp")
        var overlay = item("peakOverlay")
        compare(lamp.color, "#454444")
        sim.meter("ANLGIN/3/METER/SEND:7FFE")
        sim.meter("")
        verify(!strip.isPeak)
        verify(!overlay.visible)
        compare(lamp.color, "#454444")

        sim.meter("ANLGIN/3/METER/SEND:7FFF")
        sim.meter("")
        verify(strip.isPeak)
        verify(overlay.visible)
        compare(lamp.color, "#d10d07")

        sim.meter("ANLGIN/3/METER/SEND:4000")
        sim.meter("")
        var fell = Date.now()
        verify(!overlay.visible)
        compare(lamp.color, "#d10d07")
        tryCompare(lamp, "color", "#454444")
        verify(Date.now() - fell >= timing.peakLampMs * 0.9, "dark after " + (Date.now() - fell) + " ms")

        // A new peak while the lamp still glows stops its clock.
        sim.meter("ANLGIN/3/METER/SEND:8000")
        sim.meter("")
        sim.meter("ANLGIN/3/METER/SEND:100")
        sim.meter("")
        sim.meter("ANLGIN/3/METER/SEND:7FFF")
        sim.meter("")
        compare(lamp.color, "#d10d07")
        tryVerify(function () { return !item("peakTimer").running })
        compare(lamp.color, "#d10d07")
        // Other channels leave this strip alone.
        sim.meter("ANLGIN/3/METER/SEND:0")
        sim.meter("ANLGIN/4/METER/SEND:7FFF")
        sim.meter("")
        verify(!overlay.visible)
    }

    // Only the fourth scale label follows the meter headroom.
    function test_meterScale_data() {
        return [
            { tag: "-9", headroom: 9, label: "-20", pos: 0.507936 },
            { tag: "-14", headroom: 14, label: "-14", pos: 0.370370 },
            { tag: "-16", headroom: 16, label: "-16", pos: 0.423280 },
            { tag: "-18", headroom: 18, label: "-18", pos: 0.470899 },
            { tag: "-20", headroom: 20, label: "-20", pos: 0.507936 }
        ]
    }
    function test_meterScale(data) {
        sim.report("DEVICE/HEADROOM:" + data.headroom)
        var barHeight = 191 * win.ptSize
        compare(item("scaleLabel3").text, data.label)
        fuzzyCompare(item("scaleLabel3").y, data.pos * barHeight, 1e-6)
        var fixed = ["- 0", "- 3", "- 9", null, "-40", "-60"]
        var fixedPos = [0.0, 0.079365, 0.238095, null, 0.777778, 0.941799]
        for (var i = 0; i < 6; ++i) {
            if (fixed[i] === null)
                continue
            compare(item("scaleLabel" + i).text, fixed[i])
            fuzzyCompare(item("scaleLabel" + i).y, fixedPos[i] * barHeight, 1e-6)
        }
    }

    // The name entry allows 8 characters; an empty name sends nothing.
    function test_nameEntry() {
        sim.report("ANLGIN/3/NAME:\"Kick\"")
        mouseClick(item("nameArea"))
        var loader = UiWindow.item(testCase, win, "textInputScreenLoader")
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.m_text, "Change Dante Input 3 Name:")
        compare(loader.m_maxlength, 8)
        var field = UiWindow.item(testCase, loader.item, "textInputField")
        compare(field.text, "Kick")
        field.forceActiveFocus()
        field.selectAll()
        var typed = "Overheads"
        for (var i = 0; i < typed.length; ++i)
            keyClick(typed[i])
        compare(field.text, "Overhead")
        // The first click only ends the editing.
        mouseClick(UiWindow.item(testCase, loader.item, "btn_OK"))
        mouseClick(UiWindow.item(testCase, loader.item, "btn_OK"))
        compare(loader.active, false)
        compare(sim.items(), ["ANLGIN/3/NAME:\"Overhead\""])
        compare(item("chName").text, "Kick")

        sim.clear()
        mouseClick(item("nameArea"))
        tryCompare(loader, "status", Loader.Ready)
        field = UiWindow.item(testCase, loader.item, "textInputField")
        field.forceActiveFocus()
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        // The first click only ends the editing.
        mouseClick(UiWindow.item(testCase, loader.item, "btn_OK"))
        mouseClick(UiWindow.item(testCase, loader.item, "btn_OK"))
        compare(loader.active, false)
        compare(sim.items(), [])
        compare(item("chName").text, "Kick")
    }

    // Device texts are shown as they stand, never as markup.
    function test_plainText() {
        var markup = "<img src=qrc:/none.png>"
        report(["ANLGIN/3/NAME:\"" + markup + "\"", "DANTEOUT/3/NAME:\"" + markup + "\""])
        compare(strip.chName, markup)
        compare(strip.danteChLavelName, markup)
        compare(item("chName").text, markup)
        compare(item("chName").textFormat, Text.PlainText)
        compare(item("danteLabel").text, markup)
        compare(item("danteLabel").textFormat, Text.PlainText)
        compare(item("moduleNumber").text, "3")
        waitForRendering(win.contentItem)
    }

    // With control held by another controller, every gesture only asks for
    // control and nothing is sent or opened.
    function test_withoutControl_data() {
        return [
            { tag: "name", control: "nameArea", gesture: "tap" },
            { tag: "knob", control: "knob", gesture: "drag" },
            { tag: "gain entry", control: "gainEntry", gesture: "tap" },
            { tag: "pad", control: "padButton", gesture: "tap" },
            { tag: "48V", control: "phantomButton", gesture: "hold" }
        ]
    }
    function test_withoutControl(data) {
        takeControl("CONSOLE-A")
        var request = UiWindow.item(testCase, win, "requestPopup")
        var target = item(data.control)
        if (data.gesture === "tap") {
            mouseClick(target)
        } else if (data.gesture === "drag") {
            mousePress(target, 21, 21)
            mouseMove(target, 21, 0, -1, Qt.LeftButton)
            mouseMove(target, 40, -10, -1, Qt.LeftButton)
            mouseRelease(target, 40, -10)
        } else {
            mousePress(target)
            tryCompare(host, "requests", 1)
            mouseRelease(target)
        }
        tryCompare(request, "opened", true)
        compare(host.requests, 1)
        compare(sim.items(), [])
        compare(strip.gain, 30)
        compare(item("gainEntry").activeFocus, false)
        compare(UiWindow.item(testCase, win, "textInputScreenLoader").active, false)
        compare(strip.padButtonEnabled, true)
    }

    // Control given back by the holder (empty id, or this controller's own)
    // makes the strip editable at once.
    function test_controlReturns() {
        takeControl("CONSOLE-A")
        sim.report("PRIORITY/ID:\"" + systemKH3P.myId + "\"")
        verify(strip.preampControl)
        sim.clear()
        mouseClick(item("padButton"))
        compare(sim.items(), ["ANLGIN/3/PAD:ON"])
        compare(host.requests, 0)
    }

    // On the input page: each strip addresses its own input, and without
    // control the page opens the request pop-up.
    function test_onTheInputPage() {
        // The device browser folded away, as after a login.
        UiWindow.item(testCase, win, "huExpandButton").m_expand = false
        var page = UiWindow.item(testCase, win, "page_INPUT")
        var fifth = UiWindow.item(testCase, page, "inputStrip5")
        compare(fifth.currentInputNumber, 4)
        var hold = UiWindow.item(testCase, fifth, "phantomButton")
        mousePress(hold)
        tryVerify(function () { return sim.items().length > 0 })
        mouseRelease(hold)
        compare(sim.items(), ["ANLGIN/5/PHANT:ON"])

        sim.clear()
        takeControl("CONSOLE-A")
        var request = UiWindow.item(testCase, win, "requestPopup")
        mouseClick(UiWindow.item(testCase, UiWindow.item(testCase, page, "inputStrip16"), "padButton"))
        tryCompare(request, "opened", true)
        compare(sim.items(), [])
    }
}
