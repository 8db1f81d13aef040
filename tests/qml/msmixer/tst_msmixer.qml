import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../common/FaderEntry.js" as FaderEntry

// The MIXER page: what the operator's gestures queue on the selected bus,
// the fader and mute groups (only over strips the device offers), the
// ducking/ANC summary with the VQ-7K source rewrite, the Dante rename, and
// that device reports move controls without anything going back out.
TestCase {
    id: testCase
    name: "MsMixer"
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
    function strip(i) { return inPage("sendStrip" + i) }
    function inStrip(i, name) { return UiWindow.item(testCase, strip(i), name) }
    function master() { return inPage("masterstrip") }
    function inMaster(name) { return UiWindow.item(testCase, master(), name) }
    function faderText(i) { return inStrip(i, "dbText").text }
    function busFaderText() { return UiWindow.item(testCase, inMaster("busFader"), "dbText").text }

    // Every send of every bus at 0.0 and unmuted, the bus faders at 0.0,
    // sources without a number: the models outlive each test's window.
    function baseReports() {
        var r = []
        for (var b = 1; b <= 4; ++b) {
            r.push("MIX/" + b + "/FADER:0.0", "MIX/" + b + "/MUTE:OFF",
                   "MIX/" + b + "/DUCK/SRC:NONE", "MIX/" + b + "/ANC/SRC:NONE",
                   "MIX/" + b + "/DUCK/ENABLE:OFF", "MIX/" + b + "/ANC/ENABLE:OFF")
            for (var k = 1; k <= 4; ++k)
                r.push("MIX/" + b + "/ANLGIN/" + k + "/FADER:0.0", "MIX/" + b + "/ANLGIN/" + k + "/MUTE:OFF",
                       "MIX/" + b + "/DANTEIN/" + k + "/FADER:0.0", "MIX/" + b + "/DANTEIN/" + k + "/MUTE:OFF")
        }
        return r
    }

    // The device logs in in mixer mode with these reports; the queue is
    // cleared before the MIXER tab is chosen, so what the page queues while
    // it is made stays for the test to see.
    function open(model, rate, reports) {
        sim.become(model, rate)
        sim.report("DEVICE/MIXERMODE:MIXER")
        var all = baseReports().concat(reports || [])
        for (var i = 0; i < all.length; ++i)
            sim.report(all[i])
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item("mu").setVisible(true)
        item("huExpandButton").m_expand = false
        sim.clear()
        showMixer()
    }

    function showMixer() {
        mouseClick(item("tab_MIXER"))
        var ms = item("ms")
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_MIXER"
        }, 5000, "mixer page shown")
        page = ms.msloader.item
        waitForRendering(win.contentItem)
    }

    // Items queued since the last clear, meter switches left out.
    function queued() {
        return sim.items().filter(function (i) { return !/\/METER(\/|:)/.test(i) })
    }

    function group(bus, rows) {
        var m = [win.mixerModel1, win.mixerModel2, win.mixerModel3, win.mixerModel4][bus - 1]
        for (var i = 0; i < rows.length; ++i)
            m.setProperty(rows[i], "group", true)
    }

    function typeInto(field, text) {
        mouseClick(field)
        verify(field.activeFocus, field.objectName + " focused")
        field.selectAll()
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
        keyClick(Qt.Key_Return)
    }

    // Each bus shows its own sends, mutes, groups and bus fader; switching
    // sends nothing, and the bus survives leaving the page.
    function test_busSwitch() {
        group(3, [0])
        open("VR-7K", 48000, ["MIX/1/ANLGIN/1/FADER:-1.0", "MIX/3/ANLGIN/1/FADER:-3.0", "MIX/3/ANLGIN/2/MUTE:ON",
                              "MIX/3/DANTEIN/4/FADER:-INF", "MIX/1/FADER:-11.0", "MIX/3/FADER:-13.0"])
        function shows(bus) {
            compare(master().currentMix, bus - 1)
            compare(faderText(0), bus === 3 ? "-3.0" : "-1.0")
            compare(faderText(7), bus === 3 ? "-inf." : "0.0")
            compare(inStrip(1, "mute").value, bus === 3)
            compare(inStrip(0, "group").m_enable, bus === 3)
            compare(busFaderText(), bus === 3 ? "-13.0" : "-11.0")
            for (var t = 0; t < 4; ++t)
                compare(inMaster("mixTab" + t).m_selected, t === bus - 1)
        }
        shows(1)
        mouseClick(inMaster("mixTab2"))
        shows(3)
        mouseClick(inMaster("mixTab0"))
        shows(1)
        mouseClick(inMaster("mixTab2"))
        mouseClick(item("tab_INPUT"))
        tryVerify(function () { return item("ms").msloader.item.objectName === "page_INPUT" })
        compare(win.g_mixer_selected_index_saved, 2)
        showMixer()
        shows(3)
        compare(queued().filter(function (i) { return i.startsWith("MIX/") }), [])
    }

    // Bus 2's send 1 and bus fader hold no level: unknown there, not bus
    // 1's level, and their steps send nothing; bus 1 steps as usual.
    function test_unknownLevels() {
        open("VR-7K", 48000, ["MIX/1/ANLGIN/1/FADER:-1.0", "MIX/1/FADER:-11.0",
                              "MIX/2/ANLGIN/1/FADER:", "MIX/2/FADER:"])
        compare(faderText(0), "-1.0")
        mouseClick(inMaster("mixTab1"))
        compare(faderText(0), "---")
        compare(busFaderText(), "---")
        mouseClick(inStrip(0, "faderUp"))
        mouseClick(inStrip(0, "faderDown"))
        mouseClick(inMaster("busUp"))
        mouseClick(inMaster("busDown"))
        compare(queued(), [])
        mouseClick(inMaster("mixTab0"))
        mouseClick(inStrip(0, "faderUp"))
        mouseClick(inMaster("busDown"))
        compare(queued(), ["MIX/1/ANLGIN/1/FADER:-0.9", "MIX/1/FADER:-11.1"])
    }

    // Sends 1 and 3 grouped: a mute tap on send 3 sets both to the negation
    // of send 3's state, though send 1 already has it.
    function test_groupMute() {
        group(1, [0, 2])
        open("VR-7K", 48000, ["MIX/1/ANLGIN/1/MUTE:ON"])
        mouseClick(inStrip(2, "mute"))
        compare(queued(), ["MIX/1/ANLGIN/1/MUTE:ON", "MIX/1/ANLGIN/3/MUTE:ON"])
        sim.clear()
        // Ungrouped: only its own.
        mouseClick(inStrip(1, "mute"))
        compare(queued(), ["MIX/1/ANLGIN/2/MUTE:ON"])
    }

    // GROUP on takes the first other member's mute, sent even when equal;
    // GROUP off sends nothing. The row keeps the flag and the fader text.
    function test_groupButton() {
        group(1, [0, 2])
        open("VR-7K", 48000, ["MIX/1/ANLGIN/1/MUTE:ON", "MIX/1/ANLGIN/2/FADER:-inf"])
        mouseClick(inStrip(1, "group"))
        compare(queued(), ["MIX/1/ANLGIN/2/MUTE:ON"])
        compare(win.mixerModel1.get(1).group, true)
        compare(win.mixerModel1.get(1).dB, "-127")
        compare(inStrip(1, "group").m_enable, true)
        sim.clear()
        mouseClick(inStrip(1, "group"))
        compare(queued(), [])
        compare(win.mixerModel1.get(1).group, false)
    }

    // A grouped fader taken from -10.0 to -5.0 moves the others by the same
    // 5 dB from where they stood; "-inf." counts as -127.
    function test_groupMove() {
        group(1, [0, 1, 4])
        open("VR-7K", 48000, ["MIX/1/ANLGIN/1/FADER:-10.0", "MIX/1/ANLGIN/2/FADER:-20.0",
                              "MIX/1/DANTEIN/1/FADER:-INF", "MIX/1/ANLGIN/3/FADER:-30.0"])
        typeInto(inStrip(0, "dbText"), "-5.0")
        compare(queued().sort(), ["MIX/1/ANLGIN/1/FADER:-5.0", "MIX/1/ANLGIN/2/FADER:-15.0",
                                  "MIX/1/DANTEIN/1/FADER:-122.0"])
        compare(faderText(1), "-15.0")
        compare(faderText(4), "-122.0")
        compare(faderText(2), "-30.0")
        for (var i = 0; i < 8; ++i)
            verify(!strip(i).faderPressed, "strip " + i + " let go")
        compare(page.federGroupMaster, -1)
        // A step on a member moves the group by one step.
        sim.clear()
        mouseClick(inStrip(1, "faderUp"))
        var items = queued()
        compare(items.length, 3)
        verify(items.indexOf("MIX/1/ANLGIN/2/FADER:" + faderText(1)) >= 0, items)
    }

    // A level typed while the device reports on the held faders: Enter
    // sends it (a group of sends follows it). The end of the edit shows the
    // reports that waited (released); the device's answers then move the
    // faders (shown). Send 1 or the bus fader of bus 1 is typed.
    function test_typedWhileReported_data() {
        return [
            { tag: "send Enter", typed: "-10", end: "enter", sent: ["MIX/1/ANLGIN/1/FADER:-10.0"],
              released: ["-30.0", "-8.0"], shown: ["-10.0", "-8.0"] },
            { tag: "send Escape", typed: "-10", end: "escape", sent: [], shown: ["-30.0", "-8.0"] },
            { tag: "send group Enter", group: true, typed: "-10", end: "enter",
              sent: ["MIX/1/ANLGIN/1/FADER:-10.0", "MIX/1/ANLGIN/2/FADER:-15.0"], released: ["-30.0", "-8.0"],
              shown: ["-10.0", "-15.0"] },
            { tag: "send group Escape", group: true, typed: "-10", end: "escape", sent: [],
              shown: ["-30.0", "-8.0"] },
            { tag: "bus Enter", bus: true, typed: "-10", end: "enter", sent: ["MIX/1/FADER:-10.0"],
              released: ["-30.0"], shown: ["-10.0"] },
            { tag: "bus Escape", bus: true, typed: "-10", end: "escape", sent: [], shown: ["-30.0"] },
        ]
    }

    function test_typedWhileReported(data) {
        if (data.group)
            group(1, [0, 1])
        open("VR-7K", 48000, ["MIX/1/ANLGIN/2/FADER:-5.0"])
        var fader = data.bus ? inMaster("busFader") : inStrip(0, "fader")
        FaderEntry.type(testCase, win, UiWindow.item(testCase, fader, "dbText"), data.typed, function () {
            sim.report(data.bus ? "MIX/1/FADER:-30.0" : "MIX/1/ANLGIN/1/FADER:-30.0")
            sim.report("MIX/1/ANLGIN/2/FADER:-8.0")
        }, data.end)
        compare(queued().sort(), data.sent)
        verify(!fader.faderPressed && !strip(1).faderPressed)
        var steps = [data.released || data.shown, data.shown]
        for (var s = 0; s < 2; ++s) {
            if (s === 1) {
                for (var i = 0; i < data.sent.length; ++i)
                    sim.report(data.sent[i])
            }
            compare(fader.text_dB, steps[s][0])
            if (!data.bus)
                compare(faderText(1), steps[s][1])
        }
    }

    // At 96 kHz a VR-7K offers no Dante inputs: their strips are empty, and
    // their group flags neither take part in mutes, mute copies or moves
    // nor get lost.
    function test_hiddenStripsOutsideGroups() {
        group(1, [4, 5])
        open("VR-7K", 96000, ["MIX/1/DANTEIN/1/MUTE:ON", "MIX/1/ANLGIN/2/FADER:-10.0"])
        for (var i = 0; i < 8; ++i)
            compare(strip(i).visible, i < 4, "strip " + i)
        compare(strip(7).x, 7 * win.ptSize + 7 * strip(0).width)
        compare(master().x, 762 * win.ptSize)
        mouseClick(inStrip(1, "group"))
        compare(queued(), [])
        mouseClick(inStrip(1, "mute"))
        compare(queued(), ["MIX/1/ANLGIN/2/MUTE:ON"])
        sim.clear()
        typeInto(inStrip(1, "dbText"), "-5.0")
        compare(queued(), ["MIX/1/ANLGIN/2/FADER:-5.0"])
        compare(win.mixerModel1.get(4).group, true)
        compare(win.mixerModel1.get(5).group, true)
    }

    // Device reports move what shows the reported bus, and nothing goes out:
    // an error text keeps the shown value, another bus's report moves
    // nothing, and a held fader shows the report once it is let go.
    function test_reports_data() {
        return [
            { tag: "bus ERR1", report: "MIX/2/FADER:ERR1", fader: "bus", shown: "-20.0" },
            { tag: "bus -10", report: "MIX/2/FADER:-10", fader: "bus", shown: "-10.0" },
            { tag: "bus -INF", report: "MIX/2/FADER:-INF", fader: "bus", shown: "-inf." },
            { tag: "bus of bus 3", report: "MIX/3/FADER:-30.0", fader: "bus", shown: "-20.0" },
            { tag: "bus held", report: "MIX/2/FADER:-30.0", fader: "bus", shown: "-20.0", hold: true,
              released: "-30.0" },
            { tag: "send err1", report: "MIX/2/ANLGIN/1/FADER:err1", fader: "send", shown: "-20.0" },
            { tag: "send ERR1", report: "MIX/2/ANLGIN/1/FADER:ERR1", fader: "send", shown: "-20.0" },
            { tag: "send -10", report: "MIX/2/ANLGIN/1/FADER:-10", fader: "send", shown: "-10.0" },
            { tag: "send of bus 3", report: "MIX/3/ANLGIN/1/FADER:-30.0", fader: "send", shown: "-20.0" },
            { tag: "other send", report: "MIX/2/ANLGIN/2/FADER:-30.0", fader: "send", shown: "-20.0" },
            { tag: "send held", report: "MIX/2/ANLGIN/1/FADER:-30.0", fader: "send", shown: "-20.0", hold: true,
              released: "-30.0" },
            { tag: "dante send", report: "MIX/2/DANTEIN/1/FADER:-12.5", fader: "dante", shown: "-12.5" }
        ]
    }

    function test_reports(data) {
        win.g_mixer_selected_index_saved = 1
        open("VR-7K", 48000, ["MIX/2/FADER:-20.0", "MIX/2/ANLGIN/1/FADER:-20.0", "MIX/2/DANTEIN/1/FADER:-20.0"])
        compare(master().currentMix, 1)
        var fader = data.fader === "bus" ? inMaster("busFader") : inStrip(data.fader === "send" ? 0 : 4, "fader")
        var knob = UiWindow.item(testCase, fader, "knobArea")
        if (data.hold)
            mousePress(knob)
        sim.report(data.report)
        compare(fader.text_dB, data.shown)
        if (data.hold) {
            mouseRelease(knob)
            compare(fader.text_dB, data.released)
        }
        compare(queued(), [])
    }

    // Gestures on the master strip go to the shown bus; "-inf." goes out as
    // "-INF". The box opens the bus screen on the shown bus.
    function test_masterGestures() {
        win.g_mixer_selected_index_saved = 1
        open("VR-7K", 48000, ["MIX/2/MUTE:ON"])
        typeInto(UiWindow.item(testCase, inMaster("busFader"), "dbText"), "-inf.")
        mouseClick(inMaster("busMute"))
        mouseClick(inMaster("busUp"))
        compare(queued(), ["MIX/2/FADER:-INF", "MIX/2/MUTE:OFF", "MIX/2/FADER:-126.9"])
        sim.clear()
        typeInto(inStrip(7, "dbText"), "-inf.")
        mouseClick(inStrip(7, "mute"))
        compare(queued(), ["MIX/2/DANTEIN/4/FADER:-INF", "MIX/2/DANTEIN/4/MUTE:ON"])
        sim.clear()
        var loader = item("mixSettingLoader")
        mouseClick(inMaster("ancBox"))
        compare(loader.currentMixNumber, 1)
        verify(loader.active)
        tryVerify(function () { return loader.status === Loader.Ready })
        loader.active = false
        compare(queued(), [])
    }

    // Summary: the word picks the label and the list the name comes from;
    // a text it cannot read shows neither. Captions are blue while the
    // function is on.
    function test_summary() {
        open("VR-7K", 48000, ["MIX/1/DUCK/SRC:INPUT3", "ANLGIN/3/NAME:\"Vox\"", "MIX/1/ANC/SRC:mix2",
                              "MIX/2/NAME:\"<b>x</b>\"", "MIX/1/DUCK/ENABLE:ON", "MIX/2/DUCK/SRC:DANTE2",
                              "DANTEIN/2/NAME:\"Pulpit\""])
        compare(inMaster("duckLabel").text, "ANALOG IN 3")
        compare(inMaster("duckName").text, "Vox")
        compare(inMaster("ancLabel").text, "MIX 2")
        compare(inMaster("ancName").text, "<b>x</b>")
        compare(inMaster("ancName").textFormat, Text.PlainText)
        verify(Qt.colorEqual(inMaster("duckTitle").color, "#00cdff"))
        verify(Qt.colorEqual(inMaster("ancTitle").color, "#b3b3b3"))
        // Another bus shows its own source at once.
        mouseClick(inMaster("mixTab1"))
        compare(inMaster("duckLabel").text, "DANTE 2")
        compare(inMaster("duckName").text, "Pulpit")
        compare(queued().filter(function (i) { return i.startsWith("MIX/") }), [])
    }

    // A source text the summary cannot read shows no label and no name,
    // neither the bus shown before nor this bus's earlier source: reported
    // on the bus shown, or found on the bus switched to. Bus 1 reads
    // ANALOG IN 3 "Vox" for both.
    function test_summaryUnreadable_data() {
        var texts = ["MIX9", "FOO1", "ANALOG4", "DISCONNECT", "MIX"]
        var rows = []
        for (var i = 0; i < texts.length; ++i) {
            rows.push({ tag: texts[i] + " reported", text: texts[i], switchBus: false })
            rows.push({ tag: texts[i] + " on the next bus", text: texts[i], switchBus: true })
        }
        return rows
    }

    function test_summaryUnreadable(data) {
        var reports = ["MIX/1/DUCK/SRC:INPUT3", "MIX/1/ANC/SRC:INPUT3", "ANLGIN/3/NAME:\"Vox\""]
        if (data.switchBus)
            reports.push("MIX/2/DUCK/SRC:" + data.text, "MIX/2/ANC/SRC:" + data.text)
        open("VR-7K", 48000, reports)
        compare([inMaster("duckLabel").text, inMaster("duckName").text], ["ANALOG IN 3", "Vox"])
        if (data.switchBus) {
            mouseClick(inMaster("mixTab1"))
        } else {
            sim.report("MIX/1/DUCK/SRC:" + data.text)
            sim.report("MIX/1/ANC/SRC:" + data.text)
        }
        compare([inMaster("duckLabel").text, inMaster("duckName").text], ["", ""])
        compare([inMaster("ancLabel").text, inMaster("ancName").text], ["", ""])
        compare(queued().filter(function (i) { return i.startsWith("MIX/") }), [])
    }

    // A VQ-7K has no analog inputs: an INPUT source of a bus shown is
    // rewritten to DANTE1, once per bus and text while the page lives.
    function test_vq7kRewrite() {
        open("VQ-7K", 48000, ["MIX/1/DUCK/SRC:INPUT1", "MIX/2/DUCK/SRC:INPUT1", "MIX/2/ANC/SRC:INPUT3",
                              "MIX/3/DUCK/SRC:DANTE2", "MIX/4/DUCK/SRC:INPUT1"])
        compare(queued(), ["MIX/1/DUCK/SRC:DANTE1"])
        // Bus 3's DANTE 2 is not shown for bus 2's INPUT1 being rewritten.
        mouseClick(inMaster("mixTab2"))
        compare(inMaster("duckLabel").text, "DANTE 2")
        mouseClick(inMaster("mixTab1"))
        compare([inMaster("duckLabel").text, inMaster("duckName").text], ["", ""])
        compare(queued(), ["MIX/1/DUCK/SRC:DANTE1", "MIX/2/DUCK/SRC:DANTE1", "MIX/2/ANC/SRC:DANTE1"])
        sim.clear()
        mouseClick(inMaster("mixTab0"))
        mouseClick(inMaster("mixTab2"))
        compare(queued(), [])
        // The device takes it: the summary shows the Dante input.
        mouseClick(inMaster("mixTab0"))
        sim.report("MIX/1/DUCK/SRC:DANTE1")
        compare(inMaster("duckLabel").text, "DANTE 1")
        compare(queued(), [])
    }

    // Nothing reads the buses at login: on a VQ-7K whose buses the device
    // has not reported, opening the page and visiting every bus sends
    // nothing, and the summary, faders and mutes show unknown. A grouped
    // strip joining one whose mute is unknown takes no mute.
    function test_vq7kUnreported() {
        sim.become("VQ-7K", 48000)
        sim.report("DEVICE/MIXERMODE:MIXER")
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item("mu").setVisible(true)
        item("huExpandButton").m_expand = false
        sim.clear()
        showMixer()
        compare(queued(), [], "opening the page")
        for (var b = 0; b < 4; ++b) {
            mouseClick(inMaster("mixTab" + b))
            compare(inMaster("duckName").text, "---", "bus " + (b + 1))
            compare(inMaster("ancName").text, "---")
            compare(inMaster("duckLabel").text, "")
            compare(busFaderText(), "---")
            verify(!inMaster("busMute").known)
            for (var i = 4; i < 8; ++i) {
                compare(faderText(i), "---")
                verify(!inStrip(i, "mute").known, "strip " + i)
            }
        }
        compare(queued(), [])
        mouseClick(inMaster("mixTab0"))
        group(1, [4])
        mouseClick(inStrip(5, "group"))
        compare(queued(), [])
        // Reported values show as held; an error answer leaves them unknown.
        sim.report("MIX/1/DUCK/SRC:ERR1")
        sim.report("MIX/1/MUTE:ERR1")
        compare(inMaster("duckName").text, "---")
        verify(!inMaster("busMute").known)
        sim.report("MIX/1/DUCK/SRC:DANTE2")
        sim.report("MIX/1/MUTE:OFF")
        sim.report("MIX/1/DANTEIN/1/MUTE:OFF")
        compare(inMaster("duckLabel").text, "DANTE 2")
        verify(inMaster("busMute").known)
        verify(inStrip(4, "mute").known)
        compare(queued(), [])
    }

    // The Dante head opens the text entry with the default limit, whatever
    // the previous opener set; the answer renames the input. Analog heads
    // open nothing. Names are shown as plain text.
    function test_danteRename() {
        open("VR-7K", 48000, ["DANTEIN/2/NAME:\"<i>Lectern</i>\""])
        var loader = item("textInputScreenLoader")
        compare(inStrip(5, "name").text, "<i>Lectern</i>")
        compare(inStrip(5, "name").textFormat, Text.PlainText)
        loader.m_maxlength = 15
        loader.active = true
        tryVerify(function () { return loader.status === Loader.Ready })
        mouseClick(UiWindow.item(testCase, loader.item, "btn_CANCEL"))
        verify(!loader.active)
        mouseClick(inStrip(1, "head"))
        verify(!loader.active)
        mouseClick(inStrip(5, "head"))
        verify(loader.active)
        compare(loader.m_text, "Change Dante Input 2 Name:")
        compare(loader.m_data, "<i>Lectern</i>")
        tryVerify(function () { return loader.status === Loader.Ready })
        var field = UiWindow.item(testCase, loader.item, "textInputField")
        mouseClick(field)
        field.selectAll()
        var typed = "ABCDEFGHIJKLMNOPQ"
        for (var i = 0; i < typed.length; ++i)
            keyClick(typed[i])
        compare(field.text, "ABCDEFGHIJKLMNOP")
        keyClick(Qt.Key_Return)
        mouseClick(UiWindow.item(testCase, loader.item, "btn_OK"))
        compare(queued(), ["DANTEIN/2/NAME:\"ABCDEFGHIJKLMNOP\""])
    }

    // Bus names on the tabs are plain text.
    function test_busNamesPlain() {
        open("VR-7K", 48000, ["MIX/2/NAME:\"<b>x</b>\""])
        var name = UiWindow.item(testCase, inMaster("mixTab1"), "busName")
        compare(name.text, "<b>x</b>")
        compare(name.textFormat, Text.PlainText)
    }

    // The ducking and ANC captions tell their switch: lit, unlit, or, while
    // the device has not reported it, light lettering on the dark face.
    function test_captionFaces_data() {
        return [
            { tag: "ducking", face: "duckFace", captions: ["duckTitle", "duckLabel", "duckName"], key: "DUCK/ENABLE" },
            { tag: "ANC", face: "ancFace", captions: ["ancTitle", "ancLabel", "ancName"], key: "ANC/ENABLE" },
        ]
    }

    function test_captionFaces(data) {
        sim.become("VQ-7K", 48000)
        sim.report("DEVICE/MIXERMODE:MIXER")
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item("mu").setVisible(true)
        item("huExpandButton").m_expand = false
        showMixer()
        function inked(colour) {
            for (var i = 0; i < data.captions.length; ++i) {
                if (!Qt.colorEqual(inMaster(data.captions[i]).color, colour))
                    return data.captions[i] + " " + inMaster(data.captions[i]).color
            }
            return colour
        }
        compare(inked("#a0a0a0"), "#a0a0a0", "unreported")
        verify(Qt.colorEqual(inMaster(data.face).color, "#3c3c3c"))
        sim.report("MIX/1/" + data.key + ":ERR1")
        compare(inked("#a0a0a0"), "#a0a0a0", "an error answer")
        sim.report("MIX/1/" + data.key + ":OFF")
        compare(inked("#b3b3b3"), "#b3b3b3", "off")
        compare(inMaster(data.face).color.a, 0, "no face over a reported switch")
        sim.report("MIX/1/" + data.key + ":ON")
        compare(inked("#00cdff"), "#00cdff", "on")
        // Another bus whose switch the device has not reported.
        mouseClick(inMaster("mixTab2"))
        compare(inked("#a0a0a0"), "#a0a0a0", "bus 3")
        compare(queued(), [])
    }
}
