import QtQuick 2.15
import ".."

// One setting of a strip's summary box: its name on blue while on, grey
// while off, and dimmed grey while the device has not reported it. A display
// only: a tap goes to the box below.
ReportedToggle {
    property alias m_text: label.text

    width: 85 * ptSize
    height: 18 * ptSize
    interactive: false

    Rectangle {
        anchors.fill: parent
        radius: 2 * ptSize
        color: parent.lit ? enableBlue : disableGray
        opacity: parent.known ? 1 : 0.3

        Text {
            id: label
            objectName: "label"
            anchors.centerIn: parent
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 13 * ptSize
            color: "black"
        }
    }
}
