import QtQuick 2.15
import "ykqml"
import "EqGraph.js" as EqGraph
import "ykqml/EqDrag.js" as EqDrag
import "Fader.js" as Taper

// EQ tab of the output channel screen: the curve of output
// currentOutputNumber with a marker per band, and ten band columns (L, 1 to
// 8, H). One band is focused at a time; only its controls work and only it
// follows drags on the curve. Lists show the operator's pick at once and
// otherwise what the device reported; a reported value that is no entry of
// its present list shows as an empty box, and the curve then draws the
// reported number (0 dB for a non-number). A value the device has not given
// shows as "---" and steps from it send nothing; the curve waits for every
// EQ value, a marker for its band's.
Item {
    id: panel

    // -1 none, 0 band L, 1 to 8 the bells, 9 band H.
    property int eqFocus: -1

    readonly property int n: currentOutputNumber
    readonly property bool m_eqOn: channelValue(outputKH3P.anlgoutEqEnable, false) === true
    readonly property bool m_lowcut: channelValue(outputKH3P.anlgoutEqLowcut, false) === true
    readonly property bool m_highcut: channelValue(outputKH3P.anlgoutEqHighcut, false) === true
    readonly property bool m_eqKnown: deviceReported("anlgoutEq")
    // The curve is being dragged (the focused band's values are held).
    readonly property bool m_dragging: dragArea.pressed

    // The shelves' lists shrink while their cut is off; one array each, so
    // a list is only replaced when its cut changes.
    readonly property var m_lowShelfFreqs: EqGraph.freqList.slice(0, 32)
    readonly property var m_highShelfFreqs: EqGraph.freqList.slice(33)

    readonly property var iconColor: ["#356fff", "#66ccff", "#36a16b", "#faf500", "#999999",
                                      "#ff9900", "#967350", "#ff99a0", "#b5479e", "#ff2800"]

    // Model property and setter names of each band; cut: "low", "high" or "".
    readonly property var bands: {
        var list = [{ key: "L", model: "anlgoutEqLow", cut: "low" }]
        for (var k = 1; k <= 8; ++k)
            list.push({ key: String(k), model: "anlgoutEq" + k, cut: "" })
        list.push({ key: "H", model: "anlgoutEqHigh", cut: "high" })
        return list
    }

    // Whether the device has reported the output's value of an output model
    // property (or group) since the login.
    function deviceReported(property) {
        return outputKH3P.reportedRevision >= 0 && outputKH3P.reported(property, n)
    }

    function channelValue(list, fallback) {
        var v = list ? list[n] : undefined
        return v === undefined ? fallback : v
    }

    function column(b) {
        return columns.count > b ? columns.itemAt(b) : null
    }

    // Whether band b's cut filter is on (only L and H have one).
    function cutOn(b) {
        return (b === 0 && m_lowcut) || (b === 9 && m_highcut)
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

    // Every list takes the output's values; no band focused.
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
        // Down is the next entry of the falling gain list: 1 dB lower. A
        // shelf whose cut is on has no gain to move.
        if (v.move !== 0 && !cutOn(eqFocus))
            c.gainBox.stepBy(v.move)
    }

    onNChanged: init()

    width: 669 * ptSize
    height: 585 * ptSize

    component GraphLabel: Text {
        textFormat: Text.PlainText
        font.pixelSize: 12 * ptSize
        font.weight: Font.Medium
        color: "#b4b4b4"
    }

    component BoldLabel: Text {
        textFormat: Text.PlainText
        font.pixelSize: 12 * ptSize
        font.bold: true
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

        OutputEqGraph {
            objectName: "eqCurve"
            anchors.fill: parent
            visible: panel.m_eqKnown
            opacity: 0.6
            strokeWidth: ptSize
            fill: true
            strokeColor: panel.m_eqOn ? "#41ccff" : "#DDDDDD"
            fillColor: panel.m_eqOn ? "#006396" : "#555555"
            // The graph itself draws a cut shelf at -12 dB.
            lowGain: panel.bandGain(0)
            lowFreq: panel.bandFreq(0)
            gain1: panel.bandGain(1)
            freq1: panel.bandFreq(1)
            q1: panel.qIndex(outputKH3P.anlgoutEq1Q)
            gain2: panel.bandGain(2)
            freq2: panel.bandFreq(2)
            q2: panel.qIndex(outputKH3P.anlgoutEq2Q)
            gain3: panel.bandGain(3)
            freq3: panel.bandFreq(3)
            q3: panel.qIndex(outputKH3P.anlgoutEq3Q)
            gain4: panel.bandGain(4)
            freq4: panel.bandFreq(4)
            q4: panel.qIndex(outputKH3P.anlgoutEq4Q)
            gain5: panel.bandGain(5)
            freq5: panel.bandFreq(5)
            q5: panel.qIndex(outputKH3P.anlgoutEq5Q)
            gain6: panel.bandGain(6)
            freq6: panel.bandFreq(6)
            q6: panel.qIndex(outputKH3P.anlgoutEq6Q)
            gain7: panel.bandGain(7)
            freq7: panel.bandFreq(7)
            q7: panel.qIndex(outputKH3P.anlgoutEq7Q)
            gain8: panel.bandGain(8)
            freq8: panel.bandFreq(8)
            q8: panel.qIndex(outputKH3P.anlgoutEq8Q)
            highGain: panel.bandGain(9)
            highFreq: panel.bandFreq(9)
            lowCutFilter: panel.m_lowcut
            highCutFilter: panel.m_highcut
        }

        // Below the markers: a press on the focused band's own marker (whose
        // hit area is hidden) lands here and starts a drag.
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
                readonly property real m_dB: panel.cutOn(index)
                                             ? -3 : Math.max(-15, Math.min(15, panel.bandGain(index)))

                objectName: "eqMarker" + modelData.key
                visible: panel.column(index) !== null && panel.column(index).m_placeKnown
                text: modelData.key
                color: panel.iconColor[index]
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
                    objectName: "m" + index
                    anchors.fill: parent
                    visible: panel.eqFocus !== index
                    onClicked: panel.eqFocus = index
                }
            }
        }
    }

    // The row labels lie over the boxes of the unfocused columns, which
    // reach into them, and under the focused one's step buttons.
    Repeater {
        model: [["GAIN", 443], ["FREQ", 501]]
        Item {
            z: 0.5
            BoldLabel {
                objectName: "label" + modelData[0]
                x: 12 * ptSize
                y: (modelData[1] - 50) * ptSize
                height: 44 * ptSize
                verticalAlignment: Text.AlignVCenter
                text: modelData[0]
                font.pixelSize: (isMac ? 11 : 12) * ptSize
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
            readonly property bool m_hasQ: band.cut === ""
            readonly property bool m_cutOn: band.cut === "low" ? panel.m_lowcut
                                                               : band.cut === "high" ? panel.m_highcut : false
            readonly property var m_freqs: band.cut === "low" ? (panel.m_lowcut ? EqGraph.freqList
                                                                                : panel.m_lowShelfFreqs)
                                         : band.cut === "high" ? (panel.m_highcut ? EqGraph.freqList
                                                                                  : panel.m_highShelfFreqs)
                                         : EqGraph.freqList

            // What the device reported for this band on the open output.
            readonly property string m_reportedGain: String(panel.channelValue(outputKH3P[band.model + "Gain"], ""))
            readonly property string m_reportedFreq: String(panel.channelValue(outputKH3P[band.model + "Freq"], ""))
            // The Q's entry, -1 for none: unreported, or no entry of the list.
            readonly property int m_reportedQ: qBox.known ? panel.channelValue(outputKH3P[band.model + "Q"], -1) : -1

            // The band's cut switch, if it has one.
            readonly property string m_cutProperty: band.cut === "low" ? "anlgoutEqLowcut"
                                                  : band.cut === "high" ? "anlgoutEqHighcut" : ""
            readonly property bool m_cutKnown: m_cutProperty === "" || panel.deviceReported(m_cutProperty)
            // Where the band's marker sits is the device's.
            readonly property bool m_placeKnown: panel.deviceReported(band.model + "Freq") && m_cutKnown
                                                 && (panel.deviceReported(band.model + "Gain") || m_cutOn)

            readonly property real m_gain: {
                if (gainBox.currentIndex >= 0)
                    return Number(EqGraph.gainList[gainBox.currentIndex])
                var v = EqDrag.numberOf(m_reportedGain)
                return isFinite(v) ? Math.trunc(v) : 0
            }
            readonly property real m_freq: {
                if (freqBox.currentIndex >= 0 && freqBox.currentIndex < m_freqs.length)
                    return Number(m_freqs[freqBox.currentIndex])
                var v = EqDrag.numberOf(m_reportedFreq)
                return isFinite(v) ? v : 0
            }

            property alias gainBox: gainBox
            property alias freqBox: freqBox
            property alias qBox: qBox

            function followGain() { gainBox.currentIndex = EqDrag.gainIndex(m_reportedGain) }
            // The frequency the box shows, kept over a swap of its list.
            property string m_shownFreq: ""
            function followFreq() {
                m_shownFreq = m_reportedFreq
                freqBox.currentIndex = EqDrag.entryIndex(m_freqs, m_reportedFreq)
            }
            function follow() {
                followGain()
                followFreq()
                followQ()
            }
            function followQ() {
                if (m_hasQ)
                    qBox.currentIndex = m_reportedQ >= 0 && m_reportedQ < EqGraph.qList.length ? m_reportedQ : -1
            }
            function send(what, text) {
                outputKH3P["set" + band.model.charAt(0).toUpperCase() + band.model.slice(1) + what](panel.n, text)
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
            x: (index < 9 ? 69 + 62 * index : 625) * ptSize - width / 2
            y: panel.height - height - 2 * ptSize
            width: 44 * ptSize
            height: 235 * ptSize
            z: m_focused ? 1 : 0

            Image {
                anchors.fill: parent
                visible: bandColumn.m_focused
                source: "Resource/outputSetting/output_EQ_band.svg"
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
                color: panel.iconColor[bandColumn.m_band]
                focused: bandColumn.m_focused
            }

            EqComboBox {
                id: gainBox
                objectName: "gain" + bandColumn.band.key
                x: (bandColumn.width - width) / 2
                width: 74 * ptSize
                y: 42 * ptSize
                model: EqGraph.gainList
                incrementReverse: true
                visible: !bandColumn.m_cutOn
                known: panel.deviceReported(bandColumn.band.model + "Gain")

                function stepBy(delta) { return panel.stepList(gainBox, bandColumn.m_gain, delta) }
                onActivated: function (i) {
                    gainHold.sent(EqGraph.gainList[i])
                    bandColumn.send("Gain", EqGraph.gainList[i])
                }
            }

            EqComboBox {
                id: freqBox
                objectName: "freq" + bandColumn.band.key
                x: (bandColumn.width - width) / 2
                width: 74 * ptSize
                y: 100 * ptSize
                model: bandColumn.m_freqs
                text: "Hz"
                leftRoation: 270
                rightRoation: 90
                known: panel.deviceReported(bandColumn.band.model + "Freq")

                // A cut switched on or off swaps the shelf's list: the box
                // finds the reported frequency in the new one; while the drag
                // holds it, the one it shows, and the reported one at the
                // release.
                onModelChanged: {
                    if (!freqHold.held) {
                        bandColumn.followFreq()
                        return
                    }
                    currentIndex = EqDrag.entryIndex(bandColumn.m_freqs, bandColumn.m_shownFreq)
                    freqHold.report(bandColumn.m_reportedFreq)
                }

                function stepBy(delta) { return panel.stepList(freqBox, bandColumn.m_freq, delta) }
                onActivated: function (i) {
                    bandColumn.m_shownFreq = bandColumn.m_freqs[i]
                    freqHold.sent(bandColumn.m_freqs[i])
                    bandColumn.send("Freq", bandColumn.m_freqs[i])
                }
            }

            EqComboBox {
                id: qBox
                objectName: bandColumn.m_hasQ ? "q" + bandColumn.band.key : ""
                x: (bandColumn.width - width) / 2
                width: 74 * ptSize
                y: 158 * ptSize
                visible: bandColumn.m_hasQ
                known: bandColumn.m_hasQ && panel.deviceReported(bandColumn.band.model + "Q")
                model: EqGraph.qList
                text: "Q"
                textY: 3
                textAnchors: -18
                leftSource: "Resource/Q2.svg"
                rightSource: "Resource/Q1.svg"

                // "1.0" goes out as "1".
                onActivated: function (i) {
                    if (bandColumn.m_hasQ)
                        bandColumn.send("Q", String(Number(EqGraph.qList[i])))
                }
            }

            // LOW CUT on L, HIGH CUT on H; it takes clicks only while its
            // band is focused.
            SwitchBox {
                objectName: bandColumn.band.cut === "" ? "" : bandColumn.band.cut + "CutArea"
                visible: bandColumn.band.cut !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                y: 171 * ptSize
                width: 50 * ptSize
                height: 25 * ptSize
                value: bandColumn.m_cutOn
                known: bandColumn.m_cutKnown
                interactive: bandColumn.m_focused && bandColumn.band.cut !== ""
                onRequested: {
                    if (bandColumn.band.cut === "low")
                        outputKH3P.setAnlgoutEqLowcut(panel.n, state)
                    else
                        outputKH3P.setAnlgoutEqHighcut(panel.n, state)
                }

                BoldLabel {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.top
                    anchors.bottomMargin: 3 * ptSize
                    text: bandColumn.band.cut === "high" ? "HIGH CUT" : "LOW CUT"
                    color: "white"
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
