import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser
import "../common/Waits.js" as Waits

// Two stage boxes whose passwords the automatic-login password does not
// open: the password prompt, and what one opening leaves for the next.
TestCase {
    id: testCase
    name: "BrowserPrompt"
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

    // The device keeps its socket after refusing the test login; the
    // client closes it, so the row waits for nothing.
    function refusedRow(address, password, name) {
        verify(sim.startDevice(address, password))
        sim.reply(address, Browser.reply(sim.vendorHeader(), "RP-53N", name))
        var r = Browser.waitIdle(testCase, win, address, 10000)
        compare(Browser.status(testCase, win, address), "NOT LOGGED IN")
        tryVerify(function () { return !sim.deviceConnected(address) }, Waits.ceilingMs, address + " closed")
        return r
    }

    function test_promptCarriesNothingOver() {
        refusedRow("198.51.100.9", "pw9", "Box nine")
        refusedRow("198.51.100.10", "pw10", "Box ten")
        var prompt = item("manualLoginScreenLoader")

        Browser.tap(testCase, win, "198.51.100.9")
        verify(prompt.active)
        compare(prompt.m_text, "Box nine")
        compare(prompt.m_data, "")
        compare(prompt.m_callback_item, list)
        var lines = sim.deviceLines("198.51.100.9").length
        Browser.answerPrompt(testCase, win, false, "abc")
        compare(prompt.m_data, "abc")
        verify(!list.m_sgr_proof)
        verify(list.rowFor("127.0.0.8").m_f_selected)

        // The next prompt opens empty, and OK sends what it holds: nothing.
        Browser.tap(testCase, win, "198.51.100.10")
        verify(prompt.active)
        compare(prompt.m_text, "Box ten")
        compare(prompt.m_data, "")
        var before = sim.deviceLines("198.51.100.10").length
        Browser.answerPrompt(testCase, win, true, "")
        tryVerify(function () { return sim.deviceLines("198.51.100.10").length >= before + 2 }, Waits.ceilingMs)
        compare(sim.deviceLines("198.51.100.10").slice(before, before + 2), ["", ""])
        tryCompare(item("messageScreenLoader"), "m_text", "LOGIN FAILED", Waits.ceilingMs)
        item("messageScreenLoader").active = false
        // Refused, the selection's connection is closed from this side.
        Browser.waitIdle(testCase, win, "198.51.100.10")
        tryVerify(function () { return !sim.deviceConnected("198.51.100.10") }, Waits.ceilingMs)

        // The right password logs in, and reads as typed by hand.
        Browser.tap(testCase, win, "198.51.100.9")
        Browser.answerPrompt(testCase, win, true, "pw9")
        Browser.waitReady(testCase, win, "198.51.100.9")
        // CANCEL sent nothing: the first lines nine got after it are this
        // login's, which went the same way any login of nine goes.
        compare(sim.deviceLines("198.51.100.9").slice(lines, lines + 2), ["", "pw9"], "CANCEL sends nothing")
        compare(Browser.status(testCase, win, "198.51.100.9"), "MANUAL")
        verify(item("mu").m_f_visible)
    }
}
