import QtQuick 2.15
import ".."

// Mute button of a strip: the mute image, dimmed while the device has not
// reported the mute (neither on nor off). A press asks for the other state,
// ON from unknown; the owner decides where that goes (one channel, a group).
ReportedToggle {
    id: button

    width: 38 * ptSize
    height: 38 * ptSize

    Image {
        objectName: "muteImage"
        anchors.centerIn: parent
        width: 28 * ptSize
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 28 * ptSize
        opacity: button.known ? 1 : 0.3
        source: button.lit ? "ykres/kh_mute-on.svg" : "ykres/kh_mute-off.svg"
    }
    Rectangle {
        anchors.fill: parent
        radius: 3 * ptSize
        color: "#80123456"
        visible: button.pressed
    }
}
