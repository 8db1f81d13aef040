import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../common/Waits.js" as Waits

// The output channel screen: what each gesture queues, that opening, output
// changes and device reports queue nothing, and the typed threshold and delay
// texts that must not go out.
TestCase {
    id: testCase
    name: "OutputSetting"
    when: windowShown

    property var win
    property var host
    property var loader
    property var screen

    function init() {
        win = UiWindow.open(testCase)
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        host = null
        loader = null
        screen = null
        sim.clear()
    }

    // The model, its reports, then output k's screen.
    function openOn(model, k, reports) {
        sim.become(model, 48000)
        for (var i = 0; reports && i < reports.length; ++i)
            sim.report(reports[i])
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("OutputSettingHost.qml"))
        loader = host.loader
        loader.currentOutputNumber = k
        sim.clear()
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        screen = loader.item
        waitForRendering(screen)
    }

    function part(name) { return UiWindow.item(testCase, screen, name) }

    function outputItems() {
        return sim.items().filter(function (t) { return t.indexOf("ANLGOUT/") === 0 })
    }

    function typeInto(field, t) {
        mouseClick(field)
        tryVerify(function () { return field.activeFocus })
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        for (var i = 0; i < t.length; ++i)
            keyClick(t[i])
    }

    function clickAway() {
        // The focus catcher takes the click and ends the edit.
        mouseClick(part("frame"), 5, 5)
    }

    // Raw meter value of a level, as the device sends it.
    function raw(dB) {
        return Math.round(2147483647 * Math.pow(10, dB / 20)).toString(16).toUpperCase()
    }

    function test_arrows_data() {
        return [
            { tag: "previous on 1 of 4", model: "VQ-7K", from: 0, arrow: "prevArrow", to: 3 },
            { tag: "next on 4 of 4", model: "VQ-7K", from: 3, arrow: "nextArrow", to: 0 },
            { tag: "next on 2 of 4", model: "VQ-7K", from: 1, arrow: "nextArrow", to: 2 },
            { tag: "previous on 1 of 2", model: "VR-5K", from: 0, arrow: "prevArrow", to: 1 },
            { tag: "next on 2 of 2", model: "VR-5K", from: 1, arrow: "nextArrow", to: 0 },
        ]
    }

    // The new output's own values come in, nothing is sent.
    function test_arrows(data) {
        var a = "ANLGOUT/" + (data.from + 1) + "/", b = "ANLGOUT/" + (data.to + 1) + "/"
        openOn(data.model, data.from, [
            a + "FADER:5.0", a + "LIMIT/THRE:-10", a + "DELAY/TIME:100.00", a + "NAME:\"from\"",
            b + "FADER:-20.0", b + "LIMIT/THRE:-30", b + "DELAY/TIME:12.50", b + "NAME:\"to\""])
        compare(screen.text_dB, "5.0")
        mouseClick(part(data.arrow))
        compare(loader.currentOutputNumber, data.to)
        compare(screen.currentOutputNumber, data.to)
        compare(part("outputNumber").text, String(data.to + 1))
        compare(screen.text_dB, "-20.0")
        compare(part("thresholdField").text, "-30")
        compare(part("delayField").text, "12.50")
        compare(part("nameField").text, "to")
        compare(outputItems(), [])
    }

    // Fault rows of the screen: a report moves the fader unless it is an
    // error (no value shows as unknown), waits while the fader is held,
    // and never goes back out.
    function test_faderReports_data() {
        return [
            { tag: "error", report: "ERR1", shown: "-10.0" },
            { tag: "empty", report: "", shown: "---" },
            { tag: "level", report: "-12.0", shown: "-12.0" },
            { tag: "whole number", report: "-10", shown: "-10.0" },
            { tag: "-INF", report: "-INF", shown: "-inf." },
            { tag: "held", report: "-30.0", shown: "-10.0", held: true, released: "-30.0" },
        ]
    }

    function test_faderReports(data) {
        openOn("VQ-7K", 0, ["ANLGOUT/1/FADER:-10.0"])
        compare(screen.text_dB, "-10.0")
        screen.faderPressed = data.held === true
        sim.report("ANLGOUT/1/FADER:" + data.report)
        compare(screen.text_dB, data.shown)
        screen.faderPressed = false
        compare(screen.text_dB, data.released === undefined ? data.shown : data.released)
        compare(outputItems(), [])
    }

    // Opening, stepping to an output never read, error reports: the fader,
    // the threshold and the delay are shown and never written back.
    function test_loadsSendNothing() {
        openOn("VQ-7K", 0, ["ANLGOUT/1/FADER:-10.0", "ANLGOUT/1/LIMIT/THRE:-20",
                            "ANLGOUT/1/DELAY/TIME:12.50", "ANLGOUT/2/FADER:ERR1",
                            "ANLGOUT/2/LIMIT/THRE:ERR1", "ANLGOUT/2/DELAY/TIME:ERR1"])
        compare(part("delayField").text, "12.50")
        compare(part("thresholdField").text, "-20")
        mouseClick(part("nextArrow"))
        compare(screen.text_dB, "---")
        compare(part("delayField").text, "")
        mouseClick(part("prevArrow"))
        sim.report("ANLGOUT/1/FADER:ERR1")
        sim.report("ANLGOUT/1/LIMIT/THRE:ERR1")
        sim.report("ANLGOUT/1/DELAY/TIME:ERR1")
        compare(screen.text_dB, "-10.0")
        compare(part("thresholdField").text, "-20")
        compare(part("delayField").text, "12.50")
        sim.report("ANLGOUT/1/LIMIT/THRE:-33")
        sim.report("ANLGOUT/1/DELAY/TIME:250")
        compare(part("thresholdField").text, "-33")
        compare(part("delayField").text, "250.00")
        compare(outputItems(), [])
    }

    // An error answer is no report: the delay stays, and the steppers go on
    // from it. A reported text that is no number is no delay: the last one
    // is not kept, and nothing steps.
    function test_delayErrorReport_data() {
        return [
            { tag: "ERR1", report: "ERR1", shown: "12.50", digits: "12", sent: ["ANLGOUT/1/DELAY/TIME:12.52"] },
            { tag: "NaN", report: "NaN", shown: "", digits: "-", sent: [] },
            { tag: "word", report: "abc", shown: "", digits: "-", sent: [] }
        ]
    }
    function test_delayErrorReport(data) {
        openOn("VQ-7K", 0, ["ANLGOUT/1/DELAY/TIME:12.50"])
        screen.tab_isEq = false
        sim.report("ANLGOUT/1/DELAY/TIME:" + data.report)
        compare(part("delayField").text, data.shown)
        compare(part("delayTab").digits[0], data.digits)
        compare(outputItems(), [])
        mouseClick(part("up_hundredths"))
        compare(outputItems(), data.sent)
    }

    function test_sourceMeter_data() {
        return [
            { tag: "mixer, ANALOG2", mode: "MIXER", routing: "ANALOG2", k: 0, level: -20 },
            { tag: "mixer, MIX3", mode: "MIXER", routing: "MIX3", k: 0, level: -30 },
            { tag: "mixer, DANTE4", mode: "MIXER", routing: "DANTE4", k: 0, level: -40 },
            { tag: "mixer, DISCONNECT", mode: "MIXER", routing: "DISCONNECT", k: 0, level: -99.9 },
            { tag: "mixer, MIX9", mode: "MIXER", routing: "MIX9", k: 0, level: -99.9 },
            { tag: "mixer, MIX0", mode: "MIXER", routing: "MIX0", k: 0, level: -99.9 },
            { tag: "mixer, MIX", mode: "MIXER", routing: "MIX", k: 0, level: -99.9 },
            { tag: "direct, output 3", mode: "DIRECT", routing: "MIX3", k: 2, level: -50 },
            // Neither Dante in 3 nor MIX3: the mode that picks one is unknown.
            { tag: "mode unreported, output 3", mode: "", routing: "MIX3", k: 2, level: -99.9 },
        ]
    }

    // The left meter's level follows the output's source.
    function test_sourceMeter(data) {
        var reports = ["ANLGOUT/" + (data.k + 1) + "/ROUTING:" + data.routing]
        if (data.mode !== "")
            reports.push("DEVICE/MIXERMODE:" + data.mode)
        openOn("VQ-7K", data.k, reports)
        sim.meter("ANLGIN/2/METER/POST:" + raw(-20))
        sim.meter("MIX/3/METER:" + raw(-30))
        sim.meter("DANTEIN/4/METER:" + raw(-40))
        sim.meter("DANTEIN/3/METER:" + raw(-50))
        sim.meter("")
        var meter = part("sourceMeter")
        tryVerify(function () { return Math.abs(meter.level - data.level) < 0.05 }, Waits.ceilingMs,
                  "level " + meter.level)
        compare(part("routingText").text, data.routing)
    }

    function test_thresholdEntry_data() {
        return [
            { tag: "-54", keys: "-54", shown: "-54", items: ["ANLGOUT/1/LIMIT/THRE:-54"] },
            { tag: "-5", keys: "-5", shown: "-5", items: ["ANLGOUT/1/LIMIT/THRE:-5"] },
            { tag: "0", keys: "0", shown: "0", items: ["ANLGOUT/1/LIMIT/THRE:0"] },
            { tag: "-55 stops at -5", keys: "-55", shown: "-5", items: ["ANLGOUT/1/LIMIT/THRE:-5"] },
            { tag: "5 refused", keys: "5", shown: "-20", items: [] },
            { tag: "- with Enter", keys: "-", shown: "-20", items: [] },
            { tag: "- with a click elsewhere", keys: "-", away: true, shown: "-20", items: [] },
            { tag: "Escape", keys: "-30", escape: true, shown: "-20", items: [] },
        ]
    }

    function test_thresholdEntry(data) {
        openOn("VQ-7K", 0, ["ANLGOUT/1/LIMIT/THRE:-20"])
        var field = part("thresholdField")
        typeInto(field, data.keys)
        if (data.away)
            clickAway()
        else
            keyClick(data.escape ? Qt.Key_Escape : Qt.Key_Return)
        verify(!field.activeFocus)
        compare(field.text, data.shown)
        compare(outputItems(), data.items)
    }

    function test_thresholdButtons_data() {
        return [
            { tag: "up", from: "-20", button: "thresholdUp", items: ["ANLGOUT/1/LIMIT/THRE:-19"] },
            { tag: "down", from: "-20", button: "thresholdDown", items: ["ANLGOUT/1/LIMIT/THRE:-21"] },
            { tag: "down at -54", from: "-54", button: "thresholdDown", items: [] },
            { tag: "up at 0", from: "0", button: "thresholdUp", items: [] },
        ]
    }

    function test_thresholdButtons(data) {
        openOn("VQ-7K", 0, ["ANLGOUT/1/LIMIT/THRE:" + data.from])
        mouseClick(part(data.button))
        compare(outputItems(), data.items)
    }

    // A drag on the threshold goes out in whole dB.
    function test_thresholdDrag() {
        openOn("VQ-7K", 0, ["ANLGOUT/1/LIMIT/THRE:0"])
        var slider = part("threshold")
        var x = slider.width / 2
        mousePress(slider, x, slider.handleLength / 2)
        for (var i = 1; i <= 6; ++i)
            mouseMove(slider, x, slider.handleLength / 2 + i * slider.trackLength / 7)
        mouseRelease(slider, x, slider.handleLength / 2 + 6 * slider.trackLength / 7)
        var items = outputItems()
        verify(items.length > 0)
        for (var k = 0; k < items.length; ++k)
            verify(/^ANLGOUT\/1\/LIMIT\/THRE:-?\d{1,2}$/.test(items[k]), items[k])
    }

    function test_delayEntry_data() {
        return [
            { tag: "12.5", keys: "12.5", shown: "12.50", items: ["ANLGOUT/1/DELAY/TIME:12.50"] },
            { tag: "12.3", keys: "12.3", shown: "12.30", items: ["ANLGOUT/1/DELAY/TIME:12.30"] },
            { tag: "2.", keys: "2.", shown: "2.00", items: ["ANLGOUT/1/DELAY/TIME:2.00"] },
            { tag: "300", keys: "300", shown: "300.00", items: ["ANLGOUT/1/DELAY/TIME:300.00"] },
            { tag: "301 stops at 30", keys: "301", shown: "30.00", items: ["ANLGOUT/1/DELAY/TIME:30.00"] },
            { tag: "12.55 stops at 12.5", keys: "12.55", shown: "12.50", items: ["ANLGOUT/1/DELAY/TIME:12.50"] },
            { tag: "empty", keys: "", shown: "10.00", items: [] },
            { tag: "Escape", keys: "99", escape: true, shown: "10.00", items: [] },
        ]
    }

    function test_delayEntry(data) {
        openOn("VQ-7K", 0, ["ANLGOUT/1/DELAY/TIME:10.00"])
        screen.tab_isEq = false
        var field = part("delayField")
        typeInto(field, data.keys)
        keyClick(data.escape ? Qt.Key_Escape : Qt.Key_Return)
        verify(!field.activeFocus)
        compare(field.text, data.shown)
        compare(outputItems(), data.items)
    }

    function test_steppers_data() {
        return [
            { tag: "tenths down at 12.00", from: "12.00", button: "down_tenths", item: "11.90" },
            { tag: "tenths up at 12.94", from: "12.94", button: "up_tenths", item: "13.00" },
            { tag: "hundredths up at 12.38", from: "12.38", button: "up_hundredths", item: "12.40" },
            { tag: "hundredths down at 12.30", from: "12.30", button: "down_hundredths", item: "12.28" },
            { tag: "whole up at 12.34", from: "12.34", button: "up_whole", item: "13.00" },
            { tag: "whole down at 12.34", from: "12.34", button: "down_whole", item: "11.00" },
            { tag: "whole up at 300.00", from: "300.00", button: "up_whole", item: null },
            { tag: "hundredths down at 0.00", from: "0.00", button: "down_hundredths", item: null },
        ]
    }

    function test_steppers(data) {
        openOn("VQ-7K", 0, ["ANLGOUT/1/DELAY/TIME:" + data.from])
        screen.tab_isEq = false
        mouseClick(part(data.button))
        compare(outputItems(), data.item === null ? [] : ["ANLGOUT/1/DELAY/TIME:" + data.item])
        if (data.item !== null)
            compare(part("delayField").text, data.item)
    }

    // A drag produces any value in between; each goes out on the grid.
    function test_delayDrag() {
        openOn("VQ-7K", 0, ["ANLGOUT/1/DELAY/TIME:0.00"])
        screen.tab_isEq = false
        var slider = part("delay")
        var y = slider.height / 2
        var x0 = slider.handleWidth / 2
        mousePress(slider, x0, y)
        for (var i = 1; i <= 9; ++i)
            mouseMove(slider, x0 + i * slider.trackLength / 23.7, y)
        mouseRelease(slider, x0 + 9 * slider.trackLength / 23.7, y)
        var items = outputItems()
        verify(items.length > 3, JSON.stringify(items))
        for (var k = 0; k < items.length; ++k)
            verify(/^ANLGOUT\/1\/DELAY\/TIME:\d{1,3}\.\d[02468]$/.test(items[k]), items[k])
    }

    // A delay set elsewhere while the slider is held is shown at the
    // release; one answering an earlier value of the drag is not.
    function test_delayReportWhileHeld_data() {
        return [
            { tag: "set elsewhere", report: "250.00", shown: "250.00" },
            { tag: "answer to an earlier value", report: "first", shown: "last" }
        ]
    }

    function test_delayReportWhileHeld(data) {
        openOn("VQ-7K", 0, ["ANLGOUT/1/DELAY/TIME:0.00"])
        screen.tab_isEq = false
        var slider = part("delay")
        var y = slider.height / 2
        var x0 = slider.handleWidth / 2
        mousePress(slider, x0, y)
        mouseMove(slider, x0 + slider.trackLength / 10, y)
        mouseMove(slider, x0 + slider.trackLength / 5, y)
        var items = outputItems()
        verify(items.length > 1, JSON.stringify(items))
        var first = items[0].split(":")[1]
        var last = items[items.length - 1].split(":")[1]
        sim.report("ANLGOUT/1/DELAY/TIME:" + (data.report === "first" ? first : data.report))
        compare(part("delayField").text, last)
        mouseRelease(slider, x0 + slider.trackLength / 5, y)
        compare(outputItems(), items)
        compare(part("delayField").text, data.shown === "last" ? last : data.shown)
    }

    function test_switches_data() {
        return [
            { tag: "EQ on", part: "eqSwitch", report: "ANLGOUT/1/EQ/ENABLE:OFF", item: "ANLGOUT/1/EQ/ENABLE:ON" },
            { tag: "EQ off", part: "eqSwitch", report: "ANLGOUT/1/EQ/ENABLE:ON", item: "ANLGOUT/1/EQ/ENABLE:OFF" },
            { tag: "EQ from the delay tab", part: "eqSwitch", delayTab: true,
              report: "ANLGOUT/1/EQ/ENABLE:OFF", item: "ANLGOUT/1/EQ/ENABLE:ON" },
            { tag: "delay on", part: "delaySwitch", report: "ANLGOUT/1/DELAY/ENABLE:OFF", item: "ANLGOUT/1/DELAY/ENABLE:ON" },
            { tag: "limiter on", part: "limiterSwitch", report: "ANLGOUT/1/LIMIT/ENABLE:OFF", item: "ANLGOUT/1/LIMIT/ENABLE:ON" },
            { tag: "phase", part: "phaseButton", report: "ANLGOUT/1/PHASE:NOR", item: "ANLGOUT/1/PHASE:INV" },
            { tag: "phase back", part: "phaseButton", report: "ANLGOUT/1/PHASE:INV", item: "ANLGOUT/1/PHASE:NOR" },
        ]
    }

    function test_switches(data) {
        openOn("VQ-7K", 0, data.report ? [data.report] : [])
        screen.tab_isEq = !data.delayTab
        mouseClick(part(data.part))
        compare(outputItems(), [data.item])
    }

    // The name takes any length (the model cuts it) and no double quote.
    function test_name() {
        openOn("VQ-7K", 1, [])
        // A name the device never gave is no name: the prompt shows.
        compare(part("namePlaceholder").visible, true)
        var field = part("nameField")
        var name = "Stage left fill, upper balcony, row 12"
        typeInto(field, name + "\"")
        compare(field.text, name)
        clickAway()
        verify(!field.activeFocus)
        compare(outputItems(), ["ANLGOUT/2/NAME:\"" + name + "\""])
    }

    function test_nameIsPlainText() {
        openOn("VQ-7K", 0, ["ANLGOUT/1/NAME:\"<b>x</b>\"", "ANLGOUT/1/ROUTING:<i>y</i>"])
        compare(part("nameField").text, "<b>x</b>")
        compare(part("routingText").textFormat, Text.PlainText)
        compare(part("routingText").text, "<i>y</i>")
    }

    // The tab shown last is shown on the next opening.
    function test_tabMemory() {
        openOn("VQ-7K", 0, [])
        // The desktop build counts as macOS: the tab labels are 15, not 16.
        var labels = ["eqTabLabel", "delayTabLabel"]
        for (var i = 0; i < labels.length; ++i) {
            var px = part(labels[i]).font.pixelSize
            verify(Math.abs(px - 15 * screen.ptSize) < Math.abs(px - 16 * screen.ptSize), labels[i] + " " + px)
        }
        var shown = screen.tab_isEq
        mouseClick(part("tabSwitch"))
        compare(screen.tab_isEq, !shown)
        compare(win.g_tab_isEq, !shown)
        compare(part("eqThumb").visible, shown)
        loader.active = false
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        screen = loader.item
        compare(screen.tab_isEq, !shown)
        mouseClick(part("tabSwitch"))
        compare(win.g_tab_isEq, shown)
    }

    function meterItems(on) {
        var want = []
        for (var i = 1; i <= 16; ++i)
            want.push("ANLGIN/" + i + "/METER/POST:" + on)
        for (i = 1; i <= 16; ++i)
            want.push("DANTEIN/" + i + "/METER:" + on)
        for (i = 1; i <= 4; ++i)
            want.push("MIX/" + i + "/METER:" + on)
        return want
    }

    // The screen arms the post, Dante and mix meters while it is open.
    function test_meterArming() {
        sim.become("VQ-7K", 48000)
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("OutputSettingHost.qml"))
        loader = host.loader
        sim.clear()
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        compare(sim.items(), meterItems("ON"))
        sim.clear()
        loader.active = false
        compare(sim.items(), meterItems("OFF"))
    }
}
