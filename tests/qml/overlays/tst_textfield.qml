import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The edit protocol of the shared text field: what ends an edit, what is
// committed, and what is put back.
TestCase {
    id: testCase
    name: "TextField"
    when: windowShown

    property var win
    property var host
    property var robber

    function init() {
        win = UiWindow.open(testCase)
        // Hosted through a window loader: fields resolve the window's names
        // (ptSize, focusRobber, vLine) only inside its context.
        var loader = UiWindow.item(testCase, win, "gpiScreenLoader")
        loader.setSource(Qt.resolvedUrl("FieldHost.qml"))
        loader.active = true
        host = loader.item
        verify(host)
        robber = UiWindow.item(testCase, win, "focusRobber")
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        host = null
    }

    function typeText(t) {
        for (var i = 0; i < t.length; ++i)
            keyClick(t[i])
    }

    function startEdit(f) {
        mouseClick(f)
        tryVerify(function() { return f.activeFocus })
        compare(robber.victim, f)
        verify(robber.visible)
    }

    // edit: "keep" (no change), "replace" (select all, type), "append",
    // "erase" (select all, Backspace); erase: one Backspace after typing.
    function test_edit_data() {
        var thirty = "x".repeat(30)
        return [
            { tag: "unchanged Enter", bind: "abc", edit: "keep", end: "enter", commits: 0, shown: "abc" },
            { tag: "changed Enter", bind: "abc", edit: "replace", typed: "xyz", end: "enter", commits: 1, shown: "xyz" },
            { tag: "changed Return", bind: "abc", edit: "replace", typed: "xyz", end: "return", commits: 1, shown: "xyz" },
            { tag: "Escape after typing", bind: "abc", edit: "replace", typed: "xyz", end: "escape", commits: 0, shown: "abc" },
            { tag: "emptied, restore on", bind: "abc", edit: "erase", end: "enter", commits: 0, shown: "abc" },
            { tag: "emptied, restore off", bind: "abc", restore: false, edit: "erase", end: "enter", commits: 1, shown: "" },
            { tag: "emptied, restore off, held value empty", bind: "", restore: false, edit: "append", typed: "a",
              erase: true, end: "enter", commits: 0, shown: "" },
            { tag: "emptied, restore on, focus loss", bind: "abc", edit: "erase", end: "click", commits: 0, shown: "abc" },
            { tag: "changed, focus loss", bind: "abc", edit: "replace", typed: "xyz", end: "click", commits: 1, shown: "xyz" },
            { tag: "unchanged, focus loss", bind: "abc", edit: "keep", end: "click", commits: 0, shown: "abc" },
            { tag: "report while editing", bind: "abc", edit: "replace", typed: "xyz", report: "def", end: "enter", commits: 0, shown: "def" },
            { tag: "double quote refused", bind: "abc", edit: "append", typed: "\"", end: "enter", commits: 0, shown: "abc" },
            { tag: "32nd character refused", bind: thirty, edit: "append", typed: "yz", end: "enter", commits: 1, shown: thirty + "y" },
            { tag: "line: lone minus restored", line: true, bind: "0.0", edit: "replace", typed: "-", end: "enter", commits: 0, shown: "0.0" },
            { tag: "line: lone minus, focus loss", line: true, bind: "0.0", edit: "replace", typed: "-", end: "click", commits: 0, shown: "0.0" },
            { tag: "line: 5.5 Enter", line: true, bind: "0.0", edit: "replace", typed: "5.5", end: "enter", commits: 1, shown: "5.5" },
            { tag: "line: 5.5, focus loss", line: true, bind: "0.0", edit: "replace", typed: "5.5", end: "click", commits: 1, shown: "5.5" },
        ]
    }

    function test_edit(data) {
        var f = data.line ? host.lineField : host.field
        f.m_bind_text = data.bind
        if (data.restore === false)
            f.m_f_kuuhaku_modoshi = false
        var reportsBefore = f.textChangeCalls

        startEdit(f)
        if (data.edit === "replace" || data.edit === "erase")
            f.selectAll()
        else
            f.cursorPosition = f.text.length
        if (data.edit === "erase")
            keyClick(Qt.Key_Backspace)
        else if (data.typed)
            typeText(data.typed)
        if (data.erase)
            keyClick(Qt.Key_Backspace)

        if (data.report !== undefined) {
            f.m_bind_text = data.report
            compare(f.text, data.report)
            compare(f.textChangeCalls, reportsBefore + 1)
            verify(f.activeFocus)
        }

        if (data.end === "enter")
            keyClick(Qt.Key_Enter)
        else if (data.end === "return")
            keyClick(Qt.Key_Return)
        else if (data.end === "escape")
            keyClick(Qt.Key_Escape)
        else
            mouseClick(win.contentItem, 5, win.height - 5)

        verify(!f.activeFocus)
        verify(!robber.visible)
        compare(f.focusFalseCalls, 1)
        compare(f.commits, data.commits)
        compare(f.text, data.shown)
        if (data.commits > 0)
            compare(f.committed, [data.shown])
    }

    // A field that stays focused after its commit would be the place a
    // second commit hides; a second edit of the same field starts afresh.
    function test_secondEditCommitsAgain() {
        var f = host.field
        f.m_bind_text = "abc"
        startEdit(f)
        f.selectAll()
        typeText("one")
        keyClick(Qt.Key_Return)
        startEdit(f)
        f.selectAll()
        typeText("two")
        mouseClick(win.contentItem, 5, win.height - 5)
        compare(f.committed, ["one", "two"])
    }
}
