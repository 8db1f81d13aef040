import QtQuick 2.15

// Phase of a strip: the symbol on blue while inverted.
Rectangle {
    property bool m_enable: false

    width: 85 * ptSize
    height: 18 * ptSize
    radius: 2 * ptSize
    color: m_enable ? enableBlue : disableGray

    Image {
        anchors.centerIn: parent
        width: 8 * ptSize
        height: 10 * ptSize
        sourceSize.width: 8 * ptSize
        sourceSize.height: 10 * ptSize
        source: "ykres/yk_phase.svg"
    }
}
