import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser
import "../common/Waits.js" as Waits

// Every road a selection can take ends with the browser's row flags clear:
// no row left selected, busy or waiting for a close it will never see, and
// rows take taps again. Real list, entries and fake stage boxes; each row of
// the table starts with no device selected and no box listed.
TestCase {
    id: testCase
    name: "BrowserRowFlags"
    when: windowShown

    property var win
    property var list
    readonly property string nine: "198.51.100.9"
    readonly property string ten: "198.51.100.10"
    readonly property string eleven: "198.51.100.11"

    function initTestCase() {
        win = UiWindow.open(testCase, true)
        list = Browser.list(testCase, win)
        Browser.waitReady(testCase, win, "127.0.0.8")
    }

    function cleanupTestCase() {
        UiWindow.close(win, testCase)
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    // A stage box listed and test-logged with the stored password.
    function box(address, name) {
        verify(sim.startDevice(address, ""))
        sim.reply(address, Browser.reply(sim.vendorHeader(), "RP-53N", name))
        Browser.waitIdle(testCase, win, address)
        compare(Browser.status(testCase, win, address), "AUTO-LOGIN")
    }

    function expectMessage(prefix) {
        var message = item("messageScreenLoader")
        tryVerify(function () { return message.active }, Waits.ceilingMs, "message " + prefix)
        verify(message.m_text.startsWith(prefix), message.m_text)
        message.active = false
    }

    // (a) The selection's connection fails at once: nothing listens there.
    function refusedAtOnce() {
        box(nine, "Box nine")
        sim.stopDevice(nine)
        for (var attempt = 0; attempt < 2; ++attempt) {
            Browser.tap(testCase, win, nine)
            expectMessage("TCP ERROR\n\n")
            var r = list.rowFor(nine)
            verify(!r.m_f_selected && !r.m_busy, "tappable again")
        }
        return ""
    }

    // (a) The same with no route to the device, through the prompt.
    function unreachable() {
        var address = "192.0.2.77"
        sim.reply(address, Browser.reply(sim.vendorHeader(), "RP-53N", "Far away"))
        Browser.waitIdle(testCase, win, address)
        compare(Browser.status(testCase, win, address), "NOT LOGGED IN")
        Browser.tap(testCase, win, address)
        Browser.answerPrompt(testCase, win, true, "pw")
        expectMessage("TCP ERROR\n\n")
        return ""
    }

    // (b) The device refuses the real login and keeps its socket; another
    // row is tapped at once.
    function refusedThenAnotherTap() {
        box(ten, "Box ten")
        box(eleven, "Box eleven")
        sim.setDeviceFault(ten, "RefusedLogin")
        Browser.tap(testCase, win, ten)
        expectMessage("LOGIN FAILED")
        Browser.tap(testCase, win, eleven)
        Browser.waitReady(testCase, win, eleven)
        tryVerify(function () { return !sim.deviceConnected(ten) }, Waits.ceilingMs, "refused connection closed")
        sim.setDeviceFault(ten, "")
        return eleven
    }

    // (c) A selection still waiting for its device is replaced by another
    // (the busy screen keeps taps off; the main window selects by call).
    function pendingReplaced() {
        box(nine, "Box nine")
        box(eleven, "Box eleven")
        sim.setDeviceFault(nine, "Silence")
        var lines = sim.deviceLines(nine).length
        Browser.tap(testCase, win, nine)
        tryVerify(function () { return sim.deviceLines(nine).length > lines }, Waits.ceilingMs, "nine connected")
        compare(list.m_pendingIpaddr, nine)
        list.changeSelect(eleven)
        Browser.waitReady(testCase, win, eleven)
        sim.setDeviceFault(nine, "")
        return eleven
    }

    // (d) REMOVE VIRTUAL DEVICE while a real device logs in, and while it is
    // selected: its later notices still reach its row.
    function virtualRemovedUnderARealDevice(ready) {
        box(eleven, "Box eleven")
        var lines = sim.deviceLines(eleven).length
        Browser.tap(testCase, win, eleven)
        if (ready) {
            Browser.waitReady(testCase, win, eleven)
        } else {
            // Its login has begun and cannot end before the removal.
            tryVerify(function () { return sim.deviceLines(eleven).length > lines }, Waits.ceilingMs,
                      "eleven connected")
            sim.setDeviceReadingPaused(eleven, true)
            compare(list.m_pendingIpaddr, eleven)
        }
        list.closeVirtual()
        compare(list.rowFor("127.0.0.8"), null)
        sim.setDeviceReadingPaused(eleven, false)
        Browser.waitReady(testCase, win, eleven)
        systemKH3P.setPassword("n3w")
        var r = list.rowFor(eleven)
        compare(r.m_passwd, "n3w")
        compare(Browser.status(testCase, win, eleven), "MANUAL")
        return eleven
    }

    function test_rowFlags_data() {
        return [
            { tag: "(a) selection refused at once", run: refusedAtOnce },
            { tag: "(a) selection without a route", run: unreachable },
            { tag: "(b) refused login, then another tap", run: refusedThenAnotherTap },
            { tag: "(c) pending selection replaced", run: pendingReplaced },
            { tag: "(d) virtual device removed while a real one logs in",
              run: function () { return virtualRemovedUnderARealDevice(false) } },
            { tag: "(d) virtual device removed under a real one",
              run: function () { return virtualRemovedUnderARealDevice(true) } },
        ]
    }

    function test_rowFlags(data) {
        var selected = data.run()
        for (var i = 0; i < list.count; ++i) {
            var r = list.rowAt(i)
            verify(!r.m_busy, r.m_ipaddr + " busy")
            verify(!r.m_f_tcpclosing, r.m_ipaddr + " waits for a close")
            compare(r.m_f_selected, r.m_ipaddr === selected, r.m_ipaddr + " selected")
        }
        verify(!list.m_sgr_proof, "taps let in")
        compare(list.m_pendingIpaddr, "")
        compare(list.m_selectedIpaddr, selected)
        compare(item("mu").m_f_visible, selected !== "")
        verify(!item("workinkScreenLoader").active)

        leaveAll()
    }

    // Nothing selected, and the boxes' rows leave.
    function leaveAll() {
        udpyk.closeDevice("")
        tryVerify(function () { return list.m_selectedIpaddr === "" && !item("mu").m_f_visible })
        sim.searchCycles(13)
        verify(list.count <= 1, "only the virtual device is left")
    }

    // A zombie is never logged in to, RE-LOGIN's test login neither: its row
    // shows the zombie's cover, not a spinner waiting for nothing.
    function test_zombieRowAfterRelogin() {
        verify(sim.startDevice(ten, ""))
        // A model this application does not know: the test login gives up
        // on the device.
        sim.setDeviceValue(ten, "DEVICE/NAME", "\"XX-1\"")
        sim.reply(ten, Browser.reply(sim.vendorHeader(), "RP-53N", "Box ten"))
        tryVerify(function () { var r = list.rowFor(ten); return r && r.m_f_zombie }, Waits.ceilingMs, "zombie")
        tryVerify(function () { return !sim.deviceConnected(ten) }, Waits.ceilingMs, "test login over")
        udpyk.relogin()
        var r = list.rowFor(ten)
        verify(r.m_f_tcpinitializing, "RE-LOGIN asked for a login")
        verify(item("zombieCover_" + ten).visible)
        verify(!item("busyCover_" + ten).visible)
        verify(!r.m_busy)

        sim.searchCycles(13)
        compare(list.rowFor(ten), null)
        leaveAll()
    }

    // The selected device's connection ends: the screens opened for it go
    // with its page; the browser's own address entry stays.
    function test_deviceEndClosesItsScreens_data() {
        return [
            { tag: "entry for a page", page: true },
            { tag: "address entry of the browser", page: false },
        ]
    }

    function test_deviceEndClosesItsScreens(data) {
        box(nine, "Box nine")
        Browser.tap(testCase, win, nine)
        Browser.waitReady(testCase, win, nine)
        mouseClick(item("tab_SETTINGS"))
        var ms = item("ms")
        tryVerify(function () { return ms.msloader.item !== null }, Waits.ceilingMs, "page shown")
        var entry = item("textInputScreenLoader")
        entry.m_text = "name"
        entry.m_callback_item = data.page ? ms.msloader.item : item("hu")
        entry.active = true
        item("requestPopup").open()
        tryVerify(function () { return item("requestPopup").opened }, Waits.ceilingMs, "pop-up open")

        sim.disconnectDevice(nine)
        expectMessage("TCP ERROR\n\n")
        compare(entry.active, !data.page)
        verify(!item("requestPopup").visible)
        verify(!item("mu").m_f_visible)
        compare(ms.msloader.m_ldr, "NOSELECT")
        entry.active = false
        leaveAll()
    }
}
