import QtQuick 2.15

// One tab. A tab the device does not offer keeps its slot but shows and
// takes nothing, so the tabs never move.
Item {
    id: muButton
    objectName: "tab_" + m_tabname

    property string m_text: ""
    property string m_tabname: m_text
    property bool m_selected: false
    property var m_parent
    property bool m_hyouji: true

    readonly property bool isDbg: m_tabname === "DBG"

    width: (isDbg ? 44 : 94) * ptSize
    height: 27 * ptSize

    Rectangle {
        id: face
        objectName: "face"
        x: 10 * ptSize
        width: parent.width - 10 * ptSize
        height: 27 * ptSize
        radius: 3 * ptSize
        visible: m_hyouji && (!isDbg || g_f_debugmode)
        color: m_selected
               ? (pressArea.pressed ? mainWindow.enableBlue_pressed : mainWindow.enableBlue)
               : (pressArea.pressed ? mainWindow.disableGray_pressed : mainWindow.disableGray)

        ShownLoader {
            anchors.fill: parent
            sourceComponent: Text {
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: m_text
                textFormat: Text.PlainText
                color: "black"
                font.bold: true
                font.pixelSize: (m_tabname === "ZEPHLINK" ? 12 : 13) * ptSize
            }
        }
    }

    // Taller than the face, so a touch a little below it still counts.
    MouseArea {
        id: pressArea
        x: 10 * ptSize
        width: parent.width - 10 * ptSize
        height: 47 * ptSize
        visible: m_hyouji
        onClicked: m_parent.changeTab(m_tabname)
    }
}
