import QtQuick 2.15
import "ykqml"
import "EqGraph.js" as EqGraph
import "ykqml/EqDrag.js" as EqDrag
import "Fader.js" as Taper

// EQ tab of the input channel screen: the curve of channel currentInputNumber
// with a marker per band, and the four band columns (L, 1, 2, H). One band
// is focused at a time; only its controls work and only it follows drags on
// the curve. Lists show the operator's pick at once and otherwise what the
// device reported; a reported value that is no entry of its list shows as
// an empty box, and the curve then draws the reported number (0 dB for a
// non-number). A value the device has not given shows as "---" and steps
// from it send nothing; the curve waits for every EQ value, a marker for its
// band's.
Item {
    id: panel

    // -1 none, 0 band L, 1 band 1, 2 band 2, 3 band H.
    property int eqFocus: -1

    readonly property int n: currentInputNumber
    readonly property bool m_eqOn: channelValue(inputKH3P.anlginEqEnable, false) === true
    readonly property bool m_lowcut: channelValue(inputKH3P.anlginEqLowcut, false) === true
    readonly property bool m_lowcutKnown: deviceReported("anlginEqLowcut")
    readonly property bool m_eqKnown: deviceReported("anlginEq")
    // The curve is being dragged (the focused band's values are held).
    readonly property bool m_dragging: dragArea.pressed

    readonly property var bands: [
        { key: "L", color: "#356fff", x: 156, freqs: EqGraph.freqList.slice(0, 32),
          gain: "anlginEqLowGain", freq: "anlginEqLowFreq", q: "",
          setGain: "setAnlginEqLowGain", setFreq: "setAnlginEqLowFreq", setQ: "" },
        { key: "1", color: "#66ccff", x: 297, freqs: EqGraph.freqList,
          gain: "anlginEqLowMidGain", freq: "anlginEqLowMidFreq", q: "anlginEqLowMidQ",
          setGain: "setAnlginEqLowMidGain", setFreq: "setAnlginEqLowMidFreq", setQ: "setAnlginEqLowMidQ" },
        { key: "2", color: "#b5479e", x: 438, freqs: EqGraph.freqList,
          gain: "anlginEqHighMidGain", freq: "anlginEqHighMidFreq", q: "anlginEqHighMidQ",
          setGain: "setAnlginEqHighMidGain", setFreq: "setAnlginEqHighMidFreq", setQ: "setAnlginEqHighMidQ" },
        { key: "H", color: "#ff2800", x: 579, freqs: EqGraph.freqList.slice(33),
          gain: "anlginEqHighGain", freq: "anlginEqHighFreq", q: "",
          setGain: "setAnlginEqHighGain", setFreq: "setAnlginEqHighFreq", setQ: "" }
    ]

    // Whether the device has reported the channel's value of an input model
    // property (or group) since the login.
    function deviceReported(property) {
        return inputKH3P.reportedRevision >= 0 && inputKH3P.reported(property, n)
    }

    function channelValue(list, fallback) {
        var v = list ? list[n] : undefined
        return v === undefined ? fallback : v
    }

    function column(b) {
        return columns.count > b ? columns.itemAt(b) : null
    }

    // Drawn values of band b: the list's entry, else the reported number.
    function bandGain(b) {
        var c = column(b)
        return c ? c.m_gain : 0
    }
    function bandFreq(b) {
        var c = column(b)
        return c ? c.m_freq : 0
    }
    function qIndex(list) {
        var q = channelValue(list, 2)
        return q >= 0 && q < EqGraph.qList.length ? q : 2
    }

    // Every list takes the channel's values; no band focused.
    function init() {
        for (var b = 0; b < columns.count; ++b)
            columns.itemAt(b).follow()
        eqFocus = -1
    }

    // A step of a band's list: from its entry, or from the drawn number when
    // it shows none. Announced as a pick, so the list's handler sends it.
    function stepList(box, value, delta) {
        if (box.m_showsUnknown)
            return false
        var t = EqDrag.stepTarget(box.model, box.currentIndex, value, delta)
        if (t < 0)
            return false
        box.currentIndex = t
        box.activated(t)
        return true
    }

    function dragMove(dx, dy) {
        var c = column(eqFocus)
        if (!c)
            return
        var h = EqDrag.stepsFor(dx, graph.width / 60, dragArea.m_stepsX)
        dragArea.m_stepsX = h.steps
        if (h.move !== 0)
            c.freqBox.stepBy(h.move)
        var v = EqDrag.stepsFor(dy, graph.height / 20, dragArea.m_stepsY)
        dragArea.m_stepsY = v.steps
        // Down is the next entry of the falling gain list: 1 dB lower.
        if (v.move !== 0 && !(eqFocus === 0 && m_lowcut))
            c.gainBox.stepBy(v.move)
    }

    onNChanged: init()
    // The low cut changes what band L shows: re-read it.
    onM_lowcutChanged: {
        var c = column(0)
        if (c)
            c.reread()
    }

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
        objectName: "eqGraph"
        x: 45 * ptSize
        y: 69 * ptSize
        width: 611 * ptSize
        height: 265 * ptSize
        color: "black"

        Repeater {
            model: 7
            Rectangle {
                y: Math.min(index * graph.height / 6, graph.height - 1)
                width: graph.width
                height: 1
                color: "#2c2c2c"
            }
        }

        Repeater {
            model: [["15 dB", 0], ["0 dB", 0.5], ["-15 dB", 1]]
            GraphLabel {
                anchors.right: graph.left
                anchors.rightMargin: 3 * ptSize
                y: Math.max(0, Math.min(graph.height - height, modelData[1] * graph.height - height / 2))
                text: modelData[0]
            }
        }

        GraphLabel {
            objectName: "eqCurveUnknown"
            anchors.centerIn: parent
            visible: !panel.m_eqKnown
            text: Taper.unknown
            font.pixelSize: 16 * ptSize
            font.bold: true
        }

        InputEqGraph {
            objectName: "eqCurve"
            anchors.fill: parent
            visible: panel.m_eqKnown
            opacity: 0.6
            strokeWidth: ptSize
            fill: true
            strokeColor: panel.m_eqOn ? "#41ccff" : "#DDDDDD"
            fillColor: panel.m_eqOn ? "#006396" : "#555555"
            lowGain: panel.m_lowcut ? -12 : panel.bandGain(0)
            lowFreq: panel.bandFreq(0)
            lowMidGain: panel.bandGain(1)
            lowMidFreq: panel.bandFreq(1)
            lowMidQ: panel.qIndex(inputKH3P.anlginEqLowMidQ)
            highMidGain: panel.bandGain(2)
            highMidFreq: panel.bandFreq(2)
            highMidQ: panel.qIndex(inputKH3P.anlginEqHighMidQ)
            highGain: panel.bandGain(3)
            highFreq: panel.bandFreq(3)
            lowCutFilter: panel.m_lowcut
        }

        // Below the markers: a press on the focused band's own marker (which
        // takes no clicks) lands here and starts a drag.
        MouseArea {
            id: dragArea
            objectName: "eqDrag"
            anchors.fill: parent

            property real m_pressX: 0
            property real m_pressY: 0
            property int m_stepsX: 0
            property int m_stepsY: 0

            onPressed: function (mouse) {
                m_pressX = mouse.x
                m_pressY = mouse.y
                m_stepsX = 0
                m_stepsY = 0
            }
            onPositionChanged: function (mouse) {
                panel.dragMove(mouse.x - m_pressX, mouse.y - m_pressY)
            }
        }

        Repeater {
            model: panel.bands

            EqIcon {
                id: marker
                readonly property real m_dB: index === 0 && panel.m_lowcut
                                             ? -3 : Math.max(-15, Math.min(15, panel.bandGain(index)))

                objectName: "eqMarker" + modelData.key
                visible: panel.column(index) !== null && panel.column(index).m_placeKnown
                text: modelData.key
                color: modelData.color
                focused: panel.eqFocus === index
                x: EqGraph.freqToTable(panel.bandFreq(index)) * graph.width / EqGraph.kEQ_GRAPH_SCALE_X_DOT
                   - width / 2
                y: graph.height / 2 - m_dB * graph.height / 30 - height / 2
                z: focused ? 2 : 1

                // The focused marker's glow: white rings fading outwards,
                // drawn rather than a shader effect.
                Repeater {
                    model: marker.focused ? 5 : 0
                    Rectangle {
                        readonly property real grow: (index + 1) * 2 * ptSize
                        z: -1
                        x: -grow
                        y: -grow
                        width: marker.width + 2 * grow
                        height: width
                        radius: width / 2
                        color: "white"
                        opacity: 0.9 * 0.3 * (1 - index / 5)
                    }
                }

                MouseArea {
                    objectName: "markerArea"
                    anchors.fill: parent
                    enabled: panel.eqFocus !== index
                    onClicked: panel.eqFocus = index
                }
            }
        }
    }

    Repeater {
        model: [["GAIN", 443], ["FREQ", 501]]
        Item {
            Text {
                x: 12 * ptSize
                y: (modelData[1] - 50) * ptSize
                height: 44 * ptSize
                verticalAlignment: Text.AlignVCenter
                text: modelData[0]
                textFormat: Text.PlainText
                font.pixelSize: 12 * ptSize
                font.bold: true
                color: "#b4b4b4"
            }
            Rectangle {
                x: 12 * ptSize
                y: modelData[1] * ptSize
                width: 645 * ptSize
                height: 2 * ptSize
                color: "#323232"
            }
        }
    }

    Repeater {
        id: columns
        model: panel.bands

        Item {
            id: bandColumn

            readonly property var band: modelData
            readonly property int m_band: index
            // Read by the lists: they work only while this band is focused.
            readonly property int myEqFocus: index
            readonly property bool m_focused: panel.eqFocus === index
            readonly property bool m_hasQ: band.q !== ""

            // What the device reported for this band on the open channel.
            readonly property string m_reportedGain: String(panel.channelValue(inputKH3P[band.gain], ""))
            readonly property string m_reportedFreq: String(panel.channelValue(inputKH3P[band.freq], ""))
            // The Q's entry, -1 for none: unreported, or no entry of the list.
            readonly property int m_reportedQ: qBox.known ? panel.channelValue(inputKH3P[band.q], -1) : -1
            readonly property bool m_cutOn: m_band === 0 && panel.m_lowcut
            // Where the band's marker sits is the device's.
            readonly property bool m_placeKnown: panel.deviceReported(band.freq)
                                                 && (m_band !== 0 || panel.m_lowcutKnown)
                                                 && (panel.deviceReported(band.gain) || m_cutOn)

            readonly property real m_gain: {
                if (gainBox.currentIndex >= 0)
                    return Number(EqGraph.gainList[gainBox.currentIndex])
                var v = EqDrag.numberOf(m_reportedGain)
                return isFinite(v) ? Math.trunc(v) : 0
            }
            readonly property real m_freq: {
                if (freqBox.currentIndex >= 0)
                    return Number(band.freqs[freqBox.currentIndex])
                var v = EqDrag.numberOf(m_reportedFreq)
                return isFinite(v) ? v : 0
            }

            property alias gainBox: gainBox
            property alias freqBox: freqBox
            property alias qBox: qBox

            function followGain() { gainBox.currentIndex = EqDrag.gainIndex(m_reportedGain) }
            function followFreq() { freqBox.currentIndex = EqDrag.entryIndex(band.freqs, m_reportedFreq) }
            function follow() {
                followGain()
                followFreq()
                followQ()
            }
            function followQ() {
                qBox.currentIndex = m_reportedQ >= 0 && m_reportedQ < EqGraph.qList.length ? m_reportedQ : -1
            }
            function send(setter, text) {
                inputKH3P[setter](panel.n, text)
            }

            // A curve drag holds the focused band's gain and frequency: their
            // reports, and what a cut switched meanwhile re-reads, wait; when
            // one came the release shows what the model holds then (see
            // HeldReports). Every other value, the Q included, is shown at
            // once.
            readonly property bool m_held: panel.m_dragging && m_focused
            HeldValue {
                id: gainHold
                held: bandColumn.m_held
                known: gainBox.known
                onShown: bandColumn.followGain()
            }
            HeldValue {
                id: freqHold
                held: bandColumn.m_held
                known: freqBox.known
                onShown: bandColumn.followFreq()
            }
            // The device's values again, as after a report of each.
            function reread() {
                gainHold.report(m_reportedGain)
                freqHold.report(m_reportedFreq)
                followQ()
            }
            onM_reportedGainChanged: gainHold.report(m_reportedGain)
            onM_reportedFreqChanged: freqHold.report(m_reportedFreq)
            onM_reportedQChanged: followQ()

            Component.onCompleted: follow()

            objectName: "band" + band.key
            x: band.x * ptSize - width / 2
            y: panel.height - height - 2 * ptSize
            width: 150 * ptSize
            height: 235 * ptSize
            z: m_focused ? 1 : 0

            Image {
                anchors.fill: parent
                visible: bandColumn.m_focused
                source: "Resource/inputSetting/input_EQ_band.svg"
                sourceSize.width: width
                sourceSize.height: height
            }

            // The whole column focuses its band; once focused its controls
            // take the clicks.
            MouseArea {
                objectName: "bandArea"
                anchors.fill: parent
                enabled: !bandColumn.m_focused
                onClicked: panel.eqFocus = bandColumn.m_band
            }

            EqIcon {
                text: bandColumn.band.key
                color: bandColumn.band.color
                focused: bandColumn.m_focused
            }

            EqComboBox {
                id: gainBox
                objectName: "gain" + bandColumn.band.key
                y: 42 * ptSize
                width: 74 * ptSize
                model: EqGraph.gainList
                incrementReverse: true
                visible: !(bandColumn.m_band === 0 && panel.m_lowcut)
                known: panel.deviceReported(bandColumn.band.gain)

                function stepBy(delta) { return panel.stepList(gainBox, bandColumn.m_gain, delta) }
                onActivated: function (i) {
                    gainHold.sent(EqGraph.gainList[i])
                    bandColumn.send(bandColumn.band.setGain, EqGraph.gainList[i])
                }
            }

            EqComboBox {
                id: freqBox
                objectName: "freq" + bandColumn.band.key
                y: 100 * ptSize
                width: 74 * ptSize
                model: bandColumn.band.freqs
                text: "Hz"
                leftRoation: 270
                rightRoation: 90
                known: panel.deviceReported(bandColumn.band.freq)

                function stepBy(delta) { return panel.stepList(freqBox, bandColumn.m_freq, delta) }
                onActivated: function (i) {
                    freqHold.sent(bandColumn.band.freqs[i])
                    bandColumn.send(bandColumn.band.setFreq, bandColumn.band.freqs[i])
                }
            }

            EqComboBox {
                id: qBox
                objectName: "q" + bandColumn.band.key
                y: 158 * ptSize
                width: 74 * ptSize
                visible: bandColumn.m_hasQ
                known: bandColumn.m_hasQ && panel.deviceReported(bandColumn.band.q)
                model: EqGraph.qList
                text: "Q"
                textY: 3
                textAnchors: -28
                leftSource: "Resource/Q2.svg"
                rightSource: "Resource/Q1.svg"

                // "1.0" goes out as "1".
                onActivated: function (i) {
                    if (bandColumn.m_hasQ)
                        bandColumn.send(bandColumn.band.setQ, String(Number(EqGraph.qList[i])))
                }
            }

            Item {
                objectName: "lowCut"
                visible: bandColumn.m_band === 0
                anchors.horizontalCenter: parent.horizontalCenter
                y: 153 * ptSize
                width: 50 * ptSize
                height: 43 * ptSize

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "LOW CUT"
                    textFormat: Text.PlainText
                    font.pixelSize: 12 * ptSize
                    font.bold: true
                    color: "white"
                }
                // Takes clicks only while its band is focused.
                SwitchBox {
                    objectName: "lowCutArea"
                    y: 18 * ptSize
                    width: 50 * ptSize
                    height: 25 * ptSize
                    font.bold: false
                    value: panel.m_lowcut
                    known: panel.m_lowcutKnown
                    interactive: bandColumn.m_focused && bandColumn.m_band === 0
                    onRequested: inputKH3P.setAnlginEqLowcut(panel.n, state)
                }
            }

            // Closes the focus; all markers take clicks again.
            MouseArea {
                objectName: "closeBand" + bandColumn.band.key
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 10 * ptSize - height / 2
                width: 124 * ptSize
                height: 36 * ptSize
                enabled: bandColumn.m_focused
                onClicked: panel.eqFocus = -1
            }
        }
    }
}
