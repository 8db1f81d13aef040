import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser
import "../common/Waits.js" as Waits

// This controller holds control of the selected device: a tap first lets
// it go, and one release at a time. The steps build on each other.
TestCase {
    id: testCase
    name: "BrowserRelease"
    when: windowShown

    property var win
    property var list
    readonly property string release: "PRIORITY/ID:\"\""

    function initTestCase() {
        win = UiWindow.open(testCase, true)
        list = Browser.list(testCase, win)
        Browser.waitReady(testCase, win, "127.0.0.8")
        verify(sim.startDevice("198.51.100.9", ""))
        verify(sim.startDevice("198.51.100.10", ""))
        verify(sim.startDevice("198.51.100.11", ""))
        sim.reply("198.51.100.9", Browser.reply(sim.vendorHeader(), "RP-53N", "B"))
        sim.reply("198.51.100.10", Browser.reply(sim.vendorHeader(), "RP-53N", "C"))
        sim.reply("198.51.100.11", Browser.reply(sim.vendorHeader(), "RP-53N", "D"))
        Browser.waitIdle(testCase, win, "198.51.100.9")
        Browser.waitIdle(testCase, win, "198.51.100.10")
        Browser.waitIdle(testCase, win, "198.51.100.11")
        // The virtual device answers a release itself; the first device held
        // is one that answers only what the test says.
        Browser.tap(testCase, win, "198.51.100.11")
        Browser.waitReady(testCase, win, "198.51.100.11")
    }

    function cleanupTestCase() {
        UiWindow.close(win, testCase)
    }

    // This controller holds the selected device, which answers nothing from
    // now on: what it last got is answered first, so the release goes out.
    function holdSilent(address) {
        sim.report("PRIORITY/ID:\"" + systemKH3P.myId + "\"")
        compare(systemKH3P.id, systemKH3P.myId)
        tryVerify(function () { return sim.wireIdle() }, Waits.ceilingMs, "answers in")
        sim.setDeviceFault(address, "Silence")
        sim.clearLog()
    }

    function test_1_confirmedReleaseOneAtATime() {
        holdSilent("198.51.100.11")
        var b = list.rowFor("198.51.100.9")
        var c = list.rowFor("198.51.100.10")
        // Giving up is test_2's: here the wait outlasts a slow machine's taps.
        b.releaceControlTimer.interval = Waits.ceilingMs
        Browser.tap(testCase, win, "198.51.100.9")
        verify(b.m_f_controlReleacing)
        verify(b.m_busy)
        Browser.tap(testCase, win, "198.51.100.10")
        verify(!c.m_busy, "a second tap during the wait is ignored")
        tryVerify(function () { return Browser.sentLines(sim, release).length > 0 }, Waits.ceilingMs)
        verify(b.m_f_controlReleacing, "still waiting for the device")
        b.releaceControlTimer.interval = timing.releasePollMs
        // The device confirms: the selection goes on at the next poll.
        sim.report(release)
        verify(!b.m_f_controlReleacing)
        Browser.waitReady(testCase, win, "198.51.100.9")
        compare(Browser.sentLines(sim, release).length, 1)
        verify(!c.m_f_selected && !c.m_busy)
    }

    function test_2_unconfirmedReleaseGivesUp() {
        holdSilent("198.51.100.9")
        var c = list.rowFor("198.51.100.10")
        var start = Date.now()
        Browser.tap(testCase, win, "198.51.100.10")
        verify(c.m_f_controlReleacing)
        tryVerify(function () { return !c.m_f_controlReleacing }, Waits.ceilingMs)
        verify(Date.now() - start >= 20 * timing.releasePollMs, "waited " + (Date.now() - start))
        Browser.waitReady(testCase, win, "198.51.100.10")
    }

    function test_3_rowRemovedDuringTheWait() {
        holdSilent("198.51.100.10")
        Browser.tap(testCase, win, "198.51.100.9")
        verify(list.m_sgr_proof)
        sim.node({ "action": "ulv_remove", "m_ipaddr": "198.51.100.9" })
        compare(list.rowFor("198.51.100.9"), null)
        verify(!list.m_sgr_proof)
        var virt = list.rowFor("127.0.0.8")
        Browser.tap(testCase, win, "127.0.0.8")
        verify(virt.m_f_controlReleacing, "rows take taps again")
        Browser.waitReady(testCase, win, "127.0.0.8")
    }
}
