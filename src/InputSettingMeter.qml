import QtQuick 2.15

// Pre or post meter of the input channel screen: label, level text, lamp and
// bar. The lamp is lit while the held level reads 0 dB or more.
Item {
    id: column
    property alias label: labelText.text
    property real level: -120
    property alias meter: bar
    width: 9 * ptSize
    height: 9 * ptSize

    Text {
        id: labelText
        anchors.horizontalCenter: parent.horizontalCenter
        y: -49 * ptSize
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 12 * ptSize
        color: "white"
    }
    Text {
        objectName: "levelText"
        anchors.right: parent.horizontalCenter
        anchors.rightMargin: -8 * ptSize
        y: -30 * ptSize
        text: bar.text_dB
        textFormat: Text.PlainText
        font.weight: Font.Medium
        font.pixelSize: 12 * ptSize
        color: "white"
        Text {
            anchors.left: parent.right
            anchors.leftMargin: 2 * ptSize
            anchors.baseline: parent.baseline
            text: "dB"
            textFormat: Text.PlainText
            font.pixelSize: 9 * ptSize
            color: "#767676"
        }
    }
    Rectangle {
        anchors.fill: parent
        color: "black"
        Rectangle {
            objectName: "lamp"
            anchors.centerIn: parent
            width: 7 * ptSize
            height: 7 * ptSize
            color: "#e6483a"
            opacity: bar.text_dB.startsWith("-") ? 0.3 : 1
        }
    }
    Rectangle {
        y: parent.height + 3 * ptSize
        width: 9 * ptSize
        height: 448 * ptSize
        border.width: 1
        border.color: "black"
        gradient: meterBackgroundGradient
        Meter {
            id: bar
            objectName: "meter"
            anchors.fill: parent
            anchors.margins: 1
            real_dB: column.level
        }
    }
}
