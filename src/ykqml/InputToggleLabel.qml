import QtQuick 2.15

// One setting of a strip's summary box: its name on blue while on.
Rectangle {
    property alias m_text: label.text
    property bool m_enable: true

    width: 85 * ptSize
    height: 18 * ptSize
    radius: 2 * ptSize
    color: m_enable ? enableBlue : disableGray

    Text {
        id: label
        objectName: "label"
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 13 * ptSize
        color: "black"
    }
}
