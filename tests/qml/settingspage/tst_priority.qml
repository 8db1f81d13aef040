import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "SettingsPage.js" as SettingsPage
import "../common/Waits.js" as Waits

// Control priority on the settings page: the edit right that every control
// follows, the control box and its button, the result pop-up, and that
// reports never send.
TestCase {
    id: testCase
    name: "SettingsPriority"
    when: windowShown

    property var win
    property var page
    readonly property string myId: systemKH3P.myId

    // Second answer, sent while the result is still showing. A busy machine
    // may run this timer only after the result has closed: then it sends
    // nothing and says so.
    Timer {
        id: laterAnswer
        interval: timing.popupCloseMs / 2
        property var popup
        property real firedAt: 0
        property bool whileShown: false
        onTriggered: {
            firedAt = Date.now()
            whileShown = popup.visible
            if (whileShown)
                sim.report("PRIORITY/SWITCH:NG")
        }
    }

    function init() {
        win = UiWindow.open(testCase)
        page = SettingsPage.open(testCase, win)
    }

    function cleanup() {
        laterAnswer.stop()
        sim.virtualDevice(false)
        sim.report("PRIORITY/ID:\"\"")
        UiWindow.close(win, testCase)
        win = null
        page = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, page, name) }

    function holder(id) {
        sim.report("PRIORITY/ID:\"" + id + "\"")
        sim.clear()
    }

    function test_myIdIsOurs() {
        verify(myId.startsWith("KELDRON"), myId)
        compare(myId, "KELDRON ()")
    }

    // Every control of the page under each holder, after the page was opened
    // with nobody holding control: a report flips them all at once.
    function test_editRight_data() {
        return [
            { tag: "nobody", id: "", edit: true, sync: false,
              text: "Open Control", button: "Acquire Control" },
            { tag: "this application", id: "KELDRON ()", edit: true, sync: false,
              text: "Controlled by \nthis application", button: "Release Control" },
            { tag: "a console", id: "CONSOLE-A", edit: false, sync: true,
              text: "Controlled by \nCONSOLE-A", button: "Request Control" },
            { tag: "another instance", id: "KELDRON (10.1.2.3)", edit: false, sync: false,
              text: "Controlled by \nKELDRON (10.1.2.3)", button: "Request Control" },
        ]
    }

    function test_editRight(data) {
        // Alert Reset is offered with alerts on and a stop voltage to reset to.
        sim.report("BATTERY/ALERT/PERMIT:ON")
        sim.report("BATTERY/VOLT/MIN:11")
        holder(data.id)
        compare(page.priority, data.edit)
        var e = data.edit
        var expected = {
            "danteNameField": ["visible", e], "danteNameText": ["visible", !e],
            "unitIdUpper": ["enabled", e], "unitIdLower": ["enabled", e],
            "btn_passwordEdit": ["visible", e], "ledList": ["visible", e],
            "ledMinus": ["enabled", e], "ledPlus": ["enabled", e],
            "stopVoltField": ["enabled", e], "alertVoltField": ["enabled", e],
            "alertSwitch": ["enabled", e], "btn_AlertReset": ["visible", e],
            "alertResetPlate": ["visible", !e],
            "samplingList": ["visible", e], "samplingBox": ["visible", !e],
            "digitalList": ["visible", e], "digitalBox": ["visible", !e],
            "analogList": ["visible", e], "analogBox": ["visible", !e],
            "syncPanel": ["visible", data.sync],
            // Not bound to the edit right.
            "btn_Identify": ["visible", true], "headroomList": ["enabled", true],
            "btn_networkEdit": ["enabled", true], "btn_gpioEdit": ["visible", true],
            "btn_Reset": ["enabled", true], "passwordEye": ["enabled", true],
            "danteInfoToggle": ["enabled", true],
        }
        for (var name in expected)
            compare(item(name)[expected[name][0]], expected[name][1], name)
        compare(item("controlText").text, data.text)
        compare(item("controlButton").m_text, data.button)
        if (data.sync) {
            sim.report("PRIORITY/NETWORK/IP/PRI:192.168.0.7")
            compare(item("syncId").text, data.id)
            compare(item("syncAddress").text, "192.168.0.7")
        }
        // Released again: everything is editable at once.
        holder("")
        verify(item("danteNameField").visible)
        verify(item("stopVoltField").enabled)
        verify(!item("syncPanel").visible)
        compare(item("controlButton").m_text, "Acquire Control")
    }

    function test_editedFieldEndsWhenControlIsTaken() {
        sim.report("BATTERY/VOLT/MIN:20")
        var field = item("stopVoltField")
        SettingsPage.type(testCase, field, "25")
        holder("CONSOLE-A")
        verify(!field.activeFocus)
        compare(field.text, "20V")
        keyClick(Qt.Key_Return)
        compare(sim.items(), [])
        verify(!UiWindow.item(testCase, win, "focusRobber").visible)
    }

    function test_release() {
        holder(myId)
        mouseClick(item("controlButton"))
        compare(sim.items(), ["PRIORITY/ID:\"\""])
        verify(!item("afterRequestPopupOnSetting").visible)
        verify(!UiWindow.item(testCase, win, "afterRequestPopup").visible)
        // The labels wait for the device.
        compare(item("controlButton").m_text, "Release Control")
        holder("")
        compare(item("controlButton").m_text, "Acquire Control")
    }

    function test_acquire_data() {
        return [
            { tag: "virtual", virtual: true, sequence: 1, message: "Control Acquired" },
            { tag: "real", virtual: false, sequence: 0, message: "Requesting..." },
        ]
    }

    function test_acquire(data) {
        sim.virtualDevice(data.virtual)
        var popup = item("afterRequestPopupOnSetting")
        mouseClick(item("controlButton"))
        compare(sim.items(), ["PRIORITY/ID:\"KELDRON ()\""])
        verify(popup.opened)
        compare(popup.sequence, data.sequence)
        var message = UiWindow.item(testCase, popup.contentItem, "message")
        compare(message.text, data.message)
        compare(message.y, 24 * win.ptSize)
        verify(!UiWindow.item(testCase, win, "afterRequestPopup").visible)
        if (data.virtual) {
            tryVerify(function () { return !popup.visible })
            return
        }
        // No answer yet: "Requesting..." stays until one comes.
        verify(!item("afterRequestPopupOnSettingCloseTimer").running)
        sim.report("PRIORITY/SWITCH:OK")
        compare(popup.sequence, 1)
        compare(UiWindow.item(testCase, popup.contentItem, "message").text, "Control Acquired")
        tryVerify(function () { return !popup.visible })
    }

    function test_request_data() {
        return [
            { tag: "real", virtual: false, popup: true },
            // The virtual device never answers: no pop-up waits for it.
            { tag: "virtual", virtual: true, popup: false },
        ]
    }

    function test_request(data) {
        sim.virtualDevice(data.virtual)
        holder("CONSOLE-A")
        var windowPopup = UiWindow.item(testCase, win, "afterRequestPopup")
        mouseClick(item("controlButton"))
        compare(sim.items(), ["PRIORITY/ID:\"KELDRON ()\""])
        compare(windowPopup.opened, data.popup)
        verify(!item("afterRequestPopupOnSetting").visible)
        if (data.popup) {
            compare(windowPopup.sequence, 0)
            compare(UiWindow.item(testCase, windowPopup.contentItem, "message").text, "Requesting...")
            sim.report("PRIORITY/SWITCH:NG")
            compare(windowPopup.sequence, 2)
            tryVerify(function () { return !windowPopup.visible })
        }
    }

    // The answer to an earlier request started its close timer; a new
    // request waits for its own answer instead of closing with that timer.
    // The timer is held long enough to be running still at the request, so
    // only the request can stop it.
    function test_newRequestStopsTheOldCloseTimer_data() {
        return [
            { tag: "acquire", holder: "", popup: "afterRequestPopupOnSetting", onPage: true },
            { tag: "request", holder: "CONSOLE-A", popup: "afterRequestPopup" },
            { tag: "request pop-up", holder: "CONSOLE-A", popup: "afterRequestPopup", fromPopup: true },
        ]
    }

    function test_newRequestStopsTheOldCloseTimer(data) {
        holder(data.holder)
        var host = data.onPage ? page : win
        var popup = UiWindow.item(testCase, host, data.popup)
        var timer = UiWindow.item(testCase, host, data.popup + "CloseTimer")
        timer.interval = Waits.ceilingMs
        sim.report("PRIORITY/SWITCH:NG")
        verify(timer.running)
        if (data.fromPopup) {
            var request = UiWindow.item(testCase, win, "requestPopup")
            request.open()
            tryVerify(function () { return request.opened })
            verify(timer.running)
            mouseClick(UiWindow.item(testCase, request.contentItem, "btn_REQUEST"))
        } else {
            mouseClick(item("controlButton"))
        }
        tryVerify(function () { return popup.opened })
        compare(popup.sequence, 0)
        verify(!timer.running)
        compare(sim.items(), ["PRIORITY/ID:\"KELDRON ()\""])
    }

    // Logging in again starts the models afresh: the response granted
    // before goes back to its start value, which the device never answered.
    // An open result pop-up keeps waiting for the device's own answer.
    function test_loginIsNoAnswer_data() {
        return [
            { tag: "acquire", holder: "", popup: "afterRequestPopupOnSetting", onPage: true,
              granted: "Control Acquired" },
            { tag: "request", holder: "CONSOLE-A", popup: "afterRequestPopup", granted: "Control Allowed" },
        ]
    }

    function test_loginIsNoAnswer(data) {
        sim.report("PRIORITY/SWITCH:OK")
        verify(systemKH3P.response)
        holder(data.holder)
        var host = data.onPage ? page : win
        var popup = UiWindow.item(testCase, host, data.popup)
        var timer = UiWindow.item(testCase, host, data.popup + "CloseTimer")
        mouseClick(item("controlButton"))
        tryVerify(function () { return popup.opened })
        var message = UiWindow.item(testCase, popup.contentItem, "message")
        compare(message.text, "Requesting...")

        sim.become("RP-53N", 48000)
        verify(!systemKH3P.response)
        compare(message.text, "Requesting...")
        verify(popup.opened)
        verify(!timer.running)

        sim.report("PRIORITY/SWITCH:OK")
        compare(message.text, data.granted)
        verify(timer.running)
    }

    function test_deniedClosesAfterTheLastAnswer() {
        var popup = item("afterRequestPopupOnSetting")
        laterAnswer.popup = popup
        laterAnswer.whileShown = false
        // A round whose second answer came too late shows nothing: another.
        for (var round = 0; round < 5 && !laterAnswer.whileShown; ++round) {
            tryVerify(function () { return !popup.visible }, Waits.ceilingMs)
            laterAnswer.firedAt = 0
            mouseClick(item("controlButton"))
            verify(popup.opened)
            sim.report("PRIORITY/SWITCH:NG")
            compare(UiWindow.item(testCase, popup.contentItem, "message").text, "Control Denied")
            laterAnswer.start()
            tryVerify(function () { return laterAnswer.firedAt > 0 }, Waits.ceilingMs)
        }
        verify(laterAnswer.whileShown, "no second answer came before the close in five rounds")
        tryVerify(function () { return !popup.visible }, Waits.ceilingMs)
        verify(Date.now() - laterAnswer.firedAt >= timing.popupCloseMs * 0.9,
               "closed " + (Date.now() - laterAnswer.firedAt) + " ms after the last answer")
    }

    function test_closedResultStaysClosed() {
        var popup = item("afterRequestPopupOnSetting")
        sim.report("PRIORITY/SWITCH:OK")
        compare(popup.sequence, 1)
        verify(!popup.visible)
        mouseClick(item("controlButton"))
        verify(popup.opened)
        mouseClick(UiWindow.item(testCase, popup.contentItem, "btn_CLOSE"))
        tryVerify(function () { return !popup.visible })
        sim.report("PRIORITY/SWITCH:NG")
        compare(popup.sequence, 2)
        verify(!popup.visible)
        compare(sim.items(), ["PRIORITY/ID:\"KELDRON ()\""])
    }

    // Reports never send, "ERR1" answers included; only the model's login
    // name follows a holder report that names this application.
    function test_reportsQueueNothing() {
        var reports = [
            "DEVICE/DANTENAME:\"B\"", "DEVICE/UNITID:17", "DEVICE/VER/SYSTEM:V1.0", "DEVICE/VER/FPGA:1",
            "DEVICE/SERIAL:\"S\"", "LED/BRIGHT:2", "NETWORK/PASS:\"p\"", "BATTERY/VOLT/MIN:12",
            "BATTERY/VOLT/ALERT:13", "BATTERY/VOLT/CURRENT:14", "BATTERY/ALERT/PERMIT:OFF",
            "DEVICE/SAMPLE:96000", "DEVICE/REFLEVEL/DIGITAL:20", "DEVICE/REFLEVEL/ANALOG:0",
            "DEVICE/HEADROOM:REFLEVEL", "NETWORK/DHCP/ENABLE:OFF", "NETWORK/IP:10.0.0.2",
            "PRIORITY/NETWORK/IP/PRI:10.0.0.9", "DANTE/INFO/DANTEMODEL:\"Brooklyn-3\"",
            "DANTE/NETWORK/SWITCH:REDUNDANT", "GPI/CONTROL/FUNCTION:LOCAL", "PRIORITY/SWITCH:OK",
            "PRIORITY/ID:\"CONSOLE-A\"", "PRIORITY/ID:\"\"",
        ]
        var errors = ["DEVICE/UNITID", "DEVICE/SAMPLE", "DEVICE/REFLEVEL/DIGITAL", "DEVICE/REFLEVEL/ANALOG",
                      "DEVICE/HEADROOM", "LED/BRIGHT", "BATTERY/VOLT/MIN", "BATTERY/VOLT/ALERT",
                      "BATTERY/ALERT/PERMIT", "NETWORK/DHCP/ENABLE", "DEVICE/VER/FPGA", "PRIORITY/SWITCH"]
        for (var i = 0; i < errors.length; ++i)
            reports.push(errors[i] + ":ERR1")
        for (var r = 0; r < reports.length; ++r)
            sim.report(reports[r])
        compare(sim.items(), [])
        sim.report("PRIORITY/ID:\"KELDRON ()\"")
        compare(sim.items(), ["DEVICE/LOGINNAME:\"KELDRON ()\""])
    }

    // Device texts are never read as markup, on the page or in any pop-up.
    function test_deviceTextsArePlain() {
        var marker = "<b>x</b><img src=qrc:/none.png>"
        var quoted = ["DEVICE/DANTENAME", "DEVICE/SERIAL", "DANTE/INFO/DANTEMODEL"]
        var plain = ["DEVICE/VER/SYSTEM", "DEVICE/VER/FPGA", "DANTE/INFO/SOFTVER", "DANTE/INFO/DANTEFIRM",
                     "NETWORK/DHCP/IP", "NETWORK/DHCP/SUB", "NETWORK/IP", "NETWORK/SUB",
                     "DANTE/NETWORK/CURR/IP/PRI", "DANTE/NETWORK/CURR/SUB/PRI", "DANTE/NETWORK/CURR/IP/SEC",
                     "DANTE/NETWORK/CURR/SUB/SEC", "DANTE/NETWORK/STATIC/IP/PRI", "DANTE/NETWORK/STATIC/IP/SEC",
                     "DANTE/NETWORK/MAC/PRI", "DANTE/NETWORK/MAC/SEC", "PRIORITY/NETWORK/IP/PRI"]
        for (var q = 0; q < quoted.length; ++q)
            sim.report(quoted[q] + ":\"" + marker + "\"")
        for (var p = 0; p < plain.length; ++p)
            sim.report(plain[p] + ":" + marker)
        sim.report("DANTE/NETWORK/SWITCH:REDUNDANT")
        sim.report("PRIORITY/ID:\"" + marker + "\"")
        compare(systemKH3P.id, marker)
        compare(systemKH3P.danteName, marker)
        mouseClick(item("danteInfoToggle"))
        sim.clearLog()

        var seen = checkPlain(marker)
        verify(seen >= 6, "marked texts on the page: " + seen)
        var popups = ["pwPopup", "sysResetPopup", "gpioPopup", "netPopup", "netPopup2", "afterRequestPopupOnSetting"]
        for (var i = 0; i < popups.length; ++i) {
            var popup = item(popups[i])
            popup.open()
            tryVerify(function () { return popup.opened }, Waits.ceilingMs, popups[i])
            checkPlain(marker)
            popup.close()
            tryVerify(function () { return !popup.visible }, Waits.ceilingMs, popups[i])
        }
        var request = UiWindow.item(testCase, win, "requestPopup")
        request.open()
        tryVerify(function () { return request.opened })
        verify(checkPlain(marker) > seen, "the request names the holder")
        request.close()
        var lines = sim.log().filter(function (l) { return l.indexOf("Cannot open") >= 0 })
        compare(lines, [])
    }

    // Every Text showing the marker is plain; returns how many there are.
    function checkPlain(marker) {
        var count = 0
        var stack = [win.contentItem]
        while (stack.length > 0) {
            var it = stack.pop()
            if (it.textFormat !== undefined && typeof it.text === "string" && it.text.indexOf(marker) >= 0) {
                compare(it.textFormat, Text.PlainText, "'" + it.text + "' in " + it.objectName)
                if (it.visible)
                    ++count
            }
            for (var c = 0; c < it.children.length; ++c)
                stack.push(it.children[c])
        }
        return count
    }
}
