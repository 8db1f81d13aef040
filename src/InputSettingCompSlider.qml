import QtQuick 2.15
import QtQuick.Controls 2.15
import "ykqml"

// A compressor time setting: slider, one-step buttons and a number field in
// ms. Values the model reports go in through report(), which keeps them back
// while the slider is held; only the operator's drags and steps announce
// valueMoved(), and a committed entry sigEnterOrReturn(). While the device
// has not reported the value the field shows "---", the handle is hidden and
// the steps do nothing; a drag goes out as the operator points.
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
    property alias m_textstring: field.text

    // The device has reported the value; the owner binds it.
    property alias known: slider.known

    // A drag or a step of the operator's.
    signal valueMoved()
    // A typed value, already completed to a step inside the range.
    signal sigEnterOrReturn(var arg_text)

    // Shortest decimal text of a value, without float noise.
    function valueText(v) {
        return String(Math.round(v * 1000) / 1000)
    }

    function showValue(v) {
        slider.showValue(v)
    }

    // A reported text: a number moves the slider, anything else changes
    // nothing (an unreported value is the known flag's, not the text's).
    function showReported(t) {
        var v = parseFloat(t)
        if (isFinite(v))
            showValue(v)
    }

    // Another channel: a value the operator pointed at stands no more.
    function forget() {
        slider.forget()
    }

    // The model's text for this setting; the owner gives it.
    function reported() {
        return undefined
    }

    // The model's text changed (its list changes for every channel): shown
    // now, or, while the operator holds the slider, at the release.
    function report(t) {
        slider.report(t)
    }

    function step(direction) {
        var before = slider.value
        if (direction > 0)
            slider.increase()
        else
            slider.decrease()
        if (slider.value !== before)
            valueMoved()
    }

    // Typed numbers round down to a step and stay inside the range, so that
    // "25" becomes "20" before the validator has its say.
    function completeValueText(t) {
        var i = parseInt(t, 10)
        if (isNaN(i))
            return t
        var m = stepSize > 0 ? Math.floor(i / stepSize) * stepSize : i
        return valueText(Math.min(to, Math.max(from, m)))
    }

    width: 593 * ptSize
    height: 60 * ptSize

    Image {
        anchors.fill: parent
        source: "Resource/inputSetting/comp_meter_back.svg"
        sourceSize.width: width
        sourceSize.height: height
    }

    Text {
        id: titleText
        y: -15 * ptSize
        height: 15 * ptSize
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        font.pixelSize: 12 * ptSize
        color: "white"
    }

    ReportedSlider {
        id: slider
        objectName: "slider"
        // The track is 362 x 6 at (20, 28); the handle overhangs both ends by
        // half its width.
        x: 20 * ptSize - handleImage.width / 2
        y: 31 * ptSize - height / 2
        width: 362 * ptSize + handleImage.width
        height: 30 * ptSize
        padding: 0
        snapMode: Slider.SnapAlways

        function modelValue() { return root.reported() }
        onMoved: root.valueMoved()
        onReportShown: root.showReported(report)

        background: Rectangle {
            x: handleImage.width / 2
            y: (slider.height - height) / 2
            width: 362 * ptSize
            height: 6 * ptSize
            color: "black"

            Rectangle {
                width: slider.filled * parent.width
                height: parent.height
                color: "#5d5d5d"
            }
        }

        handle: Image {
            id: handleImage
            visible: slider.valueShown
            x: slider.visualPosition * (slider.width - width)
            y: (slider.height - height) / 2
            width: 17 * ptSize
            height: 30 * ptSize
            source: "Resource/inputSetting/TRIM_point.svg"
            sourceSize.width: width
            sourceSize.height: height
        }
    }

    W74TextInput {
        id: field
        objectName: "valueField"
        x: 425 * ptSize - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 40 * ptSize
        horizontalAlignment: TextInput.AlignHCenter
        font.pixelSize: 13 * ptSize
        font.weight: Font.Medium
        color: "white"
        inputMethodHints: Qt.ImhDigitsOnly
        known: slider.valueShown
        unknownText: "---"
        m_bind_text: root.valueText(slider.value)

        function completeText(t) { return root.completeValueText(t) }
        function enterOrReturn() { root.sigEnterOrReturn(text) }

        Waku {}
    }

    Text {
        anchors.left: field.right
        anchors.baseline: field.baseline
        text: "ms"
        textFormat: Text.PlainText
        font.pixelSize: 9 * ptSize
        color: "#767676"
    }

    ReportedStepPair {
        x: root.width - 7 * ptSize - width
        y: (root.height - height) / 2
        known: slider.valueShown
        arrowSize: 18 * ptSize
        onStepped: function (direction) { root.step(direction) }
    }
}
