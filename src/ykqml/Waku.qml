import QtQuick 2.15

// Focus frame drawn just outside its target while the watched item has the
// keyboard focus.
Rectangle {
    property Item m_trg_waku: parent
    property Item m_trg_visible: parent
    property color m_color: "transparent"

    anchors.fill: m_trg_waku
    anchors.margins: -border.width
    color: m_color
    border.width: 2 * ptSize
    border.color: "#3399ff"
    visible: m_trg_visible !== null && m_trg_visible.activeFocus
}
