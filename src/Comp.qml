import QtQuick 2.15

// Static transfer curve of the compressor: both axes span -maxdB..0 dB, the
// input rising to the right, the output upwards. Used full size on the
// compressor tab and as thumbnails.
Canvas {
    id: comp

    // x of the ratio x:1; above 100 (or not a number) it is infinite.
    property real ratio: 1
    property int threshold: -32
    property color strokeColor: "#000"
    property real strokeWidth: 1
    property color fillColor: "#000"
    readonly property int maxdB: 48

    // Corners of the filled area, from the bottom-left: [x, y] pairs. Values
    // the device should never report still draw inside the box.
    function points() {
        var w = width
        var h = height
        var t = Math.min(0, Math.max(-maxdB, threshold))
        var r = ratio
        var flat = !isFinite(r) || r > 100
        if (!flat && !(r >= 1))
            r = 1
        var kneeY = -t * h / maxdB
        var endY = flat ? kneeY : (-t + t / r) * h / maxdB
        return [[0, h], [(maxdB + t) * w / maxdB, kneeY], [w, endY], [w, h]]
    }

    onRatioChanged: requestPaint()
    onThresholdChanged: requestPaint()
    onStrokeColorChanged: requestPaint()
    onStrokeWidthChanged: requestPaint()
    onFillColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var p = points()
        ctx.beginPath()
        ctx.moveTo(p[0][0], p[0][1])
        for (var i = 1; i < p.length; ++i)
            ctx.lineTo(p[i][0], p[i][1])
        ctx.closePath()
        ctx.fillStyle = fillColor
        ctx.fill()
        ctx.lineWidth = strokeWidth
        ctx.strokeStyle = strokeColor
        ctx.stroke()
    }
}
