import QtQml 2.15

// The device's reports for a control the operator holds (a fader knob, a
// slider, an open list). They wait for the release. A report that came
// meanwhile means the model may hold a value the control does not show, so
// the release shows the model's value as it is then, whatever the operator
// sent after it: a pick equal to that report moves no model, and no later
// report would bring the control back. One case is left out: a report that
// answers a value the operator sent before the last one of this hold; the
// last is on its way, and its answer, a change of the model, is shown when
// it comes. Without a report the control keeps the operator's value until
// the device answers it.
QtObject {
    id: hold

    // Bound to the control's hold.
    property bool held: false
    // The last report of this hold, undefined when none.
    property var m_report: undefined
    // The report that waits, until the operator sends a value after it.
    property var m_waiting: undefined
    property var m_seen: undefined
    property var m_sent: []
    // The last value reported for this control, held or not.
    property var m_latest: undefined

    // The model's value to show at the release.
    signal released(var report)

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
        m_waiting = value
        // The device answers in the order sent: what was sent before the
        // value this answers gets no answer after it, so a later report
        // equal to one of those is another's and stands.
        for (var i = 0; i < m_sent.length; ++i) {
            if (same(m_sent[i], value)) {
                m_sent = m_sent.slice(i)
                break
            }
        }
        return false
    }

    // A value the operator sent.
    function sent(value) {
        m_waiting = undefined
        // The same value again is no later one.
        if (held && !(m_sent.length > 0 && same(m_sent[m_sent.length - 1], value)))
            m_sent.push(value)
    }

    // The report that waits, undefined when none or when the operator sent
    // a value after it.
    function waiting() {
        return m_waiting
    }

    // The value no longer stands for this control (a new login).
    function forget() {
        m_latest = undefined
    }

    // Whether r answers a value sent before the last one of this hold.
    function m_answersEarlier(values, r) {
        if (values.length === 0 || same(values[values.length - 1], r))
            return false
        for (var i = 0; i < values.length - 1; ++i) {
            if (same(values[i], r))
                return true
        }
        return false
    }

    onHeldChanged: {
        var values = m_sent
        var r = m_report
        m_sent = []
        m_report = undefined
        m_waiting = undefined
        if (held) {
            m_seen = modelValue()
            return
        }
        m_seen = undefined
        if (r === undefined || m_answersEarlier(values, r))
            return
        var now = modelValue()
        released(now === undefined ? m_latest : now)
    }
}
