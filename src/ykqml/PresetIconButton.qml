import QtQuick 2.15

// A framed icon button of the preset page's header, with an optional
// label above the icon.
Rectangle {
    id: ib
    property alias m_icon: ibIcon.source
    property alias m_text: ibLabel.text
    signal clicked()
    width: 60 * ptSize
    height: 50 * ptSize
    radius: 3 * ptSize
    color: ibArea.pressed ? "#5D5D5D" : "black"
    border.width: 1 * ptSize
    border.color: "#707070"
    Text {
        id: ibLabel
        visible: text !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 6 * ptSize
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 16 * ptSize
        color: "white"
    }
    Image {
        id: ibIcon
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: ibLabel.visible ? parent.bottom : undefined
        anchors.bottomMargin: 9 * ptSize
        anchors.verticalCenter: ibLabel.visible ? undefined : parent.verticalCenter
        width: (ibLabel.visible ? 10 : 28) * ptSize
        height: width
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
    }
    MouseArea {
        id: ibArea
        anchors.fill: parent
        onClicked: ib.clicked()
    }
}
