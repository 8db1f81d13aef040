import QtQuick 2.15

// Push button of the settings pop-ups; half opacity while disabled. A
// confirming button sends an edit: its press goes through only while this
// controller has the edit right.
Item {
    id: button
    property alias m_text: label.text
    property real m_font_size: 20
    property real m_line_height: 1.0
    // The drawn face; the press area may be taller.
    property real m_face_height: height
    property bool m_f_confirm: false
    readonly property alias pressed: area.pressed
    signal clicked()

    width: 100 * ptSize
    height: 34 * ptSize
    opacity: enabled ? 1.0 : 0.5

    Rectangle {
        id: face
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: button.m_face_height
        radius: 3 * ptSize
        color: area.pressed ? "#76A5EF" : "#C2D0E6"
        border.width: 1 * ptSize
        border.color: area.pressed ? "#486A9F" : "#7C7C7C"
    }
    Text {
        id: label
        anchors.fill: face
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.pixelSize: button.m_font_size * ptSize
        font.weight: Font.Medium
        lineHeight: button.m_line_height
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
