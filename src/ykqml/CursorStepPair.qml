import QtQuick 2.15
import ".."

// The strips' fader arrows: a step pair drawn as the cursor buttons, placed
// by its upper face (true_x, true_y) with press areas reaching beyond.
ReportedStepPair {
    property real true_x: 0
    property real true_y: 0

    x: true_x - reach
    y: true_y - reach
    vertical: true
    buttonWidth: 35 * ptSize
    buttonHeight: 35 * ptSize
    spacing: 9 * ptSize
    reach: 4 * ptSize
    radius: 2 * ptSize
    faceColor: "#838383"
    pressedColor: "#616161"
    arrowSize: 9.75 * ptSize
    increaseSource: "ykres/s_up.svg"
    decreaseSource: "ykres/s_down.svg"
    increaseName: "faderUp"
    decreaseName: "faderDown"
}
