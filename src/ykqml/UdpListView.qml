import QtQuick 2.15
import QtQml.Models 2.15

// The device list: one UdpDevice per device "udpyk" announces, the handling
// of its messages, and the selection of the device under control.
Item {
    id: list
    objectName: "udpListView"

    property string m_selectedIpaddr: ""
    property var m_selectedObject: undefined
    property bool m_wide: true
    // While set, taps on rows are ignored.
    property bool m_sgr_proof: false
    // The row whose password prompt is open.
    property string m_promptIpaddr: ""
    // The row waiting for the previous device to release control.
    property string m_releaseIpaddr: ""
    // The operator is choosing this row: a full list keeps it.
    readonly property string m_heldIpaddr: m_promptIpaddr !== "" ? m_promptIpaddr : m_releaseIpaddr
    onM_heldIpaddrChanged: udpyk.holdRow(m_heldIpaddr)
    // A selection runs from its login call until the device is ready or
    // refuses it.
    property string m_pendingIpaddr: ""
    // Set while a login call runs: the previous device's logout arrives
    // inside it and is no end of the new selection.
    property bool m_selecting: false
    // The device of the selected connection, from its login call until the
    // selection ends, whether or not its row is listed; and the password it
    // was opened with. A notice of that connection's close may come without
    // an address.
    property string m_connectedIpaddr: ""
    property string m_connectedPasswd: ""
    readonly property int count: rows.count

    signal collapseRequested()
    signal virtualDeviceClosed()

    function rowAt(index) { return rows.get(index) }

    function indexOf(ipaddr) {
        for (var i = 0; i < rows.count; ++i)
            if (rows.get(i).m_ipaddr === ipaddr)
                return i
        return -1
    }

    function rowFor(ipaddr) {
        var i = indexOf(ipaddr)
        return i < 0 ? null : rows.get(i)
    }

    function autoPassword(row) {
        return row.m_f_virtual_device ? "" : dataSettings.autoLoginPassword
    }

    // Every "m_" key of a list message lands on the row property of that
    // name; a key the row does not have is left out.
    function copyKeys(row, msg) {
        for (var key in msg) {
            if (!key.startsWith("m_") || !(key in row))
                continue
            var value = msg[key]
            if (typeof value === "boolean" && key === "m_f_virtual_device")
                value = value ? 1 : 0
            if (row[key] !== value)
                row[key] = value
        }
    }

    function add(msg) {
        var index = rows.count
        // The virtual device stays last.
        if (index > 0 && rows.get(index - 1).m_f_virtual_device)
            --index
        rows.insert(index, rowComponent.createObject(column, { "udpList": list }))
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.get(i)
            if (!row.m_f_new)
                continue
            row.m_f_new = false
            copyKeys(row, msg)
            if (row.m_ipaddr === m_connectedIpaddr) {
                takeBackSelection(row)
                return
            }
            row.m_passwd = autoPassword(row)
            udpyk.testLoginDevice(row.m_ipaddr, row.m_passwd)
            return
        }
    }

    // The selected device's row is back: it shows the selection's state
    // instead of testing a login beside it.
    function takeBackSelection(row) {
        row.m_passwd = m_connectedPasswd
        if (m_pendingIpaddr === row.m_ipaddr)
            return
        row.m_f_passwd_valid = true
        row.m_f_tcpinitializing = false
        selectRow(row)
    }

    // The row shown as the device under control, or none.
    function selectRow(row) {
        if (m_selectedObject && m_selectedObject !== row)
            m_selectedObject.m_f_selected = false
        if (row)
            row.m_f_selected = true
        m_selectedObject = row ? row : undefined
        m_selectedIpaddr = row ? row.m_ipaddr : ""
    }

    function remove(ipaddr) {
        var index = indexOf(ipaddr)
        if (index < 0)
            return
        var row = rows.get(index)
        // No row is shown selected; the selected connection and its login
        // go on, and their end still reaches the list.
        if (row === m_selectedObject || ipaddr === m_selectedIpaddr) {
            m_selectedObject = undefined
            m_selectedIpaddr = ""
        }
        // Its release wait ends with it.
        if (row.releaceControlTimer.running) {
            m_sgr_proof = false
            m_releaseIpaddr = ""
        }
        rows.remove(index)
        row.destroy()
    }

    // The device under control is gone: its tabs, its page and every
    // screen opened for it close.
    function leaveDevice() {
        closeDeviceScreens()
        mu.setVisible(false)
        mu.unSelectedTab()
        ms.clearMsloader()
        clearAllWorking()
    }

    // The one way a selection's login is given up: its row, if listed, is
    // neither busy nor selected any more.
    function dropPending() {
        var pending = rowFor(m_pendingIpaddr)
        if (pending) {
            pending.m_f_tcpinitializing = false
            pending.m_f_selected = false
        }
        m_pendingIpaddr = ""
    }

    // The selected connection is over: no device is under control, the
    // login waited for is over and rows take taps again. A wait for a
    // release ends at the next tick, and that row's selection goes on.
    function endSelection() {
        dropPending()
        selectRow(null)
        m_connectedIpaddr = ""
        m_connectedPasswd = ""
        var releasing = false
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.get(i)
            if (row.releaceControlTimer.running) {
                row.m_f_controlReleacing = false
                releasing = true
            }
        }
        m_sgr_proof = releasing
    }

    function relogin() {
        for (var i = 0; i < rows.count; ++i) {
            var row = rows.get(i)
            if (row.m_f_tcpinitializing)
                continue
            row.m_f_tcpinitializing = true
            row.m_f_passwd_valid = false
            row.m_passwd = autoPassword(row)
            udpyk.testLoginDevice(row.m_ipaddr, row.m_passwd)
        }
    }

    function message(msg) {
        var notice = msg.message
        var ipaddr = msg.m_ipaddr === undefined ? "" : String(msg.m_ipaddr)
        var info = msg.additionalInfo === undefined ? "" : String(msg.additionalInfo)
        if (notice === "YKNOTICE_CB_RELOGIN") {
            relogin()
            return
        }

        var selectedOne = msg.m_f_selected_one === true
        if (selectedOne || (ipaddr !== "" && ipaddr === m_selectedIpaddr)) {
            if (notice === "YKNOTICE_CB_TCPDISCONNECTED") {
                if (m_selectedObject)
                    m_selectedObject.m_f_tcpclosing = false
                // A close the list asked for carries no address.
                var closed = rowFor(m_connectedIpaddr)
                if (closed)
                    closed.m_f_tcpclosing = false
            } else if (notice === "YKNOTICE_CB_SELECTED_ONE_LOGOUT") {
                // Inside a login call it is the previous device's: the new
                // login goes on.
                if (m_selecting)
                    selectRow(null)
                else
                    endSelection()
                leaveDevice()
                if (info !== "")
                    messageScreenLoader.showMessage(info)
                return
            } else if (notice === "YKNOTICE_CB_TCPERROR" && m_connectedIpaddr !== "") {
                // Whether or not its row is still listed. Once a refused
                // selection was given up, the end of its connection is no
                // news.
                leaveDevice()
                endSelection()
                messageScreenLoader.showMessage("TCP ERROR\n\n" + info)
            } else if (notice === "YKNOTICE_CB_COMMAND_TIMEOUT") {
                udpyk.closeDevice("Command Timeout.")
            } else if (notice === "YKNOTICE_CB_PRIORITY_FREE") {
                // A freshly selected device whose control is free is taken,
                // whether or not its row is still listed.
                if (selectedOne && m_pendingIpaddr !== "" && m_pendingIpaddr === m_connectedIpaddr)
                    systemKH3P.getControl()
            } else if (notice === "YKNOTICE_CB_TCPINIT_ALLGET") {
                // The device is ready, whether or not its row is listed now:
                // its whole page shows, and its row, if any, is selected.
                m_sgr_proof = false
                m_pendingIpaddr = ""
                if (ipaddr !== "")
                    m_connectedIpaddr = ipaddr
                selectRow(rowFor(m_connectedIpaddr))
                mu.setVisible(true)
                if (mu.m_tabtext === "PRESET")
                    presetyk.initialize()
            } else if (selectedOne && m_pendingIpaddr !== ""
                       && (notice === "YKNOTICE_CB_TCPINITLOGINFAILED"
                           || notice === "YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED")) {
                // A refused selection gives the interface back.
                workinkScreenLoader.hide("ALLGET")
                endSelection()
                m_sgr_proof = false
                messageScreenLoader.showMessage(notice === "YKNOTICE_CB_TCPINITLOGINFAILED"
                                                ? "LOGIN FAILED" : "ANOTHER USER ALREADY CONNECTED")
            }
        }

        if (notice === "YKNOTICE_CB_PASSWORD_CHANGE" && ipaddr !== "" && ipaddr === m_connectedIpaddr)
            m_connectedPasswd = info
        if (notice === "YKNOTICE_CB_PRIORITY_FREE")
            for (var i = 0; i < rows.count; ++i)
                rows.get(i).m_f_controlReleacing = false
        var row = rowFor(ipaddr)
        if (!row)
            return
        if (notice === "YKNOTICE_CB_TCPDISCONNECTED") {
            row.m_f_tcpclosing = false
        } else if (notice === "YKNOTICE_CB_TCPINITCOMPLETED") {
            row.m_f_passwd_valid = true
            row.m_f_tcpinitializing = false
        } else if (notice === "YKNOTICE_CB_TCPINITLOGINFAILED") {
            m_sgr_proof = false
            row.m_f_passwd_valid = false
            row.m_f_tcpclosing = true
            row.m_f_tcpinitializing = false
        } else if (notice === "YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED") {
            m_sgr_proof = false
            row.m_f_passwd_valid = false
            row.m_f_tcpinitializing = false
        } else if (notice === "YKNOTICE_CB_TCPINIT_ALLGET") {
            row.m_f_passwd_valid = true
            row.m_f_tcpinitializing = false
        } else if (notice === "YKNOTICE_CB_TCPERROR") {
            m_sgr_proof = false
            row.m_f_tcpinitializing = false
        } else if (notice === "YKNOTICE_CB_COMMAND_TIMEOUT") {
            row.m_f_tcpinitializing = false
        } else if (notice === "YKNOTICE_CB_PASSWORD_CHANGE") {
            row.m_passwd = info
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
        if (msg.action === "ulv_add") {
            add(msg)
        } else if (msg.action === "ulv_update") {
            var row = rowFor(msg.m_ipaddr)
            if (row)
                copyKeys(row, msg)
        } else if (msg.action === "ulv_remove") {
            remove(msg.m_ipaddr)
        } else if (msg.action === "ulv_message") {
            message(msg)
        }
    }

    // A tap on a row.
    function tap(row) {
        if (m_sgr_proof || row.m_f_selected)
            return
        m_sgr_proof = true
        // This controller holds the device now selected: let it go first.
        // Once that device is gone, there is nothing to let go.
        if (m_connectedIpaddr !== "" && systemKH3P.id === systemKH3P.myId) {
            systemKH3P.releaceControl()
            m_releaseIpaddr = row.m_ipaddr
            row.startRelease()
            return
        }
        changeSelect(row.m_ipaddr)
    }

    // The row's release wait is over, confirmed or not.
    function releaseDone(row) {
        m_sgr_proof = true
        // Its prompt or its selection keeps the row from here on.
        changeSelect(row.m_ipaddr)
        if (m_releaseIpaddr === row.m_ipaddr)
            m_releaseIpaddr = ""
    }

    function changeSelect(arg_ipaddr) {
        collapseRequested()
        var row = rowFor(arg_ipaddr)
        if (!row) {
            m_sgr_proof = false
            return
        }
        if (row.m_f_selected) {
            m_sgr_proof = false
            return
        }
        if (!row.m_f_passwd_valid) {
            m_promptIpaddr = row.m_ipaddr
            manualLoginScreenLoader.m_text = row.m_title
            // Nothing typed for another device is offered to this one.
            manualLoginScreenLoader.m_data = ""
            manualLoginScreenLoader.m_callback_item = list
            manualLoginScreenLoader.active = true
            return
        }
        showWorking("ALLGET")
        clearGroup()
        m_selectedIpaddr = arg_ipaddr
        if (m_selectedObject)
            m_selectedObject.m_f_selected = false
        row.m_f_selected = true
        row.m_f_tcpinitializing = true
        takePending(row)
        login(row)
        // The previous device's logout inside the call cleared the busy
        // screen and the address; the new login still needs both.
        if (m_pendingIpaddr === arg_ipaddr) {
            m_selectedIpaddr = arg_ipaddr
            m_selectedObject = row
            showWorking("ALLGET")
        }
    }

    // Answers of the password prompt.
    function ok() {
        var row = rowFor(m_promptIpaddr)
        m_promptIpaddr = ""
        if (!row) {
            m_sgr_proof = false
            return
        }
        // The groups of the device before are no groups of this one.
        clearGroup()
        row.m_passwd = manualLoginScreenLoader.m_data
        row.m_f_tcpinitializing = true
        takePending(row)
        login(row)
    }

    // The row's selection takes over from one still waiting for its device,
    // whose login is given up with it.
    function takePending(row) {
        if (m_pendingIpaddr !== row.m_ipaddr)
            dropPending()
        m_pendingIpaddr = row.m_ipaddr
    }

    function login(row) {
        var before = rowFor(m_connectedIpaddr)
        m_connectedIpaddr = ""
        m_selecting = true
        udpyk.selectDevice(row.m_ipaddr, row.m_passwd)
        m_selecting = false
        // The call closed the connection before: no row waits for its close.
        if (before)
            before.m_f_tcpclosing = false
        m_connectedIpaddr = row.m_ipaddr
        m_connectedPasswd = row.m_passwd
    }

    function cancel() {
        m_promptIpaddr = ""
        m_sgr_proof = false
    }

    function closeVirtual() {
        udpyk.deleteVirtualRP53()
        virtualDeviceClosed()
    }

    Connections {
        target: udpyk
        function onToUiNode(arg_str_JSON) { list.takeNode(arg_str_JSON) }
    }

    ObjectModel { id: rows }

    Component {
        id: rowComponent
        UdpDevice {}
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column
            Repeater { model: rows }
        }
    }
}
