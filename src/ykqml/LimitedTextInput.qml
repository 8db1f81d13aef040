import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15

// A TextInput whose length limit bounds typing only. TextInput's own
// maximumLength also cuts a text set from code, so a longer value the device
// reported would be shown, and sent back, cut; here it stays whole and a
// keystroke may only shorten it. A field that edits the device can ask for
// the edit right at each commit, and knows whether anything was typed: only
// typed text is ever committed.
//
// An edit field (m_f_hold_edits) ends its edit only on the operator's own
// gesture. A focus loss to a pop-up opened over it (a report may open one
// at any moment) or to another application holds the edit as it is: the
// typed text stays, nothing is committed or put back, and the field takes
// the focus back once the pop-up is gone and the window is active again.
// Its users see an edit through editFocusGained(resumed) and editFocusLost().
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
    property bool m_f_held: false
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

    // The pop-up (the item right under the window's overlay) holding item,
    // or null.
    function popupOf(item) {
        var overlay = Overlay.overlay
        for (var p = item; p; p = p.parent) {
            if (p.parent === overlay)
                return p
        }
        return null
    }

    // Whether the focus is now away from this field for a reason the
    // operator did not give it: another window is active, or a pop-up that
    // does not hold this field has the focus.
    function interrupted() {
        if (!Window.active)
            return true
        var focused = Window.activeFocusItem
        if (!focused)
            return false
        var popup = popupOf(focused)
        return popup !== null && popup !== popupOf(field)
    }

    function resumeEdit() {
        if (!m_f_held || activeFocus || interrupted())
            return
        // Disabled, hidden, or control passed to another controller.
        if (!enabled || !visible || (m_f_edit_right && !g_f_editRight)) {
            dropHeld()
            return
        }
        forceActiveFocus()
    }

    function dropHeld() {
        if (!m_f_held)
            return
        m_f_held = false
        editDropped()
    }

    onActiveFocusChanged: {
        if (activeFocus) {
            var resumed = m_f_held
            m_f_held = false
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
            if (interrupted()) {
                m_f_held = true
                return
            }
        }
        editFocusLost()
    }
    // A held edit that can no longer go on ends without a commit.
    onEnabledChanged: if (!enabled) dropHeld()
    onVisibleChanged: if (!visible) dropHeld()

    onTextChanged: m_prev_text = text
    onTextEdited: {
        m_f_typed = true
        // What the keystroke inserted ends at the cursor.
        var over = text.length - Math.max(m_maxlength, m_prev_text.length)
        if (over > 0)
            remove(cursorPosition - over, cursorPosition)
    }

    // The window's focus moves as pop-ups come and go and as it is
    // activated: each time, a held edit may take its focus back.
    Connections {
        target: field.m_f_held ? field.Window.window : null
        function onActiveFocusItemChanged() { Qt.callLater(field.resumeEdit) }
        function onActiveChanged() { Qt.callLater(field.resumeEdit) }
    }
}
