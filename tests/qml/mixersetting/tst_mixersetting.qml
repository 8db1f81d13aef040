import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../common/FaderEntry.js" as FaderEntry

// The mix bus screen over the real mix model, opened through the window's
// loader as the mixer page opens it: what the operator's gestures send, and
// that reports, bus changes and incomplete entries send nothing.
TestCase {
    id: testCase
    name: "MixerSetting"
    when: windowShown

    property var win
    property var loader
    property var screen

    // Bus 2 as the device reports it before each test; bus 3 has only its
    // fader, buses 1 and 4 nothing.
    readonly property var reportsBefore: [
        "MIX/2/FADER:-10.0", "MIX/2/ANC/TIME:10", "MIX/2/ANC/THRE:-30", "MIX/2/ANC/GAP/TIME:1.0",
        "MIX/2/ANC/GAP/THRE:-20", "MIX/2/DUCK/ATT:-6", "MIX/2/DUCK/REL:2", "MIX/2/ANC/MAXGAIN:10",
        "MIX/2/ANC/MINGAIN:-15", "MIX/2/ANC/RATIO:0.5", "MIX/3/FADER:-20.0"
    ]

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VR-7K", 48000)
        for (var i = 0; i < reportsBefore.length; ++i)
            sim.report(reportsBefore[i])
        loader = UiWindow.item(testCase, win, "mixSettingLoader")
        loader.currentMixNumber = 1
        loader.active = true
        tryVerify(function () { return loader.status === Loader.Ready })
        screen = loader.item
        compare(screen.objectName, "mixerSetting")
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        loader = null
        screen = null
        sim.clear()
    }

    function part(name) { return UiWindow.item(testCase, screen, name) }
    function sliderOf(name) { return UiWindow.item(testCase, part(name), "slider") }
    function fieldOf(name) { return UiWindow.item(testCase, part(name), "valueField") }
    function faderText() { return UiWindow.item(testCase, part("fader"), "dbText").text }

    function typeInto(field, t) {
        mouseClick(field)
        tryVerify(function () { return field.activeFocus })
        field.selectAll()
        if (t === "")
            keyClick(Qt.Key_Backspace)
        for (var i = 0; i < t.length; ++i)
            keyClick(t[i])
    }

    function clickAway() {
        mouseClick(part("frame"), 5, 5)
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

    // Typed entries: one item for an entry the range check completes, none
    // for a text the field still holds as incomplete (put back instead).
    function test_entries_data() {
        return [
            { tag: "75 becomes 60", slider: "ancTimeSlider", text: "75", commit: "enter",
              items: ["MIX/2/ANC/TIME:60"], shown: "60", value: 60 },
            { tag: "-7.5 sends its integer part", slider: "ancGapThresholdSlider", text: "-7.5", commit: "enter",
              items: ["MIX/2/ANC/GAP/THRE:-7"], shown: "-7", value: -7 },
            { tag: "-75 becomes -60", slider: "ancThresholdSlider", text: "-75", commit: "click",
              items: ["MIX/2/ANC/THRE:-60"], shown: "-60", value: -60 },
            { tag: "gap time 2.5", slider: "ancGapTimeSlider", text: "2.5", commit: "click",
              items: ["MIX/2/ANC/GAP/TIME:2.5"], shown: "2.5", value: 2.5 },
            { tag: "gap time 0 becomes 0.1", slider: "ancGapTimeSlider", text: "0", commit: "enter",
              items: ["MIX/2/ANC/GAP/TIME:0.1"], shown: "0.1", value: 0.1 },
            { tag: "the shown value again", slider: "ancTimeSlider", text: "10", commit: "enter",
              items: [], shown: "10", value: 10 },
            { tag: "empty, enter", slider: "ancTimeSlider", text: "", commit: "enter", items: [], shown: "10", value: 10 },
            { tag: "empty, click", slider: "ancThresholdSlider", text: "", commit: "click", items: [], shown: "-30", value: -30 },
            { tag: "minus, enter", slider: "ancThresholdSlider", text: "-", commit: "enter", items: [], shown: "-30", value: -30 },
            { tag: "minus, click", slider: "ancGapThresholdSlider", text: "-", commit: "click", items: [], shown: "-20", value: -20 },
            { tag: "5., enter", slider: "ancGapTimeSlider", text: "5.", commit: "enter", items: [], shown: "1.0", value: 1 },
            { tag: "5., click", slider: "ancGapTimeSlider", text: "5.", commit: "click", items: [], shown: "1.0", value: 1 },
            { tag: "escape", slider: "ancTimeSlider", text: "30", commit: "escape", items: [], shown: "10", value: 10 },
        ]
    }

    function test_entries(data) {
        var field = fieldOf(data.slider)
        typeInto(field, data.text)
        if (data.commit === "enter")
            keyClick(Qt.Key_Return)
        else if (data.commit === "escape")
            keyClick(Qt.Key_Escape)
        else
            clickAway()
        tryVerify(function () { return !field.activeFocus })
        compare(sim.items(), data.items)
        compare(field.text, data.shown)
        fuzzyCompare(sliderOf(data.slider).value, data.value, 1e-9)
    }

    // One commit per entry, also where the entry settles to the value the
    // slider already shows (the field's own text then differs from it).
    function test_oneCommitPerEntry_data() {
        return [
            { tag: "gap threshold -20.5 on -20, enter", slider: "ancGapThresholdSlider", text: "-20.5", commit: "enter" },
            { tag: "gap threshold -20.5 on -20, click", slider: "ancGapThresholdSlider", text: "-20.5", commit: "click" },
            { tag: "gap threshold -7.5 on -20, enter", slider: "ancGapThresholdSlider", text: "-7.5", commit: "enter" },
            { tag: "response time 75 on 10, enter", slider: "ancTimeSlider", text: "75", commit: "enter" },
        ]
    }

    function test_oneCommitPerEntry(data) {
        commitSpy.target = part(data.slider)
        commitSpy.clear()
        var field = fieldOf(data.slider)
        typeInto(field, data.text)
        if (data.commit === "enter")
            keyClick(Qt.Key_Return)
        else
            clickAway()
        tryVerify(function () { return !field.activeFocus })
        compare(commitSpy.count, 1)
        commitSpy.target = null
    }

    SignalSpy {
        id: commitSpy
        signalName: "enterOrReturn"
    }

    // Steps and drags send the slider's value; a step at the end sends nothing.
    function test_gestures_data() {
        return [
            { tag: "response time up", slider: "ancTimeSlider", button: "btn_right", items: ["MIX/2/ANC/TIME:11"] },
            { tag: "threshold down", slider: "ancThresholdSlider", button: "btn_left", items: ["MIX/2/ANC/THRE:-31"] },
            { tag: "gap time down", slider: "ancGapTimeSlider", button: "btn_left", items: ["MIX/2/ANC/GAP/TIME:0.9"] },
            { tag: "gap time up", slider: "ancGapTimeSlider", button: "btn_right", items: ["MIX/2/ANC/GAP/TIME:1.1"] },
            { tag: "gap threshold up", slider: "ancGapThresholdSlider", button: "btn_right", items: ["MIX/2/ANC/GAP/THRE:-19"] },
        ]
    }

    function test_gestures(data) {
        mouseClick(UiWindow.item(testCase, part(data.slider), data.button))
        compare(sim.items(), data.items)
    }

    function test_stepAtTheEndSendsNothing() {
        sim.report("MIX/2/ANC/TIME:60")
        compare(sliderOf("ancTimeSlider").value, 60)
        mouseClick(UiWindow.item(testCase, part("ancTimeSlider"), "btn_right"))
        compare(sim.items(), [])
    }

    function test_dragSends() {
        var slider = sliderOf("ancThresholdSlider")
        var y = slider.height / 2
        mousePress(slider, slider.handle.x + slider.handle.width / 2, y)
        mouseMove(slider, slider.width - 1, y)
        mouseRelease(slider, slider.width - 1, y)
        var items = sim.items()
        verify(items.length > 0)
        compare(items[items.length - 1], "MIX/2/ANC/THRE:0")
    }

    // Reports to every slider, on the shown bus and on the others, and the
    // steps between reported and unreported buses: shown, never sent.
    function test_reportsSendNothing_data() {
        return [
            { tag: "ERR1", value: "ERR1" },
            { tag: "1 above the thresholds", value: "1" },
            { tag: "75 above every range", value: "75" },
            { tag: "0.25 between steps", value: "0.25" },
        ]
    }

    function test_reportsSendNothing(data) {
        var keys = ["ANC/TIME", "ANC/THRE", "ANC/GAP/TIME", "ANC/GAP/THRE"]
        var next = part("nextArrow")
        for (var step = 0; step < 5; ++step) {
            for (var bus = 1; bus <= 4; ++bus)
                for (var k = 0; k < keys.length; ++k)
                    sim.report("MIX/" + bus + "/" + keys[k] + ":" + data.value)
            mouseClick(next)
        }
        compare(sim.items(), [])
        compare(loader.currentMixNumber, 2)
        // An error is no value: the bus's time stays unknown.
        if (data.value === "ERR1")
            compare(fieldOf("ancTimeSlider").text, "")
    }

    // Bus 4 holds no value (the models outlive each test, so the empty
    // reports put back the start values).
    function forgetBus4() {
        var keys = ["FADER", "ANC/TIME", "ANC/THRE", "ANC/GAP/TIME", "ANC/GAP/THRE"]
        for (var k = 0; k < keys.length; ++k)
            sim.report("MIX/4/" + keys[k] + ":")
    }

    // A bus the device never reported: every value unknown, no step sends;
    // once reported, the number shows and the same step sends.
    function test_unreportedBus_data() {
        return [
            { tag: "response time", slider: "ancTimeSlider", button: "btn_right", report: "MIX/4/ANC/TIME:10",
              shown: "10", items: ["MIX/4/ANC/TIME:11"] },
            { tag: "threshold", slider: "ancThresholdSlider", button: "btn_left", report: "MIX/4/ANC/THRE:-30",
              shown: "-30", items: ["MIX/4/ANC/THRE:-31"] },
            { tag: "gap time", slider: "ancGapTimeSlider", button: "btn_left", report: "MIX/4/ANC/GAP/TIME:1.0",
              shown: "1.0", items: ["MIX/4/ANC/GAP/TIME:0.9"] },
            { tag: "gap threshold", slider: "ancGapThresholdSlider", button: "btn_right",
              report: "MIX/4/ANC/GAP/THRE:-20", shown: "-20", items: ["MIX/4/ANC/GAP/THRE:-19"] },
            { tag: "fader", slider: "", button: "faderUp", report: "MIX/4/FADER:-10.0", shown: "-9.9",
              items: ["MIX/4/FADER:-9.9"] },
            { tag: "fader down", slider: "", button: "faderDown", report: "MIX/4/FADER:-10.0", shown: "-10.1",
              items: ["MIX/4/FADER:-10.1"] },
        ]
    }

    function test_unreportedBus(data) {
        forgetBus4()
        loader.active = false
        loader.currentMixNumber = 3
        loader.active = true
        tryVerify(function () { return loader.status === Loader.Ready })
        screen = loader.item
        var button = data.slider === "" ? part(data.button)
                                        : UiWindow.item(testCase, part(data.slider), data.button)
        if (data.slider === "") {
            compare(faderText(), "---")
            verify(!part("fader").valueKnown)
        } else {
            compare(fieldOf(data.slider).text, "")
            verify(!sliderOf(data.slider).handle.visible)
        }
        mouseClick(button)
        mouseClick(button)
        compare(sim.items(), [])

        sim.report(data.report)
        if (data.slider !== "") {
            compare(fieldOf(data.slider).text, data.shown)
            verify(sliderOf(data.slider).handle.visible)
        }
        mouseClick(button)
        compare(sim.items(), data.items)
        if (data.slider === "")
            compare(faderText(), data.shown)
    }

    // From an unknown value a drag and a typed entry go out as usual.
    function test_unreportedBusTakesDragAndEntry() {
        forgetBus4()
        mouseClick(part("nextArrow"))
        mouseClick(part("nextArrow"))
        compare(loader.currentMixNumber, 3)
        var slider = sliderOf("ancThresholdSlider")
        verify(!slider.handle.visible)
        var y = slider.height / 2
        mousePress(slider, slider.width / 2, y)
        mouseMove(slider, slider.width - 1, y)
        mouseRelease(slider, slider.width - 1, y)
        var items = sim.items()
        verify(items.length > 0)
        compare(items[items.length - 1], "MIX/4/ANC/THRE:0")
        verify(slider.handle.visible)
        sim.clear()

        typeInto(fieldOf("ancTimeSlider"), "12")
        keyClick(Qt.Key_Return)
        compare(sim.items(), ["MIX/4/ANC/TIME:12"])
        compare(fieldOf("ancTimeSlider").text, "12")
        sim.clear()

        var box = UiWindow.item(testCase, part("fader"), "dbText")
        typeInto(box, "-6")
        keyClick(Qt.Key_Return)
        compare(sim.items(), ["MIX/4/FADER:-6.0"])
    }

    function test_arrowsWrapAndReload() {
        sim.report("MIX/1/FADER:")
        sim.report("MIX/1/ANC/TIME:")
        compare(faderText(), "-10.0")
        mouseClick(part("nextArrow"))
        compare(loader.currentMixNumber, 2)
        compare(faderText(), "-20.0")
        compare(part("busNumber").text, "3")
        mouseClick(part("nextArrow"))
        mouseClick(part("nextArrow"))
        compare(loader.currentMixNumber, 0)
        compare(faderText(), "---")
        compare(fieldOf("ancTimeSlider").text, "")
        mouseClick(part("prevArrow"))
        compare(loader.currentMixNumber, 3)
        mouseClick(part("prevArrow"))
        mouseClick(part("prevArrow"))
        compare(faderText(), "-10.0")
        compare(fieldOf("ancTimeSlider").text, "10")
        compare(sim.items(), [])
    }

    // Fader reports on the shown bus: shown, never sent back.
    function test_faderReports_data() {
        return [
            { tag: "ERR1 keeps the level", report: "MIX/2/FADER:ERR1", shown: "-10.0" },
            { tag: "-10 shows with a decimal", report: "MIX/2/FADER:-10", shown: "-10.0" },
            { tag: "-inf", report: "MIX/2/FADER:-INF", shown: "-inf." },
            { tag: "another bus", report: "MIX/3/FADER:-30.0", shown: "-10.0" },
            { tag: "5", report: "MIX/2/FADER:5", shown: "5.0" },
        ]
    }

    function test_faderReports(data) {
        sim.report(data.report)
        compare(faderText(), data.shown)
        compare(sim.items(), [])
    }

    function test_faderHeldShowsReportOnRelease() {
        var fader = part("fader")
        var knob = UiWindow.item(testCase, fader, "knob")
        mousePress(knob)
        verify(fader.faderPressed)
        sim.report("MIX/2/FADER:-30.0")
        compare(faderText(), "-10.0")
        mouseRelease(knob)
        verify(!fader.faderPressed)
        compare(faderText(), "-30.0")
        compare(sim.items(), [])
    }

    // A level typed while the device reports on the bus: Enter or a click
    // elsewhere sends it; the end of the edit shows the report that waited,
    // the device's answer after it.
    function test_faderTypedWhileReported_data() {
        return [
            { tag: "Enter", end: "enter", sent: ["MIX/2/FADER:-12.0"], shown: "-12.0" },
            { tag: "click elsewhere", end: "click", sent: ["MIX/2/FADER:-12.0"], shown: "-12.0" },
            { tag: "Escape", end: "escape", sent: [], shown: "-30.0" },
        ]
    }

    function test_faderTypedWhileReported(data) {
        var fader = part("fader")
        FaderEntry.type(testCase, win, UiWindow.item(testCase, fader, "dbText"), "-12", function () {
            sim.report("MIX/2/FADER:-30.0")
        }, data.end)
        verify(!fader.faderPressed)
        compare(faderText(), "-30.0")
        compare(sim.items(), data.sent)
        for (var i = 0; i < data.sent.length; ++i)
            sim.report(data.sent[i])
        compare(faderText(), data.shown)
    }

    function test_faderStepsSend() {
        mouseClick(part("faderUp"))
        var items = sim.items()
        compare(items.length, 1)
        compare(items[0], "MIX/2/FADER:" + faderText())
        verify(faderText() !== "-10.0")
    }

    function test_switchesAndMute() {
        mouseClick(part("duckingSwitch"))
        mouseClick(part("ancSwitch"))
        mouseClick(part("muteButton"))
        compare(sim.items(), ["MIX/2/DUCK/ENABLE:ON", "MIX/2/ANC/ENABLE:ON", "MIX/2/MUTE:ON"])
        sim.clear()
        sim.report("MIX/2/MUTE:ON")
        sim.report("MIX/2/DUCK/ENABLE:ON")
        mouseClick(part("muteButton"))
        mouseClick(part("duckingSwitch"))
        compare(sim.items(), ["MIX/2/MUTE:OFF", "MIX/2/DUCK/ENABLE:OFF"])
    }

    // Reports select entries; a pick sends its text and the box goes back
    // to the reported entry until the device answers.
    function test_choiceBoxes_data() {
        return [
            { tag: "ducking source bus 3", box: "duckingSrcBox", report: "MIX/2/DUCK/SRC:MIX4", index: 10,
              pick: 9, item: "MIX/2/DUCK/SRC:MIX3" },
            { tag: "ANC source Dante 2", box: "ancSrcBox", report: "MIX/2/ANC/SRC:MIX1", index: 8,
              pick: 5, item: "MIX/2/ANC/SRC:DANTE2" },
            { tag: "ANC source analog 3", box: "ancSrcBox", report: "MIX/2/ANC/SRC:INPUT1", index: 0,
              pick: 2, item: "MIX/2/ANC/SRC:INPUT3" },
            // A value the list does not hold selects nothing; a pick still sends.
            { tag: "source with no number", box: "ancSrcBox", report: "MIX/2/ANC/SRC:MIX", index: -1,
              pick: 1, item: "MIX/2/ANC/SRC:INPUT2" },
            { tag: "source bus 9", box: "duckingSrcBox", report: "MIX/2/DUCK/SRC:MIX9", index: -1,
              pick: 8, item: "MIX/2/DUCK/SRC:MIX1" },
            { tag: "source the bus shown", box: "duckingSrcBox", report: "MIX/2/DUCK/SRC:MIX2", index: -1,
              pick: 8, item: "MIX/2/DUCK/SRC:MIX1" },
            { tag: "source an unknown word", box: "ancSrcBox", report: "MIX/2/ANC/SRC:ANALOG4", index: -1,
              pick: 3, item: "MIX/2/ANC/SRC:INPUT4" },
            { tag: "threshold", box: "duckingThresholdBox", report: "MIX/2/DUCK/THRE:-18", index: 2,
              pick: 0, item: "MIX/2/DUCK/THRE:-30" },
            { tag: "threshold not a number", box: "duckingThresholdBox", report: "MIX/2/DUCK/THRE:NONE", index: -1,
              pick: 1, item: "MIX/2/DUCK/THRE:-24" },
            { tag: "threshold off the list", box: "duckingThresholdBox", report: "MIX/2/DUCK/THRE:-7", index: -1,
              pick: 4, item: "MIX/2/DUCK/THRE:-6" },
            { tag: "attenuate -inf.", box: "duckingAttenuateBox", report: "MIX/2/DUCK/ATT:-24", index: 5,
              pick: 6, item: "MIX/2/DUCK/ATT:-INF" },
            { tag: "attenuate not a number", box: "duckingAttenuateBox", report: "MIX/2/DUCK/ATT:NONE", index: -1,
              pick: 0, item: "MIX/2/DUCK/ATT:-3" },
            { tag: "release 1", box: "duckingReleaseBox", report: "MIX/2/DUCK/REL:2.5", index: 5,
              pick: 2, item: "MIX/2/DUCK/REL:1" },
            { tag: "max gain", box: "ancMaxGainBox", report: "MIX/2/ANC/MAXGAIN:20", index: 20,
              pick: 3, item: "MIX/2/ANC/MAXGAIN:3" },
            { tag: "min gain -12", box: "ancMinGainBox", report: "MIX/2/ANC/MINGAIN:-10", index: 10,
              pick: 12, item: "MIX/2/ANC/MINGAIN:-12" },
            { tag: "min gain 0", box: "ancMinGainBox", report: "MIX/2/ANC/MINGAIN:-1", index: 1,
              pick: 0, item: "MIX/2/ANC/MINGAIN:0" },
            { tag: "ratio 1", box: "ancRatioBox", report: "MIX/2/ANC/RATIO:1.0", index: 5,
              pick: 15, item: "MIX/2/ANC/RATIO:2" },
            { tag: "ratio not a number", box: "ancRatioBox", report: "MIX/2/ANC/RATIO:NONE", index: -1,
              pick: 5, item: "MIX/2/ANC/RATIO:1" },
        ]
    }

    function test_choiceBoxes(data) {
        var box = part(data.box)
        sim.report(data.report)
        compare(box.currentIndex, data.index)
        compare(sim.items(), [])
        choose(box, data.pick)
        compare(sim.items(), [data.item])
        compare(box.currentIndex, data.index)
    }

    function test_shownTexts() {
        sim.report("MIX/1/NAME:\"Front\"")
        sim.report("MIX/2/DUCK/SRC:MIX1")
        sim.report("MIX/2/DUCK/REL:1")
        sim.report("MIX/2/ANC/MINGAIN:-12")
        sim.report("MIX/2/ANC/RATIO:1.0")
        var src = part("duckingSrcBox")
        compare(src.shown.label, "MIX 1")
        compare(UiWindow.item(testCase, src.contentItem, "sourceName").text, "Front")
        compare(part("duckingReleaseBox").shown + part("duckingReleaseBox").unit, "1 sec")
        compare(part("ancMinGainBox").shown + part("ancMinGainBox").unit, "-12 dB")
        compare(part("ancRatioBox").shown + part("ancRatioBox").unit, "1:1")
        // Bus 2's bus entries stand for buses 1, 3 and 4.
        var labels = screen.sourceRows.map(function (r) { return r.label })
        compare(labels.slice(8), ["MIX 1", "MIX 3", "MIX 4"])
    }

    // A rename rebuilds the rows; the box stays on the reported source.
    function test_renameKeepsTheSource() {
        sim.report("MIX/2/DUCK/SRC:DANTE3")
        var box = part("duckingSrcBox")
        compare(box.currentIndex, 6)
        sim.report("DANTEIN/3/NAME:\"Lectern\"")
        sim.report("MIX/1/NAME:\"Front\"")
        compare(box.currentIndex, 6)
        compare(UiWindow.item(testCase, box.contentItem, "sourceName").text, "Lectern")
        compare(sim.items(), [])
    }

    // The position is worked out for each bus: "MIX3" is entry 9 on bus 2
    // but entry 10 on bus 4, where bus 2 takes entry 9.
    function test_sourcePositionFollowsTheBus() {
        sim.report("MIX/2/ANC/SRC:MIX3")
        sim.report("MIX/4/ANC/SRC:MIX3")
        var box = part("ancSrcBox")
        compare(box.currentIndex, 9)
        compare(box.shown.label, "MIX 3")
        mouseClick(part("nextArrow"))
        mouseClick(part("nextArrow"))
        compare(loader.currentMixNumber, 3)
        compare(box.currentIndex, 10)
        compare(box.shown.label, "MIX 3")
        compare(sim.items(), [])
    }

    // Device names are shown as they are, never as markup.
    function test_namesArePlainText() {
        sim.report("MIX/1/NAME:\"<b>x</b>\"")
        sim.report("MIX/2/NAME:\"<i>y</i>\"")
        sim.report("MIX/2/ANC/SRC:MIX1")
        var name = UiWindow.item(testCase, part("ancSrcBox").contentItem, "sourceName")
        compare(name.text, "<b>x</b>")
        compare(name.textFormat, Text.PlainText)
        compare(part("nameField").text, "<i>y</i>")
    }

    function test_nameCommits_data() {
        return [
            { tag: "enter", commit: "enter", text: "Stage", items: ["MIX/2/NAME:\"Stage\""] },
            { tag: "click elsewhere", commit: "click", text: "Foyer", items: ["MIX/2/NAME:\"Foyer\""] },
            { tag: "a double quote is refused", commit: "enter", text: "a\"b", items: ["MIX/2/NAME:\"ab\""] },
            { tag: "no screen limit", commit: "enter", text: "abcdefghijklmnopqrstuvwxyz0123456789",
              items: ["MIX/2/NAME:\"abcdefghijklmnopqrstuvwxyz0123456789\""] },
            { tag: "empty puts the name back", commit: "click", text: "", items: [] },
            { tag: "escape", commit: "escape", text: "Gone", items: [] },
        ]
    }

    function test_nameCommits(data) {
        sim.report("MIX/2/NAME:\"Main\"")
        var field = part("nameField")
        typeInto(field, data.text)
        if (data.commit === "enter")
            keyClick(Qt.Key_Return)
        else if (data.commit === "escape")
            keyClick(Qt.Key_Escape)
        else
            clickAway()
        tryVerify(function () { return !field.activeFocus })
        compare(sim.items(), data.items)
        if (data.items.length === 0)
            compare(field.text, "Main")
    }

    function test_duckingCurve_data() {
        return [
            { tag: "-inf. full height", att: "-INF", rel: "0.1", y: 1, x: 0.372 },
            { tag: "-3", att: "-3", rel: "5", y: 0.075, x: 0.96 },
            { tag: "-24", att: "-24", rel: "2.5", y: 0.6, x: 0.66 },
        ]
    }

    function test_duckingCurve(data) {
        sim.report("MIX/2/DUCK/ATT:" + data.att)
        sim.report("MIX/2/DUCK/REL:" + data.rel)
        var g = part("duckingGraph")
        verify(g.height > 0)
        fuzzyCompare(g.yDucking / g.height, data.y, 1e-9)
        fuzzyCompare(g.xReleaseEnd / g.width, data.x, 1e-9)
        fuzzyCompare(g.xDuckingEnd / g.width, 0.3, 1e-9)
    }

    function test_ancCurve() {
        var g = part("ancGraph")
        compare(g.maxGain, 10)
        compare(g.minGain, -15)
        compare(g.ratio, 0.5)
        fuzzyCompare(g.yMax / g.height, 0.25, 1e-9)
        fuzzyCompare(g.yMin / g.height, 0.875, 1e-9)
        fuzzyCompare(g.xStart / g.width, 35.5 / 86, 1e-9)
        fuzzyCompare(g.xEnd / g.width, 48 / 86, 1e-9)
        sim.report("MIX/2/ANC/MAXGAIN:ERR1")
        compare(g.maxGain, 10)
        sim.report("MIX/2/ANC/MAXGAIN:20")
        compare(g.yMax, 0)
    }

    function test_closeSendsNothing() {
        mouseClick(part("btn_close"))
        verify(!loader.active)
        compare(sim.items(), [])
    }
}
