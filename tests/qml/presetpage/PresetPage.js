.import "../common/Waits.js" as Waits
// Opens the PRESET page as the operator does and feeds it slot reads.
//
//   page = PresetPage.open(testCase, win)
//   PresetPage.fill({ 3: "Show A", 5: { name: "Old", lock: true } })
//   PresetPage.fill({ 3: "Show A" }, [8])    // slot 8's items refused
//   compare(PresetPage.sets(), ["PRESET/SAVE:3", ...])

.import "../common/UiWindow.js" as UiWindow

function open(testCase, win) {
    sim.become("RP-53N", 48000)
    sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
    UiWindow.item(testCase, win, "mu").setVisible(true)
    // Selecting a device folds the browser away; nothing selects one here.
    UiWindow.item(testCase, win, "huExpandButton").m_expand = false
    testCase.mouseClick(UiWindow.item(testCase, win, "tab_PRESET"))
    var ms = UiWindow.item(testCase, win, "ms")
    testCase.tryVerify(function () {
        return ms.msloader.item !== null && ms.msloader.item.objectName === "page_PRESET"
    }, 5000, "preset page shown")
    // The slots are read once the page's first frame is out.
    testCase.tryVerify(function () { return sim.items().indexOf("PRESET/1/NAME") >= 0 }, Waits.ceilingMs, "slots read")
    return ms.msloader.item
}

// One completed list read: the slots given are used (a name, or
// {name, lock}), the ones in unread refused by the device, every other
// one empty.
function fill(slots, unread) {
    for (var n = 1; n <= 10; ++n) {
        if (unread !== undefined && unread.indexOf(n) >= 0) {
            sim.report("PRESET/" + n + "/NAME:ERR1")
            sim.report("PRESET/" + n + "/LOCK:ERR1")
            sim.report("PRESET/" + n + "/CLEARED:ERR1")
            continue
        }
        var slot = slots[n]
        var used = slot !== undefined
        var name = !used ? "" : (typeof slot === "string" ? slot : slot.name)
        var lock = used && typeof slot === "object" && slot.lock === true
        sim.report("PRESET/" + n + "/NAME:\"" + name + "\"")
        sim.report("PRESET/" + n + "/LOCK:" + (lock ? "ON" : "OFF"))
        sim.report("PRESET/" + n + "/CLEARED:" + (used ? "FALSE" : "TRUE"))
    }
    sim.report("CID:PRESETGET")
    sim.clear()
}

// The SET items queued since the last sim.clear() (busy markers and list
// reads left out).
function sets() {
    var result = []
    var lines = sim.sent()
    for (var i = 0; i < lines.length; ++i) {
        if (lines[i].indexOf("SET ") === 0)
            result.push(lines[i].slice(4))
    }
    return result
}

// Focuses a field with a click (a second one when the first only ended
// another edit), then types into it, replacing its text unless keep.
function type(testCase, field, text, keep) {
    testCase.mouseClick(field)
    if (!field.activeFocus)
        testCase.mouseClick(field)
    testCase.verify(field.activeFocus, field.objectName + " focused")
    if (!keep) {
        field.selectAll()
        testCase.keyClick(Qt.Key_Delete)
    }
    for (var i = 0; i < text.length; ++i)
        testCase.keyClick(text.charAt(i))
}
