// A level typed into a fader's dB box while the device reports, as an
// operator meets it: the box is clicked (its holder holds the fader), the
// first key goes in, report() feeds the device's reports, the rest is typed
// and the edit ends. typed "" types nothing; end is "enter", "escape" or
// "click" (a click elsewhere in the window).
//
//   FaderEntry.type(testCase, win, box, "-10", function () { sim.report(...) }, "enter")

function type(testCase, win, box, typed, report, end) {
    testCase.mouseClick(box)
    testCase.verify(box.activeFocus, "dB box focused")
    if (typed !== "") {
        box.selectAll()
        testCase.keyClick(typed[0])
    }
    report()
    testCase.verify(box.activeFocus, "a report ends no edit")
    for (var i = 1; i < typed.length; ++i)
        testCase.keyClick(typed[i])
    if (end === "enter")
        testCase.keyClick(Qt.Key_Return)
    else if (end === "escape")
        testCase.keyClick(Qt.Key_Escape)
    else
        testCase.mouseClick(win.contentItem, 5, win.height - 5)
    testCase.verify(!box.activeFocus, "edit ended")
}
