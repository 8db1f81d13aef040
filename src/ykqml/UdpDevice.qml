import QtQuick 2.15

// One device of the browser. Keys beginning "m_" of the device-list messages
// land on the properties of the same name; the rest belong to the screens.
Item {
    id: row
    objectName: "row_" + m_ipaddr

    // The list that owns the row: taps and the close button go there.
    property var udpList

    property string m_ipaddr: ""
    property string m_modelname: ""
    property string m_nickname: ""
    property string m_version: ""
    property string m_build: ""
    property string m_uuid: ""
    property string m_tcp_modelname: ""
    property string m_tcp_nickname: ""
    property string m_tcp_fwver: "."
    property string m_tcp_fpgaver: "."
    property string m_tcp_mac: "."
    property string m_tcp_sn: "0000000"
    property int m_f_virtual_device: 0
    property bool m_f_manual_ip: false
    property bool m_f_zombie: false
    property bool m_f_flag_another_user_connected: false
    property bool m_f_selected_one: false
    property bool m_f_passwd_valid: false
    property string m_passwd: ""
    property bool m_f_tcpinitializing: true
    property bool m_f_tcpclosing: false
    property bool m_f_controlReleacing: false
    property bool m_f_selected: false
    property bool m_f_new: true

    property bool m_wide: udpList ? udpList.m_wide : true
    // No login of a zombie runs (the list refuses it, RE-LOGIN too): a login
    // flag it keeps shows the zombie's cover, not a spinner.
    readonly property bool m_busy: (m_f_tcpinitializing && !m_f_zombie) || m_f_tcpclosing || m_f_controlReleacing
    // Manual rows carry no name: the address stands in.
    readonly property string m_title: m_nickname !== "" ? m_nickname : m_ipaddr
    // The virtual device opens with its own, empty, password.
    readonly property string m_autoPasswd: m_f_virtual_device ? "" : dataSettings.autoLoginPassword
    readonly property string m_status: !m_f_passwd_valid ? "NOT LOGGED IN"
                                     : m_passwd === m_autoPasswd ? "AUTO-LOGIN" : "MANUAL"

    property alias releaceControlTimer: releaceControlTimer
    property int m_releaceCount: 0

    width: 400 * ptSize
    height: 77 * ptSize

    onM_f_passwd_validChanged: if (m_f_passwd_valid) m_f_flag_another_user_connected = false

    // Started by a tap while this controller holds control of the selected
    // device: the selection waits for the release, or gives up on it.
    function startRelease() {
        m_f_controlReleacing = true
        m_releaceCount = 0
        releaceControlTimer.start()
    }

    Timer {
        id: releaceControlTimer
        interval: timing.releasePollMs
        repeat: true
        onTriggered: {
            ++row.m_releaceCount
            if (row.m_releaceCount > 20)
                row.m_f_controlReleacing = false
            if (!row.m_f_controlReleacing) {
                stop()
                row.udpList.releaseDone(row)
            }
        }
    }

    MouseArea {
        id: tapArea
        objectName: "tap_" + row.m_ipaddr
        y: 10 * ptSize
        width: device.width
        height: device.height
        onClicked: row.udpList.tap(row)
    }

    Item {
        id: device
        y: 10 * ptSize
        width: (row.m_wide ? 385 : 85) * ptSize
        height: 67 * ptSize

        Image {
            anchors.fill: parent
            sourceSize.width: width
            sourceSize.height: height
            source: !row.m_f_passwd_valid ? (row.m_wide ? "ykres/device_off_long.svg" : "ykres/device_off.svg")
                    : row.m_f_selected ? (row.m_wide ? "ykres/device_select_long.svg" : "ykres/device_select.svg")
                    : (row.m_wide ? "ykres/device_on_long.svg" : "ykres/device_on.svg")
        }

        Rectangle {
            anchors.fill: parent
            visible: row.m_f_virtual_device !== 0
            color: "#9a9a3c"
            // A flat top edge over the band's rounded one.
            Rectangle {
                y: 22 * ptSize
                width: parent.width
                height: 2 * ptSize
                color: row.m_f_selected ? "#d5d565" : "#828282"
            }
            Rectangle {
                y: 22 * ptSize
                width: parent.width
                height: 45 * ptSize
                radius: 2 * ptSize
                color: row.m_f_selected ? "#d5d565" : "#828282"
            }
        }

        Rectangle {
            anchors.fill: parent
            visible: tapArea.pressed
            color: "#44000000"
        }

        Text {
            objectName: "nickname_" + row.m_ipaddr
            x: 2 * ptSize
            width: parent.width - 4 * ptSize
            height: 17 * ptSize
            text: row.m_title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: 12 * ptSize
            color: row.m_f_selected ? "white" : "black"
        }
        Text {
            objectName: "model_" + row.m_ipaddr
            x: 2 * ptSize
            y: 22 * ptSize
            width: parent.width - 4 * ptSize
            text: row.m_modelname
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 11 * ptSize
            color: "black"
        }
        Text {
            x: 2 * ptSize
            y: 33 * ptSize
            text: "LOGIN"
            textFormat: Text.PlainText
            font.pixelSize: 9 * ptSize
            color: "#444444"
        }
        Rectangle {
            x: 33 * ptSize
            y: 43 * ptSize
            width: (row.m_wide ? 342 : 42) * ptSize
            height: 1 * ptSize
            color: "#444444"
        }
        Image {
            visible: row.m_status === "MANUAL"
            x: 2 * ptSize
            y: 48 * ptSize
            width: 15 * ptSize
            height: 15 * ptSize
            sourceSize.width: width
            sourceSize.height: height
            source: "ykres/manual_mark.svg"
        }
        Text {
            objectName: "status_" + row.m_ipaddr
            x: (row.m_status === "MANUAL" ? 20 : 2) * ptSize
            y: 47 * ptSize
            text: row.m_status
            textFormat: Text.PlainText
            font.pixelSize: 10 * ptSize
            color: "black"
        }
        Text {
            objectName: "info_" + row.m_ipaddr
            visible: row.m_wide
            x: 98 * ptSize
            y: 47 * ptSize
            width: 290 * ptSize
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 11 * ptSize
            color: "black"
            text: {
                var t = ""
                if (row.m_f_flag_another_user_connected)
                    t += "ANOTHER_USER "
                if (row.m_f_manual_ip)
                    t += "MANUAL-IP "
                if (g_f_debugmode) {
                    if (!row.m_f_virtual_device)
                        t += row.m_ipaddr + " "
                    t += [row.m_tcp_fwver, row.m_tcp_fpgaver, row.m_tcp_mac, row.m_tcp_sn].join(" ")
                }
                return t
            }
        }
        Rectangle {
            objectName: "virtualBadge_" + row.m_ipaddr
            visible: row.m_wide && row.m_f_virtual_device !== 0
            anchors.right: parent.right
            anchors.rightMargin: 3 * ptSize
            y: 47 * ptSize
            width: 135 * ptSize
            height: 17 * ptSize
            color: "#595959"
            Text {
                anchors.centerIn: parent
                text: "VIRTUAL DEVICE"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 15 * ptSize
                color: "white"
            }
        }

        MouseArea {
            objectName: "closeVirtual_" + row.m_ipaddr
            visible: row.m_wide && row.m_f_virtual_device !== 0
            anchors.right: parent.right
            width: 44 * ptSize
            height: 44 * ptSize
            onClicked: row.udpList.closeVirtual()
            Rectangle {
                anchors.fill: parent
                color: "#444444"
                Repeater {
                    model: [45, -45]
                    Rectangle {
                        anchors.centerIn: parent
                        width: 30 * ptSize
                        height: 3 * ptSize
                        rotation: modelData
                        color: "white"
                    }
                }
            }
        }

        // Covers swallow taps while the row waits.
        MouseArea {
            objectName: "busyCover_" + row.m_ipaddr
            anchors.fill: parent
            visible: row.m_busy
            Rectangle {
                anchors.fill: parent
                color: "#80282828"
            }
            Loader {
                anchors.centerIn: parent
                active: parent.visible
                source: "BusySpinner.qml"
            }
        }
        MouseArea {
            objectName: "zombieCover_" + row.m_ipaddr
            anchors.fill: parent
            visible: row.m_f_zombie
            Rectangle {
                anchors.fill: parent
                color: "#80382828"
            }
        }
    }
}
