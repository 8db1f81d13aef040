import QtQuick 2.15

// Another controller asks for control of the device: DENY or ALLOW answers
// it; closing otherwise sends no answer. `lazy` holds the requester.
PriorityPopup {
    property QtObject lazy
    m_message: lazy.requester + "\nrequested control of "

    Image {
        source: "qrc:/rp53nres/caution.png"
        width: 33 * ptSize
        height: 29 * ptSize
        x: 25 * ptSize
        y: 30 * ptSize
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 84 * ptSize
        width: Math.min(danteNameText.implicitWidth + 16 * ptSize, parent.width - 40 * ptSize)
        height: 30 * ptSize
        radius: 3 * ptSize
        color: "#E4E4E4"
        Text {
            id: danteNameText
            objectName: "danteName"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 16 * ptSize)
            elide: Text.ElideRight
            text: systemKH3P.danteName
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: "black"
        }
    }
    m_buttons: [
    PopupButton {
        objectName: "btn_DENY"
        m_text: "DENY"
        onClicked: {
            systemKH3P.allowDennyPriority(false)
            lazy.close()
        }
    },
    PopupButton {
        objectName: "btn_ALLOW"
        m_text: "ALLOW"
        onClicked: {
            systemKH3P.allowDennyPriority(true)
            lazy.close()
        }
    }
    ]
}
