import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Access.js" as Access
import "../common/Waits.js" as Waits

// RE-LOGIN over real test logins: two stage boxes with a password, entered
// by address, are logged in again with the stored automatic-login password.
TestCase {
    id: testCase
    name: "Relogin"
    when: windowShown

    property var win
    readonly property var addresses: ["198.51.100.9", "198.51.100.10"]

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
    }

    // Lines a device received that were this password (each login sends it
    // once, after the prompt).
    function logins(address, password) {
        return sim.deviceLines(address).filter(function (l) { return l === password }).length
    }

    function status(address) {
        var row = findChild(win, "row_" + address)
        var text = row ? findChild(row, "status_" + address) : null
        return text ? text.text : ""
    }

    function waitAutoLogin(address) {
        tryVerify(function () { return status(address) === "AUTO-LOGIN" }, Waits.ceilingMs, address + " AUTO-LOGIN")
    }

    function relogin(typed) {
        var loader = Access.openManagement(testCase, win)
        var field = Access.inside(testCase, loader, "autoLoginField")
        compare(field.text, dataSettings.autoLoginPassword)
        Access.edit(testCase, field, typed === undefined ? "keep" : "replace", typed)
        mouseClick(Access.inside(testCase, loader, "btn_RE-LOGIN"))
        verify(!loader.active)
    }

    function test_reloginTestsEveryRowWithTheStoredPassword() {
        win = UiWindow.open(testCase)
        dataSettings.autoLoginPassword = "abc"
        for (var i = 0; i < addresses.length; ++i) {
            verify(sim.startDevice(addresses[i], "abc"))
            udpyk.addManualTarget(addresses[i])
        }
        for (i = 0; i < addresses.length; ++i) {
            var a = addresses[i]
            tryVerify(function () { return logins(a, "abc") === 1 }, Waits.ceilingMs, a + " first test login")
            waitAutoLogin(a)
        }

        // Unchanged: every row is tested again.
        relogin()
        for (i = 0; i < addresses.length; ++i) {
            a = addresses[i]
            tryVerify(function () { return logins(a, "abc") === 2 }, Waits.ceilingMs, a + " second test login")
            waitAutoLogin(a)
        }

        // A new text: stored, and the next test logins use it.
        for (i = 0; i < addresses.length; ++i)
            verify(sim.startDevice(addresses[i], "Zq9!"))
        relogin("Zq9!")
        compare(dataSettings.autoLoginPassword, "Zq9!")
        compare(sim.storedSetting("autoLoginPassword"), "Zq9!")
        for (i = 0; i < addresses.length; ++i) {
            a = addresses[i]
            tryVerify(function () { return logins(a, "Zq9!") === 1 }, Waits.ceilingMs, a + " login with the new text")
            waitAutoLogin(a)
            compare(logins(a, "abc"), 0)
        }
    }
}
