import QtQuick 2.15
import ".."

// The one-line value field every screen edits with (ReportedTextEntry
// carries the rules over the device's value). An edit ends either in one
// enterOrReturn() or with the shown value put back. Built on key and focus
// handlers: accepted/editingFinished stay silent for text the validator
// still calls intermediate, which would leave it stranded.
//
// Only what the operator typed is ever committed: an edit without a keystroke
// sends nothing, and the length limit (m_maxlength) bounds typing, never a
// value set from code.
ReportedTextEntry {
    id: field

    property bool m_f_kuuhaku_modoshi: true
    property bool m_f_empty: false
    m_maxlength: 31
    // Whether leaving the field commits like Enter; false: leaving puts the
    // shown value back and sends nothing.
    property bool m_f_commit_on_blur: true

    // Hooks for the users of the field.
    function completeText(t) { return t }
    function enterOrReturn() {}
    // Enter or Return; users that act on Enter alone replace it.
    function enterPressed() { endEdit(false) }

    validator: RegularExpressionValidator { regularExpression: /[^"]*/ }

    function commit() {
        if (!mayCommit()) {
            text = m_shown
            return
        }
        enterOrReturn()
    }

    // Compared with what is shown, not with the model's start value: an
    // unknown value is no value the typed text could equal.
    function settle() {
        if (!m_f_typed) {
            text = m_shown
            return
        }
        var completed = completeText(text)
        if (completed !== text)
            text = completed
        if (text === "") {
            if (m_f_kuuhaku_modoshi)
                text = m_shown
            else if (known && m_shown !== "")
                commit()
            return
        }
        if (!acceptableInput) {
            text = m_shown
            return
        }
        if (text !== m_shown)
            commit()
    }

    // Settled first: a commit handler that drops the focus itself must not
    // have the focus loss settle, and commit, a second time.
    function endEdit(restoreShown) {
        m_f_settled = true
        if (restoreShown)
            text = m_shown
        else
            settle()
        focus = false
    }

    onTextEdited: m_f_empty = text === ""

    function editBegun() { m_f_empty = text === "" }

    function editEnded(onPurpose) {
        if (onPurpose)
            return
        if (m_f_commit_on_blur)
            settle()
        else
            text = m_shown
    }
}
