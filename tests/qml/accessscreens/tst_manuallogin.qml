import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Access.js" as Access

// The password prompt: what it hands back through its loader, and that only
// its buttons close it.
TestCase {
    id: testCase
    name: "ManualLogin"
    when: windowShown

    property var win
    property var loader

    // Callback item: records each answer with the loader's m_data then.
    QtObject {
        id: opener
        property var answers: []
        function ok() { answers = answers.concat([["ok", loader.m_data]]) }
        function cancel() { answers = answers.concat([["cancel", loader.m_data]]) }
    }

    function init() {
        win = UiWindow.open(testCase)
        opener.answers = []
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
    }

    function test_answers_data() {
        return [
            { tag: "OK untouched", opening: "pw1", edit: "keep", button: "btn_OK", answer: ["ok", "pw1"] },
            { tag: "OK typed", opening: "", edit: "replace", typed: "Secret9", button: "btn_OK", answer: ["ok", "Secret9"] },
            { tag: "OK emptied", opening: "pw1", edit: "erase", button: "btn_OK", answer: ["ok", ""] },
            { tag: "OK after Escape", opening: "pw1", edit: "replace", typed: "other", end: "escape", button: "btn_OK", answer: ["ok", "pw1"] },
            { tag: "CANCEL typed", opening: "", edit: "replace", typed: "abc", button: "btn_CANCEL", answer: ["cancel", "abc"] },
        ]
    }

    function test_answers(data) {
        loader = Access.openPrompt(testCase, win, "RP-53N", data.opening, opener)
        var field = Access.inside(testCase, loader, "passwordField")
        compare(field.text, data.opening)
        Access.edit(testCase, field, data.edit, data.typed, data.end)
        mouseClick(Access.inside(testCase, loader, data.button))
        verify(!loader.active)
        compare(opener.answers, [data.answer])
    }

    // While the field is edited the first click only ends the editing.
    function test_firstClickEndsEditing() {
        loader = Access.openPrompt(testCase, win, "RP-53N", "", opener)
        var field = Access.inside(testCase, loader, "passwordField")
        Access.focus(testCase, field)
        Access.typeText(testCase, "abc")
        var ok = Access.inside(testCase, loader, "btn_OK")
        mouseClick(ok)
        verify(!field.activeFocus)
        verify(loader.active)
        compare(opener.answers, [])
        mouseClick(ok)
        compare(opener.answers, [["ok", "abc"]])
    }

    // Taps on the veil, the panel and its texts neither close it nor answer.
    function test_tapOutsideDoesNothing() {
        loader = Access.openPrompt(testCase, win, "RP-53N", "pw", opener)
        var screen = loader.item
        var panel = Access.inside(testCase, loader, "manualLoginPanel")
        mouseClick(screen, 3, 3)
        mouseClick(screen, screen.width - 3, screen.height - 3)
        mouseClick(panel, 5, 5)
        mouseClick(Access.inside(testCase, loader, "loginTitle"))
        mouseWheel(screen, 3, 3, 0, -120)
        verify(loader.active)
        compare(opener.answers, [])
        compare(loader.m_data, "pw")
    }

    function test_title_data() {
        return [
            { tag: "short", title: "RP-53N", lines: 1, truncated: false },
            { tag: "address", title: "192.0.2.10", lines: 1, truncated: false },
            { tag: "markup stays text", title: "<b>N</b><img src='http://192.0.2.1/x.png'>", lines: 1, truncated: false },
            { tag: "one long word", title: "W".repeat(400), lines: 4, truncated: true },
            { tag: "many lines", title: "a\nb\nc\nd\ne\nf", lines: 4, truncated: true },
        ]
    }

    // Broken anywhere, at most four lines, inside its box.
    function test_title(data) {
        loader = Access.openPrompt(testCase, win, data.title, "", opener)
        var title = Access.inside(testCase, loader, "loginTitle")
        compare(title.text, data.title)
        compare(title.textFormat, Text.PlainText)
        tryCompare(title, "lineCount", data.lines)
        compare(title.truncated, data.truncated)
        verify(title.contentHeight <= title.height, title.contentHeight + " > " + title.height)
        verify(title.contentWidth <= title.width + 1, title.contentWidth + " > " + title.width)
    }
}
