import QtQuick 2.15

// A labelled button of the preset page's header.
Rectangle {
    id: hb
    property alias m_text: hbLabel.text
    property alias pressed: hbArea.pressed
    property color m_textColor: "white"
    signal clicked()
    width: 100 * ptSize
    height: 34 * ptSize
    color: !enabled ? "#242424" : (pressed ? "#B2DEFF" : "#3C3C3C")
    Text {
        id: hbLabel
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 18 * ptSize
        color: !hb.enabled || hb.pressed ? "black" : hb.m_textColor
    }
    MouseArea {
        id: hbArea
        anchors.fill: parent
        onClicked: hb.clicked()
    }
}
