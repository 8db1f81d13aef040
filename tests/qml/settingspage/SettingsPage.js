.import "../common/Waits.js" as Waits
// Opens the SETTINGS page as the operator does: the stage box logs in, the
// tab bar chooses its tabs, the SETTINGS tab is pressed.
//
//   page = SettingsPage.open(testCase, win)          // RP-53N at 48 kHz
//   page = SettingsPage.open(testCase, win, "ZN-7K")
//   SettingsPage.choose(testCase, list, 1)            // picks item 1 of a list

.import "../common/UiWindow.js" as UiWindow

function open(testCase, win, model) {
    sim.become(model === undefined ? "RP-53N" : model, 48000)
    sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
    var mu = UiWindow.item(testCase, win, "mu")
    mu.setVisible(true)
    // Selecting a device folds the browser away; nothing selects one here.
    UiWindow.item(testCase, win, "huExpandButton").m_expand = false
    testCase.mouseClick(UiWindow.item(testCase, win, "tab_SETTINGS"))
    var ms = UiWindow.item(testCase, win, "ms")
    testCase.tryVerify(function () {
        return ms.msloader.item !== null && ms.msloader.item.objectName === "page_SETTINGS"
    }, 5000, "settings page shown")
    sim.clear()
    return ms.msloader.item
}

// Opens a list's pop-up and clicks its item, as a pointer would.
function choose(testCase, list, index) {
    testCase.mouseClick(list)
    testCase.tryVerify(function () { return list.popup.opened }, Waits.ceilingMs, list.objectName + " opened")
    var view = list.popup.contentItem
    var row = view.itemAtIndex(index)
    testCase.verify(row, list.objectName + " item " + index)
    testCase.mouseClick(row)
    testCase.tryVerify(function () { return !list.popup.visible }, Waits.ceilingMs, list.objectName + " closed")
}

// Focuses a field with a click, replaces its text by typing, then presses key.
// While another field is edited, the first click only ends that edit.
function type(testCase, field, text, key) {
    testCase.mouseClick(field)
    if (!field.activeFocus)
        testCase.mouseClick(field)
    testCase.verify(field.activeFocus, field.objectName + " focused")
    field.selectAll()
    testCase.keyClick(Qt.Key_Delete)
    for (var i = 0; i < text.length; ++i)
        testCase.keyClick(text.charAt(i))
    if (key !== undefined)
        testCase.keyClick(key)
}
