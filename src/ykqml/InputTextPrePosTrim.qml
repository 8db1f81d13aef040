import QtQuick 2.15

// Small grey caption of a strip section ("PRE", "POST").
Item {
    property alias m_text: label.text

    width: 30 * ptSize
    height: 20 * ptSize

    Text {
        id: label
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        text: "POST"
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 13 * ptSize
        color: "#aaaaaa"
    }
}
