import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser
import "../common/Waits.js" as Waits

// A list full of peers that answer the search but let no login in, and a box
// with a password: its test login fails first, so it is the row unreachable
// longest. While the operator is at a row (its password prompt open, or its
// wait for the held device's release), a new device's reply pushes out
// another row; once the operator is done with it, the row may leave again.
// The box, once the operator has logged in with its password, is reachable:
// deselected, it stays and a peer leaves.
// Real list, entries and fake boxes. The steps build on each other.
TestCase {
    id: testCase
    name: "BrowserFullList"
    when: windowShown

    property var win
    property var list
    readonly property string box: "198.51.100.10"
    readonly property string nine: "198.51.100.9"
    property int newcomers: 0

    function initTestCase() {
        win = UiWindow.open(testCase, true)
        list = Browser.list(testCase, win)
        Browser.waitReady(testCase, win, "127.0.0.8")
        verify(sim.startDevice(box, "pw10"))
        sim.reply(box, Browser.reply(sim.vendorHeader(), "RP-53N", "Box ten"))
        Browser.waitIdle(testCase, win, box)
        compare(Browser.status(testCase, win, box), "NOT LOGGED IN")
        verify(sim.startDevice(nine, ""))
        sim.reply(nine, Browser.reply(sim.vendorHeader(), "RP-53N", "Box nine"))
        Browser.waitIdle(testCase, win, nine)
        compare(Browser.status(testCase, win, nine), "AUTO-LOGIN")
        // 62 peers fill the list's 64 rows of found devices; each fails its
        // test login before the next answers, so the earlier a peer's row
        // is listed, the longer it has been unreachable.
        for (var i = 1; i <= 62; ++i) {
            sim.reply(peer(i), Browser.reply(sim.vendorHeader(), "RP-53N", "Peer " + i))
            Browser.waitIdle(testCase, win, peer(i))
        }
        compare(list.count, 65)
    }

    function cleanupTestCase() {
        UiWindow.close(win, testCase)
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    function peer(i) { return "192.0.2." + i }

    // The peers' rows in list order, the one unreachable longest first.
    function peers() {
        var out = []
        for (var i = 0; i < list.count; ++i) {
            var address = list.rowAt(i).m_ipaddr
            var last = Number(address.split(".")[3])
            if (address.indexOf("192.0.2.") === 0 && last < 200)
                out.push(address)
        }
        return out
    }

    // A device not seen before answers the search: the one row that left for
    // it, and it is listed.
    function newcomer() {
        var address = "192.0.2." + (200 + ++newcomers)
        var left = []
        var before = []
        for (var i = 0; i < list.count; ++i)
            before.push(list.rowAt(i).m_ipaddr)
        sim.reply(address, Browser.reply(sim.vendorHeader(), "RP-53N", "Newcomer"))
        verify(list.rowFor(address), "newcomer listed")
        for (i = 0; i < before.length; ++i)
            if (!list.rowFor(before[i]))
                left.push(before[i])
        Browser.waitIdle(testCase, win, address)
        return left
    }

    function test_1_promptOpen() {
        var prompt = item("manualLoginScreenLoader")
        Browser.tap(testCase, win, box)
        verify(prompt.active)
        compare(newcomer(), [peer(1)])
        verify(list.rowFor(box))
        verify(prompt.active)
        Browser.answerPrompt(testCase, win, true, "pw10")
        Browser.waitReady(testCase, win, box)
        compare(Browser.status(testCase, win, box), "MANUAL")
    }

    function test_2_releaseWaitThenPrompt() {
        // This controller holds the box, which answers nothing from now on.
        verify(list.rowFor(box).m_f_selected)
        sim.report("PRIORITY/ID:\"" + systemKH3P.myId + "\"")
        compare(systemKH3P.id, systemKH3P.myId)
        tryVerify(function () { return sim.wireIdle() }, Waits.ceilingMs, "answers in")
        sim.setDeviceFault(box, "Silence")
        var order = peers()
        var held = order[0]
        var two = list.rowFor(held)
        two.releaceControlTimer.interval = Waits.ceilingMs
        Browser.tap(testCase, win, held)
        verify(two.m_f_controlReleacing)
        compare(newcomer(), [order[1]])
        verify(list.rowFor(held))

        // The release is confirmed: the row's password prompt opens.
        two.releaceControlTimer.interval = timing.releasePollMs
        sim.report("PRIORITY/ID:\"\"")
        var prompt = item("manualLoginScreenLoader")
        tryVerify(function () { return prompt.active }, Waits.ceilingMs, "prompt open")
        compare(prompt.m_text, "Peer " + held.split(".")[3])
        compare(newcomer(), [order[2]])

        // Cancelled, the row is as any other unreachable one.
        Browser.answerPrompt(testCase, win, false, "")
        compare(newcomer(), [held])
    }

    function test_3_loggedInByHandThenDeselected() {
        // The box let the operator in with its password: another selection
        // leaves it as a reachable row, and a peer leaves in its place.
        verify(list.rowFor(box))
        sim.setDeviceFault(box, "")
        Browser.tap(testCase, win, nine)
        Browser.waitReady(testCase, win, nine)
        verify(!list.rowFor(box).m_f_selected)
        var order = peers()
        compare(newcomer(), [order[0]])
        verify(list.rowFor(box))
    }
}
