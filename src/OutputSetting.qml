import QtQuick 2.15
import QtQuick.Controls 2.15
import "ykqml"
import "ykqml/SourceText.js" as SourceText
import "Fader.js" as Taper
import "Reported.js" as Reported

// Full-window screen of one analog output: name, source and output meters,
// EQ and delay tabs, fader, mute, group, limiter and phase. Opened by the
// output page, which holds the output in its loader and takes the group, mute
// and fader signals. Every control sends through the output model; what is
// shown is what the device reported, and showing it sends nothing.
Item {
    id: screen
    objectName: "outputSetting"

    // This screen is laid out in the window-wide unit.
    readonly property real ptSize: ptNoWide

    // The output shown (0-based); the EQ and delay tabs read it by name.
    readonly property int currentOutputNumber: outputSettingLoader.currentOutputNumber
    readonly property int n: currentOutputNumber

    // The output as the loader holds it now: the page's handler for a change
    // of output runs before this screen's bindings have seen it.
    function c() { return outputSettingLoader.currentOutputNumber }
    function valueNow(list, fallback) {
        var v = list[c()]
        return v === undefined ? fallback : v
    }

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
    property bool tab_isEq: true

    function channelValue(list, fallback) {
        var v = list[n]
        return v === undefined ? fallback : v
    }

    // A band value for the miniature: the integer of the text, the fallback
    // for anything that is no number.
    function intOf(text, fallback) {
        var v = parseInt(text, 10)
        return isFinite(v) ? v : fallback
    }

    // A whole-dB threshold text, NaN for anything else.
    function thresholdOf(text) {
        var t = String(text === undefined || text === null ? "" : text).trim()
        return /^[-+]?\d+(\.\d*)?$/.test(t) ? Number(t) : NaN
    }

    // The level of what feeds this output: Dante in n in direct mode, the
    // routed source in mixer mode. None while the mode, or in mixer mode the
    // routing, is unreported (undefined): no meter follows a guessed source.
    function sourceLevel(routing, mixer, mix, dante, analogPost) {
        if (mixer === undefined)
            return -99.9
        if (!mixer)
            return channelValue(dante, -99.9)
        if (routing === undefined)
            return -99.9
        var s = SourceText.sourceOf(routing)
        var list = null
        if (s !== null) {
            switch (s.word) {
            case "MIX": list = s.number <= g_num_mix_strip ? mix : null; break
            case "DANTE": list = dante; break
            case "ANALOG": list = analogPost; break
            }
        }
        var v = list ? list[s.number - 1] : undefined
        return v === undefined ? -99.9 : v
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

    // The output changed: everything re-reads the model; nothing is sent.
    function init() {
        faderCompFlag = false
        fader.showHeld(outputKH3P.anlgoutFader[c()])
        faderCompFlag = true
        sourceMeter.meter.resetParam()
        outMeter.meter.resetParam()
        limiter.load(true)
        initEq()
    }

    function initEq() {
        if (typeof eqTab.init === "function")
            eqTab.init()
    }

    // The page answers the change of output with init(); the tabs follow.
    function goToOutput(k) {
        if (nameField.activeFocus)
            nameField.endEdit(false)
        outputSettingLoader.currentOutputNumber = k
        initEq()
        delayTab.changeCurr()
    }

    onTab_isEqChanged: mainWindow.g_tab_isEq = tab_isEq

    Component.onCompleted: {
        tab_isEq = g_tab_isEq
        limiter.load(true)
        dummy = -1
        dummy = 0
        initEq()
        m_shownPage = ms.msloader.item
        inputKH3P.setPostMeterEnable(true)
        inputKH3P.setDanteMeterEnable(true)
        mixKH3P.setMeterEnable(true)
    }

    // The page shown when the screen opened. Once another page shows, the
    // meters are that page's: a screen torn down after it switches none off.
    property var m_shownPage: null

    Component.onDestruction: {
        if (ms.msloader.item !== m_shownPage)
            return
        inputKH3P.setPostMeterEnable(false)
        inputKH3P.setDanteMeterEnable(false)
        mixKH3P.setMeterEnable(false)
    }

    Connections {
        target: outputKH3P
        function onAnlgoutFaderChanged(i) {
            if (i === screen.n)
                fader.showReported(outputKH3P.anlgoutFader[screen.n])
        }
        function onAnlgoutLimiterThresholdChanged() {
            threshold.report(screen.valueNow(outputKH3P.anlgoutLimiterThreshold, ""))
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

    // What a value never reported shows (inline components do not see
    // script imports).
    readonly property string unknownText: Taper.unknown

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 11 * ptSize
        width: 1024 * ptSize
        height: 722 * ptSize
        radius: 10 * ptSize
        color: "#292929"

        // Title, output arrows, close box and name.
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
                text: "ANALOG OUT"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16 * ptSize
                color: "white"
            }
            Text {
                objectName: "outputNumber"
                anchors.horizontalCenter: parent.left
                anchors.horizontalCenterOffset: 65 * ptSize
                y: 21 * ptSize
                width: 50 * ptSize
                height: 38 * ptSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: String(screen.n + 1)
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 40 * ptSize
                color: "white"
            }

            component Arrow: MouseArea {
                id: arrow
                property real turn: 0
                width: 36 * ptSize
                height: 36 * ptSize
                y: 35 * ptSize - height / 2
                Image {
                    anchors.centerIn: parent
                    source: "Resource/up.svg"
                    height: (arrow.pressed ? 12 : 10) * ptSize
                    width: height
                    sourceSize.height: height
                    rotation: arrow.turn
                }
            }
            Arrow {
                objectName: "prevArrow"
                x: 15 * ptSize - width / 2
                turn: 270
                onClicked: screen.goToOutput(screen.n <= 0 ? g_num_output_strip - 1 : screen.n - 1)
            }
            Arrow {
                objectName: "nextArrow"
                x: 115 * ptSize - width / 2
                turn: 90
                onClicked: screen.goToOutput(screen.n >= g_num_output_strip - 1 ? 0 : screen.n + 1)
            }

            MouseArea {
                id: closeBox
                objectName: "btn_close"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 10 * ptSize
                width: 72 * ptSize
                height: 40 * ptSize
                onClicked: outputSettingLoader.active = false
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
            // No length limit here: the model cuts the name to what the
            // device takes.
            W74TextInput {
                id: nameField
                objectName: "nameField"
                x: 18 * ptSize
                y: 61 * ptSize
                width: 314 * ptSize
                height: 22 * ptSize
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.weight: Font.Medium
                font.pixelSize: 16 * ptSize
                color: "black"
                m_maxlength: 32767
                m_bind_text: screen.channelValue(outputKH3P.anlgoutName, "")
                m_f_kuuhaku_modoshi: true

                function enterOrReturn() { outputKH3P.setAnlgoutName(screen.n, text) }

                Text {
                    objectName: "namePlaceholder"
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: nameField.text === "" && !nameField.activeFocus
                    text: "Enter ANALOG OUT " + (screen.n + 1) + " name"
                    textFormat: Text.PlainText
                    font: nameField.font
                    color: "#666666"
                }
            }
        }

        InputSettingMeter {
            id: sourceMeter
            objectName: "sourceMeter"
            x: 36 * ptSize
            y: 178 * ptSize
            label: ""
            level: screen.sourceLevel(Reported.value(outputKH3P, "anlgoutRouting", screen.n),
                                      Reported.value(systemKH3P, "mixermode"), mixKH3P.mixMeterData,
                                      inputKH3P.danteinMeterData, inputKH3P.anlginPostMeterData)
                   + screen.dummy

            Text {
                readonly property string routing: screen.channelValue(outputKH3P.anlgoutRouting, "")
                objectName: "routingText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -49 * ptSize
                text: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutRouting", screen.n)
                      ? routing : screen.unknownText
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: (routing === "DISCONNECT" ? 11 : 12) * ptSize
                color: "white"
            }
        }

        InputSettingMeter {
            id: outMeter
            objectName: "outputMeter"
            x: 971 * ptSize
            y: 178 * ptSize
            label: ""
            level: screen.channelValue(outputKH3P.anlgoutMeterData, -99.9) + screen.dummy
        }

        // EQ and delay tabs.
        Image {
            id: tabImage
            objectName: "tabImage"
            x: 77 * ptSize
            y: 129 * ptSize
            width: 669 * ptSize
            height: 585 * ptSize
            sourceSize.width: width
            source: screen.tab_isEq ? "Resource/inputSetting/comp.svg" : "Resource/inputSetting/eq.svg"

            readonly property bool eqOn: screen.channelValue(outputKH3P.anlgoutEqEnable, false) === true
            readonly property bool delayOn: screen.channelValue(outputKH3P.anlgoutDelayEnable, false) === true

            OutputSettingEq {
                id: eqTab
                objectName: "eqTab"
                anchors.fill: parent
                visible: screen.tab_isEq
            }
            OutputSettingDelay {
                id: delayTab
                objectName: "delayTab"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 104 * ptSize
                visible: !screen.tab_isEq
                m_channel: screen.n
            }

            MouseArea {
                objectName: "tabSwitch"
                x: (screen.tab_isEq ? 410 : 0) * ptSize
                width: 180 * ptSize
                height: 40 * ptSize
                onClicked: screen.tab_isEq = !screen.tab_isEq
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
            TabLabel { objectName: "eqTabLabel"; x: 10 * ptSize; text: "EQUALIZER"; shown: screen.tab_isEq }
            TabLabel { objectName: "delayTabLabel"; x: 420 * ptSize; text: "DELAY"; shown: !screen.tab_isEq }

            SwitchFace {
                objectName: "eqThumb"
                x: 102 * ptSize
                y: 14 * ptSize
                width: 76 * ptSize
                height: 21 * ptSize
                visible: !screen.tab_isEq
                known: eqSwitch.known
                value: tabImage.eqOn
                border.width: 1
                border.color: color
                // No curve until the device has given every EQ value.
                marked: !eqThumbGraph.visible
                markName: "eqThumbUnknown"
                markSize: 12 * ptSize
                OutputEqGraph {
                    id: eqThumbGraph
                    visible: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutEq", screen.n)
                    function g(list) { return screen.intOf(screen.channelValue(list, ""), 0) }
                    function f(list, fallback) { return screen.intOf(screen.channelValue(list, ""), fallback) }
                    anchors.fill: parent
                    anchors.margins: 1
                    lowCutFilter: screen.channelValue(outputKH3P.anlgoutEqLowcut, false) === true
                    highCutFilter: screen.channelValue(outputKH3P.anlgoutEqHighcut, false) === true
                    lowGain: g(outputKH3P.anlgoutEqLowGain)
                    lowFreq: f(outputKH3P.anlgoutEqLowFreq, 80)
                    gain1: g(outputKH3P.anlgoutEq1Gain)
                    gain2: g(outputKH3P.anlgoutEq2Gain)
                    gain3: g(outputKH3P.anlgoutEq3Gain)
                    gain4: g(outputKH3P.anlgoutEq4Gain)
                    gain5: g(outputKH3P.anlgoutEq5Gain)
                    gain6: g(outputKH3P.anlgoutEq6Gain)
                    gain7: g(outputKH3P.anlgoutEq7Gain)
                    gain8: g(outputKH3P.anlgoutEq8Gain)
                    freq1: f(outputKH3P.anlgoutEq1Freq, 100)
                    freq2: f(outputKH3P.anlgoutEq2Freq, 175)
                    freq3: f(outputKH3P.anlgoutEq3Freq, 300)
                    freq4: f(outputKH3P.anlgoutEq4Freq, 600)
                    freq5: f(outputKH3P.anlgoutEq5Freq, 1000)
                    freq6: f(outputKH3P.anlgoutEq6Freq, 1800)
                    freq7: f(outputKH3P.anlgoutEq7Freq, 3200)
                    freq8: f(outputKH3P.anlgoutEq8Freq, 5500)
                    q1: screen.channelValue(outputKH3P.anlgoutEq1Q, 2)
                    q2: screen.channelValue(outputKH3P.anlgoutEq2Q, 2)
                    q3: screen.channelValue(outputKH3P.anlgoutEq3Q, 2)
                    q4: screen.channelValue(outputKH3P.anlgoutEq4Q, 2)
                    q5: screen.channelValue(outputKH3P.anlgoutEq5Q, 2)
                    q6: screen.channelValue(outputKH3P.anlgoutEq6Q, 2)
                    q7: screen.channelValue(outputKH3P.anlgoutEq7Q, 2)
                    q8: screen.channelValue(outputKH3P.anlgoutEq8Q, 2)
                    highGain: g(outputKH3P.anlgoutEqHighGain)
                    highFreq: f(outputKH3P.anlgoutEqHighFreq, 10000)
                }
            }

            SwitchBox {

                font.bold: false
                id: eqSwitch
                objectName: "eqSwitch"
                x: 197 * ptSize
                y: 15 * ptSize
                value: tabImage.eqOn
                known: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutEqEnable", screen.n)
                onRequested: outputKH3P.setAnlgoutEqEnable(screen.n, state)
            }
            SwitchBox {
                font.bold: false
                objectName: "delaySwitch"
                x: 605 * ptSize
                y: 15 * ptSize
                value: tabImage.delayOn
                known: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutDelayEnable", screen.n)
                onRequested: outputKH3P.setAnlgoutDelayEnable(screen.n, state)
            }
        }

        // Fader with its value box, step buttons, mute and group.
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
            x: 753 * ptSize
            y: 126 * ptSize
            width: 54 * ptSize
            height: 536 * ptSize
            margin: 8 * ptSize
            mizoColor: "#000000"
            known: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutFader", screen.n)

            onFaderValueChanged: {
                if (screen.faderCompFlag)
                    outputKH3P.setAnlgoutFader(screen.n, Taper.isMinusInf(text_dB) ? "-INF" : text_dB)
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
                showHeld(outputKH3P.anlgoutFader[screen.n])
                screen.faderCompFlag = true
            }
        }

        ReportedStepPair {
            x: 808 * ptSize
            y: 542 * ptSize
            vertical: true
            known: fader.valueKnown
            buttonWidth: 44 * ptSize
            buttonHeight: 44 * ptSize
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
            anchors.horizontalCenter: muteButton.horizontalCenter
            anchors.bottom: muteButton.top
            anchors.bottomMargin: -6 * ptSize
            text: "MUTE"
            font.pixelSize: 10 * ptSize
        }
        ReportedToggle {
            id: muteButton
            objectName: "muteButton"
            x: 766 * ptSize + 14 * ptSize - width / 2
            y: 690 * ptSize - height / 2
            width: 36 * ptSize
            height: 36 * ptSize
            value: screen.channelValue(outputKH3P.anlgoutMute, false) === true
            known: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutMute", screen.n)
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
            x: 808 * ptSize
            y: 680 * ptSize
            width: 44 * ptSize
            height: 25 * ptSize
            radius: 3 * ptSize
            text: "GROUP"
            font.bold: true
            font.pixelSize: 11 * ptSize
            enable: outputModel.count > screen.n && outputModel.get(screen.n).group === true
            MouseArea {
                anchors.fill: parent
                onClicked: screen.groupButtonClicked(!groupButton.enable)
            }
        }

        // Limiter: switch, threshold (0 at the top, -54 at the bottom), lamp.
        Rectangle {
            id: limiter
            objectName: "limiter"
            x: 858 * ptSize
            y: 129 * ptSize
            width: 85 * ptSize
            height: 511 * ptSize
            radius: 5 * ptSize
            color: "#5a5a5a"
            border.width: 2 * ptSize
            border.color: "black"

            // False while the device has not reported the threshold: the
            // entry is empty, the handle hidden and the step buttons do nothing.
            readonly property alias known: threshold.known

            // The model's threshold on the slider, sent nowhere; a report
            // that is no number leaves the slider.
            function load(newOutput) {
                if (thresholdField.activeFocus && newOutput)
                    thresholdField.endEdit(true)
                if (newOutput)
                    threshold.forget()
                var v = screen.thresholdOf(screen.valueNow(outputKH3P.anlgoutLimiterThreshold, ""))
                if (isFinite(v))
                    threshold.value = v
            }

            function send() {
                outputKH3P.setAnlgoutLimiterThreshold(screen.c(), String(Math.round(threshold.value)))
            }

            // A button step: only a value that moved goes out.
            function step(up) {
                var before = threshold.value
                if (up)
                    threshold.increase()
                else
                    threshold.decrease()
                if (threshold.value !== before)
                    send()
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 12 * ptSize
                text: "LIMITER"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16 * ptSize
                color: "white"
            }
            SwitchBox {
                font.bold: false
                objectName: "limiterSwitch"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 39 * ptSize
                value: screen.channelValue(outputKH3P.anlgoutLimiterEnable, false) === true
                known: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutLimiterEnable", screen.n)
                onRequested: outputKH3P.setAnlgoutLimiterEnable(screen.n, state)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 97 * ptSize
                text: "THRESHOLD"
                textFormat: Text.PlainText
                font.weight: Font.Medium
                font.pixelSize: 12 * ptSize
                color: "white"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 117 * ptSize
                width: 44 * ptSize
                height: 29 * ptSize
                color: "black"
                W74TextInput {
                    id: thresholdField
                    objectName: "thresholdField"
                    anchors.fill: parent
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    font.weight: Font.Medium
                    font.pixelSize: 14 * ptSize
                    color: "white"
                    m_maxlength: 3
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    validator: RegularExpressionValidator {
                        regularExpression: /0|-[1-4][0-9]|-5[0-4]|-[1-9]/
                    }
                    known: threshold.valueShown
                    m_bind_text: String(Math.round(threshold.value))
                    m_f_kuuhaku_modoshi: true

                    function enterOrReturn() {
                        threshold.showValue(Number(text))
                        outputKH3P.setAnlgoutLimiterThreshold(screen.n, text)
                    }

                    WakuTF {}
                }
                Text {
                    anchors.left: parent.right
                    anchors.leftMargin: 2 * ptSize
                    anchors.bottom: parent.bottom
                    text: "dB"
                    textFormat: Text.PlainText
                    font.pixelSize: 9 * ptSize
                    color: "#b4b4b4"
                }
            }
            Repeater {
                model: [[160, "0"], [280, "-54"]]
                Text {
                    anchors.right: parent.horizontalCenter
                    anchors.rightMargin: 10 * ptSize
                    y: modelData[0] * ptSize - height / 2
                    text: modelData[1]
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * ptSize
                    color: "#b4b4b4"
                }
            }
            ReportedSlider {
                id: threshold
                objectName: "threshold"
                readonly property real handleLength: 17 * ptSize
                readonly property real trackLength: availableHeight - handleLength
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height / 2 - 35 * ptSize - height / 2
                width: 30 * ptSize
                height: 120 * ptSize + handleLength
                padding: 0
                orientation: Qt.Vertical
                from: -54
                to: 0
                stepSize: 1
                snapMode: Slider.SnapAlways

                known: outputKH3P.reportedRevision >= 0
                       && outputKH3P.reported("anlgoutLimiterThreshold", screen.n)
                // A threshold reported while the slider is held is shown
                // at the release (the model holds it by then).
                function modelValue() { return screen.valueNow(outputKH3P.anlgoutLimiterThreshold, "") }
                // Drags and the slider's own keys.
                onMoved: limiter.send()
                onReportShown: limiter.load(false)

                background: Item {
                    Rectangle {
                        x: (threshold.width - width) / 2
                        y: threshold.handleLength / 2
                        width: 6 * ptSize
                        height: threshold.trackLength
                        color: "black"
                        Rectangle {
                            width: parent.width
                            height: threshold.filled * parent.height
                            color: "#5d5d5d"
                        }
                    }
                }
                // The trim pointer turned across the groove.
                handle: Image {
                    x: (threshold.width - width) / 2
                    y: threshold.visualPosition * threshold.trackLength + threshold.handleLength / 2 - height / 2
                    width: 17 * ptSize
                    height: 30 * ptSize
                    sourceSize.width: width
                    source: "Resource/inputSetting/TRIM_point.svg"
                    rotation: 90
                    visible: threshold.valueShown
                }
            }
            ReportedStepPair {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 299 * ptSize
                vertical: true
                known: threshold.valueShown
                buttonWidth: 44 * ptSize
                buttonHeight: 44 * ptSize
                spacing: 12 * ptSize
                arrowSize: 18 * ptSize
                increaseName: "thresholdUp"
                decreaseName: "thresholdDown"
                onStepped: function (direction) { limiter.step(direction > 0) }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: limiterLamp.top
                anchors.bottomMargin: 3 * ptSize
                text: "LIMITER"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 12 * ptSize
                color: "white"
            }
            Rectangle {
                id: limiterLamp
                objectName: "limiterLamp"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 464 * ptSize
                width: 17 * ptSize
                height: 17 * ptSize
                border.width: 2 * ptSize
                border.color: "black"
                color: screen.channelValue(outputKH3P.anlgoutLimiterIndicator, false) === true ? "#D0352E" : "#300000"
            }
        }

        Label12 {
            anchors.horizontalCenter: phaseBox.horizontalCenter
            anchors.bottom: phaseBox.top
            anchors.bottomMargin: 2 * ptSize
            text: "PHASE"
            font.pixelSize: 10 * ptSize
        }
        SwitchBox {
            font.bold: false
            id: phaseBox
            objectName: "phaseButton"
            anchors.horizontalCenter: limiter.horizontalCenter
            y: 680 * ptSize
            height: 25 * ptSize
            value: screen.channelValue(outputKH3P.anlgoutPhase, false) === true
            known: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutPhase", screen.n)
            textOn: "\u03a6"
            textOff: "\u03a6"
            onRequested: outputKH3P.setAnlgoutPhase(screen.n, state)
        }
    }
}
