import QtQuick 2.15
import ".."

// Compressor thumbnail of a strip: the curve on the switch's face.
SwitchFace {
    id: thumb

    property real m_ratio: 1
    property int m_threshold: -32
    // False until the device has given the switch, threshold and ratio.
    property bool m_known: true

    width: 47 * ptSize
    height: 47 * ptSize
    marked: !m_known
    markName: "compUnknown"

    Comp {
        objectName: "compCurve"
        visible: thumb.m_known
        anchors.fill: parent
        anchors.margins: 1 * ptSize
        opacity: 0.6
        ratio: thumb.m_ratio
        threshold: thumb.m_threshold
    }
}
