import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "SettingsPage.js" as SettingsPage

// The page's value fields (unit ID halves, stop and alert voltage) send only
// what the operator typed: an edit without a keystroke ends with nothing
// sent, and a field whose value the device never reported stays empty.
TestCase {
    id: testCase
    name: "SettingsFieldEdits"
    when: windowShown

    property var win
    property var page

    // Every value field, with a report that gives it a value and its text.
    readonly property var fields: [
        { name: "unitIdUpper", report: "DEVICE/UNITID:37", shown: "3" },
        { name: "unitIdLower", report: "DEVICE/UNITID:37", shown: "6" },
        { name: "stopVoltField", report: "BATTERY/VOLT/MIN:20", shown: "20V" },
        { name: "alertVoltField", report: "BATTERY/VOLT/ALERT:22", shown: "22V" },
    ]

    function init() {
        win = UiWindow.open(testCase)
        page = SettingsPage.open(testCase, win)
        // The alert field is editable while alerts are on.
        sim.report("BATTERY/ALERT/PERMIT:ON")
        sim.clear()
    }

    function cleanup() {
        sim.virtualDevice(false)
        UiWindow.close(win, testCase)
        win = null
        page = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, page, name) }

    function requestOpened() {
        var request = testCase.findChild(win, "requestPopup")
        return request !== null && request.opened
    }

    function test_untouchedSendsNothing_data() {
        var rows = []
        for (var i = 0; i < fields.length; ++i) {
            var f = fields[i]
            rows.push({ tag: f.name + " reported", name: f.name, report: f.report, shown: f.shown })
            rows.push({ tag: f.name + " never reported", name: f.name, report: "", shown: "" })
        }
        return rows
    }

    // Focus, then Return, Enter or a click elsewhere, with no keystroke.
    function test_untouchedSendsNothing(data) {
        if (data.report !== "")
            sim.report(data.report)
        var field = item(data.name)
        compare(field.text, data.shown)
        var ends = [{ how: "Return", key: Qt.Key_Return }, { how: "Enter", key: Qt.Key_Enter },
                    { how: "a click elsewhere", key: null }]
        for (var i = 0; i < ends.length; ++i) {
            var how = ends[i].how
            mouseClick(field)
            verify(field.activeFocus, "focused before " + how)
            if (ends[i].key === null)
                mouseClick(item("panel"), 5, 5)
            else
                keyClick(ends[i].key)
            verify(!field.activeFocus, "edit ended by " + how)
            compare(field.text, data.shown, "after " + how)
            compare(sim.items(), [], "sent after " + how)
        }
        verify(!item("unitIdLower").activeFocus && !item("unitIdUpper").activeFocus)
        verify(!requestOpened())
    }

    // Text that stopped being the operator's within the edit is not sent by
    // a later Enter: a half-typed value put back, or a report shown over it.
    function test_enterAfterTheTextWasReplaced_data() {
        return [
            { tag: "stop put back", name: "stopVoltField", typed: ".", report: "", shown: "20V" },
            { tag: "upper put back", name: "unitIdUpper", typed: "", report: "", shown: "3" },
            { tag: "stop reported over", name: "stopVoltField", typed: "25", report: "BATTERY/VOLT/MIN:21",
              shown: "21V" },
            { tag: "lower reported over", name: "unitIdLower", typed: "9", report: "DEVICE/UNITID:38", shown: "7" },
        ]
    }

    function test_enterAfterTheTextWasReplaced(data) {
        sim.report("DEVICE/UNITID:37")
        sim.report("BATTERY/VOLT/MIN:20")
        sim.clear()
        var field = item(data.name)
        SettingsPage.type(testCase, field, data.typed, data.report === "" ? Qt.Key_Return : undefined)
        if (data.report !== "")
            sim.report(data.report)
        verify(field.activeFocus)
        compare(field.text, data.shown)
        keyClick(Qt.Key_Return)
        compare(field.text, data.shown)
        compare(sim.items(), [])
    }

    // Nothing reported: a typed voltage still goes out (the stop voltage
    // alone, since no alert voltage is known to lie below it; the alert
    // voltage clamped to the lowest stop voltage).
    function test_typedVoltageWithNothingReported_data() {
        return [
            { tag: "stop", name: "stopVoltField", typed: "15", sent: ["BATTERY/VOLT/MIN:15"] },
            { tag: "stop clamped", name: "stopVoltField", typed: "5", sent: ["BATTERY/VOLT/MIN:11"] },
            { tag: "alert", name: "alertVoltField", typed: "24.5", sent: ["BATTERY/VOLT/ALERT:24.5"] },
            { tag: "alert clamped", name: "alertVoltField", typed: "3", sent: ["BATTERY/VOLT/ALERT:11"] },
        ]
    }

    function test_typedVoltageWithNothingReported(data) {
        var field = item(data.name)
        SettingsPage.type(testCase, field, data.typed, Qt.Key_Return)
        compare(sim.items(), data.sent)
        verify(!field.activeFocus)
    }

    // With no unit ID reported an ID needs both halves typed: Enter in one
    // sends nothing and hands the focus to the other, whose Enter sends both.
    function test_unitIdTypedWithNothingReported_data() {
        return [
            { tag: "upper first", first: "unitIdUpper", second: "unitIdLower" },
            { tag: "lower first", first: "unitIdLower", second: "unitIdUpper" },
        ]
    }

    function test_unitIdTypedWithNothingReported(data) {
        var typed = { "unitIdUpper": "3", "unitIdLower": "5" }
        var first = item(data.first)
        var second = item(data.second)
        SettingsPage.type(testCase, first, typed[data.first], Qt.Key_Return)
        compare(sim.items(), [])
        verify(second.activeFocus, "the other half takes the focus")
        compare(first.text, typed[data.first])
        compare(second.text, "")
        // Leaving it untouched still sends nothing.
        keyClick(Qt.Key_Return)
        compare(sim.items(), [])
        SettingsPage.type(testCase, second, typed[data.second], Qt.Key_Enter)
        compare(sim.items(), ["DEVICE/UNITID:36"])
        sim.report("DEVICE/UNITID:36")
        compare(item("unitIdUpper").text, "3")
        compare(item("unitIdLower").text, "5")
    }

    // Alert Reset has no stop voltage to start from until one is reported:
    // it is not offered (the grey plate stands in its place).
    function test_alertResetWaitsForTheStopVoltage() {
        verify(!item("btn_AlertReset").visible)
        mouseClick(item("alertResetPlate"))
        compare(sim.items(), [])
        sim.report("BATTERY/VOLT/MIN:12")
        verify(!item("alertResetPlate").visible)
        mouseClick(item("btn_AlertReset"))
        compare(sim.items(), ["BATTERY/VOLT/ALERT:12.5"])
    }
}
