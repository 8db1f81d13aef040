import QtQuick 2.15

// Push button of the settings pop-ups; half opacity while disabled.
MouseArea {
    id: button
    property alias m_text: label.text
    property real m_font_size: 20
    property real m_line_height: 1.0

    width: 100 * ptSize
    height: 34 * ptSize
    opacity: enabled ? 1.0 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: 3 * ptSize
        color: button.pressed ? "#76A5EF" : "#C2D0E6"
        border.width: 1 * ptSize
        border.color: button.pressed ? "#486A9F" : "#7C7C7C"
    }
    Text {
        id: label
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.pixelSize: button.m_font_size * ptSize
        font.weight: Font.Medium
        lineHeight: button.m_line_height
        color: "black"
    }
}
