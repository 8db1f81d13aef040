import QtQuick 2.15

// GROUP button of a strip, placed by true_x/true_y; the press area reaches
// a little beyond the face. The owner decides what a tap does.
MouseArea {
    id: button
    property bool m_enable: false
    property real true_x: 0
    property real true_y: 0
    readonly property real wide: 4 * ptSize

    x: true_x - wide
    y: true_y - wide
    width: 60 * ptSize + 2 * wide
    height: 30 * ptSize + 2 * wide

    Rectangle {
        x: button.wide
        y: button.wide
        width: 60 * ptSize
        height: 30 * ptSize
        radius: 3 * ptSize
        color: button.m_enable ? (button.pressed ? enableBlue_pressed : enableBlue)
                               : (button.pressed ? disableGray_pressed : disableGray)
        Text {
            anchors.centerIn: parent
            text: "GROUP"
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 13 * ptSize
            color: "black"
        }
    }
}
