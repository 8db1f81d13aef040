import QtQuick 2.15
import QtQuick.Controls 2.15
import "ykqml"
import "ykqml/TrimText.js" as TrimText

// Trim of the input channel screen: slider, one-step buttons and a typed
// value. Model values are shown with the send gate shut, so a reported (or
// clamped) trim never goes back out; only the operator's moves are sent.
Image {
    id: trim
    objectName: "trimFrame"
    width: 546 * ptSize
    height: 60 * ptSize
    sourceSize.width: width
    source: "Resource/inputSetting/TRIM.svg"

    // The channel shown (0-based).
    property int m_channel: 0
    // The slider sends only while this is true.
    property bool f_trim_lock: false
    // The last trim taken from the model; -100 once the operator has moved.
    property real notifyValue: -100

    readonly property bool isMic: inputKH3P.anlginSel[m_channel] === true
    readonly property var trimValidator: isMic ? (g_f_vr5k ? vMic2D : vMic4D) : vLine
    readonly property real trimMin: trimRange(isMic)[0]
    readonly property real trimMax: trimRange(isMic)[1]
    readonly property alias value: trimSlider.value

    function trimRange(mic) {
        return mic ? [0, g_f_vr5k ? 36.5 : 33] : [-10, 10]
    }

    function trimText(v) {
        return String(Math.round(v * 10) / 10)
    }

    // A model trim, shown with the gate shut.
    function applyTrim(text) {
        var lock = f_trim_lock
        f_trim_lock = false
        var v = parseFloat(text)
        if (isFinite(v))
            trimSlider.value = v
        notifyValue = trimSlider.value
        f_trim_lock = lock
    }

    // Range and value of channel k from the model, read here because the
    // bindings may not have seen a change of channel or of mic/line yet.
    function initTrim(k) {
        f_trim_lock = false
        if (trimField.activeFocus)
            trimField.endEdit(true)
        var range = trimRange(inputKH3P.anlginSel[k] === true)
        trimSlider.from = range[0]
        trimSlider.to = range[1]
        applyTrim(inputKH3P.anlginTrim[k])
        f_trim_lock = true
    }

    onIsMicChanged: {
        if (f_trim_lock)
            initTrim(m_channel)
    }

    Connections {
        target: inputKH3P
        function onAnlginTrimChanged() {
            var t = inputKH3P.anlginTrim[trim.m_channel]
            if (trimHold.report(t))
                trim.applyTrim(t)
        }
    }

    // A trim reported while the slider is held is shown at the release.
    HeldReports {
        id: trimHold
        held: trimSlider.pressed
        function modelValue() { return inputKH3P.anlginTrim[trim.m_channel] }
        onReleased: trim.applyTrim(report)
    }

    Slider {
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

        onValueChanged: {
            if (value !== trim.notifyValue && trim.f_trim_lock) {
                trim.notifyValue = -100
                trimHold.sent(value)
                inputKH3P.setAnlginTrim(trim.m_channel, trim.trimText(value))
            }
        }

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
            x: trimSlider.visualPosition * trimSlider.trackLength
            y: (trimSlider.height - height) / 2
            width: trimSlider.handleWidth
            height: 30 * ptSize
            sourceSize.width: width
            source: "Resource/inputSetting/TRIM_point.svg"
        }
    }

    Repeater {
        model: trim.isMic ? [[0, trim.trimMin], [1, trim.trimMax]]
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

    component TrimButton: MouseArea {
        id: trimButton
        property real arrow: 0
        y: 15 * ptSize
        width: 50 * ptSize
        height: 30 * ptSize
        Rectangle {
            anchors.fill: parent
            radius: 3 * ptSize
            color: trimButton.pressed ? enableBlue : "#767676"
        }
        Image {
            anchors.centerIn: parent
            source: "Resource/up.svg"
            width: 14 * ptSize
            height: 14 * ptSize
            sourceSize.width: width
            rotation: trimButton.arrow
        }
    }

    TrimButton {
        objectName: "trimLeft"
        x: 356 * ptSize
        arrow: 270
        onClicked: trimSlider.decrease()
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
            m_bind_text: trimSlider.value.toFixed(1)
            m_f_kuuhaku_modoshi: true

            function completeText(t) { return TrimText.complete(t) }
            // Only a completed text the channel's range takes whole
            // goes out; anything else puts the slider's value back.
            function enterOrReturn() {
                var s = TrimText.toSend(text, m_bind_text, trim.trimValidator.regularExpression)
                if (s === "")
                    text = m_bind_text
                else
                    inputKH3P.setAnlginTrim(trim.m_channel, s)
            }

            WakuTF {}
        }
    }
    TrimButton {
        objectName: "trimRight"
        x: 489 * ptSize
        arrow: 90
        onClicked: trimSlider.increase()
    }
}
