import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The output channel screen over values the device never gave. The models
// live as long as this file's engine, so each output and field is used by
// one test or row only, and every one starts from the model's start value.
TestCase {
    id: testCase
    name: "OutputSettingUnreported"
    when: windowShown

    property var win
    property var loader
    property var screen

    function init() {
        win = UiWindow.open(testCase)
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        loader = null
        screen = null
        sim.clear()
    }

    function openOn(k) {
        sim.become("VQ-7K", 48000)
        var host = UiWindow.host(testCase, win, Qt.resolvedUrl("OutputSettingHost.qml"))
        loader = host.loader
        loader.currentOutputNumber = k
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        screen = loader.item
        screen.tab_isEq = false
        waitForRendering(screen)
        sim.clear()
    }

    function part(name) { return UiWindow.item(testCase, screen, name) }

    function faceOf(colour) {
        return Qt.colorEqual(colour, "#3c3c3c") ? "unknown" : Qt.colorEqual(colour, "#828282") ? "off"
             : Qt.colorEqual(colour, "#41ccff") ? "on" : String(colour)
    }

    function outputItems() {
        return sim.items().filter(function (t) { return t.indexOf("ANLGOUT/") === 0 })
    }

    // Unknown before the report: nothing steps; after it the number shows
    // and the same button sends.
    function test_steps_data() {
        return [
            { tag: "fader up", k: 0, button: "faderUp", key: "FADER:-10.0", items: ["FADER:-9.9"] },
            { tag: "fader down", k: 1, button: "faderDown", key: "FADER:-10.0", items: ["FADER:-10.1"] },
            { tag: "threshold up", k: 2, button: "thresholdUp", key: "LIMIT/THRE:-20", field: "thresholdField",
              shown: "-20", items: ["LIMIT/THRE:-19"] },
            { tag: "threshold down", k: 3, button: "thresholdDown", key: "LIMIT/THRE:-20", field: "thresholdField",
              shown: "-20", items: ["LIMIT/THRE:-21"] },
            { tag: "delay whole up", k: 0, button: "up_whole", key: "DELAY/TIME:12.50", field: "delayField",
              shown: "12.50", items: ["DELAY/TIME:13.00"] },
            { tag: "delay tenths down", k: 1, button: "down_tenths", key: "DELAY/TIME:12.50", field: "delayField",
              shown: "12.50", items: ["DELAY/TIME:12.40"] },
            { tag: "delay hundredths up", k: 2, button: "up_hundredths", key: "DELAY/TIME:12.50",
              field: "delayField", shown: "12.50", items: ["DELAY/TIME:12.52"] },
        ]
    }

    function test_steps(data) {
        openOn(data.k)
        var prefix = "ANLGOUT/" + (data.k + 1) + "/"
        if (data.field === undefined) {
            compare(screen.text_dB, "---")
        } else {
            compare(part(data.field).text, "")
            if (data.field === "delayField") {
                compare(part("delayTab").digits, ["-", "-", "-"])
                verify(!part("delay").handle.visible)
            } else {
                verify(!part("threshold").handle.visible)
            }
        }
        mouseClick(part(data.button))
        mouseClick(part(data.button))
        compare(outputItems(), [])

        sim.report(prefix + data.key)
        if (data.field !== undefined)
            compare(part(data.field).text, data.shown)
        mouseClick(part(data.button))
        compare(outputItems(), data.items.map(function (t) { return prefix + t }))
    }

    // From an unknown threshold or delay a drag and a typed value go out,
    // and the steps then go on from them.
    function test_dragAndEntry() {
        openOn(0)
        var slider = part("threshold")
        var x = slider.width / 2
        mousePress(slider, x, slider.handleLength / 2 + slider.trackLength / 2)
        mouseMove(slider, x, slider.handleLength / 2 + slider.trackLength / 4)
        mouseRelease(slider, x, slider.handleLength / 2 + slider.trackLength / 4)
        var items = outputItems()
        verify(items.length > 0)
        verify(/^ANLGOUT\/1\/LIMIT\/THRE:-\d{1,2}$/.test(items[items.length - 1]), items[items.length - 1])
        verify(slider.handle.visible)
        compare(part("thresholdField").text, items[items.length - 1].split(":")[1])
        sim.clear()

        // Output 4 has no delay yet.
        mouseClick(part("prevArrow"))
        compare(screen.currentOutputNumber, 3)
        var field = part("delayField")
        compare(field.text, "")
        mouseClick(field)
        tryVerify(function () { return field.activeFocus })
        var keys = "12.5"
        for (var i = 0; i < keys.length; ++i)
            keyClick(keys[i])
        keyClick(Qt.Key_Return)
        compare(outputItems(), ["ANLGOUT/4/DELAY/TIME:12.50"])
        compare(part("delayTab").digits, ["12", "5", "0"])
        mouseClick(part("up_hundredths"))
        compare(outputItems(), ["ANLGOUT/4/DELAY/TIME:12.50", "ANLGOUT/4/DELAY/TIME:12.52"])
    }

    // Switches, routing and the EQ miniature before a report, after an error
    // answer and after the device's value; showing them sends nothing.
    function test_shownOnceReported_data() {
        var sw = function (name) { return UiWindow.item(testCase, part(name), "switchText").text }
        return [
            { tag: "EQ switch", read: sw, name: "eqSwitch", key: "EQ/ENABLE:ON", unknown: "---", shown: "ON" },
            { tag: "delay switch", read: sw, name: "delaySwitch", key: "DELAY/ENABLE:OFF",
              unknown: "---", shown: "OFF" },
            { tag: "limiter switch", read: sw, name: "limiterSwitch", key: "LIMIT/ENABLE:ON",
              unknown: "---", shown: "ON" },
            { tag: "phase", read: sw, name: "phaseButton", key: "PHASE:INV", unknown: "---", shown: "\u03a6" },
            { tag: "routing", read: function () { return part("routingText").text }, key: "ROUTING:MIX2",
              unknown: "---", shown: "MIX2" },
            { tag: "mute", read: function () { return part("muteImage").opacity }, key: "MUTE:ON",
              unknown: 0.3, shown: 1 },
            { tag: "EQ miniature", read: function () { return part("eqThumbUnknown").visible },
              key: "EQ/HIGHCUT:OFF", unknown: true, shown: true },
            // Its switch: neither off nor on until reported.
            { tag: "EQ miniature face", read: function () { return faceOf(part("eqThumb").color) },
              key: "EQ/ENABLE:OFF", unknown: "unknown", shown: "off" },
        ]
    }

    function test_shownOnceReported(data) {
        openOn(2)
        compare(data.read(data.name), data.unknown, "before any report")
        sim.report("ANLGOUT/3/" + data.key.replace(/:.*/, ":ERR1"))
        compare(data.read(data.name), data.unknown, "after an error answer")
        sim.report("ANLGOUT/3/" + data.key)
        compare(data.read(data.name), data.shown, "after the report")
        compare(outputItems(), [])
    }
}
