import QtQuick 2.15
import "EqGraph.js" as EqGraph

// Response curve of an input's four-band EQ: low shelf (or the low cut, drawn
// at -12 dB whatever the band's gain), two bells and a high shelf. Sized by
// its holder; repaints only when a band, a colour, the width or the fill
// changes.
Canvas {
    id: graph

    property int lowGain: 0
    property int lowFreq: 100
    property int lowMidGain: 0
    property int lowMidFreq: 500
    property int lowMidQ: 2
    property int highMidGain: 0
    property int highMidFreq: 2000
    property int highMidQ: 2
    property int highGain: 0
    property int highFreq: 10000
    property bool lowCutFilter: false

    property color strokeColor: "black"
    property real strokeWidth: 1
    property color fillColor: "#006396"
    property bool fill: false

    // Curve values of dots 0 .. 135, in dots above the middle.
    readonly property var values: EqGraph.curveValues([
        EqGraph.band(EqGraph.sEqTableLow[lowCutFilter ? 1 : 0], lowFreq, lowCutFilter ? -12 : lowGain),
        EqGraph.band(EqGraph.sEqTableMid[lowMidQ], lowMidFreq, lowMidGain),
        EqGraph.band(EqGraph.sEqTableMid[highMidQ], highMidFreq, highMidGain),
        EqGraph.band(EqGraph.sEqTableHigh[0], highFreq, highGain)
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
