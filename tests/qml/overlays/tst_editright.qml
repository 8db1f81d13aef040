import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../settingspage/SettingsPage.js" as SettingsPage
import "../presetpage/PresetPage.js" as PresetPage
import "../common/Waits.js" as Waits

// Every press that confirms an edit asks for the edit right at that moment:
// when control passes to another controller while a pop-up or an edit is
// open, the press sends nothing and the control request pop-up opens.
TestCase {
    id: testCase
    name: "EditRight"
    when: windowShown

    property var win
    property var page

    function init() {
        sim.virtualDevice(false)
        sim.report("PRIORITY/ID:\"\"")
        win = UiWindow.open(testCase)
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        page = null
        sim.report("PRIORITY/ID:\"\"")
        sim.clear()
    }

    function item(parent, name) { return UiWindow.item(testCase, parent, name) }

    // A pop-up of the page by name (a plain look-up can meet its visual item).
    function popup(name) {
        var found = null
        function walk(o) {
            if (found || !o)
                return
            if (o.objectName === name && o.opened !== undefined) {
                found = o
                return
            }
            var kids = o.data || []
            for (var i = 0; i < kids.length; ++i)
                walk(kids[i])
        }
        walk(page)
        verify(found, "no pop-up named " + name)
        return found
    }
    function openedPopup(button, name) {
        mouseClick(item(page, button))
        var p = popup(name)
        tryCompare(p, "opened", true)
        return p
    }
    function inPopup(name, child) { return item(popup(name).contentItem, child) }

    function settings() {
        page = SettingsPage.open(testCase, win)
    }
    // The network editor sends only modes the device reported or the
    // operator chose.
    function networkEditor() {
        settings()
        var modes = ["DANTE/NETWORK/SWITCH:SWITCHED", "DANTE/NETWORK/DHCP/PRI:ON", "DANTE/NETWORK/DHCP/SEC:ON"]
        for (var i = 0; i < modes.length; ++i)
            sim.report(modes[i])
        sim.clear()
        openedPopup("btn_networkEdit", "netPopup")
    }
    function presets() {
        page = PresetPage.open(testCase, win)
        PresetPage.fill({ 3: "Show A", 5: { name: "Kept", lock: true } })
    }
    function areas() {
        sim.become("VR-7K", 48000)
        sim.report("DEVICE/MIXERMODE:MIXER")
        sim.report("AREA/1/SRCSELECT/TARGET:MIX1")
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item(win, "mu").setVisible(true)
        item(win, "huExpandButton").m_expand = false
        mouseClick(item(win, "tab_ZEPHLINK"))
        var ms = item(win, "ms")
        tryVerify(function () { return ms.msloader.item && ms.msloader.item.objectName === "page_ZEPHLINK" })
        page = ms.msloader.item
    }

    // Each case: what is opened or typed with the edit right, then the press
    // made after control has passed.
    readonly property var cases: ({
        "password OK": {
            open: function () { settings(); openedPopup("btn_passwordEdit", "pwPopup") },
            press: function () { mouseClick(inPopup("pwPopup", "btn_OK")) }
        },
        "network APPLY": {
            open: function () {
                networkEditor()
                SettingsPage.choose(testCase, inPopup("netPopup", "switchList"), 1)
            },
            press: function () { mouseClick(inPopup("netPopup", "btn_APPLY")) }
        },
        "network REBOOT Dante": {
            open: function () {
                networkEditor()
                SettingsPage.choose(testCase, inPopup("netPopup", "switchList"), 1)
                mouseClick(inPopup("netPopup", "btn_APPLY"))
                tryCompare(popup("netPopup2"), "opened", true)
            },
            press: function () { mouseClick(inPopup("netPopup2", "btn_REBOOT")) }
        },
        "factory RESET": {
            open: function () {
                settings()
                openedPopup("btn_Reset", "sysResetPopup")
                mouseClick(inPopup("sysResetPopup", "btn_RESET"))
                compare(popup("sysResetPopup").resetSequence, 1)
            },
            press: function () { mouseClick(inPopup("sysResetPopup", "btn_RESET")) }
        },
        "factory RESET & REBOOT": {
            open: function () {
                settings()
                openedPopup("btn_Reset", "sysResetPopup")
                mouseClick(inPopup("sysResetPopup", "btn_REBOOT"))
                compare(popup("sysResetPopup").resetSequence, 2)
            },
            press: function () { mouseClick(inPopup("sysResetPopup", "btn_REBOOT")) }
        },
        "GPIO mute cell": {
            open: function () {
                settings()
                sim.report("GPI/CONTROL/FUNCTION:LOCAL")
                sim.report("GPI/SWITCH/1/FUNCTION:LOCAL")
                openedPopup("btn_gpioEdit", "gpioPopup")
            },
            press: function () { mouseClick(inPopup("gpioPopup", "muteCellIn4")) }
        },
        "OVERWRITE": {
            open: function () { presets(); mouseClick(item(item(page, "slotRow2"), "storeButton")) },
            press: function () { mouseClick(inPopup("storePopup", "storeConfirmButton")) }
        },
        "RECALL": {
            open: function () { presets(); mouseClick(item(item(page, "slotRow2"), "recallButton")) },
            press: function () { mouseClick(inPopup("recallPopup", "recallConfirmButton")) }
        },
        "UNLOCK": {
            open: function () { presets(); mouseClick(item(item(page, "slotRow4"), "lockButton")) },
            press: function () { mouseClick(inPopup("unlockPopup", "unlockConfirmButton")) }
        },
        "DELETE": {
            open: function () {
                presets()
                mouseClick(item(item(page, "slotRow2"), "selectBox"))
                openedPopup("deleteButton", "deletePopup")
            },
            press: function () { mouseClick(inPopup("deletePopup", "deleteConfirmButton")) }
        },
        "EXPORT": {
            open: function () {
                presets()
                mouseClick(item(item(page, "slotRow2"), "selectBox"))
                openedPopup("exportButton", "exportPopup")
            },
            press: function () { mouseClick(inPopup("exportPopup", "exportConfirmButton")) }
        },
        "area name": {
            open: function () {
                areas()
                SettingsPage.type(testCase, item(page, "areaNameField"), "Foyer")
            },
            press: function () { keyClick(Qt.Key_Return) }
        },
        "area source pick": {
            open: function () {
                areas()
                var chooser = item(page, "srcChooser1")
                mouseClick(chooser)
                tryVerify(function () { return chooser.popup.opened })
            },
            press: function () {
                var list = item(page, "srcChooser1").popup.contentItem
                var row = null
                tryVerify(function () { return (row = list.itemAtIndex(1)) !== null }, Waits.ceilingMs, "source row")
                mouseClick(row)
            }
        },
        "area visibility": {
            open: function () { areas() },
            press: function () { mouseClick(item(page, "visibleCheck")) }
        },
    })

    function test_controlPassesBeforeThePress_data() {
        var rows = []
        for (var tag in cases)
            rows.push({ tag: tag })
        return rows
    }

    function test_controlPassesBeforeThePress(data) {
        var c = cases[data.tag]
        c.open()
        sim.clear()
        sim.report("PRIORITY/ID:\"CONSOLE-A\"")
        c.press()
        tryCompare(item(win, "requestPopup"), "opened", true)
        compare(sim.items().filter(function (i) { return !/METER/.test(i) }), [])
    }

    // With the edit right the same presses go out; storing into an empty
    // slot needs none.
    function test_emptySlotStoreNeedsNoControl() {
        presets()
        sim.report("PRIORITY/ID:\"CONSOLE-A\"")
        mouseClick(item(item(page, "slotRow6"), "storeButton"))
        tryCompare(popup("storePopup"), "opened", true)
        sim.clear()
        mouseClick(inPopup("storePopup", "storeConfirmButton"))
        verify(!item(win, "requestPopup").opened)
        compare(PresetPage.sets(), ["PRESET/SAVE:7", "PRESET/7/NAME:\"PRESET 7\""])
    }

    // Control passes while a value is typed: the field turns read-only (the
    // device name's is hidden) at once and shows the device's value; the
    // edit ends without a commit, so nothing goes out and no request
    // pop-up opens: nobody pressed anything.
    function test_editEndsWithControl_data() {
        return [
            { tag: "unit ID", field: "unitIdUpper", report: "DEVICE/UNITID:0", typed: "9", shown: "1" },
            { tag: "device name", field: "danteNameField", report: "DEVICE/DANTENAME:\"STAGE-A\"", typed: "STAGE-B",
              shown: "STAGE-A" },
        ]
    }

    function test_editEndsWithControl(data) {
        settings()
        sim.report(data.report)
        var field = item(page, data.field)
        SettingsPage.type(testCase, field, data.typed)
        sim.clear()
        sim.report("PRIORITY/ID:\"CONSOLE-A\"")
        verify(!field.enabled)
        verify(!field.activeFocus)
        compare(field.text, data.shown)
        keyClick(Qt.Key_Return)
        compare(sim.items(), [])
        verify(!item(win, "requestPopup").opened)
        verify(!item(win, "focusRobber").visible)
    }
}
