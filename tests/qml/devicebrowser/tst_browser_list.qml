import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser
import "../common/Waits.js" as Waits

// The list's own handling of device-list messages, fed as "udpyk" raises
// them; no device logs in.
TestCase {
    id: testCase
    name: "BrowserList"
    when: windowShown

    property var win
    property var list

    function init() {
        win = UiWindow.open(testCase)
        list = Browser.list(testCase, win)
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        dataSettings.autoLoginPassword = ""
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    function add(address, fields) {
        var msg = { "action": "ulv_add", "m_ipaddr": address, "m_modelname": "RP-53N", "m_nickname": "Box " + address,
                    "m_version": "1.20", "m_uuid": "u-" + address, "m_f_virtual_device": false,
                    "m_f_flag_another_user_connected": false, "m_f_manual_ip": false, "m_f_zombie": false }
        for (var key in fields)
            msg[key] = fields[key]
        sim.node(msg)
        return list.rowFor(address)
    }

    function notice(address, message, selectedOne, info) {
        sim.node({ "action": "ulv_message", "m_ipaddr": address, "message": message,
                   "additionalInfo": info === undefined ? "" : info, "m_f_selected_one": selectedOne })
    }

    function addresses() {
        var out = []
        for (var i = 0; i < list.count; ++i)
            out.push(list.rowAt(i).m_ipaddr)
        return out
    }

    function test_addKeepsTheVirtualDeviceLast() {
        dataSettings.autoLoginPassword = "pw1"
        var virt = add("127.0.0.8", { "m_f_virtual_device": true, "m_f_passwd_valid": true, "m_nickname": "RP-53N" })
        var a = add("192.0.2.20", { "m_f_manual_ip": true, "m_nickname": "Stage left" })
        var b = add("192.0.2.21", {})
        compare(addresses(), ["192.0.2.20", "192.0.2.21", "127.0.0.8"])
        compare(a.m_nickname, "Stage left")
        compare(a.m_uuid, "u-192.0.2.20")
        compare(a.m_version, "1.20")
        verify(a.m_f_manual_ip)
        compare(virt.m_f_virtual_device, 1)
        verify(!a.m_f_new)
        // Every new row tries the stored password, the virtual device its own.
        compare(a.m_passwd, "pw1")
        compare(virt.m_passwd, "")
        // Busy until a login result.
        verify(a.m_busy && b.m_busy && virt.m_busy)
        compare(Browser.status(testCase, win, "192.0.2.20"), "NOT LOGGED IN")
        notice("192.0.2.20", "YKNOTICE_CB_TCPINITCOMPLETED", false)
        notice("127.0.0.8", "YKNOTICE_CB_TCPINITCOMPLETED", false)
        verify(!a.m_busy && b.m_busy && !virt.m_busy)
        compare(Browser.status(testCase, win, "192.0.2.20"), "AUTO-LOGIN")
        compare(Browser.status(testCase, win, "127.0.0.8"), "AUTO-LOGIN")
        verify(UiWindow.item(testCase, a, "info_192.0.2.20").text.indexOf("MANUAL-IP ") >= 0)
        // A password that is not the stored one reads as manual.
        notice("192.0.2.20", "YKNOTICE_CB_PASSWORD_CHANGE", false, "other")
        compare(a.m_passwd, "other")
        compare(Browser.status(testCase, win, "192.0.2.20"), "MANUAL")
    }

    function test_updateAndRemove() {
        var a = add("192.0.2.20", {})
        add("192.0.2.21", {})
        var spy = createTemporaryObject(signalSpyComponent, testCase, { target: a, signalName: "m_nicknameChanged" })
        sim.node({ "action": "ulv_update", "m_ipaddr": "192.0.2.99", "m_nickname": "Ghost", "m_f_selected_one": false })
        sim.node({ "action": "ulv_update", "m_ipaddr": "192.0.2.20", "m_nickname": "Box 192.0.2.20",
                   "m_tcp_mac": "AC:44", "m_f_selected_one": false })
        compare(spy.count, 0, "an equal value is not written again")
        compare(a.m_tcp_mac, "AC:44")
        sim.node({ "action": "ulv_update", "m_ipaddr": "192.0.2.20", "m_nickname": "Renamed", "m_f_selected_one": false })
        compare(spy.count, 1)
        compare(a.m_nickname, "Renamed")
        // Every "m_" key lands on the row; others, and keys it lacks, do not.
        sim.node({ "action": "ulv_update", "m_ipaddr": "192.0.2.20", "m_passwd": "typed", "m_f_tcpclosing": true,
                   "m_no_such_key": 1, "message": "YKNOTICE_CB_RELOGIN", "m_f_selected_one": false })
        compare(a.m_passwd, "typed")
        verify(a.m_f_tcpclosing)
        compare(a.m_no_such_key, undefined)
        sim.node({ "action": "ulv_remove", "m_ipaddr": "192.0.2.99" })
        sim.node({ "action": "ulv_frobnicate", "m_ipaddr": "192.0.2.20" })
        sim.node("not json")
        compare(addresses(), ["192.0.2.20", "192.0.2.21"])

        // The selected row goes: no selection is left.
        notice("192.0.2.21", "YKNOTICE_CB_TCPINIT_ALLGET", true)
        compare(list.m_selectedIpaddr, "192.0.2.21")
        sim.node({ "action": "ulv_remove", "m_ipaddr": "192.0.2.21" })
        compare(addresses(), ["192.0.2.20"])
        compare(list.m_selectedIpaddr, "")
        compare(list.m_selectedObject, undefined)
    }

    // One notice for the selected row A or the other row B, over the three
    // passes. Before it: A selected and ready, B logged in, a tap pending,
    // the tabs shown, busy key "PRESETGET" set.
    function test_notice_data() {
        return [
            { tag: "disconnected selected", message: "YKNOTICE_CB_TCPDISCONNECTED", sel: true,
              a: { m_f_tcpclosing: false }, proof: true, tabs: true, busy: true },
            { tag: "disconnected other", message: "YKNOTICE_CB_TCPDISCONNECTED", sel: false,
              b: { m_f_tcpclosing: false }, proof: true, tabs: true, busy: true },
            { tag: "logout selected", message: "YKNOTICE_CB_SELECTED_ONE_LOGOUT", sel: true, info: "Bye.",
              a: { m_f_selected: false, m_f_tcpclosing: true }, proof: false, tabs: false, busy: false, text: "Bye.",
              selected: "" },
            { tag: "logout silent", message: "YKNOTICE_CB_SELECTED_ONE_LOGOUT", sel: true,
              a: { m_f_selected: false }, proof: false, tabs: false, busy: false, selected: "" },
            { tag: "tcp error selected", message: "YKNOTICE_CB_TCPERROR", sel: true, info: "refused",
              a: { m_f_selected: false, m_f_tcpinitializing: false }, proof: false, tabs: false, busy: false,
              text: "TCP ERROR\n\nrefused", selected: "" },
            { tag: "tcp error other", message: "YKNOTICE_CB_TCPERROR", sel: false, info: "refused",
              b: { m_f_tcpinitializing: false, m_f_passwd_valid: true }, a: { m_f_selected: true },
              proof: false, tabs: true, busy: true },
            { tag: "completed other", message: "YKNOTICE_CB_TCPINITCOMPLETED", sel: false,
              b: { m_f_passwd_valid: true, m_f_tcpinitializing: false }, proof: true, tabs: true, busy: true },
            { tag: "login failed other", message: "YKNOTICE_CB_TCPINITLOGINFAILED", sel: false,
              b: { m_f_passwd_valid: false, m_f_tcpclosing: true, m_f_tcpinitializing: false },
              proof: false, tabs: true, busy: true },
            { tag: "another user other", message: "YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED", sel: false,
              b: { m_f_passwd_valid: false, m_f_tcpclosing: true, m_f_tcpinitializing: false },
              proof: false, tabs: true, busy: true },
            { tag: "allget other", message: "YKNOTICE_CB_TCPINIT_ALLGET", sel: true, about: "b",
              b: { m_f_selected: true, m_f_passwd_valid: true, m_f_tcpinitializing: false },
              a: { m_f_selected: false }, proof: false, tabs: true, busy: true, selected: "192.0.2.31" },
            { tag: "password change other", message: "YKNOTICE_CB_PASSWORD_CHANGE", sel: false, info: "n3w",
              b: { m_passwd: "n3w" }, proof: true, tabs: true, busy: true },
            { tag: "priority free", message: "YKNOTICE_CB_PRIORITY_FREE", sel: true,
              a: { m_f_controlReleacing: false }, b: { m_f_controlReleacing: false }, proof: true, tabs: true,
              busy: true, sent: [] },
            { tag: "priority free during a login", message: "YKNOTICE_CB_PRIORITY_FREE", sel: true, aPending: true,
              a: { m_f_controlReleacing: false }, proof: true, tabs: true, busy: true, sent: ["PRIORITY/ID"] },
            { tag: "command timeout other", message: "YKNOTICE_CB_COMMAND_TIMEOUT", sel: false,
              b: { m_f_tcpinitializing: false }, proof: true, tabs: true, busy: true },
        ]
    }

    function test_notice(data) {
        var a = add("192.0.2.30", {})
        var b = add("192.0.2.31", {})
        notice("192.0.2.30", "YKNOTICE_CB_TCPINIT_ALLGET", true)
        notice("192.0.2.31", "YKNOTICE_CB_TCPINITCOMPLETED", false)
        compare(list.m_selectedObject, a)
        a.m_f_tcpclosing = true
        b.m_f_tcpclosing = true
        a.m_f_controlReleacing = true
        b.m_f_controlReleacing = true
        if (data.aPending) {
            list.m_pendingIpaddr = "192.0.2.30"
            list.m_connectedIpaddr = "192.0.2.30"
        }
        if (data.message !== "YKNOTICE_CB_TCPINITCOMPLETED" && data.message !== "YKNOTICE_CB_PASSWORD_CHANGE")
            b.m_f_tcpinitializing = true
        list.m_sgr_proof = true
        var mu = item("mu")
        var busy = item("workinkScreenLoader")
        mu.setVisible(true)
        win.showWorking("PRESETGET")
        sim.become("RP-53N")
        sim.clear()

        var address = data.sel && data.about !== "b" ? "192.0.2.30" : "192.0.2.31"
        notice(address, data.message, data.sel, data.info)

        var key
        for (key in data.a)
            compare(a[key], data.a[key], "A " + key)
        for (key in data.b)
            compare(b[key], data.b[key], "B " + key)
        compare(list.m_sgr_proof, data.proof, "m_sgr_proof")
        compare(mu.m_f_visible, data.tabs, "tab bar")
        compare(busy.active, data.busy, "busy")
        var message = item("messageScreenLoader")
        compare(message.active, data.text !== undefined, "message")
        if (data.text !== undefined)
            compare(message.m_text, data.text)
        compare(list.m_selectedIpaddr, data.selected === undefined ? "192.0.2.30" : data.selected)
        if (data.sent !== undefined) {
            var items = sim.items()
            compare(items.length, data.sent.length, items)
            if (data.sent.length > 0)
                compare(items[0], "PRIORITY/ID:\"" + systemKH3P.myId + "\"")
        }
    }

    // The device whose release a tap waits for logs out: the wait ends at
    // its next tick and that tap's selection goes on; no other tap gets in
    // between.
    function test_logoutEndsAReleaseWait() {
        var a = add("192.0.2.30", {})
        var b = add("192.0.2.31", {})
        var c = add("192.0.2.32", {})
        notice("192.0.2.30", "YKNOTICE_CB_TCPINIT_ALLGET", true)
        notice("192.0.2.31", "YKNOTICE_CB_TCPINITCOMPLETED", false)
        notice("192.0.2.32", "YKNOTICE_CB_TCPINITCOMPLETED", false)
        sim.become("RP-53N")
        sim.report("PRIORITY/ID:\"" + systemKH3P.myId + "\"")
        list.tap(b)
        verify(b.m_f_controlReleacing)
        notice("", "YKNOTICE_CB_SELECTED_ONE_LOGOUT", true)
        verify(!b.m_f_controlReleacing)
        verify(list.m_sgr_proof)
        list.tap(c)
        verify(!c.m_f_selected && !c.m_f_controlReleacing)
        // No route to the address here: the login fails as it starts.
        var message = item("messageScreenLoader")
        tryVerify(function () { return message.active }, Waits.ceilingMs, "selection went on")
        verify(message.m_text.startsWith("TCP ERROR\n\n"), message.m_text)
        // The row whose selection failed is neither selected nor busy, and
        // takes taps again.
        verify(!b.m_f_selected && !b.m_busy)
        verify(!c.m_f_selected)
        verify(!list.m_sgr_proof)
        compare(list.m_pendingIpaddr, "")
    }

    function test_reloginSkipsInitializingRows() {
        dataSettings.autoLoginPassword = "fresh"
        var a = add("192.0.2.40", {})
        var b = add("192.0.2.41", {})
        var virt = add("127.0.0.8", { "m_f_virtual_device": true, "m_f_passwd_valid": true })
        notice("192.0.2.40", "YKNOTICE_CB_TCPINITCOMPLETED", false)
        notice("127.0.0.8", "YKNOTICE_CB_TCPINITCOMPLETED", false)
        notice("192.0.2.40", "YKNOTICE_CB_PASSWORD_CHANGE", false, "typed")
        notice("127.0.0.8", "YKNOTICE_CB_PASSWORD_CHANGE", false, "vpw")
        b.m_passwd = "kept"
        notice("", "YKNOTICE_CB_RELOGIN", true)
        verify(a.m_f_tcpinitializing && !a.m_f_passwd_valid)
        compare(a.m_passwd, "fresh")
        compare(virt.m_passwd, "")
        verify(!virt.m_f_passwd_valid)
        compare(b.m_passwd, "kept", "a row still logging in is left alone")
        compare(Browser.status(testCase, win, "192.0.2.40"), "NOT LOGGED IN")
    }

    function test_manualRowShowsItsAddress() {
        udpyk.addManualTarget("192.0.2.50")
        var r = list.rowFor("192.0.2.50")
        verify(r)
        compare(r.m_nickname, "")
        compare(r.m_modelname, "MANUAL-IP")
        compare(UiWindow.item(testCase, r, "nickname_192.0.2.50").text, "192.0.2.50")
        // No route in the test's network: the login fails at once.
        Browser.waitIdle(testCase, win, "192.0.2.50")
        compare(Browser.status(testCase, win, "192.0.2.50"), "NOT LOGGED IN")
        verify(!item("messageScreenLoader").active)
        // The prompt is titled with the address too.
        Browser.tap(testCase, win, "192.0.2.50")
        compare(item("manualLoginScreenLoader").m_text, "192.0.2.50")
        Browser.answerPrompt(testCase, win, false, "")
        verify(!list.m_sgr_proof)
    }

    // A name and a model from the network are shown as they are, never as
    // markup, in the row and in the password prompt.
    function test_networkTextsArePlain() {
        var name = "<b>N</b><img src='http://192.0.2.1/x.png'>"
        var model = "RP-53N<i>M</i>"
        sim.reply("192.0.2.60", Browser.reply(sim.vendorHeader(), model, name))
        var r = Browser.waitIdle(testCase, win, "192.0.2.60")
        compare(r.m_nickname, name)
        var nick = UiWindow.item(testCase, r, "nickname_192.0.2.60")
        var shownModel = UiWindow.item(testCase, r, "model_192.0.2.60")
        compare(nick.text, name)
        compare(nick.textFormat, Text.PlainText)
        compare(shownModel.text, model)
        compare(shownModel.textFormat, Text.PlainText)

        Browser.tap(testCase, win, "192.0.2.60")
        var prompt = item("manualLoginScreenLoader")
        verify(prompt.active)
        compare(prompt.m_text, name)
        var title = prompt.item ? findChild(prompt.item, "loginTitle") : null
        if (title) {
            compare(title.text, name)
            compare(title.textFormat, Text.PlainText)
        }
        Browser.answerPrompt(testCase, win, false, "")
    }

    function test_debugSequence_data() {
        return [
            { tag: "right order", taps: ["huDebugBL", "huDebugBR", "huDebugBL", "huDebugTL"], on: true },
            { tag: "wrong tap restarts", taps: ["huDebugBL", "huDebugBR", "huDebugRest", "huDebugBL", "huDebugTL"], on: false },
            { tag: "started again", taps: ["huDebugBL", "huDebugBL", "huDebugBL", "huDebugBR", "huDebugBL", "huDebugTL"], on: true },
            { tag: "bottom-left twice", taps: ["huDebugBL", "huDebugBR", "huDebugBR", "huDebugBL", "huDebugTL"], on: false },
            { tag: "collapsed", collapse: true, taps: ["huDebugBL", "huDebugBR", "huDebugBL", "huDebugTL"], on: false },
        ]
    }

    function test_debugSequence(data) {
        var hu = item("hu")
        if (data.collapse) {
            mouseClick(item("huExpandButton"))
            tryCompare(hu, "width", 93 * win.ptSize)
        }
        // Collapsed, the regions lie outside the panel: the taps land elsewhere.
        for (var i = 0; i < data.taps.length; ++i)
            mouseClick(win.contentItem, item(data.taps[i]).mapToItem(win.contentItem, 10, 10).x,
                       item(data.taps[i]).mapToItem(win.contentItem, 10, 10).y)
        compare(win.g_f_debugmode, data.on)
        compare(item("huDebugLabel").visible, data.on)
    }

    function test_labelsAndLogButton() {
        var version = item("huVersionLabel")
        compare(findChild(version, "label").text, "VERSION : 1.1.1\nBUILD : 27")
        verify(version.visible)
        var area = item("huLogArea")
        var button = item("huLogButton")
        for (var i = 0; i < 10; ++i)
            mouseClick(area)
        verify(!button.visible)
        mouseClick(area)
        verify(button.visible)
        mouseClick(button)
        verify(item("bplogScreenLoader").active)
        item("bplogScreenLoader").active = false
        // Collapsing starts the count again.
        mouseClick(item("huExpandButton"))
        verify(!button.visible)
        verify(!version.visible)
        compare(item("hu").m_times, 0)
        compare(list.m_wide, false)
        mouseClick(item("huExpandButton"))
        verify(!button.visible)
        compare(list.m_wide, true)
    }

    function menuEntry(name) {
        var menu = item("huMenu")
        mouseClick(item("huMenuButton"))
        tryVerify(function () { return menu.opened }, Waits.ceilingMs, "menu opens")
        return UiWindow.item(testCase, menu.contentItem, name)
    }

    function pick(name) {
        mouseClick(menuEntry(name))
        tryVerify(function () { return !item("huMenu").visible })
    }

    function entryText(name) {
        var text = menuEntry(name).m_text
        item("huMenu").close()
        tryVerify(function () { return !item("huMenu").visible })
        return text
    }

    function test_menuVirtualDevice() {
        compare(entryText("menu_virtualDevice"), "REMOVE VIRTUAL DEVICE")
        pick("menu_virtualDevice")
        compare(entryText("menu_virtualDevice"), "ADD VIRTUAL DEVICE")
        pick("menu_virtualDevice")
        verify(list.rowFor("127.0.0.8"))
        compare(entryText("menu_virtualDevice"), "REMOVE VIRTUAL DEVICE")
        // The row's close button removes it and offers the entry again.
        var virt = Browser.waitIdle(testCase, win, "127.0.0.8")
        mouseClick(UiWindow.item(testCase, virt, "closeVirtual_127.0.0.8"))
        compare(list.rowFor("127.0.0.8"), null)
        compare(entryText("menu_virtualDevice"), "ADD VIRTUAL DEVICE")
    }

    function test_menuLoginWithIpAddress() {
        dataSettings.manualIp = "192.0.2.9"
        pick("menu_loginWithIp")
        var entry = item("textInputScreenLoader")
        verify(entry.active)
        compare(entry.m_text, "LOGIN WITH IP ADDRESS")
        compare(entry.m_maxlength, 15)
        var field = UiWindow.item(testCase, entry.item, "textInputField")
        compare(field.text, "192.0.2.9")
        field.text = "127.0.0.1"
        mouseClick(UiWindow.item(testCase, entry.item, "btn_OK"))
        compare(dataSettings.manualIp, "127.0.0.1")
        compare(item("messageScreenLoader").m_text, "IP ADDRESS ERROR")
        compare(list.count, 0)
        item("messageScreenLoader").active = false

        pick("menu_loginWithIp")
        field = UiWindow.item(testCase, entry.item, "textInputField")
        compare(field.text, "127.0.0.1")
        field.text = "192.0.2.10"
        mouseClick(UiWindow.item(testCase, entry.item, "btn_OK"))
        compare(dataSettings.manualIp, "192.0.2.10")
        verify(list.rowFor("192.0.2.10"))

        pick("menu_loginWithIp")
        mouseClick(UiWindow.item(testCase, entry.item, "btn_CANCEL"))
        compare(list.count, 1)

        pick("menu_autoLoginPassword")
        verify(item("deviceManagerLoader").active)
        item("deviceManagerLoader").active = false
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }
}
