import QtQuick 2.15

// The one-line value field every screen edits with. It never keeps what the
// operator typed: the shown text follows the model (m_bind_text), and an edit
// ends either in one enterOrReturn() or with the held value put back.
// Built on key and focus handlers: accepted/editingFinished stay silent for
// text the validator still calls intermediate, which would leave it stranded.
//
// Only what the operator typed is ever committed: an edit without a keystroke
// sends nothing, and the length limit (m_maxlength) bounds typing, never a
// value set from code.
LimitedTextInput {
    id: field

    property string m_bind_text: ""
    property bool m_f_kuuhaku_modoshi: true
    property bool m_f_empty: false
    m_maxlength: 31
    // Whether leaving the field commits like Enter; false: leaving puts the
    // held value back and sends nothing.
    property bool m_f_commit_on_blur: true
    // Set once Enter or Escape has settled the edit, so the focus loss that
    // follows settles nothing a second time.
    property bool m_f_settled: false

    // Hooks for the users of the field.
    function completeText(t) { return t }
    function enterOrReturn() {}
    function hookFocusFalse() {}
    function hookTextChange() {}
    // Enter or Return; users that act on Enter alone replace it.
    function enterPressed() { endEdit(false) }

    validator: RegularExpressionValidator { regularExpression: /[^"]*/ }

    function commit() {
        if (!mayCommit()) {
            text = m_bind_text
            return
        }
        enterOrReturn()
    }

    function settle() {
        if (!m_f_typed) {
            text = m_bind_text
            return
        }
        var completed = completeText(text)
        if (completed !== text)
            text = completed
        if (text === "") {
            if (m_f_kuuhaku_modoshi)
                text = m_bind_text
            else if (m_bind_text !== "")
                commit()
            return
        }
        if (!acceptableInput) {
            text = m_bind_text
            return
        }
        if (text !== m_bind_text)
            commit()
    }

    // The model read its value back. It may equal the held one, which moves
    // no binding; an edit the device did not take must not stay shown, so it
    // is announced as a change unless the operator is editing.
    function rebind() {
        if (!activeFocus)
            m_bind_textChanged()
    }

    // Settled first: a commit handler that drops the focus itself must not
    // have the focus loss settle, and commit, a second time.
    function endEdit(restore) {
        m_f_settled = true
        if (restore)
            text = m_bind_text
        else
            settle()
        focus = false
    }

    Component.onCompleted: text = m_bind_text

    onM_bind_textChanged: {
        text = m_bind_text
        hookTextChange()
    }

    onTextEdited: m_f_empty = text === ""

    m_f_hold_edits: true
    function endingOnPurpose() { return m_f_settled }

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
        m_f_settled = false
        m_f_empty = text === ""
    }

    function editFocusLost() {
        if (!m_f_settled) {
            if (m_f_commit_on_blur)
                settle()
            else
                text = m_bind_text
        }
        m_f_settled = false
        m_f_typed = false
        releaseRobber()
        hookFocusFalse()
    }

    function editDropped() {
        text = m_bind_text
        m_f_settled = false
        m_f_typed = false
        releaseRobber()
        hookFocusFalse()
    }

    Component.onDestruction: releaseRobber()

    Keys.onReturnPressed: enterPressed()
    Keys.onEnterPressed: enterPressed()
    Keys.onEscapePressed: endEdit(true)
}
