import QtQuick 2.15

// The preset page's selection square; the user of it adds the tap area.
Rectangle {
    property bool m_checked: false
    width: 36 * ptSize
    height: 36 * ptSize
    radius: 3 * ptSize
    color: "#5D5D5D"
    Image {
        objectName: "checkMark"
        anchors.centerIn: parent
        visible: parent.m_checked
        width: parent.width * 0.7
        height: width
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        source: "qrc:/rp53nres/checkIcon.svg"
    }
}
