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

    // A switch display: lit, unlit, or neither (dark with light lettering,
    // whatever the model's start value) until the device reports it.
    function test_switchFace_data() {
        return [
            { tag: "unknown", known: false, on: false, lit: false, fill: "#3c3c3c", ink: "#a0a0a0", caption: "#a0a0a0" },
            { tag: "unknown, stale on", known: false, on: true, lit: false, fill: "#3c3c3c", ink: "#a0a0a0", caption: "#a0a0a0" },
            { tag: "off", known: true, on: false, lit: false, fill: "#828282", ink: "black", caption: "#828282" },
            { tag: "on", known: true, on: true, lit: true, fill: "#41ccff", ink: "black", caption: "#41ccff" },
        ]
    }

    function test_switchFace(data) {
        var face = UiWindow.item(testCase, toggle.parent, "face")
        face.known = data.known
        face.value = data.on
        verify(Qt.colorEqual(face.color, data.fill), "fill " + face.color)
        verify(Qt.colorEqual(face.ink, data.ink), "ink " + face.ink)
        verify(Qt.colorEqual(face.caption, data.caption), "caption " + face.caption)
        compare(face.lit, data.lit)
        var mark = UiWindow.item(testCase, face, "unknownMark")
        verify(!mark.visible)
        face.marked = true
        verify(mark.visible)
        verify(Qt.colorEqual(mark.color, data.ink))
        face.marked = false
    }
}
