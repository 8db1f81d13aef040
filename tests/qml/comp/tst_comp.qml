import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "qrc:/CompRatio.js" as CompRatio

// The compressor curve and tab over the real input model: what a report
// shows, what the operator's gestures send, and that reports send nothing.
TestCase {
    id: testCase
    name: "Comp"
    when: windowShown

    property var win
    property var host
    property var tab

    // Channel 1 and 2 as the device reports them before each test.
    readonly property var reportsBefore: [
        "ANLGIN/1/COMP/ENABLE:ON", "ANLGIN/1/COMP/THRE:-20", "ANLGIN/1/COMP/RATIO:2",
        "ANLGIN/1/COMP/GAIN:5", "ANLGIN/1/COMP/ATK:10", "ANLGIN/1/COMP/REL:100",
        "ANLGIN/2/COMP/THRE:-8", "ANLGIN/2/COMP/RATIO:4", "ANLGIN/2/COMP/ATK:20", "ANLGIN/2/COMP/REL:200"
    ]

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VR-7K", 48000)
        for (var i = 0; i < reportsBefore.length; ++i)
            sim.report(reportsBefore[i])
        meterGr(0)
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("CompHost.qml"))
        tab = UiWindow.item(testCase, host, "compTab")
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        host = null
        tab = null
        sim.clear()
    }

    function part(name) { return UiWindow.item(testCase, tab, name) }
    function sliderOf(name) { return UiWindow.item(testCase, part(name), "slider") }
    function fieldOf(name) { return UiWindow.item(testCase, part(name), "valueField") }

    // One gain-reduction meter frame for channel 1 (dB; -Infinity for a zero
    // reading).
    function meterGr(dB) {
        var raw = Math.round(2147483647 * Math.pow(10, dB / 20))
        sim.meter("ANLGIN/1/COMP/METER:" + raw.toString(16).toUpperCase())
        sim.meter("")
    }

    function typeInto(field, t) {
        mouseClick(field)
        tryVerify(function () { return field.activeFocus })
        field.selectAll()
        for (var i = 0; i < t.length; ++i)
            keyClick(t[i])
    }

    function clickAway() {
        mouseClick(win.contentItem, 5, win.height - 5)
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

    // Centre of the handle at value v, in slider coordinates.
    function handleX(slider, v) {
        var position = (v - slider.from) / (slider.to - slider.from)
        return position * (slider.width - slider.handle.width) + slider.handle.width / 2
    }

    function comparePoints(actual, expected) {
        compare(actual.length, expected.length)
        for (var i = 0; i < expected.length; ++i) {
            for (var k = 0; k < 2; ++k) {
                verify(isFinite(actual[i][k]), "point " + i + " finite")
                fuzzyCompare(actual[i][k], expected[i][k], 0.05)
            }
        }
    }

    // The box knows only its list texts; the curve draws any number as
    // that ratio and anything else flat.
    function test_ratioMapping_data() {
        return [
            { tag: "1", text: "1", ratio: 1, index: 0 },
            { tag: "1.1", text: "1.1", ratio: 1.1, index: 1 },
            { tag: "2.5", text: "2.5", ratio: 2.5, index: 6 },
            { tag: "16", text: "16", ratio: 16, index: 13 },
            { tag: "1000", text: "1000", ratio: 1000, index: 14 },
            { tag: "0", text: "0", ratio: 0, index: 14 },
            { tag: "2.0 is not a list text, but 2:1", text: "2.0", ratio: 2, index: 14 },
            { tag: "3.00", text: "3.00", ratio: 3, index: 14 },
            { tag: "INF", text: "INF", ratio: Infinity, index: 14 },
            { tag: "abc", text: "abc", ratio: Infinity, index: 14 },
            { tag: "empty", text: "", ratio: Infinity, index: 14 },
        ]
    }

    function test_ratioMapping(data) {
        compare(CompRatio.ratioOf(data.text), data.ratio)
        compare(CompRatio.indexOf(data.text), data.index)
        compare(CompRatio.textAt(data.index), data.index === 14 ? "1000" : data.text)
    }

    // 320 x 320: corners from the bottom-left, knee, right end, bottom-right.
    function test_curvePoints_data() {
        return [
            { tag: "-20 dB, 2:1", threshold: -20, ratio: 2, knee: [186.67, 133.33], endY: 66.67 },
            { tag: "-20 dB, 1000 flat", threshold: -20, ratio: CompRatio.ratioOf("1000"), knee: [186.67, 133.33], endY: 133.33 },
            { tag: "threshold 0, 2:1", threshold: 0, ratio: 2, knee: [320, 0], endY: 0 },
            { tag: "threshold 0, infinite", threshold: 0, ratio: Infinity, knee: [320, 0], endY: 0 },
            { tag: "1:1 is the diagonal", threshold: -32, ratio: 1, knee: [106.67, 213.33], endY: 0 },
            { tag: "just below the flat limit", threshold: -24, ratio: 100, knee: [160, 160], endY: 158.4 },
            // Values the device should never report still draw in the box.
            { tag: "abc flat", threshold: -20, ratio: CompRatio.ratioOf("abc"), knee: [186.67, 133.33], endY: 133.33 },
            { tag: "2.0 as 2:1", threshold: -20, ratio: CompRatio.ratioOf("2.0"), knee: [186.67, 133.33], endY: 66.67 },
            { tag: "0 as 1", threshold: -20, ratio: CompRatio.ratioOf("0"), knee: [186.67, 133.33], endY: 0 },
            { tag: "NaN flat", threshold: -20, ratio: NaN, knee: [186.67, 133.33], endY: 133.33 },
            { tag: "ratio 0 as 1", threshold: -20, ratio: 0, knee: [186.67, 133.33], endY: 0 },
            { tag: "ratio -2 as 1", threshold: -20, ratio: -2, knee: [186.67, 133.33], endY: 0 },
            { tag: "threshold -60 as -48", threshold: -60, ratio: 2, knee: [0, 320], endY: 160 },
            { tag: "threshold 12 as 0", threshold: 12, ratio: 2, knee: [320, 0], endY: 0 },
        ]
    }

    function test_curvePoints(data) {
        var c = host.bareCurve
        c.threshold = data.threshold
        c.ratio = data.ratio
        comparePoints(c.points(), [[0, 320], data.knee, [320, data.endY], [320, 320]])
    }

    // box: the box's objectName; index/shown: its entry; curve: the tab
    // curve's threshold and ratio.
    function test_reportsShow_data() {
        return [
            { tag: "threshold -32", report: "ANLGIN/1/COMP/THRE:-32", box: "thresholdBox", index: 0, shown: "-32 dB", curve: [-32, 2] },
            { tag: "threshold 0", report: "ANLGIN/1/COMP/THRE:0", box: "thresholdBox", index: 32, shown: "0 dB", curve: [0, 2] },
            { tag: "threshold -20", report: "ANLGIN/1/COMP/THRE:-20", box: "thresholdBox", index: 12, shown: "-20 dB", curve: [-20, 2] },
            { tag: "ratio 1.1", report: "ANLGIN/1/COMP/RATIO:1.1", box: "ratioBox", index: 1, shown: "1.1:1", curve: [-20, 1.1] },
            { tag: "ratio 16", report: "ANLGIN/1/COMP/RATIO:16", box: "ratioBox", index: 13, shown: "16:1", curve: [-20, 16] },
            { tag: "ratio 1000", report: "ANLGIN/1/COMP/RATIO:1000", box: "ratioBox", index: 14, shown: "∞:1", curve: [-20, 1000] },
            { tag: "ratio 2.0 draws 2:1", report: "ANLGIN/1/COMP/RATIO:2.0", box: "ratioBox", index: 14, shown: "∞:1", curve: [-20, 2] },
            { tag: "ratio INF", report: "ANLGIN/1/COMP/RATIO:INF", box: "ratioBox", index: 14, shown: "∞:1", curve: [-20, 1000] },
            { tag: "ratio abc", report: "ANLGIN/1/COMP/RATIO:abc", box: "ratioBox", index: 14, shown: "∞:1", curve: [-20, Infinity] },
            { tag: "ratio 0", report: "ANLGIN/1/COMP/RATIO:0", box: "ratioBox", index: 14, shown: "∞:1", curve: [-20, 0] },
            { tag: "gain 0", report: "ANLGIN/1/COMP/GAIN:0", box: "gainBox", index: 0, shown: "0 dB", curve: [-20, 2] },
            { tag: "gain 20", report: "ANLGIN/1/COMP/GAIN:20", box: "gainBox", index: 20, shown: "20 dB", curve: [-20, 2] },
            { tag: "other channel", report: "ANLGIN/2/COMP/RATIO:1000", box: "ratioBox", index: 5, shown: "2:1", curve: [-20, 2] },
        ]
    }

    function test_reportsShow(data) {
        sim.report(data.report)
        var box = part(data.box)
        compare(box.currentIndex, data.index)
        compare(box.displayText, data.shown)
        var curve = part("curve")
        compare(curve.threshold, data.curve[0])
        compare(curve.ratio, data.curve[1])
        var p = curve.points()
        for (var i = 0; i < p.length; ++i)
            verify(isFinite(p[i][0]) && isFinite(p[i][1]), "finite point " + i)
        compare(sim.items(), [])
    }

    function test_curveColoursFollowEnable() {
        var curve = part("curve")
        compare(curve.strokeColor, "#41ccff")
        compare(curve.fillColor, "#006396")
        sim.report("ANLGIN/1/COMP/ENABLE:OFF")
        compare(curve.strokeColor, "#dddddd")
        compare(curve.fillColor, "#555555")
        compare(sim.items(), [])
    }

    function test_choiceSends_data() {
        return [
            { tag: "ratio infinity", box: "ratioBox", index: 14, item: "ANLGIN/1/COMP/RATIO:1000" },
            { tag: "ratio 2.5", box: "ratioBox", index: 6, item: "ANLGIN/1/COMP/RATIO:2.5" },
            { tag: "threshold -32", box: "thresholdBox", index: 0, item: "ANLGIN/1/COMP/THRE:-32" },
            { tag: "threshold -3", box: "thresholdBox", index: 29, item: "ANLGIN/1/COMP/THRE:-3" },
            { tag: "gain 7", box: "gainBox", index: 7, item: "ANLGIN/1/COMP/GAIN:7" },
        ]
    }

    function test_choiceSends(data) {
        var box = part(data.box)
        var before = box.currentIndex
        choose(box, data.index)
        compare(sim.items(), [data.item])
        // The model holds what the device reported, and the box shows that
        // until the device reports the new value.
        compare(box.currentIndex, before)
    }

    // Typed values round down to a step and stay in range; shown and sent once.
    function test_typedEntry_data() {
        return [
            { tag: "attack 7 Enter", slider: "attackSlider", typed: "7", end: "enter", shown: 6, item: "ANLGIN/1/COMP/ATK:6" },
            { tag: "attack 1 Enter", slider: "attackSlider", typed: "1", end: "enter", shown: 2, item: "ANLGIN/1/COMP/ATK:2" },
            { tag: "attack 200 Return", slider: "attackSlider", typed: "200", end: "return", shown: 200, item: "ANLGIN/1/COMP/ATK:200" },
            { tag: "release 25 Enter", slider: "releaseSlider", typed: "25", end: "enter", shown: 20, item: "ANLGIN/1/COMP/REL:20" },
            { tag: "release 25, focus loss", slider: "releaseSlider", typed: "25", end: "click", shown: 20, item: "ANLGIN/1/COMP/REL:20" },
            { tag: "release 1000", slider: "releaseSlider", typed: "1000", end: "enter", shown: 1000, item: "ANLGIN/1/COMP/REL:1000" },
            { tag: "release 5 up to 10", slider: "releaseSlider", typed: "5", end: "enter", shown: 10, item: "ANLGIN/1/COMP/REL:10" },
            { tag: "attack 11 rounds to the shown 10", slider: "attackSlider", typed: "11", end: "enter", shown: 10, item: "" },
            { tag: "attack Escape", slider: "attackSlider", typed: "50", end: "escape", shown: 10, item: "" },
        ]
    }

    function test_typedEntry(data) {
        var field = fieldOf(data.slider)
        typeInto(field, data.typed)
        if (data.end === "enter")
            keyClick(Qt.Key_Enter)
        else if (data.end === "return")
            keyClick(Qt.Key_Return)
        else if (data.end === "escape")
            keyClick(Qt.Key_Escape)
        else
            clickAway()
        verify(!field.activeFocus)
        compare(part(data.slider).value, data.shown)
        compare(field.text, String(data.shown))
        compare(sim.items(), data.item === "" ? [] : [data.item])
    }

    function test_stepButtons_data() {
        return [
            { tag: "attack up", slider: "attackSlider", button: "btn_right", shown: 12, item: "ANLGIN/1/COMP/ATK:12" },
            { tag: "attack down", slider: "attackSlider", button: "btn_left", shown: 8, item: "ANLGIN/1/COMP/ATK:8" },
            { tag: "release down", slider: "releaseSlider", button: "btn_left", shown: 90, item: "ANLGIN/1/COMP/REL:90" },
        ]
    }

    function test_stepButtons(data) {
        mouseClick(UiWindow.item(testCase, part(data.slider), data.button))
        compare(part(data.slider).value, data.shown)
        compare(sim.items(), [data.item])
    }

    function test_stepButtonsStopAtTheEnds() {
        sim.report("ANLGIN/1/COMP/REL:1000")
        sim.report("ANLGIN/1/COMP/ATK:2")
        mouseClick(UiWindow.item(testCase, part("releaseSlider"), "btn_right"))
        mouseClick(UiWindow.item(testCase, part("attackSlider"), "btn_left"))
        compare(part("releaseSlider").value, 1000)
        compare(part("attackSlider").value, 2)
        compare(sim.items(), [])
    }

    function test_dragSendsAndHoldsAgainstReports() {
        var slider = sliderOf("attackSlider")
        var y = slider.height / 2
        mousePress(slider, handleX(slider, 10), y)
        mouseMove(slider, handleX(slider, 30), y)
        // A report while the operator holds the slider does not move it;
        // the release shows it, the device's answer to the drag after it.
        sim.report("ANLGIN/1/COMP/ATK:100")
        compare(slider.value, 30)
        mouseMove(slider, handleX(slider, 50), y)
        mouseRelease(slider, handleX(slider, 50), y)
        compare(slider.value, 100)
        sim.report("ANLGIN/1/COMP/ATK:50")
        compare(slider.value, 50)
        var items = sim.items()
        verify(items.length > 0)
        compare(items[items.length - 1], "ANLGIN/1/COMP/ATK:50")
        for (var i = 0; i < items.length; ++i)
            verify(items[i].startsWith("ANLGIN/1/COMP/ATK:"), items[i])
        sim.clear()
        sim.report("ANLGIN/1/COMP/ATK:50")
        compare(sim.items(), [])
    }

    // Reported values are shown (clamped by the slider) and never sent back.
    function test_reportsSendNothing_data() {
        return [
            { tag: "attack 30", report: "ANLGIN/1/COMP/ATK:30", slider: "attackSlider", shown: 30 },
            { tag: "attack 1 below the range", report: "ANLGIN/1/COMP/ATK:1", slider: "attackSlider", shown: 2 },
            { tag: "attack 250 above the range", report: "ANLGIN/1/COMP/ATK:250", slider: "attackSlider", shown: 200 },
            { tag: "attack ERR1", report: "ANLGIN/1/COMP/ATK:ERR1", slider: "attackSlider", shown: 10 },
            // An empty text is no value: the field says unknown.
            { tag: "attack empty", report: "ANLGIN/1/COMP/ATK:", slider: "attackSlider", shown: 10, field: "---" },
            { tag: "attack of channel 2", report: "ANLGIN/2/COMP/ATK:30", slider: "attackSlider", shown: 10 },
            { tag: "release 10.0", report: "ANLGIN/1/COMP/REL:10.0", slider: "releaseSlider", shown: 10 },
            { tag: "release 5 below the range", report: "ANLGIN/1/COMP/REL:5", slider: "releaseSlider", shown: 10 },
            { tag: "release NaN", report: "ANLGIN/1/COMP/REL:NaN", slider: "releaseSlider", shown: 100 },
        ]
    }

    function test_reportsSendNothing(data) {
        sim.report(data.report)
        compare(part(data.slider).value, data.shown)
        compare(fieldOf(data.slider).text, data.field !== undefined ? data.field : String(data.shown))
        compare(sim.items(), [])
    }

    function test_channelChangeSendsNothing() {
        sim.report("ANLGIN/2/COMP/ATK:1")
        sim.report("ANLGIN/2/COMP/REL:5")
        host.currentInputNumber = 1
        tab.init()
        compare(part("attackSlider").value, 2)
        compare(part("releaseSlider").value, 10)
        compare(part("thresholdBox").displayText, "-8 dB")
        compare(part("ratioBox").displayText, "4:1")
        compare(sim.items(), [])

        // The operator's values go to the shown channel.
        mouseClick(UiWindow.item(testCase, part("attackSlider"), "btn_right"))
        compare(sim.items(), ["ANLGIN/2/COMP/ATK:4"])
    }

    function test_grMeter_data() {
        return [
            { tag: "no reduction", dB: 0, fill: 0 },
            { tag: "-12 dB half", dB: -12, fill: 0.5 },
            { tag: "-24 dB full", dB: -24, fill: 1 },
            { tag: "-30 dB full and no more", dB: -30, fill: 1 },
            { tag: "zero reading full", dB: -Infinity, fill: 1 },
        ]
    }

    function test_grMeter(data) {
        var meter = part("grMeter")
        var bar = UiWindow.item(testCase, meter, "grBar")
        meterGr(data.dB)
        fuzzyCompare(bar.height, meter.height * data.fill, 0.5)
        compare(sim.items(), [])
    }
}
