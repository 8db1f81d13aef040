import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The list box base: from an entry the device never gave no key or wheel
// sends anything, a pick from the open list does; from a reported entry
// keys and wheel step to the next one. A report while the list is open
// shows when it closes.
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

    function test_gestures_data() {
        var rows = []
        var gestures = ["up", "down", "home", "end", "letter", "wheelUp", "wheelDown", "escapeThenDown"]
        // Known at entry 1 (-31 dB): each gesture moves to its neighbour
        // or an end; unknown: none sends.
        var known = { up: -32, down: -30, wheelUp: -32, wheelDown: -30, escapeThenDown: -30 }
        for (var i = 0; i < gestures.length; ++i) {
            var g = gestures[i]
            rows.push({ tag: "unknown " + g, known: false, index: -1, gesture: g, sends: undefined })
            rows.push({ tag: "unread index " + g, known: true, index: -1, gesture: g, sends: undefined })
            if (known[g] !== undefined)
                rows.push({ tag: "known " + g, known: true, index: 1, gesture: g, sends: known[g] })
        }
        return rows
    }

    function test_gestures(data) {
        box.known = data.known
        box.modelIndex = data.index
        compare(box.shownText, data.index < 0 ? "" : "-31")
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
        compare(box.shownText, data.index < 0 ? "" : "-31")
    }

    // Picking from the open list is the operator's own choice, known or not.
    function test_pickSends_data() {
        return [
            { tag: "unknown", known: false, index: -1 },
            { tag: "known", known: true, index: 1 }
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
        compare(sentThresholds(), ["ANLGIN/1/COMP/THRE:" + (data.index + 2 - 32), "ANLGIN/1/COMP/THRE:-29"])
    }

    function test_reportWhileOpenShownAtClose() {
        box.modelIndex = 1
        mouseClick(box)
        tryVerify(function () { return box.popup.opened })
        box.modelIndex = 3
        compare(box.currentIndex, 1, "held while open")
        closeList()
        compare(box.currentIndex, 3)
        compare(box.shownText, "-29")
        compare(sentThresholds(), [])
    }

    // A pick after the report is the later value: the report is not shown
    // at the close, the answer to the pick is.
    function test_pickAfterReportWins() {
        box.modelIndex = 1
        mouseClick(box)
        tryVerify(function () { return box.popup.opened })
        box.modelIndex = 3
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Return)
        tryVerify(function () { return !box.popup.visible })
        compare(sentThresholds(), ["ANLGIN/1/COMP/THRE:-32"])
        compare(box.currentIndex, 1)
        box.modelIndex = 0
        compare(box.currentIndex, 0)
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
