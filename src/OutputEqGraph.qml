import QtQuick 2.15
import "EqGraph.js" as EqGraph

// Response curve of an output's ten-band EQ: low shelf or low cut, eight
// bells, high shelf or high cut (a cut is drawn at -12 dB whatever the band's
// gain). Sized by its holder; repaints only when a band, a colour, the width
// or the fill changes.
Canvas {
    id: graph

    property int lowGain: 0
    property int lowFreq: 100
    property int gain1: 0
    property int gain2: 0
    property int gain3: 0
    property int gain4: 0
    property int gain5: 0
    property int gain6: 0
    property int gain7: 0
    property int gain8: 0
    property int freq1: 100
    property int freq2: 200
    property int freq3: 500
    property int freq4: 1000
    property int freq5: 2000
    property int freq6: 4000
    property int freq7: 8000
    property int freq8: 12000
    property int q1: 2
    property int q2: 2
    property int q3: 2
    property int q4: 2
    property int q5: 2
    property int q6: 2
    property int q7: 2
    property int q8: 2
    property int highGain: 0
    property int highFreq: 10000
    property bool lowCutFilter: false
    property bool highCutFilter: false

    property color strokeColor: "black"
    property real strokeWidth: 1
    property color fillColor: "#006396"
    property bool fill: false

    // Curve values of dots 0 .. 135, in dots above the middle.
    readonly property var values: EqGraph.curveValues([
        EqGraph.band(EqGraph.sEqTableLow[lowCutFilter ? 2 : 0], lowFreq, lowCutFilter ? -12 : lowGain),
        EqGraph.band(EqGraph.sEqTableMid[q1], freq1, gain1),
        EqGraph.band(EqGraph.sEqTableMid[q2], freq2, gain2),
        EqGraph.band(EqGraph.sEqTableMid[q3], freq3, gain3),
        EqGraph.band(EqGraph.sEqTableMid[q4], freq4, gain4),
        EqGraph.band(EqGraph.sEqTableMid[q5], freq5, gain5),
        EqGraph.band(EqGraph.sEqTableMid[q6], freq6, gain6),
        EqGraph.band(EqGraph.sEqTableMid[q7], freq7, gain7),
        EqGraph.band(EqGraph.sEqTableMid[q8], freq8, gain8),
        EqGraph.band(EqGraph.sEqTableHigh[highCutFilter ? 1 : 0], highFreq, highCutFilter ? -12 : highGain)
    ])

    implicitWidth: EqGraph.kEQ_GRAPH_SCALE_X_DOT
    implicitHeight: EqGraph.kY_DOT

    onValuesChanged: requestPaint()
    onStrokeColorChanged: requestPaint()
    onStrokeWidthChanged: requestPaint()
    onFillColorChanged: requestPaint()
    onFillChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: EqGraph.paintCurve(getContext("2d"), values, width, height,
                                strokeColor, fillColor, strokeWidth, fill)
}
