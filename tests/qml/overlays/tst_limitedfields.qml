import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../settingspage/SettingsPage.js" as SettingsPage
import "../presetpage/PresetPage.js" as PresetPage

// Fields with a length limit on their real screens, each showing a value the
// device reported longer than the limit: it is shown whole, a click in and
// out sends nothing, Enter without a keystroke sends nothing, and a keystroke
// cannot lengthen it.
TestCase {
    id: testCase
    name: "LimitedFields"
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

    function item(parent, name) { return UiWindow.item(testCase, parent, name) }

    // n characters the field's rule takes.
    function longText(n) {
        var t = ""
        for (var i = 0; i < n; ++i)
            t += String.fromCharCode(65 + i % 26)
        return t
    }

    function areaScreen(reports) {
        sim.become("VR-7K", 48000)
        sim.report("DEVICE/MIXERMODE:MIXER")
        for (var i = 0; i < reports.length; ++i)
            sim.report(reports[i])
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item(win, "mu").setVisible(true)
        item(win, "huExpandButton").m_expand = false
        mouseClick(item(win, "tab_ZEPHLINK"))
        var ms = item(win, "ms")
        tryVerify(function () { return ms.msloader.item && ms.msloader.item.objectName === "page_ZEPHLINK" })
        return ms.msloader.item
    }

    // Each opener reports the value and returns the field showing it.
    function deviceName(v) {
        var page = SettingsPage.open(testCase, win)
        sim.report("DEVICE/DANTENAME:\"" + v + "\"")
        return item(page, "danteNameField")
    }
    function areaName(v) {
        return item(areaScreen(["AREA/1/NAME:\"" + v + "\""]), "areaNameField")
    }
    function areaPassword(v) {
        return item(areaScreen(["AREA/1/PASSWORD:\"" + v + "\""]), "areaPasswordField")
    }
    function slotName(v) {
        var page = PresetPage.open(testCase, win)
        PresetPage.fill({ 3: v })
        return item(item(page, "slotRow2"), "nameField")
    }
    function inputChannelName(v) {
        sim.become("VR-7K", 48000)
        sim.report("ANLGIN/1/NAME:\"" + v + "\"")
        item(win, "mu").changeTab("INPUT")
        tryVerify(function () { return findChild(win, "page_INPUT") !== null })
        var loader = item(findChild(win, "page_INPUT"), "inputSettingLoader")
        loader.currentInputNumber = 0
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        return item(loader.item, "nameField")
    }
    // The text entry screen as the stage-box strip opens it (8 characters).
    function stageBoxName(v) {
        sim.become("RP-53N", 48000)
        sim.report("PRIORITY/ID:\"\"")
        sim.report("ANLGIN/3/NAME:\"" + v + "\"")
        var host = UiWindow.host(testCase, win, Qt.resolvedUrl("../rp53nstrip/StripHost.qml"))
        mouseClick(item(host, "nameArea"))
        var loader = item(win, "textInputScreenLoader")
        tryCompare(loader, "status", Loader.Ready)
        compare(loader.m_maxlength, 8)
        return item(loader.item, "textInputField")
    }

    function test_longReport_data() {
        return [
            { tag: "device name", open: "deviceName", limit: 31, value: longText(40) },
            { tag: "area name", open: "areaName", limit: 32767, value: longText(120) },
            { tag: "area password", open: "areaPassword", limit: 16, value: longText(20) },
            { tag: "slot name", open: "slotName", limit: 96, value: longText(110) },
            { tag: "input channel name", open: "inputChannelName", limit: 31, value: longText(40) },
            { tag: "stage-box name entry", open: "stageBoxName", limit: 8, value: longText(12) },
        ]
    }

    function test_longReport(data) {
        var field = testCase[data.open](data.value)
        compare(field.m_maxlength, data.limit)
        compare(field.text, data.value)
        sim.clear()

        // In and out.
        mouseClick(field)
        tryVerify(function () { return field.activeFocus })
        mouseClick(win.contentItem, 5, win.height - 5)
        verify(!field.activeFocus)
        compare(field.text, data.value)

        // In, Enter.
        mouseClick(field)
        tryVerify(function () { return field.activeFocus })
        keyClick(Qt.Key_Return)
        compare(field.text, data.value)

        // A keystroke at the end of an over-long value is refused.
        if (data.value.length > data.limit) {
            mouseClick(field)
            tryVerify(function () { return field.activeFocus })
            field.cursorPosition = field.text.length
            keyClick("z")
            compare(field.text, data.value)
            keyClick(Qt.Key_Escape)
        }
        compare(sim.items(), [])
    }

    // Within the limit typing works as before, up to the limit.
    function test_typingStopsAtTheLimit() {
        var field = deviceName("Stage")
        mouseClick(field)
        tryVerify(function () { return field.activeFocus })
        field.selectAll()
        var typed = longText(35)
        for (var i = 0; i < typed.length; ++i)
            keyClick(typed[i])
        compare(field.text, typed.substring(0, 31))
        keyClick(Qt.Key_Return)
        compare(sim.items(), ["DEVICE/DANTENAME:\"" + typed.substring(0, 31) + "\""])
    }
}
