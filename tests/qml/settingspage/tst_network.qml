import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "SettingsPopups.js" as SettingsPopups

// The network editor and its confirmation: what makes APPLY usable, what it
// sends and in which order, and what never leaves the dialogue.
TestCase {
    id: testCase
    name: "Network"
    when: windowShown

    property var win
    property var page
    property var popup

    // The models live as long as this file: every test starts from these.
    readonly property var stored: [
        "PRIORITY/ID:\"\"",
        "DANTE/NETWORK/SWITCH:SWITCHED",
        "DANTE/NETWORK/DHCP/PRI:ON",
        "DANTE/NETWORK/DHCP/SEC:ON",
        "DANTE/NETWORK/STATIC/IP/PRI:192.168.100.100",
        "DANTE/NETWORK/STATIC/SUB/PRI:255.255.255.000",
        "DANTE/NETWORK/STATIC/IP/SEC:192.168.101.100",
        "DANTE/NETWORK/STATIC/SUB/SEC:255.255.255.000",
        "DANTE/NETWORK/CURR/IP/PRI:169.254.10.20",
        "DANTE/NETWORK/CURR/SUB/PRI:255.255.0.0",
        "DANTE/NETWORK/CURR/IP/SEC:169.254.10.21",
        "DANTE/NETWORK/CURR/SUB/SEC:255.255.0.0",
        "DANTE/NETWORK/MAC/PRI:00:1D:C1:00:00:01",
        "DANTE/NETWORK/MAC/SEC:00:1D:C1:00:00:02",
        "NETWORK/DHCP/ENABLE:ON",
        "NETWORK/IP:192.168.100.100",
        "NETWORK/SUB:255.255.255.000",
        "NETWORK/DHCP/IP:10.1.2.3",
        "NETWORK/DHCP/SUB:255.0.0.0",
        "NETWORK/MAC:001DC1000003"
    ]

    function init() {
        win = UiWindow.open(testCase)
        page = SettingsPopups.openPage(testCase, win)
        SettingsPopups.report(stored)
    }
    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        sim.virtualDevice(false)
        sim.clear()
    }

    function item(name) {
        return UiWindow.item(testCase, popup.contentItem, name)
    }
    function openEditor() {
        mouseClick(UiWindow.item(testCase, page, "btn_networkEdit"))
        popup = SettingsPopups.popup(testCase, page, "netPopup")
        tryCompare(popup, "opened", true)
    }
    function choose(list, index) {
        SettingsPopups.choose(testCase, item(list), index)
    }
    function type(box, text, key) {
        SettingsPopups.type(testCase, item(box), text, key)
    }
    function showTab(name) {
        mouseClick(item(name))
    }
    function applyUsable() {
        return item("btn_APPLY").opacity === 1
    }
    function apply() {
        mouseClick(item("btn_APPLY"))
    }

    function test_applyFollowsTheChangeFlag() {
        openEditor()
        verify(!applyUsable(), "nothing changed")
        apply()
        verify(popup.opened, "a disabled APPLY does nothing")
        choose("switchList", 1)
        verify(applyUsable(), "switch changed")
        choose("switchList", 0)
        verify(!applyUsable(), "switch back")
        showTab("controlTab")
        choose("dhcpList", 1)
        verify(applyUsable(), "control addressing changed")
        compare(sim.items(), [])
    }

    function test_escapeRestores_data() {
        return [
            { tag: "primary IP", box: "priIpBox", tab: "danteTab", setup: ["DANTE/NETWORK/DHCP/PRI:OFF"] },
            { tag: "primary subnet", box: "priSubBox", tab: "danteTab", setup: ["DANTE/NETWORK/DHCP/PRI:OFF"] },
            { tag: "secondary IP", box: "secIpBox", tab: "danteTab",
              setup: ["DANTE/NETWORK/SWITCH:REDUNDANT", "DANTE/NETWORK/DHCP/SEC:OFF"] },
            { tag: "secondary subnet", box: "secSubBox", tab: "danteTab",
              setup: ["DANTE/NETWORK/SWITCH:REDUNDANT", "DANTE/NETWORK/DHCP/SEC:OFF"] },
            { tag: "control IP", box: "ipBox", tab: "controlTab", setup: ["NETWORK/DHCP/ENABLE:OFF"] },
            { tag: "control subnet", box: "subBox", tab: "controlTab", setup: ["NETWORK/DHCP/ENABLE:OFF"] }
        ]
    }
    function test_escapeRestores(data) {
        SettingsPopups.report(data.setup)
        openEditor()
        showTab(data.tab)
        var box = item(data.box)
        var before = box.m_field.text
        compare(before, box.m_stored)
        type(data.box, "10.0.0.1")
        verify(applyUsable(), "typed address")
        keyClick(Qt.Key_Escape)
        compare(box.m_field.text, before)
        verify(!box.m_field.activeFocus)
        verify(!applyUsable(), "flag falls back")
        verify(popup.opened, "Escape does not close the editor")
        compare(sim.items(), [])
    }

    function test_enterKeys() {
        SettingsPopups.report(["DANTE/NETWORK/DHCP/PRI:OFF", "NETWORK/DHCP/ENABLE:OFF"])
        openEditor()
        var ip = item("priIpBox")
        type("priIpBox", "", Qt.Key_Return)
        compare(ip.m_field.text, "192.168.100.100")
        verify(!ip.m_field.activeFocus)
        type("priIpBox", "10.0.0.9", Qt.Key_Enter)
        verify(!ip.m_field.activeFocus)
        compare(ip.m_field.text, "10.0.0.9", "the typed text waits for APPLY")

        // The control subnet keeps the focus after an empty Enter.
        showTab("controlTab")
        var sub = item("subBox")
        type("subBox", "", Qt.Key_Return)
        compare(sub.m_field.text, "255.255.255.000")
        verify(sub.m_field.activeFocus)
        type("subBox", "255.0.0.0", Qt.Key_Return)
        verify(!sub.m_field.activeFocus)
        compare(sim.items(), [])
    }

    function test_applyOnVirtualDevice_data() {
        var danteStatic = ["DANTE/NETWORK/SWITCH:REDUNDANT", "DANTE/NETWORK/DHCP/PRI:OFF",
                           "DANTE/NETWORK/STATIC/IP/PRI:10.0.0.2", "DANTE/NETWORK/STATIC/SUB/PRI:255.255.0.0",
                           "DANTE/NETWORK/DHCP/SEC:OFF", "DANTE/NETWORK/STATIC/IP/SEC:10.0.1.2",
                           "DANTE/NETWORK/STATIC/SUB/SEC:255.255.255.0", "DANTE/NETWORK/APPLY:EXE"]
        var control = ["NETWORK/IP:192.168.1.5", "NETWORK/SUB:255.255.255.000", "NETWORK/DHCP/ENABLE:OFF"]
        return [
            { tag: "switch only", dante: "switch", control: false,
              sent: ["DANTE/NETWORK/SWITCH:REDUNDANT", "DANTE/NETWORK/DHCP/PRI:ON", "DANTE/NETWORK/DHCP/SEC:ON",
                     "DANTE/NETWORK/APPLY:EXE"] },
            { tag: "every Dante editor", dante: "static", control: false, sent: danteStatic },
            { tag: "control only", dante: "", control: true, sent: control },
            { tag: "both, Dante first", dante: "static", control: true, sent: danteStatic.concat(control) }
        ]
    }
    function test_applyOnVirtualDevice(data) {
        sim.virtualDevice(true)
        openEditor()
        if (data.dante !== "")
            choose("switchList", 1)
        if (data.dante === "static") {
            choose("priDhcpList", 1)
            type("priIpBox", "10.0.0.2")
            type("priSubBox", "255.255.0.0")
            choose("secDhcpList", 1)
            type("secIpBox", "10.0.1.2")
            type("secSubBox", "255.255.255.0", Qt.Key_Return)
        }
        if (data.control) {
            showTab("controlTab")
            choose("dhcpList", 1)
            type("ipBox", "192.168.1.5", Qt.Key_Return)
        }
        apply()
        tryCompare(popup, "visible", false)
        compare(sim.items(), data.sent)
        verify(!SettingsPopups.popup(testCase, page, "netPopup2").visible, "no confirmation on the virtual device")
    }

    // A real device asks first; the warning names the Dante reboot even when
    // only the control network changes.
    function test_realDeviceConfirms_data() {
        return [
            { tag: "REBOOT Dante", button: "btn_REBOOT",
              sent: ["NETWORK/IP:192.168.100.100", "NETWORK/SUB:255.255.255.000", "NETWORK/DHCP/ENABLE:OFF"] },
            { tag: "CANCEL", button: "btn_CANCEL", sent: [] },
            { tag: "Escape", button: "", sent: [] }
        ]
    }
    function test_realDeviceConfirms(data) {
        openEditor()
        showTab("controlTab")
        choose("dhcpList", 1)
        apply()
        tryCompare(popup, "visible", false)
        var confirm = SettingsPopups.popup(testCase, page, "netPopup2")
        tryCompare(confirm, "opened", true)
        var message = UiWindow.item(testCase, confirm, "message")
        verify(message.text.indexOf("after a Dante reboot.") >= 0)
        compare(message.width, confirm.width - 20 * win.ptSize)
        compare(sim.items(), [])
        if (data.button === "")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(UiWindow.item(testCase, confirm, data.button))
        tryCompare(confirm, "visible", false)
        compare(sim.items(), data.sent)
    }

    function test_cancelSendsNothingAndReloads() {
        SettingsPopups.report(["DANTE/NETWORK/DHCP/PRI:OFF"])
        openEditor()
        choose("switchList", 1)
        type("priIpBox", "10.9.9.9")
        verify(applyUsable())
        mouseClick(item("btn_CANCEL"))
        tryCompare(popup, "visible", false)
        compare(sim.items(), [])
        // The device reports a new address meanwhile; the next opening shows it.
        SettingsPopups.report(["DANTE/NETWORK/STATIC/IP/PRI:192.168.100.7"])
        openEditor()
        compare(item("switchList").currentIndex, 0)
        compare(item("priIpBox").m_field.text, "192.168.100.7")
        verify(!applyUsable())
    }

    // A report while the editor is open moves an untouched field, so a later
    // APPLY never sends back an address the device no longer holds; a typed
    // one stays the operator's.
    function test_reportWhileOpen_data() {
        return [
            { tag: "untouched", typed: "", shown: "192.168.100.7",
              sent: ["NETWORK/IP:192.168.100.7", "NETWORK/SUB:255.255.255.000", "NETWORK/DHCP/ENABLE:ON"] },
            { tag: "typed", typed: "10.0.0.8", shown: "10.0.0.8",
              sent: ["NETWORK/IP:10.0.0.8", "NETWORK/SUB:255.255.255.000", "NETWORK/DHCP/ENABLE:ON"] },
        ]
    }
    function test_reportWhileOpen(data) {
        sim.virtualDevice(true)
        SettingsPopups.report(["NETWORK/DHCP/ENABLE:OFF"])
        openEditor()
        showTab("controlTab")
        if (data.typed !== "")
            type("ipBox", data.typed, Qt.Key_Return)
        SettingsPopups.report(["NETWORK/IP:192.168.100.7"])
        compare(item("ipBox").m_field.text, data.shown)
        compare(applyUsable(), data.typed !== "", "changed only by typing")
        choose("dhcpList", 0)
        apply()
        tryCompare(popup, "visible", false)
        compare(sim.items(), data.sent)
    }

    // Fault: an address still being typed must not reach the device.
    function test_incompleteAddressHoldsApply() {
        sim.virtualDevice(true)
        openEditor()
        showTab("controlTab")
        choose("dhcpList", 1)
        type("ipBox", "192.168.1.")
        verify(!applyUsable(), "incomplete address")
        keyClick(Qt.Key_Return)
        compare(item("ipBox").m_field.text, "192.168.1.", "stays for the operator to finish")
        verify(!applyUsable())
        apply()
        verify(popup.opened)
        compare(sim.items(), [])
        type("ipBox", "192.168.1.5")
        verify(applyUsable(), "complete address")
        apply()
        compare(sim.items(), ["NETWORK/IP:192.168.1.5", "NETWORK/SUB:255.255.255.000", "NETWORK/DHCP/ENABLE:OFF"])
    }

    // A half-typed address holds APPLY back only while its field is shown
    // for the chosen addressing; while it does, the field and its tab are
    // marked. Hidden again, it is not sent: the stored address stands.
    function test_hiddenIncompleteField_data() {
        return [
            { tag: "primary back to DHCP", setup: ["DANTE/NETWORK/DHCP/PRI:OFF"], tab: "danteTab", box: "priIpBox",
              hide: ["priDhcpList", 0],
              sent: ["DANTE/NETWORK/SWITCH:SWITCHED", "DANTE/NETWORK/DHCP/PRI:ON", "DANTE/NETWORK/APPLY:EXE"] },
            { tag: "secondary while switched", setup: ["DANTE/NETWORK/SWITCH:REDUNDANT", "DANTE/NETWORK/DHCP/SEC:OFF"],
              tab: "danteTab", box: "secSubBox", hide: ["switchList", 0],
              sent: ["DANTE/NETWORK/SWITCH:SWITCHED", "DANTE/NETWORK/DHCP/PRI:ON", "DANTE/NETWORK/APPLY:EXE"] },
            { tag: "control back to DHCP", setup: ["NETWORK/DHCP/ENABLE:OFF"], tab: "controlTab", box: "ipBox",
              hide: ["dhcpList", 0],
              sent: ["NETWORK/IP:192.168.100.100", "NETWORK/SUB:255.255.255.000", "NETWORK/DHCP/ENABLE:ON"] },
        ]
    }
    function test_hiddenIncompleteField(data) {
        sim.virtualDevice(true)
        SettingsPopups.report(data.setup)
        openEditor()
        showTab(data.tab)
        var box = item(data.box)
        var boxMark = UiWindow.item(testCase, box, "heldMark")
        var tabMark = UiWindow.item(testCase, item(data.tab), "heldMark")
        verify(!boxMark.visible && !tabMark.visible, "nothing held at opening")
        type(data.box, "10.0.", Qt.Key_Return)
        verify(!applyUsable(), "held by the half-typed address")
        verify(boxMark.visible, "the field says why")
        showTab(data.tab === "danteTab" ? "controlTab" : "danteTab")
        verify(tabMark.visible, "its tab says where")
        showTab(data.tab)
        choose(data.hide[0], data.hide[1])
        verify(!box.m_field.visible)
        verify(!boxMark.visible && !tabMark.visible)
        verify(applyUsable(), "the hidden field no longer holds APPLY back")
        apply()
        tryCompare(popup, "visible", false)
        compare(sim.items(), data.sent)
    }

    // The secondary addressing is the editor's own value: while switched its
    // list is empty, yet an untouched opening is no change, and going
    // redundant shows and sends the stored choice.
    function test_secondaryAddressingWhileSwitched() {
        sim.virtualDevice(true)
        SettingsPopups.report(["DANTE/NETWORK/DHCP/SEC:OFF"])
        openEditor()
        compare(item("secDhcpList").count, 0)
        verify(!applyUsable(), "fresh opening")
        verify(!item("secIpBox").m_field.visible)
        choose("switchList", 1)
        compare(item("secDhcpList").currentIndex, 1)
        verify(item("secIpBox").m_field.visible)
        apply()
        compare(sim.items(), ["DANTE/NETWORK/SWITCH:REDUNDANT", "DANTE/NETWORK/DHCP/PRI:ON",
                              "DANTE/NETWORK/DHCP/SEC:OFF", "DANTE/NETWORK/STATIC/IP/SEC:192.168.101.100",
                              "DANTE/NETWORK/STATIC/SUB/SEC:255.255.255.000", "DANTE/NETWORK/APPLY:EXE"])
    }

    function test_withoutEditRight() {
        SettingsPopups.report(["DANTE/NETWORK/DHCP/PRI:OFF", "NETWORK/DHCP/ENABLE:OFF"])
        openEditor()
        type("priIpBox", "10.0.0.1")
        verify(applyUsable())
        SettingsPopups.report(["PRIORITY/ID:\"CONSOLE-A\""])
        verify(!applyUsable(), "control lost with a change pending")
        var lists = ["switchList", "priDhcpList", "secDhcpList", "dhcpList"]
        for (var i = 0; i < lists.length; ++i)
            verify(!item(lists[i]).enabled, lists[i])
        var boxes = ["priIpBox", "priSubBox", "ipBox", "subBox"]
        for (i = 0; i < boxes.length; ++i)
            verify(!item(boxes[i]).m_field.enabled, boxes[i])
        mouseClick(item("priSubBox"))
        verify(!item("priSubBox").m_field.activeFocus)
        apply()
        verify(popup.opened)
        compare(sim.items(), [])
    }

    function test_tabKeptBetweenOpenings() {
        openEditor()
        verify(item("dantePane").visible)
        showTab("controlTab")
        verify(item("controlPane").visible)
        verify(!item("dantePane").visible)
        mouseClick(item("btn_CANCEL"))
        tryCompare(popup, "visible", false)
        openEditor()
        verify(item("controlPane").visible)
    }

    // Device texts show as typed by the device, never as markup.
    function test_deviceTextsArePlain() {
        var marker = "<b>x</b><img src=\"qrc:/none.png\">"
        SettingsPopups.report([
            "DANTE/NETWORK/SWITCH:REDUNDANT",
            "DANTE/NETWORK/CURR/IP/PRI:" + marker, "DANTE/NETWORK/CURR/SUB/PRI:" + marker,
            "DANTE/NETWORK/CURR/IP/SEC:" + marker, "DANTE/NETWORK/CURR/SUB/SEC:" + marker,
            "DANTE/NETWORK/MAC/PRI:" + marker, "DANTE/NETWORK/MAC/SEC:" + marker,
            "NETWORK/DHCP/IP:" + marker, "NETWORK/DHCP/SUB:" + marker
        ])
        openEditor()
        verify(SettingsPopups.verifyPlain(testCase, popup.contentItem, "<b>x</b>", "Dante tab") >= 6)
        showTab("controlTab")
        verify(SettingsPopups.verifyPlain(testCase, popup.contentItem, "<b>x</b>", "control tab") >= 2)
        mouseClick(item("btn_CANCEL"))

        // The confirmation and the GPIO editor show no device text: every
        // text of theirs is plain all the same.
        var confirm = SettingsPopups.popup(testCase, page, "netPopup2")
        confirm.open()
        tryCompare(confirm, "opened", true)
        verify(SettingsPopups.verifyPlain(testCase, confirm.contentItem, "", "confirmation") > 0)
        confirm.close()
        var gpio = SettingsPopups.popup(testCase, page, "gpioPopup")
        gpio.open()
        tryCompare(gpio, "opened", true)
        verify(SettingsPopups.verifyPlain(testCase, gpio.contentItem, "", "GPIO editor") > 0)
    }
}
