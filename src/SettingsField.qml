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
    // Leaving the field puts the shown value back (false: the text stays).
    property bool m_restore_on_blur: true

    function enterOrReturn() {}

    function enterPressed() {
        if (!m_f_typed || !mayCommit()) {
            restore()
            focus = false
            return
        }
        enterOrReturn()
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

    onActiveFocusChanged: {
        if (activeFocus) {
            selectAll()
            focusRobber.victim = field
            focusRobber.visible = true
            return
        }
        if (m_restore_on_blur)
            restore()
        if (focusRobber.victim === field) {
            focusRobber.victim = null
            focusRobber.visible = false
        }
    }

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
        restore()
        focus = false
    }
}
