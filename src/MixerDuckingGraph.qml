import QtQuick 2.15

// Ducking curve of a mix bus: level held at 0 dB, dropped by the attenuation
// while the source is above the threshold, back up over the release time.
// The corner points are properties, so the screen and its tests read them;
// the canvas repaints only when one of them changes.
Canvas {
    id: graph

    property int attenuate: -24
    property real time: 5
    property color strokeColor: "#007cff"
    property color gaugeColor: "#505050"
    property real strokeWidth: 1.5

    // "-inf." arrives as this; anything below -24 drops to the bottom.
    readonly property int infdB: -40
    readonly property real xDuckingStart: width * 0.09
    readonly property real xDuckingBottom: width * 0.12
    readonly property real xDuckingEnd: width * 0.3
    readonly property real xReleaseEnd: width * (30 + time * 12 + 6) / 100
    readonly property real yDucking: attenuate < -24 ? height : height * -attenuate / -infdB

    onXReleaseEndChanged: requestPaint()
    onXDuckingEndChanged: requestPaint()
    onYDuckingChanged: requestPaint()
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
        ctx.moveTo(0, yDucking)
        ctx.lineTo(xDuckingBottom, yDucking)
        ctx.moveTo(xDuckingEnd, yDucking)
        ctx.lineTo(w, yDucking)
        ctx.moveTo(xDuckingStart, 0.5)
        ctx.lineTo(xReleaseEnd, 0.5)
        ctx.stroke()

        ctx.lineWidth = strokeWidth
        ctx.strokeStyle = strokeColor
        ctx.beginPath()
        ctx.moveTo(0, 0)
        ctx.lineTo(xDuckingStart, 0)
        ctx.lineTo(xDuckingBottom, yDucking)
        ctx.lineTo(xDuckingEnd, yDucking)
        ctx.lineTo(xReleaseEnd, 0)
        ctx.lineTo(w, 0)
        ctx.stroke()
    }
}
