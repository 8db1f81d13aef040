import QtQuick 2.15
import QtQuick.Controls 2.15
import "ykqml"

// Changes the device's administrator password. The field starts from the
// stored password at every opening and closing; OK sends the text as it
// stands, an empty one included.
Popup {
    id: pwPopup

    property alias m_field: field

    parent: Overlay.overlay
    x: (parent.width - width) / 2
    y: 100 * ptSize
    width: 400 * ptSize
    height: 150 * ptSize
    modal: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutside

    onAboutToShow: field.text = systemKH3P.adminPassword
    onAboutToHide: field.text = systemKH3P.adminPassword
    onOpened: field.forceActiveFocus()

    background: Rectangle {
        color: "#AAAAAA"
        border.color: "black"
        border.width: 1 * ptSize
    }

    component PwButton: SettingsButton {
        width: 90 * ptSize
        height: 36 * ptSize
        m_face_height: 25 * ptSize
        m_font_size: 15
    }

    contentItem: Item {
        Text {
            x: 25 * ptSize
            y: 14 * ptSize
            text: "Enter new password."
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 15 * ptSize
            color: "black"
        }
        Rectangle {
            x: 25 * ptSize
            y: 44 * ptSize
            width: 350 * ptSize
            height: 25 * ptSize
            color: "#F2F2F2"
            LimitedTextInput {
                id: field
                objectName: "pwField"
                anchors.fill: parent
                anchors.leftMargin: 6 * ptSize
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                m_maxlength: 20
                inputMethodHints: Qt.ImhPreferUppercase
                validator: RegularExpressionValidator {
                    regularExpression: /[a-z\d!#\$%&\(\)\*\+,-\.=;@\[\]\^_'`{}~]{1,20}/i
                }
                font.family: "Noto Sans"
                font.bold: true
                font.pixelSize: 15 * ptSize
            }
        }
        PwButton {
            objectName: "btn_OK"
            x: 10 * ptSize
            y: 93 * ptSize
            m_text: "OK"
            m_f_confirm: true
            onClicked: {
                systemKH3P.setPassword(field.text)
                pwPopup.close()
            }
        }
        PwButton {
            objectName: "btn_CANCEL"
            x: 270 * ptSize
            y: 93 * ptSize
            m_text: "CANCEL"
            onClicked: pwPopup.close()
        }
    }
}
