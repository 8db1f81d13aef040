import QtQuick 2.15
import ".."
import "SourceText.js" as SourceText
import "../Reported.js" as Reported

// The ROUTING page: twelve source rows (buses, Dante inputs, analog inputs)
// against eight output columns (Dante outputs, analog outputs). A tap routes
// the column's output to the row, a double tap disconnects it. The page only
// draws; the routing itself lives in the output model and is redrawn from it
// on every report.
Rectangle {
    id: page
    objectName: "page_ROUTING"
    color: "black"

    readonly property int mixCount: 12
    readonly property int m_outputCount: 8
    readonly property real yoko_haba: 36
    readonly property real yoko_sukima: 2
    readonly property real yoko_offset: 10
    readonly property real ue_sukima: 3
    readonly property real ue_label: 18
    readonly property real outport_haba: 57
    readonly property real outport_sukima: 6
    readonly property real outport_onestep: 63

    // Row feeding each column; negative draws nothing (-1 none or unread,
    // -10 column hidden). Elements change in place, so every drawing
    // expression also reads outToMixDummy, whose change signal is raised
    // after each change.
    property var outToMix: [-10, -1, -2, -3, -4, -5, -6, -7]
    property int outToMixDummy: 0
    readonly property int dummy_total_ch: g_num_output_dante + g_num_output_strip
    // Both counts, so that a column trading places with another still redraws.
    readonly property string shownColumns: g_num_output_dante + "/" + g_num_output_strip

    // Top of row r below the top of the source area, in design units.
    function rowY(r) {
        return r * (yoko_haba + yoko_sukima) + Math.floor(r / 4) * yoko_offset
    }

    function columnShown(c) {
        return c < 4 ? c < g_num_output_dante : c - 4 < g_num_output_strip
    }

    function rowShown(r) {
        if (r < 4)
            return r < g_num_mix_strip
        if (r < 8)
            return r - 4 < g_num_input_dante
        return r - 8 < g_num_input_strip
    }

    function redraw() {
        outToMixDummyChanged()
    }

    // A column whose routing is unreported shows no route (the one drawn
    // before may have been another device's).
    function setOutToMix() {
        for (var c = 0; c < m_outputCount; ++c) {
            var text = c < 4 ? Reported.value(outputKH3P, "danteoutRouting", c)
                             : Reported.value(outputKH3P, "anlgoutRouting", c - 4)
            if (!columnShown(c))
                outToMix[c] = -10
            else if (text === undefined)
                outToMix[c] = -1
            else if (SourceText.routingSplits(text))
                outToMix[c] = SourceText.routingRow(text)
        }
        redraw()
    }

    function accepts(r, c) {
        return columnShown(c) && r >= 0 && r < mixCount && rowShown(r)
    }

    function send(c, text) {
        if (c < 4)
            outputKH3P.setDanteoutRouting(c, text)
        else
            outputKH3P.setAnlgoutRouting(c - 4, text)
    }

    // Drawn when the device reports the route: one it refuses ("NG")
    // is never shown.
    function tap(r, c) {
        if (!accepts(r, c))
            return
        send(c, SourceText.routingText(r))
    }

    // The first tap of a double tap has already asked for a route here.
    function doubleTap(r, c) {
        if (!accepts(r, c))
            return
        send(c, "DISCONNECT")
    }

    function sourceName(r) {
        var names = r < 4 ? mixKH3P.mixName : r < 8 ? inputKH3P.danteinName : inputKH3P.anlginName
        var name = names[r % 4]
        return name === undefined ? "" : name
    }

    function sourceLevel(r) {
        var levels = r < 4 ? mixKH3P.mixMeterData
                           : r < 8 ? inputKH3P.danteinMeterData : inputKH3P.anlginPostMeterData
        var level = levels[r % 4]
        return level === undefined ? NaN : level
    }

    function outputName(c) {
        var name = c < 4 ? outputKH3P.danteoutName[c] : outputKH3P.anlgoutName[c - 4]
        return name === undefined ? "" : name
    }

    onShownColumnsChanged: setOutToMix()
    Component.onCompleted: setOutToMix()

    Connections {
        target: outputKH3P
        function onAnlgoutRoutingChanged() { page.setOutToMix() }
        function onDanteoutRoutingChanged() { page.setOutToMix() }
        // A routing reported equal to its start value moves no list.
        function onReportedChanged() { page.setOutToMix() }
    }

    // Under the row numbers.
    RoutingMixLabel {
        x: 18 * ptSize
        y: (21 + page.rowY(0)) * ptSize
        m_text: "MIX IN"
    }
    RoutingMixLabel {
        x: 18 * ptSize
        y: (21 + page.rowY(4)) * ptSize
        m_text: "DANTE DIRECT IN"
    }
    RoutingMixLabel {
        x: 18 * ptSize
        y: (21 + page.rowY(8)) * ptSize
        m_text: g_f_zn7k ? "AES/EBU DIRECT IN" : "ANALOG DIRECT IN"
    }

    // Source rows.
    Item {
        x: 48 * ptSize
        y: 21 * ptSize
        width: 240 * ptSize

        Repeater {
            model: page.mixCount
            delegate: Item {
                id: row
                objectName: "sourceRow_" + index
                readonly property int r: index
                readonly property bool shown: page.rowShown(r)
                y: page.rowY(r) * ptSize
                width: parent.width
                height: page.yoko_haba * ptSize

                Rectangle {
                    y: parent.height - height
                    z: -1
                    width: 873 * ptSize
                    height: 2 * ptSize
                    color: "#2d2d2d"
                }
                Text {
                    visible: row.shown
                    width: 24 * ptSize
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: row.r % 4 + 1
                    color: "white"
                    font.bold: true
                    font.pixelSize: 19 * ptSize
                }
                Text {
                    visible: row.shown
                    x: 849 * ptSize
                    width: 24 * ptSize
                    height: parent.height
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: row.r % 4 + 1
                    color: "white"
                    font.bold: true
                    font.pixelSize: 19 * ptSize
                }
                Text {
                    objectName: "sourceName_" + row.r
                    visible: row.shown
                    x: 24 * ptSize
                    width: 210 * ptSize
                    height: 20 * ptSize
                    horizontalAlignment: Text.AlignRight
                    verticalAlignment: Text.AlignBottom
                    elide: Text.ElideRight
                    text: page.sourceName(row.r)
                    textFormat: Text.PlainText
                    color: "#acacac"
                    font.bold: true
                    font.pixelSize: 12 * ptSize
                }
                // Upright meter turned so that its loud end is at the right.
                Item {
                    visible: row.shown
                    x: 26 * ptSize
                    y: 26 * ptSize
                    width: 200 * ptSize
                    height: 6 * ptSize
                    Item {
                        anchors.centerIn: parent
                        width: parent.height
                        height: parent.width
                        rotation: 90
                        Rectangle {
                            anchors.fill: parent
                            gradient: meterBackgroundGradient
                        }
                        Meter {
                            id: meter
                            objectName: "sourceMeter_" + row.r
                            anchors.fill: parent
                            real_dB: row.shown ? page.sourceLevel(row.r) : meter_minimum_value
                        }
                    }
                }
                InputPeak {
                    visible: row.shown
                    x: 232 * ptSize
                    y: 26 * ptSize
                    width: 6 * ptSize
                    height: 6 * ptSize
                    border.width: 0
                    m_f_peak: meter.currentpeakdB > -0.1
                }
            }
        }
    }

    // Under the columns, which overlap their top.
    Rectangle {
        x: 374 * ptSize
        y: 600 * ptSize
        width: 259 * ptSize
        height: 70 * ptSize
        gradient: Gradient {
            GradientStop { position: 0.0; color: "black" }
            GradientStop { position: 1.0; color: "#424242" }
        }
        Text {
            y: parent.height - height
            width: parent.width
            height: 28 * ptSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "DANTE OUT"
            color: "white"
            font.pixelSize: 13 * ptSize
            font.weight: Font.Medium
        }
    }
    Rectangle {
        x: 639 * ptSize
        y: 600 * ptSize
        width: 259 * ptSize
        height: 70 * ptSize
        gradient: Gradient {
            GradientStop { position: 0.0; color: "black" }
            GradientStop { position: 1.0; color: "#642332" }
        }
        Text {
            y: parent.height - height
            width: parent.width
            height: 28 * ptSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: g_f_zn7k ? "AES/EBU OUT" : "ANALOG OUT"
            color: "white"
            font.pixelSize: 13 * ptSize
            font.weight: Font.Medium
        }
    }

    // Output columns.
    Repeater {
        model: page.m_outputCount
        delegate: Item {
            id: column
            readonly property int c: index
            readonly property bool shown: page.columnShown(c)
            x: (386 + c * page.outport_onestep) * ptSize
            y: 6 * ptSize
            width: page.outport_haba * ptSize
            height: 634 * ptSize

            Image {
                visible: column.shown
                width: parent.width
                height: 633.333 * ptSize
                source: "ykres/yk_routing_ch_base.svg"
                sourceSize.width: width
                sourceSize.height: height
            }
            Text {
                visible: column.shown
                width: parent.width
                height: page.ue_label * ptSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: column.c % 4 + 1
                color: "#aaaaaa"
                font.bold: true
                font.pixelSize: 16 * ptSize
            }
            Text {
                visible: column.shown
                y: 593 * ptSize
                width: parent.width
                height: page.ue_label * ptSize
                rotation: 270
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: column.c % 4 + 1
                color: "#aaaaaa"
                font.bold: true
                font.pixelSize: 16 * ptSize
            }
            // Turned about its top left corner: reads upwards from (34, 613).
            Text {
                objectName: "outNameText_" + column.c
                visible: column.shown
                x: 34 * ptSize
                y: 613 * ptSize
                width: 124 * ptSize
                transformOrigin: Item.TopLeft
                rotation: 270
                elide: Text.ElideRight
                text: page.outputName(column.c)
                textFormat: Text.PlainText
                color: "#aaaaaa"
                font.bold: true
                font.pixelSize: 14 * ptSize
            }
            MouseArea {
                id: nameArea
                objectName: "outName_" + column.c
                visible: column.shown
                y: 500 * ptSize
                width: parent.width
                height: 140 * ptSize
                onClicked: {
                    if (column.c >= 4)
                        return
                    textInputScreenLoader.m_text = "Change Dante Output " + (column.c + 1) + " Name:"
                    textInputScreenLoader.m_data = page.outputName(column.c)
                    textInputScreenLoader.m_callback_item = nameArea
                    textInputScreenLoader.active = true
                }
                function ok() {
                    outputKH3P.setDanteoutName(column.c, textInputScreenLoader.m_data)
                }
                function cancel() {
                }
            }
        }
    }

    // Connection layer over the columns. Column 0 lies on top, so that the
    // line of a column, running leftwards, passes under the dots of the
    // columns to its left.
    Repeater {
        model: page.m_outputCount
        delegate: Item {
            id: link
            objectName: "link_" + index
            readonly property int c: index
            readonly property int r: page.outToMix[c] + page.outToMixDummy
            readonly property bool connected: r >= 0
            readonly property real dotY: (36 + page.rowY(r)) * ptSize
            x: (386 + c * page.outport_onestep) * ptSize
            y: 3 * ptSize
            z: page.m_outputCount - c
            width: page.outport_haba * ptSize
            height: 701 * ptSize

            Rectangle {
                objectName: "hbar"
                visible: link.connected
                x: parent.width / 2 - width
                y: link.dotY - height / 2
                width: (24 + 92 + page.outport_onestep * link.c) * ptSize
                height: 8 * ptSize
                color: "#414141"
            }
            Rectangle {
                objectName: "vbar"
                visible: link.connected
                x: (parent.width - width) / 2
                y: link.dotY
                width: 8 * ptSize
                height: Math.max(0, arrow.y + arrow.height / 2 - y)
                color: "#414141"
            }
            Image {
                id: arrow
                objectName: "arrow"
                visible: link.connected
                x: (parent.width - width) / 2
                y: 532 * ptSize
                width: 24 * ptSize
                height: 28.09 * ptSize
                source: "ykres/arrow_24x28.svg"
                sourceSize.width: width
                sourceSize.height: height
            }
            Rectangle {
                objectName: "dot"
                visible: link.connected
                x: (parent.width - width) / 2
                y: link.dotY - height / 2
                width: 16 * ptSize
                height: width
                radius: width / 2
                color: "white"
            }

            Repeater {
                model: page.mixCount
                delegate: MouseArea {
                    objectName: "cell_" + index + "_" + link.c
                    y: (18 + page.rowY(index)) * ptSize
                    width: link.width
                    height: page.yoko_haba * ptSize
                    onClicked: page.tap(index, link.c)
                    onDoubleClicked: page.doubleTap(index, link.c)
                }
            }
        }
    }
}
