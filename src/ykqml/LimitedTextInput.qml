import QtQuick 2.15

// A TextInput whose length limit bounds typing only. TextInput's own
// maximumLength also cuts a text set from code, so a longer value the device
// reported would be shown, and sent back, cut; here it stays whole and a
// keystroke may only shorten it. A field that edits the device can ask for
// the edit right at each commit, and knows whether anything was typed: only
// typed text is ever committed.
TextInput {
    // The longest text the operator may type.
    property int m_maxlength: 32767
    // A commit needs the edit right at that moment: without it the holder
    // puts the shown value back, sends nothing, and the control request
    // pop-up opens.
    property bool m_f_edit_right: false
    // True once a keystroke changed the text in this edit; a new focus
    // starts a new edit.
    property bool m_f_typed: false
    // The text before the latest change: textEdited comes before textChanged.
    property string m_prev_text: ""

    function mayCommit() {
        return !m_f_edit_right || editAllowed()
    }

    onActiveFocusChanged: if (activeFocus) m_f_typed = false
    onTextChanged: m_prev_text = text
    onTextEdited: {
        m_f_typed = true
        // What the keystroke inserted ends at the cursor.
        var over = text.length - Math.max(m_maxlength, m_prev_text.length)
        if (over > 0)
            remove(cursorPosition - over, cursorPosition)
    }
}
