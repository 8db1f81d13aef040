import QtQml 2.15

// The device's reports for a control the operator holds (a fader knob, a
// slider, an open list). They wait for the release, where the control shows
// the model's value as it is then, whatever the operator sent meanwhile: a
// pick equal to a report that waited moves no model, so no later report
// would bring the control back. The answer to a value still on its way is a
// report like any other, and is shown when it comes.
QtObject {
    id: hold

    // Bound to the control's hold.
    property bool held: false
    property var m_report: undefined
    property var m_seen: undefined
    // The last value reported for this control, held or not.
    property var m_latest: undefined
    // A report of this control's came during the hold.
    property bool m_heard: false

    // The model's value at the release; heard: a report came during the hold.
    signal released(var report, bool heard)

    // The model's value for this control now, read at the press and at the
    // release: a control told of every change of a list shared with other
    // channels takes only what differs from its own last value as a report.
    // Undefined: every report is this control's, and the last one is the
    // model's value. A holder may replace this.
    function modelValue() {
        return undefined
    }

    // One value, however written; a holder whose values compare otherwise
    // (a fader's "-inf") replaces this.
    function same(a, b) {
        return sameNumber(a, b)
    }

    // One number, however written ("10", "10.0", 10.000000001 from a step).
    function sameNumber(a, b) {
        if (a === b)
            return true
        var x = String(a).trim()
        var y = String(b).trim()
        if (x === "" || y === "")
            return x === y
        var u = Number(x)
        var v = Number(y)
        return isFinite(u) && isFinite(v) && Math.abs(u - v) < 1e-6
    }

    // A report: true when the control shows it now, false when it waits.
    function report(value) {
        m_latest = value
        if (!held)
            return true
        if (m_seen !== undefined && same(value, m_seen))
            return false
        m_seen = value
        m_report = value
        m_heard = true
        return false
    }

    // A value the operator sent: a report that waits answers an earlier one.
    function sent(value) {
        m_report = undefined
    }

    // The report that waits, undefined when none.
    function waiting() {
        return m_report
    }

    // The value no longer stands for this control (a new login, another
    // channel that reports its own).
    function forget() {
        m_latest = undefined
    }

    onHeldChanged: {
        var heard = m_heard
        m_report = undefined
        m_heard = false
        if (held) {
            m_seen = modelValue()
            return
        }
        m_seen = undefined
        var now = modelValue()
        released(now === undefined ? m_latest : now, heard)
    }
}
