import QtQuick 2.15
import QtQuick.Controls 2.15

// The shared form of the three control pop-ups: a message and a row of
// buttons, modal, closed by Escape or a press outside.
Popup {
    id: popup
    property alias m_message: message.text
    property real m_messageTop: 28
    property alias m_buttons: buttonRow.data
    default property alias m_content: extra.data
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 420 * ptSize
    height: 196 * ptSize
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    background: Rectangle {
        color: "white"
        radius: 8 * ptSize
        border.width: 3
        border.color: "#35302F"
    }
    contentItem: Item {
        Item {
            id: extra
            anchors.fill: parent
        }
        Text {
            id: message
            objectName: "message"
            anchors.horizontalCenter: parent.horizontalCenter
            y: popup.m_messageTop * ptSize
            width: parent.width - 40 * ptSize
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: "black"
        }
        Row {
            id: buttonRow
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22 * ptSize
            spacing: 90 * ptSize
        }
    }
}
