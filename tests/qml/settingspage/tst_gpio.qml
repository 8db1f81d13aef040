import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "SettingsPopups.js" as SettingsPopups

// The GPIO editor of the stage box: which parts show for each control
// function, what each control sends, and the edit right.
TestCase {
    id: testCase
    name: "Gpio"
    when: windowShown

    property var win
    property var page
    property var popup

    // The models live as long as this file: every test starts from a
    // stage box with no holder, no unit ID reported and every terminal local,
    // toggling and muting nothing.
    function init() {
        win = UiWindow.open(testCase)
        page = SettingsPopups.openPage(testCase, win)
        var tokens = ["PRIORITY/ID:\"\"", "GPI/CONTROL/FUNCTION:LOCAL"]
        for (var t = 1; t <= 8; ++t) {
            tokens.push("GPI/SWITCH/" + t + "/FUNCTION:LOCAL", "GPI/SWITCH/" + t + "/MODE:TOGGLE",
                        "GPI/LED/" + t + "/FUNCTION:LOCAL", "GPI/LED/" + t + "/MODE:MUTE_OFF")
            for (var j = 1; j <= 16; ++j)
                tokens.push("GPI/SWITCH/" + t + "/MUTE/IN" + j + ":OFF", "GPI/SWITCH/" + t + "/MUTE/OUT" + j + ":OFF",
                            "GPI/LED/" + t + "/MUTE/IN" + j + ":OFF", "GPI/LED/" + t + "/MUTE/OUT" + j + ":OFF")
        }
        report(tokens)
    }
    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        sim.clear()
    }

    function item(name) {
        return UiWindow.item(testCase, popup.contentItem, name)
    }
    // Opens the editor from the GPIO row, as the operator does.
    function openEditor() {
        mouseClick(UiWindow.item(testCase, page, "btn_gpioEdit"))
        popup = SettingsPopups.popup(testCase, page, "gpioPopup")
        tryCompare(popup, "opened", true)
    }
    function report(tokens) {
        SettingsPopups.report(tokens)
    }
    function selectTerminal(k) {
        mouseClick(item("terminalTab" + k))
        compare(popup.currentIndex, k)
    }
    function colorIs(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
    }
    function takeControl(holder) {
        report(["PRIORITY/ID:\"" + holder + "\""])
        verify(!page.priority)
    }

    function test_partsByControlFunction_data() {
        return [
            { tag: "extend, local terminal", fn: "EXTEND", ext: false, k: 0, fill: "#C46F0D", label: "ALL Extension",
              buttons: [], mutes: true, panel: true },
            { tag: "extend, extension terminal", fn: "EXTEND", ext: true, k: 0, fill: "#C46F0D", label: "ALL Extension",
              buttons: [], mutes: false, panel: true },
            { tag: "local", fn: "LOCAL", ext: false, k: 0, fill: "#22A1FF", label: "ALL Local",
              buttons: ["functionToggle", "functionMute", "functionUnmute"], mutes: true, panel: false },
            { tag: "local, GPIO-OUT", fn: "LOCAL", ext: false, k: 9, fill: "#22A1FF", label: "ALL Local",
              buttons: ["functionMute", "functionUnmute"], mutes: true, panel: false },
            { tag: "individual, local terminal", fn: "INDIVIDUAL", ext: false, k: 0, fill: "#9CCE89", label: "Individual",
              buttons: ["functionExtension", "functionToggle", "functionMute", "functionUnmute"], mutes: true, panel: false },
            { tag: "individual, extension terminal", fn: "INDIVIDUAL", ext: true, k: 0, fill: "#9CCE89", label: "Individual",
              buttons: ["functionExtension", "functionToggle", "functionMute", "functionUnmute"], mutes: false, panel: true },
            { tag: "individual, GPIO-OUT", fn: "INDIVIDUAL", ext: false, k: 12, fill: "#9CCE89", label: "Individual",
              buttons: ["functionExtension", "functionMute", "functionUnmute"], mutes: true, panel: false },
            { tag: "unknown function", fn: "BOGUS", ext: false, k: 0, fill: "white", label: "",
              buttons: [], mutes: true, panel: false }
        ]
    }
    function test_partsByControlFunction(data) {
        var kind = data.k < 8 ? "SWITCH" : "LED"
        report(["GPI/CONTROL/FUNCTION:" + data.fn,
                "GPI/" + kind + "/" + (data.k % 8 + 1) + "/FUNCTION:" + (data.ext ? "EXTEND" : "LOCAL")])
        openEditor()
        selectTerminal(data.k)
        colorIs(item("functionSelect").color, data.fill, "selector")
        compare(item("functionLabel").text, data.label)
        var all = ["functionExtension", "functionToggle", "functionMute", "functionUnmute"]
        for (var i = 0; i < all.length; ++i)
            compare(item(all[i]).visible, data.buttons.indexOf(all[i]) >= 0, all[i])
        compare(item("bottomArea").visible, data.mutes, "mute targets")
        compare(item("extensionPanel").visible, data.panel, "extension panel")
        compare(item("functionMute").m_text, data.k < 8 ? "Local / Closed - Mute" : "Local / Mute - Closed")
        compare(item("functionUnmute").m_text, data.k < 8 ? "Local / Closed - Unmute" : "Local / Unmute - Closed")
        compare(sim.items(), [])
    }

    function test_balloonChoices_data() {
        var all = []
        for (var t = 1; t <= 8; ++t)
            all.push("GPI/SWITCH/" + t + "/FUNCTION:%1")
        for (t = 1; t <= 8; ++t)
            all.push("GPI/LED/" + t + "/FUNCTION:%1")
        return [
            { tag: "ALL Extension", choice: "btn_ALL Extension",
              sent: ["GPI/CONTROL/FUNCTION:EXTEND"].concat(all.map(function (k) { return k.arg("EXTEND") })) },
            { tag: "ALL Local", choice: "btn_ALL Local",
              sent: ["GPI/CONTROL/FUNCTION:LOCAL"].concat(all.map(function (k) { return k.arg("LOCAL") })) },
            { tag: "Individual", choice: "btn_Individual", sent: ["GPI/CONTROL/FUNCTION:INDIVIDUAL"] }
        ]
    }
    function test_balloonChoices(data) {
        report(["GPI/CONTROL/FUNCTION:EXTEND"])
        openEditor()
        mouseClick(item("functionSelect"))
        verify(item("balloon").visible)
        mouseClick(item(data.choice))
        verify(!item("balloon").visible, "a choice closes the balloon")
        compare(sim.items(), data.sent)
        // The selector shows what the device reports, not the choice.
        compare(item("functionLabel").text, "ALL Extension")
    }

    function test_balloonClosesWithoutSending() {
        openEditor()
        var select = item("functionSelect")
        mouseClick(select)
        verify(item("balloon").visible)
        mouseClick(select)
        verify(!item("balloon").visible, "the selector closes it again")
        mouseClick(select)
        // A click on the veil, away from the balloon.
        mouseClick(item("balloonVeil"), 700 * win.ptSize, 400 * win.ptSize)
        verify(!item("balloon").visible, "the veil closes it")
        verify(popup.opened)
        compare(sim.items(), [])
    }

    function test_functionButtons_data() {
        return [
            { tag: "IN 2 closed-mute", k: 1, button: "functionMute",
              sent: ["GPI/SWITCH/2/MODE:HOLD_ON", "GPI/SWITCH/2/FUNCTION:LOCAL"] },
            { tag: "IN 1 toggle", k: 0, button: "functionToggle",
              sent: ["GPI/SWITCH/1/MODE:TOGGLE", "GPI/SWITCH/1/FUNCTION:LOCAL"] },
            { tag: "IN 8 closed-unmute", k: 7, button: "functionUnmute",
              sent: ["GPI/SWITCH/8/MODE:HOLD_OFF", "GPI/SWITCH/8/FUNCTION:LOCAL"] },
            { tag: "IN 4 extension", k: 3, button: "functionExtension", sent: ["GPI/SWITCH/4/FUNCTION:EXTEND"] },
            { tag: "OUT 3 mute-closed", k: 10, button: "functionMute",
              sent: ["GPI/LED/3/MODE:MUTE_ON", "GPI/LED/3/FUNCTION:LOCAL"] },
            { tag: "OUT 1 unmute-closed", k: 8, button: "functionUnmute",
              sent: ["GPI/LED/1/MODE:MUTE_OFF", "GPI/LED/1/FUNCTION:LOCAL"] },
            { tag: "OUT 8 extension", k: 15, button: "functionExtension", sent: ["GPI/LED/8/FUNCTION:EXTEND"] }
        ]
    }
    function test_functionButtons(data) {
        report(["GPI/CONTROL/FUNCTION:INDIVIDUAL"])
        openEditor()
        selectTerminal(data.k)
        mouseClick(item(data.button))
        compare(sim.items(), data.sent)
    }

    // Tabs and lit buttons follow the terminal's function and mode.
    function test_terminalColours_data() {
        return [
            { tag: "IN toggle", k: 2, reports: ["GPI/SWITCH/3/MODE:TOGGLE"], tab: "#EFE48E", lit: "functionToggle" },
            { tag: "IN hold on", k: 2, reports: ["GPI/SWITCH/3/MODE:HOLD_ON"], tab: "#0DDB2C", lit: "functionMute" },
            { tag: "IN hold off", k: 2, reports: ["GPI/SWITCH/3/MODE:HOLD_OFF"], tab: "#22A1FF", lit: "functionUnmute" },
            { tag: "IN extension", k: 2, reports: ["GPI/SWITCH/3/MODE:HOLD_ON", "GPI/SWITCH/3/FUNCTION:EXTEND"],
              tab: "#C46F0D", lit: "functionExtension" },
            { tag: "OUT mute on", k: 13, reports: ["GPI/LED/6/MODE:MUTE_ON"], tab: "#0DDB2C", lit: "functionMute" },
            { tag: "OUT mute off", k: 13, reports: ["GPI/LED/6/MODE:MUTE_OFF"], tab: "#22A1FF", lit: "functionUnmute" },
            { tag: "OUT extension", k: 13, reports: ["GPI/LED/6/FUNCTION:EXTEND"], tab: "#C46F0D", lit: "functionExtension" }
        ]
    }
    function test_terminalColours(data) {
        report(["GPI/CONTROL/FUNCTION:INDIVIDUAL"])
        openEditor()
        selectTerminal(data.k)
        report(data.reports)
        colorIs(item("terminalTab" + data.k).color, data.tab, "tab")
        var buttons = ["functionExtension", "functionToggle", "functionMute", "functionUnmute"]
        for (var i = 0; i < buttons.length; ++i)
            compare(item(buttons[i]).m_lit, buttons[i] === data.lit, buttons[i])
        compare(sim.items(), [])
    }

    function test_muteCells_data() {
        return [
            { tag: "IN 1, input 3", k: 0, cell: "muteCellIn2", key: "GPI/SWITCH/1/MUTE/IN3", mode: "GPI/SWITCH/1/MODE:TOGGLE",
              fill: "#898246" },
            { tag: "IN 5, output 16", k: 4, cell: "muteCellOut15", key: "GPI/SWITCH/5/MUTE/OUT16",
              mode: "GPI/SWITCH/5/MODE:HOLD_ON", fill: "#009617" },
            { tag: "OUT 2, input 1", k: 9, cell: "muteCellIn0", key: "GPI/LED/2/MUTE/IN1", mode: "GPI/LED/2/MODE:MUTE_OFF",
              fill: "#193652" },
            { tag: "OUT 8, output 7", k: 15, cell: "muteCellOut6", key: "GPI/LED/8/MUTE/OUT7", mode: "GPI/LED/8/MODE:MUTE_ON",
              fill: "#009617" }
        ]
    }
    function test_muteCells(data) {
        report(["GPI/CONTROL/FUNCTION:LOCAL", data.mode])
        openEditor()
        selectTerminal(data.k)
        var cell = item(data.cell)
        colorIs(cell.color, "white", "unset cell")
        mouseClick(cell)
        compare(sim.items(), [data.key + ":ON"])
        colorIs(cell.color, "white", "a click alone changes nothing shown")
        report([data.key + ":ON"])
        colorIs(cell.color, data.fill, "set cell")
        mouseClick(cell)
        compare(sim.items(), [data.key + ":OFF"])
    }

    // A target the device has not reported is neither set nor unset: dimmed
    // with "---"; a click asks to set it, and the report shows it.
    function test_unreportedCell() {
        sim.become("RP-53N", 48000)
        report(["PRIORITY/ID:\"\"", "GPI/CONTROL/FUNCTION:LOCAL", "GPI/SWITCH/1/FUNCTION:LOCAL",
                "GPI/SWITCH/1/MODE:HOLD_ON", "GPI/SWITCH/1/MUTE/IN1:ON", "GPI/SWITCH/1/MUTE/IN2:OFF"])
        openEditor()
        selectTerminal(0)
        colorIs(item("muteCellIn0").color, "#009617", "set cell")
        colorIs(item("muteCellIn1").color, "white", "unset cell")
        var cell = item("muteCellIn2")
        compare(cell.known, false)
        compare(cell.m_set, false)
        compare(UiWindow.item(testCase, cell, "cellText").text, "---")
        mouseClick(cell)
        compare(sim.items(), ["GPI/SWITCH/1/MUTE/IN3:ON"])
        report(["GPI/SWITCH/1/MUTE/IN3:ON"])
        colorIs(cell.color, "#009617", "set once reported")
        compare(UiWindow.item(testCase, cell, "cellText").text, "MUTE")
    }

    // A terminal whose function, or whose mode while local, the device has
    // not reported is white and lights no function button.
    function test_unreportedTerminal() {
        sim.become("RP-53N", 48000)
        report(["PRIORITY/ID:\"\"", "GPI/CONTROL/FUNCTION:INDIVIDUAL", "GPI/SWITCH/2/FUNCTION:LOCAL",
                "GPI/SWITCH/3/FUNCTION:EXTEND", "GPI/LED/1/FUNCTION:LOCAL"])
        openEditor()
        colorIs(item("terminalTab0").color, "white", "function unreported")
        colorIs(item("terminalTab1").color, "white", "local, mode unreported")
        colorIs(item("terminalTab2").color, "#C46F0D", "extension")
        colorIs(item("terminalTab8").color, "white", "LED local, mode unreported")
        var buttons = ["functionExtension", "functionToggle", "functionMute", "functionUnmute"]
        for (var k = 0; k < 2; ++k) {
            selectTerminal(k === 0 ? 1 : 8)
            for (var i = 0; i < buttons.length; ++i)
                compare(item(buttons[i]).m_lit, false, buttons[i])
        }
        report(["GPI/SWITCH/2/MODE:HOLD_ON", "GPI/LED/1/MODE:MUTE_OFF"])
        colorIs(item("terminalTab1").color, "#0DDB2C", "mode reported")
        colorIs(item("terminalTab8").color, "#22A1FF", "LED mode reported")
        verify(item("functionUnmute").m_lit)
        compare(sim.items(), [])
    }

    // Targets belong to a local terminal: while the device has not said
    // whether the terminal is local, none is shown; a set target's colour
    // waits for the terminal's mode.
    function test_targetsWaitForTheFunction() {
        sim.become("RP-53N", 48000)
        report(["PRIORITY/ID:\"\"", "GPI/CONTROL/FUNCTION:INDIVIDUAL", "GPI/SWITCH/1/MUTE/IN1:ON"])
        openEditor()
        selectTerminal(0)
        verify(!item("bottomArea").visible, "function unreported")
        verify(!item("extensionPanel").visible, "function unreported")
        report(["GPI/SWITCH/1/FUNCTION:LOCAL"])
        verify(item("bottomArea").visible, "reported local")
        colorIs(item("muteCellIn0").color, "#767676", "set, mode unreported")
        report(["GPI/SWITCH/1/MODE:HOLD_ON"])
        colorIs(item("muteCellIn0").color, "#009617", "set, mode reported")
        compare(sim.items(), [])
    }

    // 16 targets is the most a terminal mutes: the rest turn grey and a click
    // on one of them clears rather than sets.
    function test_fullTerminal() {
        var reports = ["GPI/CONTROL/FUNCTION:LOCAL"]
        for (var j = 1; j <= 10; ++j)
            reports.push("GPI/SWITCH/2/MUTE/IN" + j + ":ON")
        for (j = 1; j <= 6; ++j)
            reports.push("GPI/SWITCH/2/MUTE/OUT" + j + ":ON")
        report(reports)
        openEditor()
        selectTerminal(1)
        verify(popup.isMuteCountFull)
        colorIs(item("muteCellIn12").color, "#959595", "unset cell while full")
        colorIs(item("muteCellOut10").color, "#959595", "unset cell while full")
        mouseClick(item("muteCellIn12"))
        compare(sim.items(), ["GPI/SWITCH/2/MUTE/IN13:OFF"])
        sim.clear()
        mouseClick(item("muteCellIn0"))
        compare(sim.items(), ["GPI/SWITCH/2/MUTE/IN1:OFF"])
        report(["GPI/SWITCH/2/MUTE/IN1:OFF"])
        verify(!popup.isMuteCountFull)
        colorIs(item("muteCellIn12").color, "white", "unset cell once below 16")
        // Another terminal has its own count.
        selectTerminal(2)
        colorIs(item("muteCellIn12").color, "white", "other terminal")
    }

    function test_extensionAddress_data() {
        return [
            { tag: "unit 0, OUT 3", unit: 0, k: 10, text: "OUT #1-1 3" },
            { tag: "unit 37, IN 5", unit: 37, k: 4, text: "IN #3-6 5" },
            { tag: "unit 255, OUT 8", unit: 255, k: 15, text: "OUT #16-16 8" },
            // No number the device never gave.
            { tag: "unit never reported, IN 2", unit: null, k: 1, text: "IN #- 2" }
        ]
    }
    function test_extensionAddress(data) {
        report(["GPI/CONTROL/FUNCTION:EXTEND"])
        if (data.unit !== null)
            report(["DEVICE/UNITID:" + data.unit])
        openEditor()
        selectTerminal(data.k)
        verify(item("extensionPanel").visible)
        compare(item("extensionAddress").text, data.text)
    }

    // The terminal stays chosen while the editor is closed and opened again.
    function test_terminalKeptAcrossOpenings() {
        openEditor()
        compare(popup.currentIndex, 0)
        selectTerminal(11)
        mouseClick(item("closeButton"))
        tryCompare(popup, "visible", false)
        openEditor()
        compare(popup.currentIndex, 11)
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        compare(sim.items(), [])
    }

    // Without the edit right every editing control offers to request control
    // and sends nothing; tabs and the close button still work.
    function test_withoutEditRight_data() {
        return [
            { tag: "selector", control: "functionSelect" },
            { tag: "extension button", control: "functionExtension" },
            { tag: "local button", control: "functionMute" },
            { tag: "input cell", control: "muteCellIn4" },
            { tag: "output cell", control: "muteCellOut0" }
        ]
    }
    function test_withoutEditRight(data) {
        report(["GPI/CONTROL/FUNCTION:INDIVIDUAL"])
        openEditor()
        takeControl("CONSOLE-A")
        var request = UiWindow.item(testCase, win, "requestPopup")
        mouseClick(item(data.control))
        tryCompare(request, "opened", true)
        verify(!item("balloon").visible)
        compare(sim.items(), [])
        request.close()
        tryCompare(request, "visible", false)

        selectTerminal(9)
        mouseClick(item("closeButton"))
        tryCompare(popup, "visible", false)
        compare(sim.items(), [])
    }

    // Control taken by another controller while the balloon is open: its
    // choices no longer send.
    function test_editRightLostWithBalloonOpen() {
        openEditor()
        mouseClick(item("functionSelect"))
        verify(item("balloon").visible)
        takeControl("CONSOLE-A")
        mouseClick(item("btn_ALL Local"))
        tryCompare(UiWindow.item(testCase, win, "requestPopup"), "opened", true)
        compare(sim.items(), [])
    }
}
