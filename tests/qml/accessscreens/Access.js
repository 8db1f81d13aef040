.pragma library
.import "../common/Waits.js" as Waits
// Opening the two access screens as their openers do, and typing into them.

// The prompt for one device: title, opening text and callback first.
function openPrompt(testCase, win, title, text, callback) {
    var loader = testCase.findChild(win, "manualLoginScreenLoader")
    loader.m_text = title
    loader.m_data = text
    loader.m_callback_item = callback
    loader.active = true
    testCase.tryVerify(function () { return loader.status === 1 /* Loader.Ready */ }, Waits.ceilingMs, "prompt open")
    return loader
}

function openManagement(testCase, win) {
    var loader = testCase.findChild(win, "deviceManagerLoader")
    loader.active = true
    testCase.tryVerify(function () { return loader.status === 1 /* Loader.Ready */ }, Waits.ceilingMs, "management open")
    return loader
}

// The item with that name inside the loader's screen (names repeat across
// the window: the pop-ups have their own CANCEL).
function inside(testCase, loader, name) {
    var found = testCase.findChild(loader.item, name)
    testCase.verify(found, "no " + name + " in " + loader.objectName)
    return found
}

function focus(testCase, field) {
    testCase.mouseClick(field)
    testCase.tryVerify(function () { return field.activeFocus }, Waits.ceilingMs, field.objectName + " focused")
}

function typeText(testCase, t) {
    for (var i = 0; i < t.length; ++i)
        testCase.keyClick(t[i])
}

// edit: "keep", "replace" (select all, type), "erase" (select all,
// Backspace); then Enter ends the edit unless end is "escape".
function edit(testCase, field, how, typed, end) {
    if (how === "keep")
        return
    focus(testCase, field)
    field.selectAll()
    if (how === "erase")
        testCase.keyClick(0x01000003 /* Qt.Key_Backspace */)
    else
        typeText(testCase, typed)
    testCase.keyClick(end === "escape" ? 0x01000000 /* Qt.Key_Escape */ : 0x01000004 /* Qt.Key_Return */)
    testCase.verify(!field.activeFocus)
}
