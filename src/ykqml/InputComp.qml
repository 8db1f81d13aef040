import QtQuick 2.15
import ".."

// Compressor thumbnail of a strip.
Rectangle {
    property bool m_enable: false
    property real m_ratio: 1
    property int m_threshold: -32

    width: 47 * ptSize
    height: 47 * ptSize
    color: m_enable ? enableBlue : disableGray

    Comp {
        objectName: "compCurve"
        anchors.fill: parent
        anchors.margins: 1 * ptSize
        opacity: 0.6
        ratio: parent.m_ratio
        threshold: parent.m_threshold
    }
}
