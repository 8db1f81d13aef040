import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser
import "../common/Waits.js" as Waits

// A slow box stops answering the search (multicast filtered) while it is
// selected: its row leaves the list, but the device stays under control with
// its whole page, the operator can leave it, and its row comes back as the
// selected row when it answers again. A device whose control is free is
// taken during its login all the same. Real list, entries and fake box.
TestCase {
    id: testCase
    name: "BrowserUnlisted"
    when: windowShown

    property var win
    property var list
    readonly property string nine: "198.51.100.9"

    function initTestCase() {
        win = UiWindow.open(testCase, true)
        list = Browser.list(testCase, win)
        Browser.waitReady(testCase, win, "127.0.0.8")
        verify(sim.startDevice(nine, ""))
    }

    function cleanupTestCase() {
        UiWindow.close(win, testCase)
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    function listed(address) {
        var n = 0
        for (var i = 0; i < list.count; ++i)
            if (list.rowAt(i).m_ipaddr === address)
                ++n
        return n
    }

    function test_rowLeavesUnderControl_data() {
        return [
            { tag: "during its login", ready: false },
            { tag: "once ready", ready: true },
            // Last: the box reports its control free from here on.
            { tag: "during its login, control free", ready: false, free: true },
        ]
    }

    function test_rowLeavesUnderControl(data) {
        if (data.free)
            sim.setDeviceValue(nine, "PRIORITY/ID", "\"\"")
        sim.reply(nine, Browser.reply(sim.vendorHeader(), "RP-53N", "Box nine"))
        Browser.waitIdle(testCase, win, nine)
        // A loaded device: every answer comes late.
        sim.setDeviceAnswerDelay(nine, 20)
        var lines = sim.deviceLines(nine).length
        Browser.tap(testCase, win, nine)
        if (data.ready) {
            Browser.waitReady(testCase, win, nine)
        } else {
            // The login has begun and cannot end while the row leaves.
            tryVerify(function () { return sim.deviceLines(nine).length > lines }, Waits.ceilingMs, "connected")
            sim.setDeviceReadingPaused(nine, true)
            compare(list.m_pendingIpaddr, nine)
        }

        // Its search replies stop.
        sim.searchCycles(13)
        compare(list.rowFor(nine), null)
        sim.setDeviceReadingPaused(nine, false)

        // The whole page: tab bar with the device's name, no busy screen,
        // rows take taps.
        var mu = item("mu")
        var busy = item("workinkScreenLoader")
        tryVerify(function () { return list.m_pendingIpaddr === "" && mu.m_f_visible && !busy.active },
                  Waits.ceilingMs, "page shown")
        compare(systemKH3P.deviceName, "RP-53N")
        verify(!list.m_sgr_proof)
        compare(list.m_selectedObject, undefined)
        var takes = function () {
            return sim.deviceLines(nine).filter(function (line) {
                return line.indexOf("SET PRIORITY/ID:\"" + systemKH3P.myId + "\"") === 0
            }).length
        }
        if (data.free)
            tryVerify(function () { return takes() === 1 }, Waits.ceilingMs, "control taken")
        else
            compare(takes(), 0)

        // It answers a search again: its row is the selected one, and only one.
        sim.reply(nine, Browser.reply(sim.vendorHeader(), "RP-53N", "Box nine"))
        var r = list.rowFor(nine)
        verify(r)
        compare(listed(nine), 1)
        verify(r.m_f_selected)
        verify(!r.m_busy)
        compare(list.m_selectedObject, r)
        compare(list.m_selectedIpaddr, nine)
        compare(Browser.status(testCase, win, nine), "AUTO-LOGIN")
        verify(mu.m_f_visible)

        // The operator leaves it for another device.
        sim.setDeviceAnswerDelay(nine, 0)
        Browser.tap(testCase, win, "127.0.0.8")
        Browser.waitReady(testCase, win, "127.0.0.8")
        verify(!r.m_f_selected)
        tryVerify(function () { return !sim.deviceConnected(nine) }, Waits.ceilingMs, "nine's connection closed")
    }
}
