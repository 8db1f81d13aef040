import QtQuick 2.15

// The device browser: the list of devices on the left, its menu, the version
// label and a hidden switch into debug mode.
Rectangle {
    id: hu

    property alias alias_UdpListView: udpListView
    readonly property bool m_expand: huExpandButton.m_expand
    property bool m_demo_mode_button_visible: true
    // The virtual device is added at start, so the entry first removes it.
    property bool m_demo_mode_add: false
    // Taps on the log corner; past ten the log button shows.
    property int m_times: 0
    // Progress through the debug sequence: bottom-left, bottom-right,
    // bottom-left, top-left.
    property int srt: 0

    function func_change_demo_mode_button_visible(arg) {
        m_demo_mode_button_visible = arg
        m_demo_mode_add = arg
    }

    x: 0
    width: m_expand ? parent.width : 93 * ptSize
    color: "#b2000000"
    clip: true

    onM_expandChanged: if (!m_expand) m_times = 0

    // Nothing behind the panel gets its taps.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel.accepted = true
    }

    UdpListView {
        id: udpListView
        x: 5 * ptSize
        width: 888 * ptSize
        height: 600 * ptSize
        m_wide: hu.m_expand
        onCollapseRequested: huExpandButton.m_expand = false
        onVirtualDeviceClosed: hu.func_change_demo_mode_button_visible(true)
    }

    // The debug sequence's tap regions; the rest of the area restarts it.
    MouseArea {
        objectName: "huDebugRest"
        x: 400 * ptSize
        width: 624 * ptSize
        height: 600 * ptSize
        enabled: hu.m_expand
        onClicked: hu.srt = 0
    }
    MouseArea {
        objectName: "huDebugBL"
        x: 400 * ptSize
        y: 400 * ptSize
        width: 200 * ptSize
        height: 200 * ptSize
        enabled: hu.m_expand
        onClicked: hu.srt = hu.srt === 0 ? 1 : hu.srt === 2 ? 3 : 0
    }
    MouseArea {
        objectName: "huDebugBR"
        x: 824 * ptSize
        y: 400 * ptSize
        width: 200 * ptSize
        height: 200 * ptSize
        enabled: hu.m_expand
        onClicked: hu.srt = hu.srt === 1 ? 2 : 0
    }
    MouseArea {
        objectName: "huDebugTL"
        x: 400 * ptSize
        width: 200 * ptSize
        height: 200 * ptSize
        enabled: hu.m_expand
        onClicked: {
            if (hu.srt === 3)
                mainWindow.g_f_debugmode = true
            hu.srt = 0
        }
    }

    MouseArea {
        objectName: "huLogArea"
        anchors.right: parent.right
        width: 88 * ptSize
        height: 88 * ptSize
        enabled: hu.m_expand
        onClicked: ++hu.m_times
    }
    DbgButton {
        objectName: "huLogButton"
        anchors.right: parent.right
        anchors.rightMargin: 10 * ptSize
        y: 10 * ptSize
        visible: hu.m_expand && hu.m_times > 10
        m_text: "log"
        onClicked: bplogScreenLoader.active = true
    }

    HuExpandButton {
        id: huExpandButton
        objectName: "huExpandButton"
        x: (m_expand ? 330 : 40) * ptSize
        y: 612 * ptSize
    }

    MouseArea {
        id: huMenuButton
        objectName: "huMenuButton"
        x: 5 * ptSize
        y: 675 * ptSize
        width: 48 * ptSize
        height: 48 * ptSize
        onClicked: huMenu.open()

        Rectangle {
            anchors.fill: parent
            radius: 3 * ptSize
            color: huMenuButton.pressed ? "#80818283" : "#40000000"
        }
        Column {
            anchors.centerIn: parent
            spacing: 9 * ptSize
            Repeater {
                model: 3
                Rectangle {
                    width: 28 * ptSize
                    height: 3 * ptSize
                    color: "#707070"
                }
            }
        }
    }

    HuLabelArea {
        id: huVersionLabel
        objectName: "huVersionLabel"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 20 * ptSize
        anchors.bottomMargin: 20 * ptSize
        visible: hu.m_expand
        m_rightText: true
        m_text: "VERSION : " + ver.appVer + "\nBUILD : " + ver.appBuild
    }
    HuLabelArea {
        objectName: "huDebugLabel"
        anchors.right: huVersionLabel.left
        anchors.bottom: huVersionLabel.bottom
        anchors.rightMargin: 20 * ptSize
        visible: hu.m_expand && g_f_debugmode
        color: "#80ff0000"
        m_text_color: "white"
        m_text: "- Debug Mode -\nNO WARRANTY"
    }

    // Answers of the address entry.
    QtObject {
        id: manualIpEntry
        function ok() {
            var text = textInputScreenLoader.m_data
            dataSettings.manualIp = text
            udpyk.addManualTarget(text)
        }
        function cancel() {}
    }

    // The menu is made when first opened.
    LazyPopup {
        id: huMenu
        objectName: "huMenu"
        host: hu
        source: "HuMenu.qml"
    }
}
