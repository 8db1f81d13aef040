import QtQuick 2.15
import QtQuick.Controls 2.15

// The device browser's menu, to the right of its menu button. Each entry
// closes the menu before it acts.
Popup {
    property QtObject lazy
    modal: true
    // Escape closes it only while it holds the focus.
    focus: true
    dim: false
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    x: huMenuButton.x + huMenuButton.width
    y: huMenuButton.y + huMenuButton.height + 20 * ptSize - height
    width: 267 * ptSize
    height: 175 * ptSize
    padding: 0
    background: Image {
        sourceSize.width: width
        sourceSize.height: height
        source: "ykres/SpeechBalloonQVR.svg"
    }

    Column {
        x: 38 * ptSize
        y: 12 * ptSize
        spacing: 14 * ptSize

        HuMenuEntry {
            objectName: "menu_loginWithIp"
            m_text: "LOGIN WITH IP ADDRESS"
            onClicked: {
                lazy.close()
                textInputScreenLoader.m_text = "LOGIN WITH IP ADDRESS"
                textInputScreenLoader.m_data = dataSettings.manualIp
                textInputScreenLoader.m_maxlength = 15
                textInputScreenLoader.m_callback_item = manualIpEntry
                textInputScreenLoader.active = true
            }
        }
        HuMenuEntry {
            objectName: "menu_autoLoginPassword"
            m_text: "AUTO-LOGIN PASSWORD"
            onClicked: {
                lazy.close()
                deviceManagerLoader.active = true
            }
        }
        HuMenuEntry {
            objectName: "menu_virtualDevice"
            visible: hu.m_demo_mode_button_visible
            m_text: (hu.m_demo_mode_add ? "ADD " : "REMOVE ") + (isIos ? "DEMO DEVICE" : "VIRTUAL DEVICE")
            onClicked: {
                lazy.close()
                if (hu.m_demo_mode_add)
                    udpyk.addTestTarget()
                else
                    udpyk.deleteVirtualRP53()
                hu.m_demo_mode_add = !hu.m_demo_mode_add
            }
        }
    }
}
