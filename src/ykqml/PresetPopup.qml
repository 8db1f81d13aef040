import QtQuick 2.15
import QtQuick.Controls 2.15

// The frame of the preset page's pop-ups: a title with its mark, an optional
// name box under it, free content and a row of buttons near the bottom.
Popup {
    id: popup

    property string m_title: ""
    // "caution", "question" or "" for no mark beside the title.
    property string m_mark: "caution"
    property bool m_showName: false
    property string m_name: ""
    property real m_buttonBottom: 22
    property alias m_buttons: buttonRow.data
    default property alias m_content: extra.data
    readonly property real titleBottom: title.y + title.height
    readonly property real nameBoxBottom: nameBox.y + nameBox.height

    parent: Overlay.overlay
    x: (parent.width - width) / 2
    y: (parent.height - height) / 2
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
        Text {
            id: title
            objectName: "title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24 * ptSize
            text: popup.m_title
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: "black"
        }
        Image {
            visible: popup.m_mark === "caution"
            anchors.right: title.left
            anchors.rightMargin: 5 * ptSize
            anchors.verticalCenter: title.verticalCenter
            width: 33 * ptSize
            height: 29 * ptSize
            source: "qrc:/rp53nres/caution.png"
        }
        Rectangle {
            visible: popup.m_mark === "question"
            anchors.right: title.left
            anchors.rightMargin: 5 * ptSize
            anchors.verticalCenter: title.verticalCenter
            width: 28 * ptSize
            height: width
            radius: width / 2
            color: "#09A2D1"
            Text {
                anchors.centerIn: parent
                text: "?"
                textFormat: Text.PlainText
                font.family: "Noto Sans"
                font.bold: true
                font.pixelSize: 22 * ptSize
                color: "white"
            }
        }
        Rectangle {
            id: nameBox
            objectName: "nameBox"
            visible: popup.m_showName
            anchors.horizontalCenter: parent.horizontalCenter
            y: title.y + title.height + 19 * ptSize
            width: 358 * ptSize
            height: 28 * ptSize
            color: "#C1DDFF"
            Text {
                objectName: "nameText"
                anchors.fill: parent
                anchors.leftMargin: 6 * ptSize
                anchors.rightMargin: 6 * ptSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: popup.m_name
                textFormat: Text.PlainText
                font.family: "Noto Sans"
                font.bold: true
                font.pixelSize: 18 * ptSize
                color: "black"
            }
        }
        Item {
            id: extra
            anchors.fill: parent
        }
        Row {
            id: buttonRow
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: popup.m_buttonBottom * ptSize
            spacing: 90 * ptSize
        }
    }
}
