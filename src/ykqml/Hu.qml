import QtQuick 2.15

// Device browser, first cut: lists the devices udpyk announces, selects rows
// that can log in without a prompt (the virtual device), and clears the
// window when the selected device logs out or fails.
Rectangle {
    id: hu
    width: 93 * ptSize
    color: "#b2000000"
    clip: true

    property alias alias_UdpListView: udpListView
    property bool m_demo_mode_button_visible: true
    property bool m_demo_mode_add: false

    function func_change_demo_mode_button_visible(arg) {
        m_demo_mode_button_visible = arg
        m_demo_mode_add = arg
    }

    MouseArea {
        anchors.fill: parent
        onWheel: wheel.accepted = true
    }

    Item {
        id: udpListView
        objectName: "udpListView"
        x: 5 * ptSize
        width: parent.width - x
        height: parent.height

        property var rows: []
        property string m_selectedIpaddr: ""

        function indexOf(ipaddr) {
            for (var i = 0; i < rows.length; ++i)
                if (rows[i].m_ipaddr === ipaddr)
                    return i
            return -1
        }

        // Rows are replaced, never edited in place, so the view follows.
        function update(index, changes) {
            var next = rows.slice()
            next[index] = Object.assign({}, next[index], changes)
            rows = next
        }

        function add(msg) {
            var row = { "m_ipaddr": "", "m_modelname": "", "m_nickname": "", "m_f_virtual_device": false,
                        "m_f_passwd_valid": false, "m_f_zombie": false, "m_f_selected": false,
                        "m_f_tcpinitializing": false, "m_passwd": dataSettings.autoLoginPassword }
            for (var key in msg)
                if (key.indexOf("m_") === 0)
                    row[key] = msg[key]
            if (row.m_f_virtual_device)
                row.m_passwd = ""
            var next = rows.slice()
            // The virtual device stays last.
            if (next.length > 0 && next[next.length - 1].m_f_virtual_device)
                next.splice(next.length - 1, 0, row)
            else
                next.push(row)
            rows = next
        }

        function changeSelect(arg_ipaddr) {
            var index = indexOf(arg_ipaddr)
            if (index < 0 || arg_ipaddr === m_selectedIpaddr)
                return
            var row = rows[index]
            if (!row.m_f_passwd_valid)
                return
            showWorking("ALLGET")
            clearGroup()
            var previous = indexOf(m_selectedIpaddr)
            if (previous >= 0)
                update(previous, { "m_f_selected": false })
            m_selectedIpaddr = arg_ipaddr
            update(index, { "m_f_selected": true, "m_f_tcpinitializing": true })
            udpyk.selectDevice(row.m_ipaddr, row.m_passwd)
        }

        function leaveSelected() {
            mu.setVisible(false)
            mu.unSelectedTab()
            ms.clearMsloader()
            clearAllWorking()
        }

        function takeMessage(msg) {
            var index = indexOf(msg.m_ipaddr)
            var selected = msg.m_f_selected_one === true
                           || (msg.m_ipaddr !== undefined && msg.m_ipaddr === m_selectedIpaddr)
            var info = msg.additionalInfo === undefined ? "" : String(msg.additionalInfo)
            var selectedIndex = indexOf(m_selectedIpaddr)
            if (selected) {
                if (msg.message === "YKNOTICE_CB_SELECTED_ONE_LOGOUT") {
                    if (selectedIndex >= 0)
                        update(selectedIndex, { "m_f_selected": false })
                    m_selectedIpaddr = ""
                    leaveSelected()
                    if (info !== "")
                        messageScreenLoader.showMessage(info)
                    return
                }
                if (msg.message === "YKNOTICE_CB_TCPERROR") {
                    leaveSelected()
                    if (selectedIndex >= 0)
                        update(selectedIndex, { "m_f_selected": false })
                    messageScreenLoader.showMessage("TCP ERROR\n\n" + info)
                } else if (msg.message === "YKNOTICE_CB_COMMAND_TIMEOUT") {
                    udpyk.closeDevice("Command Timeout.")
                } else if (msg.message === "YKNOTICE_CB_PRIORITY_FREE") {
                    if (selectedIndex >= 0 && rows[selectedIndex].m_f_tcpinitializing)
                        systemKH3P.getControl()
                }
            }
            index = indexOf(msg.m_ipaddr)
            if (index < 0)
                return
            if (msg.message === "YKNOTICE_CB_TCPINITCOMPLETED") {
                update(index, { "m_f_passwd_valid": true, "m_f_tcpinitializing": false })
            } else if (msg.message === "YKNOTICE_CB_TCPINITLOGINFAILED"
                       || msg.message === "YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED") {
                update(index, { "m_f_passwd_valid": false, "m_f_tcpinitializing": false })
            } else if (msg.message === "YKNOTICE_CB_TCPINIT_ALLGET") {
                update(index, { "m_f_passwd_valid": true, "m_f_tcpinitializing": false, "m_f_selected": true })
                m_selectedIpaddr = msg.m_ipaddr
                mu.setVisible(true)
                if (mu.m_tabtext === "PRESET")
                    presetyk.initialize()
            } else if (msg.message === "YKNOTICE_CB_TCPERROR" || msg.message === "YKNOTICE_CB_COMMAND_TIMEOUT") {
                update(index, { "m_f_tcpinitializing": false })
            } else if (msg.message === "YKNOTICE_CB_PASSWORD_CHANGE") {
                update(index, { "m_passwd": info })
            }
        }

        function takeNode(json) {
            var msg
            try {
                msg = JSON.parse(json)
            } catch (e) {
                return
            }
            if (!msg || typeof msg !== "object")
                return
            var index = indexOf(msg.m_ipaddr)
            if (msg.action === "ulv_add") {
                add(msg)
            } else if (msg.action === "ulv_update" && index >= 0) {
                var changes = {}
                for (var key in msg)
                    if (key.indexOf("m_") === 0 && msg[key] !== rows[index][key])
                        changes[key] = msg[key]
                update(index, changes)
            } else if (msg.action === "ulv_remove" && index >= 0) {
                var next = rows.slice()
                next.splice(index, 1)
                rows = next
                if (msg.m_ipaddr === m_selectedIpaddr)
                    m_selectedIpaddr = ""
            } else if (msg.action === "ulv_message") {
                takeMessage(msg)
            }
        }

        Connections {
            target: udpyk
            function onToUiNode(arg_str_JSON) { udpListView.takeNode(arg_str_JSON) }
        }

        Column {
            y: 10 * ptSize
            spacing: 10 * ptSize
            Repeater {
                model: udpListView.rows
                delegate: Item {
                    objectName: "row_" + modelData.m_ipaddr
                    width: 85 * ptSize
                    height: 67 * ptSize

                    Image {
                        anchors.fill: parent
                        source: !modelData.m_f_passwd_valid ? "ykres/device_off.svg"
                              : modelData.m_f_selected ? "ykres/device_select.svg" : "ykres/device_on.svg"
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: modelData.m_f_virtual_device === true
                        color: "#9a9a3c"
                    }
                    Text {
                        x: 2 * ptSize
                        width: parent.width - 4 * ptSize
                        text: modelData.m_nickname !== "" ? modelData.m_nickname : modelData.m_ipaddr
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.bold: true
                        font.pixelSize: 12 * ptSize
                        color: modelData.m_f_selected ? "white" : "black"
                    }
                    Text {
                        x: 2 * ptSize
                        y: 22 * ptSize
                        width: parent.width - 4 * ptSize
                        text: modelData.m_modelname
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11 * ptSize
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: modelData.m_f_tcpinitializing === true
                        color: "#80282828"
                    }
                    Rectangle {
                        anchors.fill: parent
                        visible: modelData.m_f_zombie === true
                        color: "#80382828"
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !modelData.m_f_tcpinitializing && !modelData.m_f_zombie
                        onClicked: udpListView.changeSelect(modelData.m_ipaddr)
                    }
                }
            }
        }
    }
}
