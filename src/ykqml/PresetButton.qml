import QtQuick 2.15

// Tap area with a label in the preset screens' style.
MouseArea {
    id: button

    property string m_label: ""
    property int m_size: 15
    property color m_color: "#3C3C3C"
    property color m_color_pressed: "#B2DEFF"

    width: 100 * ptSize
    height: 44 * ptSize

    Rectangle {
        anchors.fill: parent
        radius: 2 * ptSize
        color: !button.enabled ? "#191919" : (button.pressed ? button.m_color_pressed : button.m_color)
    }
    Text {
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: button.m_label
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: button.m_size * ptSize
        color: !button.enabled ? mainWindow.disableGray : (button.pressed ? "black" : "white")
    }
}
