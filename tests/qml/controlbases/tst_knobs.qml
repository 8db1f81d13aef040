import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The knobs a hand holds over a level, the fader and the stage-box gain
// knob, on the held-value base the slider uses: from a level the device
// never gave no step, key or wheel sends anything (the fader's drag points
// at a level of its own, the stage-box knob's drag only turns the gain it
// shows); from a known one each sends the next level. A report while the
// knob is held waits: the release shows the level the model holds then.
// Knobs with no level to move from take no drag at all.
TestCase {
    id: testCase
    name: "Knobs"
    when: windowShown

    property var win
    property var host

    function init() {
        win = UiWindow.open(testCase)
        sim.become("RP-53N", 48000)
        sim.virtualDevice(false)
        // Reference levels 20/4 and no pad: the shown gain is the unit's.
        report(["PRIORITY/ID:\"\"", "DEVICE/REFLEVEL/DIGITAL:20", "DEVICE/REFLEVEL/ANALOG:4",
                "ANLGIN/3/PAD:OFF"])
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("KnobHost.qml"))
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        host = null
        sim.clear()
    }

    function report(tokens) {
        for (var i = 0; i < tokens.length; ++i)
            sim.report(tokens[i])
    }

    function item(name) { return UiWindow.item(testCase, host, name) }
    function stripItem(name) { return UiWindow.item(testCase, host.strip, name) }

    // The stage-box knob turned by `steps` gain steps (up and right raise).
    function turnKnob(steps) {
        var knob = stripItem("knob")
        mousePress(knob, 21, 21)
        mouseMove(knob, 21, 21 - 7 * steps, -1, Qt.LeftButton)
        mouseRelease(knob, 21, 21 - 7 * steps)
    }

    function sentGains() {
        return sim.items().filter(function (t) { return t.indexOf("ANLGIN/3/GAIN:") === 0 })
    }

    function test_gestures_data() {
        var rows = []
        var fader = [
            { gesture: "step", unknown: [], known: ["-9.9"] },
            { gesture: "drag", unknown: [], known: "pointed" },
            { gesture: "typing", unknown: [], known: [] }
        ]
        var stageBox = [
            { gesture: "key", unknown: [], known: ["ANLGIN/3/GAIN:31"] },
            { gesture: "wheel", unknown: [], known: ["ANLGIN/3/GAIN:31"] },
            { gesture: "drag", unknown: [], known: ["ANLGIN/3/GAIN:31"] }
        ]
        var kinds = [["fader", fader], ["stage box", stageBox]]
        for (var k = 0; k < kinds.length; ++k) {
            for (var g = 0; g < kinds[k][1].length; ++g) {
                var row = kinds[k][1][g]
                for (var known = 0; known < 2; ++known)
                    rows.push({ tag: (known ? "known, " : "unknown, ") + kinds[k][0] + ", " + row.gesture,
                                kind: kinds[k][0], gesture: row.gesture, known: known === 1,
                                sent: known ? row.known : row.unknown })
            }
        }
        return rows
    }

    function test_gestures(data) {
        if (data.kind === "fader") {
            var fader = host.fader
            if (data.known)
                fader.showReported("-10.0")
            compare(fader.valueKnown, data.known)
            if (data.gesture === "step") {
                fader.increment()
            } else if (data.gesture === "typing") {
                // Typing is no level yet: no knob, nothing to step from.
                mouseClick(item("dbText"))
                keyClick("5")
                compare(fader.valueKnown, data.known)
                compare(item("knob").opacity, data.known ? 1 : 0)
                keyClick(Qt.Key_Escape)
            } else {
                var knob = item("knobArea")
                mouseDrag(knob, knob.width / 2, knob.height / 2, 0, 40)
            }
            if (data.sent === "pointed") {
                verify(host.announced.length > 0)
                compare(host.announced[host.announced.length - 1], fader.text_dB)
            } else {
                compare(host.announced, data.sent)
            }
            return
        }
        if (data.known)
            report(["ANLGIN/3/GAIN:30"])
        sim.clear()
        if (data.gesture === "key") {
            var entry = stripItem("gainEntry")
            mouseClick(entry)
            tryCompare(entry, "activeFocus", true)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Escape)
        } else if (data.gesture === "wheel") {
            mouseWheel(stripItem("knob"), 21, 21, 0, 120)
        } else {
            turnKnob(1)
        }
        compare(sentGains(), data.sent)
        // No pointer reads as a gain the device never gave.
        compare(stripItem("knobPointer").visible, data.known)
    }

    // A report while the knob is held waits; the release shows the level
    // the model holds then, whatever the drag sent, and the device's answer
    // to the drag's last level when it comes; one answering an earlier level
    // of the hold is left out. The stage-box knob turns 30 → 32.
    //   report: a level reported while held ("first": the fader's first
    //   announced level, as the device's answer to it); shown: after the
    //   release ("last": the fader's last announced level).
    function test_heldReport_data() {
        return [
            { tag: "fader, another's level, no move", kind: "fader", report: "-20.0", shown: "-20.0" },
            { tag: "fader, another's level, dragged", kind: "fader", drag: true, report: "-20.0",
              shown: "-20.0", answer: true },
            { tag: "fader, answer to an earlier level", kind: "fader", drag: true, report: "first", shown: "last" },
            { tag: "fader, nothing reported", kind: "fader", drag: true, shown: "last" },
            { tag: "stage box, another's gain", kind: "stage box", report: "40", shown: 40, answer: true },
            { tag: "stage box, answer to an earlier step", kind: "stage box", report: "31", shown: 32 },
            { tag: "stage box, another's gain equal to the turn", kind: "stage box", report: "32", shown: 32 }
        ]
    }

    function test_heldReport(data) {
        if (data.kind === "fader") {
            var fader = host.fader
            fader.showReported("-10.0")
            // Moved in the fader's frame: the knob moves under the pointer.
            var knob = item("knobArea")
            var p = knob.mapToItem(fader, knob.width / 2, knob.height / 2)
            var x = p.x
            var y = p.y
            mousePress(fader, x, y)
            if (data.drag) {
                for (var m = 1; m <= 4; ++m)
                    mouseMove(fader, x, y + 10 * m, -1, Qt.LeftButton)
                verify(host.announced.length >= 2, host.announced.join(" "))
            }
            var first = host.announced[0]
            var last = host.announced[host.announced.length - 1]
            var held = fader.text_dB
            if (data.report !== undefined)
                fader.showReported(data.report === "first" ? first : data.report)
            compare(fader.text_dB, held)
            mouseRelease(fader, x, y + (data.drag ? 40 : 0))
            compare(fader.text_dB, data.shown === "last" ? last : data.shown)
            if (data.answer) {
                fader.showReported(last)
                compare(fader.text_dB, last)
            }
            compare(host.announced[host.announced.length - 1], last, "nothing announced at the release")
            return
        }
        report(["ANLGIN/3/GAIN:30"])
        var k = stripItem("knob")
        mousePress(k, 21, 21)
        mouseMove(k, 21, 14, -1, Qt.LeftButton)
        mouseMove(k, 21, 7, -1, Qt.LeftButton)
        compare(host.strip.gain, 32)
        report(["ANLGIN/3/GAIN:" + data.report])
        compare(host.strip.gain, 32)
        mouseRelease(k, 21, 7)
        compare(host.strip.gain, data.shown)
        if (data.answer) {
            report(["ANLGIN/3/GAIN:32"])
            compare(host.strip.gain, 32)
        }
        compare(sentGains(), ["ANLGIN/3/GAIN:31", "ANLGIN/3/GAIN:32"])
    }
}
