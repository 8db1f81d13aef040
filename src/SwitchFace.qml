import QtQuick 2.15

// The face of a display whose colour tells a device switch: its on colour
// while on, its off colour while off, and, while the device has not reported
// the switch, neither: dark, with light lettering. Summaries lay what they
// draw inside it; lettering on or beside it takes `ink` or `caption`.
// `marked` puts the unknown mark in the middle, for a drawing (a curve) whose
// values the device has not all given.
Rectangle {
    id: face

    // The device has reported the switch since this login.
    property bool known: false
    property bool value: false
    property color litColor: enableBlue
    property color unlitColor: disableGray
    property color litInk: "black"
    property color unlitInk: "black"

    readonly property color unknownFill: "#3c3c3c"
    readonly property color unknownInk: "#a0a0a0"

    readonly property bool lit: known && value
    // Lettering on the face.
    readonly property color ink: !known ? unknownInk : value ? litInk : unlitInk
    // Lettering beside the face in its colour ("EQ" over its curve).
    readonly property color caption: known ? color : unknownInk

    property bool marked: false
    property string markName: "unknownMark"
    property real markSize: 13 * ptSize

    color: !known ? unknownFill : value ? litColor : unlitColor

    Text {
        objectName: face.markName
        anchors.centerIn: parent
        visible: face.marked
        text: "---"
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: face.markSize
        color: face.ink
        z: 1
    }
}
