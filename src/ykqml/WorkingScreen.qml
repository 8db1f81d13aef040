import QtQuick 2.15
import QtQuick.Controls 2.15

// Busy veil; swallows every click. Eleven clicks on the top right corner
// offer the log, a way out for whoever is stuck behind a busy key.
MouseArea {
    id: screen
    objectName: "workingScreen"
    property int m_clicks: 0
    onWheel: wheel.accepted = true

    Rectangle {
        anchors.fill: parent
        color: "#80282828"
    }

    BusyIndicator {
        objectName: "busyIndicator"
        anchors.centerIn: parent
        width: 64 * ptSize
        height: 64 * ptSize
        padding: 0
        running: true
        palette.dark: "white"
    }

    MouseArea {
        objectName: "busyCorner"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 180 * ptSize
        height: 90 * ptSize
        onClicked: ++screen.m_clicks
    }

    DbgButton {
        objectName: "btn_OPEN"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 10 * ptSize
        anchors.rightMargin: 10 * ptSize
        visible: screen.m_clicks > 10
        m_text: "OPEN"
        onClicked: bplogScreenLoader.active = true
    }
}
