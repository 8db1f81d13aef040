import QtQuick 2.15

// The automatic-login password every device is first tried with. RE-LOGIN
// stores the field's text, even an unchanged or empty one, and starts a new
// pass of test logins over every device; CANCEL changes nothing.
MouseArea {
    id: screen
    objectName: "deviceManagement"
    onWheel: wheel.accepted = true

    function finish(relogin) {
        if (relogin) {
            dataSettings.autoLoginPassword = field.text
            udpyk.relogin()
        }
        deviceManagerLoader.active = false
    }

    Rectangle {
        anchors.fill: parent
        color: "#80AAAAAA"
    }

    Rectangle {
        id: panel
        objectName: "deviceManagementPanel"
        anchors.centerIn: parent
        width: parent.width / 2
        height: parent.height / 2
        radius: 3 * ptSize
        color: "#AAAAAA"
        border.width: 1 * ptSize
        border.color: "black"
        clip: true

        readonly property real buttonWidth: 104 * ptSize
        readonly property real gap: (width - 2 * buttonWidth) / 3

        Text {
            width: parent.width
            height: parent.height / 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: "AUTO-LOGIN PASSWORD"
            font.bold: true
            font.pixelSize: 24 * ptSize
            color: "black"
        }

        PasswordField {
            id: field
            objectName: "autoLoginField"
            x: (parent.width - width) / 2
            y: parent.height / 2 + 15 * ptSize
            width: 224 * ptSize
            height: 36 * ptSize
            font.bold: true
            m_bind_text: dataSettings.autoLoginPassword
        }

        HuButton {
            objectName: "btn_RE-LOGIN"
            m_text: "RE-LOGIN"
            width: panel.buttonWidth
            x: panel.gap
            y: parent.height * 3 / 4 - height / 2
            onClicked: screen.finish(true)
        }

        HuButton {
            objectName: "btn_CANCEL"
            m_text: "CANCEL"
            width: panel.buttonWidth
            x: 2 * panel.gap + panel.buttonWidth
            y: parent.height * 3 / 4 - height / 2
            onClicked: screen.finish(false)
        }
    }
}
