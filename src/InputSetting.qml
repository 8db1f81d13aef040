import QtQuick 2.15
import QtQuick.Controls 2.15
import "ykqml"
import "CompRatio.js" as CompRatio
import "Fader.js" as Taper
import "Reported.js" as Reported

// Full-window screen of one analog input: name, mic/line, gain, pad, phantom,
// phase, trim, meters, compressor and EQ tabs, fader, mute, group and ALC.
// Opened by the input page, which holds the channel in its loader and takes
// the group, mute and fader signals. Every control sends through the input
// model; what is shown is what the device reported.
Item {
    id: screen
    objectName: "inputSetting"

    // This screen is laid out in the window-wide unit.
    readonly property real ptSize: ptNoWide

    // The channel shown (0-based); the compressor and EQ tabs read it by name.
    readonly property int currentInputNumber: inputSettingLoader.currentInputNumber
    readonly property int n: currentInputNumber

    signal groupButtonClicked(bool enable)
    signal muteClicked(bool on)
    signal shuttlePressed()
    signal shuttleReleased()
    signal textFocusReleased()

    property alias faderPressed: fader.faderPressed
    readonly property alias text_dB: fader.text_dB
    // The fader's value is being typed. Kept here rather than bound, so that
    // it is already false when textFocusReleased() asks the group to follow.
    property bool textFocus: false
    // Send gate of the fader: shut while it takes a model value.
    property bool faderCompFlag: false

    // Added to both meter inputs so that they re-read their level.
    property int dummy: 0
    property bool tab_isComp: true

    readonly property bool isMic: Reported.is(inputKH3P, "anlginSel", n, true)
    // Only a reported line input greys what a microphone has.
    readonly property bool isLine: Reported.is(inputKH3P, "anlginSel", n, false)
    // Until the device says which input it is, neither half of the select
    // is lit; each half still sends the input it names.
    readonly property bool selKnown: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginSel", n)
    function channelValue(list, fallback) {
        var v = list[n]
        return v === undefined ? fallback : v
    }

    // A band value for the thumbnails: the integer of the text, the fallback
    // for anything that is no number.
    function intOf(text, fallback) {
        var v = parseInt(text, 10)
        return isFinite(v) ? v : fallback
    }

    // Moves the fader as the group logic asks; the fader then sends.
    function faderdBChange(dB) {
        fader.set_dB = dB
    }

    function stepFader(up) {
        if (up)
            fader.increment()
        else
            fader.decrement()
    }

    function initTrim() {
        trim.initTrim(inputSettingLoader.currentInputNumber)
    }

    // The channel changed: everything re-reads the model; nothing is sent.
    function init() {
        var k = inputSettingLoader.currentInputNumber
        faderCompFlag = false
        fader.showHeld(inputKH3P.anlginFader[k])
        faderCompFlag = true
        preMeter.meter.resetParam()
        postMeter.meter.resetParam()
        initTrim()
        compTab.init()
        eqTab.init()
    }

    function goToChannel(k) {
        eqTab.eqFocus = -1
        inputSettingLoader.currentInputNumber = k
    }

    onTab_isCompChanged: mainWindow.g_tab_isComp = tab_isComp

    Component.onCompleted: {
        tab_isComp = g_tab_isComp
        initTrim()
        dummy = -1
        dummy = 0
        eqTab.init()
    }

    Connections {
        target: inputKH3P
        function onAnlginFaderChanged(i) {
            if (i === screen.n)
                fader.showReported(inputKH3P.anlginFader[screen.n])
        }
    }

    // Nothing under the screen shows or reacts while it is open.
    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    component Label12: Text {
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 12 * ptSize
        color: "white"
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 11 * ptSize
        width: 1024 * ptSize
        height: 722 * ptSize
        radius: 10 * ptSize
        color: "#292929"

        // Title, channel arrows, close box and name.
        Image {
            id: titleImage
            objectName: "titleImage"
            anchors.right: parent.right
            source: "Resource/name.svg"
            width: 350 * ptSize
            height: 92 * ptSize
            sourceSize.width: width

            Text {
                anchors.horizontalCenter: parent.left
                anchors.horizontalCenterOffset: 65 * ptSize
                y: 5 * ptSize
                height: 16 * ptSize
                verticalAlignment: Text.AlignVCenter
                text: "ANALOG IN"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16 * ptSize
                color: "white"
            }
            Text {
                objectName: "channelNumber"
                anchors.horizontalCenter: parent.left
                anchors.horizontalCenterOffset: 65 * ptSize
                y: 21 * ptSize
                height: 36 * ptSize
                verticalAlignment: Text.AlignVCenter
                text: String(screen.n + 1)
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 40 * ptSize
                color: "white"
            }

            MouseArea {
                objectName: "prevArrow"
                x: 15 * ptSize - (width - 18 * ptSize) / 2
                y: 21 * ptSize
                width: 36 * ptSize
                height: 36 * ptSize
                onClicked: screen.goToChannel(screen.n === 0 ? g_num_input_strip - 1 : screen.n - 1)
                Image {
                    anchors.centerIn: parent
                    source: "Resource/up.svg"
                    width: 18 * ptSize
                    height: 18 * ptSize
                    sourceSize.width: width
                    rotation: 270
                }
            }
            MouseArea {
                objectName: "nextArrow"
                x: 115 * ptSize - (width - 18 * ptSize) / 2
                y: 21 * ptSize
                width: 36 * ptSize
                height: 36 * ptSize
                onClicked: screen.goToChannel(screen.n >= g_num_input_strip - 1 ? 0 : screen.n + 1)
                Image {
                    anchors.centerIn: parent
                    source: "Resource/up.svg"
                    width: 18 * ptSize
                    height: 18 * ptSize
                    sourceSize.width: width
                    rotation: 90
                }
            }

            MouseArea {
                id: closeBox
                objectName: "btn_close"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 10 * ptSize
                width: 72 * ptSize
                height: 40 * ptSize
                onClicked: inputSettingLoader.active = false
                Rectangle {
                    anchors.fill: parent
                    radius: 5 * ptSize
                    color: "transparent"
                    border.width: 1 * ptSize
                    border.color: "#646464"
                }
                Image {
                    anchors.centerIn: parent
                    source: "Resource/close.svg"
                    width: (closeBox.pressed ? 23 : 20) * ptSize
                    height: width
                    sourceSize.width: width
                }
            }

            Rectangle {
                x: (nameField.activeFocus ? 8 : 10) * ptSize
                y: (nameField.activeFocus ? 59 : 61) * ptSize
                width: (nameField.activeFocus ? 334 : 330) * ptSize
                height: (nameField.activeFocus ? 26 : 22) * ptSize
                color: "#969696"
                border.width: nameField.activeFocus ? 2 * ptSize : 0
                border.color: "#007cff"
            }
            W74TextInput {
                id: nameField
                objectName: "nameField"
                x: 14 * ptSize
                y: 61 * ptSize
                width: 322 * ptSize
                height: 22 * ptSize
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.weight: Font.Medium
                font.pixelSize: 16 * ptSize
                color: "black"
                m_maxlength: 31
                m_bind_text: screen.channelValue(inputKH3P.anlginName, "")
                m_f_kuuhaku_modoshi: true

                function enterOrReturn() { inputKH3P.setAnlginName(screen.n, text) }

                Text {
                    objectName: "namePlaceholder"
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: nameField.text === "" && !nameField.activeFocus
                    text: "Enter ANALOG IN " + (screen.n + 1) + " name"
                    textFormat: Text.PlainText
                    font: nameField.font
                    color: "#666666"
                }
            }
        }

        // Input settings and trim.
        Item {
            id: topBlock
            x: 10 * ptSize
            y: 8 * ptSize
            width: 650 * ptSize
            height: 115 * ptSize

            Image {
                id: micLine
                objectName: "micLine"
                x: 2 * ptSize
                y: 2 * ptSize
                width: 138 * ptSize
                height: 30 * ptSize
                sourceSize.width: width
                // Unknown: both halves grey, neither reads as the input chosen.
                source: !screen.selKnown ? ""
                        : screen.isMic ? "Resource/inputSetting/mic.svg" : "Resource/inputSetting/line.svg"
                opacity: screen.selKnown ? 1 : 0.3
                Rectangle {
                    objectName: "selUnknownFace"
                    anchors.fill: parent
                    visible: !screen.selKnown
                    radius: 3 * ptSize
                    color: "#959595"
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 1 * ptSize
                        height: parent.height
                        color: "black"
                    }
                }
                Label12 {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: -parent.width / 4
                    text: "MIC"
                    color: selMic.chosen ? "white" : "black"
                }
                Label12 {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: parent.width / 4
                    text: "LINE"
                    color: selLine.chosen ? "white" : "black"
                }
                ReportedHalf {
                    id: selMic
                    objectName: "selMic"
                    width: parent.width / 2
                    height: parent.height
                    value: screen.isMic
                    known: screen.selKnown
                    namedState: true
                    onRequested: inputKH3P.setAnlginSel(screen.n, state)
                }
                ReportedHalf {
                    id: selLine
                    objectName: "selLine"
                    x: parent.width / 2
                    width: parent.width / 2
                    height: parent.height
                    value: screen.isMic
                    known: screen.selKnown
                    namedState: false
                    onRequested: inputKH3P.setAnlginSel(screen.n, state)
                }
            }

            // Mic-only controls: dimmed and deaf on a line channel; shown
            // and live while the select is unreported.
            Item {
                id: micOnly
                objectName: "micOnly"
                anchors.fill: parent
                enabled: !screen.isLine
                opacity: screen.isLine ? 0.3 : 1

                readonly property bool gainHigh: screen.channelValue(inputKH3P.anlginGain, 0) !== 0
                readonly property bool gainKnown: inputKH3P.reportedRevision >= 0
                                                  && inputKH3P.reported("anlginGain", screen.n)

                Label12 {
                    anchors.right: gainImage.left
                    anchors.rightMargin: 6 * ptSize
                    anchors.verticalCenter: gainImage.verticalCenter
                    text: "GAIN"
                }
                Image {
                    id: gainImage
                    objectName: "gainSwitch"
                    x: 182 * ptSize
                    y: 11 * ptSize
                    height: 25 * ptSize
                    width: 100 * ptSize
                    sourceSize.height: height
                    // Unknown: both halves grey, neither reads as the range.
                    source: !micOnly.gainKnown ? ""
                            : micOnly.gainHigh ? "Resource/inputSetting/HIGH.svg" : "Resource/inputSetting/LOW.svg"
                    opacity: micOnly.gainKnown ? 1 : 0.3
                    Rectangle {
                        objectName: "gainUnknownFace"
                        anchors.fill: parent
                        visible: !micOnly.gainKnown
                        radius: 3 * ptSize
                        color: "#959595"
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 1 * ptSize
                            height: parent.height
                            color: "black"
                        }
                    }
                    Label12 {
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: -parent.width / 4
                        text: "HIGH"
                        color: gainHigh.chosen ? "white" : "black"
                    }
                    Label12 {
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: parent.width / 4
                        text: "LOW"
                        color: gainLow.chosen ? "white" : "black"
                    }
                    ReportedHalf {
                        id: gainHigh
                        objectName: "gainHigh"
                        width: parent.width / 2
                        height: parent.height
                        value: micOnly.gainHigh
                        known: micOnly.gainKnown
                        namedState: true
                        onRequested: inputKH3P.setAnlginGain(screen.n, state ? 1 : 0)
                    }
                    ReportedHalf {
                        id: gainLow
                        objectName: "gainLow"
                        x: parent.width / 2
                        width: parent.width / 2
                        height: parent.height
                        value: micOnly.gainHigh
                        known: micOnly.gainKnown
                        namedState: false
                        onRequested: inputKH3P.setAnlginGain(screen.n, state ? 1 : 0)
                    }
                }

                Label12 {
                    anchors.right: padBox.left
                    anchors.rightMargin: 6 * ptSize
                    anchors.verticalCenter: padBox.verticalCenter
                    text: "PAD"
                }
                SwitchBox {
                    id: padBox
                    objectName: "padButton"
                    height: 25 * ptSize
                    x: 328 * ptSize
                    y: 11 * ptSize
                    value: screen.channelValue(inputKH3P.anlginPad, false) === true
                    known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginPad", screen.n)
                    onRequested: inputKH3P.setAnlginPad(screen.n, state)
                }

                Column {
                    anchors.right: phantomBox.left
                    anchors.rightMargin: 6 * ptSize
                    anchors.verticalCenter: phantomBox.verticalCenter
                    Label12 { anchors.right: parent.right; text: "PHANTOM"; font.pixelSize: 10 * ptSize }
                    Label12 { anchors.right: parent.right; text: "(+48V)"; font.pixelSize: 10 * ptSize }
                }
                SwitchBox {
                    id: phantomBox
                    objectName: "phantomButton"
                    height: 25 * ptSize
                    x: 448 * ptSize
                    y: 11 * ptSize
                    value: screen.channelValue(inputKH3P.anlginPhantom, false) === true
                    known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginPhantom", screen.n)
                    onRequested: inputKH3P.setAnlginPhantom(screen.n, state)
                }
            }

            Label12 {
                anchors.right: phaseBox.left
                anchors.rightMargin: 6 * ptSize
                anchors.verticalCenter: phaseBox.verticalCenter
                text: "PHASE"
            }
            SwitchBox {
                id: phaseBox
                objectName: "phaseButton"
                height: 25 * ptSize
                x: 555 * ptSize
                y: 11 * ptSize
                value: screen.channelValue(inputKH3P.anlginPhase, false) === true
                known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginPhase", screen.n)
                textOn: "\u03a6"
                textOff: "\u03a6"
                onRequested: inputKH3P.setAnlginPhase(screen.n, state)
            }

            Label12 {
                anchors.right: trim.left
                anchors.rightMargin: 10 * ptSize
                anchors.verticalCenter: trim.verticalCenter
                text: "TRIM"
            }
            InputSettingTrim {
                id: trim
                x: 64 * ptSize
                y: 50 * ptSize
                m_channel: screen.n
                known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginTrim", screen.n)
            }
        }

        InputSettingMeter {
            id: preMeter
            objectName: "preMeter"
            x: 36 * ptSize
            y: 178 * ptSize
            label: "PRE"
            level: screen.channelValue(inputKH3P.anlginPreMeterData, -120) + screen.dummy
        }

        InputSettingMeter {
            id: postMeter
            objectName: "postMeter"
            x: 944 * ptSize
            y: 178 * ptSize
            label: "POST"
            level: screen.channelValue(inputKH3P.anlginPostMeterData, -120) + screen.dummy
        }

        // Compressor and EQ tabs.
        Image {
            id: tabImage
            objectName: "tabImage"
            x: 77 * ptSize
            y: 129 * ptSize
            width: 669 * ptSize
            height: 585 * ptSize
            sourceSize.width: width
            source: screen.tab_isComp ? "Resource/inputSetting/comp.svg" : "Resource/inputSetting/eq.svg"

            readonly property bool compOn: screen.channelValue(inputKH3P.anlginCompEnable, false) === true
            readonly property bool eqOn: screen.channelValue(inputKH3P.anlginEqEnable, false) === true
            // The compressor curve is the device's once its switch, threshold
            // and ratio are in.
            readonly property bool compCurveKnown: inputKH3P.reportedRevision >= 0
                                                   && inputKH3P.reported("anlginCompEnable", screen.n)
                                                   && inputKH3P.reported("anlginCompThreshold", screen.n)
                                                   && inputKH3P.reported("anlginCompRatio", screen.n)

            InputSettingComp {
                id: compTab
                objectName: "compTab"
                anchors.fill: parent
                visible: screen.tab_isComp
            }
            InputSettingEq {
                id: eqTab
                objectName: "eqTab"
                anchors.fill: parent
                visible: !screen.tab_isComp
            }

            MouseArea {
                objectName: "tabSwitch"
                x: (screen.tab_isComp ? 410 : 0) * ptSize
                width: 180 * ptSize
                height: 40 * ptSize
                onClicked: screen.tab_isComp = !screen.tab_isComp
            }

            component TabLabel: Text {
                property bool shown: false
                y: 12 * ptSize
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: (isMac || isIos ? 15 : 16) * ptSize
                color: "white"
                opacity: shown ? 1 : 0.3
            }
            TabLabel { objectName: "compTabLabel"; x: 10 * ptSize; text: "COMPRESSOR"; shown: screen.tab_isComp }
            TabLabel { objectName: "eqTabLabel"; x: 420 * ptSize; text: "EQUALIZER"; shown: !screen.tab_isComp }

            SwitchFace {
                objectName: "compThumb"
                x: 143 * ptSize
                y: 5 * ptSize
                width: 30 * ptSize
                height: 30 * ptSize
                visible: !screen.tab_isComp
                known: compSwitch.known
                value: tabImage.compOn
                marked: !tabImage.compCurveKnown
                markName: "compThumbUnknown"
                markSize: 11 * ptSize
                Comp {
                    objectName: "compThumbCurve"
                    visible: tabImage.compCurveKnown
                    anchors.fill: parent
                    anchors.margins: 1
                    opacity: 0.6
                    threshold: screen.channelValue(inputKH3P.anlginCompThreshold, 0)
                    ratio: CompRatio.ratioOf(screen.channelValue(inputKH3P.anlginCompRatio, ""))
                }
            }

            SwitchFace {
                objectName: "eqThumb"
                x: 510 * ptSize
                y: 14 * ptSize
                width: 76 * ptSize
                height: 20 * ptSize
                visible: screen.tab_isComp
                known: eqSwitch.known
                value: tabImage.eqOn
                border.width: 1
                border.color: color
                // No curve until the device has given every EQ value.
                marked: !eqThumbGraph.visible
                markName: "eqThumbUnknown"
                markSize: 12 * ptSize
                InputEqGraph {
                    id: eqThumbGraph
                    visible: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginEq", screen.n)
                    readonly property bool lowCut: screen.channelValue(inputKH3P.anlginEqLowcut, false) === true
                    anchors.fill: parent
                    anchors.margins: 1
                    lowCutFilter: lowCut
                    lowGain: lowCut ? -12 : screen.intOf(screen.channelValue(inputKH3P.anlginEqLowGain, ""), 0)
                    lowFreq: screen.intOf(screen.channelValue(inputKH3P.anlginEqLowFreq, ""), 80)
                    lowMidGain: screen.intOf(screen.channelValue(inputKH3P.anlginEqLowMidGain, ""), 0)
                    lowMidFreq: screen.intOf(screen.channelValue(inputKH3P.anlginEqLowMidFreq, ""), 300)
                    lowMidQ: screen.channelValue(inputKH3P.anlginEqLowMidQ, 2)
                    highMidGain: screen.intOf(screen.channelValue(inputKH3P.anlginEqHighMidGain, ""), 0)
                    highMidFreq: screen.intOf(screen.channelValue(inputKH3P.anlginEqHighMidFreq, ""), 1200)
                    highMidQ: screen.channelValue(inputKH3P.anlginEqHighMidQ, 2)
                    highGain: screen.intOf(screen.channelValue(inputKH3P.anlginEqHighGain, ""), 0)
                    highFreq: screen.intOf(screen.channelValue(inputKH3P.anlginEqHighFreq, ""), 5000)
                }
            }

            SwitchBox {
                id: compSwitch
                objectName: "compSwitch"
                x: 197 * ptSize
                y: 14 * ptSize
                height: 20 * ptSize
                value: tabImage.compOn
                known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginCompEnable", screen.n)
                onRequested: inputKH3P.setAnlginCompEnable(screen.n, state)
            }
            SwitchBox {
                id: eqSwitch
                objectName: "eqSwitch"
                x: 605 * ptSize
                y: 14 * ptSize
                height: 20 * ptSize
                value: tabImage.eqOn
                known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginEqEnable", screen.n)
                onRequested: inputKH3P.setAnlginEqEnable(screen.n, state)
            }
        }

        // Fader with its value box, step buttons, mute, group and ALC.
        Rectangle {
            x: fader.x
            y: fader.y
            width: fader.width + 4 * ptSize
            height: 32 * ptSize
            color: "black"
            Text {
                anchors.left: parent.right
                anchors.leftMargin: 2 * ptSize
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8 * ptSize
                text: "dB"
                textFormat: Text.PlainText
                font.pixelSize: 9 * ptSize
                color: "#767676"
            }
        }
        Fader {
            id: fader
            objectName: "fader"
            x: 806 * ptSize
            y: 126 * ptSize
            width: 54 * ptSize
            height: 536 * ptSize
            margin: 8 * ptSize
            mizoColor: "#000000"
            known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginFader", screen.n)

            onFaderValueChanged: {
                if (screen.faderCompFlag)
                    inputKH3P.setAnlginFader(screen.n, Taper.isMinusInf(text_dB) ? "-INF" : text_dB)
            }
            onShuttlePressed: {
                screen.textFocus = m_text_db.activeFocus
                screen.shuttlePressed()
            }
            onShuttleReleased: screen.shuttleReleased()
            onTextFocusReleased: {
                screen.textFocus = false
                screen.textFocusReleased()
            }

            Component.onCompleted: {
                showHeld(inputKH3P.anlginFader[screen.n])
                screen.faderCompFlag = true
            }
        }

        ReportedStepPair {
            x: 861 * ptSize
            y: 540 * ptSize
            vertical: true
            known: fader.valueKnown
            buttonWidth: 45 * ptSize
            buttonHeight: 45 * ptSize
            spacing: 10 * ptSize
            arrowSize: 18 * ptSize
            increaseName: "faderUp"
            decreaseName: "faderDown"
            onStepped: function (direction) {
                screen.shuttlePressed()
                screen.stepFader(direction > 0)
                screen.shuttleReleased()
            }
        }

        Label12 {
            x: 819 * ptSize
            y: 666 * ptSize
            text: "MUTE"
            font.pixelSize: 10 * ptSize
        }
        ReportedToggle {
            id: muteButton
            objectName: "muteButton"
            x: 819 * ptSize + 14 * ptSize - width / 2
            y: 690 * ptSize - height / 2
            width: 36 * ptSize
            height: 36 * ptSize
            value: screen.channelValue(inputKH3P.anlginMute, false) === true
            known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginMute", screen.n)
            onRequested: screen.muteClicked(state)
            Image {
                objectName: "muteImage"
                anchors.centerIn: parent
                width: 28 * ptSize
                height: 20 * ptSize
                sourceSize.width: width
                // Dimmed while the device has not reported the mute.
                opacity: muteButton.known ? 1 : 0.3
                source: muteButton.lit ? "Resource/KH_mute-ON.svg" : "Resource/KH_mute-OFF.svg"
            }
        }

        ToggleView {
            id: groupButton
            objectName: "groupButton"
            x: 861 * ptSize
            y: 683 * ptSize
            width: 45 * ptSize
            height: 25 * ptSize
            radius: 3 * ptSize
            text: "GROUP"
            font.bold: true
            font.pixelSize: 11 * ptSize
            enable: inputModel.count > screen.n && inputModel.get(screen.n).group === true
            MouseArea {
                anchors.fill: parent
                onClicked: screen.groupButtonClicked(!groupButton.enable)
            }
        }

        Label12 {
            anchors.horizontalCenter: alcBox.horizontalCenter
            y: 666 * ptSize
            text: "ALC"
            font.pixelSize: 10 * ptSize
        }
        SwitchBox {
            id: alcBox
            objectName: "alcButton"
            height: 25 * ptSize
            x: 923 * ptSize
            y: 683 * ptSize
            value: screen.channelValue(inputKH3P.anlginAlc, false) === true
            known: inputKH3P.reportedRevision >= 0 && inputKH3P.reported("anlginAlc", screen.n)
            onRequested: inputKH3P.setAnlginAlc(screen.n, state)
        }
    }
}
