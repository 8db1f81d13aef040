import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../common/FaderEntry.js" as FaderEntry
import "qrc:/ykqml/DelaySteps.js" as DelaySteps

// The OUTPUT page: strips per model, the fader and mute groups, the delay
// box, AES/EBU strips, the channel screen's openers and loader, and that no
// device report goes back out.
TestCase {
    id: testCase
    name: "MsOutput"
    when: windowShown

    property var win
    property var page

    function init() {
        win = UiWindow.open(testCase)
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        page = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, win, name) }
    function inPage(name) { return UiWindow.item(testCase, page, name) }
    function strip(i) { return inPage("outStrip" + i) }
    function inStrip(i, name) { return UiWindow.item(testCase, strip(i), name) }

    // The device logs in and the OUTPUT tab is chosen. The models outlive the
    // window, so the values the tests rely on are reported afresh.
    function open(model, rate) {
        sim.become(model, rate === undefined ? 48000 : rate)
        var family = model === "ZN-7K" ? "AESOUT/" : "ANLGOUT/"
        for (var n = 1; n <= 4; ++n) {
            sim.report(family + n + "/FADER:0.0")
            sim.report(family + n + "/MUTE:OFF")
            sim.report("ANLGOUT/" + n + "/DELAY/TIME:0.00")
            sim.report("ANLGOUT/" + n + "/ROUTING:DISCONNECT")
        }
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item("mu").setVisible(true)
        item("huExpandButton").m_expand = false
        var ms = item("ms")
        if (ms.msloader.m_ldr !== "OUTPUT")
            mouseClick(item("tab_OUTPUT"))
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_OUTPUT"
        }, 5000, "output page shown")
        page = ms.msloader.item
        waitForRendering(win.contentItem)
        sim.clear()
    }

    // Items queued since the last clear, meter switches left out.
    function queued() {
        return sim.items().filter(function (i) { return !/\/METER(\/|:)/.test(i) })
    }

    function typeText(t) {
        for (var i = 0; i < t.length; ++i)
            keyClick(t[i])
    }

    function clickGroup(i) {
        mouseClick(inStrip(i, "group"))
    }

    function visibleStrips() {
        var n = 0
        for (var i = 0; i < 4; ++i)
            if (strip(i).visible)
                ++n
        return n
    }

    function test_stripsPerModel_data() {
        return [
            { tag: "VQ-7K", model: "VQ-7KOUT/E", rate: 48000, strips: 4, aes: false },
            { tag: "VR-5K", model: "VR-5K/E", rate: 48000, strips: 2, aes: false },
            { tag: "ZN-7K 96 kHz", model: "ZN-7K", rate: 96000, strips: 2, aes: true },
            { tag: "ZN-7K 48 kHz", model: "ZN-7K", rate: 48000, strips: 4, aes: true }
        ]
    }

    function test_stripsPerModel(data) {
        open(data.model, data.rate)
        compare(visibleStrips(), data.strips)
        compare(page.stripCount, data.strips)
        compare(inStrip(0, "aesCover").visible, data.aes)
        // On a ZN-7K the cover swallows every tap on the analog boxes.
        mouseClick(inStrip(0, "eqBox"))
        mouseClick(inStrip(0, "limiterBox"))
        compare(page.active, !data.aes)
        compare(queued(), [])
    }

    // The loops stop at the strip count: a hidden output's stale group row
    // takes no part in a grouped mute.
    function test_hiddenRowsLeftOut() {
        open("VR-5K/E")
        win.outputModel.setProperty(2, "group", true)
        win.outputModel.setProperty(3, "group", true)
        sim.report("ANLGOUT/3/MUTE:ON")
        // The first member takes no mute from a hidden row ...
        clickGroup(0)
        compare(queued(), [])
        // ... the second one takes output 1's.
        clickGroup(1)
        compare(queued(), ["ANLGOUT/2/MUTE:OFF"])
        sim.clear()
        mouseClick(inStrip(0, "mute"))
        compare(sim.sent(), ["SET ANLGOUT/1/MUTE:ON ANLGOUT/2/MUTE:ON"])
    }

    function test_groupedMuteOneLine_data() {
        return [
            { tag: "analog", model: "VQ-7KOUT/E", family: "ANLGOUT" },
            { tag: "AES", model: "ZN-7K", family: "AESOUT" }
        ]
    }

    function test_groupedMuteOneLine(data) {
        open(data.model)
        sim.report(data.family + "/3/MUTE:ON")
        clickGroup(0)
        clickGroup(2)
        // Output 3 takes output 1's mute when it joins.
        compare(queued(), [data.family + "/3/MUTE:OFF"])
        sim.report(data.family + "/3/MUTE:OFF")
        clickGroup(1)
        sim.report(data.family + "/2/MUTE:ON")
        sim.clear()
        // Every member gets the opposite of the tapped output, also one
        // that is muted already.
        mouseClick(inStrip(0, "mute"))
        compare(sim.sent(), ["SET " + data.family + "/1/MUTE:ON " + data.family + "/2/MUTE:ON "
                             + data.family + "/3/MUTE:ON"])
        sim.report(data.family + "/1/MUTE:ON")
        sim.report(data.family + "/3/MUTE:ON")
        sim.clear()
        mouseClick(inStrip(2, "mute"))
        compare(sim.sent(), ["SET " + data.family + "/1/MUTE:OFF " + data.family + "/2/MUTE:OFF "
                             + data.family + "/3/MUTE:OFF"])
        sim.clear()
        mouseClick(inStrip(3, "mute"))
        compare(sim.sent(), ["SET " + data.family + "/4/MUTE:ON"])
    }

    function test_groupTakesMute() {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/2/FADER:-20.0")
        clickGroup(1)
        compare(queued(), [])
        sim.report("ANLGOUT/2/MUTE:ON")
        clickGroup(3)
        compare(queued(), ["ANLGOUT/4/MUTE:ON"])
        compare(inStrip(3, "group").m_enable, true)
        // Faders are not aligned.
        compare(strip(3).text_dB, "0.0")
        compare(strip(1).text_dB, "-20.0")
        sim.clear()
        clickGroup(3)
        compare(queued(), [])
        compare(win.outputModel.get(3).group, false)
    }

    // Last value queued for each output's fader.
    function lastFaders(family) {
        var last = {}
        var items = queued()
        var re = new RegExp("^" + family + "/(\\d)/FADER:(.*)$")
        for (var i = 0; i < items.length; ++i) {
            var m = re.exec(items[i])
            if (m)
                last[m[1]] = m[2]
        }
        return last
    }

    // Leader 1 moves; the members keep their offsets from the press, clamp
    // at the top and go to minus infinity past the bottom. A member with no
    // level from the device stays unknown and sends nothing.
    function test_groupMove_data() {
        return [
            { tag: "up 5", model: "VQ-7KOUT/E", family: "ANLGOUT", lead: "-10.0", member: "-20.0", to: -5,
              shown: "-15.0", sent: "-15.0" },
            { tag: "to -inf", model: "VQ-7KOUT/E", family: "ANLGOUT", lead: "-10.0", member: "-20.0", to: "-inf.",
              shown: "-inf.", sent: "-INF" },
            { tag: "clamped at top", model: "VQ-7KOUT/E", family: "ANLGOUT", lead: "-10.0", member: "5.0", to: -2,
              shown: "10.0", sent: "10.0" },
            { tag: "AES", model: "ZN-7K", family: "AESOUT", lead: "-10.0", member: "-20.0", to: -5,
              shown: "-15.0", sent: "-15.0" },
            { tag: "member unknown", model: "VQ-7KOUT/E", family: "ANLGOUT", lead: "-10.0", member: "", to: -5,
              shown: "---", sent: undefined }
        ]
    }

    function test_groupMove(data) {
        open(data.model)
        sim.report(data.family + "/1/FADER:" + data.lead)
        sim.report(data.family + "/2/FADER:" + data.member)
        clickGroup(0)
        clickGroup(1)
        sim.clear()
        var knob = inStrip(0, "knobArea")
        mousePress(knob, knob.width / 2, knob.height / 2)
        verify(strip(1).faderPressed)
        compare(page.federGroupMaster, 0)
        strip(0).faderdBChange(data.to)
        compare(strip(1).text_dB, data.shown)
        // A report after the move while the group is held moves nothing
        // until the release, which shows it.
        sim.report(data.family + "/2/FADER:-30.0")
        compare(strip(1).text_dB, data.shown)
        mouseRelease(knob, knob.width / 2, knob.height / 2)
        compare(page.federGroupMaster, -1)
        verify(!strip(1).faderPressed)
        compare(strip(1).text_dB, "-30.0")
        compare(lastFaders(data.family)["2"], data.sent)
        compare(lastFaders(data.family)["3"], undefined)
    }

    // A level typed while the device reports on the held strips: Enter
    // sends it and the group follows. The end of the edit shows the reports
    // that waited (released); the device's answers then move the strips
    // (shown). Output 1 leads; reports come for outputs 1 and 2 while it is
    // typed.
    function test_typedWhileReported_data() {
        return [
            { tag: "Enter", typed: "-10", end: "enter", sent: ["ANLGOUT/1/FADER:-10.0"],
              released: ["-30.0", "-8.0"], shown: ["-10.0", "-8.0"] },
            { tag: "Escape", typed: "-10", end: "escape", sent: [], shown: ["-30.0", "-8.0"] },
            { tag: "group Enter", group: true, typed: "-10", end: "enter",
              sent: ["ANLGOUT/1/FADER:-10.0", "ANLGOUT/2/FADER:-15.0"], released: ["-30.0", "-8.0"],
              shown: ["-10.0", "-15.0"] },
            { tag: "group Escape", group: true, typed: "-10", end: "escape", sent: [], shown: ["-30.0", "-8.0"] },
        ]
    }

    function test_typedWhileReported(data) {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/2/FADER:-5.0")
        if (data.group) {
            clickGroup(0)
            clickGroup(1)
        }
        sim.clear()
        FaderEntry.type(testCase, win, inStrip(0, "dbText"), data.typed, function () {
            sim.report("ANLGOUT/1/FADER:-30.0")
            sim.report("ANLGOUT/2/FADER:-8.0")
        }, data.end)
        compare(queued().sort(), data.sent)
        verify(!strip(0).faderPressed && !strip(1).faderPressed)
        var released = data.released || data.shown
        compare([strip(0).text_dB, strip(1).text_dB], released)
        for (var i = 0; i < data.sent.length; ++i)
            sim.report(data.sent[i])
        compare([strip(0).text_dB, strip(1).text_dB], data.shown)
    }

    // No level or threshold from the device: shown as unknown, and the
    // strip's step buttons send nothing.
    function test_unknownLevelAndThreshold() {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/3/FADER:")
        compare(strip(2).text_dB, "---")
        compare(inStrip(2, "thresholdText").text, "---dB")
        mouseClick(inStrip(2, "faderUp"))
        mouseClick(inStrip(2, "faderDown"))
        compare(queued(), [])
        compare(strip(2).text_dB, "---")
        sim.report("ANLGOUT/3/LIMIT/THRE:-12")
        compare(inStrip(2, "thresholdText").text, "-12dB")
    }

    function test_faderButtonsMoveGroup() {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/2/FADER:-5.0")
        clickGroup(0)
        clickGroup(1)
        sim.clear()
        mouseClick(inStrip(0, "faderUp"))
        compare(queued().sort(), ["ANLGOUT/1/FADER:0.1", "ANLGOUT/2/FADER:-4.9"])
    }

    // Reports are shown, never written back; a report that is no level
    // leaves the last good one, and a held fader takes none.
    function test_faderReports_data() {
        return [
            { tag: "ERR1", model: "VQ-7KOUT/E", report: "ANLGOUT/1/FADER:ERR1", shown: "-10.0" },
            { tag: "empty is unknown", model: "VQ-7KOUT/E", report: "ANLGOUT/1/FADER:", shown: "---" },
            { tag: "plain -10", model: "VQ-7KOUT/E", before: "ANLGOUT/1/FADER:-3.0", report: "ANLGOUT/1/FADER:-10",
              shown: "-10.0" },
            { tag: "over the top", model: "VQ-7KOUT/E", report: "ANLGOUT/1/FADER:12.0", shown: "10.0" },
            { tag: "AES -12.0", model: "ZN-7K", report: "AESOUT/1/FADER:-12.0", shown: "-12.0" },
            { tag: "AES ERR1", model: "ZN-7K", report: "AESOUT/1/FADER:ERR1", shown: "-10.0" },
            { tag: "held", model: "VQ-7KOUT/E", held: true, report: "ANLGOUT/1/FADER:-30.0", shown: "-10.0" }
        ]
    }

    function test_faderReports(data) {
        open(data.model)
        var family = data.model === "ZN-7K" ? "AESOUT" : "ANLGOUT"
        sim.report(data.before ? data.before : family + "/1/FADER:-10.0")
        if (!data.before)
            compare(strip(0).text_dB, "-10.0")
        var knob = inStrip(0, "knobArea")
        if (data.held)
            mousePress(knob, knob.width / 2, knob.height / 2)
        sim.report(data.report)
        compare(strip(0).text_dB, data.shown)
        if (data.held)
            mouseRelease(knob, knob.width / 2, knob.height / 2)
        compare(queued(), [])
    }

    // The strip's own fader still sends once the operator moves it.
    function test_faderDragSends() {
        open("VQ-7KOUT/E")
        var knob = inStrip(2, "knobArea")
        mouseDrag(knob, knob.width / 2, knob.height / 2, 0, 600 * win.ptSize)
        compare(strip(2).text_dB, "-inf.")
        verify(sim.sent().indexOf("SET ANLGOUT/3/FADER:-INF") >= 0, sim.sent().join(" | "))
        verify(queued().every(function (i) { return i.startsWith("ANLGOUT/3/FADER:") }), queued().join(" | "))
    }

    // --- delay box -----------------------------------------------------

    function delayField(i) { return inStrip(i, "delayField") }

    function typeDelay(field, text) {
        mouseClick(field)
        verify(field.activeFocus)
        field.selectAll()
        if (text === "")
            keyClick(Qt.Key_Backspace)
        else
            typeText(text)
        keyClick(Qt.Key_Return)
    }

    function test_delayReportShown_data() {
        return [
            { tag: "12.5", report: "12.5", shown: "12.50", up: "12.52" },
            { tag: "300", report: "300", shown: "300.00", up: "300.00" },
            { tag: "ERR1 keeps", report: "ERR1", shown: "12.50", up: "12.52" },
            { tag: "empty is unknown", report: "", shown: "", up: null },
            // A text that is no number is no delay: the box does not keep
            // one the device no longer holds, and nothing steps from it.
            { tag: "NaN is none", report: "NaN", shown: "", up: null },
            { tag: "word is none", report: "abc", shown: "", up: null }
        ]
    }

    function test_delayReportShown(data) {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/1/DELAY/TIME:12.50")
        sim.report("ANLGOUT/1/DELAY/TIME:" + data.report)
        compare(delayField(0).text, data.shown)
        compare(queued(), [])
        // The steppers work from the reported delay, and not at all from
        // no value.
        mouseClick(inStrip(0, "delayUp"))
        compare(queued(), data.up === null ? [] : ["ANLGOUT/1/DELAY/TIME:" + data.up])
    }

    // Typed values go out with two decimals; what the pattern does not take
    // whole puts the reported value back and sends nothing.
    function test_delayTyped_data() {
        return [
            { tag: "12.5", typed: "12.5", shown: "12.50", sent: ["ANLGOUT/2/DELAY/TIME:12.50"] },
            { tag: "2.", typed: "2.", shown: "2.00", sent: ["ANLGOUT/2/DELAY/TIME:2.00"] },
            { tag: "0", typed: "0", shown: "0.00", sent: ["ANLGOUT/2/DELAY/TIME:0.00"] },
            { tag: "300.00", typed: "300.00", shown: "300.00", sent: ["ANLGOUT/2/DELAY/TIME:300.00"] },
            { tag: "12.55 refused", typed: "12.55", shown: "12.50", sent: ["ANLGOUT/2/DELAY/TIME:12.50"] },
            { tag: "301 refused", typed: "301", shown: "30.00", sent: ["ANLGOUT/2/DELAY/TIME:30.00"] },
            { tag: "300 not whole", typed: "300", shown: "7.40", sent: [] },
            { tag: "empty", typed: "", shown: "7.40", sent: [] },
            { tag: "minus refused", typed: "-", shown: "7.40", sent: [] },
            { tag: "unchanged", typed: "7.40", shown: "7.40", sent: [] }
        ]
    }

    function test_delayTyped(data) {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/2/DELAY/TIME:7.4")
        compare(delayField(1).text, "7.40")
        typeDelay(delayField(1), data.typed)
        compare(delayField(1).text, data.shown)
        compare(queued(), data.sent)
        verify(!delayField(1).activeFocus)
    }

    // Leaving the field commits like Return.
    function test_delayCommitOnFocusLoss() {
        open("VQ-7KOUT/E")
        var field = delayField(0)
        mouseClick(field)
        field.selectAll()
        typeText("45.1")
        compare(queued(), [])
        // The first click elsewhere only ends the edit.
        mouseClick(inStrip(2, "mute"))
        compare(queued(), ["ANLGOUT/1/DELAY/TIME:45.10"])
    }

    function test_delaySteps_data() {
        return [
            { tag: "up 12.50", at: "12.50", button: "delayUp", sent: "12.52" },
            { tag: "down 12.50", at: "12.50", button: "delayDown", sent: "12.48" },
            { tag: "up 300.00", at: "300.00", button: "delayUp", sent: "300.00" },
            { tag: "down 0.00", at: "0.00", button: "delayDown", sent: "0.00" },
            { tag: "up off grid", at: "12.3", button: "delayUp", sent: "12.32" }
        ]
    }

    function test_delaySteps(data) {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/3/DELAY/TIME:" + data.at)
        mouseClick(inStrip(2, data.button))
        compare(queued(), ["ANLGOUT/3/DELAY/TIME:" + data.sent])
        // The field waits for the device.
        compare(delayField(2).text, (Number(data.at)).toFixed(2))
    }

    // The digit steppers of the channel screen, as one pure function.
    function test_digitSteppers_data() {
        var W = DelaySteps.WHOLE, T = DelaySteps.TENTHS, H = DelaySteps.HUNDREDTHS
        return [
            { tag: "whole up drops decimals", v: 12.34, digit: W, up: true, out: "13.00" },
            { tag: "whole down", v: 12.34, digit: W, up: false, out: "11.00" },
            { tag: "whole up at top", v: 300, digit: W, up: true, out: "300.00" },
            { tag: "whole down at 0", v: 0.5, digit: W, up: false, out: "0.00" },
            { tag: "tenths down at x.0", v: 12.0, digit: T, up: false, out: "11.90" },
            { tag: "tenths up carries", v: 12.96, digit: T, up: true, out: "13.00" },
            { tag: "tenths up drops hundredths", v: 12.34, digit: T, up: true, out: "12.40" },
            { tag: "tenths down at 0", v: 0.04, digit: T, up: false, out: "0.00" },
            { tag: "hundredths up", v: 12.38, digit: H, up: true, out: "12.40" },
            { tag: "hundredths down", v: 12.30, digit: H, up: false, out: "12.28" },
            { tag: "hundredths up at top", v: 300, digit: H, up: true, out: "300.00" },
            { tag: "hundredths from a drag", v: 12.280000000000001, digit: H, up: true, out: "12.30" },
            { tag: "odd hundredths snap", v: 12.33, digit: H, up: true, out: "12.36" },
            { tag: "not a number", v: NaN, digit: H, up: true, out: "" }
        ]
    }

    function test_digitSteppers(data) {
        compare(DelaySteps.steppedText(data.v, data.digit, data.up), data.out)
    }

    function test_digitsShown() {
        compare(DelaySteps.digitsOf(12.38), ["12", "3", "8"])
        compare(DelaySteps.digitsOf(0), ["0", "0", "0"])
        compare(DelaySteps.digitsOf(300), ["300", "0", "0"])
    }

    // --- AES/EBU strips --------------------------------------------------

    function test_aesRename() {
        open("ZN-7K", 96000)
        sim.report("AESOUT/2/NAME:\"Foyer\"")
        compare(inStrip(1, "name").text, "Foyer")
        var entry = item("textInputScreenLoader")
        mouseClick(inStrip(1, "nameArea"))
        tryCompare(entry, "status", Loader.Ready)
        compare(entry.m_text, "Change AES/EBU Output 2 Name:")
        compare(entry.m_maxlength, 16)
        var field = UiWindow.item(testCase, entry.item, "textInputField")
        compare(field.text, "Foyer")
        mouseClick(field)
        field.selectAll()
        typeText("abcdefghijklmnopq")
        compare(field.text, "abcdefghijklmnop")
        mouseClick(UiWindow.item(testCase, entry.item, "btn_OK"))
        mouseClick(UiWindow.item(testCase, entry.item, "btn_OK"))
        compare(queued(), ["AESOUT/2/NAME:\"abcdefghijklmnop\""])
    }

    function test_analogNameTapOpensNothing() {
        open("VQ-7KOUT/E")
        mouseClick(inStrip(0, "nameArea"))
        compare(item("textInputScreenLoader").active, false)
    }

    function test_nameIsPlainText_data() {
        return [
            { tag: "analog", model: "VQ-7KOUT/E", report: "ANLGOUT/1/NAME:\"<b>x</b>\"" },
            { tag: "AES", model: "ZN-7K", report: "AESOUT/1/NAME:\"<b>x</b>\"" }
        ]
    }

    function test_nameIsPlainText(data) {
        open(data.model)
        sim.report(data.report)
        var name = inStrip(0, "name")
        compare(name.text, "<b>x</b>")
        compare(name.textFormat, Text.PlainText)
    }

    // --- the channel screen's openers and loader -----------------------

    function test_openers_data() {
        return [
            { tag: "EQ box", n: 1, name: "eqBox" },
            { tag: "limiter box", n: 2, name: "limiterBox" },
            { tag: "DELAY lamp", n: 3, name: "delayToggle" }
        ]
    }

    function test_openers(data) {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/" + (data.n + 1) + "/DELAY/ENABLE:OFF")
        var loader = inPage("outputSettingLoader")
        mouseClick(inStrip(data.n, data.name))
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.currentOutputNumber, data.n)
        verify(page.active)
        verify(!item("mu").visible)
        // Opening never switches anything on the output (meters aside).
        compare(queued().filter(function (i) { return i.startsWith("ANLGOUT/") }), [])
        loader.active = false
        verify(item("mu").visible)
    }

    // Stepping the screen to output 2 arms the meter of the bus that feeds it,
    // and only when the routing names a bus of this device.
    function test_sourceMixArming_data() {
        return [
            { tag: "MIX2", routing: "MIX2", items: ["MIX/2/METER:ON"] },
            { tag: "MIX4", routing: "MIX4", items: ["MIX/4/METER:ON"] },
            { tag: "MIX0", routing: "MIX0", items: [] },
            { tag: "MIX9", routing: "MIX9", items: [] },
            { tag: "MIX12", routing: "MIX12", items: [] },
            { tag: "MIX", routing: "MIX", items: [] },
            { tag: "DANTE1", routing: "DANTE1", items: [] },
            { tag: "DISCONNECT", routing: "DISCONNECT", items: [] },
            { tag: "ERR1", routing: "ERR1", items: [] }
        ]
    }

    function test_sourceMixArming(data) {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/2/ROUTING:" + data.routing)
        var loader = inPage("outputSettingLoader")
        mouseClick(inStrip(0, "eqBox"))
        tryCompare(loader, "status", Loader.Ready)
        sim.clear()
        mouseClick(UiWindow.item(testCase, loader.item, "nextArrow"))
        compare(loader.currentOutputNumber, 1)
        compare(sim.items().filter(function (i) { return i.startsWith("MIX/") }), data.items)
    }

    function test_sourceMixArmedOnOpen() {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/3/ROUTING:MIX3")
        var loader = inPage("outputSettingLoader")
        mouseClick(inStrip(2, "limiterBox"))
        tryCompare(loader, "status", Loader.Ready)
        verify(sim.items().indexOf("MIX/3/METER:ON") >= 0, sim.items().join(" | "))
    }

    function openScreen(i) {
        var loader = inPage("outputSettingLoader")
        mouseClick(inStrip(i, "eqBox"))
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    // The channel screen leads the group like a strip; each output's level
    // goes out once (the screen's own strip waits for the device).
    function test_screenLeadsGroup() {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/2/FADER:-20.0")
        clickGroup(0)
        clickGroup(1)
        var screen = openScreen(0)
        sim.clear()
        var box = UiWindow.item(testCase, screen, "dbText")
        mouseClick(box)
        verify(box.activeFocus)
        box.selectAll()
        typeText("-12")
        compare(queued(), [])
        keyClick(Qt.Key_Return)
        compare(queued().sort(), ["ANLGOUT/1/FADER:-12.0", "ANLGOUT/2/FADER:-32.0"])
        compare(page.federGroupMaster, -1)
        verify(!strip(1).faderPressed)
        verify(!screen.faderPressed)
    }

    // The screen leads the group while the device reports: once the press
    // ends every grouped strip, the open output's own included, shows the
    // reported level (the leader's moves no other fader), and the next step
    // goes on from there.
    function test_screenLeadReportsWhileHeld() {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/2/FADER:-20.0")
        clickGroup(0)
        clickGroup(1)
        var screen = openScreen(0)
        sim.clear()
        var knob = UiWindow.item(testCase, screen, "knobArea")
        mousePress(knob, knob.width / 2, knob.height / 2)
        verify(strip(0).faderPressed && strip(1).faderPressed)
        screen.faderdBChange(-6.0)
        compare(lastFaders("ANLGOUT"), { "1": "-6.0", "2": "-26.0" })
        sim.report("ANLGOUT/1/FADER:-6.5")
        sim.report("ANLGOUT/2/FADER:-25.5")
        compare(strip(0).text_dB, "0.0")
        compare(strip(1).text_dB, "-26.0")
        sim.clear()
        mouseRelease(knob, knob.width / 2, knob.height / 2)
        compare(screen.text_dB, "-6.5")
        compare(strip(0).text_dB, "-6.5")
        compare(strip(1).text_dB, "-25.5")
        compare(queued(), [])

        mouseClick(UiWindow.item(testCase, screen, "btn_close"))
        tryCompare(inPage("outputSettingLoader"), "status", Loader.Null)
        mouseClick(inStrip(0, "faderUp"))
        compare(queued().sort(), ["ANLGOUT/1/FADER:-6.4", "ANLGOUT/2/FADER:-25.4"])
    }

    // The channel screen's typed level goes out though the device reported
    // on the held output while it was typed; the group follows it. The end
    // of the edit shows the report that waited, the answer after it.
    function test_screenTypedWhileReported() {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/2/FADER:-20.0")
        clickGroup(0)
        clickGroup(1)
        var screen = openScreen(0)
        sim.clear()
        FaderEntry.type(testCase, win, UiWindow.item(testCase, screen, "dbText"), "-12", function () {
            sim.report("ANLGOUT/1/FADER:-30.0")
        }, "enter")
        compare(queued().sort(), ["ANLGOUT/1/FADER:-12.0", "ANLGOUT/2/FADER:-32.0"])
        compare(screen.text_dB, "-30.0")
        compare(strip(1).text_dB, "-32.0")
        sim.report("ANLGOUT/1/FADER:-12.0")
        compare(screen.text_dB, "-12.0")
    }

    function test_screenMuteAndGroup() {
        open("VQ-7KOUT/E")
        sim.report("ANLGOUT/3/MUTE:ON")
        clickGroup(2)
        var screen = openScreen(0)
        sim.clear()
        // GROUP on the screen copies output 3's mute to output 1.
        mouseClick(UiWindow.item(testCase, screen, "groupButton"))
        compare(queued(), ["ANLGOUT/1/MUTE:ON"])
        verify(win.outputModel.get(0).group)
        sim.report("ANLGOUT/1/MUTE:ON")
        sim.clear()
        mouseClick(UiWindow.item(testCase, screen, "muteButton"))
        compare(sim.sent(), ["SET ANLGOUT/1/MUTE:OFF ANLGOUT/3/MUTE:OFF"])
        // Ungrouped, the screen's mute is its own output's only.
        mouseClick(UiWindow.item(testCase, screen, "groupButton"))
        verify(!win.outputModel.get(0).group)
        sim.clear()
        mouseClick(UiWindow.item(testCase, screen, "muteButton"))
        compare(sim.sent(), ["SET ANLGOUT/1/MUTE:OFF"])
    }

    // The loader covers the whole content area, whatever the page's offset.
    function test_loaderCoversContent() {
        open("VQ-7KOUT/E")
        var loader = inPage("outputSettingLoader")
        var content = item("content")
        var origin = loader.mapToItem(content, 0, 0)
        fuzzyCompare(origin.x, 0, 0.5)
        fuzzyCompare(origin.y, 0, 0.5)
        fuzzyCompare(loader.width, content.width, 0.5)
        fuzzyCompare(loader.height, content.height, 0.5)
    }
}
