import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The page shown decides which meters are on: an output screen torn down
// after the next page has been shown switches off nothing that page needs.
TestCase {
    id: testCase
    name: "PageMeters"
    when: windowShown

    property var win

    function init() {
        win = UiWindow.open(testCase)
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    // The last switch queued for each meter address ("ANLGIN/1/METER/POST").
    function lastSwitches() {
        var last = {}
        var items = sim.items()
        for (var i = 0; i < items.length; ++i) {
            var m = /^(.*\/METER(\/[A-Z]+)?):(ON|OFF)$/.exec(items[i])
            if (m)
                last[m[1]] = m[3]
        }
        return last
    }

    function shown(ms, name) {
        tryVerify(function () { return ms.msloader.item !== null && ms.msloader.item.objectName === name }, 5000, name)
    }

    // A VR-5K in mixer mode on its OUTPUT page, output 1's screen open (the
    // page's own, and one torn down late); the device switches to direct
    // mode, which shows the INPUT page with its pre and post meters.
    function test_modeChangeWithAnOutputScreenOpen_data() {
        return [
            { tag: "the page's screen", late: false },
            { tag: "a screen torn down late", late: true },
        ]
    }

    function test_modeChangeWithAnOutputScreenOpen(data) {
        sim.become("VR-5K/E", 48000)
        sim.report("DEVICE/MIXERMODE:MIXER")
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item("mu").setVisible(true)
        var ms = item("ms")
        item("mu").changeTab("OUTPUT")
        shown(ms, "page_OUTPUT")
        var loader = UiWindow.item(testCase, ms.msloader.item, "outputSettingLoader")
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        var late = null
        if (data.late) {
            var host = UiWindow.host(testCase, win, Qt.resolvedUrl("LateScreenHost.qml"))
            late = host.make()
            verify(late, "late screen made")
        }
        sim.clear()

        sim.report("DEVICE/MIXERMODE:DIRECT")
        shown(ms, "page_INPUT")
        tryVerify(function () { return findChild(win, "page_OUTPUT") === null })
        if (late)
            late.destroy()
        tryVerify(function () { return findChild(win, "outputSetting") === null }, 5000, "every output screen gone")
        var last = lastSwitches()
        for (var n = 1; n <= 16; ++n) {
            compare(last["ANLGIN/" + n + "/METER/PRE"], "ON", "pre meter " + n)
            compare(last["ANLGIN/" + n + "/METER/POST"], "ON", "post meter " + n)
            compare(last["DANTEIN/" + n + "/METER"], "OFF", "Dante meter " + n)
        }
        for (n = 1; n <= 4; ++n)
            compare(last["MIX/" + n + "/METER"], "OFF", "mix meter " + n)
    }
}
