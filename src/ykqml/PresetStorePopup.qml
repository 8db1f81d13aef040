import QtQuick 2.15

// STORE / OVERWRITE? for one slot, with the name to store it under. The
// name rule is the page's, reached by name (page), as the slot rows do.
PresetPopup {
    id: storePopup
    property int m_row: -1
    property int m_no: 0
    property bool m_used: false
    property string m_proposed: ""
    m_title: m_used ? "OVERWRITE?" : "STORE"
    onAboutToShow: storeNameField.text = m_proposed
    onOpened: storeNameField.forceActiveFocus()

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: storePopup.nameBoxBottom - height
        width: 358 * ptSize
        height: 28 * ptSize
        color: "#C1DDFF"
        LimitedTextInput {
            id: storeNameField
            objectName: "storeNameField"
            anchors.fill: parent
            anchors.leftMargin: 6 * ptSize
            anchors.rightMargin: 6 * ptSize
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            m_maxlength: page.nameMaxLength
            validator: RegularExpressionValidator { regularExpression: page.nameRule }
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: "black"
        }
    }
    m_buttons: [
        PopupButton {
            objectName: "storeCancelButton"
            width: 110 * ptSize
            m_text: "CANCEL"
            onClicked: {
                storePopup.close()
                presetyk.initialize()
            }
        },
        PopupButton {
            objectName: "storeConfirmButton"
            width: 110 * ptSize
            // Storing into an empty slot needs no control.
            m_f_confirm: storePopup.m_used
            m_text: storePopup.m_used ? "OVERWRITE" : "STORE"
            // A preset is never stored without a name.
            enabled: storeNameField.acceptableInput
            opacity: enabled ? 1 : 0.5
            onClicked: {
                presetyk.save(storePopup.m_no, storeNameField.text)
                storePopup.close()
            }
        }
    ]
}
