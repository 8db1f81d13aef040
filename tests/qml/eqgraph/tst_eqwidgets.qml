import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "qrc:/EqGraph.js" as EqGraph
import "../common/Waits.js" as Waits

// The EQ widgets inside the real window: what the curves draw, the list
// box's steps and activations, its focus rule, and the band markers.
TestCase {
    id: testCase
    name: "EqWidgets"
    when: windowShown

    property var win
    property var host

    SignalSpy {
        id: activatedSpy
        signalName: "activated"
    }

    function init() {
        win = UiWindow.open(testCase)
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("EqHost.qml"))
    }

    function cleanup() {
        activatedSpy.clear()
        activatedSpy.target = null
        UiWindow.close(win, testCase)
        win = null
        host = null
    }

    // ---- curves -----------------------------------------------------------

    function isRed(c) { return c.r > 150 && c.g < 100 && c.b < 100 }
    function isBlue(c) { return c.b > 80 && c.r < 50 }

    // A pixel of what the canvas drew, 0..255 a channel.
    function pixel(canvas, x, y) {
        var d = canvas.getContext("2d").getImageData(x, Math.round(y), 1, 1).data
        return { r: d[0], g: d[1], b: d[2], a: d[3] }
    }

    // Whether the column x holds a red pixel within 2 px of y.
    function redNear(canvas, x, y) {
        for (var dy = -2; dy <= 2; ++dy) {
            if (isRed(pixel(canvas, x, y + dy)))
                return true
        }
        return false
    }

    function test_curvesFollowTheirBands() {
        var g = host.inputGraph
        for (var d = 0; d <= 135; ++d)
            compare(g.values[d], 0, "flat at dot " + d)

        g.lowFreq = 1600
        g.lowGain = 12
        fuzzyCompare(g.values[1], 31.2, 1e-9)
        g.lowFreq = 32
        compare(g.values[135], 0)

        // The low cut draws -12 dB whatever the band's gain.
        g.lowFreq = 100
        g.lowCutFilter = true
        fuzzyCompare(g.values[31], -36.15 * 12 * 39 / 1800, 1e-9)
        compare(g.values[1], -39)
        g.lowGain = -5
        fuzzyCompare(g.values[31], -36.15 * 12 * 39 / 1800, 1e-9)

        // A Q index outside the list leaves its band out.
        g.lowCutFilter = false
        g.lowGain = 0
        g.lowMidQ = 9
        g.lowMidGain = 12
        compare(g.values[EqGraph.freqToTable(g.lowMidFreq)], 0)
        g.lowMidQ = 2
        fuzzyCompare(g.values[EqGraph.freqToTable(g.lowMidFreq)], 120.7 * 12 * 39 / 1800, 1e-9)
    }

    function test_outputCurveCuts() {
        var g = host.outputGraph
        g.lowFreq = 100
        g.lowGain = 6
        g.lowCutFilter = true
        fuzzyCompare(g.values[31], -27.36 * 12 * 39 / 1800, 1e-9)
        g.lowCutFilter = false
        fuzzyCompare(g.values[31], 92.33 * 6 * 39 / 1800, 1e-9)
        g.lowGain = 0

        g.highFreq = 10000
        g.highGain = 12
        fuzzyCompare(g.values[121], 91.07 * 12 * 39 / 1800, 1e-9)
        g.highCutFilter = true
        fuzzyCompare(g.values[121], -27.36 * 12 * 39 / 1800, 1e-9)
        compare(g.values[135], -39)

        // Eight bells at the same frequency add up and clip.
        g.highCutFilter = false
        g.highGain = 0
        for (var k = 1; k <= 8; ++k) {
            g["freq" + k] = 1000
            g["gain" + k] = -12
        }
        compare(g.values[76], -39)
    }

    function test_curvePaints() {
        var g = host.inputGraph
        var mid = g.height / 2
        tryVerify(function () { return g.available }, Waits.ceilingMs, "canvas ready")
        tryVerify(function () { return redNear(g, 135, mid) }, Waits.ceilingMs, "flat line in the middle")

        g.lowFreq = 1600
        g.lowGain = 12
        var top = EqGraph.curveY(31.2, g.height)
        tryVerify(function () { return redNear(g, 4, top) }, Waits.ceilingMs, "shelf lifted at the left")
        verify(!redNear(g, 4, mid))
        verify(!isBlue(pixel(g, 4, (top + mid) / 2)))

        g.fillColor = "blue"
        g.fill = true
        tryVerify(function () { return isBlue(pixel(g, 4, (top + mid) / 2)) }, Waits.ceilingMs, "filled below the curve")
        verify(!isBlue(pixel(g, 4, top / 2)), "nothing filled above it")
    }

    // ---- EqComboBox -------------------------------------------------------

    function test_focusRule() {
        var gain = host.gainBox
        var left = UiWindow.item(testCase, gain, "btn_left")
        var right = UiWindow.item(testCase, gain, "btn_right")
        verify(!gain.enabled)
        verify(!left.visible && !right.visible)
        verify(!host.freqBox.enabled)
        host.eqFocus = 0
        verify(!gain.enabled)
        host.eqFocus = 1
        verify(gain.enabled && host.freqBox.enabled)
        verify(left.visible && right.visible)
        // A box whose parent names no band is always enabled.
        verify(host.looseBox.enabled)
    }

    function test_steps_data() {
        return [
            // The gain list runs +12 .. -12: left lowers, right raises.
            { tag: "gain left", box: "gainBox", start: 12, button: "btn_left", index: 13, shown: "-1" },
            { tag: "gain right", box: "gainBox", start: 12, button: "btn_right", index: 11, shown: "1" },
            { tag: "gain left at -12", box: "gainBox", start: 24, button: "btn_left", index: 24, shown: "-12" },
            { tag: "gain right at +12", box: "gainBox", start: 0, button: "btn_right", index: 0, shown: "12" },
            { tag: "freq left", box: "freqBox", start: 26, button: "btn_left", index: 25, shown: "1.0k" },
            { tag: "freq right", box: "freqBox", start: 6, button: "btn_right", index: 7, shown: "100" },
            { tag: "freq left at 32", box: "freqBox", start: 0, button: "btn_left", index: 0, shown: "32" },
            { tag: "freq right at 18k", box: "freqBox", start: 63, button: "btn_right", index: 63, shown: "18.0k" }
        ]
    }

    function test_steps(data) {
        host.eqFocus = 1
        var box = host[data.box]
        box.currentIndex = data.start
        activatedSpy.target = box
        mouseClick(UiWindow.item(testCase, box, data.button))
        compare(box.currentIndex, data.index)
        compare(UiWindow.item(testCase, box, "valueText").text, data.shown)
        if (data.index === data.start) {
            compare(activatedSpy.count, 0)
        } else {
            compare(activatedSpy.count, 1)
            compare(activatedSpy.signalArguments[0][0], data.index)
        }
    }

    function test_pickFromList() {
        host.eqFocus = 1
        var box = host.freqBox
        box.currentIndex = 0
        activatedSpy.target = box
        mouseClick(box)
        tryVerify(function () { return box.popup.opened })
        var list = box.popup.contentItem
        var rowY = 36 * host.pt * 1.5
        tryVerify(function () { return list.itemAt(box.width / 2, rowY + list.contentY) !== null })
        // The middle of the list's second row.
        mouseClick(list, box.width / 2, rowY)
        tryVerify(function () { return !box.popup.visible })
        compare(box.currentIndex, 1)
        compare(activatedSpy.count, 1)
        compare(UiWindow.item(testCase, box, "valueText").text, "40")
    }

    function test_unitText() {
        compare(UiWindow.item(testCase, host.gainBox, "unitText").text, "dB")
        var q = UiWindow.item(testCase, host.looseBox, "unitText")
        compare(q.text, "Q")
        fuzzyCompare(q.y, 3 * host.pt, 1e-6)
        fuzzyCompare(q.x + q.width / 2, host.looseBox.width / 2 - 28 * host.pt, 1)
    }

    // ---- EqIcon -----------------------------------------------------------

    function test_icons() {
        var pt = host.pt
        var icon = host.icon
        fuzzyCompare(icon.width, 26 * pt, 1e-6)
        verify(Qt.colorEqual(icon.border.color, "black"))
        fuzzyCompare(icon.x + icon.width / 2, host.column.width / 2, 1e-6)
        fuzzyCompare(icon.y + icon.height / 2, 23 * pt, 1e-6)
        verify(Qt.colorEqual(icon.color, "#356fff"))

        var focused = host.focusedIcon
        fuzzyCompare(focused.width, 30 * pt, 1e-6)
        fuzzyCompare(focused.border.width, 3 * pt, 1e-6)
        verify(Qt.colorEqual(focused.border.color, "white"))
        verify(Qt.colorEqual(focused.color, "#ff2800"))
        fuzzyCompare(focused.x, 600 * pt, 1e-6)
    }
}
