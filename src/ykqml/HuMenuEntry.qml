import QtQuick 2.15

// One entry of the device browser's menu; each closes the menu before it
// acts.
Rectangle {
    id: entry
    property alias m_text: entryText.text
    signal clicked()
    width: 212 * ptSize
    height: 40 * ptSize
    radius: 5 * ptSize
    color: entryArea.pressed ? "#ececec" : "#DCDCDC"
    Text {
        id: entryText
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 15 * ptSize
        color: "black"
    }
    MouseArea {
        id: entryArea
        anchors.fill: parent
        onClicked: entry.clicked()
    }
}
