import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser

// A stored automatic-login password opens the stage boxes; the virtual
// device keeps its own empty one.
TestCase {
    id: testCase
    name: "BrowserStoredPassword"
    when: windowShown

    property var win

    function initTestCase() {
        dataSettings.autoLoginPassword = "abc"
        win = UiWindow.open(testCase, true)
    }

    function cleanupTestCase() {
        UiWindow.close(win, testCase)
        dataSettings.autoLoginPassword = ""
    }

    function test_storedPassword() {
        Browser.waitReady(testCase, win, "127.0.0.8")
        compare(Browser.status(testCase, win, "127.0.0.8"), "AUTO-LOGIN")
        verify(sim.startDevice("198.51.100.9", "abc"))
        sim.reply("198.51.100.9", Browser.reply(sim.vendorHeader(), "RP-53N", "Box nine"))
        var nine = Browser.waitIdle(testCase, win, "198.51.100.9")
        compare(nine.m_passwd, "abc")
        verify(sim.deviceLines("198.51.100.9").indexOf("abc") >= 0)
        compare(Browser.status(testCase, win, "198.51.100.9"), "AUTO-LOGIN")
    }
}
