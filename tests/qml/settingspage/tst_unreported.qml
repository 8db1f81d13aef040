import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "SettingsPopups.js" as SettingsPopups

// The settings page and its network editor before the device reported the
// LED brightness, the supply voltage or a network mode: nothing is shown as
// if the device held it, and nothing goes out that carries it.
TestCase {
    id: testCase
    name: "SettingsUnreported"
    when: windowShown

    property var win
    property var page
    property var popup

    function init() {
        win = UiWindow.open(testCase)
        page = SettingsPopups.openPage(testCase, win)
        // The editor sends at once on the virtual device.
        sim.virtualDevice(true)
        sim.clear()
    }

    function cleanup() {
        sim.virtualDevice(false)
        UiWindow.close(win, testCase)
        win = null
        page = null
        popup = null
        sim.clear()
    }

    function onPage(name) { return UiWindow.item(testCase, page, name) }
    function item(name) { return UiWindow.item(testCase, popup.contentItem, name) }
    function held(list) { return UiWindow.item(testCase, item(list), "heldMark").visible }
    function applyUsable() { return item("btn_APPLY").opacity === 1 }

    function openEditor() {
        mouseClick(onPage("btn_networkEdit"))
        popup = SettingsPopups.popup(testCase, page, "netPopup")
        tryCompare(popup, "opened", true)
    }

    function test_shownOnceReported_data() {
        return [
            { tag: "LED text", name: "ledText", prop: "text", report: "LED/BRIGHT:2", shown: "2", before: "" },
            { tag: "LED list", name: "ledList", prop: "currentIndex", report: "LED/BRIGHT:2", shown: 2, before: -1 },
            { tag: "voltage 0", name: "dcVoltText", prop: "text", report: "BATTERY/VOLT/CURRENT:0",
              shown: "DC Volt : 0V", before: "DC Volt : " },
            { tag: "DHCP", name: "networkSummary", prop: "text", report: "NETWORK/DHCP/ENABLE:ON",
              shown: "Auto(DHCP) 10.1.2.3", before: "" },
            { tag: "static", name: "networkSummary", prop: "text", report: "NETWORK/DHCP/ENABLE:OFF",
              shown: "STATIC 192.168.0.9", before: "" },
            { tag: "neither word", name: "networkSummary", prop: "text", report: "NETWORK/DHCP/ENABLE:AUTO",
              shown: "", before: "" },
            { tag: "control holder", name: "controlText", prop: "text", report: "PRIORITY/ID:\"\"",
              shown: "Open Control", before: "---" },
        ]
    }

    function test_shownOnceReported(data) {
        sim.virtualDevice(false)
        // Addresses and limits alone tell neither the mode nor the voltage.
        SettingsPopups.report(["NETWORK/DHCP/IP:10.1.2.3", "NETWORK/IP:192.168.0.9", "BATTERY/VOLT/MIN:11",
                               "BATTERY/VOLT/ALERT:12", "BATTERY/ALERT/PERMIT:ON"])
        var shown = onPage(data.name)
        compare(shown[data.prop], data.before)
        verify(!onPage("voltOkMark").visible && !onPage("voltAlertMark").visible, "no voltage mark")
        sim.report(data.report)
        compare(shown[data.prop], data.shown)
    }

    // A step needs a brightness to step from; a chosen level goes out.
    function test_ledStepFromNoValue() {
        mouseClick(onPage("ledMinus"))
        mouseClick(onPage("ledPlus"))
        compare(sim.items(), [])
        SettingsPopups.choose(testCase, onPage("ledList"), 1)
        compare(sim.items(), ["LED/BRIGHT:1"])
        compare(onPage("ledText").text, "", "shown only once reported")
        sim.clear()
        sim.report("LED/BRIGHT:1")
        mouseClick(onPage("ledPlus"))
        compare(sim.items(), ["LED/BRIGHT:2"])
    }

    // A Dante change carries the switch and the addressing of each port it
    // sends: a list the device left empty holds APPLY back, marked, until
    // the operator chooses.
    function test_danteModesMustBeChosen_data() {
        return [
            { tag: "switch chosen", first: [["switchList", 0]], held: "priDhcpList", then: 0,
              sent: ["DANTE/NETWORK/SWITCH:SWITCHED", "DANTE/NETWORK/DHCP/PRI:ON", "DANTE/NETWORK/APPLY:EXE"] },
            { tag: "primary chosen", first: [["priDhcpList", 1]], held: "switchList", then: 0,
              subnet: "255.0.0.0",
              sent: ["DANTE/NETWORK/SWITCH:SWITCHED", "DANTE/NETWORK/DHCP/PRI:OFF",
                     "DANTE/NETWORK/STATIC/IP/PRI:10.0.0.2", "DANTE/NETWORK/STATIC/SUB/PRI:255.0.0.0",
                     "DANTE/NETWORK/APPLY:EXE"] },
            { tag: "redundant", first: [["switchList", 1], ["priDhcpList", 0]], held: "secDhcpList", then: 0,
              sent: ["DANTE/NETWORK/SWITCH:REDUNDANT", "DANTE/NETWORK/DHCP/PRI:ON", "DANTE/NETWORK/DHCP/SEC:ON",
                     "DANTE/NETWORK/APPLY:EXE"] },
        ]
    }

    function test_danteModesMustBeChosen(data) {
        SettingsPopups.report(["DANTE/NETWORK/STATIC/IP/PRI:10.0.0.2"])
        openEditor()
        var lists = ["switchList", "priDhcpList", "secDhcpList"]
        for (var i = 0; i < lists.length; ++i)
            compare(item(lists[i]).currentIndex, -1, lists[i])
        for (i = 0; i < data.first.length; ++i)
            SettingsPopups.choose(testCase, item(data.first[i][0]), data.first[i][1])
        if (data.subnet !== undefined) {
            // A static address nobody reported or typed holds APPLY back too.
            verify(UiWindow.item(testCase, item("priSubBox"), "heldMark").visible)
            SettingsPopups.type(testCase, item("priSubBox"), data.subnet, Qt.Key_Return)
            verify(!UiWindow.item(testCase, item("priSubBox"), "heldMark").visible)
        }
        verify(!applyUsable(), "a mode nobody reported or chose")
        verify(held(data.held), "the list says why")
        verify(UiWindow.item(testCase, item("danteTab"), "heldMark").visible)
        mouseClick(item("btn_APPLY"))
        verify(popup.opened)
        compare(sim.items(), [])
        SettingsPopups.choose(testCase, item(data.held), data.then)
        verify(!held(data.held))
        verify(applyUsable())
        mouseClick(item("btn_APPLY"))
        tryCompare(popup, "visible", false)
        compare(sim.items(), data.sent)
    }

    // The control line always carries an address and a subnet: with none
    // reported they must be typed, even for a switch to DHCP.
    function test_controlAddressesMustBeKnown() {
        openEditor()
        mouseClick(item("controlTab"))
        compare(item("dhcpList").currentIndex, -1)
        verify(!applyUsable())
        verify(!held("dhcpList"), "nothing changed, nothing held")
        SettingsPopups.choose(testCase, item("dhcpList"), 0)
        verify(!applyUsable(), "no address to send")
        verify(UiWindow.item(testCase, item("ipBox"), "heldMark").visible)
        verify(UiWindow.item(testCase, item("subBox"), "heldMark").visible)
        SettingsPopups.choose(testCase, item("dhcpList"), 1)
        SettingsPopups.type(testCase, item("ipBox"), "10.0.0.5")
        SettingsPopups.type(testCase, item("subBox"), "255.0.0.0", Qt.Key_Return)
        SettingsPopups.choose(testCase, item("dhcpList"), 0)
        verify(applyUsable(), "typed addresses")
        mouseClick(item("btn_APPLY"))
        tryCompare(popup, "visible", false)
        compare(sim.items(), ["NETWORK/IP:10.0.0.5", "NETWORK/SUB:255.0.0.0", "NETWORK/DHCP/ENABLE:ON"])
    }

    // The audio format of a device that answered it with errors: no list
    // item and "---" in the read-only boxes, not the last device's rate or a
    // start value; a value reported later shows.
    function test_audioFormatUnreported_data() {
        return [
            { tag: "sampling", box: "samplingBox", list: "samplingList", report: ["DEVICE/SAMPLE:96000"],
              text: "96kHz", index: 1 },
            { tag: "digital", box: "digitalBox", list: "digitalList", report: ["DEVICE/REFLEVEL/DIGITAL:18"],
              text: "-18dBFS", index: 3 },
            { tag: "analog", box: "analogBox", list: "analogList",
              report: ["DEVICE/REFLEVEL/DIGITAL:18", "DEVICE/REFLEVEL/ANALOG:0"], text: " 0dBu", index: 1 },
            { tag: "analog without digital", box: "analogBox", list: "analogList",
              report: ["DEVICE/REFLEVEL/ANALOG:0"], text: " 0dBu", index: -1 },
            { tag: "headroom", list: "headroomList", report: ["DEVICE/HEADROOM:16"], index: 2 },
            { tag: "headroom off the list", list: "headroomList", report: ["DEVICE/HEADROOM:12"], index: -1 },
        ]
    }

    // The alert switch says neither ON nor OFF until the device has.
    function test_alertSwitchUnreported() {
        sim.virtualDevice(false)
        sim.become("RP-53N", 48000)
        compare(onPage("alertSwitchText").text, "---")
        SettingsPopups.report(["BATTERY/ALERT/PERMIT:ERR1"])
        compare(onPage("alertSwitchText").text, "---")
        SettingsPopups.report(["BATTERY/ALERT/PERMIT:OFF"])
        compare(onPage("alertSwitchText").text, "OFF")
    }

    function test_audioFormatUnreported(data) {
        sim.virtualDevice(false)
        sim.become("RP-53N", 0)
        SettingsPopups.report(["DEVICE/REFLEVEL/DIGITAL:ERR1", "DEVICE/REFLEVEL/ANALOG:ERR1",
                               "DEVICE/HEADROOM:ERR1"])
        var list = onPage(data.list)
        compare(list.currentIndex, -1)
        compare(list.displayText, "")
        if (data.box !== undefined)
            compare(onPage(data.box).m_text, "---")
        // No arrow steps to a first entry from none.
        list.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        compare(sim.items(), [])
        SettingsPopups.report(data.report)
        compare(list.currentIndex, data.index)
        if (data.box !== undefined)
            compare(onPage(data.box).m_text, data.text)
    }

    // A digital level that pairs with two analog levels sends no analog
    // level while the device has not said which one it holds.
    function test_digitalChoiceWithUnknownAnalog() {
        sim.virtualDevice(false)
        sim.become("RP-53N", 48000)
        SettingsPopups.report(["DEVICE/REFLEVEL/DIGITAL:9"])
        SettingsPopups.choose(testCase, onPage("digitalList"), 3)
        compare(sim.items(), ["DEVICE/REFLEVEL/DIGITAL:18"])
    }
}
