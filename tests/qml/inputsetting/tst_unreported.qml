import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The input channel screen over compressor and EQ switch values the device
// never gave: a login reads none of them. Each test starts from a fresh
// login, so every one of them is unknown.
TestCase {
    id: testCase
    name: "InputSettingUnreported"
    when: windowShown

    property var win
    property var page
    property var screen

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VR-7K", 48000)
        var mu = UiWindow.item(testCase, win, "mu")
        mu.changeTab("INPUT")
        tryVerify(function () { return findChild(win, "page_INPUT") !== null })
        page = findChild(win, "page_INPUT")
        var loader = UiWindow.item(testCase, page, "inputSettingLoader")
        loader.currentInputNumber = 0
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        screen = loader.item
        screen.tab_isComp = true
        waitForRendering(screen)
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        page = null
        screen = null
        sim.clear()
    }

    function part(name) { return UiWindow.item(testCase, screen, name) }
    function switchText(name) { return UiWindow.item(testCase, part(name), "switchText").text }
    function boxText(name) { return part(name).contentItem.text }
    function fieldText(name) { return UiWindow.item(testCase, part(name), "valueField").text }

    function reportAll(keys) {
        for (var i = 0; i < keys.length; ++i)
            sim.report("ANLGIN/1/" + keys[i])
    }

    // Each control before any report, after an error answer and after the
    // device's value; showing them sends nothing.
    function test_shownOnceReported_data() {
        return [
            { tag: "COMP switch", read: switchText, name: "compSwitch", key: "COMP/ENABLE:OFF", value: "OFF" },
            { tag: "EQ switch", read: switchText, name: "eqSwitch", key: "EQ/ENABLE:ON", value: "ON" },
            { tag: "threshold", read: boxText, name: "thresholdBox", key: "COMP/THRE:0", value: "0 dB" },
            { tag: "ratio", read: boxText, name: "ratioBox", key: "COMP/RATIO:1", value: "1:1" },
            { tag: "gain", read: boxText, name: "gainBox", key: "COMP/GAIN:0", value: "0 dB" },
            { tag: "attack", read: fieldText, name: "attackSlider", key: "COMP/ATK:2", value: "2" },
            { tag: "release", read: fieldText, name: "releaseSlider", key: "COMP/REL:10", value: "10" },
        ]
    }

    function test_shownOnceReported(data) {
        compare(data.read(data.name), "---", "before any report")
        sim.report("ANLGIN/1/" + data.key.replace(/:.*/, ":ERR1"))
        compare(data.read(data.name), "---", "after an error answer")
        sim.report("ANLGIN/1/" + data.key)
        compare(data.read(data.name), data.value, "after the report")
        compare(sim.items(), [])
    }

    // The tab's curve, the channel screen's miniature and the strip's wait
    // for the switch, the threshold and the ratio.
    function test_curves() {
        var stripThumb = UiWindow.item(testCase, UiWindow.item(testCase, page, "inputStrip1"), "compThumb")
        // Whether each of the three shows a curve, and the screen's "---".
        function curves() {
            screen.tab_isComp = true
            var tab = part("curve").visible && !part("curveUnknown").visible
            screen.tab_isComp = false
            var thumb = part("compThumbCurve").visible && !part("compThumbUnknown").visible
            var strip = UiWindow.item(testCase, stripThumb, "compCurve").visible
                        && !UiWindow.item(testCase, stripThumb, "compUnknown").visible
            return [tab, thumb, strip]
        }
        compare(curves(), [false, false, false])
        reportAll(["COMP/ENABLE:ON", "COMP/THRE:-20", "COMP/RATIO:ERR1"])
        compare(curves(), [false, false, false], "an error answer is no ratio")
        sim.report("ANLGIN/1/COMP/RATIO:2")
        compare(curves(), [true, true, true])
        compare(sim.items(), [])
    }

    function faceOf(colour) {
        return Qt.colorEqual(colour, "#3c3c3c") ? "unknown" : Qt.colorEqual(colour, "#828282") ? "off"
             : Qt.colorEqual(colour, "#41ccff") ? "on" : String(colour)
    }

    // The compressor and EQ miniatures of the screen and of the strip show
    // their switch: neither off nor on until the device reports it.
    function test_switchFaces_data() {
        return [
            { tag: "screen compressor", strip: false, name: "compThumb", compTab: false, key: "COMP/ENABLE" },
            { tag: "screen EQ", strip: false, name: "eqThumb", compTab: true, key: "EQ/ENABLE" },
            { tag: "strip compressor", strip: true, name: "compThumb", key: "COMP/ENABLE" },
            { tag: "strip EQ", strip: true, name: "eqThumb", key: "EQ/ENABLE" },
        ]
    }

    function test_switchFaces(data) {
        var thumb
        if (data.strip) {
            thumb = UiWindow.item(testCase, UiWindow.item(testCase, page, "inputStrip1"), data.name)
        } else {
            screen.tab_isComp = data.compTab
            thumb = part(data.name)
        }
        compare(faceOf(thumb.color), "unknown", "before any report")
        sim.report("ANLGIN/1/" + data.key + ":ERR1")
        compare(faceOf(thumb.color), "unknown", "after an error answer")
        sim.report("ANLGIN/1/" + data.key + ":OFF")
        compare(faceOf(thumb.color), "off")
        sim.report("ANLGIN/1/" + data.key + ":ON")
        compare(faceOf(thumb.color), "on")
        compare(sim.items(), [])
    }

    // A step from an unknown time sends nothing; a drag points at a time of
    // the operator's own and sends it. Once reported, the step sends.
    function test_stepsFromUnknown_data() {
        return [
            { tag: "attack right", name: "attackSlider", button: "btn_right", key: "COMP/ATK:10", item: "COMP/ATK:12" },
            { tag: "release left", name: "releaseSlider", button: "btn_left", key: "COMP/REL:100",
              item: "COMP/REL:90" },
        ]
    }

    function test_stepsFromUnknown(data) {
        var slider = part(data.name)
        var button = UiWindow.item(testCase, slider, data.button)
        mouseClick(button)
        mouseClick(button)
        compare(sim.items(), [])
        compare(fieldText(data.name), "---")

        var track = UiWindow.item(testCase, slider, "slider")
        mouseDrag(track, track.width / 4, track.height / 2, track.width / 2, 0)
        var dragged = sim.items()
        verify(dragged.length > 0)
        var key = data.key.split(":")[0] + ":"
        compare(dragged[dragged.length - 1], "ANLGIN/1/" + key + fieldText(data.name))

        sim.report("ANLGIN/1/" + data.key)
        sim.clear()
        mouseClick(button)
        compare(sim.items(), ["ANLGIN/1/" + data.item])
    }

    // An unreported trim shows "---" and no handle; its arrows and keys send
    // nothing until the device gives it.
    function test_trimFromUnknown() {
        sim.report("ANLGIN/1/SEL:LINE")
        sim.clear()
        var slider = part("trimSlider")
        compare(part("trimField").text, "---")
        verify(!slider.handle.visible)
        mouseClick(part("trimLeft"))
        mouseClick(part("trimRight"))
        slider.forceActiveFocus()
        keyClick(Qt.Key_Left)
        compare(sim.items(), [])
        sim.report("ANLGIN/1/TRIM:6.0")
        compare(part("trimField").text, "6.0")
        verify(slider.handle.visible)
        mouseClick(part("trimLeft"))
        compare(sim.items(), ["ANLGIN/1/TRIM:5.5"])
    }

    // A trim whose MIC/LINE select the device has not given has no range: it
    // shows as reported (a microphone's 20.0, never forced into a line's
    // range), with no scale or handle; arrows, keys, wheel and presses on
    // the slider send nothing; a typed trim goes out within the widest
    // range, mic or line. Once the select is reported the steps go.
    function test_trimWithoutSelect_data() {
        return [
            { tag: "left arrow", gesture: "trimLeft", sent: [] },
            { tag: "right arrow", gesture: "trimRight", sent: [] },
            { tag: "keys", gesture: "keys", sent: [] },
            { tag: "wheel", gesture: "wheel", sent: [] },
            { tag: "slider press and drag", gesture: "drag", sent: [] },
            { tag: "typed mic trim", gesture: "type", typed: "25", sent: ["ANLGIN/1/TRIM:25.0"] },
            { tag: "typed line trim", gesture: "type", typed: "-5", sent: ["ANLGIN/1/TRIM:-5.0"] },
            // A trim outside the reported select's range: shown as reported,
            // and nothing steps or slides from it.
            { tag: "line at 20.0, left arrow", sel: "LINE", gesture: "trimLeft", sent: [] },
            { tag: "line at 20.0, right arrow", sel: "LINE", gesture: "trimRight", sent: [] },
            { tag: "line at 20.0, keys", sel: "LINE", gesture: "keys", sent: [] },
            { tag: "line at 20.0, wheel", sel: "LINE", gesture: "wheel", sent: [] },
            { tag: "line at 20.0, slider press and drag", sel: "LINE", gesture: "drag", sent: [] },
            { tag: "line at 20.0, typed", sel: "LINE", gesture: "type", typed: "-5", sent: ["ANLGIN/1/TRIM:-5.0"] },
        ]
    }

    function test_trimWithoutSelect(data) {
        if (data.sel)
            sim.report("ANLGIN/1/SEL:" + data.sel)
        sim.report("ANLGIN/1/TRIM:20.0")
        var slider = part("trimSlider")
        var field = part("trimField")
        compare(field.text, "20.0")
        verify(!part("trimHandle").visible)
        if (data.gesture === "keys") {
            slider.forceActiveFocus()
            keyClick(Qt.Key_Left)
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_End)
        } else if (data.gesture === "wheel") {
            mouseWheel(slider, slider.width / 2, slider.height / 2, 0, 120)
            mouseWheel(slider, slider.width / 2, slider.height / 2, 0, -240)
        } else if (data.gesture === "drag") {
            mouseDrag(slider, slider.width / 4, slider.height / 2, slider.width / 2, 0)
        } else if (data.gesture === "type") {
            mouseClick(field)
            field.selectAll()
            for (var i = 0; i < data.typed.length; ++i)
                keyClick(data.typed[i])
            keyClick(Qt.Key_Return)
        } else {
            mouseClick(part(data.gesture))
        }
        compare(sim.items(), data.sent)
        if (data.sent.length === 0)
            compare(field.text, "20.0")
        sim.report("ANLGIN/1/SEL:MIC")
        sim.report("ANLGIN/1/TRIM:20.0")
        sim.clear()
        verify(part("trimHandle").visible)
        mouseClick(part("trimLeft"))
        compare(sim.items(), ["ANLGIN/1/TRIM:19.5"])
    }

    // A select report during a trim edit ends it, unsent, only when the new
    // range no longer takes what is typed; otherwise Enter still sends it.
    //   before: the select before the edit ("" unreported); after: reported
    //   while typing.
    function test_selectDuringTrimEdit_data() {
        return [
            { tag: "unreported to line, 5 typed", before: "", after: "LINE", typed: "5", sent: ["ANLGIN/1/TRIM:5.0"] },
            { tag: "unreported to mic, 5 typed", before: "", after: "MIC", typed: "5", sent: ["ANLGIN/1/TRIM:5.0"] },
            { tag: "mic to line, 5 typed", before: "MIC", after: "LINE", typed: "5", sent: ["ANLGIN/1/TRIM:5.0"] },
            { tag: "line to mic, -5 typed", before: "LINE", after: "MIC", typed: "-5", sent: [] },
            { tag: "mic to line, 25 typed", before: "MIC", after: "LINE", typed: "25", sent: [] },
            { tag: "unreported to line, 25 typed", before: "", after: "LINE", typed: "25", sent: [] },
            { tag: "line to mic, nothing typed yet", before: "LINE", after: "MIC", typed: "", then: "7",
              sent: ["ANLGIN/1/TRIM:7.0"] },
        ]
    }

    function test_selectDuringTrimEdit(data) {
        if (data.before !== "")
            sim.report("ANLGIN/1/SEL:" + data.before)
        sim.report("ANLGIN/1/TRIM:2.0")
        sim.clear()
        var field = part("trimField")
        mouseClick(field)
        tryVerify(function () { return field.activeFocus })
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        sim.report("ANLGIN/1/SEL:" + data.after)
        var goesOn = data.sent.length > 0
        compare(field.activeFocus, goesOn, "the edit goes on")
        compare(field.text, goesOn ? data.typed : "2.0")
        var then = data.then || ""
        for (i = 0; i < then.length; ++i)
            keyClick(then[i])
        keyClick(Qt.Key_Return)
        compare(sim.items(), data.sent)
    }

    // The gain range and the input select: an unreported one lights neither
    // half; each half asks for what it names, from unknown or known.
    function test_twoWaySelects_data() {
        return [
            { tag: "GAIN unknown, HIGH", reports: ["SEL:MIC"], image: "gainSwitch", half: "gainHigh",
              sent: ["ANLGIN/1/GAIN:1"] },
            { tag: "GAIN unknown, LOW", reports: ["SEL:MIC"], image: "gainSwitch", half: "gainLow",
              sent: ["ANLGIN/1/GAIN:0"] },
            { tag: "GAIN high, HIGH again", reports: ["SEL:MIC", "GAIN:1"], image: "gainSwitch", half: "gainHigh",
              lit: "HIGH", sent: [] },
            { tag: "GAIN high, LOW", reports: ["SEL:MIC", "GAIN:1"], image: "gainSwitch", half: "gainLow",
              lit: "HIGH", sent: ["ANLGIN/1/GAIN:0"] },
            { tag: "select unknown, MIC", reports: [], image: "micLine", half: "selMic",
              sent: ["ANLGIN/1/SEL:MIC"] },
            { tag: "select mic, MIC again", reports: ["SEL:MIC"], image: "micLine", half: "selMic",
              lit: "mic", sent: ["ANLGIN/1/SEL:MIC"] },
        ]
    }

    function test_twoWaySelects(data) {
        reportAll(data.reports)
        sim.clear()
        var source = String(part(data.image).source)
        if (data.lit)
            verify(source.indexOf(data.lit + ".svg") >= 0, source)
        else
            compare(source, "")
        mouseClick(part(data.half))
        compare(sim.items(), data.sent)
    }

    // An entry over an unknown value starts empty when clicked: what is typed
    // is sent, a value equal to the model's start value too. Enter with
    // nothing typed sends nothing and shows unknown again.
    function test_typedFromUnknown_data() {
        return [
            { tag: "trim 0", field: ["trimField"], typed: "0", sent: ["ANLGIN/1/TRIM:0.0"] },
            { tag: "trim 5", field: ["trimField"], typed: "5", sent: ["ANLGIN/1/TRIM:5.0"] },
            { tag: "trim nothing", field: ["trimField"], typed: "", sent: [] },
            { tag: "attack", field: ["attackSlider", "valueField"], typed: "20", sent: ["ANLGIN/1/COMP/ATK:20"] },
            { tag: "release", field: ["releaseSlider", "valueField"], typed: "100",
              sent: ["ANLGIN/1/COMP/REL:100"] },
        ]
    }

    function test_typedFromUnknown(data) {
        var field = part(data.field[0])
        if (data.field.length > 1)
            field = UiWindow.item(testCase, field, data.field[1])
        compare(field.text, "---")
        mouseClick(field)
        verify(field.activeFocus)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        keyClick(Qt.Key_Return)
        compare(sim.items(), data.sent)
        if (data.sent.length === 0)
            compare(field.text, "---")
    }

    // An unreported input select draws neither half lit (no image of a
    // chosen input); once reported, the chosen input's image.
    function test_selectUnknownLightsNeither() {
        var sel = part("micLine")
        compare(String(sel.source), "")
        verify(part("selUnknownFace").visible)
        sim.report("ANLGIN/1/SEL:LINE")
        verify(String(sel.source).indexOf("line.svg") >= 0)
        verify(!part("selUnknownFace").visible)
        compare(sim.items(), [])
    }

    // A select nobody reported is neither MIC nor LINE: the reported +48V,
    // PAD and GAIN show on the strip and the screen, and switch there. Only
    // a reported LINE hides and greys them.
    function test_micControlsBySelect_data() {
        return [
            { tag: "select unreported, PHANTOM", sel: "", control: "phantomButton", shown: true,
              sent: ["ANLGIN/1/PHANT:OFF"] },
            { tag: "select unreported, PAD", sel: "", control: "padButton", shown: true, sent: ["ANLGIN/1/PAD:OFF"] },
            { tag: "select unreported, GAIN low", sel: "", control: "gainLow", shown: true,
              sent: ["ANLGIN/1/GAIN:0"] },
            { tag: "select error, PHANTOM", sel: "ERR1", control: "phantomButton", shown: true,
              sent: ["ANLGIN/1/PHANT:OFF"] },
            { tag: "MIC, PHANTOM", sel: "MIC", control: "phantomButton", shown: true, sent: ["ANLGIN/1/PHANT:OFF"] },
            { tag: "LINE, PHANTOM", sel: "LINE", control: "phantomButton", shown: false, sent: [] },
            { tag: "LINE, GAIN low", sel: "LINE", control: "gainLow", shown: false, sent: [] },
        ]
    }

    function test_micControlsBySelect(data) {
        reportAll(["PHANT:ON", "PAD:ON", "GAIN:1"])
        if (data.sel !== "")
            sim.report("ANLGIN/1/SEL:" + data.sel)
        sim.clear()
        var box = UiWindow.item(testCase, UiWindow.item(testCase, page, "inputStrip1"), "settingsBox1")
        var labels = ["phantomLabel", "padLabel", "gainLabel"].map(function (n) {
            return UiWindow.item(testCase, box, n)
        })
        compare(labels.map(function (l) { return l.visible }), [data.shown, data.shown, data.shown])
        if (data.shown) {
            compare(labels.map(function (l) { return l.known && l.value }), [true, true, true], "lit as reported")
            compare(UiWindow.item(testCase, box, "selLabel").m_text, data.sel === "MIC" ? "MIC" : "---")
        }
        compare(part("micOnly").enabled, data.shown)
        compare(part("micOnly").opacity, data.shown ? 1 : 0.3)
        mouseClick(part(data.control))
        compare(sim.items(), data.sent)
    }

    // A time dragged on a channel the device has not reported is that
    // channel's: another channel's report leaves it, and the next
    // unreported channel shows unknown again.
    function test_draggedTimeStaysOnItsChannel() {
        var track = UiWindow.item(testCase, part("attackSlider"), "slider")
        mouseDrag(track, track.width / 4, track.height / 2, track.width / 2, 0)
        var dragged = fieldText("attackSlider")
        verify(dragged !== "---")
        sim.report("ANLGIN/3/COMP/ATK:30")
        compare(fieldText("attackSlider"), dragged, "channel 3's report")
        UiWindow.item(testCase, page, "inputSettingLoader").currentInputNumber = 1
        compare(fieldText("attackSlider"), "---")
        verify(!UiWindow.item(testCase, part("attackSlider"), "slider").valueShown)
    }

    // Arrow keys on an unknown choice box step nothing.
    function test_keyStepFromUnknown() {
        var box = part("thresholdBox")
        box.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        compare(sim.items(), [])
        compare(boxText("thresholdBox"), "---")
    }

    // A tap on an unknown switch is the operator's choice: it sends ON.
    function test_switchTapFromUnknown() {
        mouseClick(part("compSwitch"))
        compare(sim.items(), ["ANLGIN/1/COMP/ENABLE:ON"])
    }
}
