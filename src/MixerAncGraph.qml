import QtQuick 2.15

// Ambient noise compensation curve: the bus gain over the ambient level,
// flat at the minimum gain, rising at the ratio, flat again at the maximum.
// Ambient levels span -43..+43 dB across, gains +20..-20 dB down. The corner
// points are properties; the canvas repaints only when one of them changes.
Canvas {
    id: graph

    property int maxGain: 10
    property int minGain: -15
    property real ratio: 0.5
    property color strokeColor: "#007cff"
    property color gaugeColor: "#505050"
    property real strokeWidth: 1.5

    readonly property int maxGainGpaph: 20
    readonly property int maxXGpaph: 43
    readonly property real xStart: width * (maxXGpaph + minGain * ratio) / (2 * maxXGpaph)
    readonly property real yMin: height * (maxGainGpaph - minGain) / (2 * maxGainGpaph)
    readonly property real xEnd: width * (maxXGpaph + maxGain * ratio) / (2 * maxXGpaph)
    readonly property real yMax: height * (maxGainGpaph - maxGain) / (2 * maxGainGpaph)

    onXStartChanged: requestPaint()
    onYMinChanged: requestPaint()
    onXEndChanged: requestPaint()
    onYMaxChanged: requestPaint()
    onStrokeColorChanged: requestPaint()
    onGaugeColorChanged: requestPaint()
    onStrokeWidthChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var w = width
        ctx.lineWidth = 1
        ctx.strokeStyle = gaugeColor
        ctx.beginPath()
        ctx.moveTo(0, yMax)
        ctx.lineTo(xEnd, yMax)
        ctx.moveTo(xStart, yMin)
        ctx.lineTo(w, yMin)
        ctx.stroke()

        ctx.lineWidth = strokeWidth
        ctx.strokeStyle = strokeColor
        ctx.beginPath()
        ctx.moveTo(0, yMin)
        ctx.lineTo(xStart, yMin)
        ctx.lineTo(xEnd, yMax)
        ctx.lineTo(w, yMax)
        ctx.stroke()
    }
}
