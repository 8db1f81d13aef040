import QtQuick 2.15
import QtQuick.Controls 2.15

// A list box over a value the device reports. It shows the entry at
// modelIndex, the reported one, and nothing until `known`: no key, wheel or
// step moves from an entry the device never gave (Qt would step from -1 to
// the first entry). Opening the list and picking is the operator's own
// choice and is sent from unknown too. A report that comes while the list is
// open is shown when it closes, unless the operator picked a later value.
// Holders send from chosen() (activated() fires with it); after a pick the
// box shows what the device holds until it reports the new entry.
// A holder that places the entry itself (currentIndex) clears followsModel
// and leaves modelIndex.
ComboBox {
    id: box

    property int modelIndex: -1
    property bool known: true
    property bool followsModel: true
    // What the box shows while nothing is known.
    property string unknownText: ""
    // A holder that steps from a known value off the list may narrow this.
    property bool showsUnknown: !known || currentIndex < 0
    // Qt's keys and wheel step from the entry shown: never from none.
    readonly property bool m_noEntry: !known || currentIndex < 0
    readonly property string shownText: showsUnknown ? unknownText : displayText

    signal chosen(int index)

    property int m_shown: -1

    // Moves to the entry `delta` away and announces it as a pick. Nothing
    // moves from an unknown entry or past either end. Returns whether it moved.
    function stepBy(delta) {
        var index = currentIndex + delta
        if (showsUnknown || delta === 0 || index < 0 || index >= count)
            return false
        currentIndex = index
        activated(index)
        return true
    }

    function m_follow() {
        if (followsModel)
            currentIndex = Qt.binding(function () { return box.known ? box.m_shown : -1 })
    }

    currentIndex: known ? m_shown : -1
    wheelEnabled: !m_noEntry

    Component.onCompleted: m_shown = modelIndex
    onModelIndexChanged: hold.report(modelIndex)
    // A new list (a rename, another channel) puts Qt's box on its first
    // row; it belongs on the reported entry.
    onModelChanged: m_follow()

    onActivated: {
        hold.sent(index)
        chosen(index)
        m_follow()
    }

    // Nothing shown and closed: the keys that would step or search (arrows,
    // Home, End, letters) do nothing; those that open the list stay.
    Keys.onPressed: {
        if (!box.m_noEntry || box.popup.visible)
            return
        switch (event.key) {
        case Qt.Key_Space:
        case Qt.Key_Enter:
        case Qt.Key_Return:
        case Qt.Key_Select:
        case Qt.Key_Escape:
        case Qt.Key_Back:
        case Qt.Key_Tab:
        case Qt.Key_Backtab:
            return
        }
        event.accepted = true
    }

    // down: pressed or the list open (popup itself is not read here: that
    // would build it before a holder's own list is set).
    HeldValue {
        id: hold
        held: box.down
        known: box.known
        onShown: box.m_shown = report
    }
}
