import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The list box base: from an entry the device never gave, or one past its
// list, no key sends anything and nothing is shown; a pick from the open
// list does send. From a reported entry keys step to the next one. A closed
// box takes no wheel turn, on any kind of list box. A report while the list
// is open waits; the close shows the entry the model holds then.
TestCase {
    id: testCase
    name: "ReportedListBox"
    when: windowShown

    property var win
    property var box

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VR-7K", 48000)
        var host = UiWindow.host(testCase, win, Qt.resolvedUrl("ListToggleHost.qml"))
        box = UiWindow.item(testCase, host, "list")
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        box = null
        sim.clear()
    }

    function sentThresholds() {
        return sim.items().filter(function (i) { return i.indexOf("/COMP/THRE:") > 0 })
    }

    function closeList() {
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !box.popup.visible })
    }

    // The entry shown for a reported index of the 4-entry list: none off it.
    function shownAt(index) {
        return index >= 0 && index < 4 ? String(index - 32) : ""
    }

    function test_gestures_data() {
        var rows = []
        var gestures = ["up", "down", "home", "end", "letter", "wheelUp", "wheelDown", "escapeThenDown"]
        // Known at entry 1 (-31 dB): each key moves to its neighbour or an
        // end, the wheel does nothing; unknown or off the list: none sends.
        var known = { up: -32, down: -30, escapeThenDown: -30 }
        for (var i = 0; i < gestures.length; ++i) {
            var g = gestures[i]
            rows.push({ tag: "unknown " + g, known: false, index: -1, gesture: g, sends: undefined })
            rows.push({ tag: "unread index " + g, known: true, index: -1, gesture: g, sends: undefined })
            rows.push({ tag: "past the end " + g, known: true, index: 4, gesture: g, sends: undefined })
            rows.push({ tag: "far past the end " + g, known: true, index: 9, gesture: g, sends: undefined })
            if (g !== "home" && g !== "end" && g !== "letter")
                rows.push({ tag: "known " + g, known: true, index: 1, gesture: g, sends: known[g] })
        }
        return rows
    }

    function test_gestures(data) {
        box.known = data.known
        box.modelIndex = data.index
        compare(box.shownText, shownAt(data.index))
        box.forceActiveFocus()
        switch (data.gesture) {
        case "up": keyClick(Qt.Key_Up); break
        case "down": keyClick(Qt.Key_Down); break
        case "home": keyClick(Qt.Key_Home); break
        case "end": keyClick(Qt.Key_End); break
        case "letter": keyClick(Qt.Key_Minus); break
        case "wheelUp": mouseWheel(box, box.width / 2, box.height / 2, 0, 120); break
        case "wheelDown": mouseWheel(box, box.width / 2, box.height / 2, 0, -120); break
        case "escapeThenDown":
            mouseClick(box)
            tryVerify(function () { return box.popup.opened })
            closeList()
            keyClick(Qt.Key_Down)
            break
        }
        compare(sentThresholds(), data.sends === undefined ? [] : ["ANLGIN/1/COMP/THRE:" + data.sends])
        // The box shows what the device holds until it reports the step.
        compare(box.shownText, shownAt(data.index))
    }

    // Picking from the open list is the operator's own choice, known or not;
    // the list opens on no entry unless one is shown.
    function test_pickSends_data() {
        return [
            { tag: "unknown", known: false, index: -1, from: -1 },
            { tag: "known", known: true, index: 1, from: 1 },
            { tag: "past the end", known: true, index: 9, from: -1 }
        ]
    }

    function test_pickSends(data) {
        box.known = data.known
        box.modelIndex = data.index
        mouseClick(box)
        tryVerify(function () { return box.popup.opened })
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryVerify(function () { return !box.popup.visible })
        mouseClick(box)
        tryVerify(function () { return box.popup.opened })
        var row = box.popup.contentItem.itemAtIndex(3)
        verify(row)
        mouseClick(row)
        tryVerify(function () { return !box.popup.visible })
        compare(sentThresholds(), ["ANLGIN/1/COMP/THRE:" + (data.from + 2 - 32), "ANLGIN/1/COMP/THRE:-29"])
    }

    // A list that shrinks under a reported entry shows it no more, and
    // shows it again when the list grows back.
    function test_listShrinksUnderEntry() {
        box.modelIndex = 3
        compare(box.shownText, "-29")
        box.model = ["-32", "-31"]
        compare(box.shownText, "")
        compare(box.currentIndex, -1)
        box.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(sentThresholds(), [])
        box.model = ["-32", "-31", "-30", "-29"]
        compare(box.shownText, "-29")
    }

    // Every kind of list box, its entry reported: a wheel turn over it
    // closed changes nothing and sends nothing.
    function test_closedBoxTakesNoWheel_data() {
        var kinds = ["base", "settings", "eq", "comp", "mixer", "net", "area"]
        var rows = []
        for (var i = 0; i < kinds.length; ++i) {
            rows.push({ tag: kinds[i] + " up", kind: kinds[i], delta: 120 })
            rows.push({ tag: kinds[i] + " down", kind: kinds[i], delta: -120 })
        }
        return rows
    }

    function test_closedBoxTakesNoWheel(data) {
        var kinds = UiWindow.host(testCase, win, Qt.resolvedUrl("ListKindsHost.qml"))
        var kind = UiWindow.item(testCase, kinds, data.kind)
        kind.place(1)
        compare(kind.currentIndex, 1)
        mouseMove(kind, kind.width / 2, kind.height / 2)
        mouseWheel(kind, kind.width / 2, kind.height / 2, 0, data.delta)
        mouseWheel(kind, kind.width / 2, kind.height / 2, 0, data.delta)
        verify(!kind.popup.visible)
        compare(kind.currentIndex, 1)
        compare(sentThresholds(), [])
    }

    // A report while the list is open waits; at the close every kind of
    // list box shows the entry the model holds then, whatever was picked
    // (a pick equal to that report moves no model, so nothing else would
    // bring the box back), and the device's answer to the pick after it.
    // Open on entry 1 (-31 dB).
    function test_closeShowsTheModel_data() {
        var kinds = ["base", "settings", "comp", "mixer", "net", "area"]
        var cases = [
            { tag: "report, nothing picked", report: 3, pick: -1, closed: 3 },
            { tag: "report, the same entry picked", report: 3, pick: 3, closed: 3 },
            { tag: "report, another entry picked", report: 3, pick: 0, closed: 3, answer: 0 },
            { tag: "nothing reported, an entry picked", report: -1, pick: 0, closed: 1, answer: 0 },
            { tag: "report of the entry shown before", report: 3, back: 1, pick: 3, closed: 1 },
        ]
        var rows = []
        for (var k = 0; k < kinds.length; ++k) {
            for (var c = 0; c < cases.length; ++c) {
                var row = Object.assign({}, cases[c])
                row.tag = kinds[k] + ", " + cases[c].tag
                row.kind = kinds[k]
                rows.push(row)
            }
        }
        return rows
    }

    function test_closeShowsTheModel(data) {
        var kinds = UiWindow.host(testCase, win, Qt.resolvedUrl("ListKindsHost.qml"))
        var kind = UiWindow.item(testCase, kinds, data.kind)
        kind.place(1)
        compare(kind.currentIndex, 1)
        mouseClick(kind)
        tryVerify(function () { return kind.popup.opened })
        if (data.report >= 0)
            kind.place(data.report)
        if (data.back !== undefined)
            kind.place(data.back)
        compare(kind.currentIndex, 1, "held while open")
        if (data.pick >= 0) {
            var row = null
            tryVerify(function () { return (row = kind.popup.contentItem.itemAtIndex(data.pick)) !== null })
            mouseClick(row)
        } else {
            keyClick(Qt.Key_Escape)
        }
        tryVerify(function () { return !kind.popup.visible })
        compare(sentThresholds(), data.pick >= 0 ? ["ANLGIN/1/COMP/THRE:" + (data.pick - 32)] : [])
        compare(kind.currentIndex, data.closed)
        if (data.answer !== undefined) {
            kind.place(data.answer)
            compare(kind.currentIndex, data.answer)
        }
    }

    function test_unknownAfterKnownShowsNothing() {
        box.modelIndex = 2
        compare(box.shownText, "-30")
        box.known = false
        compare(box.shownText, "")
        compare(box.currentIndex, -1)
        box.known = true
        compare(box.shownText, "-30")
    }
}
