import QtQuick 2.15
import QtQuick.Controls 2.15

// Plain text that scrolls both ways; each scroll bar shows only while the
// text overflows in its direction.
Flickable {
    id: view
    property alias m_text: shown.text
    property alias m_font: shown.font
    property alias m_color: shown.color
    property alias m_horizontalAlignment: shown.horizontalAlignment
    property alias m_verticalAlignment: shown.verticalAlignment
    readonly property bool m_f_taller: shown.implicitHeight > height
    readonly property bool m_f_wider: shown.implicitWidth > width

    clip: true
    contentWidth: Math.max(width, shown.implicitWidth)
    contentHeight: Math.max(height, shown.implicitHeight)
    boundsBehavior: Flickable.StopAtBounds

    Text {
        id: shown
        objectName: "scrollTextContent"
        width: view.contentWidth
        height: view.contentHeight
        textFormat: Text.PlainText
    }

    ScrollBar.vertical: ScrollBar {
        objectName: "vScrollBar"
        visible: view.m_f_taller
        policy: ScrollBar.AlwaysOn
        contentItem: PresetScrollBarItem {}
    }
    ScrollBar.horizontal: ScrollBar {
        id: hBar
        objectName: "hScrollBar"
        visible: view.m_f_wider
        policy: ScrollBar.AlwaysOn
        contentItem: ScrollBarHorizontal { m_pressed: hBar.pressed }
    }
}
