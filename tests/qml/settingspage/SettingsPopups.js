// Helpers of the pop-up tests of the SETTINGS page.
//
//   page = SettingsPopups.openPage(testCase, win)
//   popup = SettingsPopups.popup(testCase, page, "gpioPopup")
//   SettingsPopups.report(["GPI/CONTROL/FUNCTION:LOCAL"])   // then sim.clear()

.import "SettingsPage.js" as SettingsPage

// The stage box logs in and its SETTINGS tab is chosen.
function openPage(testCase, win, model) {
    return SettingsPage.open(testCase, win, model)
}

// The pop-up object itself; a plain look-up by name can meet its visual item.
function popup(testCase, page, name) {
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
    testCase.verify(found, "no pop-up named " + name)
    return found
}

// Device reports; whatever the models answer with is forgotten.
function report(tokens) {
    for (var i = 0; i < tokens.length; ++i)
        sim.report(tokens[i])
    sim.clear()
}

// Every Text under item whose text holds marker; fails on a rich one.
function verifyPlain(testCase, item, marker, what) {
    var hits = 0
    function walk(o) {
        if (!o)
            return
        if (o.textFormat !== undefined && o.text !== undefined && String(o.text).indexOf(marker) >= 0) {
            testCase.compare(o.textFormat, Qt.PlainText, what + ": " + o.objectName + " shows rich text")
            ++hits
        }
        var kids = o.children || []
        for (var i = 0; i < kids.length; ++i)
            walk(kids[i])
    }
    walk(item)
    return hits
}

// Opens a list's pop-up and clicks its item, as a pointer would.
function choose(testCase, list, index) {
    SettingsPage.choose(testCase, list, index)
}

// Clicks a box to focus its field, replaces the text by typing, then
// presses key (if any).
function type(testCase, box, text, key) {
    var field = box.m_field
    testCase.mouseClick(box)
    testCase.verify(field.activeFocus, box.objectName + " focused")
    field.selectAll()
    testCase.keyClick(Qt.Key_Delete)
    for (var i = 0; i < text.length; ++i)
        testCase.keyClick(text.charAt(i))
    if (key !== undefined)
        testCase.keyClick(key)
}
