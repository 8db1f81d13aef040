import QtQuick 2.15

// The mic gain range of a strip: HIGH for any non-zero gain, else LOW.
Rectangle {
    property bool m_gain_high: false

    width: 85 * ptSize
    height: 18 * ptSize
    radius: 2 * ptSize
    color: enableBlue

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
            text: m_gain_high ? "HIGH" : "LOW"
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 13 * ptSize
            color: "black"
        }
    }
}
