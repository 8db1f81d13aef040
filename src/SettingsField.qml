import QtQuick 2.15
import "ykqml"

// Numeric field of the settings page. Its validator only limits characters,
// so half-typed text still reaches enterOrReturn(), which decides what to
// send; Escape puts the shown value back. Only typed text reaches it: Enter
// on a text nobody typed (the device's value, or none) ends the edit and
// sends nothing. While it has the focus the window's focus catcher is armed,
// so the first click elsewhere only ends the edit.
LimitedTextInput {
    id: field

    property string m_bind_text: ""
    // Set while Enter or Escape ends the edit: the focus loss that follows
    // is the operator's.
    property bool m_f_ending: false

    function enterOrReturn() {}
    // The edit ended without Enter (a click elsewhere, Escape, a report
    // that disabled the field); the text is back at the shown value.
    function hookLeft() {}

    function enterPressed() {
        m_f_ending = true
        if (!m_f_typed || !mayCommit()) {
            restore()
            focus = false
            return
        }
        enterOrReturn()
        // A handler that kept the focus keeps the edit going.
        if (activeFocus)
            m_f_ending = false
    }

    // The shown value back; what was typed is gone, so a later Enter in
    // this edit sends nothing unless the operator types again.
    function restore() {
        text = m_bind_text
        m_f_typed = false
    }

    font.family: "Noto Sans"
    font.bold: true
    font.pixelSize: 15 * ptSize
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    selectByMouse: false

    Component.onCompleted: text = m_bind_text
    // A report replaces the text, also during an edit.
    onM_bind_textChanged: restore()
    // A field that can no longer be edited shows the device's value.
    onEnabledChanged: if (!enabled) restore()

    m_f_hold_edits: true
    function endingOnPurpose() { return m_f_ending }

    function releaseRobber() {
        // The window's catcher may be gone first when the window closes.
        if (focusRobber && focusRobber.victim === field) {
            focusRobber.victim = null
            focusRobber.visible = false
        }
    }

    function editFocusGained(resumed) {
        focusRobber.victim = field
        focusRobber.visible = true
        if (resumed)
            return
        m_f_ending = false
        selectAll()
    }

    // Leaving puts the shown value back.
    function editFocusLost() {
        var entered = m_f_ending
        m_f_ending = false
        restore()
        if (!entered)
            hookLeft()
        releaseRobber()
    }

    function editDropped() {
        m_f_ending = false
        restore()
        hookLeft()
        releaseRobber()
    }

    Component.onDestruction: releaseRobber()

    // The first press only focuses and selects everything; later presses
    // place the cursor as usual.
    MouseArea {
        anchors.fill: parent
        enabled: field.enabled
        onPressed: {
            if (field.activeFocus) {
                mouse.accepted = false
                return
            }
            field.forceActiveFocus()
            field.selectAll()
        }
    }

    Keys.onReturnPressed: enterPressed()
    Keys.onEnterPressed: enterPressed()
    Keys.onEscapePressed: {
        m_f_ending = true
        restore()
        focus = false
    }
}
