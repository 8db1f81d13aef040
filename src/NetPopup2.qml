import QtQuick 2.15
import QtQuick.Controls 2.15

// Warning before a network change reaches a real device. The network editor
// sets m_editor to itself and calls open(); nothing is needed from the page.
Popup {
    id: netPopup2

    // The editor whose values "REBOOT Dante" sends.
    property var m_editor: null

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 410 * ptSize
    height: message.height + 100 * ptSize
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0

    background: Rectangle {
        color: "white"
        radius: 8 * ptSize
        border.width: 1 * ptSize
        border.color: "black"
    }

    contentItem: Item {
        Image {
            source: "qrc:/rp53nres/caution.png"
            x: 5 * ptSize
            y: 50 * ptSize
            width: 33 * ptSize
            height: 29 * ptSize
        }
        Text {
            id: message
            objectName: "message"
            // Beside the caution mark, wrapped at the pop-up's width less 20.
            x: 42 * ptSize
            y: 20 * ptSize
            width: netPopup2.width - 20 * ptSize
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: "The changed settings will be applied \nafter a Dante reboot.\n"
                  + "RP-53N audio is interrupted during \nthe reboot."
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 20 * ptSize
            color: "black"
        }
        SettingsButton {
            objectName: "btn_CANCEL"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5 * ptSize
            anchors.right: parent.right
            anchors.rightMargin: 120 * ptSize
            m_text: "CANCEL"
            onClicked: netPopup2.close()
        }
        SettingsButton {
            objectName: "btn_REBOOT"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5 * ptSize
            anchors.right: parent.right
            anchors.rightMargin: 5 * ptSize
            m_text: "REBOOT\nDante"
            m_font_size: 15
            m_line_height: 0.7
            m_f_confirm: true
            onClicked: {
                if (netPopup2.m_editor && netPopup2.m_editor.canApply)
                    netPopup2.m_editor.send()
                netPopup2.close()
            }
        }
    }
}
