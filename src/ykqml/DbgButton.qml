import QtQuick 2.15

// Small light-blue push button of the developer corners.
MouseArea {
    id: button
    property string m_text

    width: 90 * ptSize
    height: 25 * ptSize

    Rectangle {
        anchors.fill: parent
        radius: 3 * ptSize
        color: button.pressed ? "#76A5EF" : "#C2D0E6"
        border.width: 1 * ptSize
        border.color: button.pressed ? "#486A9F" : "#7C7C7C"
    }
    ShownLoader {
        anchors.fill: parent
        sourceComponent: Text {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: button.m_text
            textFormat: Text.PlainText
            font.pixelSize: 15 * ptSize
            font.weight: Font.Medium
            color: "black"
        }
    }
}
