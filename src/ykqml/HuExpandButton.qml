import QtQuick 2.15

// Opens and closes the device browser panel.
MouseArea {
    id: button
    property bool m_expand: true

    width: 48 * ptSize
    height: 48 * ptSize
    onClicked: m_expand = !m_expand

    Rectangle {
        anchors.fill: parent
        radius: 3 * ptSize
        color: button.pressed ? "#80818283" : "#40000000"
    }
    Image {
        anchors.fill: parent
        sourceSize.width: width
        sourceSize.height: height
        source: button.m_expand ? "ykres/device_tab_open.svg" : "ykres/device_tab_close.svg"
    }
}
