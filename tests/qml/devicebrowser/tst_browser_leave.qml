import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Browser.js" as Browser
import "../common/Waits.js" as Waits

// What the browser keeps for a device ends with that device: a selection
// whose login ends without a result, the wait for a release, the fader
// groups; the remembered tab outlives a login that failed. The steps build
// on each other.
TestCase {
    id: testCase
    name: "BrowserLeave"
    when: windowShown

    property var win
    property var list
    readonly property string box: "198.51.100.9"

    function initTestCase() {
        win = UiWindow.open(testCase, true)
        list = Browser.list(testCase, win)
        Browser.waitReady(testCase, win, "127.0.0.8")
        verify(sim.startDevice(box, ""))
        sim.reply(box, Browser.reply(sim.vendorHeader(), "RP-53N", "Box nine"))
        Browser.waitIdle(testCase, win, box)
    }

    function cleanupTestCase() {
        UiWindow.close(win, testCase)
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    // Taps the silent stage box and waits until its selection has connected.
    function tapSilentBox() {
        sim.setDeviceFault(box, "Silence")
        var lines = sim.deviceLines(box).length
        Browser.tap(testCase, win, box)
        verify(list.m_sgr_proof)
        compare(list.m_pendingIpaddr, box)
        tryVerify(function () { return sim.deviceLines(box).length > lines }, Waits.ceilingMs, "selection connected")
    }

    // Rows take taps again and no row waits for a login.
    function verifyNothingPending() {
        verify(!list.m_sgr_proof, "m_sgr_proof")
        compare(list.m_pendingIpaddr, "")
        verify(!list.rowFor(box).m_busy, "no busy cover")
    }

    function closeMessage(prefix) {
        var message = item("messageScreenLoader")
        tryVerify(function () { return message.active }, Waits.ceilingMs, "message shown")
        verify(message.m_text.startsWith(prefix), message.m_text)
        message.active = false
    }

    function test_1_tcpErrorDuringAPendingSelection() {
        var mu = item("mu")
        mouseClick(item("tab_SETTINGS"))
        compare(mu.m_tabtext, "SETTINGS")
        tapSilentBox()
        // The device's end of the connection fails the login.
        sim.disconnectDevice(box)
        closeMessage("TCP ERROR\n\n")
        verifyNothingPending()
        verify(!mu.m_f_visible)
        compare(mu.m_before_selected_tab, "SETTINGS")
    }

    // After a logout as after the failed login: rows take taps, and the
    // next login shows the tab chosen before both.
    function test_2_logoutDuringAPendingSelection() {
        Browser.waitIdle(testCase, win, box)
        tapSilentBox()
        udpyk.closeDevice("Gone.")
        closeMessage("Gone.")
        verifyNothingPending()
        compare(list.m_selectedObject, undefined)

        Browser.tap(testCase, win, "127.0.0.8")
        Browser.waitReady(testCase, win, "127.0.0.8")
        compare(item("mu").m_tabtext, "SETTINGS")
    }

    // The last report said this controller holds control, but the device
    // is gone: a tap selects at once, without a release or its wait.
    function test_3_noReleaseAfterALogout() {
        sim.setDeviceFault(box, "")
        sim.report("PRIORITY/ID:\"" + systemKH3P.myId + "\"")
        udpyk.closeDevice("")
        compare(list.m_selectedIpaddr, "")
        compare(systemKH3P.id, systemKH3P.myId)
        var b = list.rowFor(box)
        Browser.tap(testCase, win, box)
        verify(!b.m_f_controlReleacing)
        verify(!b.releaceControlTimer.running)
        Browser.waitReady(testCase, win, box)
    }

    function inputPage() {
        var ms = item("ms")
        if (item("mu").m_tabtext !== "INPUT")
            mouseClick(item("tab_INPUT"))
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_INPUT"
        }, 5000, "input page shown")
        waitForRendering(win.contentItem)
        return ms.msloader.item
    }

    function strip(page, n, name) {
        var s = UiWindow.item(testCase, page, "inputStrip" + n)
        return name === undefined ? s : UiWindow.item(testCase, s, name)
    }

    function groupedRows() {
        var grouped = []
        var models = [win.inputModel, win.outputModel, win.mixerModel1, win.mixerModel2, win.mixerModel3,
                      win.mixerModel4]
        for (var m = 0; m < models.length; ++m)
            for (var i = 0; i < models[m].count; ++i)
                if (models[m].get(i).group)
                    grouped.push(m + "/" + i)
        return grouped
    }

    // Groups left on by the device before; a VR-7K whose test login was
    // refused is logged in to through the password prompt: moving one fader
    // there moves that fader alone.
    function test_4_groupsEndWithTheirDeviceThroughThePrompt() {
        // As the pages of a mixer leave them.
        win.inputModel.setProperty(0, "group", true)
        win.inputModel.setProperty(1, "group", true)
        win.mixerModel3.setProperty(5, "group", true)
        compare(groupedRows(), ["0/0", "0/1", "4/5"])

        sim.listVirtual("127.0.0.1")
        Browser.waitIdle(testCase, win, "127.0.0.1")
        // As a refused test login leaves the row.
        sim.node({ "action": "ulv_message", "m_ipaddr": "127.0.0.1", "message": "YKNOTICE_CB_TCPINITLOGINFAILED",
                   "additionalInfo": "", "m_f_selected_one": false })
        sim.node({ "action": "ulv_message", "m_ipaddr": "127.0.0.1", "message": "YKNOTICE_CB_TCPDISCONNECTED",
                   "additionalInfo": "", "m_f_selected_one": false })
        compare(Browser.status(testCase, win, "127.0.0.1"), "NOT LOGGED IN")
        Browser.tap(testCase, win, "127.0.0.1")
        Browser.answerPrompt(testCase, win, true, "")
        compare(groupedRows(), [])
        Browser.waitReady(testCase, win, "127.0.0.1")
        verify(win.g_f_vr7k)

        var page = inputPage()
        // No level is read at login: typed ones give both knobs a level.
        sim.clearLog()
        for (var n = 1; n <= 2; ++n) {
            mouseClick(strip(page, n, "dbText"))
            keyClick("-")
            keyClick("2")
            keyClick("0")
            keyClick(Qt.Key_Return)
            verify(strip(page, n, "fader").valueKnown)
        }
        tryVerify(function () {
            return Browser.sentLines(sim, "ANLGIN/1/FADER:-20.0").length > 0
                    && Browser.sentLines(sim, "ANLGIN/2/FADER:-20.0").length > 0
        }, Waits.ceilingMs, "typed levels sent")
        sim.clearLog()
        var knob = strip(page, 1, "knobArea")
        mousePress(knob, knob.width / 2, knob.height / 2)
        mouseMove(knob, knob.width / 2, knob.height / 2 - 20 * win.ptSize)
        mouseMove(knob, knob.width / 2, knob.height / 2 - 40 * win.ptSize)
        mouseRelease(knob, knob.width / 2, knob.height / 2 - 40 * win.ptSize)
        tryVerify(function () { return Browser.sentLines(sim, "ANLGIN/1/FADER:").length > 0 }, Waits.ceilingMs, "fader sent")
        compare(Browser.sentLines(sim, "ANLGIN/2/FADER:"), [])
    }
}
