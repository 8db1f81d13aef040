import QtQuick 2.15
import ".."

// The mic gain range of a strip: HIGH for any non-zero gain, else LOW;
// "---" while the device has not reported the gain. A display only.
ReportedToggle {
    id: gain

    width: 85 * ptSize
    height: 18 * ptSize
    interactive: false

    Rectangle {
        anchors.fill: parent
        radius: 2 * ptSize
        color: enableBlue
        opacity: gain.known ? 1 : 0.3

        Row {
            anchors.centerIn: parent
            spacing: 6 * ptSize
            Text {
                text: "GAIN"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 13 * ptSize
                color: "#7f000000"
            }
            Text {
                objectName: "gainRange"
                text: !gain.known ? "---" : gain.value ? "HIGH" : "LOW"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 13 * ptSize
                color: "black"
            }
        }
    }
}
