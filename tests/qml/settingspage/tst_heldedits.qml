import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../common/Interruptions.js" as Interruptions
import "SettingsPage.js" as SettingsPage

// A half-typed value on the page survives what the operator did not do: a
// control request from another controller, or another application coming
// to the front. Nothing is sent, the text stays typed, the field takes the
// focus back afterwards, and Enter then sends the whole text.
TestCase {
    id: testCase
    name: "SettingsHeldEdits"
    when: windowShown

    property var win
    property var page

    function init() {
        win = UiWindow.open(testCase)
        page = SettingsPage.open(testCase, win)
        sim.report("DEVICE/DANTENAME:\"BOX\"")
        sim.report("DEVICE/UNITID:37")
        sim.report("BATTERY/VOLT/MIN:20")
        sim.clear()
    }

    function cleanup() {
        sim.report("PRIORITY/ID:\"\"")
        UiWindow.close(win, testCase)
        win = null
        page = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, page, name) }

    function test_heldOverInterruption_data() {
        var fields = [
            { name: "danteNameField", typed: "Sta", more: "ge", sent: ["DEVICE/DANTENAME:\"Stage\""] },
            { name: "stopVoltField", typed: "2", more: "4", sent: ["BATTERY/VOLT/MIN:24"] },
            { name: "unitIdLower", typed: "1", more: "2", sent: ["DEVICE/UNITID:43"] },
        ]
        var rows = []
        for (var i = 0; i < fields.length; ++i) {
            for (var w = 0; w < Interruptions.ways.length; ++w) {
                var row = Object.assign({}, fields[i])
                row.tag = fields[i].name + ", " + Interruptions.ways[w].tag
                row.way = Interruptions.ways[w].way
                rows.push(row)
            }
        }
        return rows
    }

    function test_heldOverInterruption(data) {
        var field = item(data.name)
        SettingsPage.type(testCase, field, data.typed)
        var away = Interruptions.begin(testCase, win, data.way)
        verify(!field.activeFocus)
        compare(sim.items(), [])
        compare(field.text, data.typed)
        Interruptions.end(testCase, win, away)
        tryVerify(function () { return field.activeFocus }, 5000, "focus back")
        compare(field.text, data.typed)
        for (var i = 0; i < data.more.length; ++i)
            keyClick(data.more.charAt(i))
        keyClick(Qt.Key_Return)
        compare(sim.items(), data.sent)
    }

    // Control given away while a name is held: the field can no longer be
    // edited, shows the device's name, and only the answer goes out.
    function test_allowDropsTheHeldEdit() {
        var field = item("danteNameField")
        SettingsPage.type(testCase, field, "Sta")
        var away = Interruptions.begin(testCase, win, "request")
        mouseClick(UiWindow.item(testCase, away.popup.contentItem, "btn_ALLOW"))
        tryVerify(function () { return !away.popup.visible })
        sim.report("PRIORITY/ID:\"CONSOLE 198.51.100.77\"")
        verify(!field.enabled)
        compare(field.text, "BOX")
        verify(!UiWindow.item(testCase, win, "focusRobber").visible)
        compare(sim.items().filter(function (i) { return i.indexOf("DEVICE/") === 0 }), [])
        // Control back: the field starts from the device's name.
        sim.report("PRIORITY/ID:\"\"")
        verify(field.enabled)
        compare(field.text, "BOX")
        verify(!field.activeFocus)
    }
}
