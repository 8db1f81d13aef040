import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "PresetPage.js" as PresetPage
import "../common/Waits.js" as Waits
import "../common/Interruptions.js" as Interruptions

// The PRESET page over the real preset list: who may edit which slot, the
// name fields and the store entry, selection, recall timing, IMPORT, SORT,
// DELETE, EXPORT and names shown as plain text.
TestCase {
    id: testCase
    name: "PresetPage"
    when: windowShown

    property var win
    property var page

    // The after-recall pop-up as it opens and closes, recorded where it
    // happens: it closes itself soon after, sooner than a poll may come on a
    // busy machine.
    Connections {
        id: recallWatch
        target: null
        ignoreUnknownSignals: true
        property real openedAt: 0
        property real closedAt: 0
        property int opens: 0
        property var shown: [] // "title|name" of each opening
        function onOpened() {
            openedAt = Date.now()
            ++opens
            shown.push(inPopup("afterRecallPopup", "title").text + "|" + inPopup("afterRecallPopup", "nameText").text)
        }
        function onClosed() { closedAt = Date.now() }
    }

    // The after-recall pop-up stays until CLOSE (for this test's page only).
    function holdAfterRecall() {
        item("afterRecallTimer2").interval = Waits.ceilingMs
    }

    function init() {
        win = UiWindow.open(testCase)
        page = PresetPage.open(testCase, win)
    }

    function cleanup() {
        recallWatch.target = null
        recallWatch.openedAt = 0
        recallWatch.closedAt = 0
        recallWatch.opens = 0
        recallWatch.shown = []
        sim.virtualDevice(false)
        sim.report("PRIORITY/ID:\"\"")
        UiWindow.close(win, testCase)
        win = null
        page = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, page, name) }
    function row(i) { return item("slotRow" + i) }
    function inRow(i, name) { return UiWindow.item(testCase, row(i), name) }
    function popup(name) {
        return name === "requestPopup" ? UiWindow.item(testCase, win, name) : item(name)
    }
    function inPopup(popupName, name) {
        return UiWindow.item(testCase, popup(popupName).contentItem, name)
    }
    function holder(id) {
        sim.report("PRIORITY/ID:\"" + id + "\"")
        sim.clear()
    }
    function shownNames() {
        var names = []
        for (var i = 0; i < 10; ++i)
            names.push(inRow(i, "nameField").text)
        return names
    }
    function slotNumbers() {
        var numbers = []
        for (var i = 0; i < page.rows.length; ++i)
            numbers.push(page.rows[i].no)
        return numbers
    }

    function test_pageReadsSlotsWhenOpened() {
        var items = sim.items()
        verify(items.indexOf("PRESET/1/NAME") >= 0, items)
        verify(items.indexOf("PRESET/10/CLEARED") >= 0, items)
        PresetPage.fill({ 3: "Show A" })
        compare(shownNames(), ["", "", "Show A", "", "", "", "", "", "", ""])
        compare(UiWindow.item(testCase, inRow(2, "storeButton"), "label").text, "OVERWRITE")
        compare(UiWindow.item(testCase, inRow(6, "storeButton"), "label").text, "STORE")
        sim.clear()
        mouseClick(item("reloadButton"))
        verify(sim.items().indexOf("PRESET/1/NAME") >= 0, "reload reads the slots again")
    }

    // Slot 3 used, 5 used and locked, 7 empty, 8 not read (the device
    // refused its items); which pop-up or command a tap on each control
    // gives, with and without the edit right. A slot not read may hold a
    // preset: only storing is offered, as over a used one.
    function test_editRight_data() {
        var table = {
            "priority": {
                "empty":  { nameField: "edit", storeButton: "storePopup", recallButton: "none", lockButton: "none" },
                "used":   { nameField: "edit", storeButton: "storePopup", recallButton: "recallPopup", lockButton: "lock" },
                "locked": { nameField: "lockedPopup", storeButton: "lockedPopup", recallButton: "recallPopup", lockButton: "unlockPopup" },
                "unread": { nameField: "none", storeButton: "storePopup", recallButton: "none", lockButton: "none" }
            },
            "no priority": {
                "empty":  { nameField: "edit", storeButton: "storePopup", recallButton: "none", lockButton: "none" },
                "used":   { nameField: "requestPopup", storeButton: "requestPopup", recallButton: "requestPopup", lockButton: "requestPopup" },
                "locked": { nameField: "requestPopup", storeButton: "requestPopup", recallButton: "requestPopup", lockButton: "requestPopup" },
                "unread": { nameField: "none", storeButton: "requestPopup", recallButton: "none", lockButton: "none" }
            }
        }
        var slotOf = { "empty": 7, "used": 3, "locked": 5, "unread": 8 }
        var rows = []
        for (var right in table)
            for (var slot in table[right])
                for (var control in table[right][slot])
                    rows.push({ tag: right + ", " + slot + ", " + control, priority: right === "priority",
                                slot: slotOf[slot], control: control, action: table[right][slot][control] })
        return rows
    }

    function test_editRight(data) {
        PresetPage.fill({ 3: "Show A", 5: { name: "Kept", lock: true } }, [8])
        if (!data.priority)
            holder("CONSOLE-A")
        compare(page.priority, data.priority)
        var field = inRow(data.slot - 1, "nameField")
        mouseClick(inRow(data.slot - 1, data.control))
        var popups = ["requestPopup", "lockedPopup", "storePopup", "recallPopup", "unlockPopup"]
        for (var i = 0; i < popups.length; ++i)
            compare(popup(popups[i]).opened, popups[i] === data.action, popups[i])
        compare(field.activeFocus, data.action === "edit")
        compare(PresetPage.sets(), data.action === "lock" ? ["PRESET/3/LOCK:ON"] : [])
    }

    // A read the device refuses or never answers shows every slot unknown,
    // never free: "---", nothing to select, recall or lock, and a store
    // asks as over a used slot. A later read that answers shows the slots.
    function test_unreadSlots() {
        PresetPage.fill({ 3: "Show A" })
        mouseClick(item("reloadButton"))
        PresetPage.fill({}, [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])
        for (var i = 0; i < 10; ++i) {
            compare(inRow(i, "nameField").text, "", "row " + i)
            verify(inRow(i, "unknownText").visible, "row " + i)
            compare(UiWindow.item(testCase, inRow(i, "storeButton"), "label").text, "OVERWRITE")
            verify(!inRow(i, "selectBox").enabled && !inRow(i, "recallButton").enabled
                   && !inRow(i, "lockButton").enabled, "row " + i)
        }
        mouseClick(item("allSelectBox"))
        verify(!page.allSelectMark)
        mouseClick(item("deleteButton"))
        mouseClick(item("exportButton"))
        verify(!popup("deletePopup").opened && !popup("exportPopup").opened)
        verify(!item("importButton").enabled)

        mouseClick(inRow(2, "storeButton"))
        tryVerify(function () { return popup("storePopup").opened })
        compare(inPopup("storePopup", "title").text, "OVERWRITE?")
        compare(inPopup("storePopup", "storeNameField").text, "PRESET 3")
        mouseClick(inPopup("storePopup", "storeConfirmButton"))
        compare(PresetPage.sets(), ["PRESET/SAVE:3", "PRESET/3/NAME:\"PRESET 3\""])

        PresetPage.fill({ 3: "Show A" })
        verify(!inRow(2, "unknownText").visible)
        compare(inRow(2, "nameField").text, "Show A")
        compare(UiWindow.item(testCase, inRow(6, "storeButton"), "label").text, "STORE")
    }

    // ALL SELECT and IMPORT count only what the device reported: a slot not
    // read is neither selected nor a free slot to import into.
    function test_unreadSlotsInCounts() {
        var slots = {}
        for (var n = 1; n <= 9; ++n)
            slots[n] = "P" + n
        PresetPage.fill(slots, [10])
        verify(!item("importButton").enabled)
        mouseClick(item("allSelectBox"))
        compare(page.rows.filter(function (r) { return r.selected }).length, 9)
        verify(!page.rows[9].selected)
    }

    function test_controlTakenWhileEditing() {
        PresetPage.fill({ 3: "Show A" })
        var field = inRow(2, "nameField")
        PresetPage.type(testCase, field, "New")
        holder("CONSOLE-A")
        verify(!field.activeFocus)
        compare(field.text, "Show A")
        compare(PresetPage.sets(), [])
        verify(!UiWindow.item(testCase, win, "focusRobber").visible)
    }

    // A half-typed name survives a control request and another application,
    // and a list read meanwhile that leaves its slot as it was: nothing is
    // sent, and Enter once the focus is back sends the whole name.
    function test_nameHeldOverInterruption_data() { return Interruptions.ways }

    function test_nameHeldOverInterruption(data) {
        PresetPage.fill({ 3: "Show A" })
        var field = inRow(2, "nameField")
        PresetPage.type(testCase, field, "Sho")
        var away = Interruptions.begin(testCase, win, data.way)
        verify(!field.activeFocus)
        PresetPage.fill({ 3: "Show A", 5: "Stored elsewhere" })
        compare(field.text, "Sho")
        compare(PresetPage.sets(), [])
        Interruptions.end(testCase, win, away)
        tryVerify(function () { return field.activeFocus }, 5000, "focus back")
        keyClick("w")
        keyClick(Qt.Key_Return)
        compare(PresetPage.sets(), ["PRESET/3/NAME:\"Show\""])
    }

    // A new name of its own slot, read while the edit is held, replaces the
    // typed text: Enter then sends nothing.
    function test_heldNameTakesItsOwnNewName() {
        PresetPage.fill({ 3: "Show A" })
        var field = inRow(2, "nameField")
        PresetPage.type(testCase, field, "Sho")
        var away = Interruptions.begin(testCase, win, "window")
        PresetPage.fill({ 3: "Show C" })
        compare(field.text, "Show C")
        Interruptions.end(testCase, win, away)
        tryVerify(function () { return field.activeFocus }, 5000, "focus back")
        keyClick(Qt.Key_Return)
        compare(PresetPage.sets(), [])
        compare(field.text, "Show C")
    }

    function test_unlock() {
        PresetPage.fill({ 5: { name: "Kept", lock: true } })
        mouseClick(inRow(4, "lockButton"))
        mouseClick(inPopup("unlockPopup", "unlockConfirmButton"))
        compare(PresetPage.sets(), ["PRESET/5/LOCK:OFF"])
        verify(!popup("unlockPopup").visible)
    }

    // A used slot's field: what each way of ending an edit sends and shows.
    function test_nameFieldEnds_data() {
        return [
            { tag: "emptied, Enter", typed: "", end: "enter", shown: "Show A", sent: [] },
            { tag: "emptied, click elsewhere", typed: "", end: "away", shown: "Show A", sent: [] },
            { tag: "changed, Escape", typed: "New", end: "escape", shown: "Show A", sent: [] },
            { tag: "unchanged, Enter", typed: "Show A", end: "enter", shown: "Show A", sent: [] },
            { tag: "changed, Enter", typed: "New", end: "enter", shown: "New",
              sent: ["PRESET/3/NAME:\"New\""] },
            { tag: "changed, click elsewhere", typed: "New", end: "away", shown: "New",
              sent: ["PRESET/3/NAME:\"New\""] },
        ]
    }

    function test_nameFieldEnds(data) {
        PresetPage.fill({ 3: "Show A" })
        var field = inRow(2, "nameField")
        PresetPage.type(testCase, field, data.typed)
        if (data.end === "enter")
            keyClick(Qt.Key_Return)
        else if (data.end === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(item("allSelectBox"))
        verify(!field.activeFocus)
        compare(field.text, data.shown)
        compare(PresetPage.sets(), data.sent)
        verify(!popup("storePopup").opened)
        verify(!page.allSelectMark, "the click that ended the edit did nothing else")
    }

    // Enter in an empty slot's field proposes a name in the store pop-up.
    function test_emptySlotEnter_data() {
        return [
            { tag: "nothing typed, STORE", typed: "", proposed: "PRESET 7", button: "storeConfirmButton",
              sent: ["PRESET/SAVE:7", "PRESET/7/NAME:\"PRESET 7\""] },
            { tag: "typed, STORE", typed: "Live", proposed: "Live", button: "storeConfirmButton",
              sent: ["PRESET/SAVE:7", "PRESET/7/NAME:\"Live\""] },
            { tag: "typed, CANCEL", typed: "Live", proposed: "Live", button: "storeCancelButton", sent: [] },
        ]
    }

    function test_emptySlotEnter(data) {
        PresetPage.fill({ 3: "Show A" })
        var field = inRow(6, "nameField")
        compare(field.text, "")
        PresetPage.type(testCase, field, data.typed)
        keyClick(Qt.Key_Return)
        var store = popup("storePopup")
        tryVerify(function () { return store.opened })
        compare(inPopup("storePopup", "title").text, "STORE")
        compare(inPopup("storePopup", "storeConfirmButton").m_text, "STORE")
        compare(inPopup("storePopup", "storeNameField").text, data.proposed)
        mouseClick(inPopup("storePopup", data.button))
        verify(!store.visible)
        compare(PresetPage.sets(), data.sent)
        // Either way the slot shows what the device has until it reports.
        compare(field.text, "")
        if (data.button === "storeCancelButton")
            verify(sim.items().indexOf("PRESET/7/CLEARED") >= 0, "CANCEL reads the slots again")
    }

    // The slot's field and the store entry keep what the device gets: no
    // double quote, at most 96 characters, never empty.
    function test_nameRules_data() {
        var full = ""
        for (var i = 0; i < 96; ++i)
            full += String.fromCharCode(97 + i % 26)
        return [
            { tag: "slot field, quote", entry: "slot", typed: "Show \"A\"", shown: "Show A" },
            { tag: "slot field, 97th character", entry: "slot", typed: full + "Z", shown: full },
            { tag: "store entry, quote", entry: "store", typed: "Show \"A\"", shown: "Show A" },
            { tag: "store entry, 97th character", entry: "store", typed: full + "Z", shown: full },
        ]
    }

    function test_nameRules(data) {
        PresetPage.fill({ 1: "Old" })
        if (data.entry === "slot") {
            PresetPage.type(testCase, inRow(0, "nameField"), data.typed)
            compare(inRow(0, "nameField").text, data.shown)
            keyClick(Qt.Key_Return)
            compare(PresetPage.sets(), ["PRESET/1/NAME:\"" + data.shown + "\""])
            return
        }
        mouseClick(inRow(2, "storeButton"))
        var entry = inPopup("storePopup", "storeNameField")
        compare(entry.text, "PRESET 3")
        PresetPage.type(testCase, entry, data.typed)
        compare(entry.text, data.shown)
        mouseClick(inPopup("storePopup", "storeConfirmButton"))
        compare(PresetPage.sets(), ["PRESET/SAVE:3", "PRESET/3/NAME:\"" + data.shown + "\""])
    }

    function test_storeRefusesAnEmptyName() {
        PresetPage.fill({ 3: "Show A" })
        mouseClick(inRow(2, "storeButton"))
        compare(inPopup("storePopup", "title").text, "OVERWRITE?")
        var entry = inPopup("storePopup", "storeNameField")
        compare(entry.text, "Show A")
        PresetPage.type(testCase, entry, "")
        var confirm = inPopup("storePopup", "storeConfirmButton")
        compare(confirm.m_text, "OVERWRITE")
        mouseClick(confirm)
        compare(PresetPage.sets(), [])
        verify(popup("storePopup").opened)
    }

    function test_allSelect() {
        PresetPage.fill({ 2: "A", 5: "B" })
        var box = item("allSelectBox")
        mouseClick(box)
        verify(page.allSelectMark)
        verify(UiWindow.item(testCase, box, "checkMark").visible)
        compare(page.rows.map(function (r) { return r.selected }),
                [false, true, false, false, true, false, false, false, false, false])
        verify(page.isNoOneSelected)
        mouseClick(box)
        verify(!page.allSelectMark)
        verify(!UiWindow.item(testCase, box, "checkMark").visible)
        verify(!page.isNoOneSelected)
        compare(page.rows.filter(function (r) { return r.selected }).length, 0)
    }

    function test_allSelectWithoutUsedSlot() {
        PresetPage.fill({})
        mouseClick(item("allSelectBox"))
        verify(!page.allSelectMark)
        verify(!page.isNoOneSelected)
    }

    function test_singleSelectionsLeaveTheMark() {
        PresetPage.fill({ 2: "A", 5: "B" })
        mouseClick(inRow(1, "selectBox"))
        verify(page.isNoOneSelected)
        mouseClick(inRow(4, "selectBox"))
        verify(page.rows[1].selected && page.rows[4].selected)
        verify(!page.allSelectMark)
        // An empty slot cannot be selected.
        mouseClick(inRow(0, "selectBox"))
        verify(!page.rows[0].selected)
        mouseClick(inRow(1, "selectBox"))
        verify(!page.rows[1].selected)
        verify(page.isNoOneSelected)
        mouseClick(inRow(4, "selectBox"))
        verify(!page.isNoOneSelected)
    }

    function test_readKeepsTheMark() {
        PresetPage.fill({ 2: "A" })
        mouseClick(item("allSelectBox"))
        PresetPage.fill({ 2: "A" })
        verify(!page.rows[1].selected, "a new read builds new rows")
        verify(!page.isNoOneSelected)
        verify(page.allSelectMark)
    }

    function test_deleteAndExportHideTheMark_data() {
        return [
            { tag: "delete", button: "deleteButton", popup: "deletePopup", confirm: "deleteConfirmButton",
              sets: ["PRESET/2/CLEAR:EXE", "PRESET/5/CLEAR:EXE"], marker: "" },
            { tag: "export", button: "exportButton", popup: "exportPopup", confirm: "exportConfirmButton",
              sets: [], marker: "GET APPINTERNAL/SHOWBUSY:EXPORTCOMPLETED" },
        ]
    }

    function test_deleteAndExportHideTheMark(data) {
        PresetPage.fill({ 2: "A", 5: "B" })
        mouseClick(item("allSelectBox"))
        mouseClick(item(data.button))
        verify(popup(data.popup).opened)
        mouseClick(inPopup(data.popup, data.confirm))
        verify(!popup(data.popup).visible)
        verify(!page.allSelectMark)
        compare(PresetPage.sets(), data.sets)
        if (data.marker !== "")
            verify(sim.sent().indexOf(data.marker) >= 0, sim.sent())
    }

    function test_nothingSelected_data() {
        return [
            { tag: "delete", button: "deleteButton", popup: "deletePopup", title: "DELETE", selected: "DELETE?",
              confirm: "deleteConfirmButton", cancel: "deleteCancelButton" },
            { tag: "export", button: "exportButton", popup: "exportPopup", title: "", selected: "",
              confirm: "exportConfirmButton", cancel: "exportCancelButton" },
        ]
    }

    function test_nothingSelected(data) {
        PresetPage.fill({ 3: "Show A" })
        mouseClick(item(data.button))
        verify(popup(data.popup).opened)
        compare(inPopup(data.popup, "title").text, data.title)
        verify(inPopup(data.popup, "selectPresetText").visible)
        var confirm = inPopup(data.popup, data.confirm)
        if (data.tag === "delete") {
            verify(!confirm.visible, "only CANCEL is offered")
            mouseClick(inPopup(data.popup, data.cancel))
        } else {
            mouseClick(confirm)
        }
        verify(!popup(data.popup).visible)
        compare(sim.sent(), [])
        // With a slot selected the pop-up offers its action.
        mouseClick(inRow(2, "selectBox"))
        mouseClick(item(data.button))
        compare(inPopup(data.popup, "title").text, data.selected)
        verify(!inPopup(data.popup, "selectPresetText").visible)
        verify(inPopup(data.popup, data.confirm).visible)
    }

    function test_emptyListOpensNoDeleteOrExport() {
        PresetPage.fill({})
        mouseClick(item("deleteButton"))
        mouseClick(item("exportButton"))
        verify(!popup("deletePopup").opened)
        verify(!popup("exportPopup").opened)
    }

    function test_deleteWithoutControlRequestsIt() {
        PresetPage.fill({ 3: "Show A" })
        holder("CONSOLE-A")
        mouseClick(item("deleteButton"))
        verify(popup("requestPopup").opened)
        verify(!popup("deletePopup").opened)
    }

    function test_recallTiming() {
        PresetPage.fill({ 3: "Show A" })
        mouseClick(inRow(2, "recallButton"))
        compare(inPopup("recallPopup", "nameText").text, "Show A")
        var after = popup("afterRecallPopup")
        recallWatch.target = after
        mouseClick(inPopup("recallPopup", "recallConfirmButton"))
        var recalledAt = Date.now()
        compare(PresetPage.sets(), ["PRESET/LOAD:3 CID:PRESETLOAD"])
        sim.report("CID:PRESETLOAD")
        verify(!popup("recallPopup").visible)
        verify(!after.visible, "not at once")
        tryVerify(function () { return recallWatch.openedAt > 0 }, Waits.ceilingMs)
        verify(recallWatch.openedAt - recalledAt >= timing.recallOpenMs * 0.9,
               "opened after " + (recallWatch.openedAt - recalledAt) + " ms")
        compare(recallWatch.shown, ["Recall Completed|Show A"])
        tryVerify(function () { return recallWatch.closedAt > 0 }, Waits.ceilingMs)
        verify(recallWatch.closedAt - recallWatch.openedAt >= timing.recallCloseMs * 0.9,
               "closed after " + (recallWatch.closedAt - recallWatch.openedAt) + " ms")

        // CLOSE ends it earlier, and its timer with it.
        holdAfterRecall()
        mouseClick(inRow(2, "recallButton"))
        mouseClick(inPopup("recallPopup", "recallConfirmButton"))
        sim.report("CID:PRESETLOAD")
        tryVerify(function () { return recallWatch.opens === 2 }, Waits.ceilingMs)
        verify(item("afterRecallTimer2").running)
        mouseClick(inPopup("afterRecallPopup", "afterRecallCloseButton"))
        verify(!after.visible)
        verify(!item("afterRecallTimer2").running)
    }

    // Each recall shows one outcome. "Recall Completed" only once the device
    // answered the recall's line cleanly; a refusal (its tag comes back with
    // an error suffix, or its item is refused ahead of the tag), a
    // connection that ends first, or a reply guard that runs out fail it,
    // and a late answer changes nothing. A refused recall claims no match
    // with the preset. The pop-up waits for the outcome past its open delay,
    // and the next recall shows its own.
    function test_recallOutcome_data() {
        return [
            { tag: "answered", end: "answer", late: false, title: "Recall Completed", match: true },
            { tag: "answered after the open delay", end: "answer", late: true, title: "Recall Completed", match: true },
            { tag: "refused", end: "refuse", late: false, title: "Recall Failed", match: false },
            { tag: "refused after the open delay", end: "refuse", late: true, title: "Recall Failed", match: false },
            { tag: "item refused", end: "refuseItem", late: false, title: "Recall Failed", match: false },
            { tag: "item refused after the open delay", end: "refuseItem", late: true, title: "Recall Failed", match: false },
            { tag: "connection ended first", end: "disconnect", late: false, title: "Recall Failed" },
            { tag: "connection ended after the open delay", end: "disconnect", late: true, title: "Recall Failed" },
            { tag: "no answer within the guard", end: "timeout", late: true, title: "Recall Failed" },
        ]
    }

    function endRecall(how) {
        if (how === "answer")
            sim.report("CID:PRESETLOAD")
        else if (how === "refuse")
            sim.report("CID:PRESETLOAD:ERR1")
        else if (how === "refuseItem") {
            sim.report("PRESET/LOAD:ERR1")
            sim.report("CID:PRESETLOAD")
        } else if (how === "disconnect")
            sim.clientNotice("YKNOTICE_CB_TCPDISCONNECTED", "")
        else
            sim.clientNotice("YKNOTICE_CB_TCPTIMEOUT", "") // what the client raises when its guard runs out
    }

    function test_recallOutcome(data) {
        PresetPage.fill({ 3: "Show A", 5: "Show B" })
        sim.report("PRESET/CMP:DIFF")
        var after = popup("afterRecallPopup")
        recallWatch.target = after
        holdAfterRecall()
        mouseClick(inRow(2, "recallButton"))
        mouseClick(inPopup("recallPopup", "recallConfirmButton"))
        if (data.late) {
            tryVerify(function () { return !item("afterRecallTimer").running }, Waits.ceilingMs)
            verify(!after.visible, "waits for the device")
        }
        verify(presetyk.compare, "a recall claims a match at once")
        endRecall(data.end)
        tryVerify(function () { return recallWatch.opens === 1 }, Waits.ceilingMs)
        compare(recallWatch.shown, [data.title + "|Show A"])
        if (data.match !== undefined)
            compare(presetyk.compare, data.match)
        sim.report("CID:PRESETLOAD")
        sim.report("CID:PRESETLOAD:ERR1")
        compare(inPopup("afterRecallPopup", "title").text, data.title)
        mouseClick(inPopup("afterRecallPopup", "afterRecallCloseButton"))
        tryVerify(function () { return !after.visible })
        compare(recallWatch.opens, 1)

        PresetPage.fill({ 3: "Show A", 5: "Show B" })
        mouseClick(inRow(4, "recallButton"))
        mouseClick(inPopup("recallPopup", "recallConfirmButton"))
        compare(PresetPage.sets(), ["PRESET/LOAD:5 CID:PRESETLOAD"])
        sim.report("CID:PRESETLOAD")
        tryVerify(function () { return recallWatch.opens === 2 }, Waits.ceilingMs)
        compare(recallWatch.shown[1], "Recall Completed|Show B")
        mouseClick(inPopup("afterRecallPopup", "afterRecallCloseButton"))
    }

    // A recall that could not go out (its slot was cleared while the operator
    // confirmed it) fails under its own name after the open delay, even while
    // an earlier recall still waits: that one's answer shows nothing more.
    function test_unsentRecallFailsUnderItsOwnName() {
        PresetPage.fill({ 3: "Show A", 5: "Show B" })
        var after = popup("afterRecallPopup")
        recallWatch.target = after
        holdAfterRecall()
        mouseClick(inRow(2, "recallButton"))
        mouseClick(inPopup("recallPopup", "recallConfirmButton"))
        compare(PresetPage.sets(), ["PRESET/LOAD:3 CID:PRESETLOAD"])
        mouseClick(inRow(4, "recallButton"))
        compare(inPopup("recallPopup", "nameText").text, "Show B")
        PresetPage.fill({ 3: "Show A" })
        verify(popup("recallPopup").opened)
        mouseClick(inPopup("recallPopup", "recallConfirmButton"))
        compare(PresetPage.sets(), [])
        tryVerify(function () { return recallWatch.opens === 1 }, Waits.ceilingMs)
        compare(recallWatch.shown, ["Recall Failed|Show B"])
        sim.report("CID:PRESETLOAD")
        compare(inPopup("afterRecallPopup", "title").text, "Recall Failed")
        compare(recallWatch.opens, 1)
        mouseClick(inPopup("afterRecallPopup", "afterRecallCloseButton"))
    }

    // A rename the device did not take reads back unchanged: the slot shows
    // its stored name again after the list read.
    function test_refusedRenameShowsOldName() {
        PresetPage.fill({ 3: "Show A" })
        var field = inRow(2, "nameField")
        PresetPage.type(testCase, field, "Show B")
        keyClick(Qt.Key_Return)
        compare(PresetPage.sets(), ["PRESET/3/NAME:\"Show B\""])
        compare(field.text, "Show B")
        PresetPage.fill({ 3: "Show A" })
        compare(field.text, "Show A")
    }

    // The two options flip one value of the reported mode; the marks wait
    // for the device.
    function test_recallOptions_data() {
        return [
            { tag: "none, network", mode: "KEEP_NONE", check: "keepNetworkCheck", marks: [false, false],
              sent: "PRESET/IMPORTMODE:KEEP_NETWORK" },
            { tag: "none, name", mode: "KEEP_NONE", check: "keepNameCheck", marks: [false, false],
              sent: "PRESET/IMPORTMODE:KEEP_NAME" },
            { tag: "all, network", mode: "KEEP_ALL", check: "keepNetworkCheck", marks: [true, true],
              sent: "PRESET/IMPORTMODE:KEEP_NAME" },
            { tag: "name, name", mode: "KEEP_NAME", check: "keepNameCheck", marks: [false, true],
              sent: "PRESET/IMPORTMODE:KEEP_NONE" },
            // Neither half is known: nothing to flip.
            { tag: "not reported, network", mode: "", check: "keepNetworkCheck", marks: [false, false], sent: "" },
            { tag: "refused, name", mode: "ERR1", check: "keepNameCheck", marks: [false, false], sent: "" },
        ]
    }

    function test_recallOptions(data) {
        PresetPage.fill({ 3: "Show A" })
        if (data.mode !== "")
            sim.report("PRESET/IMPORTMODE:" + data.mode)
        mouseClick(inRow(2, "recallButton"))
        var checks = ["keepNetworkCheck", "keepNameCheck"]
        for (var i = 0; i < 2; ++i)
            compare(UiWindow.item(testCase, inPopup("recallPopup", checks[i]), "checkMark").visible,
                    data.marks[i], checks[i])
        mouseClick(inPopup("recallPopup", data.check))
        compare(PresetPage.sets(), data.sent === "" ? [] : [data.sent])
        compare(UiWindow.item(testCase, inPopup("recallPopup", data.check), "checkMark").visible,
                data.marks[checks.indexOf(data.check)])
        verify(popup("recallPopup").opened)
    }

    // Control taken by another controller while the pop-up is open: an
    // option is a device setting, so a tap only offers the request.
    function test_recallOptionsWithoutControl_data() {
        return [{ tag: "network", check: "keepNetworkCheck" }, { tag: "name", check: "keepNameCheck" }]
    }

    function test_recallOptionsWithoutControl(data) {
        PresetPage.fill({ 3: "Show A" })
        sim.report("PRESET/IMPORTMODE:KEEP_NONE")
        mouseClick(inRow(2, "recallButton"))
        tryVerify(function () { return popup("recallPopup").opened })
        holder("CONSOLE-A")
        mouseClick(inPopup("recallPopup", data.check))
        compare(PresetPage.sets(), [])
        tryVerify(function () { return popup("requestPopup").opened })
        compare(UiWindow.item(testCase, inPopup("recallPopup", data.check), "checkMark").visible, false)
    }

    function test_import_data() {
        return [
            { tag: "nine used", used: 9, priority: true, enabled: true },
            { tag: "ten used", used: 10, priority: true, enabled: false },
            { tag: "nine used, no control", used: 9, priority: false, enabled: false },
        ]
    }

    function test_import(data) {
        var slots = {}
        for (var n = 1; n <= data.used; ++n)
            slots[n] = "P" + n
        PresetPage.fill(slots)
        if (!data.priority)
            holder("CONSOLE-A")
        var button = item("importButton")
        compare(button.enabled, data.enabled)
        var loader = item("importFilesScreenLoader")
        verify(!loader.active)
        mouseClick(button)
        compare(loader.active, data.enabled)
        if (data.enabled)
            verify(String(loader.source).endsWith("ExportedFilesScreen.qml"), loader.source)
    }

    function test_sortTwice() {
        PresetPage.fill({ 1: "b", 2: "a", 4: "C" })
        mouseClick(item("sortButton"))
        verify(presetyk.isSorted)
        compare(slotNumbers(), [4, 2, 1, 3, 5, 6, 7, 8, 9, 10])
        compare(shownNames().slice(0, 4), ["C", "a", "b", ""])
        mouseClick(item("sortButton"))
        verify(!presetyk.isSorted)
        compare(slotNumbers(), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])
        compare(shownNames().slice(0, 4), ["b", "a", "", "C"])
    }

    function test_exportPreview_data() {
        return [
            { tag: "virtual device", virtual: true, word: "Virtual RP-53N" },
            { tag: "device", virtual: false, word: "Stage-Box" },
        ]
    }

    function test_exportPreview(data) {
        sim.virtualDevice(data.virtual)
        sim.report("DEVICE/DANTENAME:\"Stage-Box\"")
        PresetPage.fill({ 3: "Show A", 5: "B" })
        mouseClick(inRow(4, "selectBox"))
        mouseClick(inRow(2, "selectBox"))
        mouseClick(item("exportButton"))
        compare(inPopup("exportPopup", "previewName0").text, "Show A")
        compare(inPopup("exportPopup", "previewFile0").text, data.word + "_Show A.r53p")
        compare(inPopup("exportPopup", "previewName1").text, "B")
        compare(inPopup("exportPopup", "previewFile1").text, data.word + "_B.r53p")
        verify(!testCase.findChild(popup("exportPopup").contentItem, "previewFile2"))
        verify(!inPopup("exportPopup", "selectPresetText").visible)
        var dir = inPopup("exportPopup", "exportDirText").text
        compare(dir.replace("\n", ""), exportedFile.dirName)
        verify(dir.indexOf("\nKELDRON") > 0, dir)
    }

    // Every text item holding the marker, from the window down.
    function textsHolding(marker) {
        var found = []
        function walk(node) {
            if (node.text !== undefined && String(node.text).indexOf(marker) >= 0)
                found.push(node)
            for (var i = 0; i < node.children.length; ++i)
                walk(node.children[i])
        }
        walk(win.contentItem)
        return found
    }

    function plainTextCount(texts) {
        var n = 0
        for (var i = 0; i < texts.length; ++i) {
            if (texts[i].textFormat === undefined)
                continue // a text field: always plain
            compare(texts[i].textFormat, Text.PlainText, texts[i].objectName)
            ++n
        }
        return n
    }

    function test_namesArePlainText() {
        var marker = "<b>x</b>"
        PresetPage.fill({ 1: marker })
        compare(inRow(0, "nameField").text, marker)
        mouseClick(inRow(0, "recallButton"))
        compare(inPopup("recallPopup", "nameText").text, marker)
        verify(plainTextCount(textsHolding(marker)) >= 1)
        mouseClick(inPopup("recallPopup", "recallCancelButton"))
        mouseClick(inRow(0, "selectBox"))
        mouseClick(item("exportButton"))
        compare(inPopup("exportPopup", "previewName0").text, marker)
        verify(plainTextCount(textsHolding(marker)) >= 2)
        compare(inPopup("exportPopup", "exportDirText").textFormat, Text.PlainText)
    }
}
