import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser
import "../common/Waits.js" as Waits

// A device that passed its test login refuses the selection: the interface
// is given back, never left behind the busy screen.
TestCase {
    id: testCase
    name: "BrowserRefused"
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

    function test_refusal_data() {
        return [
            { tag: "password", address: "198.51.100.9", fault: "RefusedLogin", text: "LOGIN FAILED" },
            { tag: "another user", address: "198.51.100.10", fault: "AnotherUser",
              text: "ANOTHER USER ALREADY CONNECTED" },
        ]
    }

    function test_refusal(data) {
        verify(sim.startDevice(data.address, ""))
        sim.reply(data.address, Browser.reply(sim.vendorHeader(), "RP-53N", data.tag))
        var r = Browser.waitIdle(testCase, win, data.address)
        compare(Browser.status(testCase, win, data.address), "AUTO-LOGIN")
        sim.setDeviceFault(data.address, data.fault)

        Browser.tap(testCase, win, data.address)
        var busy = item("workinkScreenLoader")
        verify(busy.active)
        var message = item("messageScreenLoader")
        tryVerify(function () { return message.active }, Waits.ceilingMs, "refusal shown")
        compare(message.m_text, data.text)
        verify(!busy.active)
        verify(!list.m_sgr_proof)
        verify(!r.m_f_selected)
        compare(list.m_selectedIpaddr, "")
        compare(list.m_selectedObject, undefined)
        compare(Browser.status(testCase, win, data.address), "NOT LOGGED IN")
        verify(!item("mu").m_f_visible)
        message.active = false

        sim.disconnectDevice(data.address)
        Browser.waitIdle(testCase, win, data.address)
        Browser.tap(testCase, win, data.address)
        var prompt = item("manualLoginScreenLoader")
        verify(prompt.active)
        Browser.answerPrompt(testCase, win, false, "")
        verify(!list.m_sgr_proof)
        sim.setDeviceFault(data.address, "")
    }
}
