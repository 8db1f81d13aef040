import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The input EQ tab over values the device never gave: a login reads none
// of them. Each test starts from a fresh login, so every value is unknown.
TestCase {
    id: testCase
    name: "InputSettingEqUnreported"
    when: windowShown

    property var win
    property var host
    property var panel

    readonly property var everyKey: [
        "ENABLE:OFF", "LOWCUT:OFF", "LO/GAIN:0", "LO/FREQ:80", "1/GAIN:0", "1/FREQ:300", "1/Q:1",
        "2/GAIN:0", "2/FREQ:1200", "2/Q:1", "HI/GAIN:0", "HI/FREQ:5000"
    ]

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VR-7K", 48000)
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
    function shown(box) { return UiWindow.item(testCase, part(box), "valueText").text }
    function cutText() { return UiWindow.item(testCase, part("bandL"), "switchText").text }

    function focusBand(key) {
        var column = part("band" + key)
        mouseClick(column, column.width / 2, 4)
        compare(panel.eqFocus, ["L", "1", "2", "H"].indexOf(key))
    }

    // Each control before any report, after an error answer and after the
    // device's value; showing them sends nothing.
    function test_shownOnceReported_data() {
        return [
            { tag: "L gain", read: shown, name: "gainL", key: "LO/GAIN:-3", value: "-3" },
            { tag: "L freq", read: shown, name: "freqL", key: "LO/FREQ:125", value: "125" },
            { tag: "band 1 gain", read: shown, name: "gain1", key: "1/GAIN:6", value: "6" },
            { tag: "band 2 freq", read: shown, name: "freq2", key: "2/FREQ:1200", value: "1.2k" },
            { tag: "band 1 Q", read: shown, name: "q1", key: "1/Q:0.25", value: "0.25" },
            { tag: "H gain", read: shown, name: "gainH", key: "HI/GAIN:12", value: "12" },
            { tag: "H freq", read: shown, name: "freqH", key: "HI/FREQ:1800", value: "1.8k" },
            { tag: "low cut", read: cutText, name: "", key: "LOWCUT:OFF", value: "OFF" },
        ]
    }

    function test_shownOnceReported(data) {
        compare(data.read(data.name), "---", "before any report")
        sim.report("ANLGIN/1/EQ/" + data.key.replace(/:.*/, ":ERR1"))
        compare(data.read(data.name), "---", "after an error answer")
        sim.report("ANLGIN/1/EQ/" + data.key)
        compare(data.read(data.name), data.value, "after the report")
        compare(sim.items(), [])
    }

    // The curve waits for every EQ value; a marker for its band's own.
    function test_curveAndMarkers() {
        verify(!part("eqCurve").visible)
        verify(part("eqCurveUnknown").visible)
        for (var i = 0; i < everyKey.length; ++i) {
            if (everyKey[i] !== "2/GAIN:0")
                sim.report("ANLGIN/1/EQ/" + everyKey[i])
        }
        verify(!part("eqCurve").visible, "one gain missing")
        verify(!part("eqMarker2").visible, "its band's gain missing")
        verify(part("eqMarker1").visible)
        sim.report("ANLGIN/1/EQ/2/GAIN:ERR1")
        verify(!part("eqCurve").visible, "an error answer is no value")
        sim.report("ANLGIN/1/EQ/2/GAIN:0")
        verify(part("eqCurve").visible)
        verify(!part("eqCurveUnknown").visible)
        verify(part("eqMarker2").visible)
        compare(sim.items(), [])
    }

    // A step or a drag from an unknown value sends nothing; once reported,
    // the same step sends.
    function test_stepsFromUnknown_data() {
        return [
            { tag: "gain left", band: "1", box: "gain1", button: "btn_left", key: "1/GAIN:-2", item: "1/GAIN:-3" },
            { tag: "freq right", band: "H", box: "freqH", button: "btn_right", key: "HI/FREQ:5000",
              item: "HI/FREQ:5500" },
            { tag: "Q left", band: "2", box: "q2", button: "btn_left", key: "2/Q:1", item: "2/Q:0.5" },
        ]
    }

    function test_stepsFromUnknown(data) {
        focusBand(data.band)
        var box = part(data.box)
        mouseClick(UiWindow.item(testCase, box, data.button))
        mouseClick(UiWindow.item(testCase, box, data.button))
        compare(sim.items(), [])
        compare(shown(data.box), "---")

        sim.report("ANLGIN/1/EQ/" + data.key)
        mouseClick(UiWindow.item(testCase, box, data.button))
        compare(sim.items(), ["ANLGIN/1/EQ/" + data.item])
    }

    function test_dragFromUnknown() {
        focusBand("1")
        var area = part("eqDrag")
        var y = area.height / 2
        mousePress(area, 20, y)
        for (var i = 1; i <= 6; ++i)
            mouseMove(area, 20 + i * area.width / 40, y + i * area.height / 15, -1, Qt.LeftButton)
        mouseRelease(area, 20 + 6 * area.width / 40, y + 6 * area.height / 15)
        compare(sim.items(), [])
        compare(shown("gain1"), "---")
        compare(shown("freq1"), "---")
    }
}
