import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "qrc:/EqGraph.js" as EqGraph
import "qrc:/ykqml/EqDrag.js" as EqDrag

// The input EQ tab over the real input model: what reports select, what the
// operator's picks, steps and drags send, the band focus, the low cut, and
// reported values that are no entry of their list.
TestCase {
    id: testCase
    name: "InputSettingEq"
    when: windowShown

    property var win
    property var host
    property var panel

    // The models outlive a test: every test starts from these on channels
    // 1 to 4.
    readonly property var eqBaseline: [
        "ENABLE:OFF", "LOWCUT:OFF", "LO/GAIN:0", "LO/FREQ:80", "1/GAIN:0", "1/FREQ:300", "1/Q:1",
        "2/GAIN:0", "2/FREQ:1200", "2/Q:1", "HI/GAIN:0", "HI/FREQ:5000"
    ]

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VR-7K", 48000)
        for (var ch = 1; ch <= 4; ++ch)
            report(ch, eqBaseline)
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("EqPanelHost.qml"))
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

    // Reports for channel `ch` (1-based) of the EQ keys given as "LO/GAIN:-3".
    function report(ch, items) {
        for (var i = 0; i < items.length; ++i)
            sim.report("ANLGIN/" + ch + "/EQ/" + items[i])
    }

    function focusBand(key) {
        var column = part("band" + key)
        mouseClick(column, column.width / 2, 4)
        compare(panel.eqFocus, ["L", "1", "2", "H"].indexOf(key))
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

    // A drag on the curve from its middle: each entry of `moves` is one move
    // event to [dx, dy] graph pixels from the press point.
    function dragBy(moves, from) {
        var area = drag()
        var x0 = from ? from[0] : area.width / 2
        var y0 = from ? from[1] : area.height / 2
        mousePress(area, x0, y0)
        for (var i = 0; i < moves.length; ++i)
            mouseMove(area, x0 + moves[i][0], y0 + moves[i][1], -1, Qt.LeftButton)
        mouseRelease(area, x0 + moves[moves.length - 1][0], y0 + moves[moves.length - 1][1])
    }

    // ---- the drag rule itself ---------------------------------------------

    function test_stepsFor_data() {
        return [
            { tag: "short of one step", distance: 9.9, size: 10, last: 0, steps: 0, move: 0 },
            { tag: "one step", distance: 10, size: 10, last: 0, steps: 1, move: 1 },
            { tag: "a jump is one step", distance: 35, size: 10, last: 0, steps: 3, move: 1 },
            { tag: "left of the press", distance: -10.5, size: 10, last: 0, steps: -1, move: -1 },
            { tag: "coming back", distance: 15, size: 10, last: 2, steps: 1, move: -1 },
            { tag: "back to the press point", distance: -3, size: 10, last: 1, steps: 0, move: -1 },
            { tag: "no graph size", distance: 50, size: 0, last: 2, steps: 2, move: 0 },
            { tag: "NaN distance", distance: NaN, size: 10, last: 1, steps: 1, move: 0 },
        ]
    }

    function test_stepsFor(data) {
        var r = EqDrag.stepsFor(data.distance, data.size, data.last)
        compare(r.steps, data.steps)
        compare(r.move, data.move)
    }

    // ---- reports select entries -------------------------------------------

    // The entry a report selects, both as it arrives and through init().
    function test_reportSelects_data() {
        return [
            { tag: "gain -3", item: "LO/GAIN:-3", box: "gainL", index: 15 },
            { tag: "gain +12", item: "2/GAIN:12", box: "gain2", index: 0 },
            { tag: "gain -12", item: "HI/GAIN:-12", box: "gainH", index: 24 },
            { tag: "gain 2.5 read as 2", item: "1/GAIN:2.5", box: "gain1", index: 10 },
            { tag: "L 1600 is the last", item: "LO/FREQ:1600", box: "freqL", index: 31 },
            { tag: "band 1 32 Hz", item: "1/FREQ:32", box: "freq1", index: 0 },
            { tag: "band 2 18000", item: "2/FREQ:18000", box: "freq2", index: 63 },
            { tag: "H 1800 is the first", item: "HI/FREQ:1800", box: "freqH", index: 0 },
            { tag: "H 18000 is the last", item: "HI/FREQ:18000", box: "freqH", index: 30 },
            { tag: "H 1700 is not in its list", item: "HI/FREQ:1700", box: "freqH", index: -1 },
            { tag: "band 1 unlisted 1234", item: "1/FREQ:1234", box: "freq1", index: -1 },
            { tag: "gain 13 is off the list", item: "HI/GAIN:13", box: "gainH", index: -1 },
            { tag: "Q 4", item: "1/Q:4", box: "q1", index: 4 },
            { tag: "Q 0.25", item: "2/Q:0.25", box: "q2", index: 0 },
        ]
    }

    function test_reportSelects(data) {
        var box = part(data.box)
        report(1, [data.item])
        compare(box.currentIndex, data.index)
        // Another channel's report leaves the list alone.
        report(2, [data.item.split(":")[0] + ":-7"])
        compare(box.currentIndex, data.index)

        box.currentIndex = 5
        panel.init()
        compare(box.currentIndex, data.index)
        compare(sim.items(), [])
    }

    function test_channelSwitchRereads() {
        report(1, ["1/GAIN:6", "1/FREQ:1000"])
        report(3, ["1/GAIN:-6", "1/FREQ:100"])
        focusBand("1")
        host.currentInputNumber = 2
        compare(part("gain1").currentIndex, 18)
        compare(part("freq1").currentIndex, 7)
        compare(panel.eqFocus, -1)
        compare(sim.items(), [])
    }

    // ---- what the lists send ----------------------------------------------

    // On channel 3: one line per pick or step, with the list's text.
    function test_listsSend_data() {
        return [
            { tag: "Q pick 0.25", band: "1", box: "q1", pick: 0, item: "ANLGIN/3/EQ/1/Q:0.25" },
            { tag: "Q pick 1.0 as 1", band: "1", box: "q1", pick: 2, item: "ANLGIN/3/EQ/1/Q:1" },
            { tag: "Q pick 16.0 as 16", band: "2", box: "q2", pick: 6, item: "ANLGIN/3/EQ/2/Q:16" },
            { tag: "L gain pick +1", band: "L", box: "gainL", pick: 11, item: "ANLGIN/3/EQ/LO/GAIN:1" },
            { tag: "L freq pick 32", band: "L", box: "freqL", pick: 0, item: "ANLGIN/3/EQ/LO/FREQ:32" },
            { tag: "H freq pick 1800", band: "H", box: "freqH", pick: 0, item: "ANLGIN/3/EQ/HI/FREQ:1800" },
            { tag: "H gain pick -12", band: "H", box: "gainH", pick: 24, item: "ANLGIN/3/EQ/HI/GAIN:-12" },
            { tag: "gain left lowers", band: "1", box: "gain1", button: "btn_left", item: "ANLGIN/3/EQ/1/GAIN:-1" },
            { tag: "gain right raises", band: "2", box: "gain2", button: "btn_right", item: "ANLGIN/3/EQ/2/GAIN:1" },
            { tag: "freq right 1200 to 1300", band: "2", box: "freq2", button: "btn_right", item: "ANLGIN/3/EQ/2/FREQ:1300" },
            { tag: "freq left 5000 to 4500", band: "H", box: "freqH", button: "btn_left", item: "ANLGIN/3/EQ/HI/FREQ:4500" },
            { tag: "Q right 1.0 to 2", band: "1", box: "q1", button: "btn_right", item: "ANLGIN/3/EQ/1/Q:2" },
        ]
    }

    function test_listsSend(data) {
        host.currentInputNumber = 2
        panel.init()
        focusBand(data.band)
        var box = part(data.box)
        if (data.button === undefined)
            choose(box, data.pick)
        else
            press(box, data.button)
        compare(sim.items(), [data.item])
    }

    function test_stepsStopAtTheEnds() {
        report(1, ["1/GAIN:12", "HI/FREQ:18000"])
        focusBand("1")
        press(part("gain1"), "btn_right")
        focusBand("H")
        press(part("freqH"), "btn_right")
        compare(sim.items(), [])
    }

    // ---- focus ------------------------------------------------------------

    function test_focus() {
        var gain1 = part("gain1")
        var marker1 = part("eqMarker1")
        var markerL = part("eqMarkerL")
        verify(!gain1.enabled)
        // A click on an unfocused list only focuses its band.
        mouseClick(gain1)
        compare(panel.eqFocus, 1)
        verify(gain1.enabled)
        verify(!gain1.popup.visible)
        verify(!part("gainL").enabled)
        verify(marker1.focused)
        verify(marker1.z > markerL.z)
        verify(!UiWindow.item(testCase, marker1, "markerArea").enabled)
        verify(UiWindow.item(testCase, markerL, "markerArea").enabled)

        mouseClick(markerL)
        compare(panel.eqFocus, 0)
        mouseClick(part("closeBandL"))
        compare(panel.eqFocus, -1)
        verify(UiWindow.item(testCase, markerL, "markerArea").enabled)

        mouseClick(part("eqMarkerH"))
        compare(panel.eqFocus, 3)
        panel.init()
        compare(panel.eqFocus, -1)
        compare(sim.items(), [])
    }

    function test_markersSitOnTheCurve() {
        var g = part("eqGraph")
        report(1, ["1/FREQ:1000", "1/GAIN:6", "HI/GAIN:-12"])
        var m1 = part("eqMarker1")
        fuzzyCompare(m1.x + m1.width / 2, 76 * g.width / 135, 0.01)
        fuzzyCompare(m1.y + m1.height / 2, g.height / 2 - 6 * g.height / 30, 0.01)
        var mH = part("eqMarkerH")
        fuzzyCompare(mH.y + mH.height / 2, g.height / 2 + 12 * g.height / 30, 0.01)
    }

    // ---- drags on the curve -----------------------------------------------

    // dx, dy in steps of the graph (width / 60, height / 20) plus a little;
    // items: the lines sent for band 1 of channel 1 (gain 0, 300 Hz).
    function test_drag_data() {
        return [
            { tag: "short of a step", moves: [[0.9, 0.9]], items: [] },
            { tag: "one step right", moves: [[1.1, 0]], items: ["FREQ:350"] },
            { tag: "a jump right is one step", moves: [[15.5, 0]], items: ["FREQ:350"] },
            { tag: "left", moves: [[-1.1, 0]], items: ["FREQ:250"] },
            { tag: "down lowers the gain", moves: [[0, 1.1]], items: ["GAIN:-1"] },
            { tag: "up raises it", moves: [[0, -1.1]], items: ["GAIN:1"] },
            { tag: "both axes in one move", moves: [[1.1, -1.1]], items: ["FREQ:350", "GAIN:1"] },
            { tag: "out and back", moves: [[1.1, 0], [2.1, 0], [1.5, 0]],
              items: ["FREQ:350", "FREQ:400", "FREQ:350"] },
            { tag: "no band focused", moves: [[3.1, 3.1]], items: [], noFocus: true },
        ]
    }

    function test_drag(data) {
        var g = part("eqGraph")
        if (!data.noFocus)
            focusBand("1")
        var moves = data.moves.map(function (m) { return [m[0] * g.width / 60, m[1] * g.height / 20] })
        dragBy(moves, [20, g.height / 2])
        compare(sim.items(), data.items.map(function (t) { return "ANLGIN/1/EQ/1/" + t }))
    }

    function test_dragFromTheFocusedMarker() {
        focusBand("2")
        var m = part("eqMarker2")
        var g = part("eqGraph")
        var from = [m.x + m.width / 2, m.y + m.height / 2]
        dragBy([[g.width / 60 + 1, 0]], from)
        compare(sim.items(), ["ANLGIN/1/EQ/2/FREQ:1300"])
        compare(panel.eqFocus, 2)
    }

    function test_reportsWaitWhileDragging() {
        var gain1 = part("gain1")
        var area = drag()
        focusBand("1")
        mousePress(area, 20, 20)
        report(1, ["1/GAIN:5", "1/FREQ:100"])
        compare(gain1.currentIndex, 12)
        compare(part("freq1").currentIndex, 14)
        // The Q follows the model at any time.
        report(1, ["1/Q:8"])
        compare(part("q1").currentIndex, 5)
        mouseRelease(area, 20, 20)
        // The device's values, set elsewhere during the drag, at the release.
        compare(gain1.currentIndex, 7)
        compare(panel.bandFreq(1), 100)
        report(1, ["1/GAIN:4"])
        compare(gain1.currentIndex, 8)
        compare(sim.items(), [])
    }

    // A drag holds only the band it moves: another band's report, and a
    // report of a low cut the drag did not switch, are shown at once; band
    // L's lists re-read for a low cut switched during its own drag at the
    // release.
    function test_dragHoldsItsOwnBand() {
        var area = drag()
        focusBand("1")
        mousePress(area, 20, 20)
        report(1, ["2/GAIN:5", "LO/FREQ:100"])
        compare(part("gain2").currentIndex, 7)
        compare(panel.bandFreq(0), 100)
        report(1, ["1/GAIN:5"])
        compare(part("gain1").currentIndex, 12)
        mouseRelease(area, 20, 20)
        compare(part("gain1").currentIndex, 7)

        focusBand("L")
        mousePress(area, 20, 20)
        report(1, ["LOWCUT:ON", "LO/FREQ:125"])
        verify(!part("gainL").visible)
        compare(panel.bandFreq(0), 100)
        mouseRelease(area, 20, 20)
        compare(panel.bandFreq(0), 125)
        compare(sim.items(), [])
    }

    // ---- low cut ----------------------------------------------------------

    function test_lowCut() {
        var g = part("eqGraph")
        var gainL = part("gainL")
        report(1, ["LO/GAIN:6", "LO/FREQ:100", "LOWCUT:ON"])
        verify(!gainL.visible)
        compare(curve().lowCutFilter, true)
        compare(curve().lowGain, -12)
        var m = part("eqMarkerL")
        fuzzyCompare(m.y + m.height / 2, g.height / 2 + 3 * g.height / 30, 0.01)

        // A click on the switch of an unfocused band only focuses it.
        var area = part("lowCutArea")
        mouseClick(area)
        compare(panel.eqFocus, 0)
        compare(sim.items(), [])

        // Vertical drags leave the L gain alone; the frequency still moves.
        dragBy([[g.width / 60 + 1, g.height / 20 + 1]], [20, g.height / 2])
        compare(sim.items(), ["ANLGIN/1/EQ/LO/FREQ:125"])
        sim.clear()

        mouseClick(area)
        compare(sim.items(), ["ANLGIN/1/EQ/LOWCUT:OFF"])
        sim.clear()
        report(1, ["LOWCUT:OFF"])
        verify(gainL.visible)
        compare(gainL.currentIndex, 6)
        compare(curve().lowGain, 6)
        mouseClick(area)
        compare(sim.items(), ["ANLGIN/1/EQ/LOWCUT:ON"])
    }

    function test_eqOffGreysTheCurveOnly() {
        report(1, ["ENABLE:ON"])
        compare(String(curve().strokeColor), "#41ccff")
        report(1, ["ENABLE:OFF"])
        compare(String(curve().strokeColor), "#dddddd")
        compare(String(curve().fillColor), "#555555")
        focusBand("1")
        press(part("gain1"), "btn_right")
        compare(sim.items(), ["ANLGIN/1/EQ/1/GAIN:1"])
    }

    // ---- values that are no entry -----------------------------------------

    function test_valuesOffTheList() {
        report(1, ["LO/FREQ:2000", "LO/GAIN:NONE"])
        var gainL = part("gainL")
        var freqL = part("freqL")
        compare(gainL.currentIndex, -1)
        compare(freqL.currentIndex, -1)
        compare(gainL.displayText, "")
        compare(freqL.displayText, "")
        // The curve draws the reported band: 0 dB at 2000 Hz is flat.
        compare(curve().lowGain, 0)
        compare(curve().lowFreq, 2000)
        for (var d = 0; d <= 135; ++d)
            compare(curve().values[d], 0, "flat at dot " + d)
        panel.init()
        compare(gainL.currentIndex, -1)
        compare(sim.items(), [])

        // Steps start from what the curve draws: 0 dB, 2000 Hz.
        focusBand("L")
        press(freqL, "btn_right")
        compare(sim.items(), [])
        press(gainL, "btn_left")
        press(freqL, "btn_left")
        compare(sim.items(), ["ANLGIN/1/EQ/LO/GAIN:-1", "ANLGIN/1/EQ/LO/FREQ:1600"])
    }

    function test_stepTarget_data() {
        var gains = EqGraph.gainList
        var lFreqs = EqGraph.freqList.slice(0, 32)
        return [
            { tag: "from an entry", list: gains, index: 12, value: 0, delta: 1, target: 13 },
            { tag: "off the end", list: gains, index: 24, value: -12, delta: 1, target: -1 },
            { tag: "no entry, gain 0, lower", list: gains, index: -1, value: 0, delta: 1, target: 13 },
            { tag: "no entry, gain 0, higher", list: gains, index: -1, value: 0, delta: -1, target: 11 },
            { tag: "no entry, gain 13, lower", list: gains, index: -1, value: 13, delta: 1, target: 0 },
            { tag: "no entry, 2000 Hz, up", list: lFreqs, index: -1, value: 2000, delta: 1, target: -1 },
            { tag: "no entry, 2000 Hz, down", list: lFreqs, index: -1, value: 2000, delta: -1, target: 31 },
            { tag: "no entry, 1234 Hz, up", list: EqGraph.freqList, index: -1, value: 1234, delta: 1, target: 28 },
            { tag: "no entry, 1234 Hz, down", list: EqGraph.freqList, index: -1, value: 1234, delta: -1, target: 27 },
            { tag: "no entry, NaN reads 0", list: lFreqs, index: -1, value: NaN, delta: 1, target: 0 },
        ]
    }

    function test_stepTarget(data) {
        compare(EqDrag.stepTarget(data.list, data.index, data.value, data.delta), data.target)
    }
}
