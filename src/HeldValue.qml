import QtQml 2.15

// The one rule of every control a hand can hold over a device value: a
// slider, a fader knob, the stage-box gain knob, a list box, an EQ curve
// drag. Device values come in through report(); while the control is held
// they wait, and when one came the release shows the model's value as it is
// then (shown), whatever the operator sent after it (see HeldReports).
// From a value the device never gave nothing steps: step() gives a value
// only once the value is known, or the operator has pointed at one, and
// only within a known range: a range that follows another value (a trim's
// MIC/LINE, the stage-box gain's reference levels) has none while that
// value is unreported.
QtObject {
    id: value

    // Bound to the control's hold.
    property bool held: false
    // The device has reported the value since this login.
    property bool known: false
    // The operator pointed at a value (a drag, an entry) since the value
    // became unknown: it is shown, and steps go on from it.
    property bool m_pointed: false
    readonly property bool valueShown: known || m_pointed
    // The range the value steps in is known.
    property bool rangeKnown: true
    // A step may go from here.
    readonly property bool mayStep: valueShown && rangeKnown

    // A device value to show now: at once, or at the release of a hold.
    signal shown(var report)

    // The model's value for this control now, read at the press and the
    // release (see HeldReports.modelValue); a holder over a list shared by
    // several channels, or one that shows values not handed to report(),
    // replaces this.
    function modelValue() {
        return undefined
    }

    // Two values alike; a holder whose values compare otherwise than as
    // numbers (a fader's "-inf") replaces this.
    function same(a, b) {
        return m_hold.sameNumber(a, b)
    }

    function sameNumber(a, b) {
        return m_hold.sameNumber(a, b)
    }

    // A device value: shown now, or at the release while held.
    function report(v) {
        if (m_hold.report(v))
            shown(v)
    }

    // A value the operator sent; while unknown it is what the control shows.
    function sent(v) {
        point()
        m_hold.sent(v)
    }

    // The operator put the control at a value of their own.
    function point() {
        if (!known)
            m_pointed = true
    }

    // The report waiting for the release, undefined when none.
    function waiting() {
        return m_hold.waiting()
    }

    // The value `delta` steps from `current`, kept within min..max; NaN when
    // nothing may step: the value or its range is unknown, or it is at that
    // end already.
    function step(current, delta, min, max) {
        if (!mayStep || delta === 0 || !isFinite(current))
            return NaN
        var next = Math.max(min, Math.min(max, current + delta))
        return next === current ? NaN : next
    }

    onKnownChanged: {
        m_pointed = false
        if (!known)
            m_hold.forget()
    }

    property HeldReports m_hold: HeldReports {
        held: value.held
        function modelValue() { return value.modelValue() }
        function same(a, b) { return value.same(a, b) }
        onReleased: {
            if (report !== undefined)
                value.shown(report)
        }
    }
}
