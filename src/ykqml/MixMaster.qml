import QtQuick 2.15
import ".."
import "SourceText.js" as SourceText
import "../Fader.js" as Taper

// The master strip of the MIXER page: bus tabs, the bus fader, mute and
// meter, and the ducking/ANC summary that opens the bus screen.
Item {
    id: master
    objectName: "masterstrip"

    property int currentMix: 0
    // The bus meter's number reads black on the light bar.
    property string g_dbtext_color: "black"
    // False until the bus fader holds the device's value.
    property bool compFlag: false

    // Ducking/ANC summary; names are taken when the source text is read.
    property string duckLabel: ""
    property string duckName: ""
    property string ancLabel: ""
    property string ancName: ""
    // Source texts last read for the shown bus.
    property var m_seen: ({ "duck": undefined, "anc": undefined })
    // "kind/bus/text" already rewritten to DANTE1: once each while the page lives.
    property var m_rewritten: ({})

    function resetParam() {
        busMeter.resetParam()
    }

    function loadFader() {
        busFader.showReported(mixKH3P.mixFader[currentMix])
    }

    // Another bus: its own level, unknown when it has none to show.
    function loadBusFader() {
        busFader.showHeld(mixKH3P.mixFader[currentMix])
    }

    // The shown bus's source text of kind, null while the device has not
    // reported it.
    function sourceText(kind) {
        var duck = kind === "duck"
        if (!(mixKH3P.reportedRevision >= 0 && mixKH3P.reported(duck ? "mixDuckingSrc" : "mixAncSrc", currentMix)))
            return null
        var t = (duck ? mixKH3P.mixDuckingSrc : mixKH3P.mixAncSrc)[currentMix]
        return t === undefined ? null : t
    }

    function nameOf(names, index) {
        var list = names === "anlgin" ? inputKH3P.anlginName
                 : names === "dantein" ? inputKH3P.danteinName : mixKH3P.mixName
        var t = list[index]
        return t === undefined ? "" : t
    }

    // Reads the shown bus's source text of kind ("duck" or "anc") into the
    // summary. An output box without analog inputs gets its INPUT source
    // rewritten to DANTE1, and then shows what the device reports next.
    // A source the device never reported is unknown: shown so, never
    // rewritten.
    function summarize(kind) {
        var text = sourceText(kind)
        m_seen[kind] = text
        if (text === null) {
            if (kind === "duck") {
                duckLabel = ""
                duckName = Taper.unknown
            } else {
                ancLabel = ""
                ancName = Taper.unknown
            }
            return
        }
        var s = SourceText.summaryOf(text, g_f_vq7k)
        if (s.rewrite) {
            var key = kind + "/" + currentMix + "/" + text
            if (m_rewritten[key] !== true) {
                m_rewritten[key] = true
                if (kind === "duck")
                    mixKH3P.setMixDuckingSrc(currentMix, "DANTE1")
                else
                    mixKH3P.setMixAncSrc(currentMix, "DANTE1")
            }
        }
        var name = s.names !== "" ? nameOf(s.names, s.index) : ""
        if (kind === "duck") {
            duckLabel = s.label
            duckName = name
        } else {
            ancLabel = s.label
            ancName = name
        }
    }

    function sourceChanged(kind) {
        if (sourceText(kind) !== m_seen[kind])
            summarize(kind)
    }

    onCurrentMixChanged: {
        loadBusFader()
        summarize("duck")
        summarize("anc")
    }

    Component.onCompleted: {
        loadBusFader()
        compFlag = true
        summarize("duck")
        summarize("anc")
    }

    Connections {
        target: mixKH3P
        function onMixFaderChanged(i) {
            if (i === master.currentMix)
                master.loadFader()
        }
        function onMixDuckingSrcChanged() { master.sourceChanged("duck") }
        function onMixAncSrcChanged() { master.sourceChanged("anc") }
        // A source reported with the text the model already held, or taken back.
        function onReportedChanged() {
            master.sourceChanged("duck")
            master.sourceChanged("anc")
        }
    }

    width: 164 * ptSize
    height: 666 * ptSize

    // Each function's captions on its switch's face: lit or unlit
    // lettering, or, while the device has not reported the switch, a
    // dark plate with light lettering.
    component CaptionFace: SwitchFace {
        x: 2 * ptSize
        width: 76 * ptSize
        radius: 2 * ptSize
        litColor: "transparent"
        unlitColor: "transparent"
        litInk: "#00cdff"
        unlitInk: "#b3b3b3"
    }

    Text {
        x: 90 * ptSize
        y: 10 * ptSize
        width: 70 * ptSize
        height: 20 * ptSize
        text: "MIX"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: "white"
        font.bold: true
        font.pixelSize: 16 * ptSize
    }

    Repeater {
        model: 4
        MixMasterTab {
            objectName: "mixTab" + index
            x: 90 * ptSize
            y: (44 + 69 * index) * ptSize
            m_index: index
            m_selected: master.currentMix === index
            m_text: mixKH3P.mixName[index] === undefined ? "" : mixKH3P.mixName[index]
            onClicked: master.currentMix = index
        }
    }

    Rectangle {
        width: 91 * ptSize
        height: parent.height
        radius: 3 * ptSize
        color: "#b3b3b3"

        Item {
            y: 64 * ptSize
            width: parent.width
            height: parent.height - y

            MixMeter {
                id: busMeter
                objectName: "busMeter"
                height: 440 * ptSize
                m_dg_color: "#191919"
                m_real_dB: Number(mixKH3P.mixMeterData[master.currentMix])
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
                color: "#191919"
                font.bold: true
                font.pixelSize: 8 * ptSize
            }

            // Never part of a group: a press only holds off the reports.
            Fader {
                id: busFader
                objectName: "busFader"
                x: 40 * ptSize
                height: 460 * ptSize
                margin: 24 * ptSize
                known: mixKH3P.reportedRevision >= 0 && mixKH3P.reported("mixFader", master.currentMix)
                onShuttlePressed: faderPressed = true
                onShuttleReleased: faderPressed = false
                onFaderValueChanged: {
                    if (master.compFlag)
                        mixKH3P.setMixFader(master.currentMix, text_dB.startsWith("-inf") ? "-INF" : text_dB)
                }
            }

            CursorStepPair {
                true_x: (91 - 35) / 2 * ptSize
                true_y: 474 * ptSize
                known: busFader.valueKnown
                increaseName: "busUp"
                decreaseName: "busDown"
                onStepped: function (direction) {
                    if (direction > 0)
                        busFader.increment()
                    else
                        busFader.decrement()
                }
            }

            InputMute {
                id: busMute
                objectName: "busMute"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4 * ptSize
                value: mixKH3P.mixMute[master.currentMix] === true
                known: mixKH3P.reportedRevision >= 0 && mixKH3P.reported("mixMute", master.currentMix)
                onRequested: mixKH3P.setMixMute(master.currentMix, state)
            }
        }
    }

    // Ducking and ANC summary; a tap opens the bus screen.
    Rectangle {
        objectName: "ancBox"
        x: 86 * ptSize
        y: parent.height - height
        width: 80 * ptSize
        height: 122 * ptSize
        radius: 4 * ptSize
        color: "#454545"
        border.width: 2 * ptSize
        border.color: "#b3b3b3"

        CaptionFace {
            id: duckFace
            objectName: "duckFace"
            y: 2 * ptSize
            height: 60 * ptSize
            known: mixKH3P.reportedRevision >= 0 && mixKH3P.reported("mixDuckingEnable", master.currentMix)
            value: mixKH3P.mixDuckingEnable[master.currentMix] === true
        }
        CaptionFace {
            id: ancFace
            objectName: "ancFace"
            y: 66 * ptSize
            height: 54 * ptSize
            known: mixKH3P.reportedRevision >= 0 && mixKH3P.reported("mixAncEnable", master.currentMix)
            value: mixKH3P.mixAncEnable[master.currentMix] === true
        }

        MixMasterAncText {
            objectName: "duckTitle"
            x: 5 * ptSize
            y: 6 * ptSize
            text: "DUCKING"
            color: duckFace.ink
        }
        Rectangle {
            x: 3 * ptSize
            y: 20 * ptSize
            width: 48 * ptSize
            height: 1 * ptSize
            color: "black"
        }
        MixMasterAncText {
            objectName: "duckLabel"
            x: 5 * ptSize
            y: 24 * ptSize
            text: master.duckLabel
            color: duckFace.ink
            font.bold: false
            font.pixelSize: 10 * ptSize
        }
        MixMasterAncText {
            objectName: "duckName"
            x: 5 * ptSize
            y: 40 * ptSize
            width: 71 * ptSize
            height: 15 * ptSize
            clip: true
            text: master.duckName
            color: duckFace.ink
        }

        MixMasterAncText {
            objectName: "ancTitle"
            x: 5 * ptSize
            y: 70 * ptSize
            text: "ANC"
            color: ancFace.ink
        }
        Rectangle {
            x: 3 * ptSize
            y: 86 * ptSize
            width: 40 * ptSize
            height: 1 * ptSize
            color: "black"
        }
        MixMasterAncText {
            objectName: "ancLabel"
            x: 5 * ptSize
            y: 86 * ptSize
            text: master.ancLabel
            color: ancFace.ink
            font.bold: false
            font.pixelSize: 10 * ptSize
        }
        MixMasterAncText {
            objectName: "ancName"
            x: 5 * ptSize
            y: 100 * ptSize
            width: 71 * ptSize
            height: 15 * ptSize
            clip: true
            text: master.ancName
            color: ancFace.ink
        }

        MouseArea {
            anchors.fill: parent
            onClicked: {
                mixSettingLoader.currentMixNumber = master.currentMix
                mixSettingLoader.active = true
            }
        }
    }
}
