import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The harness itself: the published objects, a report reaching a model, a
// request staying queued, and the window opening without its start road.
TestCase {
    id: testCase
    name: "Harness"
    when: windowShown

    property var win

    function init() { win = UiWindow.open(testCase) }
    function cleanup() { UiWindow.close(win, testCase); win = null; sim.clear() }

    function test_reportsReachModelsAndRequestsStayQueued() {
        sim.become("VR-7K", 48000)
        compare(systemKH3P.deviceName, "VR-7K")
        compare(systemKH3P.inanlg, 4)
        compare(sim.items(), [])
        inputKH3P.setAnlginMute(0, true)
        compare(sim.sent(), ["SET ANLGIN/1/MUTE:ON"])
        compare(sim.items(), ["ANLGIN/1/MUTE:ON"])
    }

    function test_flagsAndTiming() {
        compare(isMac, true)
        compare(isWindows, false)
        verify(timing.popupCloseMs < 3000)
        compare(win.title, "KELDRON")
    }
}
