import QtQuick 2.15

// A level number with a small "dB" at its bottom right.
Item {
    property string m_text: ""

    width: 45 * ptSize
    height: 25 * ptSize

    Text {
        objectName: "dbValue"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        text: m_text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: "white"
        font.bold: true
        font.pixelSize: 13 * ptSize
    }

    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        text: "dB"
        textFormat: Text.PlainText
        color: "silver"
        font.bold: true
        font.pixelSize: 8 * ptSize
    }
}
