import QtQuick 2.15
import QtQuick.Controls 2.15
import "qrc:/"

// A slider and its step pair over one trim, as a screen composes them: what
// the operator moves goes out through the model, what the device reports
// comes in through report().
Item {
    id: host
    anchors.fill: parent
    property alias slider: slider
    property alias steps: steps

    function send(v) {
        inputKH3P.setAnlginTrim(0, v.toFixed(1))
    }

    ReportedSlider {
        id: slider
        objectName: "slider"
        x: 20
        y: 20
        width: 220
        height: 40
        from: 0
        to: 10
        stepSize: 1
        snapMode: Slider.SnapAlways
        onMoved: host.send(value)
        onReportShown: {
            known = true
            value = Number(report)
        }
    }

    ReportedStepPair {
        id: steps
        objectName: "steps"
        x: 20
        y: 80
        known: slider.mayStep
        onStepped: function (direction) {
            if (direction > 0)
                slider.increase()
            else
                slider.decrease()
            slider.sent(slider.value)
            host.send(slider.value)
        }
    }
}
