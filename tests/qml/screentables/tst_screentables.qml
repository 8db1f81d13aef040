import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// Every page of every model after a login whose device answers only the
// initial reads: each value the device did not report shows as unknown,
// never as a start value.
TestCase {
    id: testCase
    name: "ScreenTables"
    when: windowShown

    property var win

    function init() {
        win = UiWindow.open(testCase)
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    // A plausible answer to one initial read, by what the item names; the
    // device's own names are the model's.
    function answer(read, deviceName) {
        var last = read.split("/").pop()
        if (read === "DEVICE/NAME" || read === "DEVICE/MODELNAME")
            return read + ":\"" + deviceName + "\""
        if (last === "MAC")
            return read + ":\"AC:44:F2:00:00:09\""
        if (/NAME$|^VER|SERIAL|^MAC$|^ID$|^IP$|^MODEL/.test(last) || /\/VER\//.test(read))
            return read + ":\"" + last + "\""
        if (last === "MIXERMODE")
            return read + ":MIXER"
        if (/PHANT|PAD|DHCP|PERMIT/.test(last))
            return read + ":OFF"
        return read + ":1"
    }

    // The login: the device names itself, answers every initial read, and
    // nothing else.
    // The name each kind reports (the variant fixes its channels).
    readonly property var deviceNames: ({ "VR-7K": "VR-7KIN/E", "VR-5K": "VR-5K/E", "VQ-7K": "VQ-7KOUT/E",
                                          "ZN-7K": "ZN-7K", "RP-53N": "RP-53N" })

    // refused: the initial reads the device answers with an error.
    function login(model, refused) {
        sim.become(deviceNames[model], 48000)
        // The mode the tab bar reads, so the mixer page is offered.
        if (model === "VR-7K" || model === "VQ-7K")
            sim.report("DEVICE/MIXERMODE:MIXER")
        var reads = sim.loginReads()
        for (var i = 0; i < reads.length; ++i) {
            // The client's own markers are no reads.
            if (reads[i].indexOf(":") >= 0)
                continue
            if (refused && refused.test(reads[i]))
                sim.report(reads[i] + ":ERR1")
            else
                sim.report(answer(reads[i], deviceNames[model]))
        }
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item("mu").setVisible(true)
        item("huExpandButton").m_expand = false
        return reads
    }

    function showTab(name) {
        var ms = item("ms")
        if (ms.msloader.m_ldr !== name)
            mouseClick(item("tab_" + name))
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_" + name
        }, 5000, name + " page shown")
        waitForRendering(win.contentItem)
        return ms.msloader.item
    }

    // The first shown item of that name under root, depth first.
    function shownChild(root, name) {
        for (var i = 0; i < root.children.length; ++i) {
            var c = root.children[i]
            if (!c.visible)
                continue
            if (c.objectName === name)
                return c
            var found = shownChild(c, name)
            if (found)
                return found
        }
        return null
    }

    // "inputStrip1/trim/trimField": each name found under the one before.
    function find(root, path) {
        var names = path.split("/")
        var at = root
        for (var i = 0; i < names.length; ++i) {
            var next = shownChild(at, names[i])
            verify(next, "no shown " + names[i] + " in " + path)
            at = next
        }
        return at
    }

    // The reported state a control carries: its own, or that of the first
    // base inside it.
    function knownOf(control) {
        if (control.known !== undefined)
            return control.known
        for (var i = 0; i < control.children.length; ++i) {
            var k = knownOf(control.children[i])
            if (k !== undefined)
                return k
        }
        return undefined
    }

    // Rows: the control (a path of objectNames on the page) shows text, or,
    // for a control without text of its own (a toggle, a list box), carries
    // known false (also checked for text rows that name it). A switch's
    // display (face) is drawn neither on nor off: the dark fill of a panel,
    // the light ink of a caption.

    function rowsOf(model, page, controls) {
        var rows = []
        for (var i = 0; i < controls.length; ++i) {
            var c = controls[i]
            rows.push({ tag: model + " " + page + " " + c.path + (c.refused ? ", " + c.refused : ""),
                        model: model, page: page, path: c.path, text: c.text, face: c.face, known: c.known,
                        refused: c.refused ? new RegExp(c.refused) : null })
        }
        return rows
    }

    function test_unknownUntilReported_data() {
        var strip = [
            { path: "inputStrip1/trim/trimField", text: "---" },
            { path: "inputStrip1/selLabel" },
            { path: "inputStrip1/phaseLabel" },
            { path: "inputStrip1/alcLabel" },
            { path: "inputStrip1/mute" },
            { path: "inputStrip1/fader/dbText", text: "---" },
            { path: "inputStrip1/compUnknown", text: "---" },
            { path: "inputStrip1/eqUnknown", text: "---" },
            { path: "inputStrip1/compThumb", face: "fill" },
            { path: "inputStrip1/eqThumb", face: "fill" },
        ]
        var output = [
            { path: "outStrip0/mute" },
            { path: "outStrip0/phaseLabel" },
            { path: "outStrip0/fader/dbText", text: "---" },
            { path: "outStrip0/thresholdText", text: "---dB" },
            { path: "outStrip0/eqUnknown", text: "---" },
            { path: "outStrip0/delayField", text: "", known: false },
            { path: "outStrip0/eqThumb", face: "fill" },
            { path: "outStrip0/limiterPanel", face: "fill" },
        ]
        // An analog output's mute is an initial read; an AES/EBU output has
        // no EQ or limiter switch.
        var analogOutput = output.filter(function (c) { return c.path !== "outStrip0/mute" })
        output = output.filter(function (c) { return c.face === undefined })
        var sends = [
            { path: "sendStrip0/mute" },
            { path: "sendStrip0/fader/dbText", text: "---" },
        ]
        var master = [
            { path: "masterstrip/busMute" },
            { path: "masterstrip/busFader/dbText", text: "---" },
            { path: "masterstrip/duckTitle", face: "ink" },
            { path: "masterstrip/ancName", face: "ink" },
        ]
        var aes = [
            { path: "inputStrip1/mute" },
            { path: "inputStrip1/fader/dbText", text: "---" },
        ]
        // Every value of the stage box's strip is an initial read; without
        // the reference levels its gain has no scale to be shown on.
        var stageBox = [
            { path: "inputStrip1/gainEntry", text: "", refused: "REFLEVEL" },
            // The pad sets the scale too.
            { path: "inputStrip1/gainEntry", text: "", refused: "PAD" },
            { path: "inputStrip1/gainEntry", text: "", refused: "GAIN" },
            { path: "inputStrip1/padButton", refused: "PAD" },
            { path: "inputStrip1/phantomButton", refused: "PHANT" },
        ]
        var areas = [
            { path: "targetChooser", refused: "AREA/1/SRCSELECT/TARGET" },
            { path: "srcChooser1", refused: "AREA/1/SRCSELECT/SRC1" },
            { path: "visibleCheck", refused: "AREA/1/SRCSELECT/VOLUME" },
            // An unread slot shows its chooser, empty.
            { path: "volChooser1", refused: "AREA/1/VOLUME1" },
            { path: "areaName1", text: "", refused: "AREA/1/NAME" },
            { path: "areaNameField", text: "", refused: "AREA/1/NAME" },
            { path: "areaPasswordField", text: "", refused: "AREA/1/PASSWORD" },
        ]
        // The settings page as a controller without the edit right sees it
        // (the login names another holder): the lists shown to everyone.
        var settings = [
            { path: "headroomList", refused: "HEADROOM" },
            { path: "alertSwitch", refused: "PERMIT" },
            { path: "ledText", text: "", refused: "BRIGHT" },
            { path: "unitIdUpper", text: "", known: false, refused: "UNITID" },
            { path: "unitIdLower", text: "", known: false, refused: "UNITID" },
            { path: "stopVoltField", text: "", known: false, refused: "VOLT/MIN" },
            { path: "alertVoltField", text: "", known: false, refused: "VOLT/ALERT" },
        ]
        return [].concat(rowsOf("VR-7K", "INPUT", strip), rowsOf("VR-5K", "INPUT", strip),
                         rowsOf("ZN-7K", "INPUT", aes), rowsOf("RP-53N", "INPUT", stageBox),
                         rowsOf("ZN-7K", "OUTPUT", output),
                         rowsOf("VR-5K", "OUTPUT", analogOutput), rowsOf("VQ-7K", "OUTPUT", analogOutput),
                         rowsOf("VR-7K", "MIXER", sends.concat(master)), rowsOf("VQ-7K", "MIXER", master),
                         rowsOf("RP-53N", "SETTINGS", settings), rowsOf("VR-7K", "SETTINGS", settings),
                         rowsOf("VR-7K", "ZEPHLINK", areas))
    }

    // Every kind of fader over a level no login read: its knob takes no
    // drag, so nothing goes out.
    function test_unknownFaderTakesNoDrag_data() {
        return [
            { tag: "VR-7K INPUT strip", model: "VR-7K", page: "INPUT", path: "inputStrip1/fader" },
            { tag: "ZN-7K INPUT strip", model: "ZN-7K", page: "INPUT", path: "inputStrip1/fader" },
            { tag: "VR-7K MIXER send", model: "VR-7K", page: "MIXER", path: "sendStrip0/fader" },
            { tag: "VR-7K MIXER master", model: "VR-7K", page: "MIXER", path: "masterstrip/busFader" },
            { tag: "ZN-7K OUTPUT strip", model: "ZN-7K", page: "OUTPUT", path: "outStrip0/fader" },
        ]
    }

    function test_unknownFaderTakesNoDrag(data) {
        login(data.model)
        var fader = find(showTab(data.page), data.path)
        compare(fader.text_dB, "---")
        sim.clear()
        var area = UiWindow.item(testCase, fader, "knobArea")
        mouseDrag(area, area.width / 2, area.height / 2, 0, 40 * win.ptSize)
        compare(sim.items().filter(function (t) { return /FADER/.test(t) }), [])
        compare(fader.text_dB, "---")
    }

    function test_unknownUntilReported(data) {
        login(data.model, data.refused)
        var control = find(showTab(data.page), data.path)
        if (data.text !== undefined)
            compare(control.text, data.text)
        if (data.face === "fill")
            verify(Qt.colorEqual(control.color, "#3c3c3c"), "fill " + control.color)
        else if (data.face === "ink")
            verify(Qt.colorEqual(control.color, "#a0a0a0"), "ink " + control.color)
        if (data.known !== undefined || (data.text === undefined && data.face === undefined))
            compare(knownOf(control), false)
    }

    // Every shown list box under root, depth first: a control with a
    // delegate model and a pop-up of its own.
    function shownListBoxes(root, found) {
        for (var i = 0; i < root.children.length; ++i) {
            var c = root.children[i]
            if (!c.visible)
                continue
            if (c.delegateModel !== undefined && c.popup !== undefined && c.wheelEnabled !== undefined)
                found.push(c)
            shownListBoxes(c, found)
        }
        return found
    }

    // Every value reported and the edit right held: a wheel turn over any
    // closed list box of the page, the pointer resting on it, sends
    // nothing and moves no entry.
    function test_closedListBoxesTakeNoWheel_data() {
        var settings = ["DEVICE/SAMPLE:48000", "DEVICE/REFLEVEL/DIGITAL:18", "DEVICE/REFLEVEL/ANALOG:4",
                        "DEVICE/HEADROOM:20", "LED/BRIGHT:2"]
        function areas(source) {
            var r = ["AREA/1/SRCSELECT/TARGET:MIX2"]
            for (var k = 1; k <= 8; ++k)
                r.push("AREA/1/SRCSELECT/SRC" + k + ":" + source)
            for (k = 1; k <= 4; ++k)
                r.push("AREA/1/VOLUME" + k + ":MIX" + k)
            return r
        }
        return [
            { tag: "VR-7K SETTINGS", model: "VR-7K", page: "SETTINGS", reports: settings, boxes: 4 },
            { tag: "RP-53N SETTINGS", model: "RP-53N", page: "SETTINGS", reports: settings, boxes: 4 },
            { tag: "ZN-7K SETTINGS", model: "ZN-7K", page: "SETTINGS", reports: settings, boxes: 3 },
            { tag: "VR-7K ZEPHLINK", model: "VR-7K", page: "ZEPHLINK", reports: areas("ANLGIN1"), boxes: 13 },
            { tag: "VQ-7K ZEPHLINK", model: "VQ-7K", page: "ZEPHLINK", reports: areas("DANTEIN1"), boxes: 13 },
        ]
    }

    function test_closedListBoxesTakeNoWheel(data) {
        login(data.model)
        sim.report("PRIORITY/ID:\"\"")
        for (var r = 0; r < data.reports.length; ++r)
            sim.report(data.reports[r])
        var page = showTab(data.page)
        sim.clear()
        var boxes = shownListBoxes(page, [])
        verify(boxes.length >= data.boxes, boxes.length + " list boxes shown")
        for (var i = 0; i < boxes.length; ++i) {
            var box = boxes[i]
            var before = box.currentIndex
            verify(before >= 0, box.objectName + " shows its reported entry")
            mouseMove(box, box.width / 2, box.height / 2)
            for (var turn = 0; turn < 2; ++turn) {
                mouseWheel(box, box.width / 2, box.height / 2, 0, 120)
                mouseWheel(box, box.width / 2, box.height / 2, 0, -120)
                mouseWheel(box, box.width / 2, box.height / 2, 0, -120)
            }
            verify(!box.popup.visible)
            compare(box.currentIndex, before, box.objectName)
        }
        compare(sim.items().filter(function (i) { return !/\/METER(\/|:)/.test(i) }), [])
    }
}
