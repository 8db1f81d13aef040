import QtQuick 2.15

// Stand-in for the mix bus screen: black, with only its close button.
Rectangle {
    objectName: "mixerSetting"
    color: "black"

    // Nothing under the screen takes clicks while it is open.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    Rectangle {
        objectName: "mixerSettingClose"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 10 * ptNoWide
        width: 72 * ptNoWide
        height: 40 * ptNoWide
        radius: 5 * ptNoWide
        color: closeArea.pressed ? "#3c3c3c" : "#292929"
        border.color: "#646464"
        border.width: 1

        Text {
            anchors.centerIn: parent
            text: "CLOSE"
            color: "white"
            font.pixelSize: 14 * ptNoWide
        }

        MouseArea {
            id: closeArea
            anchors.fill: parent
            onClicked: mixSettingLoader.active = false
        }
    }
}
