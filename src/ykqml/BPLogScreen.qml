import QtQuick 2.15

// The traffic log as it stood when opened (or last refreshed); swallows every
// click and wheel turn.
MouseArea {
    id: screen
    objectName: "bplogScreen"
    // True hides the meter lines.
    property bool m_f_meter: false
    onWheel: wheel.accepted = true

    Component.onCompleted: bplog.logToUI(false)

    Rectangle {
        anchors.fill: parent
        radius: 5 * ptSize
        color: "#445566"
        border.width: 1 * ptSize
        border.color: "black"

        ScrollText {
            objectName: "logView"
            anchors.fill: parent
            anchors.margins: 5 * ptSize
            m_text: bplog.logStr
            m_color: "snow"
            m_font.pixelSize: 12 * ptSize
        }

        Row {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 20 * ptSize
            anchors.rightMargin: 30 * ptSize
            spacing: 10 * ptSize

            HuButton {
                objectName: "btn_SAVE"
                m_text: "SAVE"
                visible: isWindows || isMac
                // The save writes its outcome into the log; refresh so the
                // operator sees whether it worked.
                onClicked: {
                    bplog.saveLog()
                    bplog.logToUI(screen.m_f_meter)
                }
            }
            HuButton {
                objectName: "btn_METER"
                m_text: "METER"
                onClicked: {
                    screen.m_f_meter = !screen.m_f_meter
                    bplog.logToUI(screen.m_f_meter)
                }
            }
            HuButton {
                objectName: "btn_CLOSE"
                m_text: "CLOSE"
                onClicked: bplogScreenLoader.active = false
            }
        }
    }
}
