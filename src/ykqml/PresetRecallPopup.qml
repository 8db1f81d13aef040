import QtQuick 2.15

// RECALL? for one slot, with the two things a recall may keep. The page
// shows how the recall ended after it. The options are device settings: like
// RECALL they need the edit right.
PresetPopup {
    id: recallPopup
    property int m_no: 0
    // Sent after the slot was loaded and this pop-up closed.
    // sent: whether the recall went out (a slot cleared meanwhile, or no
    // connection, sends nothing).
    signal recalled(bool sent)
    height: 286 * ptSize
    m_title: "RECALL?"
    m_showName: true

    // Both options are halves of one device value: until the device has
    // reported it, neither shows a mark and a tap sends nothing.
    readonly property bool modeKnown: presetyk.reportedRevision >= 0 && presetyk.reported("isKeepName")

    // A recall option: the box and its label take the tap.
    component RecallOption: Item {
        id: option
        property alias m_text: optionLabel.text
        property bool m_checked: false
        signal toggled()
        width: optionRow.width
        height: optionRow.height
        opacity: recallPopup.modeKnown ? 1 : 0.4
        Row {
            id: optionRow
            spacing: 5 * ptSize
            Rectangle {
                width: 25 * ptSize
                height: 25 * ptSize
                border.width: 1 * ptSize
                border.color: "black"
                Image {
                    objectName: "checkMark"
                    anchors.centerIn: parent
                    visible: option.m_checked
                    width: parent.width * 0.8
                    height: width
                    sourceSize: Qt.size(width, height)
                    fillMode: Image.PreserveAspectFit
                    source: "qrc:/rp53nres/checkIcon.svg"
                }
            }
            Text {
                id: optionLabel
                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                font.family: "Noto Sans"
                font.bold: true
                font.pixelSize: 18 * ptSize
                color: "black"
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: option.toggled()
        }
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: recallPopup.nameBoxBottom + 20 * ptSize
        width: 250 * ptSize
        spacing: 20 * ptSize
        RecallOption {
            objectName: "keepNetworkCheck"
            m_text: "Keep Network Settings"
            m_checked: recallPopup.modeKnown && presetyk.isKeepNetwork
            onToggled: {
                if (recallPopup.modeKnown && editAllowed())
                    presetyk.setloadSettings(!presetyk.isKeepNetwork, presetyk.isKeepName)
            }
        }
        RecallOption {
            objectName: "keepNameCheck"
            m_text: "Keep Dante Device Name"
            m_checked: recallPopup.modeKnown && presetyk.isKeepName
            onToggled: {
                if (recallPopup.modeKnown && editAllowed())
                    presetyk.setloadSettings(presetyk.isKeepNetwork, !presetyk.isKeepName)
            }
        }
    }
    m_buttons: [
        PopupButton {
            objectName: "recallCancelButton"
            width: 110 * ptSize
            m_text: "CANCEL"
            onClicked: recallPopup.close()
        },
        PopupButton {
            objectName: "recallConfirmButton"
            width: 110 * ptSize
            m_f_confirm: true
            m_text: "RECALL"
            onClicked: {
                var sent = presetyk.load(recallPopup.m_no)
                recallPopup.close()
                recallPopup.recalled(sent)
            }
        }
    ]
}
