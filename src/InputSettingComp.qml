import QtQuick 2.15
import "CompRatio.js" as CompRatio

// Compressor tab of the input channel screen: curve, gain reduction and the
// five settings of channel currentInputNumber. Reported values are shown,
// never sent back; only the operator's own gestures reach the model.
Item {
    id: tab

    readonly property int n: currentInputNumber
    readonly property bool m_enable: channelValue(inputKH3P.anlginCompEnable, false) === true
    // The curve is the device's once its switch, threshold and ratio are in.
    readonly property bool m_curveKnown: deviceReported("anlginCompEnable") && deviceReported("anlginCompThreshold")
                                         && deviceReported("anlginCompRatio")

    // Whether the device has reported the channel's value of an input model
    // property since the login.
    function deviceReported(property) {
        return inputKH3P.reportedRevision >= 0 && inputKH3P.reported(property, n)
    }

    function channelValue(list, fallback) {
        var v = list[n]
        return v === undefined ? fallback : v
    }

    // Both sliders take the channel's values; nothing is sent.
    function init() {
        attackSlider.follow()
        releaseSlider.follow()
    }

    // The channel screen calls init() on a channel change; following n as well
    // keeps the sliders right wherever the tab is hosted.
    onNChanged: init()

    width: 669 * ptSize
    height: 585 * ptSize

    component GraphLabel: Text {
        textFormat: Text.PlainText
        font.pixelSize: 12 * ptSize
        font.weight: Font.Medium
        color: "#b4b4b4"
    }

    Rectangle {
        id: graph
        objectName: "graph"
        x: 60 * ptSize
        y: 79 * ptSize
        width: 320 * ptSize
        height: 320 * ptSize
        color: "black"

        Repeater {
            model: 9
            Rectangle {
                y: Math.min(index * graph.height / 8, graph.height - height)
                width: graph.width
                height: Math.max(1, ptSize)
                color: "#2c2c2c"
            }
        }

        Repeater {
            model: 9
            Rectangle {
                x: Math.min(index * graph.width / 8, graph.width - width)
                width: Math.max(1, ptSize)
                height: graph.height
                color: "#373737"
            }
        }

        Repeater {
            model: [["dB", 0], ["-12", 2], ["-24", 4], ["-36", 6], ["-48", 8]]
            GraphLabel {
                anchors.right: graph.left
                anchors.rightMargin: 6 * ptSize
                y: modelData[1] * graph.height / 8 - height / 2
                text: modelData[0]
            }
        }

        Repeater {
            model: [["-48", 0], ["-36", 2], ["-24", 4], ["-12", 6], ["dB", 8]]
            GraphLabel {
                anchors.top: graph.bottom
                anchors.topMargin: 4 * ptSize
                x: modelData[1] * graph.width / 8 - width / 2
                text: modelData[0]
            }
        }

        GraphLabel {
            objectName: "curveUnknown"
            anchors.centerIn: parent
            visible: !tab.m_curveKnown
            text: "---"
            font.pixelSize: 16 * ptSize
            font.bold: true
        }

        Comp {
            id: curve
            objectName: "curve"
            visible: tab.m_curveKnown
            anchors.fill: parent
            opacity: 0.6
            strokeWidth: ptSize
            strokeColor: tab.m_enable ? "#41ccff" : "#DDDDDD"
            fillColor: tab.m_enable ? "#006396" : "#555555"
            threshold: tab.channelValue(inputKH3P.anlginCompThreshold, 0)
            ratio: CompRatio.ratioOf(tab.channelValue(inputKH3P.anlginCompRatio, ""))
        }
    }

    // Gain reduction hangs from the top: 24 dB fills the meter.
    Rectangle {
        id: grMeter
        objectName: "grMeter"
        x: graph.x + graph.width + 50 * ptSize
        y: graph.y
        width: 27 * ptSize
        height: graph.height
        color: "#00254d"

        readonly property real reduction: -tab.channelValue(inputKH3P.anlginCompGrMeterData, 0)

        Rectangle {
            objectName: "grBar"
            width: parent.width
            // NaN and negative reductions draw nothing.
            height: parent.reduction > 0 ? Math.min(parent.height, parent.height / 24 * parent.reduction) : 0
            color: "#007cff"
        }

        Text {
            anchors.bottom: parent.top
            anchors.bottomMargin: 8 * ptSize
            anchors.horizontalCenter: parent.horizontalCenter
            text: "GR"
            textFormat: Text.PlainText
            font.pixelSize: 14 * ptSize
            font.bold: true
            color: "white"
        }

        Repeater {
            model: ["0", "6", "12", "18", "24"]
            GraphLabel {
                anchors.right: grMeter.left
                anchors.rightMargin: 4 * ptSize
                y: index * grMeter.height / 4 - height / 2
                text: modelData
            }
        }
    }

    CompChoiceBox {
        objectName: "thresholdBox"
        x: 511 * ptSize
        y: 202 * ptSize
        title: "THRESHOLD"
        model: {
            var texts = []
            for (var v = -32; v <= 0; ++v)
                texts.push(v + " dB")
            return texts
        }
        known: tab.deviceReported("anlginCompThreshold")
        modelIndex: {
            var v = tab.channelValue(inputKH3P.anlginCompThreshold, 0)
            return v >= -32 && v <= 0 ? v + 32 : -1
        }
        onChosen: inputKH3P.setAnlginCompThreshold(tab.n, index - 32)
    }

    CompChoiceBox {
        objectName: "ratioBox"
        x: 511 * ptSize
        y: 278 * ptSize
        title: "RATIO"
        model: CompRatio.entries.map(function (e) { return e + ":1" })
        known: tab.deviceReported("anlginCompRatio")
        modelIndex: CompRatio.indexOf(tab.channelValue(inputKH3P.anlginCompRatio, ""))
        onChosen: inputKH3P.setAnlginCompRatio(tab.n, CompRatio.textAt(index))
    }

    CompChoiceBox {
        id: gainBox
        objectName: "gainBox"
        x: 511 * ptSize
        y: 354 * ptSize
        title: "GAIN"
        model: {
            var texts = []
            for (var v = 0; v <= 20; ++v)
                texts.push(v + " dB")
            return texts
        }
        known: tab.deviceReported("anlginCompGain")
        // A text that is no whole 0..20 is no entry; an empty one is no
        // report at all (known).
        modelIndex: {
            var v = Number(tab.channelValue(inputKH3P.anlginCompGain, ""))
            return v >= 0 && v <= 20 && v === Math.floor(v) ? v : -1
        }
        onChosen: inputKH3P.setAnlginCompGain(tab.n, String(index))
    }

    // A time slider fed from one model list. compFlag opens the send gate
    // once the first model value is in; model values never go back out.
    component TimeSlider: InputSettingCompSlider {
        property bool compFlag: false
        x: gainBox.x + gainBox.width - width

        // The channel's reported text, and the setter of the operator's values.
        function reported() { return "" }
        function send(t) {}
        function follow() {
            forget()
            showReported(reported())
        }

        Component.onCompleted: {
            follow()
            compFlag = true
        }
        onValueMoved: {
            if (compFlag)
                send(valueText(value))
        }
        // The field has completed the text; shown first, sent once.
        onSigEnterOrReturn: {
            if (!compFlag)
                return
            showValue(Number(arg_text))
            send(valueText(value))
        }
    }

    TimeSlider {
        id: attackSlider
        objectName: "attackSlider"
        y: 451 * ptSize
        title: "ATTACK"
        from: 2
        to: 200
        stepSize: 2
        validator: RegularExpressionValidator { regularExpression: /([1-9]|[1-9][0-9]|1[0-9][0-9]|200)/ }
        known: tab.deviceReported("anlginCompAttack")
        function reported() { return tab.channelValue(inputKH3P.anlginCompAttack, "") }
        function send(t) { inputKH3P.setAnlginCompAttack(tab.n, t) }
    }

    TimeSlider {
        id: releaseSlider
        objectName: "releaseSlider"
        y: 526 * ptSize
        title: "RELEASE"
        from: 10
        to: 1000
        stepSize: 10
        validator: RegularExpressionValidator { regularExpression: /([1-9]0|[1-9][0-9]0|1000)/ }
        known: tab.deviceReported("anlginCompRelease")
        function reported() { return tab.channelValue(inputKH3P.anlginCompRelease, "") }
        function send(t) { inputKH3P.setAnlginCompRelease(tab.n, t) }
    }

    Connections {
        target: inputKH3P
        function onAnlginCompAttackChanged() { attackSlider.report(attackSlider.reported()) }
        function onAnlginCompReleaseChanged() { releaseSlider.report(releaseSlider.reported()) }
    }
}
