import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../devicebrowser/Browser.js" as Browser
import "../common/Waits.js" as Waits

// A stage box over the network that answers ERR1 for its unit ID and its
// voltages (the fake knows no such keys): the page shows no number for them,
// and an untouched field sends nothing down the wire.
TestCase {
    id: testCase
    name: "SettingsStageBox"
    when: windowShown

    readonly property string address: "198.51.100.9"
    property var win
    property var page

    function initTestCase() {
        win = UiWindow.open(testCase, true)
        Browser.waitReady(testCase, win, "127.0.0.8")
        verify(sim.startDevice(address, ""))
        sim.reply(address, Browser.reply(sim.vendorHeader(), "RP-53N", "Box nine"))
        Browser.waitIdle(testCase, win, address)
        Browser.tap(testCase, win, address)
        Browser.waitReady(testCase, win, address)
        mouseClick(item(win, "tab_SETTINGS"))
        var ms = item(win, "ms")
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_SETTINGS"
        }, 5000, "settings page shown")
        page = ms.msloader.item
    }

    function cleanupTestCase() {
        UiWindow.close(win, testCase)
    }

    function item(parent, name) { return UiWindow.item(testCase, parent, name) }

    function linesWith(text) {
        return sim.deviceLines(address).filter(function (line) { return line.indexOf(text) >= 0 })
    }

    function test_errorAnswersShowNoValueAndSendNothing() {
        verify(linesWith("DEVICE/UNITID").length > 0, "the initial read asked for the unit ID")
        var upper = item(page, "unitIdUpper")
        var fields = [upper, item(page, "unitIdLower"), item(page, "stopVoltField")]
        for (var i = 0; i < fields.length; ++i)
            compare(fields[i].text, "", fields[i].objectName)

        mouseClick(upper)
        verify(upper.activeFocus)
        keyClick(Qt.Key_Return)
        verify(!upper.activeFocus)
        compare(upper.text, "")
        var stop = item(page, "stopVoltField")
        mouseClick(stop)
        keyClick(Qt.Key_Return)
        compare(stop.text, "")

        // A typed value goes out; the lines before it hold no other SET.
        mouseClick(stop)
        keyClick(Qt.Key_1)
        keyClick(Qt.Key_5)
        keyClick(Qt.Key_Return)
        tryVerify(function () { return linesWith("SET BATTERY/VOLT/MIN:15").length === 1 }, Waits.ceilingMs, "typed value sent")
        compare(linesWith("SET DEVICE/UNITID"), [])
        compare(linesWith("SET BATTERY/VOLT/ALERT"), [])
        compare(linesWith("SET BATTERY").length, 1)
    }
}
