import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// A quick there-and-back on every kind of fader and slider, quicker than the
// device's answers: the device's last line is the control's final value, and
// the control ends showing what the device reports. A report that comes
// while a control is held is shown at the release, unless it answers a value
// the operator sent before the last one.
TestCase {
    id: testCase
    name: "LastMove"
    when: windowShown

    property var win
    property var screen

    function init() {
        win = UiWindow.open(testCase)
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        screen = null
        sim.clear()
    }

    function report(tokens) {
        for (var i = 0; i < tokens.length; ++i)
            sim.report(tokens[i])
    }

    // --- the screens, each with its values reported first ------------------

    function openInputScreen() {
        sim.become("VR-7K", 48000)
        report(["ANLGIN/1/FADER:-10.0", "ANLGIN/1/SEL:LINE", "ANLGIN/1/TRIM:2"])
        UiWindow.item(testCase, win, "mu").changeTab("INPUT")
        tryVerify(function () { return findChild(win, "page_INPUT") !== null })
        var loader = UiWindow.item(testCase, findChild(win, "page_INPUT"), "inputSettingLoader")
        loader.currentInputNumber = 0
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    function openCompScreen() {
        sim.become("VR-7K", 48000)
        report(["ANLGIN/1/COMP/ENABLE:ON", "ANLGIN/1/COMP/ATK:10", "ANLGIN/1/COMP/REL:100"])
        var host = UiWindow.host(testCase, win, Qt.resolvedUrl("../comp/CompHost.qml"))
        return UiWindow.item(testCase, host, "compTab")
    }

    function openBusScreen() {
        sim.become("VR-7K", 48000)
        report(["MIX/2/FADER:-10.0", "MIX/2/ANC/TIME:10", "MIX/2/ANC/THRE:-30", "MIX/2/ANC/GAP/TIME:1.0",
                "MIX/2/ANC/GAP/THRE:-20"])
        var loader = UiWindow.item(testCase, win, "mixSettingLoader")
        loader.currentMixNumber = 1
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    // Output 1's screen as the OUTPUT page opens it: the page holds the
    // screen's fader while the operator does.
    function openOutputScreen() {
        sim.become("VQ-7K", 48000)
        report(["ANLGOUT/1/FADER:-10.0", "ANLGOUT/1/LIMIT/THRE:-10"])
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        UiWindow.item(testCase, win, "mu").setVisible(true)
        UiWindow.item(testCase, win, "mu").changeTab("OUTPUT")
        tryVerify(function () { return findChild(win, "page_OUTPUT") !== null })
        var loader = UiWindow.item(testCase, findChild(win, "page_OUTPUT"), "outputSettingLoader")
        loader.currentOutputNumber = 0
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    function openMixerPage() {
        sim.become("VR-7K", 48000)
        sim.report("DEVICE/MIXERMODE:MIXER")
        for (var k = 1; k <= 4; ++k)
            report(["MIX/1/ANLGIN/" + k + "/FADER:-10.0", "MIX/1/DANTEIN/" + k + "/FADER:-10.0"])
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        UiWindow.item(testCase, win, "mu").setVisible(true)
        UiWindow.item(testCase, win, "huExpandButton").m_expand = false
        UiWindow.item(testCase, win, "mu").changeTab("MIXER")
        tryVerify(function () { return findChild(win, "page_MIXER") !== null })
        return findChild(win, "page_MIXER")
    }

    function open(name) {
        switch (name) {
        case "input": screen = openInputScreen(); break
        case "comp": screen = openCompScreen(); break
        case "bus": screen = openBusScreen(); break
        case "output": screen = openOutputScreen(); break
        case "mixer": screen = openMixerPage(); break
        }
        waitForRendering(win.contentItem)
        sim.clear()
    }

    // The item at a path of object names under the screen.
    function part(path) {
        var found = screen
        for (var i = 0; i < path.length; ++i)
            found = UiWindow.item(testCase, found, path[i])
        return found
    }

    // The values queued for one address, in order. The first line that
    // matches the row's pattern names the address; every other line of the
    // pattern must be for it too.
    function sentValues(pattern) {
        var address = null
        var values = []
        var items = sim.items()
        for (var i = 0; i < items.length; ++i) {
            var m = pattern.exec(items[i])
            if (!m)
                continue
            var colon = items[i].lastIndexOf(":")
            if (address === null)
                address = items[i].slice(0, colon)
            compare(items[i].slice(0, colon), address, "one address")
            values.push(items[i].slice(colon + 1))
        }
        return { address: address, values: values }
    }

    // --- faders ----------------------------------------------------------------

    // The knob pressed, dragged down and back to where it started, released.
    // during() runs while it is held away from the start.
    function dragFaderThereAndBack(fader, during) {
        var area = UiWindow.item(testCase, fader, "knobArea")
        var knob = area.parent
        var startY = knob.y
        var p = area.mapToItem(win.contentItem, area.width / 2, area.height / 2)
        var y = p.y
        mousePress(win.contentItem, p.x, y)
        for (var i = 0; i < 4; ++i) {
            y += 10
            mouseMove(win.contentItem, p.x, y)
        }
        verify(knob.y > startY + 1, "knob moved")
        during()
        for (var k = 0; k < 5 && Math.abs(knob.y - startY) > 1e-6; ++k) {
            y += Math.round(startY - knob.y)
            mouseMove(win.contentItem, p.x, y)
        }
        fuzzyCompare(knob.y, startY, 1e-6)
        mouseRelease(win.contentItem, p.x, y)
    }

    function faderRows() {
        return [
            { tag: "input fader", screen: "input", fader: ["fader"], pattern: /^ANLGIN\/1\/FADER:/ },
            { tag: "output fader", screen: "output", fader: ["fader"], pattern: /^ANLGOUT\/1\/FADER:/ },
            { tag: "mix fader", screen: "bus", fader: ["fader"], pattern: /^MIX\/2\/FADER:/ },
            { tag: "send fader", screen: "mixer", fader: ["sendStrip0", "fader"],
              pattern: /^MIX\/1\/[A-Z]+IN\/\d\/FADER:/ },
        ]
    }

    // The device answers each value in turn, after the release or the
    // first one while the fader is held.
    function test_faderThereAndBack_data() {
        var rows = []
        var kinds = faderRows()
        for (var i = 0; i < kinds.length; ++i) {
            for (var answered = 0; answered < 2; ++answered) {
                var row = Object.assign({}, kinds[i])
                row.heldAnswer = answered === 1
                row.tag += answered === 1 ? ", the first answer while held" : ", answers after the release"
                rows.push(row)
            }
        }
        return rows
    }

    function test_faderThereAndBack(data) {
        open(data.screen)
        var fader = part(data.fader)
        compare(fader.text_dB, "-10.0")
        var answered = 0
        dragFaderThereAndBack(fader, function () {
            if (!data.heldAnswer)
                return
            var sent = sentValues(data.pattern)
            verify(sent.values.length > 0, "sent while held")
            var held = fader.text_dB
            sim.report(sent.address + ":" + sent.values[0])
            answered = 1
            compare(fader.text_dB, held, "held")
        })
        compare(fader.text_dB, "-10.0")
        var sent = sentValues(data.pattern)
        verify(sent.values.length >= 2, sent.values.join(" "))
        compare(sent.values[sent.values.length - 1], "-10.0", "the device's last line")
        for (var i = answered; i < sent.values.length; ++i)
            sim.report(sent.address + ":" + sent.values[i])
        compare(fader.text_dB, "-10.0")
    }

    // A report while the knob is held, with no move: shown at the release.
    function test_faderHeldReport_data() {
        return faderRows()
    }

    function test_faderHeldReport(data) {
        open(data.screen)
        var fader = part(data.fader)
        dragFaderThereAndBack(fader, function () {})
        var sent = sentValues(data.pattern)
        report([sent.address + ":" + sent.values[0], sent.address + ":-10.0"])
        sim.clear()
        var area = UiWindow.item(testCase, fader, "knobArea")
        mousePress(area, area.width / 2, area.height / 2)
        sim.report(sent.address + ":-30.0")
        compare(fader.text_dB, "-10.0")
        mouseRelease(area, area.width / 2, area.height / 2)
        compare(fader.text_dB, "-30.0")
        compare(sentValues(data.pattern).values, [])
    }

    // --- sliders ---------------------------------------------------------------

    // The point of a slider's track where a press or move means value v.
    function sliderPoint(slider, v) {
        var position = (v - slider.from) / (slider.to - slider.from)
        if (slider.orientation === Qt.Vertical) {
            var hh = slider.handle.height
            return { x: slider.width / 2,
                     y: slider.topPadding + hh / 2 + (1 - position) * (slider.availableHeight - hh) }
        }
        var hw = slider.handle.width
        return { x: slider.leftPadding + hw / 2 + position * (slider.availableWidth - hw), y: slider.height / 2 }
    }

    function sliderRows() {
        return [
            { tag: "anc time", screen: "bus", slider: ["ancTimeSlider", "slider"], start: 10, away: 20,
              pattern: /^MIX\/2\/ANC\/TIME:/ },
            { tag: "anc threshold", screen: "bus", slider: ["ancThresholdSlider", "slider"], start: -30, away: -40,
              pattern: /^MIX\/2\/ANC\/THRE:/ },
            { tag: "anc gap time", screen: "bus", slider: ["ancGapTimeSlider", "slider"], start: 1, away: 2,
              pattern: /^MIX\/2\/ANC\/GAP\/TIME:/ },
            { tag: "anc gap threshold", screen: "bus", slider: ["ancGapThresholdSlider", "slider"], start: -20,
              away: -10, pattern: /^MIX\/2\/ANC\/GAP\/THRE:/ },
            { tag: "comp attack", screen: "comp", slider: ["attackSlider", "slider"], start: 10, away: 50,
              pattern: /^ANLGIN\/1\/COMP\/ATK:/ },
            { tag: "comp release", screen: "comp", slider: ["releaseSlider", "slider"], start: 100, away: 500,
              pattern: /^ANLGIN\/1\/COMP\/REL:/ },
            { tag: "trim", screen: "input", slider: ["trimSlider"], start: 2, away: 5, pattern: /^ANLGIN\/1\/TRIM:/ },
            { tag: "limiter threshold", screen: "output", slider: ["threshold"], start: -10, away: -30,
              pattern: /^ANLGOUT\/1\/LIMIT\/THRE:/ },
        ]
    }

    // Pressed at the start value, moved away and back, released there.
    function dragSliderThereAndBack(slider, start, away, during) {
        var p = sliderPoint(slider, start)
        var q = sliderPoint(slider, away)
        mousePress(slider, p.x, p.y)
        mouseMove(slider, (p.x + q.x) / 2, (p.y + q.y) / 2)
        mouseMove(slider, q.x, q.y)
        fuzzyCompare(slider.value, away, 1e-9)
        during()
        mouseMove(slider, (p.x + q.x) / 2, (p.y + q.y) / 2)
        mouseMove(slider, p.x, p.y)
        mouseRelease(slider, p.x, p.y)
    }

    function test_sliderThereAndBack_data() {
        var rows = []
        var kinds = sliderRows()
        for (var i = 0; i < kinds.length; ++i) {
            for (var answered = 0; answered < 2; ++answered) {
                var row = Object.assign({}, kinds[i])
                row.heldAnswer = answered === 1
                row.tag += answered === 1 ? ", the first answer while held" : ", answers after the release"
                rows.push(row)
            }
        }
        return rows
    }

    function test_sliderThereAndBack(data) {
        open(data.screen)
        var slider = part(data.slider)
        fuzzyCompare(slider.value, data.start, 1e-9)
        var answered = 0
        dragSliderThereAndBack(slider, data.start, data.away, function () {
            if (!data.heldAnswer)
                return
            var sent = sentValues(data.pattern)
            verify(sent.values.length > 0, "sent while held")
            sim.report(sent.address + ":" + sent.values[0])
            answered = 1
            fuzzyCompare(slider.value, data.away, 1e-9)
        })
        fuzzyCompare(slider.value, data.start, 1e-9)
        var sent = sentValues(data.pattern)
        verify(sent.values.length >= 2, sent.values.join(" "))
        fuzzyCompare(Number(sent.values[sent.values.length - 1]), data.start, 1e-9)
        for (var i = answered; i < sent.values.length; ++i)
            sim.report(sent.address + ":" + sent.values[i])
        fuzzyCompare(slider.value, data.start, 1e-9)
    }

    // A report while the slider is held, with no move: shown at the
    // release, and nothing goes out.
    function test_sliderHeldReport_data() {
        return sliderRows()
    }

    function test_sliderHeldReport(data) {
        open(data.screen)
        var slider = part(data.slider)
        var p = sliderPoint(slider, data.start)
        mousePress(slider, p.x, p.y)
        verify(slider.pressed)
        var address = data.pattern.source.replace(/^\^/, "").replace(/\\/g, "").replace(/:$/, "")
        sim.report(address + ":" + data.away)
        fuzzyCompare(slider.value, data.start, 1e-9)
        mouseRelease(slider, p.x, p.y)
        fuzzyCompare(slider.value, data.away, 1e-9)
        compare(sentValues(data.pattern).values, [])
    }

    // A report for another channel of the same list while the slider is
    // held away from its start: not this slider's, so the release keeps the
    // operator's value, which is the device's last line.
    function test_sliderOtherChannelReport_data() {
        var others = { "anc time": "MIX/3/ANC/TIME:40", "anc threshold": "MIX/3/ANC/THRE:-50",
                       "anc gap time": "MIX/3/ANC/GAP/TIME:3.0", "anc gap threshold": "MIX/3/ANC/GAP/THRE:-5",
                       "comp attack": "ANLGIN/2/COMP/ATK:100", "comp release": "ANLGIN/2/COMP/REL:700",
                       "trim": "ANLGIN/2/TRIM:8", "limiter threshold": "ANLGOUT/2/LIMIT/THRE:-40" }
        var rows = sliderRows()
        for (var i = 0; i < rows.length; ++i)
            rows[i].other = others[rows[i].tag]
        return rows
    }

    function test_sliderOtherChannelReport(data) {
        open(data.screen)
        var slider = part(data.slider)
        var p = sliderPoint(slider, data.start)
        var q = sliderPoint(slider, data.away)
        mousePress(slider, p.x, p.y)
        mouseMove(slider, (p.x + q.x) / 2, (p.y + q.y) / 2)
        mouseMove(slider, q.x, q.y)
        sim.report(data.other)
        mouseRelease(slider, q.x, q.y)
        fuzzyCompare(slider.value, data.away, 1e-9)
        var sent = sentValues(data.pattern)
        fuzzyCompare(Number(sent.values[sent.values.length - 1]), data.away, 1e-9)
    }

    // --- step buttons ----------------------------------------------------------

    // One step away and one back, both before the device answers: the
    // device's last line is where the control started, and the control shows
    // it once the answers are in.
    function test_stepThereAndBack_data() {
        return [
            { tag: "input fader", screen: "input", control: ["fader"], up: ["faderUp"], down: ["faderDown"],
              pattern: /^ANLGIN\/1\/FADER:/, start: "-10.0" },
            { tag: "output fader", screen: "output", control: ["fader"], up: ["faderUp"], down: ["faderDown"],
              pattern: /^ANLGOUT\/1\/FADER:/, start: "-10.0" },
            { tag: "mix fader", screen: "bus", control: ["fader"], up: ["faderUp"], down: ["faderDown"],
              pattern: /^MIX\/2\/FADER:/, start: "-10.0" },
            { tag: "anc time", screen: "bus", control: ["ancTimeSlider", "slider"], up: ["ancTimeSlider", "btn_right"],
              down: ["ancTimeSlider", "btn_left"], pattern: /^MIX\/2\/ANC\/TIME:/, start: 10 },
            { tag: "comp attack", screen: "comp", control: ["attackSlider", "slider"],
              up: ["attackSlider", "btn_right"], down: ["attackSlider", "btn_left"],
              pattern: /^ANLGIN\/1\/COMP\/ATK:/, start: 10 },
            { tag: "trim", screen: "input", control: ["trimSlider"], up: ["trimRight"], down: ["trimLeft"],
              pattern: /^ANLGIN\/1\/TRIM:/, start: 2 },
            { tag: "limiter threshold", screen: "output", control: ["threshold"], up: ["thresholdUp"],
              down: ["thresholdDown"], pattern: /^ANLGOUT\/1\/LIMIT\/THRE:/, start: -10 },
        ]
    }

    function test_stepThereAndBack(data) {
        open(data.screen)
        var control = part(data.control)
        var shown = function () { return typeof data.start === "string" ? control.text_dB : control.value }
        compare(shown(), data.start)
        mouseClick(part(data.up))
        verify(shown() !== data.start, "stepped")
        mouseClick(part(data.down))
        compare(shown(), data.start)
        var sent = sentValues(data.pattern)
        compare(sent.values.length, 2, sent.values.join(" "))
        compare(Number(sent.values[1]), Number(data.start), "the device's last line")
        for (var i = 0; i < sent.values.length; ++i)
            sim.report(sent.address + ":" + sent.values[i])
        compare(shown(), data.start)
    }

    // --- the stage-box gain knob -----------------------------------------------

    function openStageBoxStrip() {
        sim.become("RP-53N", 48000)
        sim.virtualDevice(false)
        report(["PRIORITY/ID:\"\"", "DEVICE/REFLEVEL/DIGITAL:20", "DEVICE/REFLEVEL/ANALOG:4", "ANLGIN/3/PAD:OFF",
                "ANLGIN/3/GAIN:30"])
        var host = UiWindow.host(testCase, win, Qt.resolvedUrl("../rp53nstrip/StripHost.qml"))
        sim.clear()
        return host.strip
    }

    function test_stageBoxGainThereAndBack() {
        var strip = openStageBoxStrip()
        var knob = UiWindow.item(testCase, strip, "knob")
        var cx = knob.width / 2
        var cy = knob.height / 2
        mousePress(knob, cx, cy)
        mouseMove(knob, cx, cy - 6, -1, Qt.LeftButton)
        compare(strip.gain, 31)
        mouseMove(knob, cx, cy, -1, Qt.LeftButton)
        compare(strip.gain, 30)
        mouseRelease(knob, cx, cy)
        compare(sim.items(), ["ANLGIN/3/GAIN:31", "ANLGIN/3/GAIN:30"])
        report(["ANLGIN/3/GAIN:31", "ANLGIN/3/GAIN:30"])
        compare(strip.gain, 30)
    }
}
