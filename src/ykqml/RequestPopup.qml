import QtQuick 2.15

// This controller asks for control of the device; unless the device is the
// virtual one, the result pop-up then waits for the answer.
PriorityPopup {
    property QtObject lazy
    m_message: (systemKH3P.id === "" ? "No one" : systemKH3P.id)
               + "\nhas Pre Amp Control\nDo you request Control?"
    m_buttons: [
    PopupButton {
        objectName: "btn_CANCEL"
        m_text: "CANCEL"
        onClicked: lazy.close()
    },
    PopupButton {
        objectName: "btn_REQUEST"
        m_text: "REQUEST"
        onClicked: {
            systemKH3P.getControl()
            lazy.close()
            if (!g_f_virtual_device) {
                // The close timer of an earlier answer would end this wait.
                afterRequestPopupCloseTimer.stop()
                afterRequestPopup.sequence = 0
                afterRequestPopup.open()
            }
        }
    }
    ]
}
