import QtQuick 2.15
import ".."
import "../Fader.js" as Taper

// One output of the OUTPUT page: EQ, delay and limiter summaries (each opens
// the channel screen), mute, group, meter, fader and name. On a ZN-7K it is an
// AES/EBU output: the analog summaries are covered, the name can be renamed.
// Reports are shown through the fader's showReported(), so nothing that the
// device says goes back out.
Rectangle {
    id: strip

    property int m_index: 0
    readonly property int m_chno: m_index + 1
    property int m_num_of_ch: 4
    // The row's group flag of outputModel, given by the page.
    property bool m_group: false
    readonly property var m_imageTerminal: ["ykres/yk_output_ch_1.svg", "ykres/yk_output_ch_2.svg",
        "ykres/yk_output_ch_3.svg", "ykres/yk_output_ch_4.svg"]
    readonly property var m_imageTerminalAes: ["ykres/aes-ebu_out-1.svg", "ykres/aes-ebu_out-2.svg",
        "ykres/aes-ebu_out-3.svg", "ykres/aes-ebu_out-4.svg"]

    signal groupButtonClicked(bool enable)
    signal muteClicked(bool on)
    signal shuttlePressed()
    signal shuttleReleased()
    signal textFocusReleased()
    // A tap on the EQ box, the limiter box or the DELAY lamp.
    signal openSetting()

    property alias faderPressed: fader.faderPressed
    readonly property alias text_dB: fader.text_dB
    readonly property alias textFocus: fader.textFocus
    // False until the fader has taken the device's value; nothing is sent before.
    property bool compFlag: false
    property alias faderCompFlag: strip.compFlag

    function faderdBChange(dB) {
        fader.set_dB = dB
    }

    readonly property bool aes: g_f_zn7k
    readonly property int m: m_index

    // EQ texts as whole numbers; a text that is no number counts as 0.
    function intOf(text) {
        var v = parseInt(text, 10)
        return isNaN(v) ? 0 : v
    }
    function faderText() {
        return aes ? outputKH3P.aesoutFader[m] : outputKH3P.anlgoutFader[m]
    }

    x: (17 + 229 * m_index) * ptSize
    y: 7 * ptSize
    width: 217 * ptSize
    height: 670 * ptSize
    color: "black"

    Component.onCompleted: {
        fader.showReported(faderText())
        compFlag = true
    }

    Connections {
        target: outputKH3P
        function onAnlgoutFaderChanged(i) {
            if (i === strip.m && !strip.aes)
                fader.showReported(outputKH3P.anlgoutFader[strip.m])
        }
        function onAesoutFaderChanged(arg_index) {
            if (arg_index === strip.m && strip.aes)
                fader.showReported(outputKH3P.aesoutFader[strip.m])
        }
    }

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        height: 665.07 * ptSize
        width: 217 * ptSize
        sourceSize.height: height
        source: "ykres/yk_output_ch_base.svg"
    }

    Image {
        objectName: "terminal"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6 * ptSize + (21 * ptSize - height) / 2
        width: parent.width - 8 * ptSize
        height: (strip.aes ? 20.8 : 20) * ptSize
        fillMode: Image.PreserveAspectFit
        sourceSize.height: height
        source: strip.aes ? strip.m_imageTerminalAes[strip.m] : strip.m_imageTerminal[strip.m]
    }

    // EQ box: the curve of the output's ten bands.
    MouseArea {
        objectName: "eqBox"
        x: 9 * ptSize
        y: 51 * ptSize
        width: 99 * ptSize
        height: 111 * ptSize
        onClicked: strip.openSetting()

        Text {
            objectName: "eqLabel"
            x: 7 * ptSize
            y: 35 * ptSize
            text: "EQ"
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 11 * ptSize
            color: eqFrame.caption
        }
        SwitchFace {
            id: eqFrame
            objectName: "eqThumb"
            x: 7 * ptSize
            y: 47 * ptSize
            width: 85 * ptSize
            height: 30 * ptSize
            // No curve until the device has given every EQ value.
            readonly property bool curveKnown: outputKH3P.reportedRevision >= 0
                                               && outputKH3P.reported("anlgoutEq", strip.m)
            known: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutEqEnable", strip.m)
            value: outputKH3P.anlgoutEqEnable[strip.m] === true
            marked: !curveKnown
            markName: "eqUnknown"
            readonly property bool lowCut: outputKH3P.anlgoutEqLowcut[strip.m] === true
            readonly property bool highCut: outputKH3P.anlgoutEqHighcut[strip.m] === true

            OutputEqGraph {
                objectName: "eqGraph"
                visible: parent.curveKnown
                anchors.fill: parent
                anchors.margins: 1 * ptSize
                lowCutFilter: parent.lowCut
                highCutFilter: parent.highCut
                lowGain: parent.lowCut ? -12 : strip.intOf(outputKH3P.anlgoutEqLowGain[strip.m])
                lowFreq: strip.intOf(outputKH3P.anlgoutEqLowFreq[strip.m])
                gain1: strip.intOf(outputKH3P.anlgoutEq1Gain[strip.m])
                gain2: strip.intOf(outputKH3P.anlgoutEq2Gain[strip.m])
                gain3: strip.intOf(outputKH3P.anlgoutEq3Gain[strip.m])
                gain4: strip.intOf(outputKH3P.anlgoutEq4Gain[strip.m])
                gain5: strip.intOf(outputKH3P.anlgoutEq5Gain[strip.m])
                gain6: strip.intOf(outputKH3P.anlgoutEq6Gain[strip.m])
                gain7: strip.intOf(outputKH3P.anlgoutEq7Gain[strip.m])
                gain8: strip.intOf(outputKH3P.anlgoutEq8Gain[strip.m])
                freq1: strip.intOf(outputKH3P.anlgoutEq1Freq[strip.m])
                freq2: strip.intOf(outputKH3P.anlgoutEq2Freq[strip.m])
                freq3: strip.intOf(outputKH3P.anlgoutEq3Freq[strip.m])
                freq4: strip.intOf(outputKH3P.anlgoutEq4Freq[strip.m])
                freq5: strip.intOf(outputKH3P.anlgoutEq5Freq[strip.m])
                freq6: strip.intOf(outputKH3P.anlgoutEq6Freq[strip.m])
                freq7: strip.intOf(outputKH3P.anlgoutEq7Freq[strip.m])
                freq8: strip.intOf(outputKH3P.anlgoutEq8Freq[strip.m])
                q1: strip.intOf(outputKH3P.anlgoutEq1Q[strip.m])
                q2: strip.intOf(outputKH3P.anlgoutEq2Q[strip.m])
                q3: strip.intOf(outputKH3P.anlgoutEq3Q[strip.m])
                q4: strip.intOf(outputKH3P.anlgoutEq4Q[strip.m])
                q5: strip.intOf(outputKH3P.anlgoutEq5Q[strip.m])
                q6: strip.intOf(outputKH3P.anlgoutEq6Q[strip.m])
                q7: strip.intOf(outputKH3P.anlgoutEq7Q[strip.m])
                q8: strip.intOf(outputKH3P.anlgoutEq8Q[strip.m])
                highGain: parent.highCut ? -12 : strip.intOf(outputKH3P.anlgoutEqHighGain[strip.m])
                highFreq: strip.intOf(outputKH3P.anlgoutEqHighFreq[strip.m])
            }
        }
    }

    OutputDelay {
        objectName: "delayBox"
        x: 8 * ptSize
        y: 249 * ptSize
        m_od_index: strip.m
        onOpenSetting: strip.openSetting()
    }

    // Limiter box: switch and threshold, lamp, and the phase beneath. Shown
    // only; a tap opens the channel screen.
    MouseArea {
        objectName: "limiterBox"
        x: 9 * ptSize
        y: 382 * ptSize
        width: 99 * ptSize
        height: 126 * ptSize
        onClicked: strip.openSetting()

        SwitchFace {
            objectName: "limiterPanel"
            x: 7 * ptSize
            y: 16 * ptSize
            width: 85 * ptSize
            height: 49 * ptSize
            radius: 2 * ptSize
            known: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutLimiterEnable", strip.m)
            value: outputKH3P.anlgoutLimiterEnable[strip.m] === true

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 4 * ptSize
                text: "LIMITER"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 13 * ptSize
                color: parent.ink
            }
            Text {
                objectName: "thresholdText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18 * ptSize
                text: (outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutLimiterThreshold", strip.m)
                       ? outputKH3P.anlgoutLimiterThreshold[strip.m] : Taper.unknown) + "dB"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 13 * ptSize
                color: parent.ink
            }
        }
        Rectangle {
            objectName: "limiterLamp"
            x: 46 * ptSize
            y: 51 * ptSize
            width: 8 * ptSize
            height: 8 * ptSize
            border.width: 1 * ptSize
            border.color: "black"
            color: outputKH3P.anlgoutLimiterIndicator[strip.m] === true ? "#ff4637" : "#4e0f0a"
        }
        InputTogglePhase {
            objectName: "phaseLabel"
            x: 7 * ptSize
            y: 98 * ptSize
            value: outputKH3P.anlgoutPhase[strip.m] === true
            known: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutPhase", strip.m)
        }
    }

    // An AES/EBU output has no analog settings: they are covered, and a tap
    // there opens nothing.
    Rectangle {
        objectName: "aesCover"
        visible: strip.aes
        x: 4 * ptSize
        y: 32 * ptSize
        width: 105 * ptSize
        height: 508 * ptSize
        color: "#642332"
        MouseArea {
            anchors.fill: parent
            enabled: parent.visible
        }
    }

    InputMute {
        objectName: "mute"
        x: 34 * ptSize
        y: 543 * ptSize
        value: strip.aes ? outputKH3P.aesoutMute[strip.m] === true : outputKH3P.anlgoutMute[strip.m] === true
        known: outputKH3P.reportedRevision >= 0
               && outputKH3P.reported(strip.aes ? "aesoutMute" : "anlgoutMute", strip.m)
        onRequested: strip.muteClicked(state)
    }

    InputGroup {
        objectName: "group"
        true_x: 24 * ptSize
        true_y: 589 * ptSize
        m_enable: strip.m_group
        onClicked: strip.groupButtonClicked(!m_enable)
    }

    InputMeter {
        objectName: "meter"
        x: 119 * ptSize
        y: 50 * ptSize
        m_real_dB: strip.aes ? outputKH3P.aesoutMeterData[strip.m] : outputKH3P.anlgoutMeterData[strip.m]
    }

    // The fader's value box: black, with a small "dB" at its bottom right.
    Rectangle {
        x: 167 * ptSize
        y: 50 * ptSize
        width: 46 * ptSize
        height: 25 * ptSize
        color: "black"
    }

    Fader {
        id: fader
        objectName: "fader"
        x: 167 * ptSize
        y: 50 * ptSize
        margin: 4 * ptSize
        known: outputKH3P.reportedRevision >= 0
               && outputKH3P.reported(strip.aes ? "aesoutFader" : "anlgoutFader", strip.m)
        onShuttlePressed: strip.shuttlePressed()
        onShuttleReleased: strip.shuttleReleased()
        onTextFocusReleased: strip.textFocusReleased()
        onFaderValueChanged: {
            if (!strip.compFlag)
                return
            var t = text_dB.startsWith("-inf") ? "-INF" : text_dB
            if (strip.aes)
                outputKH3P.setAesoutFader(strip.m, t)
            else
                outputKH3P.setAnlgoutFader(strip.m, t)
        }
    }

    Text {
        x: (167 + 46 - 2) * ptSize - width
        y: (50 + 25) * ptSize - height
        text: "dB"
        textFormat: Text.PlainText
        color: "silver"
        font.bold: true
        font.pixelSize: 8 * ptSize
    }

    CursorStepPair {
        true_x: 158 * ptSize
        true_y: 541 * ptSize
        known: fader.valueKnown
        onStepped: function (direction) {
            strip.shuttlePressed()
            if (direction > 0)
                fader.increment()
            else
                fader.decrement()
            strip.shuttleReleased()
        }
    }

    // The channel name runs upwards beside the meter; on a ZN-7K a tap
    // renames the AES/EBU output.
    MouseArea {
        id: nameArea
        objectName: "nameArea"
        x: 119 * ptSize
        y: 508 * ptSize
        width: 412 * ptSize
        height: 14 * ptSize
        transformOrigin: Item.TopLeft
        rotation: -90
        enabled: strip.aes
        onClicked: {
            textInputScreenLoader.m_text = "Change AES/EBU Output " + strip.m_chno + " Name:"
            textInputScreenLoader.m_data = nameText.text
            textInputScreenLoader.m_callback_item = nameArea
            textInputScreenLoader.active = true
        }
        function ok() {
            outputKH3P.setAesoutName(strip.m, textInputScreenLoader.m_data)
        }
        function cancel() {}

        Text {
            id: nameText
            objectName: "name"
            anchors.fill: parent
            text: {
                var t = strip.aes ? outputKH3P.aesoutName[strip.m] : outputKH3P.anlgoutName[strip.m]
                return t === undefined ? "" : t
            }
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: "#AAAAAA"
            font.weight: Font.Medium
            font.pixelSize: 13 * ptSize
        }
    }
}
