import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15

// The rule every text field edits by: only the operator's own gesture ends
// an edit. A focus loss to a pop-up opened over the field (a report may open
// one at any moment) or to another application holds the edit as it is:
// the field keeps its typed text, commits and puts back nothing, and takes
// the focus back once the pop-up is gone and the window is active again.
//
// The field tells this object of its focus: gained() when it gets it,
// holds() when it loses it for a reason it did not settle itself.
QtObject {
    id: edit

    // The field whose edits are held.
    property Item field: null
    // True while an edit is held over an interruption.
    property bool held: false

    // Whether a held edit may go on now; a holder may ask for more (the
    // edit right).
    function mayGoOn() {
        return field.enabled && field.visible
    }

    // A held edit that can no longer go on ends here: the holder puts its
    // value back and commits nothing.
    signal dropped()

    // The pop-up (the item right under the window's overlay) holding item,
    // or null.
    function popupOf(item) {
        var overlay = field.Overlay.overlay
        for (var p = item; p; p = p.parent) {
            if (p.parent === overlay)
                return p
        }
        return null
    }

    // Whether the focus is now away from the field for a reason the operator
    // did not give it: another window is active, or a pop-up that does not
    // hold the field has the focus.
    function interrupted() {
        var window = field.Window.window
        if (!window || !window.active)
            return true
        var focused = window.activeFocusItem
        if (!focused)
            return false
        var popup = popupOf(focused)
        return popup !== null && popup !== popupOf(field)
    }

    // The field got the focus: true when it is a held edit taken back.
    function gained() {
        var resumed = held
        held = false
        return resumed
    }

    // The field lost the focus: true when the edit is held.
    function holds() {
        if (!interrupted())
            return false
        held = true
        return true
    }

    function resume() {
        if (!held || field.activeFocus || interrupted())
            return
        if (!mayGoOn()) {
            drop()
            return
        }
        field.forceActiveFocus()
    }

    function drop() {
        if (!held)
            return
        held = false
        // Nor does the window's return hand the focus back.
        field.focus = false
        dropped()
    }

    // The window's focus moves as pop-ups come and go and as it is
    // activated: each time, a held edit may take its focus back.
    property Connections m_watch: Connections {
        target: edit.held && edit.field ? edit.field.Window.window : null
        function onActiveFocusItemChanged() { Qt.callLater(edit.resume) }
        function onActiveChanged() { Qt.callLater(edit.resume) }
    }
}
