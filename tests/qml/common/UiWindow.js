// Opens the real main window for a screen test. Unless the test wants the
// start road, the timer that adds and selects the virtual device is stopped,
// so nothing logs in behind the test's back.
//
//   property var win
//   function init() { win = UiWindow.open(testCase) }
//   function cleanup() { UiWindow.close(win) }

function open(testCase, startRoad) {
    var component = Qt.createComponent("qrc:/MainWindow.qml")
    if (component.status !== Component.Ready)
        testCase.fail("MainWindow: " + component.errorString())
    var win = component.createObject(null)
    if (!startRoad) {
        var timer = testCase.findChild(win, "addVirtualDeviceTimer")
        testCase.verify(timer, "addVirtualDeviceTimer")
        timer.stop()
    }
    win.visible = true
    testCase.waitForRendering(win.contentItem)
    return win
}

function close(win) {
    if (win)
        win.destroy()
}

// The item with that objectName, failing the test when there is none.
function item(testCase, win, name) {
    var found = testCase.findChild(win, name)
    testCase.verify(found, "no item named " + name)
    return found
}
