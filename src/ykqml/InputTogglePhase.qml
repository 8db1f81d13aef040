import QtQuick 2.15
import ".."

// Phase of a strip: the symbol on blue while inverted, dimmed while the
// device has not reported it. A display only.
ReportedToggle {
    width: 85 * ptSize
    height: 18 * ptSize
    interactive: false

    Rectangle {
        anchors.fill: parent
        radius: 2 * ptSize
        color: parent.lit ? enableBlue : disableGray
        opacity: parent.known ? 1 : 0.3

        Image {
            anchors.centerIn: parent
            width: 8 * ptSize
            height: 10 * ptSize
            sourceSize.width: 8 * ptSize
            sourceSize.height: 10 * ptSize
            source: "ykres/yk_phase.svg"
        }
    }
}
