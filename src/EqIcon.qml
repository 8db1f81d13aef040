import QtQuick 2.15

// Round band marker ("L", "1", ..., "H"). By default centred on its parent
// horizontally with its centre 23 pt below the parent's top; holders that
// place it on a curve set x and y. Larger with a white border while its band
// is focused.
Rectangle {
    id: icon

    property bool focused: false
    property string text: "L"

    width: (focused ? 30 : 26) * ptSize
    height: width
    radius: width / 2
    x: parent ? (parent.width - width) / 2 : 0
    y: 23 * ptSize - height / 2
    color: "#356fff"
    border.width: (focused ? 3 : 1) * ptSize
    border.color: focused ? "white" : "black"

    Text {
        anchors.centerIn: parent
        text: icon.text
        color: "white"
        font.pixelSize: 16 * ptSize
        textFormat: Text.PlainText
    }
}
