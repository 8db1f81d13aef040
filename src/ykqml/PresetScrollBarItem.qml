import QtQuick 2.15

// Handle of the vertical scroll bars of the list and text overlays.
Rectangle {
    implicitWidth: 18 * ptSize
    radius: 5 * ptSize
    color: "#828282"
    border.width: 1
    border.color: "black"
}
