import QtQuick 2.15

// Mute button of a strip; the owner decides what a tap does.
MouseArea {
    id: button
    property bool m_f_mute: false
    // False while the device has not reported the mute: drawn dimmed, as
    // neither on nor off.
    property bool m_known: true

    width: 38 * ptSize
    height: 38 * ptSize

    Image {
        objectName: "muteImage"
        anchors.centerIn: parent
        width: 28 * ptSize
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 28 * ptSize
        opacity: button.m_known ? 1 : 0.3
        source: button.m_f_mute ? "ykres/kh_mute-on.svg" : "ykres/kh_mute-off.svg"
    }
    Rectangle {
        anchors.fill: parent
        radius: 3 * ptSize
        color: "#80123456"
        visible: button.pressed
    }
}
