import QtQuick 2.15
import Kelmara 1.0

// A level bar with a held peak marker and a one-decimal peak text. The bar
// rises at once and falls at decaySpeed; a peak is held until its life runs
// out or a level at least as high replaces it. Everything moves on one tick
// of the shared meter clock, so levels that arrive irregularly still fall
// smoothly, the meters of a page move in one frame, and a meter at rest
// costs nothing. Plain opaque rectangles at whole pixel rows.
Item {
    id: meter

    implicitWidth: 8 * ptSize
    implicitHeight: 405 * ptSize

    property alias real_dB: ballistics.input
    readonly property alias text_dB: ballistics.peakText
    readonly property real meter_minimum_value: ballistics.floor
    readonly property alias currentdB: ballistics.level
    readonly property alias currentpeakdB: ballistics.peak
    readonly property alias tmp_dB: ballistics.held
    readonly property alias decay_dB: ballistics.decay
    property alias decaySpeed: ballistics.decaySpeed
    // The tick the fall and the peak life are scaled to; the clock runs at
    // timing.meterTickMs, which is this in the product.
    property alias timeinterval: ballistics.tickMs
    readonly property real maxpeaklife: ballistics.maxLife
    property alias lifefactor: ballistics.lifeFactor
    readonly property alias peaklifeherashi: ballistics.lifePerTick
    readonly property alias currentpeaklife: ballistics.peakLife
    property real peakBarHeight: 2 * ptSize
    property color lowGaugeColor: "#FFFF00"
    property color highGaugeColor: "#FF774D"

    readonly property var dBs: ballistics.dBs
    readonly property var travels: ballistics.travels

    // The peak marker leaves the view while the input is exactly 0 dB.
    readonly property alias peakOutOfView: ballistics.peakOutOfView

    // The bar is yellow up to the level of the device's meter headroom
    // (-9, -14, -16, -18 or -20 dB), orange above.
    readonly property int headRoom: Math.max(0, Math.min(4, systemKH3P.meterHeadRoom))
    readonly property real splitTravel: travels[headRoom + 2]

    function dBtoTravel(dB) {
        return ballistics.travel(dB)
    }

    function inputLevel(dB) {
        return ballistics.inputLevel(dB)
    }

    function peakText(dB) {
        return ballistics.textOf(dB)
    }

    // One tick; true when anything changed.
    function updatedB(input) {
        return ballistics.tick(input === undefined ? tmp_dB : input)
    }

    function resetParam() {
        ballistics.reset()
    }

    MeterBallistics {
        id: ballistics
        clock: timing.meterClock
        rows: meter.height
        splitTravel: meter.splitTravel
    }

    // The bar fills from the bottom: its two parts never overlap and stand
    // on fixed edges, so a move changes one height.
    Rectangle {
        objectName: "lowPart"
        anchors.bottom: parent.bottom
        width: meter.width
        height: ballistics.lowHeight
        color: meter.lowGaugeColor
    }
    Rectangle {
        objectName: "highPart"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ballistics.splitHeight
        width: meter.width
        height: ballistics.highHeight
        color: meter.highGaugeColor
    }

    // Measured from the top against the height the bar's split takes from
    // the bottom.
    Rectangle {
        objectName: "peakMarker"
        y: ballistics.peakTop
        width: meter.width
        height: Math.max(0, Math.min(meter.peakBarHeight, meter.height - y))
        visible: height > 0 && y >= 0
        color: y > meter.height * (1 - meter.splitTravel) + 3 ? meter.lowGaugeColor : meter.highGaugeColor
    }
}
