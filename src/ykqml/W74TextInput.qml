import QtQuick 2.15

// The one-line value field every screen edits with. It never keeps what the
// operator typed: the shown text follows the model (m_bind_text), and an edit
// ends either in one enterOrReturn() or with the held value put back.
// Built on key and focus handlers: accepted/editingFinished stay silent for
// text the validator still calls intermediate, which would leave it stranded.
TextInput {
    id: field

    property string m_bind_text: ""
    property bool m_f_kuuhaku_modoshi: true
    property bool m_f_empty: false
    // Set once Enter or Escape has settled the edit, so the focus loss that
    // follows settles nothing a second time.
    property bool m_f_settled: false

    // Hooks for the users of the field.
    function completeText(t) { return t }
    function enterOrReturn() {}
    function hookFocusFalse() {}
    function hookTextChange() {}

    maximumLength: 31
    validator: RegularExpressionValidator { regularExpression: /[^"]*/ }

    function settle() {
        var completed = completeText(text)
        if (completed !== text)
            text = completed
        if (text === "") {
            if (m_f_kuuhaku_modoshi)
                text = m_bind_text
            else
                enterOrReturn()
            return
        }
        if (!acceptableInput) {
            text = m_bind_text
            return
        }
        if (text !== m_bind_text)
            enterOrReturn()
    }

    // The model read its value back. It may equal the held one, which moves
    // no binding; an edit the device did not take must not stay shown, so it
    // is announced as a change unless the operator is editing.
    function rebind() {
        if (!activeFocus)
            m_bind_textChanged()
    }

    function endEdit(restore) {
        if (restore)
            text = m_bind_text
        else
            settle()
        m_f_settled = true
        focus = false
    }

    Component.onCompleted: text = m_bind_text

    onM_bind_textChanged: {
        text = m_bind_text
        hookTextChange()
    }

    onTextEdited: m_f_empty = text === ""

    onActiveFocusChanged: {
        if (activeFocus) {
            m_f_settled = false
            m_f_empty = text === ""
            focusRobber.victim = field
            focusRobber.visible = true
            return
        }
        if (!m_f_settled)
            settle()
        m_f_settled = false
        if (focusRobber.victim === field) {
            focusRobber.victim = null
            focusRobber.visible = false
        }
        hookFocusFalse()
    }

    Keys.onReturnPressed: endEdit(false)
    Keys.onEnterPressed: endEdit(false)
    Keys.onEscapePressed: endEdit(true)
}
