import QtQuick 2.15
import QtQuick.Controls 2.15

// The slider of every setting over a value the device reports, which may not
// be known yet. Unknown: the fill is empty and the holder hides its handle
// and shows "---" (or an empty entry) instead of a number. Keys and the wheel
// move from the value shown, so while it is unknown they do nothing; a press
// or a drag puts the handle where the operator points, an absolute choice,
// goes out as usual and is shown until the device answers.
// Device values come in through report(): while the slider is held they
// wait, and when one came the release shows the model's value then
// (reportShown), unless it answers a value of the operator's that a later
// one of this hold replaced (see HeldReports).
Slider {
    id: slider

    // The device has reported the value: the holder binds or sets it.
    property bool known: false
    // The operator pointed at a value (a drag, an entry) since the device's
    // value became unknown: it is shown, and steps go on from it.
    property alias m_pointed: hold.m_pointed
    readonly property bool valueShown: hold.valueShown
    // The range is known (see HeldValue): without it the track is no scale,
    // so nothing is drawn on it, and keys, wheel and presses choose nothing.
    property alias rangeKnown: hold.rangeKnown
    readonly property bool mayStep: hold.mayStep
    // Held by more than the handle (a drag the holder runs itself).
    property bool heldElsewhere: false
    readonly property bool held: pressed || heldElsewhere
    // The fill's share of the track: none while unknown.
    readonly property real filled: valueShown && rangeKnown ? visualPosition : 0
    // The model's value for this control now, read at the press (see
    // HeldValue.modelValue); a holder over a list shared by several
    // channels replaces this.
    function modelValue() {
        return undefined
    }

    // Two values alike; a holder whose values compare otherwise than as
    // numbers replaces this.
    function sameValue(a, b) {
        return hold.sameNumber(a, b)
    }

    // The value as the holder sends it (on its grid, in its decimals).
    function sentValue(v) {
        return v
    }

    // A device value to show now: the holder shows it, and sets known.
    signal reportShown(var report)

    // The operator's value from elsewhere (an entry), or a reported one
    // whose holder sets known itself.
    function showValue(v) {
        value = v
        hold.point()
    }

    // Another channel (or no value reported there): a value the operator
    // pointed at stands no more. Whether the device's value is known is the
    // holder's binding.
    function forget() {
        m_pointed = false
    }

    // A device value: shown now, or at the release while held.
    function report(v) {
        hold.report(v)
    }

    // A value the operator sent by other means than the slider's own moves
    // (a step, an entry) while it is held.
    function sent(v) {
        hold.sent(v)
    }

    function isStepKey(key) {
        return key === Qt.Key_Left || key === Qt.Key_Right || key === Qt.Key_Up
                || key === Qt.Key_Down || key === Qt.Key_PageUp || key === Qt.Key_PageDown
                || key === Qt.Key_Home || key === Qt.Key_End
    }

    wheelEnabled: mayStep
    Keys.onPressed: function (event) {
        if (!mayStep && isStepKey(event.key))
            event.accepted = true
    }

    // Over the handle and track: with no range a press points at nothing.
    MouseArea {
        objectName: "noRange"
        anchors.fill: parent
        z: 1
        enabled: !slider.rangeKnown
        acceptedButtons: Qt.AllButtons
        onWheel: function (wheel) { wheel.accepted = true }
    }

    onMoved: hold.sent(sentValue(value))

    HeldValue {
        id: hold
        held: slider.held
        known: slider.known
        function modelValue() { return slider.modelValue() }
        function same(a, b) { return slider.sameValue(a, b) }
        onShown: slider.reportShown(report)
    }
}
