import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// A display derived from a model value takes it only once reported: before
// that (or after an error answer, or a new login) it is neither state, and
// it follows every later report.
TestCase {
    id: testCase
    name: "DerivedDisplay"
    when: windowShown

    property var win
    property var host

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VR-7K", 48000)
        host = UiWindow.host(testCase, win, Qt.resolvedUrl("DerivedHost.qml"))
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        host = null
        sim.clear()
    }

    function state() {
        return [host.sel, host.mic, host.line, host.mode]
    }

    // reports: in order; the last row's login takes every one back.
    function test_derived_data() {
        return [
            { tag: "nothing reported", reports: [], state: [undefined, false, false, undefined] },
            { tag: "error answers", reports: ["ANLGIN/1/SEL:ERR1", "DEVICE/MIXERMODE:ERR1"],
              state: [undefined, false, false, undefined] },
            { tag: "MIC, mixer", reports: ["ANLGIN/1/SEL:MIC", "DEVICE/MIXERMODE:MIXER"],
              state: [true, true, false, true] },
            { tag: "LINE, direct", reports: ["ANLGIN/1/SEL:LINE", "DEVICE/MIXERMODE:DIRECT"],
              state: [false, false, true, false] },
            { tag: "MIC then LINE", reports: ["ANLGIN/1/SEL:MIC", "ANLGIN/1/SEL:LINE"],
              state: [false, false, true, undefined] },
            { tag: "another input", reports: ["ANLGIN/2/SEL:LINE"], state: [undefined, false, false, undefined] },
            { tag: "then a new login", reports: ["ANLGIN/1/SEL:LINE", "DEVICE/MIXERMODE:DIRECT"], login: true,
              state: [undefined, false, false, undefined] },
        ]
    }

    function test_derived(data) {
        for (var i = 0; i < data.reports.length; ++i)
            sim.report(data.reports[i])
        if (data.login)
            sim.become("VR-7K", 48000)
        compare(state(), data.state)
        compare(sim.items(), [])
    }
}
