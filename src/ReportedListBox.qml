import QtQuick 2.15
import QtQuick.Controls 2.15

// A list box over a value the device reports. It shows the entry at
// modelIndex, the reported one, and nothing until `known` or while the
// list holds no such entry: no key or step moves from an entry the device
// never gave (Qt would step from -1 to the first entry, or from past the
// end to the last one). Closed, it takes no wheel turn, as Qt's own box:
// a pointer resting on it while the page scrolls changes nothing. Opening
// the list and picking is the operator's own choice and is sent from
// unknown too. A report that comes while the list is
// open waits; at the close the box shows the entry the model holds then,
// whatever was picked. Holders send from chosen() (activated() fires with
// it); after a pick the box shows what the device holds until it reports
// the new entry.
// A holder that places the entry itself (currentIndex) clears followsModel
// and leaves modelIndex.
ComboBox {
    id: box

    property int modelIndex: -1
    property bool known: true
    property bool followsModel: true
    // What the box shows while nothing is known.
    property string unknownText: ""
    // Whether the list holds the entry at currentIndex.
    readonly property bool m_inList: currentIndex >= 0 && currentIndex < count
    // A holder that steps from a known value off the list may narrow this.
    property bool showsUnknown: !known || !m_inList
    // Qt's keys step from the entry shown: never from none.
    readonly property bool m_noEntry: !known || !m_inList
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
            currentIndex = Qt.binding(function () { return box.m_entry(box.m_shown) })
    }

    // The entry to show for a reported index: none while unknown or off
    // the list (a value the device holds that this list does not offer).
    function m_entry(index) {
        return known && index >= 0 && index < count ? index : -1
    }

    currentIndex: m_entry(m_shown)
    wheelEnabled: false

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
        function modelValue() { return box.modelIndex }
        onShown: box.m_shown = report
    }
}
