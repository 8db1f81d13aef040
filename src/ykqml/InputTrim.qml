import QtQuick 2.15
import ".."
import "TrimText.js" as TrimText

// Trim of one analog input: typed entry, half-dB buttons and a bar drawn from
// the device's value. Sends through the model only; shows what it reports.
// Until the device reports the trim the entry shows "---", no bar is drawn
// and the buttons step nothing; a typed trim goes out as usual. The range
// follows the MIC/LINE select: until that is reported the entry shows the
// trim as reported, no bar is drawn, nothing steps, and a typed trim is
// taken within the widest range (TrimRange).
Rectangle {
    id: trim
    property int m_index_trim: 0
    // The device has reported this input's trim.
    property bool known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginTrim", m_index_trim)

    readonly property bool mic: range.mic
    readonly property real minTrim: range.min
    readonly property real maxTrim: range.max
    readonly property var validatorNow: range.validator
    readonly property string modelTrim: {
        var t = inputKH3P.anlginTrim[m_index_trim]
        return t === undefined ? "" : String(t)
    }
    // On the bar, within the range; NaN for a trim that is no number.
    readonly property real modelValue: Math.max(minTrim, Math.min(maxTrim, parseFloat(modelTrim)))

    TrimRange {
        id: range
        channel: trim.m_index_trim
    }

    // Steps go from a known trim in a known range.
    HeldValue {
        id: stepping
        known: trim.known
        rangeKnown: range.holdsTrim
    }

    // From the trim the device holds, never from the field's text (a value
    // typed and sent, or refused, is not the device's).
    function step(delta) {
        var v = stepping.step(parseFloat(modelTrim), delta, minTrim, maxTrim)
        if (isNaN(v))
            return
        v = Math.max(minTrim, Math.min(maxTrim, Math.round(v * 2) / 2))
        inputKH3P.setAnlginTrim(m_index_trim, v.toFixed(1))
    }

    width: 99 * ptSize
    height: 91 * ptSize
    radius: 2 * ptSize
    color: "transparent"
    border.width: 1 * ptSize
    border.color: "#838383"

    Text {
        x: 8 * ptSize
        y: 8 * ptSize
        height: 22 * ptSize
        verticalAlignment: Text.AlignVCenter
        text: "TRIM"
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 11 * ptSize
        color: "#aaaaaa"
    }

    W74TextInput {
        id: field
        objectName: "trimField"
        x: 49 * ptSize
        y: 8 * ptSize
        width: 44 * ptSize
        height: 22 * ptSize
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        font.bold: true
        font.pixelSize: 13 * ptSize
        color: "white"
        m_maxlength: 5
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        validator: trim.validatorNow
        known: trim.known
        unknownText: "---"
        m_bind_text: trim.modelTrim
        m_f_kuuhaku_modoshi: true

        function completeText(t) { return TrimText.complete(t) }
        // The field already shows the completed text; send it only when the
        // channel's range takes it whole, else put the held value back.
        function enterOrReturn() {
            var s = TrimText.toSend(text, m_shown, trim.validatorNow.regularExpression)
            if (s === "")
                text = m_shown
            else
                inputKH3P.setAnlginTrim(trim.m_index_trim, s)
        }

        WakuTF {}
    }

    Rectangle {
        objectName: "trimBar"
        x: 7 * ptSize
        y: 36 * ptSize
        width: 86 * ptSize
        height: 11 * ptSize
        color: "black"

        Rectangle {
            objectName: "centreLine"
            visible: range.known && !trim.mic
            x: 43 * ptSize - width / 2
            width: 2 * ptSize
            height: parent.height
            color: disableGray
        }
        Rectangle {
            objectName: "trimLevel"
            visible: stepping.mayStep && isFinite(trim.modelValue)
            readonly property real span: trim.maxTrim - trim.minTrim
            x: trim.mic ? 2 * ptSize
                        : (trim.modelValue >= 0 ? 43 * ptSize
                                                : (2 + 41 * (trim.modelValue - trim.minTrim) / trim.maxTrim) * ptSize)
            y: 2 * ptSize
            width: (trim.mic ? 82 * (trim.modelValue - trim.minTrim) / span
                             : 41 * Math.abs(trim.modelValue) / trim.maxTrim) * ptSize
            height: parent.height - 4 * ptSize
            color: "white"
        }
    }

    ReportedStepPair {
        x: 10 * ptSize - reach
        y: 51 * ptSize - reach
        known: stepping.mayStep
        buttonWidth: 35 * ptSize
        buttonHeight: 35 * ptSize
        spacing: 11 * ptSize
        reach: 4 * ptSize
        radius: 2 * ptSize
        faceColor: "#838383"
        pressedColor: "#616161"
        arrowSize: 9.75 * ptSize
        decreaseSource: "ykres/s_left.svg"
        increaseSource: "ykres/s_right.svg"
        decreaseName: "trimDown"
        increaseName: "trimUp"
        onStepped: function (direction) { trim.step(direction * 0.5) }
    }
}
