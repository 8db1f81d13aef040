import QtQuick 2.15

// Black cover that takes every click and wheel turn.
MouseArea {
    onWheel: wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
}
