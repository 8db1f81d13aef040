import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser
import "../common/Waits.js" as Waits

// Peers that answer a login oddly, and keep answering: none holds the
// one-at-a-time test login (a box listed behind it is test-logged), none is
// flooded, and selecting one ends with its message, the busy screen gone and
// the rows taking taps again.
TestCase {
    id: testCase
    name: "BrowserOddPeers"
    when: windowShown

    property var win
    property var list
    readonly property string odd: "198.51.100.9"
    readonly property string box: "198.51.100.10"
    readonly property string chosen: "198.51.100.11"
    // Far above a test login or selection of the fake box, far below the
    // waits' ceiling.
    readonly property int loginLimitMs: 8000

    function initTestCase() {
        win = UiWindow.open(testCase, true)
        list = Browser.list(testCase, win)
        Browser.waitReady(testCase, win, "127.0.0.8")
        sim.setLoginLimitMs(loginLimitMs)
    }

    function cleanupTestCase() {
        UiWindow.close(win, testCase)
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    function listBox(address, name) {
        sim.reply(address, Browser.reply(sim.vendorHeader(), "RP-53N", name))
    }

    // Each row starts from a list of the virtual device alone: rows whose
    // login is over leave after 13 searches without an answer.
    function cleanup() {
        item("messageScreenLoader").active = false
        sim.searchCycles(13)
        compare(list.count, 1, "only the virtual device is left")
    }

    // lines: the most lines the peer's test login may write to it; status:
    // its row's after it; message: what selecting such a peer ends with
    // (none: it is ready).
    function test_peer_data() {
        var timeout = "TCP ERROR\n\nTIMEOUT"
        return [
            { tag: "prompt after every password", fault: "RepeatPrompt", lines: 2, zombie: false,
              status: "NOT LOGGED IN", message: "LOGIN FAILED" },
            { tag: "tagless answers", fault: "TaglessAnswers", lines: 9, zombie: true,
              status: "NOT LOGGED IN", message: timeout },
            { tag: "notifications, no answers", fault: "NotifyStream", lines: 3, zombie: true,
              status: "NOT LOGGED IN", message: timeout },
            { tag: "completion tag before any login text", fault: "InitedFirst", lines: 1, zombie: true,
              status: "NOT LOGGED IN", message: timeout },
            { tag: "lone-CR banner", fault: "LoneCrBanner", lines: 9, zombie: false,
              status: "AUTO-LOGIN", message: "" },
        ]
    }

    function test_peer(data) {
        // The peer's test login runs when a box is listed behind it.
        verify(sim.startDevice(odd, "", data.fault))
        listBox(odd, "Odd")
        tryVerify(function () { return sim.deviceLines(odd).length > 0 }, Waits.ceilingMs, "peer test-logged")
        verify(sim.startDevice(box, ""))
        listBox(box, "Box")
        Browser.waitIdle(testCase, win, box)
        compare(Browser.status(testCase, win, box), "AUTO-LOGIN")
        verify(sim.deviceLines(box).indexOf("GET CID:INITED") >= 0)

        var peer = Browser.waitIdle(testCase, win, odd)
        compare(Browser.status(testCase, win, odd), data.status)
        compare(peer.m_f_zombie, data.zombie)
        var written = sim.deviceLines(odd).length
        verify(written <= data.lines, written + " lines written to the peer")
        verify(!item("messageScreenLoader").active)

        // A box that passed its test login turns odd, and is selected.
        verify(sim.startDevice(chosen, ""))
        listBox(chosen, "Chosen")
        Browser.waitIdle(testCase, win, chosen)
        sim.setDeviceFault(chosen, data.fault)
        Browser.tap(testCase, win, chosen)
        var busy = item("workinkScreenLoader")
        verify(busy.active)
        verify(list.m_sgr_proof)
        if (data.message === "") {
            Browser.waitReady(testCase, win, chosen)
        } else {
            var message = item("messageScreenLoader")
            tryVerify(function () { return message.active }, Waits.ceilingMs, "selection ends")
            compare(message.m_text, data.message)
            verify(!busy.active)
            verify(!list.m_sgr_proof)
            verify(!list.rowFor(chosen).m_f_selected)
            compare(list.m_selectedIpaddr, "")
        }
    }
}
