.import "Waits.js" as Waits
// With an import of its own this file does not see the QML type names: the
// statuses are spelt as numbers.
// Opens the real main window for a screen test. Unless the test wants the
// start road, the timer that adds and selects the virtual device is stopped,
// so nothing logs in behind the test's back.
//
//   property var win
//   function init() { win = UiWindow.open(testCase) }
//   function cleanup() { UiWindow.close(win, testCase) }

function open(testCase, startRoad) {
    var component = Qt.createComponent("qrc:/MainWindow.qml")
    if (component.status !== 1 /* Component.Ready */)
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

// The window is deleted at once and the test waits until it is gone, before
// the garbage collector can take it apart in some later test (its bindings
// would then warn about parents already gone).
function close(win, testCase) {
    if (!win)
        return
    if (!testCase)
        throw new Error("UiWindow.close(win, testCase): the test case is needed to wait for the window")
    win.visible = false
    win.destroy()
    testCase.tryVerify(function () { return !win.contentItem }, Waits.ceilingMs, "window gone")
}

// The item with that objectName, failing the test when there is none.
function item(testCase, win, name) {
    var found = testCase.findChild(win, name)
    testCase.verify(found, "no item named " + name)
    return found
}

// Loads a test's own QML file inside the window, so that the widgets in it
// reach the window's names (ptSize, focusRobber, the loaders) as the real
// screens do. Uses the loader of the GPI screen, which nothing else opens.
// Returns the hosted root item; the file should import "qrc:/" and/or
// "qrc:/ykqml" for the widgets it uses.
function host(testCase, win, url, properties) {
    var loader = item(testCase, win, "gpiScreenLoader")
    loader.setSource(url, properties === undefined ? {} : properties)
    loader.active = true
    testCase.tryVerify(function () { return loader.status === 1 /* Loader.Ready */ }, Waits.ceilingMs, "hosted " + url)
    return loader.item
}
