import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "Access.js" as Access

// The password rule, typed into the fields of both access screens.
TestCase {
    id: testCase
    name: "PasswordRule"
    when: windowShown

    property var win

    function init() { win = UiWindow.open(testCase) }
    function cleanup() { UiWindow.close(win, testCase); win = null; dataSettings.autoLoginPassword = "" }

    // Both screens open empty; the field gets what it accepts of the keys.
    function openField(screen) {
        if (screen === "prompt")
            return Access.inside(testCase, Access.openPrompt(testCase, win, "RP-53N", "", null), "passwordField")
        dataSettings.autoLoginPassword = ""
        return Access.inside(testCase, Access.openManagement(testCase, win), "autoLoginField")
    }

    function test_typing_data() {
        var twenty = "Ab3!#$%&()*+,-.=;@[]"
        return [
            { tag: "blank", typed: "a b", shown: "ab" },
            { tag: "double quote", typed: "a\"b", shown: "ab" },
            { tag: "colon", typed: "a:b", shown: "ab" },
            { tag: "slash", typed: "a/b", shown: "ab" },
            { tag: "backslash, less-than", typed: "a\\<b", shown: "ab" },
            { tag: "letters and digits, case kept", typed: "aZ09yB", shown: "aZ09yB" },
            { tag: "signs, first half", typed: "!#$%&()*+,-.", shown: "!#$%&()*+,-." },
            { tag: "signs, second half", typed: "=;@[]^_'`{}~", shown: "=;@[]^_'`{}~" },
            { tag: "twenty accepted", typed: twenty, shown: twenty },
            { tag: "the 21st refused", typed: twenty + "x", shown: twenty },
        ]
    }

    function test_typing(data) {
        var screens = ["prompt", "management"]
        for (var i = 0; i < screens.length; ++i) {
            var field = openField(screens[i])
            Access.focus(testCase, field)
            Access.typeText(testCase, data.typed)
            compare(field.text, data.shown, screens[i])
            verify(field.acceptableInput, screens[i])
            keyClick(Qt.Key_Return)
            compare(field.text, data.shown, screens[i] + " after Enter")
            findChild(win, "manualLoginScreenLoader").active = false
            findChild(win, "deviceManagerLoader").active = false
        }
    }

    // The empty text is accepted whole: an emptied field stays empty.
    function test_emptiedFieldStaysEmpty() {
        var field = openField("prompt")
        Access.focus(testCase, field)
        Access.typeText(testCase, "abc")
        field.selectAll()
        keyClick(Qt.Key_Backspace)
        verify(field.acceptableInput)
        mouseClick(findChild(win, "content"), 5, 5)
        verify(!field.activeFocus)
        compare(field.text, "")
    }

    // One rule for both screens, and the text is not shown.
    function test_sharedRuleAndMask() {
        var prompt = openField("prompt")
        compare(prompt.validator, prompt.passwordValidator)
        compare(prompt.echoMode, TextInput.Password)
        var rule = String(prompt.validator.regularExpression)
        findChild(win, "manualLoginScreenLoader").active = false

        var management = openField("management")
        compare(management.validator, management.passwordValidator)
        compare(String(management.validator.regularExpression), rule)
        compare(management.echoMode, TextInput.Password)
        Access.focus(testCase, management)
        Access.typeText(testCase, "secret")
        compare(management.text, "secret")
        verify(management.displayText.indexOf("secr") < 0, management.displayText)
    }
}
