import QtQuick 2.15
import QtQuick.Window 2.15

// First cut of the main window: the start-up calls and the device list's
// bookkeeping, without the screens.
Window {
    id: mainWindow
    visible: !isEnabledSplash
    width: 1280
    height: 800
    title: "KELMARA"
    color: "#202020"

    property var rows: ({})
    property string selectedIpaddr: ""
    property string lastMessage: ""
    property var busyKeys: []

    function changeSelect(ipaddr) {
        var row = rows[ipaddr]
        if (!row || ipaddr === selectedIpaddr)
            return
        if (!row.m_f_passwd_valid) {
            console.log("changeSelect", ipaddr, "needs a password")
            return
        }
        showBusy("ALLGET")
        selectedIpaddr = ipaddr
        udpyk.selectDevice(row.m_ipaddr, row.m_passwd)
    }

    function showBusy(key) {
        if (busyKeys.indexOf(key) < 0)
            busyKeys = busyKeys.concat([key])
    }

    function hideBusy(key) {
        busyKeys = busyKeys.filter(function (k) { return k !== key })
    }

    function takeNode(json) {
        var msg = JSON.parse(json)
        var row = rows[msg.m_ipaddr]
        if (msg.action === "ulv_add") {
            row = { m_passwd: dataSettings.autoLoginPassword, m_f_passwd_valid: false }
            for (var key in msg)
                if (key.indexOf("m_") === 0)
                    row[key] = msg[key]
            rows[msg.m_ipaddr] = row
        } else if (msg.action === "ulv_update" && row) {
            for (var k in msg)
                if (k.indexOf("m_") === 0)
                    row[k] = msg[k]
        } else if (msg.action === "ulv_remove") {
            delete rows[msg.m_ipaddr]
            if (msg.m_ipaddr === selectedIpaddr)
                selectedIpaddr = ""
        } else if (msg.action === "ulv_message" && row) {
            if (msg.message === "YKNOTICE_CB_TCPINITCOMPLETED" || msg.message === "YKNOTICE_CB_TCPINIT_ALLGET")
                row.m_f_passwd_valid = true
            else if (msg.message === "YKNOTICE_CB_TCPINITLOGINFAILED"
                     || msg.message === "YKNOTICE_CB_ANOTHERUSERALREADYCONNECTED")
                row.m_f_passwd_valid = false
            else if (msg.message === "YKNOTICE_CB_PASSWORD_CHANGE")
                row.m_passwd = msg.additionalInfo
        }
    }

    Timer {
        id: addVirtualDevice
        interval: 100
        onTriggered: {
            udpyk.addTestTarget()
            mainWindow.changeSelect("127.0.0.8")
        }
    }

    Connections {
        target: udpyk
        function onToUiNode(arg_str_JSON) { mainWindow.takeNode(arg_str_JSON) }
        function onToUiInform(arg_act, arg_data) {
            if (arg_act === "YKNOTICE_CB_UIMESSAGE") {
                mainWindow.lastMessage = arg_data
            } else if (arg_act === "YKNOTICE_CB_UISHOWBUSY") {
                mainWindow.showBusy(arg_data)
            } else if (arg_act === "YKNOTICE_CB_UIHIDEBUSY") {
                mainWindow.hideBusy(arg_data)
            } else if (arg_act === "YKNOTICE_CB_TCPINIT_ALLGET") {
                comm.requestMeter(true)
                udpyk.kickVirtualDevice()
            }
        }
    }

    Component.onCompleted: {
        udpyk.onCompletedQml()
        addVirtualDevice.start()
    }

    onClosing: comm.directMessageToVTCP("STOP_TIMER", "")
}
