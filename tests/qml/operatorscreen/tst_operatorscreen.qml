import QtQuick 2.15
import QtTest 1.15
import "qrc:/AreaChoices.js" as AreaChoices
import "../common/UiWindow.js" as UiWindow
import "../common/Waits.js" as Waits
import "../common/Interruptions.js" as Interruptions

// The ZEPHLINK page: the choice lists for each model and rate, what the
// operator's gestures queue for the chosen area, what a stored value shows,
// the two fields' edit rules, and that names show as plain text.
TestCase {
    id: testCase
    name: "OperatorScreen"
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
    function area() { return item("ldrZephlink").currentArea }

    // Every area named, with its own password, target bus 1 and every slot
    // OFF; channels named after themselves. The models outlive each test's
    // window, so each test starts from here.
    function baseReports() {
        var r = []
        for (var a = 1; a <= 4; ++a) {
            r.push("AREA/" + a + "/NAME:\"Area " + a + "\"", "AREA/" + a + "/PASSWORD:\"PW" + a + "\"",
                   "AREA/" + a + "/SRCSELECT/TARGET:MIX1", "AREA/" + a + "/SRCSELECT/VOLUME:VISIBLE")
            for (var k = 1; k <= 8; ++k)
                r.push("AREA/" + a + "/SRCSELECT/SRC" + k + ":OFF")
            for (k = 1; k <= 4; ++k)
                r.push("AREA/" + a + "/VOLUME" + k + ":OFF")
            r.push("ANLGIN/" + a + "/NAME:\"In " + a + "\"", "DANTEIN/" + a + "/NAME:\"Dante " + a + "\"",
                   "MIX/" + a + "/NAME:\"Bus " + a + "\"", "ANLGOUT/" + a + "/NAME:\"Out " + a + "\"")
        }
        return r
    }

    // The device logs in in mixer mode with these reports; the queue is
    // cleared before the tab is chosen, so what the page queues while it is
    // made stays for the test to see.
    // skip: the base reports the device leaves out.
    function open(model, rate, reports, skip) {
        sim.become(model, rate)
        sim.report("DEVICE/MIXERMODE:MIXER")
        var all = baseReports().filter(function (r) { return !skip || !skip.test(r) }).concat(reports || [])
        for (var i = 0; i < all.length; ++i)
            sim.report(all[i])
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item("mu").setVisible(true)
        item("huExpandButton").m_expand = false
        sim.clear()
        showTab("ZEPHLINK")
        page = item("ms").msloader.item
    }

    function showTab(name) {
        mouseClick(item("tab_" + name))
        var ms = item("ms")
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_" + name
        }, 5000, name + " page shown")
        waitForRendering(win.contentItem)
    }

    // Items queued since the last clear, meter switches left out.
    function queued() {
        return sim.items().filter(function (i) { return !/\/METER(\/|:)/.test(i) })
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

    // The two lines a chooser's face shows.
    function face(box) {
        return [UiWindow.item(testCase, box.contentItem, "choiceText").text,
                UiWindow.item(testCase, box.contentItem, "nameText").text]
    }

    function type(field, text) {
        mouseClick(field)
        tryVerify(function () { return field.activeFocus }, Waits.ceilingMs, field.objectName + " focused")
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // Every item under root, depth first.
    function walk(root, found) {
        found.push(root)
        for (var i = 0; i < root.children.length; ++i)
            walk(root.children[i], found)
        return found
    }

    // (N, D, M, O) → the volume list. Rows with a model also open its page:
    // the chooser offers exactly that list (and the matching sources), and
    // picking an entry sends its value. Pressing "Enable" first shows the
    // choosers without sending anything.
    function test_volumeList_data() {
        return [
            { tag: "4,4,4,4", counts: [4, 4, 4, 4], size: 45,
              entries: [[13, "MIX 1 ANALOG IN 1", "MIX1ANLGIN1"], [17, "MIX 1 DANTE IN 1", "MIX1DANTEIN1"],
                        [9, "ANALOG OUT 1", "ANLGOUT1"], [44, "MIX 4 DANTE IN 4", "MIX4DANTEIN4"]] },
            { tag: "VR-7K 96 kHz: 4,0,4,0", model: "VR-7K", rate: 96000, counts: [4, 0, 4, 0], size: 25,
              entries: [[4, "ANALOG IN 4", "ANLGIN4"], [5, "MIX 1", "MIX1"], [9, "MIX 1 ANALOG IN 1", "MIX1ANLGIN1"],
                        [24, "MIX 4 ANALOG IN 4", "MIX4ANLGIN4"]] },
            { tag: "VQ-7K 48 kHz: 0,4,4,4", model: "VQ-7K", rate: 48000, counts: [0, 4, 4, 4], size: 25,
              entries: [[1, "MIX 1", "MIX1"], [5, "ANALOG OUT 1", "ANLGOUT1"], [9, "MIX 1 DANTE IN 1", "MIX1DANTEIN1"],
                        [24, "MIX 4 DANTE IN 4", "MIX4DANTEIN4"]] },
            { tag: "VR-5K 96 kHz: 2,2,4,2", model: "VR-5K", rate: 96000, counts: [2, 2, 4, 2], size: 25,
              entries: [[2, "ANALOG IN 2", "ANLGIN2"], [7, "ANALOG OUT 1", "ANLGOUT1"],
                        [11, "MIX 1 DANTE IN 1", "MIX1DANTEIN1"], [13, "MIX 2 ANALOG IN 1", "MIX2ANLGIN1"],
                        [24, "MIX 4 DANTE IN 2", "MIX4DANTEIN2"]] },
            { tag: "VR-7K 48 kHz: 4,4,4,0", model: "VR-7K", rate: 48000, counts: [4, 4, 4, 0], size: 41,
              entries: [[8, "MIX 4", "MIX4"], [9, "MIX 1 ANALOG IN 1", "MIX1ANLGIN1"],
                        [40, "MIX 4 DANTE IN 4", "MIX4DANTEIN4"]] },
        ]
    }

    function test_volumeList(data) {
        var c = data.counts
        var list = AreaChoices.volumeList(c[0], c[1], c[2], c[3])
        compare(list.length, data.size)
        compare(list[0], ["OFF", "OFF"])
        for (var i = 0; i < data.entries.length; ++i) {
            var e = data.entries[i]
            compare(list[e[0]], [e[1], e[2]], "entry " + e[0])
            compare(AreaChoices.indexOf(list, e[2]), e[0], "look-up of " + e[2])
        }
        var sources = AreaChoices.sourceList(c[0], c[1])
        compare(sources.length, 1 + c[0] + c[1])
        compare(sources.slice(0, c[0] + 1), list.slice(0, c[0] + 1))
        if (!data.model)
            return

        open(data.model, data.rate)
        var enable = inPage("volumeEnableCheck")
        var box = inPage("volChooser1")
        verify(!page.volumeEnable)
        verify(!box.visible)
        mouseClick(enable)
        verify(page.volumeEnable)
        verify(box.visible)
        compare(queued(), [])
        compare(box.count, data.size)
        compare(inPage("srcChooser1").count, sources.length)
        var last = data.entries[data.entries.length - 1]
        choose(box, last[0])
        compare(queued(), ["AREA/1/VOLUME1:" + last[2]])
        // Shown only once the device reports it.
        compare(face(box)[0], "OFF")
        sim.report("AREA/1/VOLUME1:" + last[2])
        compare(face(box)[0], last[1])
    }

    // Source chooser 3, "DANTE IN 2": the value for slot index 2; the face
    // follows the report, with the input's name under it.
    function test_sourcePick() {
        open("VR-7K", 48000)
        var box = inPage("srcChooser3")
        choose(box, 6)
        compare(queued(), ["AREA/1/SRCSELECT/SRC3:DANTEIN2"])
        compare(face(box), ["OFF", ""])
        sim.report("AREA/1/SRCSELECT/SRC3:DANTEIN2")
        compare(face(box), ["DANTE IN 2", "Dante 2"])
        sim.report("DANTEIN/2/NAME:\"Pulpit\"")
        compare(face(box)[1], "Pulpit")
    }

    // What a stored value shows, for the counts of the model and rate.
    // Opening the page sends nothing.
    function test_storedValue_data() {
        return [
            { tag: "volume send", model: "VR-7K", rate: 48000, report: "AREA/1/VOLUME3:MIX2DANTEIN3",
              box: "volChooser3", face: ["MIX 2 DANTE IN 3", ""] },
            { tag: "volume analog out", model: "VQ-7K", rate: 48000, report: "AREA/1/VOLUME4:ANLGOUT3",
              box: "volChooser4", face: ["ANALOG OUT 3", "Out 3"] },
            { tag: "volume bus", model: "VR-5K", rate: 48000, report: "AREA/1/VOLUME1:MIX4",
              box: "volChooser1", face: ["MIX 4", "Bus 4"] },
            { tag: "source analog in", model: "VR-7K", rate: 48000, report: "AREA/1/SRCSELECT/SRC8:ANLGIN4",
              box: "srcChooser8", face: ["ANALOG IN 4", "In 4"] },
            { tag: "target MIX3", model: "VR-7K", rate: 48000, report: "AREA/1/SRCSELECT/TARGET:MIX3",
              box: "targetChooser", face: ["MIX3", "Bus 3"] },
        ]
    }

    function test_storedValue(data) {
        open(data.model, data.rate, [data.report])
        var box = inPage(data.box)
        verify(box.visible)
        compare(face(box), data.face)
        compare(queued(), [])
    }

    // A value the device has not reported, or one the list does not hold
    // (a bus, input or send the counts lack, a word no entry has): the
    // chooser's face is empty, and no key or wheel turn steps from it; a
    // pick still goes out. Entry 2 is MIX2 or ANLGIN2 in every list here.
    // The visibility box is dimmed, neither ticked nor clear, and a press
    // ticks it.
    function test_unreportedValues_data() {
        return [
            { tag: "target", skip: "AREA/1/SRCSELECT/TARGET", box: "targetChooser",
              pick: "AREA/1/SRCSELECT/TARGET:MIX2" },
            { tag: "source", skip: "AREA/1/SRCSELECT/SRC3", box: "srcChooser3", pick: "AREA/1/SRCSELECT/SRC3:ANLGIN2" },
            // Another slot in use shows the volume choosers.
            { tag: "volume", skip: "AREA/1/VOLUME2", reports: ["AREA/1/VOLUME1:ANLGIN1"], box: "volChooser2",
              pick: "AREA/1/VOLUME2:ANLGIN2" },
            { tag: "target MIX9 of 4 buses", reports: ["AREA/1/SRCSELECT/TARGET:MIX9"], box: "targetChooser",
              pick: "AREA/1/SRCSELECT/TARGET:MIX2" },
            { tag: "target MIX5 of 4 buses", reports: ["AREA/1/SRCSELECT/TARGET:MIX5"], box: "targetChooser",
              pick: "AREA/1/SRCSELECT/TARGET:MIX2" },
            { tag: "target MIX12", reports: ["AREA/1/SRCSELECT/TARGET:MIX12"], box: "targetChooser",
              pick: "AREA/1/SRCSELECT/TARGET:MIX2" },
            { tag: "target MIX1X", reports: ["AREA/1/SRCSELECT/TARGET:MIX1X"], box: "targetChooser",
              pick: "AREA/1/SRCSELECT/TARGET:MIX2" },
            { tag: "target NONE", reports: ["AREA/1/SRCSELECT/TARGET:NONE"], box: "targetChooser",
              pick: "AREA/1/SRCSELECT/TARGET:MIX2" },
            { tag: "source ANLGIN3 on a VR-5K", model: "VR-5K", reports: ["AREA/1/SRCSELECT/SRC1:ANLGIN3"],
              box: "srcChooser1", pick: "AREA/1/SRCSELECT/SRC1:ANLGIN2" },
            { tag: "source ANLGIN9", reports: ["AREA/1/SRCSELECT/SRC4:ANLGIN9"], box: "srcChooser4",
              pick: "AREA/1/SRCSELECT/SRC4:ANLGIN2" },
            { tag: "volume MIX9ANLGIN1", reports: ["AREA/1/VOLUME2:MIX9ANLGIN1"], box: "volChooser2",
              pick: "AREA/1/VOLUME2:ANLGIN2" },
            { tag: "Dante send at 96 kHz", rate: 96000, reports: ["AREA/1/VOLUME1:MIX1DANTEIN1"], box: "volChooser1",
              pick: "AREA/1/VOLUME1:ANLGIN2" },
        ]
    }
    function test_unreportedValues(data) {
        open(data.model || "VR-7K", data.rate || 48000, data.reports || [],
             data.skip ? new RegExp(data.skip + ":") : undefined)
        var box = inPage(data.box)
        verify(box.visible)
        compare(box.known, !data.skip)
        compare(face(box), ["", ""])
        compare(box.currentIndex, -1)
        box.forceActiveFocus()
        var keys = [Qt.Key_Down, Qt.Key_Up, Qt.Key_Home, Qt.Key_End, Qt.Key_M, Qt.Key_O]
        for (var i = 0; i < keys.length; ++i)
            keyClick(keys[i])
        mouseWheel(box, box.width / 2, box.height / 2, 0, 120)
        mouseWheel(box, box.width / 2, box.height / 2, 0, -120)
        compare(queued(), [])
        compare(face(box), ["", ""])
        choose(box, 2)
        compare(queued(), [data.pick])
        compare(face(box), ["", ""], "shown once reported")
    }

    function test_unreportedVisibility() {
        open("VR-7K", 48000, [], /AREA\/1\/SRCSELECT\/VOLUME:/)
        var check = inPage("visibleCheck")
        compare(check.known, false)
        compare(inPage("visibleImage").opacity, 0.3)
        mouseClick(check)
        compare(queued(), ["AREA/1/SRCSELECT/VOLUME:VISIBLE"])
        sim.report("AREA/1/SRCSELECT/VOLUME:VISIBLE")
        compare(inPage("visibleImage").opacity, 1)
        verify(inPage("visibleImage").checked)
    }

    // Only a reported OFF hides the sources and the visibility box: an
    // unreported target (none given, an error answer) hides nothing.
    function test_unreportedTargetHidesNothing() {
        open("VR-7K", 48000, [], /AREA\/1\/SRCSELECT\/TARGET:/)
        function shown() {
            return [inPage("srcChooser1").visible, inPage("srcChooser8").visible, inPage("visibleCheck").visible]
        }
        compare(shown(), [true, true, true])
        sim.report("AREA/1/SRCSELECT/TARGET:ERR1")
        compare(shown(), [true, true, true], "an error answer is no target")
        sim.report("AREA/1/SRCSELECT/TARGET:OFF")
        compare(shown(), [false, false, false])
        compare(queued(), [])
    }

    // Target "OFF": the model hides the target's volume first; the sources
    // and the visibility box go only when the device reports OFF, and show
    // for any other target. The entry is the digit after "MIX"; the face
    // shows the stored target.
    function test_target() {
        open("VR-7K", 48000)
        var box = inPage("targetChooser")
        choose(box, 2)
        compare(queued(), ["AREA/1/SRCSELECT/TARGET:MIX2"])
        sim.clear()
        choose(box, 0)
        compare(queued(), ["AREA/1/SRCSELECT/VOLUME:INVISIBLE", "AREA/1/SRCSELECT/TARGET:OFF"])
        verify(inPage("srcChooser1").visible)
        verify(inPage("visibleCheck").visible)
        sim.report("AREA/1/SRCSELECT/TARGET:OFF")
        compare(face(box), ["OFF", ""])
        verify(!inPage("srcChooser1").visible)
        verify(!inPage("srcChooser8").visible)
        verify(!inPage("visibleCheck").visible)
        sim.report("AREA/1/SRCSELECT/TARGET:MIX4")
        verify(inPage("srcChooser8").visible)
        compare(box.currentIndex, 4)
        // Off the list: neither bus 2 nor any other.
        sim.report("AREA/1/SRCSELECT/TARGET:MIX2X")
        compare(box.currentIndex, -1)
        compare(face(box), ["", ""])
        verify(inPage("srcChooser8").visible)
        verify(inPage("visibleCheck").visible)
        sim.report("AREA/1/SRCSELECT/TARGET:MIX9")
        compare(box.currentIndex, -1)
        compare(face(box), ["", ""])
        verify(inPage("srcChooser8").visible)
        sim.report("AREA/1/SRCSELECT/TARGET:NONE")
        compare(box.currentIndex, -1)
        compare(face(box), ["", ""])
        verify(inPage("srcChooser8").visible)
        compare(queued(), ["AREA/1/SRCSELECT/VOLUME:INVISIBLE", "AREA/1/SRCSELECT/TARGET:OFF"])
    }

    // The box sends the opposite of the reported visibility.
    function test_visibleCheck() {
        open("VR-7K", 48000)
        var check = inPage("visibleCheck")
        mouseClick(check)
        compare(queued(), ["AREA/1/SRCSELECT/VOLUME:INVISIBLE"])
        sim.clear()
        mouseClick(check)
        compare(queued(), ["AREA/1/SRCSELECT/VOLUME:INVISIBLE"])
        sim.report("AREA/1/SRCSELECT/VOLUME:INVISIBLE")
        sim.clear()
        mouseClick(check)
        compare(queued(), ["AREA/1/SRCSELECT/VOLUME:VISIBLE"])
    }

    // "Enable" on sends four OFFs in order and hides the choosers; the flag
    // follows the area's slots only at creation and on an area press.
    function test_enable() {
        open("VR-7K", 48000, ["AREA/2/VOLUME3:ANLGIN1"])
        verify(!page.volumeEnable)
        mouseClick(inPage("areaButton2"))
        verify(page.volumeEnable)
        verify(inPage("volChooser1").visible)
        mouseClick(inPage("volumeEnableCheck"))
        compare(queued(), ["AREA/2/VOLUME1:OFF", "AREA/2/VOLUME2:OFF", "AREA/2/VOLUME3:OFF", "AREA/2/VOLUME4:OFF"])
        verify(!page.volumeEnable)
        verify(!inPage("volChooser1").visible)
        // Reports while the page is open leave the flag alone.
        sim.report("AREA/2/VOLUME1:MIX1")
        verify(!page.volumeEnable)
        sim.report("AREA/2/VOLUME1:OFF")
        sim.report("AREA/2/VOLUME3:OFF")
        mouseClick(inPage("volumeEnableCheck"))
        verify(page.volumeEnable)
        sim.report("AREA/2/VOLUME2:MIX3")
        mouseClick(inPage("areaButton1"))
        verify(!page.volumeEnable)
        mouseClick(inPage("areaButton2"))
        verify(page.volumeEnable)
        compare(face(inPage("volChooser2")), ["MIX 3", "Bus 3"])
        compare(queued(), ["AREA/2/VOLUME1:OFF", "AREA/2/VOLUME2:OFF", "AREA/2/VOLUME3:OFF", "AREA/2/VOLUME4:OFF"])
    }

    // The "Enable" tick over slots the device has not all reported: with
    // none reported in use it is neither ticked nor clear, the choosers
    // show, and a press sends nothing until the reports settle it.
    //   skip: slots of area 1 left out; state: "unknown", "on" or "off".
    function test_enableUnreported_data() {
        return [
            { tag: "all four unreported", skip: /AREA\/1\/VOLUME\d:/, state: "unknown" },
            { tag: "one unreported, the rest OFF", skip: /AREA\/1\/VOLUME2:/, state: "unknown" },
            { tag: "one unreported, another in use", skip: /AREA\/1\/VOLUME2:/, reports: ["AREA/1/VOLUME1:ANLGIN1"],
              state: "on" },
            { tag: "all four OFF", state: "off" },
        ]
    }

    function test_enableUnreported(data) {
        open("VR-7K", 48000, data.reports || [], data.skip)
        var image = inPage("volumeEnableImage")
        var shown = function () { return inPage("volChooser1").visible }
        compare(image.opacity, data.state === "unknown" ? 0.3 : 1)
        compare(image.checked, data.state === "on")
        compare(shown(), data.state !== "off")
        mouseClick(inPage("volumeEnableCheck"))
        var offs = ["AREA/1/VOLUME1:OFF", "AREA/1/VOLUME2:OFF", "AREA/1/VOLUME3:OFF", "AREA/1/VOLUME4:OFF"]
        compare(queued(), data.state === "on" ? offs : [])
        if (data.state !== "unknown")
            return
        compare(image.opacity, 0.3, "a press settles nothing")
        verify(shown())
        // The device's reports settle it; from then on a press works.
        for (var k = 1; k <= 4; ++k)
            sim.report("AREA/1/VOLUME" + k + ":OFF")
        compare(image.opacity, 1)
        verify(!image.checked)
        verify(!shown())
        mouseClick(inPage("volumeEnableCheck"))
        verify(image.checked)
        verify(shown())
        compare(queued(), [])
    }

    // A half-typed name or password survives a control request and another
    // application, and the reports meanwhile of other areas and the read-back
    // of its own unchanged value: nothing is sent, and Enter once the focus
    // is back sends the whole text.
    function test_heldOverInterruption_data() {
        var fields = [
            { name: "areaNameField", typed: "Stage", more: " L", sent: ["AREA/1/NAME:\"Stage L\"", "AREA/1/NAME"] },
            { name: "areaPasswordField", typed: "NEW", more: "PW", sent: ["AREA/1/PASSWORD:\"NEWPW\"", "AREA/1/PASSWORD"] },
        ]
        var rows = []
        for (var i = 0; i < fields.length; ++i) {
            for (var w = 0; w < Interruptions.ways.length; ++w) {
                var row = Object.assign({}, fields[i])
                row.tag = fields[i].name + ", " + Interruptions.ways[w].tag
                row.way = Interruptions.ways[w].way
                rows.push(row)
            }
        }
        return rows
    }

    function test_heldOverInterruption(data) {
        open("VR-7K", 48000)
        var field = inPage(data.name)
        type(field, data.typed)
        var away = Interruptions.begin(testCase, win, data.way)
        verify(!field.activeFocus)
        sim.report("AREA/3/NAME:\"Balcony\"")
        sim.report("AREA/3/PASSWORD:\"PWB\"")
        sim.report("AREA/1/NAME:\"Area 1\"")
        sim.report("AREA/1/PASSWORD:\"PW1\"")
        compare(field.text, data.typed)
        compare(queued(), [])
        Interruptions.end(testCase, win, away)
        tryVerify(function () { return field.activeFocus }, 5000, "focus back")
        for (var i = 0; i < data.more.length; ++i)
            keyClick(data.more.charAt(i))
        keyClick(Qt.Key_Return)
        compare(queued(), data.sent)
    }

    // Control given away while a name is held: the edit ends when the
    // pop-up closes, the field shows the device's name, and neither the
    // name nor a request pop-up follows.
    function test_allowDropsTheHeldEdit() {
        open("VR-7K", 48000)
        var field = inPage("areaNameField")
        type(field, "Stage")
        var away = Interruptions.begin(testCase, win, "request")
        sim.report("PRIORITY/ID:\"CONSOLE 198.51.100.77\"")
        Interruptions.end(testCase, win, away)
        tryVerify(function () { return !field.m_f_held })
        verify(!field.activeFocus)
        compare(field.text, "Area 1")
        verify(!item("requestPopup").opened)
        verify(!item("focusRobber").visible)
        compare(queued().filter(function (i) { return i.indexOf("AREA/") === 0 }), [])
        sim.report("PRIORITY/ID:\"\"")
    }

    // end: "enter", "escape" or "click" (elsewhere on the page).
    function test_password_data() {
        return [
            { tag: "accepted", typed: "Ab9!#$%&()*+,-.=", end: "enter", items: ["AREA/1/PASSWORD:\"Ab9!#$%&()*+,-.=\"", "AREA/1/PASSWORD"],
              shown: "Ab9!#$%&()*+,-.=" },
            { tag: "more signs, focus loss", typed: ";[]^_{}~@'`", end: "click", items: ["AREA/1/PASSWORD:\";[]^_{}~@'`\"", "AREA/1/PASSWORD"],
              shown: ";[]^_{}~@'`" },
            { tag: "17th character refused", typed: "ABCDEFGHIJKLMNOPQ", end: "enter",
              items: ["AREA/1/PASSWORD:\"ABCDEFGHIJKLMNOP\"", "AREA/1/PASSWORD"], shown: "ABCDEFGHIJKLMNOP" },
            { tag: "quote, blank and < refused", typed: "A\" <B", end: "enter", items: ["AREA/1/PASSWORD:\"AB\"", "AREA/1/PASSWORD"], shown: "AB" },
            { tag: "area 2's password", typed: "PW2", end: "enter", items: [], shown: "PW1" },
            { tag: "area 2's password, focus loss", typed: "PW2", end: "click", items: [], shown: "PW1" },
            { tag: "emptied", typed: "", end: "enter", items: [], shown: "PW1" },
            { tag: "emptied, focus loss", typed: "", end: "click", items: [], shown: "PW1" },
            { tag: "unchanged", typed: "PW1", end: "enter", items: [], shown: "PW1" },
            { tag: "Escape", typed: "NEW", end: "escape", items: [], shown: "PW1" },
        ]
    }

    function test_password(data) {
        open("VR-7K", 48000)
        var field = inPage("areaPasswordField")
        type(field, data.typed)
        if (data.end === "enter")
            keyClick(Qt.Key_Return)
        else if (data.end === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(page, 5, 5)
        verify(!field.activeFocus)
        verify(!item("focusRobber").visible)
        compare(queued(), data.items)
        compare(field.text, data.shown)
    }

    // The name takes any length and commits only a change, then reads it
    // back; the device's answer is what stays.
    function test_name_data() {
        var longName = "n".repeat(120)
        return [
            { tag: "Enter", typed: "Stage L", end: "enter", items: ["AREA/1/NAME:\"Stage L\"", "AREA/1/NAME"], shown: "Stage L" },
            { tag: "focus loss", typed: "Stage L", end: "click", items: ["AREA/1/NAME:\"Stage L\"", "AREA/1/NAME"], shown: "Stage L" },
            { tag: "past 31 characters", typed: longName, end: "enter", items: ["AREA/1/NAME:\"" + "n".repeat(96) + "\"", "AREA/1/NAME"],
              shown: longName },
            { tag: "quote refused", typed: "A\"B", end: "enter", items: ["AREA/1/NAME:\"AB\"", "AREA/1/NAME"], shown: "AB" },
            { tag: "unchanged", typed: "Area 1", end: "enter", items: [], shown: "Area 1" },
            { tag: "emptied", typed: "", end: "enter", items: [], shown: "Area 1" },
            { tag: "Escape", typed: "Stage L", end: "escape", items: [], shown: "Area 1" },
        ]
    }

    function test_name(data) {
        open("VR-7K", 48000)
        var field = inPage("areaNameField")
        type(field, data.typed)
        if (data.end === "enter")
            keyClick(Qt.Key_Return)
        else if (data.end === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(page, 5, 5)
        verify(!field.activeFocus)
        verify(!item("focusRobber").visible)
        compare(queued(), data.items)
        compare(field.text, data.shown)
    }

    // An edit the device did not take reads back unchanged: the field shows
    // the device's value again. A field being edited keeps what is typed.
    function test_readBackShowsLostEdit_data() {
        return [
            { tag: "name", field: "areaNameField", typed: "Stage L", report: "AREA/1/NAME:\"Area 1\"", shown: "Area 1" },
            { tag: "password", field: "areaPasswordField", typed: "NEWPW", report: "AREA/1/PASSWORD:\"PW1\"",
              shown: "PW1" },
        ]
    }

    function test_readBackShowsLostEdit(data) {
        open("VR-7K", 48000)
        var field = inPage(data.field)
        type(field, data.typed)
        keyClick(Qt.Key_Return)
        compare(field.text, data.typed)
        sim.report(data.report)
        compare(field.text, data.shown)

        type(field, data.typed)
        sim.report(data.report)
        compare(field.text, data.typed)
        keyClick(Qt.Key_Escape)
        compare(field.text, data.shown)
    }

    // A click on another area while the name is edited only ends the edit:
    // area 1's name goes, area 3 is not chosen. The next click chooses it
    // and both fields show area 3's values, though its name is the one area
    // 1 had before the (not yet reported) edit.
    function test_clickAreaWhileEditing() {
        open("VR-7K", 48000, ["AREA/3/NAME:\"Area 1\""])
        var name = inPage("areaNameField")
        type(name, "Stage L")
        mouseClick(inPage("areaButton3"))
        compare(queued(), ["AREA/1/NAME:\"Stage L\"", "AREA/1/NAME"])
        compare(area(), 0)
        verify(!name.activeFocus)
        mouseClick(inPage("areaButton3"))
        compare(area(), 2)
        compare(name.text, "Area 1")
        compare(inPage("areaPasswordField").text, "PW3")
        compare(queued(), ["AREA/1/NAME:\"Stage L\"", "AREA/1/NAME"])
    }

    // A rate change shortens the lists: a stored Dante send the new list
    // lacks shows nothing, and comes back with the rate; nothing is sent.
    function test_rateChange() {
        open("VR-7K", 48000, ["AREA/1/VOLUME1:MIX1DANTEIN2", "AREA/1/SRCSELECT/SRC1:DANTEIN1"])
        var vol = inPage("volChooser1")
        var src = inPage("srcChooser1")
        compare(face(vol)[0], "MIX 1 DANTE IN 2")
        compare(face(src), ["DANTE IN 1", "Dante 1"])
        sim.report("DEVICE/SAMPLE:96000")
        compare(vol.count, 25)
        compare(face(vol), ["", ""])
        compare(face(src), ["", ""])
        sim.report("DEVICE/SAMPLE:48000")
        compare(face(vol)[0], "MIX 1 DANTE IN 2")
        compare(face(src)[0], "DANTE IN 1")
        compare(queued(), [])
    }

    // Areas whose name, password or volume slots were never reported: the
    // buttons and fields show nothing (never the model's start values), the
    // volume choosers are shown empty rather than hidden as if all OFF, and
    // switching areas puts nothing into the fields. A name typed from
    // nothing goes out; until the device reports it, the next area shows
    // its own.
    function test_unreportedAreas() {
        open("VR-7K", 48000, [], /AREA\/[23]\/(NAME|PASSWORD):|AREA\/3\/VOLUME/)
        var name = inPage("areaNameField")
        var password = inPage("areaPasswordField")
        compare([1, 2, 3, 4].map(function (a) { return inPage("areaName" + a).text }),
                ["Area 1", "", "", "Area 4"])
        mouseClick(inPage("areaButton2"))
        compare(area(), 1)
        compare([name.text, password.text], ["", ""])
        verify(!page.volumeEnable)
        type(name, "Stage")
        keyClick(Qt.Key_Return)
        compare(queued(), ["AREA/2/NAME:\"Stage\"", "AREA/2/NAME"])
        mouseClick(inPage("areaButton3"))
        compare([name.text, password.text], ["", ""])
        verify(!page.volumeKnown)
        verify(inPage("volChooser1").visible)
        compare(face(inPage("volChooser1")), ["", ""])
        mouseClick(inPage("areaButton1"))
        compare([name.text, password.text], ["Area 1", "PW1"])
        mouseClick(inPage("areaButton3"))
        compare([name.text, password.text], ["", ""])
        sim.report("AREA/3/NAME:\"Choir\"")
        compare([name.text, inPage("areaName3").text], ["Choir", "Choir"])
        compare(password.text, "")
        compare(queued(), ["AREA/2/NAME:\"Stage\"", "AREA/2/NAME"])
    }

    // The chosen area outlives the page; every control then works on it.
    function test_areaSurvivesTabSwitch() {
        open("VR-7K", 48000, ["AREA/2/SRCSELECT/SRC1:ANLGIN2"])
        mouseClick(inPage("areaButton2"))
        compare(area(), 1)
        showTab("MIXER")
        showTab("ZEPHLINK")
        page = item("ms").msloader.item
        compare(area(), 1)
        compare(inPage("areaNameField").text, "Area 2")
        compare(face(inPage("srcChooser1")), ["ANALOG IN 2", "In 2"])
        sim.clear()
        choose(inPage("srcChooser2"), 1)
        type(inPage("areaNameField"), "Two")
        keyClick(Qt.Key_Return)
        compare(queued(), ["AREA/2/SRCSELECT/SRC2:ANLGIN1", "AREA/2/NAME:\"Two\"", "AREA/2/NAME"])
    }

    // Names from the device show literally, in the area buttons, the
    // fields, the choosers' faces and their rows.
    function test_namesAsPlainText() {
        var marker = "<b>x</b>"
        open("VR-7K", 48000, ["AREA/1/NAME:\"" + marker + "\"", "AREA/1/PASSWORD:\"" + marker + "\"",
                              "ANLGIN/1/NAME:\"" + marker + "\"", "MIX/1/NAME:\"" + marker + "\"",
                              "AREA/1/SRCSELECT/SRC1:ANLGIN1", "AREA/1/VOLUME1:MIX1"])
        compare(inPage("areaName1").text, marker)
        compare(inPage("areaNameField").text, marker)
        compare(inPage("areaPasswordField").text, marker)
        var box = inPage("srcChooser1")
        mouseClick(box)
        tryVerify(function () { return box.popup.opened })
        var items = walk(page, []).concat(walk(box.popup.contentItem, []))
        var shown = items.filter(function (i) {
            return i.textFormat !== undefined && String(i.text).indexOf(marker) >= 0
        })
        // Area button, target, source and volume faces, source row 1.
        verify(shown.length >= 5, "texts holding the marker: " + shown.length)
        for (var i = 0; i < shown.length; ++i)
            compare(shown[i].textFormat, Text.PlainText, shown[i].objectName)
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !box.popup.visible })
        compare(queued(), [])
    }
}
