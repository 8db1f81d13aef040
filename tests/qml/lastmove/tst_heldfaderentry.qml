import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../common/Interruptions.js" as Interruptions

// A level half typed into a fader's dB box survives what the operator did
// not do: a control request from another controller, or another application
// coming to the front. Nothing is sent, the typed text stays, the box takes
// the focus back afterwards, and Enter (or the operator's own click
// elsewhere) then sends the whole text.
TestCase {
    id: testCase
    name: "HeldFaderEntry"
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

    function openInputScreen() {
        sim.become("VR-7K", 48000)
        sim.report("ANLGIN/1/FADER:-10.0")
        UiWindow.item(testCase, win, "mu").changeTab("INPUT")
        tryVerify(function () { return findChild(win, "page_INPUT") !== null })
        var loader = UiWindow.item(testCase, findChild(win, "page_INPUT"), "inputSettingLoader")
        loader.currentInputNumber = 0
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    function openBusScreen() {
        sim.become("VR-7K", 48000)
        sim.report("MIX/2/FADER:-10.0")
        var loader = UiWindow.item(testCase, win, "mixSettingLoader")
        loader.currentMixNumber = 1
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        return loader.item
    }

    // The dB box of the row's screen, focused with "-2" typed over its text.
    function startEdit(data) {
        var screen = data.screen === "input" ? openInputScreen() : openBusScreen()
        waitForRendering(win.contentItem)
        sim.clear()
        var box = UiWindow.item(testCase, UiWindow.item(testCase, screen, "fader"), "dbText")
        compare(box.text, "-10.0")
        mouseClick(box)
        verify(box.activeFocus)
        box.selectAll()
        keyClick("-")
        keyClick("2")
        compare(box.text, "-2")
        return box
    }

    function rows(ends) {
        var screens = [{ tag: "input fader", screen: "input", address: "ANLGIN/1/FADER" },
                       { tag: "mix fader", screen: "bus", address: "MIX/2/FADER" }]
        var result = []
        for (var s = 0; s < screens.length; ++s) {
            for (var w = 0; w < Interruptions.ways.length; ++w) {
                for (var e = 0; e < ends.length; ++e) {
                    var row = Object.assign({}, screens[s])
                    row.way = Interruptions.ways[w].way
                    row.end = ends[e]
                    row.tag = screens[s].tag + ", " + Interruptions.ways[w].tag + ", " + ends[e]
                    result.push(row)
                }
            }
        }
        return result
    }

    // A report for the fader that comes meanwhile waits: the typed level is
    // what goes out.
    function test_heldOverInterruption_data() {
        return rows(["Enter", "click elsewhere"])
    }

    function test_heldOverInterruption(data) {
        var box = startEdit(data)
        var away = Interruptions.begin(testCase, win, data.way)
        sim.report(data.address + ":-30.0")
        verify(!box.activeFocus)
        compare(box.text, "-2")
        compare(sim.items(), [])
        Interruptions.end(testCase, win, away)
        tryVerify(function () { return box.activeFocus }, 5000, "focus back")
        compare(box.text, "-2")
        compare(sim.items(), [])
        keyClick("0")
        keyClick(".")
        keyClick("5")
        if (data.end === "Enter")
            keyClick(Qt.Key_Return)
        else
            mouseClick(win.contentItem, 5, win.height - 5)
        verify(!box.activeFocus)
        compare(sim.items(), [data.address + ":-20.5"])
        compare(box.text, "-20.5")
        sim.report(data.address + ":-20.5")
        compare(box.text, "-20.5")
    }
}
