import QtQuick 2.15
import QtQuick.Controls 2.15
import "ykqml"
import "ykqml/TrimText.js" as TrimText

// Trim of the input channel screen: slider, one-step buttons and a typed
// value. Only the operator's drags, steps and entries are sent; a reported
// (or clamped) trim never goes back out, and one reported while the slider
// is held is shown at the release. Until the device reports the trim the
// entry shows "---", the handle is hidden and the steps do nothing. The
// range follows the MIC/LINE select: until that is reported the entry shows
// the trim as reported, there is no scale, handle or step, and a typed trim
// is taken within the widest range (TrimRange).
Image {
    id: trim
    objectName: "trimFrame"
    width: 546 * ptSize
    height: 60 * ptSize
    sourceSize.width: width
    source: "Resource/inputSetting/TRIM.svg"

    // The channel shown (0-based).
    property int m_channel: 0
    // The device has reported the channel's trim.
    property alias known: trimSlider.known

    readonly property bool isMic: range.mic
    readonly property var trimValidator: range.validator
    readonly property real trimMin: range.min
    readonly property real trimMax: range.max
    readonly property alias value: trimSlider.value
    // Which range holds: changes of it set the slider up afresh.
    readonly property string rangeKey: range.known + "/" + range.mic

    TrimRange {
        id: range
        channel: trim.m_channel
    }

    // A trim as the entry shows it: one decimal, as the device gave it.
    function shownTrim(text) {
        var v = parseFloat(text)
        return isFinite(v) ? v.toFixed(1) : ""
    }

    function trimText(v) {
        return String(Math.round(v * 10) / 10)
    }

    // A model trim on the slider.
    function applyTrim(text) {
        var v = parseFloat(text)
        if (isFinite(v))
            trimSlider.value = v
    }

    function send(v) {
        inputKH3P.setAnlginTrim(m_channel, trimText(v))
    }

    // Range and value of channel k from the model, read here because the
    // bindings may not have seen a change of channel or of mic/line yet.
    function initTrim(k) {
        if (trimField.activeFocus)
            trimField.endEdit(true)
        setUp(k)
    }

    function setUp(k) {
        var r = range.of(k)
        trimSlider.from = r.min
        trimSlider.to = r.max
        trimSlider.m_pointed = false
        applyTrim(inputKH3P.anlginTrim[k])
    }

    function step(direction) {
        if (!trimSlider.mayStep)
            return
        var before = trimSlider.value
        if (direction > 0)
            trimSlider.increase()
        else
            trimSlider.decrease()
        if (trimSlider.value !== before)
            send(trimSlider.value)
    }

    // A select report ends an edit only when the new range no longer takes
    // what is typed; otherwise the operator goes on typing into it.
    onRangeKeyChanged: {
        if (trimField.activeFocus && range.takes(m_channel, trimField.text))
            setUp(m_channel)
        else
            initTrim(m_channel)
    }

    Connections {
        target: inputKH3P
        function onAnlginTrimChanged() {
            trimSlider.report(inputKH3P.anlginTrim[trim.m_channel])
        }
    }

    ReportedSlider {
        id: trimSlider
        objectName: "trimSlider"
        readonly property real handleWidth: 17 * ptSize
        // The handle's centre runs along the track, 282 from (56, 23).
        readonly property real trackLength: availableWidth - handleWidth
        x: 56 * ptSize - handleWidth / 2
        y: 23 * ptSize + 3 * ptSize - height / 2
        width: 282 * ptSize + handleWidth
        height: 30 * ptSize
        padding: 0
        from: -10
        to: 10
        stepSize: 0.5
        snapMode: Slider.SnapAlways

        rangeKnown: range.holdsTrim

        function modelValue() { return inputKH3P.anlginTrim[trim.m_channel] }
        function sentValue(v) { return trim.trimText(v) }
        onMoved: trim.send(value)
        onReportShown: trim.applyTrim(report)

        background: Item {
            Rectangle {
                objectName: "track"
                x: trimSlider.handleWidth / 2
                y: (trimSlider.height - height) / 2
                width: trimSlider.trackLength
                height: 6 * ptSize
                color: "black"
                Rectangle {
                    objectName: "trackFill"
                    visible: trimSlider.valueShown && trimSlider.rangeKnown
                    readonly property real centre: trim.isMic ? 0 : parent.width / 2
                    readonly property real at: trimSlider.visualPosition * parent.width
                    x: Math.min(centre, at)
                    width: Math.abs(at - centre)
                    height: parent.height
                    color: "#5d5d5d"
                }
            }
        }
        handle: Image {
            objectName: "trimHandle"
            visible: trimSlider.valueShown && trimSlider.rangeKnown
            x: trimSlider.visualPosition * trimSlider.trackLength
            y: (trimSlider.height - height) / 2
            width: trimSlider.handleWidth
            height: 30 * ptSize
            sourceSize.width: width
            source: "Resource/inputSetting/TRIM_point.svg"
        }
    }

    Repeater {
        model: !range.known ? []
                            : trim.isMic ? [[0, trim.trimMin], [1, trim.trimMax]]
                                         : [[0, trim.trimMin], [0.5, 0], [1, trim.trimMax]]
        Text {
            x: (56 + 282 * modelData[0]) * ptSize - width / 2
            y: 40 * ptSize
            text: String(modelData[1])
            textFormat: Text.PlainText
            font.pixelSize: 11 * ptSize
            color: "#b4b4b4"
        }
    }

    // The entry sits between the two arrows.
    ReportedStepPair {
        x: 356 * ptSize
        y: 15 * ptSize
        known: trimSlider.mayStep
        spacing: 83 * ptSize
        decreaseName: "trimLeft"
        increaseName: "trimRight"
        onStepped: function (direction) { trim.step(direction) }
    }
    Rectangle {
        x: 411 * ptSize
        y: 15 * ptSize
        width: 72 * ptSize
        height: 30 * ptSize
        color: "black"
        W74TextInput {
            id: trimField
            objectName: "trimField"
            anchors.fill: parent
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            font.weight: Font.Medium
            font.pixelSize: 14 * ptSize
            color: "white"
            m_maxlength: 5
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: trim.trimValidator
            known: trimSlider.valueShown
            unknownText: "---"
            // Without a range the slider is no measure: the device's text.
            m_bind_text: range.holdsTrim ? trimSlider.value.toFixed(1)
                                     : trim.shownTrim(inputKH3P.anlginTrim[trim.m_channel])
            m_f_kuuhaku_modoshi: true

            function completeText(t) { return TrimText.complete(t) }
            // Only a completed text the channel's range takes whole
            // goes out; anything else puts the slider's value back.
            function enterOrReturn() {
                var s = TrimText.toSend(text, m_shown, trim.trimValidator.regularExpression)
                if (s === "")
                    text = m_shown
                else
                    inputKH3P.setAnlginTrim(trim.m_channel, s)
            }

            WakuTF {}
        }
    }
}
