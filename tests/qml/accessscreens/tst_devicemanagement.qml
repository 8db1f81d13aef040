import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Access.js" as Access

// The automatic-login password screen: what RE-LOGIN stores and starts, and
// that CANCEL leaves everything as it was.
TestCase {
    id: testCase
    name: "DeviceManagement"
    when: windowShown

    property var win

    SignalSpy {
        id: nodeSpy
        target: udpyk
        signalName: "toUiNode"
    }

    function init() {
        win = UiWindow.open(testCase)
        nodeSpy.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        dataSettings.autoLoginPassword = ""
    }

    function relogins() {
        var n = 0
        for (var i = 0; i < nodeSpy.count; ++i) {
            var msg = JSON.parse(nodeSpy.signalArguments[i][0])
            if (msg.action === "ulv_message" && msg.message === "YKNOTICE_CB_RELOGIN")
                ++n
        }
        return n
    }

    function test_buttons_data() {
        return [
            { tag: "RE-LOGIN unchanged", edit: "keep", button: "btn_RE-LOGIN", stored: "abc", relogins: 1 },
            { tag: "RE-LOGIN new text", edit: "replace", typed: "NewPw!9", button: "btn_RE-LOGIN", stored: "NewPw!9", relogins: 1 },
            { tag: "RE-LOGIN emptied", edit: "erase", button: "btn_RE-LOGIN", stored: "", relogins: 1 },
            { tag: "RE-LOGIN after Escape", edit: "replace", typed: "xyz", end: "escape", button: "btn_RE-LOGIN", stored: "abc", relogins: 1 },
            { tag: "CANCEL typed", edit: "replace", typed: "xyz", button: "btn_CANCEL", stored: "abc", relogins: 0 },
            { tag: "CANCEL emptied", edit: "erase", button: "btn_CANCEL", stored: "abc", relogins: 0 },
        ]
    }

    function test_buttons(data) {
        dataSettings.autoLoginPassword = "abc"
        var loader = Access.openManagement(testCase, win)
        var field = Access.inside(testCase, loader, "autoLoginField")
        compare(field.text, "abc")
        Access.edit(testCase, field, data.edit, data.typed, data.end)
        if (data.edit === "erase")
            compare(field.text, "")
        nodeSpy.clear()
        mouseClick(Access.inside(testCase, loader, data.button))
        verify(!loader.active)
        compare(dataSettings.autoLoginPassword, data.stored)
        compare(sim.storedSetting("autoLoginPassword"), data.stored)
        compare(relogins(), data.relogins)
    }

    // Taps beside the panel neither close it nor store anything.
    function test_tapOutsideDoesNothing() {
        dataSettings.autoLoginPassword = "abc"
        var loader = Access.openManagement(testCase, win)
        var screen = loader.item
        mouseClick(screen, 3, 3)
        mouseClick(screen, screen.width - 3, screen.height - 3)
        mouseClick(Access.inside(testCase, loader, "deviceManagementPanel"), 5, 5)
        verify(loader.active)
        compare(relogins(), 0)
    }
}
