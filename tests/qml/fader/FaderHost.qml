import QtQuick 2.15
import "qrc:/"

// One fader hosted in the real window, recording what it announces and the
// shuttle signals a holding screen listens to.
Item {
    property alias fader: fader
    property var announced: []
    property int pressed: 0
    property int released: 0
    property int focusReleased: 0

    function resetCounts() {
        announced = []
        pressed = 0
        released = 0
        focusReleased = 0
    }

    Fader {
        id: fader
        objectName: "fader"
        x: 400 * ptSize
        y: 100 * ptSize
        onFaderValueChanged: announced = announced.concat([text_dB])
        onShuttlePressed: ++pressed
        onShuttleReleased: ++released
        onTextFocusReleased: ++focusReleased
    }
}
