import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser

// Selecting devices from the start road on: a stage box with a password
// (no password here), then a virtual VR-7K. The steps build on each other.
TestCase {
    id: testCase
    name: "BrowserSelect"
    when: windowShown

    property var win
    property var list

    function initTestCase() {
        win = UiWindow.open(testCase, true)
        list = Browser.list(testCase, win)
        Browser.waitReady(testCase, win, "127.0.0.8")
    }

    function cleanupTestCase() {
        UiWindow.close(win, testCase)
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    function test_1_stageBoxSelection() {
        compare(Browser.status(testCase, win, "127.0.0.8"), "AUTO-LOGIN")
        verify(item("mu").m_f_visible)
        verify(sim.startDevice("198.51.100.9", ""))
        sim.reply("198.51.100.9", Browser.reply(sim.vendorHeader(), "RP-53N", "Box nine"))
        Browser.waitIdle(testCase, win, "198.51.100.9")
        compare(Browser.indexOf(testCase, win, "198.51.100.9"), 0)
        compare(Browser.status(testCase, win, "198.51.100.9"), "AUTO-LOGIN")

        win.inputModel.setProperty(1, "group", true)
        win.mixerModel2.setProperty(3, "group", true)
        Browser.tap(testCase, win, "198.51.100.9")
        var busy = item("workinkScreenLoader")
        verify(busy.active)
        verify(busy.m_working["ALLGET"])
        verify(list.m_sgr_proof)
        compare(win.inputModel.get(1).group, false)
        compare(win.mixerModel2.get(3).group, false)
        // A second tap while the login runs is ignored.
        var virt = list.rowFor("127.0.0.8")
        list.tap(virt)
        verify(!virt.m_busy)
        compare(list.m_pendingIpaddr, "198.51.100.9")

        var nine = Browser.waitReady(testCase, win, "198.51.100.9")
        verify(!virt.m_f_selected)
        verify(!list.m_sgr_proof)
        verify(item("mu").m_f_visible)
        compare(list.m_selectedObject, nine)
        compare(systemKH3P.deviceName, "RP-53N")
    }

    function test_2_virtualVr7k() {
        sim.listVirtual("127.0.0.1")
        var one = Browser.waitIdle(testCase, win, "127.0.0.1")
        compare(one.m_f_virtual_device, 1)
        // Above the virtual stage box, which stays last.
        compare(Browser.indexOf(testCase, win, "127.0.0.8"), list.count - 1)
        Browser.tap(testCase, win, "127.0.0.1")
        Browser.waitReady(testCase, win, "127.0.0.1")
        verify(win.g_f_vr7k)
        var mu = item("mu")
        verify(mu.m_f_visible)
        compare(mu.m_tabtext, "INPUT")
        verify(item("tab_MIXER").visible)
        verify(!list.rowFor("198.51.100.9").m_f_selected)
        compare(Browser.status(testCase, win, "127.0.0.1"), "AUTO-LOGIN")
    }

    function test_3_tapOnTheSelectedRow() {
        sim.clearLog()
        Browser.tap(testCase, win, "127.0.0.1")
        verify(!list.m_sgr_proof)
        verify(!item("workinkScreenLoader").active)
        compare(Browser.sentLines(sim, "PRIORITY").length, 0)
    }
}
