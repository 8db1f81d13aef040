import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "SettingsPage.js" as SettingsPage

// Power and audio rows: stop and alert voltage, the alert switch and status
// mark, sampling rate, reference levels with their lock, meter headroom.
TestCase {
    id: testCase
    name: "SettingsPower"
    when: windowShown

    property var win
    property var page

    function init() {
        win = UiWindow.open(testCase)
        page = SettingsPage.open(testCase, win)
        sim.report("BATTERY/VOLT/MIN:20")
        sim.report("BATTERY/VOLT/ALERT:22")
        sim.report("BATTERY/ALERT/PERMIT:ON")
        sim.clear()
    }

    function cleanup() {
        sim.virtualDevice(false)
        sim.report("PRIORITY/ID:\"\"")
        UiWindow.close(win, testCase)
        win = null
        page = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, page, name) }

    function test_stopVoltage_data() {
        return [
            { tag: "above range", typed: "30", virtual: false, sent: ["BATTERY/VOLT/MIN:27", "BATTERY/VOLT/ALERT:27"] },
            { tag: "below range", typed: "5", virtual: false, sent: ["BATTERY/VOLT/MIN:11"] },
            { tag: "decimal", typed: "12.5", virtual: false, sent: ["BATTERY/VOLT/MIN:12.5"] },
            { tag: "virtual adds alert", typed: "15", virtual: true,
              sent: ["BATTERY/VOLT/MIN:15", "BATTERY/VOLT/ALERT:15.5"] },
        ]
    }

    function test_stopVoltage(data) {
        sim.virtualDevice(data.virtual)
        var field = item("stopVoltField")
        compare(field.text, "20V")
        SettingsPage.type(testCase, field, data.typed, Qt.Key_Return)
        compare(sim.items(), data.sent)
        verify(!field.activeFocus)
        compare(field.text, "20V")
        sim.report("BATTERY/VOLT/MIN:11.5")
        compare(field.text, "11.5V")
    }

    function test_alertVoltage_data() {
        return [
            { tag: "below stop", typed: "10", sent: "BATTERY/VOLT/ALERT:20", shown: "20V" },
            { tag: "above range", typed: "30", sent: "BATTERY/VOLT/ALERT:27", shown: "27V" },
            { tag: "inside", typed: "24.5", sent: "BATTERY/VOLT/ALERT:24.5", shown: "24.5V" },
        ]
    }

    function test_alertVoltage(data) {
        var field = item("alertVoltField")
        SettingsPage.type(testCase, field, data.typed, Qt.Key_Enter)
        compare(sim.items(), [data.sent])
        verify(!field.activeFocus)
        compare(field.text, data.shown)
        sim.report("BATTERY/VOLT/ALERT:23")
        compare(field.text, "23V")
    }

    // Half-typed or emptied text goes nowhere and the stored value returns.
    function test_fieldsRestore_data() {
        return [
            { tag: "stop dot", field: "stopVoltField", typed: ".", key: Qt.Key_Return, shown: "20V" },
            { tag: "alert dot", field: "alertVoltField", typed: ".", key: Qt.Key_Return, shown: "22V" },
            { tag: "stop empty", field: "stopVoltField", typed: "", key: Qt.Key_Return, shown: "20V" },
            { tag: "alert empty", field: "alertVoltField", typed: "", key: Qt.Key_Enter, shown: "22V" },
            { tag: "stop escape", field: "stopVoltField", typed: "25", key: Qt.Key_Escape, shown: "20V" },
            { tag: "alert escape", field: "alertVoltField", typed: "25", key: Qt.Key_Escape, shown: "22V" },
        ]
    }

    function test_fieldsRestore(data) {
        var field = item(data.field)
        SettingsPage.type(testCase, field, data.typed, data.key)
        compare(field.text, data.shown)
        compare(sim.items(), [])
        // Leaving the field also puts the stored value back.
        SettingsPage.type(testCase, field, "13")
        mouseClick(item("panel"), 5, 5)
        verify(!field.activeFocus)
        compare(field.text, data.shown)
        compare(sim.items(), [])
    }

    function test_alertControls() {
        sim.report("BATTERY/VOLT/MIN:11.5")
        mouseClick(item("btn_AlertReset"))
        compare(sim.items(), ["BATTERY/VOLT/ALERT:12"])
        sim.clear()
        mouseClick(item("alertSwitch"))
        compare(sim.items(), ["BATTERY/ALERT/PERMIT:OFF"])
        sim.report("BATTERY/ALERT/PERMIT:OFF")
        verify(!item("alertVoltField").enabled)
        verify(!item("btn_AlertReset").visible)
        verify(item("alertResetPlate").visible)
        sim.clear()
        mouseClick(item("alertSwitch"))
        compare(sim.items(), ["BATTERY/ALERT/PERMIT:ON"])
    }

    function test_statusMark_data() {
        return [
            { tag: "above alert", current: 23, permit: "ON", ok: true, caution: false },
            { tag: "between, alerts on", current: 21, permit: "ON", ok: false, caution: true },
            { tag: "at alert", current: 22, permit: "ON", ok: false, caution: true },
            { tag: "between, alerts off", current: 21, permit: "OFF", ok: false, caution: false },
            { tag: "at stop", current: 20, permit: "ON", ok: false, caution: false },
        ]
    }

    function test_statusMark(data) {
        sim.report("BATTERY/ALERT/PERMIT:" + data.permit)
        sim.report("BATTERY/VOLT/CURRENT:" + data.current)
        compare(item("voltOkMark").visible, data.ok)
        compare(item("voltAlertMark").visible, data.caution)
        compare(item("dcVoltText").text, "DC Volt : " + data.current + "V")
    }

    function test_virtualVoltLine() {
        sim.report("BATTERY/VOLT/CURRENT:12.5")
        sim.virtualDevice(true)
        compare(item("dcVoltText").text, "DC Volt : --.- V")
    }

    function test_samplingRate() {
        // A rate the list does not offer selects nothing, and an arrow key
        // does not step from it.
        sim.report("DEVICE/SAMPLE:44100")
        var rates = item("samplingList")
        compare(rates.currentIndex, -1)
        sim.clear()
        rates.forceActiveFocus()
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Up)
        compare(sim.items(), [])
        sim.report("DEVICE/SAMPLE:96000")
        compare(rates.currentIndex, 1)
        sim.report("DEVICE/SAMPLE:44100")
        sim.report("PRIORITY/ID:\"CONSOLE-A\"")
        compare(item("samplingBox").m_text, "44.1kHz")
        sim.report("PRIORITY/ID:\"\"")
        sim.report("DEVICE/SAMPLE:48000")
        sim.clear()
        var list = item("samplingList")
        compare(list.currentIndex, 0)
        // The current item sends too.
        SettingsPage.choose(testCase, list, 0)
        compare(sim.items(), ["DEVICE/SAMPLE:48000"])
    }

    // Another controller's rate arrives while the list is open on 96kHz; the
    // pick goes out whatever it is, and the closed list shows the rate the
    // device holds: 48kHz when the pick equals it (no later report comes).
    function test_rateReportedWhileOpen_data() {
        return [
            { tag: "pick equal to the report", pick: 0, sent: "48000", closed: 0 },
            { tag: "pick other than the report", pick: 1, sent: "96000", closed: 0, answer: "96000", after: 1 },
        ]
    }

    function test_rateReportedWhileOpen(data) {
        sim.report("DEVICE/SAMPLE:96000")
        sim.clear()
        var list = item("samplingList")
        compare(list.currentIndex, 1)
        mouseClick(list)
        tryVerify(function () { return list.popup.opened })
        sim.report("DEVICE/SAMPLE:48000")
        var row = list.popup.contentItem.itemAtIndex(data.pick)
        verify(row)
        mouseClick(row)
        tryVerify(function () { return !list.popup.visible })
        compare(sim.items(), ["DEVICE/SAMPLE:" + data.sent])
        compare(list.currentIndex, data.closed)
        compare(list.shownText, ["48kHz", "96kHz"][data.closed])
        if (data.answer) {
            sim.report("DEVICE/SAMPLE:" + data.answer)
            compare(list.currentIndex, data.after)
        }
    }

    // A choice locks the three audio-format lists until the page's timer.
    function test_lock_data() {
        return [
            { tag: "sampling", list: "samplingList", index: 1, sent: ["DEVICE/SAMPLE:96000"] },
            { tag: "digital", list: "digitalList", index: 3, sent: ["DEVICE/REFLEVEL/DIGITAL:18", "DEVICE/REFLEVEL/ANALOG:0"] },
            { tag: "analog", list: "analogList", index: 0, sent: ["DEVICE/REFLEVEL/ANALOG:4"] },
        ]
    }

    function test_lock(data) {
        sim.report("DEVICE/REFLEVEL/DIGITAL:18")
        sim.report("DEVICE/REFLEVEL/ANALOG:0")
        sim.clear()
        SettingsPage.choose(testCase, item(data.list), data.index)
        compare(sim.items(), data.sent)
        var locked = ["samplingList", "digitalList", "analogList"]
        verify(page.invalidSet)
        for (var i = 0; i < locked.length; ++i) {
            verify(!item(locked[i]).enabled, locked[i])
            verify(!item(locked[i]).indicator.visible, locked[i])
        }
        verify(item("headroomList").enabled)
        sim.clear()
        mouseClick(item("samplingList"))
        compare(item("samplingList").popup.visible, false)
        tryVerify(function () { return !page.invalidSet })
        for (var j = 0; j < locked.length; ++j)
            verify(item(locked[j]).enabled, locked[j])
        compare(sim.items(), [])
    }

    function test_referenceLevels_data() {
        return [
            { tag: "-9", digital: 9, analog: 6, dIndex: 0, items: ["+6dBu"], aIndex: 0, dText: "-9dBFS", aText: "+6dBu" },
            { tag: "-16", digital: 16, analog: 4, dIndex: 2, items: ["+4dBu"], aIndex: 0, dText: "-16dBFS", aText: "+4dBu" },
            { tag: "-20 at 0", digital: 20, analog: 0, dIndex: 4, items: ["+4dBu", "0dBu"], aIndex: 1, dText: "-20dBFS", aText: " 0dBu" },
            { tag: "-9 at 4", digital: 9, analog: 4, dIndex: 0, items: ["+6dBu"], aIndex: -1, dText: "-9dBFS", aText: "+4dBu" },
            { tag: "-14 at 0", digital: 14, analog: 0, dIndex: 1, items: ["+4dBu"], aIndex: -1, dText: "-14dBFS", aText: " 0dBu" },
            { tag: "-18 at 6", digital: 18, analog: 6, dIndex: 3, items: ["+4dBu", "0dBu"], aIndex: -1, dText: "-18dBFS", aText: "+6dBu" },
            { tag: "unknown", digital: 12, analog: 3, dIndex: -1, items: [], aIndex: -1, dText: "out of range", aText: "out of range" },
        ]
    }

    function test_referenceLevels(data) {
        sim.report("DEVICE/REFLEVEL/DIGITAL:" + data.digital)
        sim.report("DEVICE/REFLEVEL/ANALOG:" + data.analog)
        compare(item("digitalList").currentIndex, data.dIndex)
        compare(item("analogList").model, data.items)
        compare(item("analogList").currentIndex, data.aIndex)
        sim.report("PRIORITY/ID:\"CONSOLE-A\"")
        compare(item("digitalBox").m_text, data.dText)
        compare(item("analogBox").m_text, data.aText)
        compare(sim.items(), [])
    }

    function test_headroom() {
        sim.report("DEVICE/HEADROOM:16")
        var list = item("headroomList")
        compare(list.currentIndex, 2)
        SettingsPage.choose(testCase, list, 5)
        compare(sim.items(), ["DEVICE/HEADROOM:REFLEVEL"])
        verify(!page.invalidSet)
        compare(list.currentIndex, 2)
        sim.report("DEVICE/HEADROOM:REFLEVEL")
        compare(list.currentIndex, 5)
    }

    function test_zn7kHasNoAnalogRow() {
        verify(item("analogList").visible)
        UiWindow.close(win, testCase)
        win = UiWindow.open(testCase)
        page = SettingsPage.open(testCase, win, "ZN-7K")
        verify(!item("analogList").visible)
        verify(item("digitalList").visible)
    }
}
