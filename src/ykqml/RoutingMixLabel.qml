import QtQuick 2.15

// Caption of a group of source rows, running upwards.
Image {
    property string m_text: ""

    width: 46 * ptSize
    height: 154 * ptSize
    source: "ykres/yk_routing_in.png"

    Text {
        objectName: "caption"
        x: 17.5 * ptSize - width / 2
        y: parent.height / 2 - height / 2
        rotation: 270
        text: m_text
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: 13 * ptSize
        font.weight: Font.Medium
    }
}
