import QtQuick 2.15

// State label: blue while on, grey while off; shows, takes no input.
Rectangle {
    property bool enable: false
    property alias text: label.text
    property alias font: label.font

    radius: 2 * ptSize
    color: enable ? enableBlue : disableGray

    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.pixelSize: 12 * ptSize
        color: "white"
    }
}
