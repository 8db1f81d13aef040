import QtQuick 2.15
import ".."
import "../CompRatio.js" as CompRatio
import "../Reported.js" as Reported

// One input channel of the INPUT page: summary of the analog settings (a tap
// opens the channel screen), pre meter, trim, mute, group, post meter, fader
// and name. On a ZN-7K it is an AES/EBU input: fader, mute and name only.
// Reports are shown through the fader's showReported(), so nothing that the
// device says goes back out.
Rectangle {
    id: strip

    property int m_index: 0
    readonly property int m_chno: m_index + 1
    property int m_num_of_ch: 4
    // The row's group flag of inputModel, given by the page.
    property bool m_group: false
    readonly property var m_imageTerminal: ["ykres/input_ch-1.svg", "ykres/input_ch-2.svg",
        "ykres/input_ch-3.svg", "ykres/input_ch-4.svg"]
    readonly property var m_imageTerminalAes: ["ykres/aes-ebu_in-1.svg", "ykres/aes-ebu_in-2.svg",
        "ykres/aes-ebu_in-3.svg", "ykres/aes-ebu_in-4.svg"]

    signal groupButtonClicked(bool enable)
    signal muteClicked(bool on)
    signal shuttlePressed()
    signal shuttleReleased()
    signal textFocusReleased()
    // A tap on a settings box: the page opens the channel screen.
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

    // Channel values; device texts that are no number count as 0.
    function intOf(text) {
        var v = parseInt(text, 10)
        return isNaN(v) ? 0 : v
    }
    function faderText() {
        return aes ? inputKH3P.aesinFader[m] : inputKH3P.anlginFader[m]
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
        target: inputKH3P
        function onAnlginFaderChanged(i) {
            if (i === strip.m && !strip.aes)
                fader.showReported(inputKH3P.anlginFader[strip.m])
        }
        function onAesinFaderChanged(arg_index) {
            if (arg_index === strip.m && strip.aes)
                fader.showReported(inputKH3P.aesinFader[strip.m])
        }
    }

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        height: 665.07 * ptSize
        width: 217 * ptSize
        sourceSize.height: height
        source: "ykres/yk_input_ch_base.svg"
    }

    Image {
        objectName: "terminal"
        x: 4 * ptSize
        y: 6 * ptSize
        height: (strip.aes ? 20.8 : 20) * ptSize
        fillMode: Image.PreserveAspectFit
        sourceSize.height: height
        source: strip.aes ? strip.m_imageTerminalAes[strip.m] : strip.m_imageTerminal[strip.m]
    }

    // Settings box 1: what the input is and how it is powered.
    MouseArea {
        objectName: "settingsBox1"
        x: 9 * ptSize
        y: 33 * ptSize
        width: 99 * ptSize
        height: 140 * ptSize
        onClicked: strip.openSetting()

        readonly property bool mic: Reported.is(inputKH3P, "anlginSel", strip.m, true)
        // Only a reported line input hides what a microphone has: with the
        // select unreported, the reported +48V, PAD and GAIN still show.
        readonly property bool line: Reported.is(inputKH3P, "anlginSel", strip.m, false)

        Column {
            x: 7 * ptSize
            y: 10 * ptSize
            spacing: 12 * ptSize
            // Which input it is, not a state: lit whenever known.
            InputToggleLabel {
                id: selLabel
                objectName: "selLabel"
                value: true
                known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginSel", strip.m)
                m_text: !known ? "---" : parent.parent.mic ? "MIC" : "LINE"
            }
            InputToggleLabel {
                objectName: "phantomLabel"
                visible: !parent.parent.line
                m_text: "+48V"
                value: inputKH3P.anlginPhantom[strip.m] === true
                known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginPhantom", strip.m)
            }
            InputToggleLabel {
                objectName: "padLabel"
                visible: !parent.parent.line
                m_text: "PAD"
                value: inputKH3P.anlginPad[strip.m] === true
                known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginPad", strip.m)
            }
            InputToggleGain {
                objectName: "gainLabel"
                visible: !parent.parent.line
                value: inputKH3P.anlginGain[strip.m] !== 0
                known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginGain", strip.m)
            }
        }
    }

    // Pre meter, lying left to right.
    InputTextPrePosTrim {
        x: 9 * ptSize
        y: 174 * ptSize
        m_text: "PRE"
    }
    InputTextDB {
        objectName: "prePeakText"
        x: 50 * ptSize
        y: 174 * ptSize
        m_text: preMeter.peakText(preMeter.currentpeakdB)
    }
    Rectangle {
        x: 9 * ptSize
        y: 200 * ptSize
        width: 88 * ptSize
        height: 7 * ptSize
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 1 - 0.12; color: "#494c03" }
            GradientStop { position: 1 - 0.3; color: "#004000" }
        }
        Meter {
            id: preMeter
            objectName: "preMeter"
            // Drawn upright, then turned so that the bottom is at the left.
            width: parent.height
            height: parent.width
            x: (parent.width - width) / 2
            y: (parent.height - height) / 2
            rotation: 90
            real_dB: inputKH3P.anlginPreMeterData[strip.m]
        }
    }
    InputPeak {
        objectName: "prePeakLamp"
        x: 101 * ptSize
        y: 200 * ptSize
        width: 7 * ptSize
        height: 7 * ptSize
        m_f_peak: preMeter.currentpeakdB > -0.1
    }

    InputTrim {
        objectName: "trim"
        x: 9 * ptSize
        y: 221 * ptSize
        m_index_trim: strip.m
    }

    // Settings box 2: phase, compressor, EQ and ALC.
    MouseArea {
        objectName: "settingsBox2"
        x: 9 * ptSize
        y: 332 * ptSize
        width: 99 * ptSize
        height: 176 * ptSize
        onClicked: strip.openSetting()

        readonly property bool compOn: inputKH3P.anlginCompEnable[strip.m] === true
        readonly property bool eqOn: inputKH3P.anlginEqEnable[strip.m] === true

        InputTogglePhase {
            objectName: "phaseLabel"
            x: 7 * ptSize
            y: 6 * ptSize
            value: inputKH3P.anlginPhase[strip.m] === true
            known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginPhase", strip.m)
        }
        InputToggleLabel {
            objectName: "compLabel"
            x: 7 * ptSize
            y: 30 * ptSize
            m_text: "COMP"
            value: parent.compOn
            known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginCompEnable", strip.m)
        }
        InputComp {
            objectName: "compThumb"
            x: 26 * ptSize
            y: 51 * ptSize
            value: parent.compOn
            known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginCompEnable", strip.m)
            m_ratio: CompRatio.ratioOf(inputKH3P.anlginCompRatio[strip.m])
            m_threshold: inputKH3P.anlginCompThreshold[strip.m]
            m_known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginCompEnable", strip.m)
                     && inputKH3P.reported("anlginCompThreshold", strip.m)
                     && inputKH3P.reported("anlginCompRatio", strip.m)
        }
        Text {
            objectName: "eqLabel"
            x: 7 * ptSize
            y: 100 * ptSize
            text: "EQ"
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 13 * ptSize
            color: eqFrame.caption
        }
        SwitchFace {
            id: eqFrame
            objectName: "eqThumb"
            x: 7 * ptSize
            y: 117 * ptSize
            width: 85 * ptSize
            height: 30 * ptSize
            known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginEqEnable", strip.m)
            value: parent.eqOn
            readonly property bool lowCut: inputKH3P.anlginEqLowcut[strip.m] === true
            // No curve until the device has given every EQ value.
            readonly property bool curveKnown: inputKH3P.reportedRevision >= 0
                                               && inputKH3P.reported("anlginEq", strip.m)
            marked: !curveKnown
            markName: "eqUnknown"

            InputEqGraph {
                objectName: "eqGraph"
                visible: parent.curveKnown
                anchors.fill: parent
                anchors.margins: 1 * ptSize
                lowCutFilter: parent.lowCut
                lowGain: parent.lowCut ? -12 : strip.intOf(inputKH3P.anlginEqLowGain[strip.m])
                lowFreq: strip.intOf(inputKH3P.anlginEqLowFreq[strip.m])
                lowMidGain: strip.intOf(inputKH3P.anlginEqLowMidGain[strip.m])
                lowMidFreq: strip.intOf(inputKH3P.anlginEqLowMidFreq[strip.m])
                lowMidQ: strip.intOf(inputKH3P.anlginEqLowMidQ[strip.m])
                highMidGain: strip.intOf(inputKH3P.anlginEqHighMidGain[strip.m])
                highMidFreq: strip.intOf(inputKH3P.anlginEqHighMidFreq[strip.m])
                highMidQ: strip.intOf(inputKH3P.anlginEqHighMidQ[strip.m])
                highGain: strip.intOf(inputKH3P.anlginEqHighGain[strip.m])
                highFreq: strip.intOf(inputKH3P.anlginEqHighFreq[strip.m])
            }
        }
        InputToggleLabel {
            objectName: "alcLabel"
            x: 7 * ptSize
            y: 152 * ptSize
            m_text: "ALC"
            value: inputKH3P.anlginAlc[strip.m] === true
            known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginAlc", strip.m)
        }
    }

    // An AES/EBU input has no analog settings: they are covered, and a tap
    // there opens nothing.
    Rectangle {
        objectName: "aesCover"
        visible: strip.aes
        x: 8 * ptSize
        y: 32 * ptSize
        width: 104 * ptSize
        height: 508 * ptSize
        color: "#3b3b71"
        MouseArea {
            anchors.fill: parent
            enabled: parent.visible
        }
    }

    InputMute {
        objectName: "mute"
        x: 34 * ptSize
        y: 543 * ptSize
        value: strip.aes ? inputKH3P.aesinMute[strip.m] === true : inputKH3P.anlginMute[strip.m] === true
        known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported(strip.aes ? "aesinMute" : "anlginMute", strip.m)
        onRequested: strip.muteClicked(state)
    }

    InputGroup {
        id: group
        objectName: "group"
        true_x: 24 * ptSize
        true_y: 589 * ptSize
        m_enable: strip.m_group
        onClicked: strip.groupButtonClicked(!m_enable)
    }

    InputTextPrePosTrim {
        x: 124 * ptSize
        y: 33 * ptSize
        m_text: "POST"
    }
    InputMeter {
        objectName: "postMeter"
        x: 119 * ptSize
        y: 50 * ptSize
        m_real_dB: strip.aes ? inputKH3P.aesinMeterData[strip.m] : inputKH3P.anlginPostMeterData[strip.m]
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
        known: inputKH3P.reportedRevision >= 0
               && inputKH3P.reported(strip.aes ? "aesinFader" : "anlginFader", strip.m)
        onShuttlePressed: strip.shuttlePressed()
        onShuttleReleased: strip.shuttleReleased()
        onTextFocusReleased: strip.textFocusReleased()
        onFaderValueChanged: {
            if (!strip.compFlag)
                return
            var t = text_dB.startsWith("-inf") ? "-INF" : text_dB
            if (strip.aes)
                inputKH3P.setAesinFader(strip.m, t)
            else
                inputKH3P.setAnlginFader(strip.m, t)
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

    // The channel name runs upwards beside the post meter.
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
            textInputScreenLoader.m_text = "Change AES/EBU Input " + strip.m_chno + " Name:"
            textInputScreenLoader.m_data = nameText.text
            textInputScreenLoader.m_callback_item = nameArea
            textInputScreenLoader.active = true
        }
        function ok() {
            inputKH3P.setAesinName(strip.m, textInputScreenLoader.m_data)
        }
        function cancel() {}

        Text {
            id: nameText
            objectName: "name"
            anchors.fill: parent
            text: {
                var t = strip.aes ? inputKH3P.aesinName[strip.m] : inputKH3P.anlginName[strip.m]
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
