import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The level meter and its wrappers, ticked by hand (the timer never fires in
// this program): fall, peak hold, clip lamp, floor, the headroom split, and
// what a NaN or a steady level does to a tick.
TestCase {
    id: testCase
    name: "Meter"
    when: windowShown

    readonly property real floor: -70.1

    property var win
    property var host

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function init() {
        win = UiWindow.open(testCase)
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("MeterHost.qml"))
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        host = null
        sim.report("DEVICE/HEADROOM:9")
    }

    // Raw meter value of a level, as the device sends it.
    function raw(dB) {
        if (dB === -Infinity)
            return "0"
        return Math.round(2147483647 * Math.pow(10, dB / 20)).toString(16).toUpperCase()
    }

    function feedInput(dB) {
        sim.meter("ANLGIN/1/METER/POST:" + raw(dB))
        sim.meter("")
    }

    function feedMix(dB) {
        sim.meter("MIX/1/METER:" + raw(dB))
        sim.meter("")
    }

    function tick(m, n) {
        for (var i = 0; i < (n === undefined ? 1 : n); ++i)
            m.updatedB(m.tmp_dB)
    }

    function part(inside, name) {
        return UiWindow.item(testCase, inside, name)
    }

    // The yellow part and the orange one above it.
    function barHeight(m) {
        return part(m, "lowPart").height + part(m, "highPart").height
    }

    // A steady -10.0 drops to a channel without a reading: the bar falls
    // 1.5 dB a tick, the peak text holds for 60 ticks.
    function test_fallAndHold() {
        var m = host.inputMeter.meter
        var peakText = part(host.inputMeter, "peakText")
        compare(peakText.m_text, "---")
        compare(m.text_dB, "---")

        feedInput(-10)
        tick(m, 3)
        compare(m.currentdB, -10)
        compare(peakText.m_text, "-10.0")

        feedInput(-99.9)
        compare(m.tmp_dB, -99.9)
        var checkpoints = [
            { ticks: 20, level: -40.0, text: "-10.0" },
            { ticks: 40, level: -70.0, text: "-10.0" },
            { ticks: 41, level: floor, text: "-10.0" },
            { ticks: 59, level: floor, text: "-10.0" },
            { ticks: 60, level: floor, text: "---" },
        ]
        var done = 0
        for (var i = 0; i < checkpoints.length; ++i) {
            var c = checkpoints[i]
            tick(m, c.ticks - done)
            done = c.ticks
            fuzzyCompare(m.currentdB, c.level, 1e-9, "level after " + c.ticks)
            compare(peakText.m_text, c.text, "peak text after " + c.ticks)
            compare(m.text_dB, c.text, "text_dB after " + c.ticks)
            if (c.ticks === 20)
                compare(barHeight(m), m.height - Math.round((m.height - 1) * 0.781481))
            if (c.ticks === 40)
                fuzzyCompare(barHeight(m), 1, 1e-6)
            if (c.ticks === 41)
                compare(barHeight(m), 0)
        }
    }

    // One tick after the bare meter's input is set.
    function test_inputRule_data() {
        return [
            { tag: "above 0", dB: 2.5, level: 0, text: "0.0", bar: "full" },
            { tag: "+infinity", dB: Infinity, level: 0, text: "0.0", bar: "full" },
            { tag: "-0.04", dB: -0.04, level: 0, text: "0.0", bar: "full" },
            { tag: "-12.34", dB: -12.34, level: -12.3, text: "-12.3", bar: "some" },
            { tag: "-70.0", dB: -70.0, level: -70.0, text: "-70.0", bar: "one pixel" },
            { tag: "-70.1", dB: -70.1, level: floor, text: "---", bar: "none" },
            { tag: "no reading", dB: -99.9, level: floor, text: "---", bar: "none" },
            { tag: "-infinity", dB: -Infinity, level: floor, text: "---", bar: "none" },
            { tag: "NaN", dB: NaN, level: floor, text: "---", bar: "none" },
        ]
    }

    function test_inputRule(data) {
        var m = host.meter
        m.real_dB = data.dB
        tick(m)
        fuzzyCompare(m.currentdB, data.level, 1e-9)
        compare(m.text_dB, data.text)
        var h = barHeight(m)
        if (data.bar === "full")
            fuzzyCompare(h, m.height, 1e-6)
        else if (data.bar === "one pixel")
            fuzzyCompare(h, 1, 1e-6)
        else if (data.bar === "none")
            compare(h, 0)
        else
            verify(h > 1 && h < m.height, "bar " + h)
    }

    // A NaN input is the floor: it neither wins the fall nor freezes the
    // meter, and the next number shows at the next tick.
    function test_notANumber() {
        var m = host.meter
        m.real_dB = -10
        tick(m, 2)
        m.updatedB(NaN)
        compare(m.currentdB, -11.5)
        verify(isFinite(m.decay_dB))
        m.real_dB = NaN
        tick(m, 70)
        compare(m.currentdB, floor)
        compare(m.text_dB, "---")
        verify(isFinite(m.decay_dB))
        m.real_dB = -10
        tick(m)
        compare(m.currentdB, -10)
        compare(m.text_dB, "-10.0")
        compare(barHeight(m), m.height - Math.round((m.height - 1) * m.dBtoTravel(-10)))
    }

    // Above -0.1 dB the lamp lights and stays lit while the peak is held.
    // An input of exactly 0 dB puts the peak marker out of view.
    function test_clipLamp_data() {
        return [
            { tag: "input meter, 1.0 set", wrapper: "inputMeter", marker: true },
            { tag: "mix meter, full scale reported", wrapper: "mixMeter", marker: false },
        ]
    }

    function test_clipLamp(data) {
        var w = host[data.wrapper]
        var m = w.meter
        var lamp = part(w, "peakLamp")
        verify(!lamp.m_f_peak)
        if (data.wrapper === "inputMeter")
            w.m_real_dB = 1.0
        else
            feedMix(0)
        tick(m)
        verify(lamp.m_f_peak)
        compare(String(lamp.color), "#ff4647")
        compare(part(w, "peakText").m_text, "0.0")
        compare(part(m, "peakMarker").visible, data.marker)

        if (data.wrapper === "inputMeter")
            w.m_real_dB = -99.9
        else
            feedMix(-99.9)
        tick(m, 59)
        verify(lamp.m_f_peak, "lit through the hold")
        tick(m)
        verify(!lamp.m_f_peak)
        compare(String(lamp.color), "#4e0f0a")
        compare(part(w, "peakText").m_text, "---")
    }

    // The bar is yellow from the bottom up to the headroom level, orange
    // above. The peak marker's colour measures the same height from the top
    // (kept as the device software draws it): a peak at -30 dB is orange at
    // headroom -9 only.
    function test_headroomSplit_data() {
        return [
            { tag: "-9", report: "9", index: 0, split: -9, markerAt30: "#ff774d" },
            { tag: "-14", report: "14", index: 1, split: -14, markerAt30: "#ffff00" },
            { tag: "-16", report: "16", index: 2, split: -16, markerAt30: "#ffff00" },
            { tag: "-18", report: "18", index: 3, split: -18, markerAt30: "#ffff00" },
            { tag: "-20", report: "20", index: 4, split: -20, markerAt30: "#ffff00" },
        ]
    }

    function test_headroomSplit(data) {
        sim.report("DEVICE/HEADROOM:" + data.report)
        compare(systemKH3P.meterHeadRoom, data.index)
        var m = host.meter
        var high = part(m, "highPart")
        var low = part(m, "lowPart")
        compare(String(low.color), "#ffff00")
        compare(String(high.color), "#ff774d")

        var shown = function (dB) {
            m.resetParam()
            m.real_dB = dB
            tick(m)
        }
        shown(data.split)
        compare(high.height, 0)
        fuzzyCompare(low.height, barHeight(m), 1e-6)
        shown(data.split - 1)
        compare(high.height, 0)
        shown(data.split + 1)
        verify(high.height > 1, "orange above " + data.split)
        compare(high.y + high.height, low.y)
        var atSplit = m.height - (m.height - 1) * m.dBtoTravel(data.split)
        shown(0)
        verify(Math.abs(low.height - atSplit) <= 1, "yellow " + low.height + " vs split " + atSplit)

        shown(-30)
        compare(String(part(m, "peakMarker").color), data.markerAt30)
    }

    // Switching a meter to another source: the peak and fall start again
    // from the floor, and an unchanged input shows again at the next tick.
    function test_resetParam() {
        var w = host.mixMeter
        var m = w.meter
        feedMix(-20)
        tick(m, 2)
        compare(part(w, "peakText").m_text, "-20.0")
        w.resetParam()
        compare(m.currentdB, floor)
        compare(m.currentpeakdB, floor)
        compare(part(w, "peakText").m_text, "---")
        tick(m)
        compare(m.currentdB, -20)
        compare(part(w, "peakText").m_text, "-20.0")
    }

    // A tick that changes nothing writes nothing: no binding re-runs, no
    // repaint, whether the meter rests or holds a steady level.
    function test_steadyTickWritesNothing_data() {
        return [
            { tag: "at rest", dB: -99.9 },
            { tag: "steady -20", dB: -20 },
            { tag: "steady full scale", dB: 0 },
        ]
    }

    function test_steadyTickWritesNothing(data) {
        var m = host.meter
        m.real_dB = data.dB
        tick(m, 3)
        var watched = [
            [m, "currentdBChanged"], [m, "currentpeakdBChanged"], [m, "currentpeaklifeChanged"],
            [m, "decay_dBChanged"], [m, "text_dBChanged"], [m, "peakOutOfViewChanged"],
            [part(m, "lowPart"), "heightChanged"], [part(m, "highPart"), "heightChanged"],
            [part(m, "peakMarker"), "yChanged"],
        ]
        var spies = []
        for (var i = 0; i < watched.length; ++i)
            spies.push(spyComponent.createObject(testCase, { target: watched[i][0], signalName: watched[i][1] }))
        tick(m, 10)
        for (var j = 0; j < spies.length; ++j) {
            compare(spies[j].count, 0, watched[j][1])
            spies[j].destroy()
        }
    }
}
