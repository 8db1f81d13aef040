import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "qrc:/EqGraph.js" as EqGraph

// The output EQ tab over the real output model: what reports select, what
// the operator's picks, steps and drags send for each of the ten bands, the
// band focus, the two cut switches with the lists they change, and reported
// values that are no entry of their list.
TestCase {
    id: testCase
    name: "OutputSettingEq"
    when: windowShown

    property var win
    property var host
    property var panel

    readonly property var keys: ["L", "1", "2", "3", "4", "5", "6", "7", "8", "H"]
    // Protocol key of each band: LO, 1 .. 8, HI.
    readonly property var paths: ["LO", "1", "2", "3", "4", "5", "6", "7", "8", "HI"]
    readonly property var baseFreqs: ["80", "100", "175", "300", "600", "1000", "1800", "3200", "5500", "10000"]

    // The models outlive a test: every test starts from this on outputs 1 to 4.
    function baseline() {
        var items = ["ENABLE:OFF", "LOWCUT:OFF", "HIGHCUT:OFF"]
        for (var b = 0; b < 10; ++b) {
            items.push(paths[b] + "/GAIN:0")
            items.push(paths[b] + "/FREQ:" + baseFreqs[b])
            if (b > 0 && b < 9)
                items.push(paths[b] + "/Q:1")
        }
        return items
    }

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VQ-7K", 48000)
        var items = baseline()
        for (var out = 1; out <= 4; ++out)
            report(out, items)
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("OutEqHost.qml"))
        panel = host.panel
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        host = null
        panel = null
        sim.clear()
    }

    function part(name) { return UiWindow.item(testCase, panel, name) }
    function curve() { return part("eqCurve") }
    function drag() { return part("eqDrag") }

    // Reports for output `out` (1-based) of the EQ keys given as "LO/GAIN:-3".
    function report(out, items) {
        for (var i = 0; i < items.length; ++i)
            sim.report("ANLGOUT/" + out + "/EQ/" + items[i])
    }

    function focusBand(key) {
        var column = part("band" + key)
        mouseClick(column, column.width / 2, 4)
        compare(panel.eqFocus, keys.indexOf(key))
    }

    function choose(box, index) {
        mouseClick(box)
        tryVerify(function () { return box.popup.opened })
        var list = box.popup.contentItem
        list.positionViewAtIndex(index, ListView.Center)
        var row = null
        tryVerify(function () { return (row = list.itemAtIndex(index)) !== null })
        mouseClick(row)
        tryVerify(function () { return !box.popup.visible })
    }

    function press(box, button) {
        mouseClick(UiWindow.item(testCase, box, button))
    }

    // A drag on the curve: each entry of `moves` is one move event to
    // [dx, dy] graph pixels from the press point.
    function dragBy(moves, from) {
        var area = drag()
        var x0 = from ? from[0] : 20
        var y0 = from ? from[1] : area.height / 2
        mousePress(area, x0, y0)
        for (var i = 0; i < moves.length; ++i)
            mouseMove(area, x0 + moves[i][0], y0 + moves[i][1], -1, Qt.LeftButton)
        mouseRelease(area, x0 + moves[moves.length - 1][0], y0 + moves[moves.length - 1][1])
    }

    // Every value box is 74 wide on its column's centre; the row labels take
    // this platform's size (the desktop build counts as macOS: 11).
    function test_layout() {
        var pt = win.ptSize
        for (var b = 0; b < keys.length; ++b) {
            var column = part("band" + keys[b])
            var boxes = ["gain" + keys[b], "freq" + keys[b]]
            if (b > 0 && b < 9)
                boxes.push("q" + keys[b])
            for (var i = 0; i < boxes.length; ++i) {
                var box = UiWindow.item(testCase, column, boxes[i])
                fuzzyCompare(box.width, 74 * pt, 1e-6, boxes[i])
                fuzzyCompare(box.x + box.width / 2, column.width / 2, 1e-6, boxes[i])
            }
        }
        var labels = ["labelGAIN", "labelFREQ"]
        for (var k = 0; k < labels.length; ++k) {
            var px = part(labels[k]).font.pixelSize
            verify(Math.abs(px - 11 * pt) < Math.abs(px - 12 * pt), labels[k] + " " + px)
        }
    }

    // ---- reports select entries -------------------------------------------

    // The entry a report selects, both as it arrives and through init().
    function test_reportSelects_data() {
        return [
            { tag: "L gain -3", item: "LO/GAIN:-3", box: "gainL", index: 15 },
            { tag: "band 4 gain +12", item: "4/GAIN:12", box: "gain4", index: 0 },
            { tag: "H gain -12", item: "HI/GAIN:-12", box: "gainH", index: 24 },
            { tag: "gain 2.5 read as 2", item: "7/GAIN:2.5", box: "gain7", index: 10 },
            { tag: "L 1600 is the last", item: "LO/FREQ:1600", box: "freqL", index: 31 },
            { tag: "band 8 32 Hz", item: "8/FREQ:32", box: "freq8", index: 0 },
            { tag: "band 5 18000", item: "5/FREQ:18000", box: "freq5", index: 63 },
            { tag: "H 1800 is the first", item: "HI/FREQ:1800", box: "freqH", index: 0 },
            { tag: "H 18000 is the last", item: "HI/FREQ:18000", box: "freqH", index: 30 },
            { tag: "Q 4", item: "6/Q:4", box: "q6", index: 4 },
            { tag: "Q 0.25", item: "3/Q:0.25", box: "q3", index: 0 },
        ]
    }

    function test_reportSelects(data) {
        var box = part(data.box)
        report(1, [data.item])
        compare(box.currentIndex, data.index)
        // Another output's report leaves the list alone.
        report(2, [data.item.split(":")[0] + ":-7"])
        compare(box.currentIndex, data.index)

        box.currentIndex = 5
        panel.init()
        compare(box.currentIndex, data.index)
        compare(sim.items(), [])
    }

    function test_outputSwitchRereads() {
        report(1, ["3/GAIN:6", "3/FREQ:1000"])
        report(3, ["3/GAIN:-6", "3/FREQ:100"])
        focusBand("3")
        host.currentOutputNumber = 2
        compare(part("gain3").currentIndex, 18)
        compare(part("freq3").currentIndex, 7)
        compare(panel.eqFocus, -1)
        compare(sim.items(), [])
    }

    // ---- what the lists send ----------------------------------------------

    // On output 3, every band: one step of each of its lists sends one line
    // with that band's key and the list's text.
    function test_everyBandSendsItsOwnKeys() {
        host.currentOutputNumber = 2
        var next = ["90", "125", "200", "350", "700", "1100", "1900", "3400", "6000", "11000"]
        var expected = []
        for (var b = 0; b < 10; ++b) {
            focusBand(keys[b])
            press(part("gain" + keys[b]), "btn_right")
            press(part("freq" + keys[b]), "btn_right")
            var prefix = "ANLGOUT/3/EQ/" + paths[b] + "/"
            expected.push(prefix + "GAIN:1", prefix + "FREQ:" + next[b])
            if (b > 0 && b < 9) {
                press(part("q" + keys[b]), "btn_right")
                expected.push(prefix + "Q:2")
            }
        }
        compare(sim.items(), expected)
    }

    function test_picksSend_data() {
        return [
            { tag: "Q 1.0 as 1", band: "3", box: "q3", pick: 2, item: "ANLGOUT/1/EQ/3/Q:1" },
            { tag: "Q 0.25", band: "3", box: "q3", pick: 0, item: "ANLGOUT/1/EQ/3/Q:0.25" },
            { tag: "Q 16.0 as 16", band: "8", box: "q8", pick: 6, item: "ANLGOUT/1/EQ/8/Q:16" },
            { tag: "L gain -1", band: "L", box: "gainL", pick: 13, item: "ANLGOUT/1/EQ/LO/GAIN:-1" },
            { tag: "L freq 32", band: "L", box: "freqL", pick: 0, item: "ANLGOUT/1/EQ/LO/FREQ:32" },
            { tag: "band 5 freq 1200", band: "5", box: "freq5", pick: 27, item: "ANLGOUT/1/EQ/5/FREQ:1200" },
            { tag: "H freq first is 1800", band: "H", box: "freqH", pick: 0, item: "ANLGOUT/1/EQ/HI/FREQ:1800" },
            { tag: "H gain +12", band: "H", box: "gainH", pick: 0, item: "ANLGOUT/1/EQ/HI/GAIN:12" },
        ]
    }

    function test_picksSend(data) {
        focusBand(data.band)
        choose(part(data.box), data.pick)
        compare(sim.items(), [data.item])
    }

    function test_gainArrows() {
        report(1, ["2/GAIN:-12", "6/GAIN:12", "4/GAIN:3"])
        focusBand("2")
        press(part("gain2"), "btn_left")
        focusBand("6")
        press(part("gain6"), "btn_right")
        compare(sim.items(), [])
        focusBand("4")
        press(part("gain4"), "btn_left")
        press(part("gain4"), "btn_right")
        compare(sim.items(), ["ANLGOUT/1/EQ/4/GAIN:2", "ANLGOUT/1/EQ/4/GAIN:3"])
    }

    // ---- focus ------------------------------------------------------------

    function test_focus() {
        for (var b = 0; b < 10; ++b) {
            verify(!part("gain" + keys[b]).enabled, keys[b])
            verify(!part("freq" + keys[b]).enabled, keys[b])
            verify(UiWindow.item(testCase, part("band" + keys[b]), "bandArea").enabled, keys[b])
            verify(part("m" + b).visible, "m" + b)
        }
        // A click on an unfocused list only focuses its band.
        var gain5 = part("gain5")
        mouseClick(gain5)
        compare(panel.eqFocus, 5)
        verify(gain5.enabled)
        verify(part("q5").enabled)
        verify(!gain5.popup.visible)
        verify(!part("gain4").enabled)
        verify(part("eqMarker5").focused)
        verify(part("eqMarker5").z > part("eqMarker4").z)
        verify(!part("m5").visible)
        verify(part("m4").visible)
        compare(sim.items(), [])

        mouseClick(part("eqMarkerH"))
        compare(panel.eqFocus, 9)
        verify(part("m5").visible)
        mouseClick(part("closeBandH"))
        compare(panel.eqFocus, -1)
        verify(part("m9").visible)

        mouseClick(part("eqMarkerL"))
        compare(panel.eqFocus, 0)
        panel.init()
        compare(panel.eqFocus, -1)
        compare(sim.items(), [])
    }

    function test_markersSitOnTheCurve() {
        var g = part("eqGraph")
        report(1, ["5/FREQ:1000", "5/GAIN:6", "8/GAIN:-12"])
        var m5 = part("eqMarker5")
        fuzzyCompare(m5.x + m5.width / 2, 76 * g.width / 135, 0.01)
        fuzzyCompare(m5.y + m5.height / 2, g.height / 2 - 6 * g.height / 30, 0.01)
        var m8 = part("eqMarker8")
        fuzzyCompare(m8.y + m8.height / 2, g.height / 2 + 12 * g.height / 30, 0.01)
        compare(curve().gain5, 6)
        compare(curve().freq5, 1000)
        compare(curve().gain8, -12)
    }

    // ---- drags on the curve -----------------------------------------------

    // dx, dy in steps of the graph (width / 60, height / 20) plus a little;
    // items: the lines sent for band 2 of output 1 (gain 0, 175 Hz).
    function test_drag_data() {
        return [
            { tag: "short of a step", moves: [[0.9, 0.9]], items: [] },
            { tag: "a quarter width in one move is one step", moves: [[15, 0]], items: ["FREQ:200"] },
            { tag: "left", moves: [[-1.1, 0]], items: ["FREQ:150"] },
            { tag: "down lowers the gain", moves: [[0, 1.1]], items: ["GAIN:-1"] },
            { tag: "up raises it", moves: [[0, -1.1]], items: ["GAIN:1"] },
            { tag: "both axes in one move", moves: [[1.1, -1.1]], items: ["FREQ:200", "GAIN:1"] },
            { tag: "out and back", moves: [[1.1, 0], [2.1, 0], [1.5, 0]],
              items: ["FREQ:200", "FREQ:225", "FREQ:200"] },
            { tag: "no band focused", moves: [[3.1, 3.1]], items: [], noFocus: true },
        ]
    }

    function test_drag(data) {
        var g = part("eqGraph")
        if (!data.noFocus)
            focusBand("2")
        var moves = data.moves.map(function (m) { return [m[0] * g.width / 60, m[1] * g.height / 20] })
        dragBy(moves)
        compare(sim.items(), data.items.map(function (t) { return "ANLGOUT/1/EQ/2/" + t }))
    }

    function test_dragFromTheFocusedMarker() {
        focusBand("7")
        var m = part("eqMarker7")
        var g = part("eqGraph")
        dragBy([[g.width / 60 + 1, 0]], [m.x + m.width / 2, m.y + m.height / 2])
        compare(sim.items(), ["ANLGOUT/1/EQ/7/FREQ:3400"])
        compare(panel.eqFocus, 7)
    }

    function test_reportsWaitWhileDragging() {
        var gain1 = part("gain1")
        var area = drag()
        focusBand("1")
        mousePress(area, 20, 20)
        report(1, ["1/GAIN:5", "1/FREQ:350"])
        compare(gain1.currentIndex, 12)
        compare(part("freq1").currentIndex, 7)
        // The Q follows the model at any time.
        report(1, ["1/Q:8"])
        compare(part("q1").currentIndex, 5)
        mouseRelease(area, 20, 20)
        // The device's values, set elsewhere during the drag, at the release.
        compare(gain1.currentIndex, 7)
        compare(panel.bandFreq(1), 350)
        report(1, ["1/GAIN:4"])
        compare(gain1.currentIndex, 8)
        compare(sim.items(), [])
    }

    // A cut switched by the device during a drag of its shelf swaps the
    // shelf's list under the drag: the box keeps the frequency the drag
    // shows, the next step goes on from it, and the device's frequency is
    // shown at the release.
    function test_cutDuringDrag() {
        var g = part("eqGraph")
        var freqL = part("freqL")
        var area = drag()
        var y = area.height / 2
        focusBand("L")
        mousePress(area, 20, y)
        mouseMove(area, 20 + g.width / 60 + 1, y, -1, Qt.LeftButton)
        compare(sim.items(), ["ANLGOUT/1/EQ/LO/FREQ:90"])
        report(1, ["LOWCUT:ON"])
        compare(freqL.count, 64)
        compare(panel.bandFreq(0), 90)
        mouseMove(area, 20 + 2 * g.width / 60 + 1, y, -1, Qt.LeftButton)
        compare(sim.items(), ["ANLGOUT/1/EQ/LO/FREQ:90", "ANLGOUT/1/EQ/LO/FREQ:100"])
        // Set elsewhere meanwhile: shown once the drag lets go.
        report(1, ["LO/FREQ:2000"])
        compare(panel.bandFreq(0), 100)
        mouseRelease(area, 20 + 2 * g.width / 60 + 1, y)
        compare(panel.bandFreq(0), 2000)
        compare(freqL.currentIndex, 35)
    }

    // ---- the cut switches and the shelves' lists --------------------------

    function test_lowCut() {
        var g = part("eqGraph")
        var gainL = part("gainL")
        var freqL = part("freqL")
        report(1, ["LO/GAIN:6", "LO/FREQ:2000"])
        compare(freqL.count, 32)
        compare(freqL.currentIndex, -1)
        verify(gainL.visible)

        report(1, ["LOWCUT:ON"])
        compare(freqL.count, 64)
        compare(freqL.currentIndex, 35)
        verify(!gainL.visible)
        compare(curve().lowCutFilter, true)
        var m = part("eqMarkerL")
        fuzzyCompare(m.y + m.height / 2, g.height / 2 + 3 * g.height / 30, 0.01)

        // A click on the switch of an unfocused band only focuses it.
        var area = part("lowCutArea")
        mouseClick(area)
        compare(panel.eqFocus, 0)
        compare(sim.items(), [])
        // Vertical drags leave the cut shelf's gain alone; the frequency moves.
        dragBy([[g.width / 60 + 1, g.height / 20 + 1]])
        compare(sim.items(), ["ANLGOUT/1/EQ/LO/FREQ:2200"])
        sim.clear()
        mouseClick(area)
        compare(sim.items(), ["ANLGOUT/1/EQ/LOWCUT:OFF"])

        report(1, ["LOWCUT:OFF", "LO/FREQ:1600"])
        compare(freqL.count, 32)
        compare(freqL.currentIndex, 31)
        verify(gainL.visible)
        compare(gainL.currentIndex, 6)
        compare(curve().lowCutFilter, false)
        compare(curve().lowGain, 6)
    }

    function test_highCut() {
        var g = part("eqGraph")
        var gainH = part("gainH")
        var freqH = part("freqH")
        report(1, ["HI/FREQ:1700"])
        compare(freqH.count, 31)
        compare(freqH.currentIndex, -1)

        report(1, ["HIGHCUT:ON"])
        compare(freqH.count, 64)
        compare(freqH.currentIndex, 32)
        verify(!gainH.visible)
        compare(curve().highCutFilter, true)
        var m = part("eqMarkerH")
        fuzzyCompare(m.y + m.height / 2, g.height / 2 + 3 * g.height / 30, 0.01)

        focusBand("H")
        dragBy([[-(g.width / 60 + 1), -(g.height / 20 + 1)]], [g.width / 2, 20])
        compare(sim.items(), ["ANLGOUT/1/EQ/HI/FREQ:1600"])
        sim.clear()
        mouseClick(part("highCutArea"))
        compare(sim.items(), ["ANLGOUT/1/EQ/HIGHCUT:OFF"])

        report(1, ["HIGHCUT:OFF", "HI/FREQ:1800"])
        compare(freqH.count, 31)
        compare(freqH.currentIndex, 0)
        verify(gainH.visible)
    }

    // ---- values that are no entry -----------------------------------------

    // A box shows no entry; the curve draws the reported number, 0 dB for a
    // non-number; nothing is sent to mend it.
    function test_valuesOffTheList() {
        report(1, ["LO/FREQ:2000", "LO/GAIN:NONE", "4/GAIN:13", "4/FREQ:1234"])
        var gainL = part("gainL")
        var freqL = part("freqL")
        compare(gainL.currentIndex, -1)
        compare(freqL.currentIndex, -1)
        compare(gainL.displayText, "")
        compare(freqL.displayText, "")
        compare(part("gain4").currentIndex, -1)
        compare(part("freq4").currentIndex, -1)
        compare(curve().lowGain, 0)
        compare(curve().lowFreq, 2000)
        compare(curve().gain4, 13)
        compare(curve().freq4, 1234)
        panel.init()
        compare(gainL.currentIndex, -1)
        compare(sim.items(), [])

        // Steps start from what the curve draws: 0 dB, 2000 Hz.
        focusBand("L")
        press(freqL, "btn_right")
        compare(sim.items(), [])
        press(gainL, "btn_left")
        press(freqL, "btn_left")
        compare(sim.items(), ["ANLGOUT/1/EQ/LO/GAIN:-1", "ANLGOUT/1/EQ/LO/FREQ:1600"])
    }

    function test_eqOffGreysTheCurveOnly() {
        report(1, ["ENABLE:ON"])
        compare(String(curve().strokeColor), "#41ccff")
        compare(String(curve().fillColor), "#006396")
        report(1, ["ENABLE:OFF"])
        compare(String(curve().strokeColor), "#dddddd")
        compare(String(curve().fillColor), "#555555")
        focusBand("8")
        press(part("gain8"), "btn_right")
        compare(sim.items(), ["ANLGOUT/1/EQ/8/GAIN:1"])
    }
}
