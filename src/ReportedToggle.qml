import QtQuick 2.15

// A two-state control over a device value. `value` counts only once the
// device has reported it (`known`); until then the holder draws it as
// unknown, neither lit nor unlit. A click asks for the other state, or, from
// unknown, for the state its label names (`namedState`): MUTE, +48V, PAD,
// ALC, the phase symbol and ON/OFF switches name their "on" state, so a
// press from unknown sets it and never derives anything from a guess.
// The holder sends from requested(); the value moves only with a report.
MouseArea {
    id: toggle

    property bool value: false
    property bool known: true
    property bool namedState: true
    // False for a display of the value alone: clicks go to what lies below.
    property bool interactive: true
    // A switch that must not flip by accident (a live pre-amp's 48V) asks
    // only once pressed this long (ms); a click then does nothing. 0: a
    // click asks.
    property int holdMs: 0

    readonly property bool lit: known && value
    readonly property bool next: known ? !value : namedState

    signal requested(bool state)

    // The operator's press, also for a holder's larger tap area.
    function press() {
        if (interactive)
            requested(next)
    }

    acceptedButtons: interactive ? Qt.LeftButton : Qt.NoButton
    onClicked: {
        if (holdMs <= 0)
            press()
    }
    onPressed: {
        if (holdMs > 0)
            holdTimer.restart()
    }
    onReleased: holdTimer.stop()
    onCanceled: holdTimer.stop()

    Timer {
        id: holdTimer
        objectName: "holdTimer"
        interval: Math.max(1, toggle.holdMs)
        onTriggered: toggle.press()
    }
}
