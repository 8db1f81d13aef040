import QtQuick 2.15

// A message over everything; swallows every click and wheel turn.
MouseArea {
    id: screen
    objectName: "messageScreen"
    onWheel: wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        color: "#80AAAAAA"
    }

    Rectangle {
        id: box
        anchors.centerIn: parent
        width: parent.width * 5 / 6
        height: parent.height * 5 / 6
        radius: 5 * ptSize
        color: "#AAAAAA"
        border.width: 1 * ptSize
        border.color: "black"

        ScrollText {
            objectName: "messageView"
            x: 15 * ptSize
            y: 15 * ptSize
            width: box.width - 30 * ptSize
            height: closeButton.y - y - 15 * ptSize
            m_text: messageScreenLoader.m_text
            m_color: "white"
            m_font.bold: true
            m_font.pixelSize: 18 * ptSize
            m_horizontalAlignment: Text.AlignHCenter
            m_verticalAlignment: Text.AlignVCenter
        }

        HuButton {
            id: closeButton
            objectName: "btn_CLOSE"
            m_text: "CLOSE"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 50 * ptSize
            anchors.bottomMargin: 15 * ptSize
            onClicked: {
                messageScreenLoader.active = false
                presetyk.update_sorted_list()
            }
        }
    }
}
