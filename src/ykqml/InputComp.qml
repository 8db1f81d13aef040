import QtQuick 2.15
import ".."

// Compressor thumbnail of a strip.
Rectangle {
    property bool m_enable: false
    property real m_ratio: 1
    property int m_threshold: -32
    // False until the device has given the switch, threshold and ratio.
    property bool m_known: true

    width: 47 * ptSize
    height: 47 * ptSize
    color: m_enable ? enableBlue : disableGray

    Text {
        objectName: "compUnknown"
        anchors.centerIn: parent
        visible: !parent.m_known
        text: "---"
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 13 * ptSize
        color: "black"
    }

    Comp {
        objectName: "compCurve"
        visible: parent.m_known
        anchors.fill: parent
        anchors.margins: 1 * ptSize
        opacity: 0.6
        ratio: parent.m_ratio
        threshold: parent.m_threshold
    }
}
