import QtQuick 2.15

// A button of the control and preset pop-ups. A confirming button sends an
// edit: its press goes through only while this controller has the edit right.
Rectangle {
    id: button
    property alias m_text: label.text
    property bool m_f_confirm: false
    signal clicked()
    width: 100 * ptSize
    height: 34 * ptSize
    radius: 3 * ptSize
    color: area.pressed ? "#B2DEFF" : "#E4E4E4"
    border.color: "#7C7C7C"
    border.width: 1 * ptSize
    Text {
        id: label
        anchors.centerIn: parent
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.pixelSize: 18 * ptSize
        font.weight: Font.Medium
        color: "black"
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: {
            if (!button.m_f_confirm || editAllowed())
                button.clicked()
        }
    }
}
