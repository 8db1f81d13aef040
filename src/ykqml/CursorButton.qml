import QtQuick 2.15

// Arrow button: the owner places the visible button by true_x/true_y; the
// press area reaches `wide` beyond it so that a near miss still counts.
// One step per click; the owner handles onClicked.
MouseArea {
    id: button
    property real true_x: 0
    property real true_y: 0
    property real wide: 4 * ptSize
    property url m_image

    x: true_x - wide
    y: true_y - wide
    width: 35 * ptSize + 2 * wide
    height: 35 * ptSize + 2 * wide

    Rectangle {
        x: button.wide
        y: button.wide
        width: 35 * ptSize
        height: 35 * ptSize
        radius: 2 * ptSize
        color: button.pressed ? "#616161" : "#838383"

        Image {
            anchors.centerIn: parent
            source: button.m_image
            sourceSize.height: 9.75 * ptSize
        }
    }
}
