import QtQuick 2.15

// Handle of the horizontal scroll bars; the bar tells it when it is pressed.
Rectangle {
    property bool m_pressed: false
    implicitHeight: 12 * ptSize
    radius: height / 2
    color: "#B3818181"
    opacity: m_pressed ? 0.9 : 0.7
    border.width: 1
    border.color: "#464646"
}
