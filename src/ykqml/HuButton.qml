import QtQuick 2.15

// Grey push button of the device browser and the overlays.
MouseArea {
    id: button
    property alias m_text: label.text
    property real m_border: 1
    property real m_fontPixelsize: 14

    width: 93 * ptSize
    height: 45 * ptSize

    Rectangle {
        anchors.fill: parent
        radius: 3 * ptSize
        color: button.pressed ? "#616161" : "#838383"
        border.width: button.m_border * ptSize
        border.color: "black"
    }
    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: button.m_fontPixelsize * ptSize
        color: "white"
    }
}
