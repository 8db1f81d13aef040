import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The toggle base: a click on a reported state asks for the other one; on
// an unreported state for the state its label names. The look tells the
// three apart.
TestCase {
    id: testCase
    name: "ReportedToggle"
    when: windowShown

    property var win
    property var toggle

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VR-7K", 48000)
        var host = UiWindow.host(testCase, win, Qt.resolvedUrl("ListToggleHost.qml"))
        toggle = UiWindow.item(testCase, host, "toggle")
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        toggle = null
        sim.clear()
    }

    function mutes() {
        return sim.items().filter(function (i) { return i.indexOf("/MUTE:") > 0 })
    }

    // lit: what the holder draws as on; an unreported state is never lit,
    // whatever value it last held.
    function test_click_data() {
        return [
            { tag: "known off", known: true, value: false, named: true, lit: false, sends: "ON" },
            { tag: "known on", known: true, value: true, named: true, lit: true, sends: "OFF" },
            { tag: "unknown names on", known: false, value: false, named: true, lit: false, sends: "ON" },
            { tag: "unknown, stale on", known: false, value: true, named: true, lit: false, sends: "ON" },
            { tag: "unknown names off", known: false, value: true, named: false, lit: false, sends: "OFF" }
        ]
    }

    function test_click(data) {
        toggle.known = data.known
        toggle.value = data.value
        toggle.namedState = data.named
        compare(toggle.lit, data.lit)
        mouseClick(toggle)
        compare(mutes(), ["ANLGIN/1/MUTE:" + data.sends])
        // Nothing moves until the device reports.
        compare(toggle.value, data.value)
        compare(toggle.known, data.known)
        compare(toggle.lit, data.lit)
    }

    function test_displayOnlySendsNothing() {
        toggle.interactive = false
        mouseClick(toggle)
        compare(mutes(), [])
    }
}
