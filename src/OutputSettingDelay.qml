import QtQuick 2.15
import QtQuick.Controls 2.15
import "ykqml"
import "ykqml/A1lib.js" as A1lib
import "ykqml/DelaySteps.js" as DelaySteps

// Delay tab of the output channel screen: slider, typed value and one stepper
// per digit. The slider holds the shown value. Only the operator's moves go
// out, always as a 0.02 ms step with two decimals; what the device reports is
// shown and never written back, and while the slider is held it is shown at
// the release. While the model holds no delay the entry is empty, the digits
// read "-", the handle is hidden and the steppers do nothing; a drag or an
// entry goes out as usual.
Rectangle {
    id: panel
    objectName: "delayPanel"
    width: 625 * ptSize
    height: 240 * ptSize
    radius: 3 * ptSize
    color: "#292929"
    border.width: 1
    border.color: "black"

    // The output shown (0-based).
    property int m_channel: 0
    readonly property alias value: delay.value
    // The device has reported the shown output's delay.
    readonly property alias known: delay.known

    // The delay as it goes out: on the grid, two decimals.
    function sendText(v) {
        return A1lib.checkValidOutputDelay(v).toFixed(2)
    }

    function send(v) {
        outputKH3P.setAnlgoutDelayTime(m_channel, sendText(v))
    }

    function modelDelay() {
        return outputKH3P.anlgoutDelayTime[m_channel]
    }

    // A model text on the slider; anything that is no number leaves it.
    function show(text) {
        var v = A1lib.parseOutputDelay(text)
        if (isFinite(v))
            delay.value = v
    }

    // Another output (or the first one): its delay, unknown when it has none
    // yet, so the previous output's value does not stay.
    function changeCurr() {
        if (field.activeFocus)
            field.endEdit(true)
        delay.forget()
        show(modelDelay())
    }

    // A stepper: the slider takes the result only when it changes, and only
    // then is it sent.
    function step(digit, up) {
        var v = DelaySteps.stepped(delay.value, digit, up)
        if (!isFinite(v) || sendText(v) === sendText(delay.value))
            return
        delay.value = v
        send(v)
    }

    Component.onCompleted: changeCurr()

    Connections {
        target: outputKH3P
        function onAnlgoutDelayTimeChanged() {
            delay.report(panel.modelDelay())
        }
    }

    component Label: Text {
        textFormat: Text.PlainText
        font.weight: Font.Medium
        font.pixelSize: 12 * ptSize
        color: "#B4B4B4"
    }

    Rectangle {
        id: entryBox
        anchors.right: msecLabel.left
        anchors.rightMargin: 4 * ptSize
        y: 7 * ptSize
        width: 101 * ptSize
        height: 34 * ptSize
        color: "black"
        W74TextInput {
            id: field
            objectName: "delayField"
            anchors.fill: parent
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            font.weight: Font.Medium
            font.pixelSize: 25 * ptSize
            color: "white"
            m_maxlength: 6
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator {
                regularExpression: /([1-9]|[1-2]\d)?\d(\.([0-9][02468]?)?)?|300|300\.0|300\.00/
            }
            known: delay.valueShown
            m_bind_text: delay.value.toFixed(2)
            m_f_kuuhaku_modoshi: true

            function enterOrReturn() {
                var v = A1lib.checkValidOutputDelay(A1lib.parseOutputDelay(text))
                if (!isFinite(v)) {
                    text = m_bind_text
                    return
                }
                delay.showValue(v)
                text = v.toFixed(2)
                panel.send(v)
            }

            WakuTF {}
        }
    }
    Text {
        id: msecLabel
        anchors.right: delay.right
        anchors.rightMargin: delay.handleWidth / 2
        y: 18 * ptSize
        text: "msec"
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 15 * ptSize
        color: "white"
    }

    ReportedSlider {
        id: delay
        objectName: "delay"
        readonly property real handleWidth: 17 * ptSize
        readonly property real trackLength: availableWidth - handleWidth
        anchors.horizontalCenter: parent.horizontalCenter
        y: 69 * ptSize - height / 2
        width: 589 * ptSize + handleWidth
        height: 30 * ptSize
        padding: 0
        from: 0
        to: 300
        stepSize: 1
        snapMode: Slider.NoSnap

        // A reported text that is no number is no delay: nothing shown
        // from the last one, nothing stepped.
        known: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutDelayTime", panel.m_channel)
               && isFinite(A1lib.parseOutputDelay(panel.modelDelay()))
        function modelValue() { return panel.modelDelay() }
        function sentValue(v) { return panel.sendText(v) }
        // The text last sent by this drag: a release where the drag
        // ended sends it no second time.
        property string m_sentText: ""
        onPressedChanged: m_sentText = ""
        // Drags and the slider's own keys.
        onMoved: {
            var t = panel.sendText(value)
            if (pressed && t === m_sentText)
                return
            m_sentText = pressed ? t : ""
            panel.send(value)
        }
        onReportShown: panel.show(report)

        background: Item {
            Rectangle {
                x: delay.handleWidth / 2
                y: (delay.height - height) / 2
                width: delay.trackLength
                height: 10 * ptSize
                color: "black"
                Rectangle {
                    y: 1 * ptSize
                    width: delay.filled * parent.width
                    height: 8 * ptSize
                    color: "#5d5d5d"
                }
            }
        }
        handle: Image {
            x: delay.visualPosition * delay.trackLength
            y: (delay.height - height) / 2
            width: delay.handleWidth
            height: 30 * ptSize
            sourceSize.width: width
            source: "Resource/inputSetting/TRIM_point.svg"
            visible: delay.valueShown
        }
    }

    Repeater {
        model: [0, 100, 200, 300]
        Item {
            readonly property real at: delay.x + delay.handleWidth / 2 + delay.trackLength * modelData / 300
            Rectangle {
                x: at
                y: 69 * ptSize + 8 * ptSize
                width: 1
                height: 7 * ptSize
                color: "#B4B4B4"
            }
            Label {
                x: modelData === 0 ? at + 1 * ptSize
                                   : modelData === 300 ? at - width - 1 * ptSize : at + 1 * ptSize
                y: 69 * ptSize + 16 * ptSize
                text: String(modelData)
            }
        }
    }

    // name: "whole", "tenths", "hundredths"; digit: DelaySteps' number for it.
    component Stepper: Item {
        id: stepper
        property string name: ""
        property int digit: 0
        property string shown: ""
        signal stepped(bool up)
        width: 40 * ptSize
        height: 234 * ptSize
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 122 * ptSize
            text: stepper.shown
            textFormat: Text.PlainText
            font.weight: Font.Medium
            font.pixelSize: 14 * ptSize
            color: "white"
        }
        ReportedStepPair {
            y: 144 * ptSize
            vertical: true
            known: delay.valueShown
            buttonWidth: 40 * ptSize
            buttonHeight: 40 * ptSize
            spacing: 10 * ptSize
            arrowSize: 16 * ptSize
            increaseName: "up_" + stepper.name
            decreaseName: "down_" + stepper.name
            onStepped: function (direction) { stepper.stepped(direction > 0) }
        }
    }

    readonly property var digits: delay.valueShown ? DelaySteps.digitsOf(delay.value) : ["-", "-", "-"]
    Stepper {
        x: 416 * ptSize
        name: "whole"
        digit: DelaySteps.WHOLE
        onStepped: panel.step(digit, up)
        shown: panel.digits[0]
    }
    Text {
        x: 462 * ptSize
        y: 122 * ptSize
        text: "."
        textFormat: Text.PlainText
        font.pixelSize: 14 * ptSize
        color: "white"
    }
    Stepper {
        x: 488 * ptSize
        name: "tenths"
        digit: DelaySteps.TENTHS
        onStepped: panel.step(digit, up)
        shown: panel.digits[1]
    }
    Stepper {
        x: 548 * ptSize
        name: "hundredths"
        digit: DelaySteps.HUNDREDTHS
        onStepped: panel.step(digit, up)
        shown: panel.digits[2]
    }
}
