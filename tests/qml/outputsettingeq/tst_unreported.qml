import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The output EQ tab over values the device never gave: a login reads none
// of them. Each test starts from a fresh login, so every value is unknown.
TestCase {
    id: testCase
    name: "OutputSettingEqUnreported"
    when: windowShown

    property var win
    property var host
    property var panel

    readonly property var paths: ["LO", "1", "2", "3", "4", "5", "6", "7", "8", "HI"]

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VQ-7K", 48000)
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
    function shown(box) { return UiWindow.item(testCase, part(box), "valueText").text }
    function cutText(band) { return UiWindow.item(testCase, part("band" + band), "switchText").text }

    function focusBand(key) {
        var column = part("band" + key)
        mouseClick(column, column.width / 2, 4)
        compare(panel.eqFocus, ["L", "1", "2", "3", "4", "5", "6", "7", "8", "H"].indexOf(key))
    }

    // Every EQ key of output 1 but those in `skip`.
    function reportAll(skip) {
        var items = ["ENABLE:ON", "LOWCUT:OFF", "HIGHCUT:OFF"]
        for (var b = 0; b < 10; ++b) {
            items.push(paths[b] + "/GAIN:0", paths[b] + "/FREQ:" + (b === 9 ? "10000" : "1000"))
            if (b > 0 && b < 9)
                items.push(paths[b] + "/Q:1")
        }
        for (var i = 0; i < items.length; ++i) {
            if (skip.indexOf(items[i]) < 0)
                sim.report("ANLGOUT/1/EQ/" + items[i])
        }
    }

    // Each control before any report, after an error answer and after the
    // device's value; showing them sends nothing.
    function test_shownOnceReported_data() {
        return [
            { tag: "L gain", read: shown, name: "gainL", key: "LO/GAIN:-3", value: "-3" },
            { tag: "L freq", read: shown, name: "freqL", key: "LO/FREQ:125", value: "125" },
            { tag: "band 3 gain", read: shown, name: "gain3", key: "3/GAIN:6", value: "6" },
            { tag: "band 5 freq", read: shown, name: "freq5", key: "5/FREQ:1200", value: "1.2k" },
            { tag: "band 8 Q", read: shown, name: "q8", key: "8/Q:0.25", value: "0.25" },
            { tag: "H gain", read: shown, name: "gainH", key: "HI/GAIN:12", value: "12" },
            { tag: "H freq", read: shown, name: "freqH", key: "HI/FREQ:1800", value: "1.8k" },
            { tag: "low cut", read: cutText, name: "L", key: "LOWCUT:ON", value: "ON" },
            { tag: "high cut", read: cutText, name: "H", key: "HIGHCUT:OFF", value: "OFF" },
        ]
    }

    function test_shownOnceReported(data) {
        compare(data.read(data.name), "---", "before any report")
        sim.report("ANLGOUT/1/EQ/" + data.key.replace(/:.*/, ":ERR1"))
        compare(data.read(data.name), "---", "after an error answer")
        sim.report("ANLGOUT/1/EQ/" + data.key)
        compare(data.read(data.name), data.value, "after the report")
        compare(sim.items(), [])
    }

    // The curve waits for every EQ value; a marker for its band's own.
    function test_curveAndMarkers() {
        verify(!part("eqCurve").visible)
        verify(part("eqCurveUnknown").visible)
        verify(!part("eqMarker3").visible)
        reportAll(["3/GAIN:0"])
        verify(!part("eqCurve").visible, "one gain missing")
        verify(!part("eqMarker3").visible, "its band's gain missing")
        verify(part("eqMarker4").visible)
        sim.report("ANLGOUT/1/EQ/3/GAIN:ERR1")
        verify(!part("eqCurve").visible, "an error answer is no value")
        sim.report("ANLGOUT/1/EQ/3/GAIN:0")
        verify(part("eqCurve").visible)
        verify(!part("eqCurveUnknown").visible)
        verify(part("eqMarker3").visible)
        compare(sim.items(), [])
    }

    // A step or a drag from an unknown value sends nothing; a pick from the
    // list is the operator's choice and goes out, and the steps then go on
    // from it. Once reported, the same step sends.
    function test_stepsFromUnknown_data() {
        return [
            { tag: "gain left", band: "3", box: "gain3", button: "btn_left", key: "3/GAIN:-2",
              item: "3/GAIN:-3" },
            { tag: "gain right", band: "L", box: "gainL", button: "btn_right", key: "LO/GAIN:-2",
              item: "LO/GAIN:-1" },
            { tag: "freq right", band: "5", box: "freq5", button: "btn_right", key: "5/FREQ:1000",
              item: "5/FREQ:1100" },
            { tag: "H freq left", band: "H", box: "freqH", button: "btn_left", key: "HI/FREQ:10000",
              item: "HI/FREQ:9000" },
            { tag: "Q right", band: "8", box: "q8", button: "btn_right", key: "8/Q:1", item: "8/Q:2" },
        ]
    }

    function test_stepsFromUnknown(data) {
        focusBand(data.band)
        var box = part(data.box)
        mouseClick(UiWindow.item(testCase, box, data.button))
        mouseClick(UiWindow.item(testCase, box, data.button))
        compare(sim.items(), [])
        compare(shown(data.box), "---")

        sim.report("ANLGOUT/1/EQ/" + data.key)
        mouseClick(UiWindow.item(testCase, box, data.button))
        compare(sim.items(), ["ANLGOUT/1/EQ/" + data.item])
    }

    function test_dragFromUnknown() {
        focusBand("4")
        var area = part("eqDrag")
        var y = area.height / 2
        mousePress(area, 20, y)
        for (var i = 1; i <= 6; ++i)
            mouseMove(area, 20 + i * area.width / 40, y + i * area.height / 15, -1, Qt.LeftButton)
        mouseRelease(area, 20 + 6 * area.width / 40, y + 6 * area.height / 15)
        compare(sim.items(), [])
        compare(shown("gain4"), "---")
        compare(shown("freq4"), "---")
    }

    function test_pickFromUnknown() {
        focusBand("2")
        var box = part("gain2")
        mouseClick(box)
        tryVerify(function () { return box.popup.opened })
        var list = box.popup.contentItem
        list.positionViewAtIndex(3, ListView.Center)
        var row = null
        tryVerify(function () { return (row = list.itemAtIndex(3)) !== null })
        mouseClick(row)
        tryVerify(function () { return !box.popup.visible })
        compare(sim.items(), ["ANLGOUT/1/EQ/2/GAIN:9"])
        compare(shown("gain2"), "9")
        mouseClick(UiWindow.item(testCase, box, "btn_right"))
        compare(sim.items(), ["ANLGOUT/1/EQ/2/GAIN:9", "ANLGOUT/1/EQ/2/GAIN:10"])
    }
}
