.import "Waits.js" as Waits
.import "UiWindow.js" as UiWindow
// The two ways the focus leaves a field without the operator's gesture: a
// device report opens a pop-up over the window (another controller asks for
// control), or another application comes to the front.
//
//   var away = Interruptions.begin(testCase, win, "request")   // or "window"
//   ... the field has lost the focus ...
//   Interruptions.end(testCase, win, away)    // pop-up closed / window back

// The table rows of a test that runs once for each way.
var ways = [{ tag: "control request pop-up", way: "request" }, { tag: "another application", way: "window" }]

function begin(testCase, win, way) {
    if (way === "request") {
        sim.report("PRIORITY/ID_REQUEST:\"CONSOLE 198.51.100.77\"")
        var popup = UiWindow.item(testCase, win, "requestFromAnotherDevicePopup")
        testCase.tryVerify(function () { return popup.opened }, Waits.ceilingMs, "request pop-up opened")
        return { way: way, popup: popup }
    }
    var other = Qt.createQmlObject("import QtQuick.Window 2.15; Window { width: 64; height: 64 }",
                                   testCase, "otherApplication")
    other.visible = true
    other.requestActivate()
    testCase.tryVerify(function () { return !win.active && other.active }, Waits.ceilingMs, "window left")
    return { way: way, other: other }
}

// The pop-up closed without an answer (Escape), or the window active again.
function end(testCase, win, away) {
    if (away.way === "request") {
        testCase.keyClick(Qt.Key_Escape)
        testCase.tryVerify(function () { return !away.popup.visible }, Waits.ceilingMs, "request pop-up closed")
        return
    }
    away.other.visible = false
    away.other.destroy()
    win.requestActivate()
    testCase.tryVerify(function () { return win.active }, Waits.ceilingMs, "window active again")
}
