import QtQuick 2.15

// Selection box in the preset screens' style: a wide tap area around a
// small square.
MouseArea {
    id: check

    property bool m_f_selected: false

    width: 51 * ptSize
    height: 53 * ptSize

    Rectangle {
        x: 17 * ptSize
        y: 26 * ptSize
        width: 15 * ptSize
        height: 15 * ptSize
        color: check.m_f_selected ? "#41ccff" : "#a0a0a0"

        Image {
            anchors.centerIn: parent
            visible: check.m_f_selected
            source: "ykres/check.svg"
            width: 16.2 * ptSize
            height: width
            fillMode: Image.PreserveAspectFit
            sourceSize: Qt.size(width, height)
        }
    }
}
