import QtQuick 2.15
import ".."

// One send of the selected bus: analog input m_index+1 (m_f_anlg) or Dante
// input m_index+1. Level, mute and meter of the send, GROUP button; a tap on
// a Dante head renames the input. Device values are shown through the
// fader's showReported(), so nothing the device says goes back out; only
// gestures and group moves (faderdBChange) send.
Item {
    id: strip

    property int currentMix: 0
    property bool m_f_anlg: true
    property int m_index: 0
    property int m_num_of_ch: 4
    readonly property int m_chno: m_index + 1
    property bool m_groupButton_enable: false
    // Strip order 0..7: the analog sends, then the Dante sends.
    readonly property int stripIndex: (m_f_anlg ? 0 : 4) + m_index
    readonly property bool shown: m_index < m_num_of_ch

    property alias faderPressed: fader.faderPressed
    readonly property alias text_dB: fader.text_dB
    readonly property alias textFocus: fader.textFocus
    // False until the fader holds the device's value.
    property bool compFlag: false

    signal groupButtonClicked(bool enable)
    signal muteClicked(bool on)
    signal shuttlePressed()
    signal shuttleReleased()
    signal textFocusReleased()

    readonly property var faderNames: ["mixAnlgin1Fader", "mixAnlgin2Fader", "mixAnlgin3Fader", "mixAnlgin4Fader",
        "mixDantein1Fader", "mixDantein2Fader", "mixDantein3Fader", "mixDantein4Fader"]
    readonly property var muteNames: ["mixAnlgin1Mute", "mixAnlgin2Mute", "mixAnlgin3Mute", "mixAnlgin4Mute",
        "mixDantein1Mute", "mixDantein2Mute", "mixDantein3Mute", "mixDantein4Mute"]
    readonly property int tableIndex: Math.min(stripIndex, 7)

    readonly property bool muted: {
        var list = mixKH3P[muteNames[tableIndex]]
        return list !== undefined && list[currentMix] === true
    }

    function getFader() {
        var list = mixKH3P[faderNames[tableIndex]]
        return list === undefined ? undefined : list[currentMix]
    }

    function setFader(dB) {
        switch (tableIndex) {
        case 0: mixKH3P.setMixAnlgin1Fader(currentMix, dB); break
        case 1: mixKH3P.setMixAnlgin2Fader(currentMix, dB); break
        case 2: mixKH3P.setMixAnlgin3Fader(currentMix, dB); break
        case 3: mixKH3P.setMixAnlgin4Fader(currentMix, dB); break
        case 4: mixKH3P.setMixDantein1Fader(currentMix, dB); break
        case 5: mixKH3P.setMixDantein2Fader(currentMix, dB); break
        case 6: mixKH3P.setMixDantein3Fader(currentMix, dB); break
        default: mixKH3P.setMixDantein4Fader(currentMix, dB); break
        }
    }

    function faderdBChange(dB) {
        fader.set_dB = dB
    }

    function loadFader() {
        fader.showReported(getFader())
    }

    // The model's change signal of this strip's own send, for bus arg.
    function reportedFader(k, arg) {
        if (k === tableIndex && arg === currentMix)
            loadFader()
    }

    // A fader text as a send gain; "-inf." is the meter's floor.
    function gainOf(text) {
        var t = String(text)
        return t.startsWith("-inf") ? -99.9 : Number(t)
    }

    onCurrentMixChanged: {
        sendMeter.resetParam()
        fader.showHeld(getFader())
    }

    Component.onCompleted: {
        fader.showHeld(getFader())
        compFlag = true
    }

    Connections {
        target: mixKH3P
        function onMixAnlgin1FaderChanged(i) { strip.reportedFader(0, i) }
        function onMixAnlgin2FaderChanged(i) { strip.reportedFader(1, i) }
        function onMixAnlgin3FaderChanged(i) { strip.reportedFader(2, i) }
        function onMixAnlgin4FaderChanged(i) { strip.reportedFader(3, i) }
        function onMixDantein1FaderChanged(arg_index) { strip.reportedFader(4, arg_index) }
        function onMixDantein2FaderChanged(arg_index) { strip.reportedFader(5, arg_index) }
        function onMixDantein3FaderChanged(arg_index) { strip.reportedFader(6, arg_index) }
        function onMixDantein4FaderChanged(arg_index) { strip.reportedFader(7, arg_index) }
    }

    width: 94 * ptSize
    height: 666 * ptSize
    visible: shown

    // Head: terminal image and channel name.
    MixPenta {
        objectName: "head"
        x: 4 * ptSize
        width: 90 * ptSize
        height: 63 * ptSize
        m_html5_color: strip.m_f_anlg ? "rgb(56,56,115)" : "rgb(49,49,49)"

        Image {
            x: 4 * ptSize
            y: 4 * ptSize
            width: parent.width - 8 * ptSize
            height: 14 * ptSize
            fillMode: Image.PreserveAspectFit
            horizontalAlignment: Image.AlignHCenter
            sourceSize.height: height
            source: "ykres/mixer_ch_" + (strip.m_f_anlg ? "a-" : "d-") + Math.min(strip.m_chno, 4) + ".svg"
        }

        Text {
            objectName: "name"
            x: 6 * ptSize
            y: 25 * ptSize
            width: parent.width - 12 * ptSize
            text: {
                var t = strip.m_f_anlg ? inputKH3P.anlginName[strip.m_index] : inputKH3P.danteinName[strip.m_index]
                return t === undefined ? "" : t
            }
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "#acacac"
            font.bold: true
            font.pixelSize: 13 * ptSize
        }

        MouseArea {
            id: nameArea
            objectName: "nameArea"
            anchors.fill: parent
            enabled: !strip.m_f_anlg
            onClicked: {
                textInputScreenLoader.m_text = "Change Dante Input " + strip.m_chno + " Name:"
                textInputScreenLoader.m_data = inputKH3P.danteinName[strip.m_index] || ""
                textInputScreenLoader.m_callback_item = nameArea
                textInputScreenLoader.active = true
            }
            function ok() {
                inputKH3P.setDanteinName(strip.m_index, textInputScreenLoader.m_data)
            }
            function cancel() {}
        }
    }

    Rectangle {
        id: body
        x: 4 * ptSize
        y: 64 * ptSize
        width: 90 * ptSize
        height: parent.height - y
        color: "#454545"

        MixMeter {
            id: sendMeter
            objectName: "sendMeter"
            height: 440 * ptSize
            // While the level is typed, the last committed one counts.
            m_real_dB: {
                if (strip.muted || fader.text_dB.startsWith("-inf"))
                    return -99.9
                var level = Number(strip.m_f_anlg ? inputKH3P.anlginSendMeterData[strip.m_index]
                                                  : inputKH3P.danteinMeterData[strip.m_index])
                return level + strip.gainOf(fader.textFocus ? fader.oldText : fader.text_dB)
            }
        }

        Rectangle {
            x: 40 * ptSize
            y: 2 * ptSize
            width: 50 * ptSize
            height: 28 * ptSize
            color: "black"
        }
        Text {
            x: 40 * ptSize
            y: 30 * ptSize
            width: 50 * ptSize
            text: "dB"
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: "silver"
            font.bold: true
            font.pixelSize: 9 * ptSize
        }

        Fader {
            id: fader
            objectName: "fader"
            x: 40 * ptSize
            height: 460 * ptSize
            margin: 24 * ptSize
            known: mixKH3P.reportedRevision >= 0 && mixKH3P.reported(strip.faderNames[strip.tableIndex], strip.currentMix)
            onShuttlePressed: strip.shuttlePressed()
            onShuttleReleased: strip.shuttleReleased()
            onTextFocusReleased: strip.textFocusReleased()
            onFaderValueChanged: {
                if (strip.compFlag)
                    strip.setFader(text_dB.startsWith("-inf") ? "-INF" : text_dB)
            }
        }

        CursorStepPair {
            true_x: 48 * ptSize
            true_y: 474 * ptSize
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

        InputMute {
            objectName: "mute"
            x: 4 * ptSize
            y: 496 * ptSize
            value: strip.muted
            known: mixKH3P.reportedRevision >= 0 && mixKH3P.reported(strip.muteNames[strip.tableIndex], strip.currentMix)
            onRequested: strip.muteClicked(state)
        }

        InputGroup {
            objectName: "group"
            true_x: 15 * ptSize
            true_y: body.height - 30 * ptSize
            m_enable: strip.m_groupButton_enable
            onClicked: strip.groupButtonClicked(!m_enable)
        }
    }
}
