import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../common/FaderEntry.js" as FaderEntry
import "../common/Interruptions.js" as Interruptions

// The INPUT page: strips per model, what each strip gesture queues, that no
// device report goes back out, typed trims, the fader and mute groups, and
// the channel screen's loader.
TestCase {
    id: testCase
    name: "MsInput"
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
    function strip(n) { return inPage("inputStrip" + n) }
    function inStrip(n, name) { return UiWindow.item(testCase, strip(n), name) }

    // The device logs in and the INPUT tab is chosen, as after a login. The
    // models outlive the window, so the values the tests rely on are
    // reported afresh, but for the keys in `unreported` ("FADER", "MUTE",
    // "TRIM", "SEL"), which stay unreported as after a real login.
    function open(model, rate, unreported) {
        sim.become(model, rate === undefined ? 48000 : rate)
        var reported = function (key) { return !unreported || unreported.indexOf(key) < 0 }
        for (var n = 1; n <= 4; ++n) {
            var family = model === "ZN-7K" ? "AESIN/" : "ANLGIN/"
            if (reported("FADER"))
                sim.report(family + n + "/FADER:0.0")
            if (reported("MUTE"))
                sim.report(family + n + "/MUTE:OFF")
            if (reported("TRIM"))
                sim.report("ANLGIN/" + n + "/TRIM:0.0")
            if (reported("SEL"))
                sim.report("ANLGIN/" + n + "/SEL:LINE")
        }
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item("mu").setVisible(true)
        item("huExpandButton").m_expand = false
        var ms = item("ms")
        if (ms.msloader.m_ldr !== "INPUT")
            mouseClick(item("tab_INPUT"))
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_INPUT"
        }, 5000, "input page shown")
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

    // Replaces a field's text by typing, then presses Enter.
    function typeInto(field, text) {
        mouseClick(field)
        verify(field.activeFocus, field.objectName + " focused")
        field.selectAll()
        if (text === "")
            keyClick(Qt.Key_Backspace)
        else
            typeText(text)
        keyClick(Qt.Key_Return)
    }

    function visibleStrips() {
        var n = 0
        for (var i = 1; i <= 4; ++i)
            if (strip(i).visible)
                ++n
        return n
    }

    function test_stripsPerModel_data() {
        return [
            { tag: "VR-7K", model: "VR-7KIN/E", rate: 48000, strips: 4 },
            { tag: "VR-5K", model: "VR-5K/E", rate: 48000, strips: 2 },
            { tag: "ZN-7K 96 kHz", model: "ZN-7K", rate: 96000, strips: 2 },
            { tag: "ZN-7K 48 kHz", model: "ZN-7K", rate: 48000, strips: 4 }
        ]
    }

    function test_stripsPerModel(data) {
        open(data.model, data.rate)
        compare(visibleStrips(), data.strips)
        compare(inPage("stageBoxGrid").visible, false)
        var aes = data.model === "ZN-7K"
        compare(inStrip(1, "aesCover").visible, aes)
        // A tap on the summary opens the channel screen, except on an AES strip.
        mouseClick(inStrip(1, "settingsBox1"))
        mouseClick(inStrip(1, "settingsBox2"))
        compare(inPage("inputSettingLoader").active, !aes)
        compare(page.active, !aes)
        compare(queued(), [])
    }

    function test_stageBoxStrips() {
        open("RP-53N")
        var grid = inPage("stageBoxGrid")
        verify(grid.visible)
        for (var i = 1; i <= 16; ++i)
            compare(strip(i).currentInputNumber, i - 1)
        compare(findChild(page, "inputStrip17"), null)
    }

    // Values the device already holds are shown on creation; nothing goes out,
    // not even a fader text the strip writes differently.
    function test_completionQueuesNothing() {
        open("VR-7KIN/E")
        sim.report("ANLGIN/1/FADER:12.0")
        sim.report("ANLGIN/2/FADER:-INF")
        sim.report("ANLGIN/3/TRIM:+5.5")
        sim.report("ANLGIN/1/MUTE:ON")
        mouseClick(item("tab_SETTINGS"))
        mouseClick(item("tab_INPUT"))
        var ms = item("ms")
        tryVerify(function () { return ms.msloader.item && ms.msloader.item.objectName === "page_INPUT" })
        page = ms.msloader.item
        compare(inStrip(1, "fader").text_dB, "10.0")
        compare(inStrip(2, "fader").text_dB, "-inf.")
        compare(inStrip(3, "trimField").text, "5.5")
        compare(inStrip(1, "mute").value, true)
        verify(strip(1).faderCompFlag)
        compare(queued(), [])
    }

    function test_dragToBottomSendsInf() {
        open("VR-7KIN/E")
        var knob = inStrip(3, "knobArea")
        mouseDrag(knob, knob.width / 2, knob.height / 2, 0, 600 * win.ptSize)
        compare(inStrip(3, "fader").text_dB, "-inf.")
        verify(sim.sent().indexOf("SET ANLGIN/3/FADER:-INF") >= 0, sim.sent().join(" | "))
        verify(queued().every(function (i) { return i.startsWith("ANLGIN/3/FADER:") }), queued().join(" | "))
    }

    // Reports are shown, never written back.
    function test_reportsNotEchoed_data() {
        return [
            { tag: "AES fader", model: "ZN-7K", report: "AESIN/2/FADER:-10.0", n: 2, name: "fader",
              property: "text_dB", shown: "-10.0" },
            { tag: "reformatted fader", model: "VR-7KIN/E", report: "ANLGIN/3/FADER:12.0", n: 3, name: "fader",
              property: "text_dB", shown: "10.0" },
            { tag: "ERR fader", model: "VR-7KIN/E", before: "ANLGIN/3/FADER:-5.0", report: "ANLGIN/3/FADER:ERR1",
              n: 3, name: "fader", property: "text_dB", shown: "-5.0" },
            { tag: "empty fader is unknown", model: "VR-7KIN/E", before: "ANLGIN/3/FADER:-5.0",
              report: "ANLGIN/3/FADER:", n: 3, name: "fader", property: "text_dB", shown: "---" },
            { tag: "line trim", model: "VR-7KIN/E", report: "ANLGIN/2/TRIM:12.0", n: 2, name: "trimField",
              property: "text", shown: "12.0" }
        ]
    }

    function test_reportsNotEchoed(data) {
        open(data.model)
        if (data.before)
            sim.report(data.before)
        sim.report(data.report)
        compare(inStrip(data.n, data.name)[data.property], data.shown)
        compare(sim.items(), [])
    }

    // A device name is text, never markup.
    function test_nameIsPlainText_data() {
        return [
            { tag: "analog", model: "VR-7KIN/E", report: "ANLGIN/1/NAME:\"<img src=qrc:/none.png>\"" },
            { tag: "AES", model: "ZN-7K", report: "AESIN/1/NAME:\"<img src=qrc:/none.png>\"" }
        ]
    }

    function test_nameIsPlainText(data) {
        open(data.model)
        sim.report(data.report)
        var name = inStrip(1, "name")
        compare(name.text, "<img src=qrc:/none.png>")
        compare(name.textFormat, Text.PlainText)
    }

    // A typed trim is completed, then sent only when the channel's range takes
    // it whole; anything else shows the device's value again.
    function test_typedTrim_data() {
        return [
            { tag: "line 5", model: "VR-7KIN/E", sel: "LINE", trim: "0.0", typed: "5", sent: "5.0" },
            { tag: "line 5.", model: "VR-7KIN/E", sel: "LINE", trim: "0.0", typed: "5.", sent: "5.0" },
            { tag: "line -10", model: "VR-7KIN/E", sel: "LINE", trim: "0.0", typed: "-10", sent: "-10.0" },
            { tag: "line -", model: "VR-7KIN/E", sel: "LINE", trim: "2.5", typed: "-", sent: "" },
            { tag: "line empty", model: "VR-7KIN/E", sel: "LINE", trim: "2.5", typed: "", sent: "" },
            { tag: "line unchanged", model: "VR-7KIN/E", sel: "LINE", trim: "2.5", typed: "2.5", sent: "" },
            { tag: "mic VR-5K 36.5", model: "VR-5K/E", sel: "MIC", trim: "0.0", typed: "36.5", sent: "36.5" },
            { tag: "mic VR-7K 33", model: "VR-7KIN/E", sel: "MIC", trim: "0.0", typed: "33", sent: "33.0" },
            { tag: "mic VR-7K 36.5 cut", model: "VR-7KIN/E", sel: "MIC", trim: "0.0", typed: "36.5", sent: "3.5" },
            { tag: "mic 0", model: "VR-7KIN/E", sel: "MIC", trim: "5.0", typed: "0", sent: "0.0" }
        ]
    }

    function test_typedTrim(data) {
        open(data.model)
        sim.report("ANLGIN/2/SEL:" + data.sel)
        sim.report("ANLGIN/2/TRIM:" + data.trim)
        sim.clear()
        var field = inStrip(2, "trimField")
        compare(field.text, data.trim)
        typeInto(field, data.typed)
        verify(!field.activeFocus)
        if (data.sent === "") {
            compare(queued(), [])
            compare(field.text, data.trim)
        } else {
            compare(queued(), ["ANLGIN/2/TRIM:" + data.sent])
            compare(field.text, data.sent)
        }
    }

    // A click on an unreported trim starts an empty entry: the typed value
    // goes out, also one equal to the start value.
    function test_typedTrimFromUnknown_data() {
        return [
            { tag: "5", typed: "5", sent: ["ANLGIN/2/TRIM:5.0"] },
            { tag: "0", typed: "0", sent: ["ANLGIN/2/TRIM:0.0"] },
            { tag: "nothing", typed: "", sent: [] }
        ]
    }

    function test_typedTrimFromUnknown(data) {
        open("VR-7KIN/E", undefined, ["TRIM"])
        var field = inStrip(2, "trimField")
        compare(field.text, "---")
        mouseClick(field)
        typeText(data.typed)
        keyClick(Qt.Key_Return)
        compare(queued(), data.sent)
        if (data.sent.length === 0)
            compare(field.text, "---")
    }

    // Focus loss settles an edit as Enter does.
    function test_trimCommitsOnFocusLoss() {
        open("VR-7KIN/E")
        sim.report("ANLGIN/1/SEL:LINE")
        sim.clear()
        var field = inStrip(1, "trimField")
        mouseClick(field)
        field.selectAll()
        typeText("-")
        mouseClick(win.contentItem, win.width - 5, win.height - 5)
        verify(!field.activeFocus)
        compare(field.text, "0.0")
        mouseClick(field)
        field.selectAll()
        typeText("-3")
        mouseClick(win.contentItem, win.width - 5, win.height - 5)
        compare(queued(), ["ANLGIN/1/TRIM:-3.0"])
    }

    function test_trimButtons_data() {
        return [
            { tag: "line up", sel: "LINE", trim: "2.5", button: "trimUp", sent: ["ANLGIN/1/TRIM:3.0"] },
            { tag: "line down", sel: "LINE", trim: "-9.5", button: "trimDown", sent: ["ANLGIN/1/TRIM:-10.0"] },
            { tag: "line top", sel: "LINE", trim: "10.0", button: "trimUp", sent: [] },
            { tag: "mic bottom", sel: "MIC", trim: "0.0", button: "trimDown", sent: [] },
            { tag: "mic top", sel: "MIC", trim: "33.0", button: "trimUp", sent: [] },
            // A step goes from what the device holds: neither from a typed
            // trim it has not answered yet, nor from a guess for a text
            // that is no number.
            { tag: "after a typed trim", sel: "LINE", trim: "2.0", typed: "5", button: "trimUp",
              sent: ["ANLGIN/1/TRIM:2.5"] },
            { tag: "no number", sel: "LINE", trim: "abc", button: "trimUp", sent: [] }
        ]
    }

    function test_trimButtons(data) {
        open("VR-7KIN/E")
        sim.report("ANLGIN/1/SEL:" + data.sel)
        sim.report("ANLGIN/1/TRIM:" + data.trim)
        sim.clear()
        if (data.typed) {
            typeInto(inStrip(1, "trimField"), data.typed)
            sim.clear()
        }
        mouseClick(inStrip(1, data.button))
        compare(queued(), data.sent)
        if (isNaN(parseFloat(data.trim)))
            verify(!inStrip(1, "trimLevel").visible, "no bar for a trim that is no number")
    }

    function clickGroup(n) {
        mouseClick(inStrip(n, "group"))
    }

    function test_groupedMuteOneLine() {
        open("VR-7KIN/E")
        clickGroup(1)
        clickGroup(3)
        verify(win.inputModel.get(0).group && win.inputModel.get(2).group)
        sim.clear()
        mouseClick(inStrip(3, "mute"))
        compare(sim.sent(), ["SET ANLGIN/1/MUTE:ON ANLGIN/3/MUTE:ON"])
        sim.clear()
        mouseClick(inStrip(2, "mute"))
        compare(sim.sent(), ["SET ANLGIN/2/MUTE:ON"])
    }

    function test_groupTakesMute_data() {
        return [
            { tag: "analog", model: "VR-7KIN/E", family: "ANLGIN" },
            { tag: "AES", model: "ZN-7K", family: "AESIN" }
        ]
    }

    function test_groupTakesMute(data) {
        open(data.model)
        clickGroup(1)
        compare(queued(), [])
        sim.report(data.family + "/1/MUTE:ON")
        clickGroup(2)
        compare(queued(), [data.family + "/2/MUTE:ON"])
        compare(inStrip(2, "group").m_enable, true)
        sim.clear()
        clickGroup(2)
        compare(queued(), [])
        compare(win.inputModel.get(1).group, false)
    }

    // No mute read at login: joining a group sends no mute, the mute looks
    // unknown, and a press mutes (the whole group with one line).
    function test_unreadMute_data() {
        return [
            { tag: "analog", model: "VR-7KIN/E", family: "ANLGIN" },
            { tag: "AES", model: "ZN-7K", family: "AESIN" }
        ]
    }

    function test_unreadMute(data) {
        open(data.model, 48000, ["MUTE"])
        var mute = inStrip(2, "mute")
        compare(mute.known, false)
        compare(UiWindow.item(testCase, mute, "muteImage").opacity, 0.3)
        clickGroup(1)
        clickGroup(2)
        compare(queued(), [])
        mouseClick(mute)
        compare(sim.sent(), ["SET " + data.family + "/1/MUTE:ON " + data.family + "/2/MUTE:ON"])
        sim.clear()
        clickGroup(2)
        mouseClick(mute)
        compare(queued(), [data.family + "/2/MUTE:ON"])
        sim.report(data.family + "/2/MUTE:ON")
        compare(mute.known, true)
        compare(UiWindow.item(testCase, mute, "muteImage").opacity, 1)
        sim.clear()
        mouseClick(mute)
        compare(queued(), [data.family + "/2/MUTE:OFF"])
    }

    // Last value queued for each channel's fader.
    function lastFaders() {
        var last = {}
        var items = queued()
        for (var i = 0; i < items.length; ++i) {
            var m = /^ANLGIN\/(\d)\/FADER:(.*)$/.exec(items[i])
            if (m)
                last[m[1]] = m[2]
        }
        return last
    }

    function test_groupDragFromPressLevels() {
        open("VR-7KIN/E")
        sim.report("ANLGIN/2/FADER:-5.0")
        sim.report("ANLGIN/3/FADER:-INF")
        sim.report("ANLGIN/4/FADER:-20.0")
        clickGroup(1)
        clickGroup(2)
        clickGroup(3)
        sim.clear()
        var knob = inStrip(1, "knobArea")
        mousePress(knob, knob.width / 2, knob.height / 2)
        verify(strip(2).faderPressed && strip(3).faderPressed)
        compare(page.federGroupMaster, 0)
        mouseMove(knob, knob.width / 2, knob.height / 2 - 20 * win.ptSize)
        mouseMove(knob, knob.width / 2, knob.height / 2 - 40 * win.ptSize)
        // A report while pressed moves nothing until the release, which
        // shows the model's level, also under a later move of its fader (the
        // device's answer to that comes after); the last one after the last
        // move is shown. Neither moves another fader.
        sim.report("ANLGIN/2/FADER:-30.0")
        strip(1).faderdBChange(3.0)
        compare(strip(2).text_dB, "-2.0")
        compare(strip(3).text_dB, "-124.0")
        compare(lastFaders(), { "1": "3.0", "2": "-2.0", "3": "-124.0" })
        sim.report("ANLGIN/3/FADER:-100.0")
        compare(strip(3).text_dB, "-124.0")
        sim.clear()
        mouseRelease(knob, knob.width / 2, knob.height / 2 - 40 * win.ptSize)
        compare(page.federGroupMaster, -1)
        verify(!strip(2).faderPressed)
        compare(strip(1).text_dB, "3.0")
        compare(strip(2).text_dB, "-30.0")
        compare(strip(3).text_dB, "-100.0")
        compare(strip(4).text_dB, "-20.0")
        sim.report("ANLGIN/2/FADER:-2.0")
        compare(strip(2).text_dB, "-2.0")
        compare(queued(), [])
    }

    // A typed level moves the group once, when it is committed; the text
    // being typed moves nothing.
    function test_groupTypedEntry() {
        open("VR-7KIN/E")
        clickGroup(1)
        clickGroup(2)
        sim.clear()
        var box = inStrip(1, "dbText")
        mouseClick(box)
        verify(box.activeFocus)
        box.selectAll()
        typeText("-")
        typeText("1")
        typeText("2")
        compare(queued(), [])
        compare(strip(2).text_dB, "0.0")
        keyClick(Qt.Key_Return)
        compare(queued().sort(), ["ANLGIN/1/FADER:-12.0", "ANLGIN/2/FADER:-12.0"])
    }

    // A level half typed into a grouped strip when a pop-up or another
    // application takes the focus: the text is still being typed, so the
    // group moves only when Enter commits the whole level.
    function test_groupHeldEntry_data() {
        return Interruptions.ways
    }

    function test_groupHeldEntry(data) {
        open("VR-7KIN/E")
        clickGroup(1)
        clickGroup(2)
        sim.clear()
        var box = inStrip(1, "dbText")
        mouseClick(box)
        box.selectAll()
        typeText("-1")
        var away = Interruptions.begin(testCase, win, data.way)
        compare(queued(), [])
        compare(strip(2).text_dB, "0.0")
        Interruptions.end(testCase, win, away)
        tryVerify(function () { return box.activeFocus }, 5000, "focus back")
        compare(strip(2).text_dB, "0.0")
        typeText("2")
        keyClick(Qt.Key_Return)
        compare(queued().sort(), ["ANLGIN/1/FADER:-12.0", "ANLGIN/2/FADER:-12.0"])
    }

    // A trim the device has not reported shows "---" with no bar, and its
    // arrows send nothing; once reported they step from the device's value.
    function test_trimFromUnknown_data() {
        return [
            { tag: "VR-7K", model: "VR-7KIN/E" },
            { tag: "VR-5K", model: "VR-5K-E" }
        ]
    }

    function test_trimFromUnknown(data) {
        open(data.model, 48000, ["TRIM"])
        var field = inStrip(2, "trimField")
        compare(field.text, "---")
        verify(!inStrip(2, "trimLevel").visible)
        mouseClick(inStrip(2, "trimDown"))
        mouseClick(inStrip(2, "trimUp"))
        compare(queued(), [])
        sim.report("ANLGIN/2/TRIM:6.0")
        compare(field.text, "6.0")
        verify(inStrip(2, "trimLevel").visible)
        mouseClick(inStrip(2, "trimDown"))
        compare(queued(), ["ANLGIN/2/TRIM:5.5"])
    }

    // A trim whose MIC/LINE select the device has not given has no range:
    // the trim shows as reported with no bar, its arrows send nothing, and a
    // typed trim goes out within the widest range, mic or line.
    function test_trimWithoutSelect_data() {
        return [
            { tag: "VR-7K, up", model: "VR-7KIN/E", gesture: "trimUp", sent: [] },
            { tag: "VR-7K, down", model: "VR-7KIN/E", gesture: "trimDown", sent: [] },
            { tag: "VR-7K, typed mic trim", model: "VR-7KIN/E", gesture: "30", sent: ["ANLGIN/2/TRIM:30.0"] },
            { tag: "VR-7K, typed line trim", model: "VR-7KIN/E", gesture: "-7.5", sent: ["ANLGIN/2/TRIM:-7.5"] },
            { tag: "VR-5K, typed mic top", model: "VR-5K-E", gesture: "36.5", sent: ["ANLGIN/2/TRIM:36.5"] },
            // A trim outside the reported select's range steps nothing: up
            // would land at the line's end, 10 dB lower.
            { tag: "line at 20.0, up", model: "VR-7KIN/E", sel: "LINE", gesture: "trimUp", sent: [] },
            { tag: "line at 20.0, down", model: "VR-7KIN/E", sel: "LINE", gesture: "trimDown", sent: [] },
            { tag: "line at 20.0, typed", model: "VR-7KIN/E", sel: "LINE", gesture: "-7.5", sent: ["ANLGIN/2/TRIM:-7.5"] }
        ]
    }

    function test_trimWithoutSelect(data) {
        open(data.model, 48000, ["SEL"])
        if (data.sel)
            sim.report("ANLGIN/2/SEL:" + data.sel)
        sim.report("ANLGIN/2/TRIM:20.0")
        sim.clear()
        var field = inStrip(2, "trimField")
        compare(field.text, "20.0")
        verify(!inStrip(2, "trimLevel").visible)
        compare(inStrip(2, "centreLine").visible, data.sel === "LINE")
        if (/^trim/.test(data.gesture))
            mouseClick(inStrip(2, data.gesture))
        else
            typeInto(field, data.gesture)
        compare(queued(), data.sent)
        // Reported, the select brings its range and the steps.
        sim.report("ANLGIN/2/SEL:MIC")
        sim.report("ANLGIN/2/TRIM:21.0")
        sim.clear()
        verify(inStrip(2, "trimLevel").visible)
        mouseClick(inStrip(2, "trimUp"))
        compare(queued(), ["ANLGIN/2/TRIM:21.5"])
    }

    // A fader whose level the device has not given has no knob: a press
    // where it rests unseen (the 0 dB line) and a drag send nothing. Typing
    // into its box neither shows the knob nor wakes the arrows; the typed
    // level goes out, and is then shown with its knob.
    function test_unknownFader_data() {
        return [
            { tag: "drag from the 0 dB line", gesture: "drag", sent: [], shown: "---" },
            { tag: "double-click", gesture: "double", sent: [], shown: "---" },
            { tag: "typed", gesture: "type", sent: ["ANLGIN/1/FADER:-6.0"], shown: "-6.0" }
        ]
    }

    function test_unknownFader(data) {
        open("VR-7KIN/E", 48000, ["FADER"])
        var fader = inStrip(1, "fader")
        var knob = inStrip(1, "knob")
        var arrows = inStrip(1, "faderUp").parent
        compare(fader.text_dB, "---")
        compare(knob.opacity, 0)
        verify(!arrows.known)
        var line = inStrip(1, "line0dB")
        if (data.gesture === "drag") {
            mouseDrag(line, line.width / 2, line.height / 2, 0, 60 * win.ptSize)
        } else if (data.gesture === "double") {
            mouseDoubleClickSequence(line, line.width / 2, line.height / 2)
        } else {
            mouseClick(inStrip(1, "dbText"))
            typeText("-6")
            compare(knob.opacity, 0, "no knob while typing")
            verify(!arrows.known, "arrows asleep while typing")
            keyClick(Qt.Key_Return)
        }
        compare(queued(), data.sent)
        compare(fader.text_dB, data.shown)
        compare(knob.opacity, data.sent.length > 0 ? 1 : 0)
    }

    // While a grouped entry is held over an interruption the faders go on
    // showing the device's levels: the other strips at once, the leader's
    // knob too, its typed text kept for the operator's return.
    function test_groupHeldEntryFollowsReports_data() {
        return Interruptions.ways
    }

    function test_groupHeldEntryFollowsReports(data) {
        open("VR-7KIN/E")
        clickGroup(1)
        clickGroup(2)
        sim.clear()
        var box = inStrip(1, "dbText")
        var knob = inStrip(1, "knob")
        var knobAt0 = knob.y
        mouseClick(box)
        box.selectAll()
        typeText("-1")
        var away = Interruptions.begin(testCase, win, data.way)
        sim.report("ANLGIN/2/FADER:-8.0")
        sim.report("ANLGIN/1/FADER:-30.0")
        compare(strip(2).text_dB, "-8.0")
        compare(strip(1).text_dB, "-1")
        verify(knob.y > knobAt0, "the leader's knob shows -30")
        Interruptions.end(testCase, win, away)
        tryVerify(function () { return box.activeFocus }, 5000, "focus back")
        typeText("2")
        keyClick(Qt.Key_Return)
        verify(queued().indexOf("ANLGIN/1/FADER:-12.0") >= 0, JSON.stringify(queued()))
        compare(strip(1).text_dB, "-12.0")
    }

    // A level typed while the device reports on the held faders (the answer
    // to a drag just before, say): a confirmed value goes out, measured
    // against what the device reported, and the group follows it. The end
    // of the edit shows what the models hold (released), and the device's
    // answers then move the faders (shown). Input 1 leads; reports come for
    // inputs 1 and 2 while it is typed.
    function test_typedWhileReported_data() {
        return [
            { tag: "Enter", typed: "-10", end: "enter", sent: ["ANLGIN/1/FADER:-10.0"],
              released: ["-30.0", "-8.0", "-20.0"], shown: ["-10.0", "-8.0", "-20.0"] },
            { tag: "click elsewhere", typed: "-10", end: "click", sent: ["ANLGIN/1/FADER:-10.0"],
              released: ["-30.0", "-8.0", "-20.0"], shown: ["-10.0", "-8.0", "-20.0"] },
            { tag: "the level shown before", typed: "0", end: "enter", sent: ["ANLGIN/1/FADER:0.0"],
              released: ["-30.0", "-8.0", "-20.0"], shown: ["0.0", "-8.0", "-20.0"] },
            { tag: "the level reported", typed: "-30", end: "enter",
              sent: [], shown: ["-30.0", "-8.0", "-20.0"] },
            { tag: "Escape", typed: "-10", end: "escape", sent: [], shown: ["-30.0", "-8.0", "-20.0"] },
            { tag: "Enter, nothing typed", typed: "", end: "enter", sent: [], shown: ["-30.0", "-8.0", "-20.0"] },
            { tag: "click elsewhere, nothing typed", typed: "", end: "click",
              sent: [], shown: ["-30.0", "-8.0", "-20.0"] },
            { tag: "group Enter", group: true, typed: "-10", end: "enter",
              sent: ["ANLGIN/1/FADER:-10.0", "ANLGIN/2/FADER:-15.0", "ANLGIN/3/FADER:-30.0"],
              released: ["-30.0", "-8.0", "-30.0"], shown: ["-10.0", "-15.0", "-30.0"] },
            { tag: "group click elsewhere", group: true, typed: "-10", end: "click",
              sent: ["ANLGIN/1/FADER:-10.0", "ANLGIN/2/FADER:-15.0", "ANLGIN/3/FADER:-30.0"],
              released: ["-30.0", "-8.0", "-30.0"], shown: ["-10.0", "-15.0", "-30.0"] },
            { tag: "group, minus infinity", group: true, typed: "-", end: "enter",
              sent: ["ANLGIN/1/FADER:-INF", "ANLGIN/2/FADER:-INF", "ANLGIN/3/FADER:-INF"],
              released: ["-30.0", "-8.0", "-inf."], shown: ["-inf.", "-inf.", "-inf."] },
            { tag: "group Escape", group: true, typed: "-10", end: "escape",
              sent: [], shown: ["-30.0", "-8.0", "-20.0"] },
        ]
    }

    function test_typedWhileReported(data) {
        open("VR-7KIN/E")
        sim.report("ANLGIN/2/FADER:-5.0")
        sim.report("ANLGIN/3/FADER:-20.0")
        if (data.group) {
            clickGroup(1)
            clickGroup(2)
            clickGroup(3)
        }
        sim.clear()
        FaderEntry.type(testCase, win, inStrip(1, "dbText"), data.typed, function () {
            sim.report("ANLGIN/1/FADER:-30.0")
            sim.report("ANLGIN/2/FADER:-8.0")
        }, data.end)
        compare(queued().sort(), data.sent)
        var released = data.released || data.shown
        for (var n = 1; n <= 3; ++n) {
            verify(!strip(n).faderPressed, "strip " + n + " let go")
            compare(strip(n).text_dB, released[n - 1], "strip " + n + " released")
        }
        for (var i = 0; i < data.sent.length; ++i)
            sim.report(data.sent[i])
        for (n = 1; n <= 3; ++n)
            compare(strip(n).text_dB, data.shown[n - 1], "strip " + n + " answered")
        compare(strip(4).text_dB, "0.0")
    }

    // The channel screen leads while the device reports on the held
    // channel: the typed level goes out once per channel, and the answers
    // that follow are what every fader shows.
    function test_screenTypedWhileReported() {
        open("VR-7KIN/E")
        sim.report("ANLGIN/2/FADER:-5.0")
        clickGroup(1)
        clickGroup(2)
        mouseClick(inStrip(1, "settingsBox1"))
        var loader = inPage("inputSettingLoader")
        tryCompare(loader, "status", Loader.Ready)
        var screen = loader.item
        sim.clear()
        FaderEntry.type(testCase, win, UiWindow.item(testCase, screen, "dbText"), "-10", function () {
            sim.report("ANLGIN/1/FADER:-30.0")
        }, "enter")
        compare(queued().sort(), ["ANLGIN/1/FADER:-10.0", "ANLGIN/2/FADER:-15.0"])
        // The edit ended: the model's level until the device answers.
        compare(screen.text_dB, "-30.0")
        compare(strip(2).text_dB, "-15.0")
        sim.report("ANLGIN/1/FADER:-10.0")
        sim.report("ANLGIN/2/FADER:-15.0")
        compare(screen.text_dB, "-10.0")
        compare(strip(1).text_dB, "-10.0")
        compare(strip(2).text_dB, "-15.0")
        compare(queued().length, 2)
    }

    // The channel screen leads the group like a strip; each channel's level
    // goes out once (the screen's own strip waits for the device).
    function test_screenLeadsGroup() {
        open("VR-7KIN/E")
        clickGroup(1)
        clickGroup(2)
        mouseClick(inStrip(1, "settingsBox1"))
        var loader = inPage("inputSettingLoader")
        tryCompare(loader, "status", Loader.Ready)
        sim.clear()
        var box = UiWindow.item(testCase, loader.item, "dbText")
        mouseClick(box)
        verify(box.activeFocus)
        box.selectAll()
        typeText("-12")
        compare(queued(), [])
        keyClick(Qt.Key_Return)
        compare(queued().sort(), ["ANLGIN/1/FADER:-12.0", "ANLGIN/2/FADER:-12.0"])
        compare(page.federGroupMaster, -1)
        verify(!strip(2).faderPressed)
    }

    // The screen leads the group while the device reports: once the press
    // ends every grouped strip, the open channel's own included, shows the
    // reported level (the leader's moves no other fader), and the next step
    // goes on from there.
    function test_screenLeadReportsWhileHeld() {
        open("VR-7KIN/E")
        sim.report("ANLGIN/2/FADER:-20.0")
        clickGroup(1)
        clickGroup(2)
        mouseClick(inStrip(1, "settingsBox1"))
        var loader = inPage("inputSettingLoader")
        tryCompare(loader, "status", Loader.Ready)
        var screen = loader.item
        sim.clear()
        var knob = UiWindow.item(testCase, screen, "knobArea")
        mousePress(knob, knob.width / 2, knob.height / 2)
        verify(strip(1).faderPressed && strip(2).faderPressed)
        screen.faderdBChange(-6.0)
        compare(lastFaders(), { "1": "-6.0", "2": "-26.0" })
        sim.report("ANLGIN/1/FADER:-6.5")
        sim.report("ANLGIN/2/FADER:-25.5")
        compare(strip(1).text_dB, "0.0")
        compare(strip(2).text_dB, "-26.0")
        sim.clear()
        mouseRelease(knob, knob.width / 2, knob.height / 2)
        compare(screen.text_dB, "-6.5")
        compare(strip(1).text_dB, "-6.5")
        compare(strip(2).text_dB, "-25.5")
        compare(queued(), [])

        mouseClick(UiWindow.item(testCase, screen, "btn_close"))
        tryCompare(loader, "status", Loader.Null)
        mouseClick(inStrip(1, "faderUp"))
        compare(queued().sort(), ["ANLGIN/1/FADER:-6.4", "ANLGIN/2/FADER:-25.4"])
    }

    function test_faderButtons() {
        open("VR-7KIN/E")
        sim.report("ANLGIN/2/FADER:-5.0")
        clickGroup(1)
        clickGroup(2)
        sim.clear()
        mouseClick(inStrip(1, "faderUp"))
        compare(queued().sort(), ["ANLGIN/1/FADER:0.1", "ANLGIN/2/FADER:-4.9"])
    }

    function test_settingLoader() {
        open("VR-7KIN/E")
        var loader = inPage("inputSettingLoader")
        mouseClick(inStrip(3, "settingsBox1"))
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.currentInputNumber, 2)
        verify(!item("mu").visible)
        verify(!item("hu").visible)
        var on = sim.items().filter(function (i) { return i.indexOf("COMP/METER") >= 0 })
        compare(on.length, 16)
        verify(on.every(function (i) { return /^ANLGIN\/\d+\/COMP\/METER:ON$/.test(i) }), on.join(" "))
        sim.clear()
        loader.active = false
        var off = sim.items()
        compare(off.length, 16)
        verify(off.every(function (i) { return /^ANLGIN\/\d+\/COMP\/METER:OFF$/.test(i) }), off.join(" "))
        verify(item("mu").visible)

        // Leaving the page with the screen open switches them off as well.
        mouseClick(inStrip(1, "settingsBox2"))
        tryCompare(loader, "status", Loader.Ready)
        sim.clear()
        item("ms").clearMsloader()
        compare(sim.items().filter(function (i) { return /COMP\/METER:OFF$/.test(i) }).length, 16)
        compare(sim.items().filter(function (i) { return /COMP\/METER:ON$/.test(i) }).length, 0)
    }

    // The channel screen's loader covers the content, wherever the page sits.
    function test_loaderCoversContent_data() {
        return [
            { tag: "2048 x 748", w: 2048, h: 748 },
            { tag: "1024 x 1496", w: 1024, h: 1496 },
            { tag: "1024 x 748", w: 1024, h: 748 }
        ]
    }

    function test_loaderCoversContent(data) {
        win.width = data.w
        win.height = data.h
        open("VR-7KIN/E")
        var content = item("content")
        var loader = inPage("inputSettingLoader")
        var origin = loader.mapToItem(content, 0, 0)
        fuzzyCompare(origin.x, 0, 0.5)
        fuzzyCompare(origin.y, 0, 0.5)
        fuzzyCompare(loader.width, content.width, 0.5)
        fuzzyCompare(loader.height, content.height, 0.5)
    }

    // The AES name entry keeps the default length, even right after the
    // stage box's entry, which sets its own.
    function test_aesNameEntry() {
        open("RP-53N")
        var entry = item("textInputScreenLoader")
        mouseClick(inStrip(1, "nameArea"))
        tryCompare(entry, "status", Loader.Ready)
        compare(entry.m_maxlength, 8)
        mouseClick(UiWindow.item(testCase, entry.item, "btn_CANCEL"))
        compare(entry.active, false)

        open("ZN-7K")
        sim.report("AESIN/1/NAME:\"Lectern\"")
        mouseClick(inStrip(1, "nameArea"))
        tryCompare(entry, "status", Loader.Ready)
        compare(entry.m_text, "Change AES/EBU Input 1 Name:")
        compare(entry.m_maxlength, 16)
        var field = UiWindow.item(testCase, entry.item, "textInputField")
        compare(field.text, "Lectern")
        mouseClick(field)
        field.selectAll()
        typeText("abcdefghijklmnopq")
        compare(field.text, "abcdefghijklmnop")
        // The first click only ends the edit.
        mouseClick(UiWindow.item(testCase, entry.item, "btn_OK"))
        mouseClick(UiWindow.item(testCase, entry.item, "btn_OK"))
        compare(queued(), ["AESIN/1/NAME:\"abcdefghijklmnop\""])
    }

    function test_analogNameTapOpensNothing() {
        open("VR-7KIN/E")
        mouseClick(inStrip(1, "nameArea"))
        compare(item("textInputScreenLoader").active, false)
    }
}
