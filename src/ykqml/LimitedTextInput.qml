import QtQuick 2.15

// A TextInput whose length limit bounds typing only. TextInput's own
// maximumLength also cuts a text set from code, so a longer value the device
// reported would be shown, and sent back, cut; here it stays whole and a
// keystroke may only shorten it. A field that edits the device can ask for
// the edit right at each commit, and knows whether anything was typed: only
// typed text is ever committed.
//
// An edit field (m_f_hold_edits) ends its edit only on the operator's own
// gesture (HeldEdit): a pop-up or another application taking the focus holds
// the edit. Its users see an edit through editFocusGained(resumed) and
// editFocusLost().
TextInput {
    id: field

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
    // Whether interruptions hold the edit (see above).
    property bool m_f_hold_edits: false
    // True while an edit is held over an interruption.
    readonly property alias m_f_held: heldEdit.held
    // True while the focus is that of a held edit taken back (a user's own
    // focus handler then starts nothing anew).
    property bool m_f_resumed: false

    function mayCommit() {
        return !m_f_edit_right || editAllowed()
    }

    // Hooks of edit fields.
    function editFocusGained(resumed) {}
    function editFocusLost() {}
    // The edit can no longer go on (the field was disabled or hidden): the
    // held value goes back and nothing is committed.
    function editDropped() {}
    // True while the field gives its focus up on purpose (Enter, Escape).
    function endingOnPurpose() { return false }
    // Ends a held edit without a commit (editDropped runs).
    function dropHeld() { heldEdit.drop() }

    HeldEdit {
        id: heldEdit
        field: field
        // Control passed to another controller ends it too.
        function mayGoOn() {
            return field.enabled && field.visible && !(field.m_f_edit_right && !g_f_editRight)
        }
        onDropped: field.editDropped()
    }

    onActiveFocusChanged: {
        if (activeFocus) {
            var resumed = heldEdit.gained()
            m_f_resumed = resumed
            if (!resumed)
                m_f_typed = false
            if (m_f_hold_edits)
                editFocusGained(resumed)
            return
        }
        if (!m_f_hold_edits)
            return
        if (!endingOnPurpose()) {
            // Disabled or hidden by a report: the edit cannot go on.
            if (!enabled || !visible) {
                editDropped()
                return
            }
            if (heldEdit.holds())
                return
        }
        editFocusLost()
    }
    // A held edit that can no longer go on ends without a commit.
    onEnabledChanged: if (!enabled) heldEdit.drop()
    onVisibleChanged: if (!visible) heldEdit.drop()

    onTextChanged: m_prev_text = text
    onTextEdited: {
        m_f_typed = true
        // What the keystroke inserted ends at the cursor.
        var over = text.length - Math.max(m_maxlength, m_prev_text.length)
        if (over > 0)
            remove(cursorPosition - over, cursorPosition)
    }
}
