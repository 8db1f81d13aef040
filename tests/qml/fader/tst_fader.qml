import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../common/Interruptions.js" as Interruptions

// The fader widget: what it shows, where the knob goes and what it
// announces for values set, typed, dragged, stepped and reported.
TestCase {
    id: testCase
    name: "Fader"
    when: windowShown

    property var win
    property var host
    property var fader
    property var knob
    property var box
    property var robber

    function init() {
        win = UiWindow.open(testCase)
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("FaderHost.qml"))
        fader = host.fader
        knob = UiWindow.item(testCase, host, "knob")
        box = UiWindow.item(testCase, host, "dbText")
        robber = UiWindow.item(testCase, win, "focusRobber")
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        host = null
    }

    function travel() { return knob.y / fader.travelRange }

    function start(shown) {
        fader.showReported(shown)
        compare(fader.text_dB, shown)
        host.resetCounts()
    }

    function typeText(t) {
        for (var i = 0; i < t.length; ++i)
            keyClick(t[i])
    }

    function clickElsewhere() {
        mouseClick(win.contentItem, 5, win.height - 5)
    }

    function test_layout() {
        var pt = win.ptSize
        fuzzyCompare(fader.width, 46 * pt, 1e-9)
        fuzzyCompare(fader.height, 480 * pt, 1e-9)
        fuzzyCompare(fader.knob_half_height, 23 * pt, 1e-9)
        fuzzyCompare(fader.travelRange, 402 * pt, 1e-9)
        compare(fader.travel0db, 0.21)
        // Loaded with no value: unknown, no knob drawn (it rests unseen on 0 dB).
        compare(fader.text_dB, "---")
        verify(!fader.valueKnown)
        compare(knob.opacity, 0)
        fuzzyCompare(travel(), 0.21, 1e-9)
        compare(host.announced, [])
    }

    // Unknown: the steps do nothing; a layout change keeps it unknown; the
    // knob is not there to drag or double-click; typing shows no knob until
    // the typed level is committed. A report or a typed level leaves it.
    function test_unknown_data() {
        return [
            { tag: "steps", gesture: "steps", shown: "---", announced: [] },
            { tag: "resize", gesture: "resize", shown: "---", announced: [] },
            { tag: "click in and out", gesture: "click", shown: "---", announced: [] },
            { tag: "empty Enter", gesture: "enter", shown: "---", announced: [] },
            { tag: "Escape", gesture: "escape", shown: "---", announced: [] },
            { tag: "typed -6", gesture: "type", shown: "-6.0", announced: ["-6.0"] },
            { tag: "report", gesture: "report", shown: "-20.0", announced: [] },
            { tag: "double-click", gesture: "double", shown: "---", announced: [] },
            { tag: "drag", gesture: "drag", shown: "---", announced: [] },
        ]
    }

    function test_unknown(data) {
        fader.showReported("-20.0")
        fader.showReported("")
        compare(fader.text_dB, "---")
        host.resetCounts()
        if (data.gesture === "steps") {
            fader.increment()
            fader.decrement()
        } else if (data.gesture === "resize") {
            fader.height = 300 * win.ptSize
        } else if (data.gesture === "report") {
            fader.showReported("-20.0")
        } else if (data.gesture === "double") {
            mouseDoubleClickSequence(UiWindow.item(testCase, host, "knobArea"))
        } else if (data.gesture === "drag") {
            var area = UiWindow.item(testCase, host, "knobArea")
            var p = area.mapToItem(win.contentItem, area.width / 2, area.height / 2)
            mousePress(win.contentItem, p.x, p.y)
            for (var dy = 10; dy <= 150 * win.ptSize; dy += 10)
                mouseMove(win.contentItem, p.x, p.y - dy)
            mouseRelease(win.contentItem, p.x, p.y - 150 * win.ptSize)
        } else {
            mouseClick(box)
            tryVerify(function () { return box.activeFocus })
            compare(box.text, "")
            if (data.gesture === "type") {
                typeText("-6")
                verify(!fader.valueKnown, "known while typing")
                compare(knob.opacity, 0, "a knob while typing")
            }
            if (data.gesture === "click")
                clickElsewhere()
            else if (data.gesture === "escape")
                keyClick(Qt.Key_Escape)
            else
                keyClick(Qt.Key_Enter)
            verify(!box.activeFocus)
        }
        compare(fader.text_dB, data.shown)
        compare(fader.valueKnown, data.shown !== "---")
        if (data.shown === "---")
            fuzzyCompare(travel(), 0.21, 1e-9)
        compare(knob.opacity, data.shown === "---" ? 0 : 1)
        compare(host.announced, data.announced)
    }

    // Known is the holder's word, the device's reported state: a level shown
    // while the holder says unknown has no knob, and one reported while the
    // fader is held shows its knob only when it is shown, at the release.
    function test_knownFromHolder() {
        fader.known = false
        fader.showReported("-20.0")
        verify(!fader.valueKnown)
        compare(knob.opacity, 0)
        fader.known = true
        verify(fader.valueKnown)
        fader.showReported("")
        fader.faderPressed = true
        fader.showReported("-20.0")
        compare(fader.text_dB, "---")
        verify(!fader.valueKnown)
        fader.faderPressed = false
        compare(fader.text_dB, "-20.0")
        verify(fader.valueKnown)
        compare(knob.opacity, 1)
        compare(host.announced, [])
    }

    // A screen's value: shown text, knob travel, and one announcement when
    // the shown text changes (never an unclamped text on the way).
    function test_setDB_data() {
        return [
            { tag: "12", from: "-10.0", value: 12, shown: "10.0", travel: 0.0, announced: ["10.0"] },
            { tag: "-130", from: "-10.0", value: -130, shown: "-inf.", travel: 1.0, announced: ["-inf."] },
            { tag: "text -INF", from: "-10.0", value: "-INF", shown: "-inf.", travel: 1.0, announced: ["-inf."] },
            { tag: "text -127", from: "-10.0", value: "-127", shown: "-inf.", travel: 1.0, announced: ["-inf."] },
            { tag: "text 12.0", from: "-10.0", value: "12.0", shown: "10.0", travel: 0.0, announced: ["10.0"] },
            { tag: "text -0.0", from: "-10.0", value: "-0.0", shown: "0.0", travel: 0.21, announced: ["0.0"] },
            { tag: "text -128.0", from: "-10.0", value: "-128.0", shown: "-inf.", travel: 1.0, announced: ["-inf."] },
            { tag: "NaN", from: "-10.0", value: NaN, shown: "-inf.", travel: 1.0, announced: ["-inf."] },
            { tag: "-126.9", from: "-10.0", value: -126.9, shown: "-126.9", travel: 0.999, announced: ["-126.9"] },
            { tag: "between minus infinities", from: "-inf.", value: "-INF", shown: "-inf.", travel: 1.0, announced: [] },
            { tag: "the shown value", from: "-10.0", value: -10, shown: "-10.0", travel: 0.476, announced: [] },
        ]
    }

    function test_setDB(data) {
        start(data.from)
        fader.set_dB = data.value
        compare(fader.text_dB, data.shown)
        fuzzyCompare(travel(), data.travel, 1e-9)
        compare(host.announced, data.announced)
        compare(fader.oldText, data.shown)
    }

    // A group move repeats the value it set before, after a report has moved
    // the fader elsewhere: it still shows and announces.
    function test_setDBRepeatedAfterReport() {
        start("-10.0")
        fader.set_dB = -5
        fader.showReported("-20.0")
        fader.set_dB = -5
        compare(fader.text_dB, "-5.0")
        compare(host.announced, ["-5.0", "-5.0"])
    }

    // A step after the device reported the old level steps again from it.
    function test_stepAgainAfterReport() {
        start("-10.0")
        fader.increment()
        fader.showReported("-10.0")
        fader.increment()
        compare(fader.text_dB, "-9.9")
        compare(host.announced, ["-9.9", "-9.9"])
    }

    // Typed entry, ended by Enter, a click elsewhere or Escape.
    // edit: "replace" (select all, type) or "erase" (select all, Backspace).
    function test_typed_data() {
        return [
            { tag: "5 Enter", typed: "5", end: "enter", shown: "5.0", travel: 0.095, announced: ["5.0"] },
            { tag: "5 Return", typed: "5", end: "return", shown: "5.0", travel: 0.095, announced: ["5.0"] },
            { tag: "5 click elsewhere", typed: "5", end: "click", shown: "5.0", travel: 0.095, announced: ["5.0"] },
            { tag: "-126.9 Enter", typed: "-126.9", end: "enter", shown: "-126.9", travel: 0.999, announced: ["-126.9"] },
            { tag: "minus Enter", typed: "-", end: "enter", shown: "-inf.", travel: 1.0, announced: ["-inf."] },
            { tag: "-inf Enter", typed: "-inf", end: "enter", shown: "-inf.", travel: 1.0, announced: ["-inf."] },
            { tag: "lone I Enter", typed: "I", end: "enter", shown: "-inf.", travel: 1.0, announced: ["-inf."] },
            { tag: "empty Enter", typed: "", end: "enter", shown: "0.0", travel: 0.21, announced: ["0.0"] },
            { tag: "empty click elsewhere", typed: "", end: "click", shown: "-10.0", travel: 0.476, announced: [] },
            { tag: "5 Escape", typed: "5", end: "escape", shown: "-10.0", travel: 0.476, announced: [] },
            { tag: "the same value Enter", typed: "-10.0", end: "enter", shown: "-10.0", travel: 0.476, announced: [] },
            { tag: "refused 11", typed: "11", end: "enter", shown: "1.0", travel: 0.187, announced: ["1.0"] },
        ]
    }

    function test_typed(data) {
        start("-10.0")
        mouseClick(box)
        tryVerify(function () { return box.activeFocus })
        verify(fader.textFocus)
        verify(robber.visible)
        compare(robber.victim, box)
        compare(host.pressed, 1)
        box.selectAll()
        if (data.typed === "")
            keyClick(Qt.Key_Backspace)
        else
            typeText(data.typed)
        // Nothing moves or is announced while typing.
        fuzzyCompare(travel(), 0.476, 1e-9)
        compare(host.announced, [])

        if (data.end === "enter")
            keyClick(Qt.Key_Enter)
        else if (data.end === "return")
            keyClick(Qt.Key_Return)
        else if (data.end === "escape")
            keyClick(Qt.Key_Escape)
        else
            clickElsewhere()

        verify(!box.activeFocus)
        verify(!robber.visible)
        compare(fader.text_dB, data.shown)
        fuzzyCompare(travel(), data.travel, 1e-3)
        compare(host.announced, data.announced)
        compare(host.released, 1)
        compare(host.focusReleased, 1)
    }

    // Typing aid: the slips on the way to "-inf." fold back to "-i".
    function test_typingAid() {
        start("-10.0")
        mouseClick(box)
        box.selectAll()
        typeText("-if")
        compare(box.text, "-i")
        typeText("nf.")
        compare(box.text, "-inf.")
        keyClick(Qt.Key_Enter)
        compare(fader.text_dB, "-inf.")
        compare(host.announced, ["-inf."])
    }

    function test_dragToBottom() {
        start("-10.0")
        var area = UiWindow.item(testCase, host, "knobArea")
        var p = area.mapToItem(win.contentItem, area.width / 2, area.height / 2)
        mousePress(win.contentItem, p.x, p.y)
        for (var dy = 10; dy <= 500 * win.ptSize; dy += 10)
            mouseMove(win.contentItem, p.x, p.y + dy)
        mouseRelease(win.contentItem, p.x, p.y + 500 * win.ptSize)
        compare(fader.text_dB, "-inf.")
        compare(travel(), 1.0)
        compare(host.pressed, 1)
        compare(host.released, 1)
        // Each new value passed was announced, the last one the bottom.
        verify(host.announced.length > 1)
        compare(host.announced[host.announced.length - 1], "-inf.")
        compare(fader.oldText, "-inf.")
    }

    function test_steps() {
        start("-inf.")
        fader.increment()
        compare(fader.text_dB, "-126.9")
        fuzzyCompare(travel(), 0.999, 1e-9)
        fader.increment()
        compare(fader.text_dB, "-126.8")
        fader.decrement()
        fader.decrement()
        compare(fader.text_dB, "-inf.")
        compare(travel(), 1.0)
        fader.decrement()
        compare(host.announced, ["-126.9", "-126.8", "-126.9", "-inf."])

        start("9.9")
        fader.increment()
        compare(fader.text_dB, "10.0")
        fader.increment()
        compare(fader.text_dB, "10.0")
        compare(host.announced, ["10.0"])

        start("-0.1")
        fader.increment()
        compare(fader.text_dB, "0.0")
        fader.decrement()
        compare(fader.text_dB, "-0.1")
        compare(host.announced, ["0.0", "-0.1"])
    }

    // A double-click sets 0 dB as a screen's value does: again after a
    // report has moved the fader away.
    function test_doubleClickGoesToZero() {
        start("-30.0")
        var area = UiWindow.item(testCase, host, "knobArea")
        mouseDoubleClickSequence(area)
        compare(fader.text_dB, "0.0")
        compare(fader.set_dB, 0)
        fuzzyCompare(travel(), 0.21, 1e-9)
        fader.showReported("-30.0")
        mouseDoubleClickSequence(area)
        compare(fader.text_dB, "0.0")
        compare(host.announced, ["0.0", "0.0"])
    }

    // A report is shown by the same rules and never announced; an error
    // report changes nothing, an empty one (no value) shows as unknown. The
    // operator's next step is announced, none from unknown.
    function test_reportsAreNeverAnnounced_data() {
        return [
            { tag: "12.0", report: "12.0", shown: "10.0", travel: 0.0 },
            { tag: "-INF", report: "-INF", shown: "-inf.", travel: 1.0 },
            { tag: "-127", report: "-127", shown: "-inf.", travel: 1.0 },
            { tag: "ERR1", report: "ERR1", shown: "-20.0", travel: 0.615 },
            { tag: "err lower case", report: "err", shown: "-20.0", travel: 0.615 },
            { tag: "empty", report: "", shown: "---", travel: 0.21 },
            { tag: "-10.0", report: "-10.0", shown: "-10.0", travel: 0.476 },
            { tag: "number -10", report: -10, shown: "-10.0", travel: 0.476 },
        ]
    }

    function test_reportsAreNeverAnnounced(data) {
        start("-20.0")
        fader.showReported(data.report)
        compare(fader.text_dB, data.shown)
        fuzzyCompare(travel(), data.travel, 1e-9)
        compare(fader.oldText, data.shown)
        compare(host.announced, [])
        if (data.shown === "10.0") {
            fader.decrement()
            compare(host.announced, ["9.9"])
        } else if (data.shown === "---") {
            fader.increment()
            compare(host.announced, [])
        } else {
            fader.increment()
            compare(host.announced.length, 1)
        }
    }

    // A report that comes while the fader is held waits for the release,
    // where the last one is shown; an error report keeps the one before, no
    // value shows as unknown. A value announced after a report does not
    // replace it: the release shows the model's level, and the device's
    // answer to the announced one when it comes. Nothing reported is
    // announced.
    function test_reportHeldUntilRelease_data() {
        return [
            { tag: "one", reports: ["-30.0"], shown: "-30.0" },
            { tag: "the last", reports: ["-30.0", "-12.0"], shown: "-12.0" },
            { tag: "error keeps the last", reports: ["-30.0", "ERR1"], shown: "-30.0" },
            { tag: "no value is unknown", reports: ["-30.0", ""], shown: "---" },
            { tag: "none", reports: [], shown: "-5.0" },
            { tag: "before the move", before: ["-30.0"], reports: [], shown: "-30.0" },
            { tag: "before and after", before: ["-30.0"], reports: ["-12.0"], shown: "-12.0" },
        ]
    }

    function test_reportHeldUntilRelease(data) {
        start("-10.0")
        fader.faderPressed = true
        var before = data.before || []
        for (var b = 0; b < before.length; ++b)
            fader.showReported(before[b])
        fader.set_dB = -5
        for (var i = 0; i < data.reports.length; ++i)
            fader.showReported(data.reports[i])
        compare(fader.text_dB, "-5.0")
        fader.faderPressed = false
        compare(fader.text_dB, data.shown)
        compare(host.announced, ["-5.0"])
        fader.faderPressed = true
        fader.faderPressed = false
        compare(fader.text_dB, data.shown)
    }

    // A drag announces several levels and the device answers them in order:
    // a held answer to one before the last is not shown at the release (the
    // box would jump back), any other held report is.
    function test_heldAnswerToEarlierLevel_data() {
        return [
            { tag: "an earlier level", reports: ["-7.0"], shown: "-9.0" },
            { tag: "the first level", reports: ["-5.0"], shown: "-9.0" },
            { tag: "the last level", reports: ["-7.0", "-9.0"], shown: "-9.0" },
            { tag: "a level never announced", reports: ["-12.0"], shown: "-12.0" },
            { tag: "the level shown before", reports: ["-10.0"], shown: "-10.0" },
            { tag: "no value", reports: ["-7.0", ""], shown: "---" },
        ]
    }

    function test_heldAnswerToEarlierLevel(data) {
        start("-10.0")
        fader.faderPressed = true
        fader.set_dB = -5
        fader.set_dB = -7
        fader.set_dB = -9
        for (var i = 0; i < data.reports.length; ++i)
            fader.showReported(data.reports[i])
        fader.faderPressed = false
        compare(fader.text_dB, data.shown)
        compare(host.announced, ["-5.0", "-7.0", "-9.0"])
        // The next hold starts afresh: its held report is shown.
        fader.faderPressed = true
        fader.showReported("-7.0")
        fader.faderPressed = false
        compare(fader.text_dB, "-7.0")
    }

    // A value set while the operator types replaces the edit: the typed text
    // is never announced.
    function test_valueWhileEditing_data() {
        return [
            { tag: "report", report: true, announced: [] },
            { tag: "screen value", report: false, announced: ["-30.0"] },
        ]
    }

    function test_valueWhileEditing(data) {
        start("-10.0")
        mouseClick(box)
        box.selectAll()
        typeText("5")
        if (data.report)
            fader.showReported("-30.0")
        else
            fader.set_dB = -30
        verify(!box.activeFocus)
        verify(!robber.visible)
        compare(fader.text_dB, "-30.0")
        fuzzyCompare(travel(), 0.738, 1e-9)
        compare(host.announced, data.announced)
        compare(host.released, 1)
    }

    // A value set while an edit is held over an interruption (a step, a
    // grouped fader moved) ends that edit too: the typed text is dropped, and
    // the box does not take the focus back afterwards.
    function test_valueWhileHeld_data() {
        return Interruptions.ways
    }

    function test_valueWhileHeld(data) {
        start("-10.0")
        mouseClick(box)
        box.selectAll()
        typeText("5")
        var away = Interruptions.begin(testCase, win, data.way)
        verify(box.m_f_held)
        compare(host.released, 0)
        verify(robber.visible)
        fader.set_dB = -30
        verify(!box.m_f_held)
        compare(fader.text_dB, "-30.0")
        compare(host.announced, ["-30.0"])
        compare(host.released, 1)
        verify(!robber.visible)
        Interruptions.end(testCase, win, away)
        // Calls put off to later run in order: once this one ran, a focus
        // taken back would have been too.
        var later = false
        Qt.callLater(function () { later = true })
        tryVerify(function () { return later })
        verify(!box.activeFocus)
        compare(host.pressed, 1)
        compare(fader.text_dB, "-30.0")
    }

    // A report while an edit is held over an interruption moves the knob
    // and keeps the typed text. A typed level then goes out (even the one
    // shown before); an edit that sends nothing ends on the report.
    function test_reportWhileHeld_data() {
        var rows = []
        var ends = [
            { end: "typed Enter", typed: "-10", shown: "-10.0", announced: ["-10.0"] },
            { end: "typed, the level shown before", typed: "-10", before: "-10.0", shown: "-10.0",
              announced: ["-10.0"] },
            { end: "Escape", typed: "-5", shown: "-30.0", announced: [] },
            { end: "Enter, nothing typed", typed: "", shown: "-30.0", announced: [] }
        ]
        for (var w = 0; w < Interruptions.ways.length; ++w) {
            for (var e = 0; e < ends.length; ++e) {
                var row = JSON.parse(JSON.stringify(ends[e]))
                row.tag = Interruptions.ways[w].tag + ", " + row.end
                row.way = Interruptions.ways[w].way
                rows.push(row)
            }
        }
        return rows
    }

    function test_reportWhileHeld(data) {
        start(data.before || "0.0")
        mouseClick(box)
        tryVerify(function () { return box.activeFocus })
        box.selectAll()
        if (data.typed !== "")
            typeText(data.typed)
        var typedText = box.text
        var away = Interruptions.begin(testCase, win, data.way)
        verify(box.m_f_held)
        fader.showReported("-30.0")
        verify(box.m_f_held)
        compare(fader.text_dB, typedText)
        fuzzyCompare(travel(), 0.738, 1e-9)
        Interruptions.end(testCase, win, away)
        tryVerify(function () { return box.activeFocus })
        keyClick(data.end === "Escape" ? Qt.Key_Escape : Qt.Key_Return)
        compare(fader.text_dB, data.shown)
        compare(host.announced, data.announced)
    }

    // The fader goes (its screen closed) while an edit is held: the
    // window's focus catcher lets go of it, and the next click works.
    function test_goneWhileHeld() {
        start("-10.0")
        mouseClick(box)
        typeText("5")
        var away = Interruptions.begin(testCase, win, "window")
        verify(box.m_f_held)
        UiWindow.item(testCase, win, "gpiScreenLoader").active = false
        tryVerify(function () { return !robber.visible })
        compare(robber.victim, null)
        Interruptions.end(testCase, win, away)
    }

    // A layout change while the box is edited ends the edit with the value
    // from before it, and places the knob for the new stroke.
    function test_resizeWhileEditing() {
        start("-10.0")
        mouseClick(box)
        box.selectAll()
        typeText("5")
        fader.height = 300 * win.ptSize
        verify(!box.activeFocus)
        compare(fader.text_dB, "-10.0")
        fuzzyCompare(fader.travelRange, 222 * win.ptSize, 1e-9)
        fuzzyCompare(travel(), 0.476, 1e-9)
        compare(host.announced, [])
    }
}
