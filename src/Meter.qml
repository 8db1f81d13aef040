import QtQuick 2.15

// A level bar with a held peak marker and a one-decimal peak text. The bar
// rises at once and falls at decaySpeed; a peak is held until its life runs
// out or a level at least as high replaces it. Everything moves on one tick
// (updatedB), so levels that arrive irregularly still fall smoothly.
// Plain opaque rectangles only: the meters of a page tick together, and a
// tick that changes nothing writes nothing.
Item {
    id: meter

    implicitWidth: 8 * ptSize
    implicitHeight: 405 * ptSize

    property real real_dB: meter_minimum_value
    property string text_dB: "---"
    readonly property real meter_minimum_value: -70.1
    property real currentdB: meter_minimum_value
    property real currentpeakdB: meter_minimum_value
    property real tmp_dB: inputLevel(real_dB)
    property real decay_dB: meter_minimum_value
    property real decaySpeed: 30
    // The tick the fall and the peak life are scaled to; the timer runs at
    // timing.meterTickMs, which is this in the product.
    property real timeinterval: 50
    readonly property real maxpeaklife: 10000
    property real lifefactor: 1 / 3
    property real peaklifeherashi: maxpeaklife * lifefactor * timeinterval / 1000
    property real currentpeaklife: maxpeaklife
    property real peakBarHeight: 2 * ptSize
    property color lowGaugeColor: "#FFFF00"
    property color highGaugeColor: "#FF774D"

    // Taper: travel 0.0 is the top of the bar area, 1.0 the bottom.
    readonly property var dBs: [0, -3, -9, -14, -16, -18, -20, -40, -60, -70]
    readonly property var travels: [0.0, 0.085185, 0.259259, 0.388889, 0.433333, 0.477778, 0.518519,
        0.781481, 0.951852, 1.0]
    // Below every point: the bar lies wholly under the area (1.0 still
    // shows one pixel).
    readonly property real hiddenTravel: 1.192296

    // The peak marker leaves the view while the input is exactly 0 dB.
    property bool peakOutOfView: false

    // Distance from the bottom up to which the bar is yellow, after the
    // device's meter headroom (-9, -14, -16, -18 or -20 dB).
    readonly property int headRoom: Math.max(0, Math.min(4, systemKH3P.meterHeadRoom))
    readonly property real lowPartHeight: height * (1 - travels[headRoom + 2]) + 1
    readonly property real barTop: (height - 1) * dBtoTravel(currentdB)
    readonly property real peakTop: peakOutOfView ? -70 : (height - 1) * dBtoTravel(currentpeakdB)

    function dBtoTravel(dB) {
        if (dB >= meter_minimum_value)
            dB = Math.round(dB * 10) / 10
        for (var i = 1; i < dBs.length; ++i) {
            if (dB >= dBs[i])
                return (dB - dBs[i]) / (dBs[i - 1] - dBs[i]) * (travels[i - 1] - travels[i]) + travels[i]
        }
        return hiddenTravel
    }

    // Above 0 reads 0.0, else one decimal; NaN (no number) is the floor, so
    // it can neither win the fall nor freeze the meter.
    function inputLevel(dB) {
        if (isNaN(dB))
            return meter_minimum_value
        return dB > 0 ? 0.0 : Math.round(dB * 10) / 10
    }

    function peakText(dB) {
        if (!(dB > meter_minimum_value))
            return "---"
        var t = dB.toFixed(1)
        return t === "-0.0" ? "0.0" : t
    }

    // One tick. The new state is worked out first and only what differs is
    // written, so a steady meter costs no binding and no repaint.
    function updatedB(input) {
        if (input === undefined)
            input = tmp_dB
        if (isNaN(input))
            input = meter_minimum_value
        var level = Math.max(decay_dB, input, meter_minimum_value)
        if (isNaN(level))
            level = meter_minimum_value
        var life = currentpeaklife - peaklifeherashi
        var renew = level >= currentpeakdB || life < 0.1
        if (currentdB !== level)
            currentdB = level
        if (renew) {
            life = maxpeaklife
            if (currentpeakdB !== level)
                currentpeakdB = level
            var t = peakText(level)
            if (text_dB !== t)
                text_dB = t
            var out = real_dB === 0
            if (peakOutOfView !== out)
                peakOutOfView = out
        }
        if (currentpeaklife !== life)
            currentpeaklife = life
        var decay = level - decaySpeed * timeinterval / 1000
        if (decay_dB !== decay)
            decay_dB = decay
    }

    function resetParam() {
        currentpeakdB = meter_minimum_value
        currentdB = meter_minimum_value
        decay_dB = meter_minimum_value
        currentpeaklife = maxpeaklife
        peakOutOfView = false
        text_dB = "---"
    }

    onText_dBChanged: {
        if (text_dB === "-0.0")
            text_dB = "0.0"
    }
    onLifefactorChanged: resetParam()
    Component.onCompleted: resetParam()

    Timer {
        interval: timing.meterTickMs
        running: true
        repeat: true
        onTriggered: meter.updatedB(meter.tmp_dB)
    }

    // Orange bar filling from the bottom, its lower part yellow.
    Rectangle {
        id: bar
        objectName: "bar"
        y: meter.barTop
        width: meter.width
        height: Math.max(0, meter.height - meter.barTop)
        visible: height > 0
        color: meter.highGaugeColor

        Rectangle {
            objectName: "lowPart"
            anchors.bottom: parent.bottom
            width: parent.width
            height: Math.min(parent.height, meter.lowPartHeight)
            color: meter.lowGaugeColor
        }
    }

    // Measured from the top against the height the bar's split takes from
    // the bottom.
    Rectangle {
        objectName: "peakMarker"
        y: meter.peakTop
        width: meter.width
        height: Math.max(0, Math.min(meter.peakBarHeight, meter.height - meter.peakTop))
        visible: height > 0 && y >= 0
        color: meter.peakTop > meter.height * (1 - meter.travels[meter.headRoom + 2]) + 3
               ? meter.lowGaugeColor : meter.highGaugeColor
    }
}
