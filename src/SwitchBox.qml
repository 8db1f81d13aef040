import QtQuick 2.15
import "Fader.js" as Taper

// On/off box of the detail screens: blue with a white "ON", grey with a
// black "OFF"; never reported, grey with "---". Its tap area is 36 high
// whatever the box's height.
ReportedToggle {
    id: box

    property string textOn: "ON"
    property string textOff: "OFF"
    property alias font: label.font

    width: 50 * ptSize
    height: 20 * ptSize

    Rectangle {
        objectName: "switchFace"
        anchors.fill: parent
        radius: 3 * ptSize
        color: box.lit ? "#007cff" : "#959595"
        Text {
            id: label
            objectName: "switchText"
            anchors.centerIn: parent
            text: !box.known ? Taper.unknown : box.value ? box.textOn : box.textOff
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 12 * ptSize
            color: box.lit ? "white" : "black"
        }
    }
    MouseArea {
        anchors.centerIn: parent
        width: parent.width
        height: Math.max(parent.height, 36 * ptSize)
        enabled: box.interactive
        onClicked: box.press()
    }
}
