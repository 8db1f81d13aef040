import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The input channel screen on the real input page: what each gesture queues,
// that channel changes and device reports queue nothing, and the typed trim
// and fader values that must not go out.
TestCase {
    id: testCase
    name: "InputSetting"
    when: windowShown

    property var win
    property var page
    property var loader
    property var screen

    function init() {
        win = UiWindow.open(testCase)
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        page = null
        loader = null
        screen = null
        sim.clear()
    }

    // The model, its reports, then the INPUT page with channel k's screen.
    function openOn(model, k, reports) {
        sim.become(model, 48000)
        for (var i = 0; reports && i < reports.length; ++i)
            sim.report(reports[i])
        var mu = UiWindow.item(testCase, win, "mu")
        mu.changeTab("INPUT")
        tryVerify(function () { return findChild(win, "page_INPUT") !== null })
        page = findChild(win, "page_INPUT")
        loader = UiWindow.item(testCase, page, "inputSettingLoader")
        loader.currentInputNumber = k
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        screen = loader.item
        waitForRendering(screen)
        sim.clear()
    }

    function part(name) { return UiWindow.item(testCase, screen, name) }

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

    function test_arrows_data() {
        return [
            { tag: "previous on 1 of 4", model: "VR-7K", from: 0, arrow: "prevArrow", to: 3 },
            { tag: "next on 4 of 4", model: "VR-7K", from: 3, arrow: "nextArrow", to: 0 },
            { tag: "next on 2 of 4", model: "VR-7K", from: 1, arrow: "nextArrow", to: 2 },
            { tag: "previous on 1 of 2", model: "VR-5K/E", from: 0, arrow: "prevArrow", to: 1 },
            { tag: "next on 2 of 2", model: "VR-5K/E", from: 1, arrow: "nextArrow", to: 0 },
        ]
    }

    // Each channel's own values come in; nothing is sent; the band focus is
    // cleared.
    function test_arrows(data) {
        openOn(data.model, data.from, [
            "ANLGIN/" + (data.to + 1) + "/FADER:-20.0", "ANLGIN/" + (data.to + 1) + "/TRIM:-3.5",
            "ANLGIN/" + (data.from + 1) + "/FADER:5.0", "ANLGIN/" + (data.from + 1) + "/TRIM:2.0"])
        var eq = part("eqTab")
        eq.eqFocus = 2
        mouseClick(part(data.arrow))
        compare(loader.currentInputNumber, data.to)
        compare(screen.currentInputNumber, data.to)
        compare(eq.eqFocus, -1)
        compare(part("channelNumber").text, String(data.to + 1))
        compare(screen.text_dB, "-20.0")
        compare(part("trimField").text, "-3.5")
        compare(sim.items(), [])
    }

    // A channel with no level from the device (never reported, or in
    // error) shows it as unknown, not the previous channel's level; its step
    // buttons send nothing until a report comes.
    // (The models outlive each test: the empty report puts back the start
    // value.)
    function test_unreportedFader_data() {
        return [
            { tag: "up, never reported", report: "", button: "faderUp", items: ["ANLGIN/2/FADER:-9.9"] },
            { tag: "down, never reported", report: "", button: "faderDown", items: ["ANLGIN/2/FADER:-10.1"] },
            { tag: "up, error", report: "ERR1", button: "faderUp", items: ["ANLGIN/2/FADER:-9.9"] },
        ]
    }

    function test_unreportedFader(data) {
        openOn("VR-7K", 0, ["ANLGIN/1/FADER:-20.0", "ANLGIN/2/FADER:", "ANLGIN/2/FADER:" + data.report])
        compare(screen.text_dB, "-20.0")
        mouseClick(part("nextArrow"))
        compare(screen.text_dB, "---")
        mouseClick(part(data.button))
        mouseClick(part(data.button))
        compare(screen.text_dB, "---")
        compare(sim.items(), [])
        sim.report("ANLGIN/2/FADER:-10.0")
        compare(screen.text_dB, "-10.0")
        mouseClick(part(data.button))
        compare(sim.items(), data.items)
    }

    function test_trimSlider_data() {
        return [
            { tag: "5.5", value: 5.5, item: "ANLGIN/1/TRIM:5.5" },
            { tag: "5.0", value: 5.0, item: "ANLGIN/1/TRIM:5" },
            { tag: "-10", value: -10, item: "ANLGIN/1/TRIM:-10" },
        ]
    }

    function test_trimSlider(data) {
        openOn("VR-7K", 0, ["ANLGIN/1/SEL:LINE", "ANLGIN/1/TRIM:1.0"])
        var slider = part("trimSlider")
        var x = slider.handleWidth / 2 + (data.value - slider.from) / (slider.to - slider.from) * slider.trackLength
        mouseClick(slider, x, slider.height / 2)
        compare(slider.value, data.value)
        compare(sim.items(), [data.item])
    }

    function test_trimButtons() {
        openOn("VR-7K", 0, ["ANLGIN/1/SEL:LINE", "ANLGIN/1/TRIM:9.5"])
        mouseClick(part("trimRight"))
        compare(sim.items(), ["ANLGIN/1/TRIM:10"])
        sim.clear()
        // At the top: the slider cannot move, so nothing goes out.
        mouseClick(part("trimRight"))
        compare(sim.items(), [])
        sim.report("ANLGIN/1/TRIM:10.0")
        mouseClick(part("trimLeft"))
        compare(sim.items(), ["ANLGIN/1/TRIM:9.5"])
    }

    // Mic to line: the new range and the model's trim, nothing sent.
    function test_micToLine() {
        openOn("VR-7K", 0, ["ANLGIN/1/SEL:MIC", "ANLGIN/1/TRIM:20.0"])
        var slider = part("trimSlider")
        compare(slider.from, 0)
        compare(slider.to, 33)
        compare(slider.value, 20)
        sim.report("ANLGIN/1/SEL:LINE")
        compare(slider.from, -10)
        compare(slider.to, 10)
        compare(slider.value, 10)
        sim.report("ANLGIN/1/TRIM:-3.5")
        compare(slider.value, -3.5)
        compare(part("trimField").text, "-3.5")
        compare(sim.items(), [])
    }

    function test_micControls_data() {
        return [
            { tag: "GAIN high, line", mic: false, control: "gainHigh", items: [] },
            { tag: "PAD, line", mic: false, control: "padButton", items: [] },
            { tag: "PHANTOM, line", mic: false, control: "phantomButton", items: [] },
            { tag: "GAIN high, mic", mic: true, control: "gainHigh", items: ["ANLGIN/1/GAIN:1"] },
            { tag: "GAIN low, mic", mic: true, control: "gainLow", items: ["ANLGIN/1/GAIN:0"] },
            { tag: "PAD, mic", mic: true, control: "padButton", items: ["ANLGIN/1/PAD:ON"] },
            { tag: "PHANTOM, mic", mic: true, control: "phantomButton", items: ["ANLGIN/1/PHANT:ON"] },
        ]
    }

    function test_micControls(data) {
        openOn("VR-7K", 0, ["ANLGIN/1/SEL:" + (data.mic ? "MIC" : "LINE")])
        compare(part("micOnly").opacity, data.mic ? 1 : 0.3)
        mouseClick(part(data.control))
        compare(sim.items(), data.items)
    }

    // One gesture, one line, on channel 2.
    function test_controls_data() {
        return [
            { tag: "MIC", control: "selMic", items: ["ANLGIN/2/SEL:MIC"] },
            { tag: "LINE", control: "selLine", items: ["ANLGIN/2/SEL:LINE"] },
            { tag: "PHASE", control: "phaseButton", items: ["ANLGIN/2/PHASE:INV"] },
            { tag: "ALC", control: "alcButton", items: ["ANLGIN/2/ALC:ON"] },
            { tag: "mute, ungrouped", control: "muteButton", items: ["ANLGIN/2/MUTE:ON"] },
            { tag: "COMP switch", control: "compSwitch", items: ["ANLGIN/2/COMP/ENABLE:ON"] },
            { tag: "EQ switch", control: "eqSwitch", items: ["ANLGIN/2/EQ/ENABLE:ON"] },
            { tag: "fader up", control: "faderUp", items: ["ANLGIN/2/FADER:-5.9"] },
            { tag: "fader down", control: "faderDown", items: ["ANLGIN/2/FADER:-6.1"] },
        ]
    }

    function test_controls(data) {
        openOn("VR-7K", 1, ["ANLGIN/2/FADER:-6.0"])
        mouseClick(part(data.control))
        compare(sim.items(), data.items)
    }

    // A step from a level the device reported after an earlier step.
    function test_faderStepAfterReport() {
        openOn("VR-7K", 1, ["ANLGIN/2/FADER:-6.0"])
        mouseClick(part("faderUp"))
        sim.report("ANLGIN/2/FADER:-5.9")
        sim.report("ANLGIN/2/FADER:-6.0")
        sim.clear()
        mouseClick(part("faderUp"))
        compare(sim.items(), ["ANLGIN/2/FADER:-5.9"])
    }

    function test_faderToBottom() {
        openOn("VR-7K", 2, ["ANLGIN/3/FADER:0.0"])
        var knob = UiWindow.item(testCase, part("fader"), "knob")
        mouseDrag(knob, knob.width / 2, knob.height / 2, 0, part("fader").height)
        tryCompare(screen, "text_dB", "-inf.")
        compare(sim.items()[sim.items().length - 1], "ANLGIN/3/FADER:-INF")
    }

    function test_name() {
        openOn("VR-7K", 0, ["ANLGIN/1/NAME:\"Vocal\""])
        var field = part("nameField")
        compare(field.text, "Vocal")
        typeInto(field, "Lead")
        keyClick(Qt.Key_Return)
        compare(sim.items(), ["ANLGIN/1/NAME:\"Lead\""])
        sim.clear()
        // Emptied: the model's name comes back and nothing goes out.
        typeInto(field, "")
        clickAway()
        compare(field.text, "Vocal")
        compare(sim.items(), [])
    }

    function test_namePlaceholder() {
        openOn("VR-7K", 2, [])
        var placeholder = part("namePlaceholder")
        verify(placeholder.visible)
        compare(placeholder.text, "Enter ANALOG IN 3 name")
    }

    // Markup in a device name is text.
    function test_namePlainText() {
        openOn("VR-7K", 0, ["ANLGIN/1/NAME:\"<img src=qrc:/none.png>\""])
        compare(part("nameField").text, "<img src=qrc:/none.png>")
        verify(!part("namePlaceholder").visible)
    }

    function test_tabKeptBetweenOpenings() {
        openOn("VR-7K", 0, [])
        // The desktop build counts as macOS: the tab labels are 15, not 16.
        var labels = ["compTabLabel", "eqTabLabel"]
        for (var i = 0; i < labels.length; ++i) {
            var px = part(labels[i]).font.pixelSize
            verify(Math.abs(px - 15 * screen.ptSize) < Math.abs(px - 16 * screen.ptSize), labels[i] + " " + px)
        }
        verify(part("compTab").visible)
        mouseClick(part("tabSwitch"))
        verify(part("eqTab").visible)
        verify(!part("compTab").visible)
        mouseClick(part("btn_close"))
        tryCompare(loader, "status", Loader.Null)
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        screen = loader.item
        verify(part("eqTab").visible)
        mouseClick(part("tabSwitch"))
        verify(part("compTab").visible)
        compare(sim.items().filter(function (s) { return s.indexOf("/COMP/METER:") < 0 }), [])
    }

    // A device error report moves nothing, an empty one (no value) shows
    // as unknown; neither is answered.
    function test_faderErrorReports_data() {
        return [ { tag: "ERR1", report: "ERR1", shown: "-20.0" }, { tag: "empty", report: "", shown: "---" } ]
    }

    function test_faderErrorReports(data) {
        openOn("VR-7K", 2, ["ANLGIN/3/FADER:-20.0"])
        sim.report("ANLGIN/3/FADER:" + data.report)
        compare(screen.text_dB, data.shown)
        compare(sim.items(), [])
    }

    // Reports are shown, never written back, even when shown reformatted or
    // clamped. A trim outside its select's range shows as the device gave it.
    function test_reportsNotSentBack() {
        openOn("VR-7K", 2, ["ANLGIN/3/SEL:LINE", "ANLGIN/3/TRIM:1.0"])
        sim.report("ANLGIN/3/FADER:12.0")
        compare(screen.text_dB, "10.0")
        sim.report("ANLGIN/3/TRIM:12.0")
        compare(part("trimField").text, "12.0")
        verify(!part("trimHandle").visible)
        sim.report("ANLGIN/3/FADER:-INF")
        compare(screen.text_dB, "-inf.")
        compare(sim.items(), [])
    }

    function test_trimField_data() {
        return [
            { tag: "line 5", model: "VR-7K", mic: false, typed: "5", sent: "5.0", shown: "5.0" },
            { tag: "line -10", model: "VR-7K", mic: false, typed: "-10", sent: "-10.0", shown: "-10.0" },
            { tag: "line -", model: "VR-7K", mic: false, typed: "-", sent: "", shown: "1.0" },
            { tag: "line empty", model: "VR-7K", mic: false, typed: "", sent: "", shown: "1.0" },
            { tag: "line -, focus loss", model: "VR-7K", mic: false, typed: "-", end: "click", sent: "", shown: "1.0" },
            { tag: "line 5, focus loss", model: "VR-7K", mic: false, typed: "5", end: "click", sent: "5.0", shown: "5.0" },
            { tag: "mic VR-5K 36.5", model: "VR-5K/E", mic: true, typed: "36.5", sent: "36.5", shown: "36.5" },
            { tag: "mic VR-7K 33", model: "VR-7K", mic: true, typed: "33", sent: "33.0", shown: "33.0" },
            { tag: "unchanged", model: "VR-7K", mic: false, typed: "1", sent: "", shown: "1.0" },
        ]
    }

    function test_trimField(data) {
        openOn(data.model, 0, ["ANLGIN/1/SEL:" + (data.mic ? "MIC" : "LINE"), "ANLGIN/1/TRIM:1.0"])
        var field = part("trimField")
        compare(field.text, "1.0")
        typeInto(field, data.typed)
        if (data.end === "click")
            clickAway()
        else
            keyClick(Qt.Key_Return)
        verify(!field.activeFocus)
        compare(field.text, data.shown)
        compare(sim.items(), data.sent === "" ? [] : ["ANLGIN/1/TRIM:" + data.sent])
    }

    // Typing in a grouped screen fader moves nobody until the entry is
    // committed; then each grouped channel gets one line.
    function test_groupedTyping() {
        openOn("VR-7K", 0, ["ANLGIN/1/FADER:0.0", "ANLGIN/2/FADER:0.0"])
        var model = win.inputModel
        model.setProperty(0, "group", true)
        model.setProperty(1, "group", true)
        verify(part("groupButton").enable)
        var box = UiWindow.item(testCase, part("fader"), "dbText")
        mouseClick(box)
        tryVerify(function () { return box.activeFocus })
        box.selectAll()
        keyClick(Qt.Key_Backspace)
        var keys = ["-", "1", "2"]
        for (var i = 0; i < keys.length; ++i) {
            keyClick(keys[i])
            compare(sim.items(), [], "after " + keys[i])
        }
        keyClick(Qt.Key_Return)
        compare(sim.items().sort(), ["ANLGIN/1/FADER:-12.0", "ANLGIN/2/FADER:-12.0"])
    }

    function test_groupButton() {
        openOn("VR-7K", 1, [])
        var button = part("groupButton")
        verify(!button.enable)
        mouseClick(button)
        compare(win.inputModel.get(1).group, true)
        verify(button.enable)
        mouseClick(button)
        verify(!button.enable)
    }

    // The frame stays centred on the window whatever its shape.
    function test_frameCentred_data() {
        return [
            { tag: "2048 x 748", w: 2048, h: 748 },
            { tag: "1024 x 1496", w: 1024, h: 1496 },
            { tag: "1024 x 748", w: 1024, h: 748 },
        ]
    }

    function test_frameCentred(data) {
        openOn("VR-7K", 0, [])
        win.width = data.w
        win.height = data.h
        tryCompare(win.contentItem, "width", data.w)
        tryCompare(win.contentItem, "height", data.h)
        var frame = part("frame")
        var content = UiWindow.item(testCase, win, "content")
        var origin = frame.mapToItem(null, 0, 0)
        var contentTop = content.mapToItem(null, 0, 0).y
        verify(Math.abs(origin.x + frame.width / 2 - data.w / 2) <= 1, "centre " + (origin.x + frame.width / 2))
        verify(Math.abs(origin.y - contentTop - 11 * win.ptSize) <= 1, "top " + origin.y)
        compare(frame.width, 1024 * win.ptSize)
    }
}
