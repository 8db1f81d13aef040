import QtQuick 2.15

// A small label on a translucent plate, sized to its text.
Rectangle {
    id: area
    property alias m_text: label.text
    property color m_text_color: "#acacac"
    property bool m_rightText: false

    width: label.implicitWidth + 6 * ptSize
    height: label.implicitHeight + 6 * ptSize
    radius: 3 * ptSize
    color: "#80000000"

    Text {
        id: label
        objectName: "label"
        x: 3 * ptSize
        y: 3 * ptSize
        width: implicitWidth
        textFormat: Text.PlainText
        horizontalAlignment: area.m_rightText ? Text.AlignRight : Text.AlignHCenter
        font.bold: true
        font.pixelSize: 15 * ptSize
        color: area.m_text_color
    }
}
