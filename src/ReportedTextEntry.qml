import QtQuick 2.15
import "ykqml"

// The one-line entry over a value the device reports. It never keeps what
// the operator typed beyond the edit: the shown text follows the model
// (m_bind_text), and a value the device has not reported (known false)
// shows as unknownText (empty unless the holder names a marker such as
// "---"), never a start value. An edit of an unknown value starts from an
// empty entry, so what the operator types is all that is sent.
//
// Only the operator's own gesture ends an edit (Enter, Escape, a click
// elsewhere); a focus loss to a pop-up or another application holds it
// (HeldEdit). An edit in progress or held survives every report but one of
// its own value: a new value of its own replaces the text, a read-back of an
// unchanged one (rebind) or any other report leaves the typed text alone.
LimitedTextInput {
    id: entry

    // Whether the device has reported the value since this login.
    property bool known: true
    // The device's value as the model holds it.
    property string m_bind_text: ""
    // What the entry shows while the value is unknown.
    property string unknownText: ""
    // What the entry shows when nobody edits it.
    readonly property string m_shown: known ? m_bind_text : unknownText
    // Set once the operator's own gesture (Enter, Escape) settles the edit,
    // so the focus loss that follows settles nothing a second time.
    property bool m_f_settled: false

    // Hooks of the users.
    // Enter or Return.
    function enterPressed() {}
    // An edit began (not a held one taken back).
    function editBegun() {}
    // The edit ended by a focus loss; onPurpose: Enter or Escape settled it.
    function editEnded(onPurpose) {}
    // Run whenever the entry loses the focus for good, and after a held
    // edit is dropped.
    function hookFocusFalse() {}
    // Run after a report replaced the shown text.
    function hookTextChange() {}
    // A held edit was dropped (the entry was disabled or hidden meanwhile).
    function hookDropped() {}

    // The device's value back; what was typed is gone, so a later Enter in
    // this edit sends nothing unless the operator types again.
    function restore() {
        text = m_shown
        m_f_typed = false
    }

    // A read-back of this entry's value, which may equal the shown one and
    // so move no binding: an edit the device did not take must not stay
    // shown. An edit going on or held keeps what the operator typed.
    function rebind() {
        if (activeFocus || m_f_held)
            return
        restore()
        hookTextChange()
    }

    // Escape, and any end of an edit that must commit nothing; a held edit
    // is dropped.
    function abandon() {
        if (m_f_held) {
            dropHeld()
            return
        }
        m_f_settled = true
        restore()
        focus = false
    }

    // The text a new entry starts with; an entry whose holder places the
    // text itself (a fader's level box) replaces this.
    function showInitial() {
        text = m_shown
    }

    Component.onCompleted: showInitial()

    // Its own value changed: shown at once, also over an edit.
    onM_shownChanged: {
        restore()
        hookTextChange()
    }

    m_f_hold_edits: true
    function endingOnPurpose() { return m_f_settled }

    function releaseRobber() {
        // The window's catcher may be gone first when the window closes.
        if (focusRobber && focusRobber.victim === entry) {
            focusRobber.victim = null
            focusRobber.visible = false
        }
    }

    function editFocusGained(resumed) {
        focusRobber.victim = entry
        focusRobber.visible = true
        if (resumed)
            return
        m_f_settled = false
        // Typing starts from an empty entry, not after the marker.
        if (!known && text === unknownText)
            text = ""
        editBegun()
    }

    function editFocusLost() {
        var onPurpose = m_f_settled
        m_f_settled = false
        editEnded(onPurpose)
        m_f_typed = false
        releaseRobber()
        hookFocusFalse()
    }

    // A held edit that can no longer go on: nothing is committed.
    function editDropped() {
        m_f_settled = false
        restore()
        releaseRobber()
        hookDropped()
        hookFocusFalse()
    }

    Component.onDestruction: releaseRobber()

    Keys.onReturnPressed: enterPressed()
    Keys.onEnterPressed: enterPressed()
    Keys.onEscapePressed: abandon()
}
