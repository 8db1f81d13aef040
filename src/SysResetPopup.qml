import QtQuick 2.15
import QtQuick.Controls 2.15

// Factory reset: choose what to keep, then confirm. Every close, by any
// means, starts the next opening at the choice with the default ticks.
Popup {
    id: sysResetPopup

    // The page's edit right.
    property bool m_priority: true
    property int resetSequence: 0
    property bool isKeepNetwork: true
    property bool isKeepDante: false
    readonly property bool m_f_allowed: m_priority && !g_f_virtual_device

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 510 * ptSize
    height: 251 * ptSize
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    onClosed: {
        resetSequence = 0
        isKeepNetwork = true
        isKeepDante = false
    }

    background: Rectangle {
        color: "white"
        border.color: "black"
        border.width: 1 * ptSize
    }

    component CheckRow: Item {
        id: checkRow
        property alias m_text: checkLabel.text
        property bool m_checked: false
        property real m_area_width: 240
        signal toggled()
        width: m_area_width * ptSize
        height: 25 * ptSize
        Rectangle {
            width: 25 * ptSize
            height: 25 * ptSize
            color: "white"
            border.color: "black"
            border.width: 1 * ptSize
            Image {
                anchors.fill: parent
                anchors.margins: 3 * ptSize
                visible: checkRow.m_checked
                source: "qrc:/rp53nres/checkIcon.svg"
                sourceSize: Qt.size(width, height)
            }
        }
        Text {
            id: checkLabel
            x: 35 * ptSize
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: "black"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: checkRow.toggled()
        }
    }

    contentItem: Item {
        Rectangle {
            width: parent.width
            height: 40 * ptSize
            color: "#7B7B7B"
            Text {
                anchors.centerIn: parent
                text: "Factory Reset"
                textFormat: Text.PlainText
                font.family: "Noto Sans"
                font.bold: true
                font.pixelSize: 22 * ptSize
                color: "white"
            }
        }

        Column {
            visible: resetSequence === 0
            x: 40 * ptSize
            y: 70 * ptSize
            spacing: 20 * ptSize
            CheckRow {
                objectName: "keepNetwork"
                m_text: "Keep Network Settings"
                m_checked: isKeepNetwork
                m_area_width: 240
                onToggled: isKeepNetwork = !isKeepNetwork
            }
            CheckRow {
                objectName: "keepDante"
                m_text: "Keep Dante Settings (Include Routing)"
                m_checked: isKeepDante
                m_area_width: 380
                onToggled: isKeepDante = !isKeepDante
            }
        }

        Column {
            objectName: "confirmLines"
            visible: resetSequence !== 0
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60 * ptSize
            spacing: 4 * ptSize
            Repeater {
                model: (isKeepNetwork ? [] : ["Network may be disconnected."])
                       .concat(isKeepDante ? [] : ["Audio will be interrupted.", "Dante routings will be cleared."])
                Text {
                    text: modelData
                    textFormat: Text.PlainText
                    font.family: "Noto Sans"
                    font.bold: true
                    font.pixelSize: 20 * ptSize
                    color: "black"
                }
            }
        }

        SettingsButton {
            objectName: "btn_CANCEL"
            x: (resetSequence === 0 ? 74 : resetSequence === 1 ? 204 : 334) * ptSize
            y: parent.height - height - 12 * ptSize
            m_text: "CANCEL"
            onClicked: sysResetPopup.close()
        }
        SettingsButton {
            objectName: "btn_RESET"
            visible: resetSequence !== 2
            // Without the edit right it still takes the press, to say why.
            enabled: !g_f_virtual_device
            opacity: m_f_allowed ? 1.0 : 0.5
            m_f_confirm: true
            x: (resetSequence === 0 ? 204 : 334) * ptSize
            y: parent.height - height - 12 * ptSize
            m_text: "RESET"
            onClicked: {
                if (resetSequence === 0) {
                    resetSequence = 1
                    return
                }
                systemKH3P.reset(isKeepNetwork, isKeepDante)
                sysResetPopup.close()
            }
        }
        SettingsButton {
            objectName: "btn_REBOOT"
            visible: resetSequence !== 1
            // Without the edit right it still takes the press, to say why.
            enabled: !g_f_virtual_device
            opacity: m_f_allowed ? 1.0 : 0.5
            m_f_confirm: true
            x: (resetSequence === 0 ? 334 : 204) * ptSize
            y: parent.height - height - 12 * ptSize
            m_text: "RESET & \nREBOOT"
            m_font_size: 13
            onClicked: {
                if (resetSequence === 0) {
                    resetSequence = 2
                    return
                }
                systemKH3P.reboot(isKeepNetwork, isKeepDante)
                sysResetPopup.close()
            }
        }
    }
}
