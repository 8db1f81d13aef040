import QtQuick 2.15
import "ykqml/TrimText.js" as TrimText

// The range of an analog input's trim, which follows its MIC/LINE select:
// 0.0 up to 33.0 (36.5 on a VR-5K) for a microphone, -10.0 to 10.0 for a
// line. While the select is unreported there is no range (known false):
// nothing steps, and a typed trim is taken within the widest range the
// model has, mic or line alike, for the device to answer.
QtObject {
    id: range

    property int channel: 0

    readonly property bool known: of(channel).known
    readonly property bool mic: of(channel).mic
    readonly property real micMax: g_f_vr5k ? 36.5 : 33.0
    readonly property var micValidator: g_f_vr5k ? vMic2D : vMic4D

    // The range now; the widest one while unknown (where a reported trim
    // stays as reported).
    readonly property real min: of(channel).min
    readonly property real max: of(channel).max
    // The reported trim lies within the known range. One outside it (20.0
    // on a line input) is shown as reported, and nothing steps or slides
    // from it: a step up would land at the range's end, 10 dB lower.
    readonly property bool holdsTrim: {
        var v = parseFloat(inputKH3P.anlginTrim[channel])
        return known && (!isFinite(v) || (v >= min - 1e-6 && v <= max + 1e-6))
    }
    readonly property RegularExpressionValidator validator: validatorOf(of(channel))

    // The range of channel k: { known, mic, min, max }.
    function of(k) {
        var known = inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginSel", k)
        var mic = known && inputKH3P.anlginSel[k] === true
        return { known: known, mic: mic, min: known && mic ? 0.0 : -10.0, max: !known || mic ? micMax : 10.0 }
    }

    function validatorOf(r) {
        return !r.known ? m_either : r.mic ? micValidator : vLine
    }

    // Whether the range of channel k takes a text being typed: one with no
    // number yet ("", "-") refuses nothing.
    function takes(k, text) {
        var t = String(text)
        if (t === "" || t === "-" || t === ".")
            return true
        return TrimText.accepts(TrimText.complete(t), validatorOf(of(k)).regularExpression)
    }

    property RegularExpressionValidator m_either: RegularExpressionValidator {
        regularExpression: new RegExp("(?:" + range.micValidator.regularExpression.source + ")|(?:"
                                      + vLine.regularExpression.source + ")")
    }
}
