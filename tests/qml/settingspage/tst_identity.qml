import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "SettingsPage.js" as SettingsPage

// Identity rows of the settings page: name, unit ID, versions, password,
// identify, LED brightness and the factory reset.
TestCase {
    id: testCase
    name: "SettingsIdentity"
    when: windowShown

    property var win
    property var page

    function init() {
        win = UiWindow.open(testCase)
        page = SettingsPage.open(testCase, win)
    }

    function cleanup() {
        sim.virtualDevice(false)
        sim.report("PRIORITY/ID:\"\"")
        UiWindow.close(win, testCase)
        win = null
        page = null
        sim.clear()
        sim.clearNotices()
    }

    function item(name) { return UiWindow.item(testCase, page, name) }

    function test_unitIdShown_data() {
        return [
            { tag: "0", id: 0, upper: "1", lower: "1" },
            { tag: "255", id: 255, upper: "16", lower: "16" },
            { tag: "37", id: 37, upper: "3", lower: "6" },
        ]
    }

    function test_unitIdShown(data) {
        sim.report("DEVICE/UNITID:" + data.id)
        compare(item("unitIdUpper").text, data.upper)
        compare(item("unitIdLower").text, data.lower)
    }

    // Typed halves: clamped, the other half from its field or the stored ID.
    function test_unitIdSent_data() {
        return [
            { tag: "upper 20, lower 3 left without Enter", lower: "3", upper: "20", key: "upper",
              sent: ["DEVICE/UNITID:245"] },
            { tag: "upper 0 clamps to 1", lower: "", upper: "0", key: "upper", sent: ["DEVICE/UNITID:5"] },
            // An emptied lower half must not become 0: it keeps the stored 6.
            { tag: "emptied lower left", lower: "", upper: "5", key: "upper", sent: ["DEVICE/UNITID:69"] },
            { tag: "lower 20 clamps", lower: "20", upper: null, key: "lower", sent: ["DEVICE/UNITID:47"] },
            { tag: "lower 1 keeps stored upper", lower: "1", upper: null, key: "lower", sent: ["DEVICE/UNITID:32"] },
        ]
    }

    function test_unitIdSent(data) {
        sim.report("DEVICE/UNITID:37")
        var upper = item("unitIdUpper")
        var lower = item("unitIdLower")
        if (data.key === "upper") {
            SettingsPage.type(testCase, lower, data.lower)
            SettingsPage.type(testCase, upper, data.upper, Qt.Key_Return)
            compare(sim.items(), data.sent)
            verify(lower.activeFocus, "focus moves to the lower half")
        } else {
            SettingsPage.type(testCase, lower, data.lower, Qt.Key_Enter)
            compare(sim.items(), data.sent)
            verify(!lower.activeFocus)
        }
    }

    // The other half of an Enter: the one just confirmed with Enter in the
    // other field (the device may not have reported it yet), else the
    // reported one; a half left without Enter goes back to the reported one
    // and never goes out. Steps: [field, typed, how the edit ends]; a field
    // that already has the focus is typed into directly.
    function test_unitIdOtherHalf_data() {
        return [
            { tag: "upper confirmed, then lower", steps: [["unitIdUpper", "5", "enter"], ["unitIdLower", "9", "enter"]],
              sent: ["DEVICE/UNITID:69", "DEVICE/UNITID:72"], shown: ["5", "9"] },
            { tag: "lower confirmed, then upper", steps: [["unitIdLower", "9", "enter"], ["unitIdUpper", "5", "enter"]],
              sent: ["DEVICE/UNITID:40", "DEVICE/UNITID:72"], shown: ["5", "9"] },
            { tag: "lower left, then upper", steps: [["unitIdLower", "9", "leave"], ["unitIdUpper", "5", "enter"]],
              sent: ["DEVICE/UNITID:69"], shown: ["5", "6"] },
            { tag: "upper left, then lower", steps: [["unitIdUpper", "5", "leave"], ["unitIdLower", "9", "enter"]],
              sent: ["DEVICE/UNITID:40"], shown: ["3", "9"] },
            { tag: "upper confirmed, lower left, upper again",
              steps: [["unitIdUpper", "5", "enter"], ["unitIdLower", "9", "leave"], ["unitIdUpper", "7", "enter"]],
              sent: ["DEVICE/UNITID:69", "DEVICE/UNITID:101"], shown: ["7", "6"] },
            { tag: "lower confirmed, upper left, lower again",
              steps: [["unitIdLower", "9", "enter"], ["unitIdUpper", "5", "leave"], ["unitIdLower", "2", "enter"]],
              sent: ["DEVICE/UNITID:40", "DEVICE/UNITID:33"], shown: ["3", "2"] },
        ]
    }

    function test_unitIdOtherHalf(data) {
        sim.report("DEVICE/UNITID:37")
        sim.clear()
        for (var i = 0; i < data.steps.length; ++i) {
            var field = item(data.steps[i][0])
            var typed = data.steps[i][1]
            if (field.activeFocus) {
                for (var k = 0; k < typed.length; ++k)
                    keyClick(typed.charAt(k))
            } else {
                SettingsPage.type(testCase, field, typed)
            }
            if (data.steps[i][2] === "enter") {
                keyClick(Qt.Key_Return)
            } else {
                mouseClick(item("panel"), 5, 5)
                verify(!field.activeFocus)
            }
        }
        compare(sim.items(), data.sent)
        compare([item("unitIdUpper").text, item("unitIdLower").text], data.shown)
    }

    function test_unitIdEmptyAndEscapeRestore() {
        sim.report("DEVICE/UNITID:37")
        var upper = item("unitIdUpper")
        SettingsPage.type(testCase, upper, "", Qt.Key_Return)
        compare(upper.text, "3")
        SettingsPage.type(testCase, upper, "9", Qt.Key_Escape)
        compare(upper.text, "3")
        verify(!upper.activeFocus)
        compare(sim.items(), [])
    }

    function test_nameAndVersions() {
        sim.report("DEVICE/DANTENAME:\"STAGE-A\"")
        sim.report("DEVICE/VER/SYSTEM:V1.20B3")
        sim.report("DEVICE/VER/FPGA:2.01")
        sim.report("DEVICE/SERIAL:\"A0123\"")
        var field = item("danteNameField")
        compare(field.text, "STAGE-A")
        compare(item("systemVersionText").text, "MAIN :1.20 Build3")
        compare(item("fpgaVersionText").text, "FPGA :2.01")
        compare(item("serialText").text, "A0123")
        SettingsPage.type(testCase, field, "STAGE-B", Qt.Key_Return)
        compare(sim.items(), ["DEVICE/DANTENAME:\"STAGE-B\""])
        sim.report("DEVICE/DANTENAME:\"STAGE-B\"")
        compare(field.text, "STAGE-B")
        compare(sim.items(), ["DEVICE/DANTENAME:\"STAGE-B\""])
    }

    function test_danteModel_data() {
        return [
            { tag: "III", model: "Brooklyn-III", shown: ":  Brooklyn 3" },
            { tag: "3", model: "Brooklyn-3", shown: ":  Brooklyn 3" },
            { tag: "other", model: "Broadway", shown: ":  Broadway" },
        ]
    }

    function test_danteModel(data) {
        var panel = item("danteInfoPanel")
        verify(!panel.visible)
        mouseClick(item("danteInfoToggle"))
        verify(panel.visible)
        sim.report("DANTE/INFO/DANTEMODEL:\"" + data.model + "\"")
        compare(item("danteModelText").text, data.shown)
        mouseClick(item("danteInfoToggle"))
        verify(!panel.visible)
    }

    function test_passwordMaskAndEye() {
        var shown = item("passwordText")
        compare(shown.text, "")
        sim.report("NETWORK/PASS:\"abc1\"")
        compare(shown.text, "\u30FB\u30FB\u30FB\u30FB")
        mouseClick(item("passwordEye"))
        compare(shown.text, "abc1")
        mouseClick(item("passwordEye"))
        compare(shown.text, "\u30FB\u30FB\u30FB\u30FB")
    }

    function test_passwordPopup_data() {
        return [
            { tag: "new", typed: "ab1", sent: "ab1" },
            { tag: "emptied", typed: "", sent: "" },
        ]
    }

    function test_passwordPopup(data) {
        sim.report("NETWORK/PASS:\"old\"")
        sim.clear()
        sim.clearNotices()
        var popup = item("pwPopup")
        mouseClick(item("btn_passwordEdit"))
        tryVerify(function () { return popup.opened })
        var field = popup.m_field
        compare(field.text, "old")
        tryVerify(function () { return field.activeFocus })
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < data.typed.length; ++i)
            keyClick(data.typed.charAt(i))
        mouseClick(UiWindow.item(testCase, popup.contentItem, "btn_OK"))
        tryVerify(function () { return !popup.visible })
        compare(sim.items(), ["NETWORK/PASS:\"" + data.sent + "\""])
        var notices = sim.notices().filter(function (n) { return n.msg === "YKNOTICE_CB_PASSWORD_CHANGE" })
        compare(notices.length, 1)
        compare(notices[0].data, data.sent)
        // Reopened, the field starts from the stored password again.
        mouseClick(item("btn_passwordEdit"))
        tryVerify(function () { return popup.opened })
        compare(field.text, "old")
        mouseClick(UiWindow.item(testCase, popup.contentItem, "btn_CANCEL"))
        tryVerify(function () { return !popup.visible })
        compare(sim.items(), ["NETWORK/PASS:\"" + data.sent + "\""])
    }

    function test_identify() {
        var button = item("btn_Identify")
        verify(button.visible)
        mouseClick(button)
        compare(sim.items(), ["DEVICE/IDENTIFY:EXE"])
        sim.virtualDevice(true)
        verify(!button.visible)
    }

    function test_ledBrightness() {
        sim.report("LED/BRIGHT:0")
        var list = item("ledList")
        compare(list.currentIndex, 0)
        SettingsPage.choose(testCase, list, 2)
        compare(sim.items(), ["LED/BRIGHT:2"])
        // The list shows the device's value, not the choice.
        compare(list.currentIndex, 0)
        sim.clear()
        mouseClick(item("ledMinus"))
        compare(sim.items(), [])
        mouseClick(item("ledPlus"))
        compare(sim.items(), ["LED/BRIGHT:1"])
        sim.report("LED/BRIGHT:3")
        compare(list.currentIndex, 3)
        compare(item("ledText").text, "3")
        sim.clear()
        mouseClick(item("ledPlus"))
        compare(sim.items(), [])
        mouseClick(item("ledMinus"))
        compare(sim.items(), ["LED/BRIGHT:2"])
    }

    function openReset() {
        var popup = item("sysResetPopup")
        mouseClick(item("btn_Reset"))
        tryVerify(function () { return popup.opened })
        return popup
    }

    function resetItem(popup, name) { return UiWindow.item(testCase, popup.contentItem, name) }

    function confirmLines(popup) {
        var lines = []
        var column = resetItem(popup, "confirmLines")
        for (var i = 0; i < column.children.length; ++i)
            if (column.children[i].text !== undefined)
                lines.push(column.children[i].text)
        return lines
    }

    function test_factoryReset_data() {
        var all = ["Network may be disconnected.", "Audio will be interrupted.", "Dante routings will be cleared."]
        return [
            { tag: "both kept, reset", net: true, dante: true, button: "btn_RESET",
              lines: [], sent: ["DEVICE/RESET:KEEP_ALL"] },
            { tag: "none kept, reboot", net: false, dante: false, button: "btn_REBOOT",
              lines: all, sent: ["DEVICE/REBOOT:KEEP_NONE"] },
            { tag: "defaults, reset", net: true, dante: false, button: "btn_RESET",
              lines: all.slice(1), sent: ["DEVICE/RESET:KEEP_NETWORK"] },
            { tag: "dante kept, reboot", net: false, dante: true, button: "btn_REBOOT",
              lines: all.slice(0, 1), sent: ["DEVICE/REBOOT:KEEP_DANTE"] },
        ]
    }

    function test_factoryReset(data) {
        var popup = openReset()
        compare(popup.resetSequence, 0)
        if (!data.net)
            mouseClick(resetItem(popup, "keepNetwork"))
        if (data.dante)
            mouseClick(resetItem(popup, "keepDante"))
        compare(popup.isKeepNetwork, data.net)
        compare(popup.isKeepDante, data.dante)
        mouseClick(resetItem(popup, data.button))
        verify(popup.opened)
        compare(confirmLines(popup), data.lines)
        compare(sim.items(), [])
        mouseClick(resetItem(popup, data.button))
        tryVerify(function () { return !popup.visible })
        compare(sim.items(), data.sent)
    }

    function test_factoryResetCancelAndReopen() {
        var popup = openReset()
        mouseClick(resetItem(popup, "keepDante"))
        mouseClick(resetItem(popup, "btn_RESET"))
        compare(popup.resetSequence, 1)
        mouseClick(resetItem(popup, "btn_CANCEL"))
        tryVerify(function () { return !popup.visible })
        popup = openReset()
        compare([popup.resetSequence, popup.isKeepNetwork, popup.isKeepDante], [0, true, false])
        // A press outside during the confirmation closes and resets it too.
        mouseClick(resetItem(popup, "btn_REBOOT"))
        compare(popup.resetSequence, 2)
        mouseClick(win.contentItem, 5, 5)
        tryVerify(function () { return !popup.visible })
        popup = openReset()
        compare([popup.resetSequence, popup.isKeepNetwork, popup.isKeepDante], [0, true, false])
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !popup.visible })
        compare(sim.items(), [])
    }

    // On the virtual device both are off; without the edit right they look
    // off and a press only offers to request control.
    function test_factoryResetDisabled_data() {
        return [
            { tag: "virtual", virtual: true, id: "", request: false },
            { tag: "no edit right", virtual: false, id: "CONSOLE-A", request: true },
        ]
    }

    function test_factoryResetDisabled(data) {
        sim.virtualDevice(data.virtual)
        sim.report("PRIORITY/ID:\"" + data.id + "\"")
        var popup = openReset()
        var request = UiWindow.item(testCase, win, "requestPopup")
        var names = ["btn_RESET", "btn_REBOOT"]
        for (var i = 0; i < names.length; ++i) {
            var button = resetItem(popup, names[i])
            compare(button.enabled, !data.virtual)
            compare(button.opacity, 0.5)
            mouseClick(button)
            compare(popup.resetSequence, 0)
            compare(request.opened, data.request)
            request.close()
            tryVerify(function () { return !request.visible })
        }
        mouseClick(resetItem(popup, "btn_CANCEL"))
        tryVerify(function () { return !popup.visible })
        compare(sim.items(), [])
    }
}
