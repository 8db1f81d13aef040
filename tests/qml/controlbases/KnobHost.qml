import QtQuick 2.15
import "qrc:/"
import "qrc:/ykqml"

// The two knobs over a level: a fader (what it announces is recorded) and
// the stage-box gain knob of input 3 (it sends through the input model).
Item {
    property alias fader: fader
    property alias strip: strip
    property var announced: []

    Fader {
        id: fader
        objectName: "fader"
        x: 20
        y: 20
        height: 300
        onFaderValueChanged: announced = announced.concat([text_dB])
        onShuttlePressed: faderPressed = true
        onShuttleReleased: faderPressed = false
    }

    InputStripForRP53N {
        id: strip
        objectName: "strip"
        x: 120
        y: 20
        currentInputNumber: 2
    }
}
