import QtQuick 2.15

// The pentagon head of a send strip: a flat top, straight sides down to
// 46/63 of the height, then a point at the bottom middle. Painted once per
// size or colour change.
Canvas {
    id: penta
    property string m_html5_color: "rgb(56,56,115)"

    onM_html5_colorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        var w = width
        var h = height
        ctx.fillStyle = m_html5_color
        ctx.beginPath()
        ctx.moveTo(0, 0)
        ctx.lineTo(w, 0)
        ctx.lineTo(w, h * 46 / 63)
        ctx.lineTo(w / 2, h)
        ctx.lineTo(0, h * 46 / 63)
        ctx.closePath()
        ctx.fill()
    }
}
