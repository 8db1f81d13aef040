import QtQuick 2.15
import QtQuick.Controls 2.15
import "ykqml"

// A bus-screen setting: slider, one-step buttons and a number field. Only the
// operator's gestures leave it: valueMoved() for a drag or a step button,
// enterOrReturn(text) for a committed entry. A value shown from the model
// (showReported) or clamped by the slider is never announced; one that comes
// while the slider is held (report) is shown at the release. While the
// model holds no value the field is empty, the handle hidden and the step
// buttons do nothing; a drag or an entry is the operator's value as usual.
Item {
    id: root

    property alias title: titleText.text
    property alias from: slider.from
    property alias to: slider.to
    property alias stepSize: slider.stepSize
    property alias value: slider.value
    property alias pressed: slider.pressed
    property alias validator: field.validator
    property alias textInputFocus: field.focus
    property string unit: "sec"
    // Decimals the field shows; 0 shows the value rounded to a tenth.
    property int decimals: 0
    readonly property alias m_textstring: field.text
    // The device has reported the value: the holder binds it.
    property alias known: slider.known

    signal valueMoved()
    signal enterOrReturn(var text)

    function valueText(v) {
        if (decimals > 0)
            return v.toFixed(decimals)
        var r = Math.round(v * 10) / 10
        return r === 0 ? "0" : String(r)
    }

    // A reported text: a number moves the slider, anything else leaves it
    // where it is. Whether it shows is `known`, the holder's binding.
    function showReported(t) {
        var s = String(t === undefined || t === null ? "" : t).trim()
        var v = s === "" ? NaN : Number(s)
        if (isFinite(v))
            slider.value = v
    }

    function showValue(v) {
        slider.showValue(v)
    }

    function forget() {
        slider.forget()
    }

    // The model's text for this setting; the holder gives it.
    function reported() {
        return undefined
    }

    // The model's text changed (its list changes for every bus): shown now,
    // or, while the operator holds the slider, at the release.
    function report(t) {
        slider.report(t)
    }

    // An entry beyond the range becomes the bound before anything else sees
    // it, so that "75" can be typed and stands for the top.
    function clampText(t) {
        var s = String(t).trim()
        var v = s === "" ? NaN : Number(s)
        if (!isFinite(v))
            return t
        if (v > to)
            return String(to)
        if (v < from)
            return String(from)
        return t
    }

    function step(up) {
        var before = slider.value
        if (up)
            slider.increase()
        else
            slider.decrease()
        if (slider.value !== before)
            valueMoved()
    }

    width: 341 * ptSize
    height: 60 * ptSize

    Image {
        anchors.fill: parent
        source: "Resource/mixerSetting/MIX_gain_gap.svg"
        sourceSize.width: width
        sourceSize.height: height
    }

    Text {
        id: titleText
        y: -20 * ptSize
        textFormat: Text.PlainText
        font.pixelSize: 14 * ptSize
        font.weight: Font.Medium
        color: "#b4b4b4"
    }

    Rectangle {
        x: 10 * ptSize
        y: 23 * ptSize
        width: 176 * ptSize
        height: 6 * ptSize
        color: "black"
    }

    ReportedSlider {
        id: slider
        objectName: "slider"
        // The handle overhangs the track's ends by half its width.
        x: 10 * ptSize - handleImage.width / 2
        y: 26 * ptSize - height / 2
        width: 176 * ptSize + handleImage.width
        height: 36 * ptSize
        padding: 0
        stepSize: 1
        snapMode: Slider.SnapAlways

        function modelValue() { return root.reported() }
        onMoved: root.valueMoved()
        onReportShown: root.showReported(report)

        background: Rectangle {
            x: handleImage.width / 2
            y: (slider.height - height) / 2
            width: 176 * ptSize
            height: 4 * ptSize
            color: "black"

            Rectangle {
                width: slider.filled * parent.width
                height: parent.height
                color: "#5d5d5d"
            }
        }

        handle: Image {
            id: handleImage
            x: slider.visualPosition * (slider.width - width)
            y: (slider.height - height) / 2
            width: 17 * ptSize
            height: 30 * ptSize
            source: "Resource/inputSetting/TRIM_point.svg"
            sourceSize.width: width
            sourceSize.height: height
            visible: slider.valueShown
        }
    }

    W74TextInput {
        id: field
        objectName: "valueField"
        x: 216 * ptSize - width / 2
        y: 30 * ptSize - height / 2
        width: 40 * ptSize
        height: 22 * ptSize
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: 13 * ptSize
        font.weight: Font.Medium
        color: "white"
        m_maxlength: 5
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        known: slider.valueShown
        m_bind_text: root.valueText(slider.value)
        m_f_kuuhaku_modoshi: true

        function completeText(t) { return root.clampText(t) }
        function enterOrReturn() { root.enterOrReturn(text) }

        Waku {}
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: 93 * ptSize
        anchors.baseline: field.baseline
        text: root.unit
        textFormat: Text.PlainText
        font.pixelSize: 9 * ptSize
        color: "white"
    }

    ReportedStepPair {
        x: root.width - 7 * ptSize - width
        y: 30 * ptSize - height / 2
        known: slider.valueShown
        buttonWidth: 40 * ptSize
        buttonHeight: 36 * ptSize
        faceHeight: 28 * ptSize
        spacing: 3 * ptSize
        arrowSize: 10 * ptSize
        onStepped: function (direction) { root.step(direction > 0) }
    }
}
