import QtQml 2.15

// The device's reports for a control the operator holds (a fader knob, a
// slider). They wait for the release, where the last one is shown: the
// control then ends at what the device holds. One is left out when it
// answers a value the operator sent before the last one of this hold: that
// last value is still on its way, and its answer is shown when it comes.
QtObject {
    id: hold

    // Bound to the control's hold.
    property bool held: false
    property var m_report: undefined
    property var m_seen: undefined
    property var m_sent: []

    // The report to show at the release.
    signal released(var report)

    // The model's value for this control now, read at the press: a control
    // told of every change of a list shared with other channels takes only
    // what differs from its own last value as a report. Undefined: every
    // report is this control's. A holder may replace this.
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
        if (!held)
            return true
        if (m_seen !== undefined && same(value, m_seen))
            return false
        m_seen = value
        m_report = value
        return false
    }

    // A value the operator sent. A report that waits answers an earlier
    // one; the device answers this one.
    function sent(value) {
        // The same value again is no later one.
        if (held && m_sent.length > 0 && same(m_sent[m_sent.length - 1], value))
            return
        m_report = undefined
        if (held)
            m_sent.push(value)
    }

    // The report that waits, undefined when none.
    function waiting() {
        return m_report
    }

    onHeldChanged: {
        var values = m_sent
        var r = m_report
        m_sent = []
        m_report = undefined
        if (held) {
            m_seen = modelValue()
            return
        }
        m_seen = undefined
        if (r === undefined)
            return
        if (values.length > 0 && !same(values[values.length - 1], r)) {
            for (var i = 0; i < values.length; ++i) {
                if (same(values[i], r))
                    return
            }
        }
        released(r)
    }
}
