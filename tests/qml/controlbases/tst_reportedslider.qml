import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The slider and step pair every setting is built from: nothing is derived
// from a value the device never gave, and a report that comes while the
// slider is held waits: the release shows the model's value then.
TestCase {
    id: testCase
    name: "ReportedSlider"
    when: windowShown

    property var win
    property var host
    property var slider

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VR-7K", 48000)
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("SliderHost.qml"))
        slider = host.slider
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        host = null
        slider = null
        sim.clear()
    }

    // The x of a value on the slider's track.
    function xOf(v) {
        return slider.leftPadding + slider.handle.width / 2
                + (v - slider.from) / (slider.to - slider.from) * (slider.availableWidth - slider.handle.width)
    }

    function trims() {
        return sim.items().filter(function (t) { return t.indexOf("ANLGIN/1/TRIM:") === 0 })
    }

    function test_gestures_data() {
        return [
            { tag: "unknown, arrow key", known: false, gesture: "key", sent: [] },
            { tag: "known, arrow key", known: true, gesture: "key", sent: ["ANLGIN/1/TRIM:3.0"] },
            { tag: "unknown, wheel", known: false, gesture: "wheel", sent: [] },
            { tag: "known, wheel", known: true, gesture: "wheel", sent: ["ANLGIN/1/TRIM:3.0"] },
            { tag: "unknown, step button", known: false, gesture: "step", sent: [] },
            { tag: "known, step button", known: true, gesture: "step", sent: ["ANLGIN/1/TRIM:3.0"] },
            // A press points at a value: the operator's own, known or not.
            { tag: "unknown, drag", known: false, gesture: "drag", sent: ["ANLGIN/1/TRIM:8.0"] },
            { tag: "known, drag", known: true, gesture: "drag", sent: ["ANLGIN/1/TRIM:8.0"] },
            // A range that follows another value the device has not given:
            // the track is no scale, so nothing moves on it.
            { tag: "no range, arrow key", known: true, range: false, gesture: "key", sent: [] },
            { tag: "no range, wheel", known: true, range: false, gesture: "wheel", sent: [] },
            { tag: "no range, step button", known: true, range: false, gesture: "step", sent: [] },
            { tag: "no range, drag", known: true, range: false, gesture: "drag", sent: [] }
        ]
    }

    function test_gestures(data) {
        var range = data.range !== false
        slider.rangeKnown = range
        if (data.known)
            slider.report("2")
        compare(slider.known, data.known)
        compare(slider.filled > 0, data.known && range)
        if (!range) {
            compare(slider.value, 2, "a value kept, not placed on a scale")
            // Key, wheel, step or drag: none of them sends.
            if (data.gesture === "drag") {
                mouseDrag(slider, xOf(6), slider.height / 2, xOf(8) - xOf(6), 0)
                compare(trims(), [])
                compare(slider.value, 2)
                return
            }
        }
        var y = slider.height / 2
        if (data.gesture === "key") {
            slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Right)
            if (data.known && range) {
                compare(trims(), ["ANLGIN/1/TRIM:3.0", "ANLGIN/1/TRIM:2.0", "ANLGIN/1/TRIM:3.0"])
                return
            }
        } else if (data.gesture === "wheel") {
            mouseWheel(slider, xOf(5), y, 0, 120)
        } else if (data.gesture === "step") {
            mouseClick(UiWindow.item(testCase, host.steps, "btn_right"))
        } else {
            mousePress(slider, xOf(6), y)
            mouseMove(slider, xOf(7), y)
            mouseMove(slider, xOf(8), y)
            mouseRelease(slider, xOf(8), y)
            var sent = trims()
            compare(sent[sent.length - 1], data.sent[0])
            verify(slider.valueShown)
            compare(slider.known, data.known)
            return
        }
        compare(trims(), data.sent)
        compare(slider.valueShown, data.known)
    }

    // The step pair on its own: a step comes only from a known value.
    function test_stepPair_data() {
        return [
            { tag: "unknown", known: false, steps: [] },
            { tag: "known", known: true, steps: [-1, 1] }
        ]
    }

    function test_stepPair(data) {
        var pair = host.steps
        pair.known = data.known
        var steps = []
        var collect = function (d) { steps.push(d) }
        pair.stepped.connect(collect)
        mouseClick(UiWindow.item(testCase, pair, "btn_left"))
        mouseClick(UiWindow.item(testCase, pair, "btn_right"))
        pair.stepped.disconnect(collect)
        compare(steps, data.steps)
    }

    // A report while the handle is held waits; the release shows the
    // model's value then, whatever the drag sent after it, and the device's
    // answer to the drag's last value when it comes. A report answering an
    // earlier value of the drag is left out: the last one's answer is on its
    // way. Dragged from 2 to 8.
    //   early: reported before the drag moves; late: after it.
    function test_heldReports_data() {
        return [
            { tag: "another's value", late: ["9"], shown: 9, answer: "8" },
            { tag: "answer to an earlier value left out", late: ["7"], shown: 8 },
            { tag: "answer to the last value", late: ["7", "8"], shown: 8 },
            // Answers come in the order sent: after the last value's, one
            // equal to an earlier value is another's, and the device holds it.
            { tag: "another's value after the last answer", late: ["8", "5"], shown: 5 },
            { tag: "another's value after a later answer", late: ["7", "5"], shown: 5, answer: "8" },
            { tag: "another's value the drag then reached", early: ["8"], shown: 8 },
            { tag: "another's value, the drag elsewhere", early: ["4"], shown: 4, answer: "8" },
            { tag: "nothing reported keeps the drag", shown: 8 }
        ]
    }

    function test_heldReports(data) {
        slider.report("2")
        var y = slider.height / 2
        mousePress(slider, xOf(2), y)
        var early = data.early || []
        for (var i = 0; i < early.length; ++i)
            slider.report(early[i])
        mouseMove(slider, xOf(5), y)
        mouseMove(slider, xOf(7), y)
        mouseMove(slider, xOf(8), y)
        verify(slider.pressed)
        compare(slider.value, 8)
        var late = data.late || []
        for (i = 0; i < late.length; ++i)
            slider.report(late[i])
        compare(slider.value, 8)
        mouseRelease(slider, xOf(8), y)
        compare(slider.value, data.shown)
        if (data.answer !== undefined) {
            slider.report(data.answer)
            compare(slider.value, Number(data.answer))
        }
    }

    // Unknown again (a new login): keys step nothing once more.
    function test_unknownAgain() {
        slider.report("4")
        slider.known = false
        slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        compare(trims(), [])
    }
}
