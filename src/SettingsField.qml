import QtQuick 2.15

// Numeric field of the settings page. Its validator only limits characters,
// so half-typed text still reaches enterOrReturn(), which decides what to
// send; Escape, or leaving the field, puts the shown value back. Only typed
// text reaches it: Enter on a text nobody typed (the device's value, or
// none) ends the edit and sends nothing. While it has the focus the window's
// focus catcher is armed, so the first click elsewhere only ends the edit.
ReportedTextEntry {
    id: field

    function enterOrReturn() {}
    // The edit ended without Enter (a click elsewhere, Escape, a report
    // that disabled the field); the text is back at the shown value.
    function hookLeft() {}

    function enterPressed() {
        m_f_settled = true
        if (!m_f_typed || !mayCommit()) {
            restore()
            focus = false
            return
        }
        enterOrReturn()
        // A handler that kept the focus keeps the edit going.
        if (activeFocus)
            m_f_settled = false
    }

    font.family: "Noto Sans"
    font.bold: true
    font.pixelSize: 15 * ptSize
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    selectByMouse: false

    // A field that can no longer be edited shows the device's value.
    onEnabledChanged: if (!enabled) restore()

    function editBegun() { selectAll() }

    // Leaving puts the shown value back.
    function editEnded(onPurpose) {
        restore()
        if (!onPurpose)
            hookLeft()
    }

    function hookDropped() { hookLeft() }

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
}
