import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser
import "../common/Waits.js" as Waits

// The test-login queue on a real network: a box that refuses the stored
// password and keeps its socket, and rows that cannot be logged in, never
// keep a box that turns up later from its test login; a search reply's
// manual flag keeps no row in the list.
TestCase {
    id: testCase
    name: "BrowserQueue"
    when: windowShown

    property var win
    property var list
    readonly property string late: "198.51.100.11"

    function initTestCase() {
        win = UiWindow.open(testCase, true)
        list = Browser.list(testCase, win)
        Browser.waitReady(testCase, win, "127.0.0.8")
    }

    function cleanupTestCase() {
        UiWindow.close(win, testCase)
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    // Every row a reply added leaves: 13 searches without an answer.
    function ageOut() {
        sim.searchCycles(13)
        compare(list.count, 1, "only the virtual device is left")
    }

    function test_refusedSocket_data() {
        return [
            { tag: "wrong password", address: "198.51.100.9", password: "secret", fault: "" },
            { tag: "refused password", address: "198.51.100.9", password: "", fault: "RefusedLogin" },
            { tag: "another user", address: "198.51.100.10", password: "", fault: "AnotherUser" },
        ]
    }

    // The refusing box keeps its socket; a box listed after it is
    // test-logged all the same.
    function test_refusedSocket(data) {
        verify(sim.startDevice(data.address, data.password, data.fault))
        sim.reply(data.address, Browser.reply(sim.vendorHeader(), "RP-53N", "Refusing"))
        var refused = Browser.waitIdle(testCase, win, data.address)
        compare(Browser.status(testCase, win, data.address), "NOT LOGGED IN")
        compare(refused.m_f_flag_another_user_connected, data.fault === "AnotherUser")
        tryVerify(function () { return !sim.deviceConnected(data.address) }, Waits.ceilingMs,
                  "the client closed the refused connection")

        verify(sim.startDevice(late, ""))
        sim.reply(late, Browser.reply(sim.vendorHeader(), "RP-53N", "Late box"))
        Browser.waitIdle(testCase, win, late)
        compare(Browser.status(testCase, win, late), "AUTO-LOGIN")
        verify(sim.deviceLines(late).indexOf("GET CID:INITED") >= 0)
        verify(!item("messageScreenLoader").active)
        verify(list.rowFor("127.0.0.8").m_f_selected)
        ageOut()
    }

    // 64 hosts answer the search with the manual flag, their control port
    // closed (here: no route): the list is full. A box that answers later is
    // listed and test-logged at once, in place of the host unreachable
    // longest; once they stop answering the hosts leave like any other row.
    function test_manualFlagInRepliesKeepsNoRow() {
        for (var i = 1; i <= 64; ++i) {
            var address = "192.0.2." + i
            sim.reply(address, Browser.reply(sim.vendorHeader(), "RP-53N", "Host " + i)
                      .replace(" \r\n", " manual_ip=\"yes\" \r\n"))
        }
        compare(list.count, 65)
        verify(list.rowFor("192.0.2.64").m_f_manual_ip)
        for (i = 1; i <= 64; ++i)
            Browser.waitIdle(testCase, win, "192.0.2." + i)
        compare(Browser.status(testCase, win, "192.0.2.1"), "NOT LOGGED IN")

        verify(sim.startDevice(late, ""))
        var box = Browser.reply(sim.vendorHeader(), "RP-53N", "Late box")
        sim.reply(late, box)
        compare(list.rowFor("192.0.2.1"), null, "the host unreachable longest left")
        compare(list.count, 65)
        Browser.waitIdle(testCase, win, late)
        compare(Browser.status(testCase, win, late), "AUTO-LOGIN")

        sim.searchCycles(13)
        compare(list.count, 1, "the flagged rows left")
    }
}
