import QtQuick 2.15

// The result of this controller's request; `lazy` holds its sequence.
PriorityPopup {
    property QtObject lazy
    m_message: lazy.messageList[lazy.sequence]
    m_buttons: PopupButton {
        objectName: "btn_CLOSE"
        m_text: "CLOSE"
        onClicked: lazy.close()
    }
}
