import QtQuick 2.15
import QtQuick.Window 2.15
import "ykqml"

// The one window: letter-boxes the 1024 x 748 design, holds the state every
// screen reads by name, the overlay loaders and the control pop-ups.
Window {
    id: mainWindow
    objectName: "mainWindow"
    title: "KELDRON"
    color: "black"
    visible: !isEnabledSplash
    width: 1024
    height: 748
    minimumWidth: 768
    minimumHeight: 561

    // Design unit and letter-box.
    readonly property bool f_yokonaga: width / height > 1024 / 748
    readonly property real appWidth: f_yokonaga ? height * 1024 / 748 : width
    readonly property real appHeight: f_yokonaga ? height : width * 748 / 1024
    readonly property real ptSize: appHeight / 748
    readonly property real ptNoWide: width * 748 < height * 1024 ? width / 1024 : height / 748

    // The selected device's model.
    readonly property string g_devicename: systemKH3P.deviceName
    readonly property bool g_f_vr7k: g_devicename.startsWith("VR-7K")
    readonly property bool g_f_vr5k: g_devicename.startsWith("VR-5K")
    readonly property bool g_f_vq7k: g_devicename.startsWith("VQ-7K")
    readonly property bool g_f_zn7k: g_devicename.startsWith("ZN-7K")
    readonly property bool g_f_rp53n: g_devicename.startsWith("RP-53N")
    readonly property bool g_f_virtual_device: udpyk.virtualDevice
    readonly property bool g_f_hasGpi: systemKH3P.hasGpi
    property bool g_f_debugmode: false
    property bool g_f_meter_enable: true
    property bool g_f_meter_random: false

    // Strip counts; the rate is in Hz, so 50000 separates single from double rate.
    readonly property bool singleRate: systemKH3P.samplingRate < 50000
    readonly property int g_num_aesin_strip: g_f_zn7k ? (singleRate ? 4 : 2) : 0
    readonly property int g_num_aesout_strip: g_f_zn7k ? (singleRate ? 4 : 2) : 0
    readonly property int g_num_input_strip: g_f_zn7k ? g_num_aesin_strip : systemKH3P.inanlg
    readonly property int g_num_output_strip: g_f_zn7k ? g_num_aesout_strip : systemKH3P.outanlg
    readonly property int g_num_mix_strip: 4
    readonly property int g_num_input_dante: singleRate ? 4 : (g_f_vq7k ? 4 : (g_f_vr5k ? 2 : 0))
    readonly property int g_num_output_dante: singleRate ? 4 : (g_f_vr7k ? 4 : (g_f_vr5k ? 2 : 0))
    readonly property int analogInputCount: g_num_input_strip
    readonly property int outputCount: g_num_output_strip
    readonly property int areaCount: 4
    readonly property int areaVolumeCount: 4

    // Remembered between page switches and openings.
    property bool g_tab_isComp: true
    property bool g_tab_isEq: true
    property int g_mixer_selected_index_saved: 0
    property string g_dbtext_color: "white"
    readonly property bool isWide: false

    // Shared colours.
    readonly property color enableBlue: "#41ccff"
    readonly property color disableGray: "#828282"
    readonly property color enableBlue_pressed: "#21acdf"
    readonly property color disableGray_pressed: "#626262"
    readonly property Gradient meterGradient: Gradient {
        GradientStop { position: 0.12; color: "#f4ff0b" }
        GradientStop { position: 0.3; color: "#00d700" }
    }
    readonly property Gradient meterBackgroundGradient: Gradient {
        GradientStop { position: 0.12; color: "#494c03" }
        GradientStop { position: 0.3; color: "#004000" }
    }

    // Trim entry: -10.0..10.0 (line), 0.0..36.5 and 0.0..33.0 (mic), in 0.5 steps.
    readonly property RegularExpressionValidator vLine: RegularExpressionValidator {
        regularExpression: /(10\.0|[0-9]\.[05]|\-10\.0|\-[0-9]\.[05])?/
    }
    readonly property RegularExpressionValidator vMic2D: RegularExpressionValidator {
        regularExpression: /(0\.0|[0-9]\.[05]|[012][0-9]\.[05]|3[0-6]\.[05])?/
    }
    readonly property RegularExpressionValidator vMic4D: RegularExpressionValidator {
        regularExpression: /(0\.0|[0-9]\.[05]|[012][0-9]\.[05]|3[012]\.[05]|33\.0)?/
    }

    // Fader groups of the pages.
    property alias inputModel: inputModel
    property alias outputModel: outputModel
    property alias mixerModel1: mixerModel1
    property alias mixerModel2: mixerModel2
    property alias mixerModel3: mixerModel3
    property alias mixerModel4: mixerModel4
    GroupModel { id: inputModel; rows: 4 }
    GroupModel { id: outputModel; rows: 4 }
    GroupModel { id: mixerModel1; rows: 8 }
    GroupModel { id: mixerModel2; rows: 8 }
    GroupModel { id: mixerModel3; rows: 8 }
    GroupModel { id: mixerModel4; rows: 8 }

    property alias alias_hu: hu

    // The edit right: this controller holds control, or nobody does.
    readonly property bool g_f_editRight: systemKH3P.id === systemKH3P.myId || systemKH3P.id === ""

    // Asked at every press that sends an edit: without the edit right
    // nothing is sent and the control request pop-up offers to ask for it.
    function editAllowed() {
        if (g_f_editRight)
            return true
        requestPopup.open()
        return false
    }

    function showWorking(key) {
        workinkScreenLoader.show(key)
    }

    function clearAllWorking() {
        workinkScreenLoader.hideAll()
        mixSettingLoader.active = false
    }

    // The device under control is gone: nothing opened for it stays open.
    // An entry or question stays only when it answers to something of the
    // window (the browser's address entry), not to a page or the mix bus
    // screen, which go with the device.
    function closeDeviceScreens() {
        var overlays = [textInputScreenLoader, confirmScreenLoader]
        for (var i = 0; i < overlays.length; ++i) {
            var forDevice = !overlays[i].m_callback_item
            for (var p = overlays[i].m_callback_item; p && !forDevice; p = p.parent)
                forDevice = p === ms || p === mixSettingLoader
            if (overlays[i].active && forDevice)
                overlays[i].active = false
        }
        mixSettingLoader.active = false
        requestPopup.close()
        requestFromAnotherDevicePopup.close()
        afterRequestPopupCloseTimer.stop()
        afterRequestPopup.close()
    }

    function clearGroup() {
        var models = [inputModel, outputModel, mixerModel1, mixerModel2, mixerModel3, mixerModel4]
        for (var m = 0; m < models.length; ++m)
            for (var i = 0; i < models[m].count; ++i)
                models[m].setProperty(i, "group", false)
    }

    Timer {
        id: addVirtualDeviceTimer
        objectName: "addVirtualDeviceTimer"
        interval: timing.startDelayMs
        onTriggered: {
            udpyk.addTestTarget()
            hu.alias_UdpListView.changeSelect("127.0.0.8")
        }
    }

    Connections {
        target: udpyk
        function onToUiInform(arg_act, arg_data) {
            if (arg_act === "YKNOTICE_CB_UIMESSAGE") {
                messageScreenLoader.showMessage(arg_data)
            } else if (arg_act === "YKNOTICE_CB_UISHOWBUSY") {
                workinkScreenLoader.show(arg_data)
            } else if (arg_act === "YKNOTICE_CB_UIHIDEBUSY") {
                workinkScreenLoader.hide(arg_data)
            } else if (arg_act === "YKNOTICE_CB_TCPINIT_ALLGET") {
                comm.requestMeter(g_f_meter_enable)
                ms.requestMeter(ms.msloader.m_ldr)
                udpyk.kickVirtualDevice()
                exportedFile.setVirtualDevice(g_f_virtual_device)
                presetyk.setVirtualDevice(g_f_virtual_device)
                mu.initMu()
            }
        }
    }

    Connections {
        target: systemKH3P
        function onSig_requestPrioriry(atg_str_requestFrom) {
            requestFromAnotherDevicePopup.requester = atg_str_requestFrom
            requestFromAnotherDevicePopup.open()
        }
        // The device's answer; a login's reset of the response is none.
        function onControlAnswered(granted) {
            afterRequestPopup.sequence = granted ? 1 : 2
            afterRequestPopupCloseTimer.restart()
        }
    }

    Component.onCompleted: {
        udpyk.onCompletedQml()
        addVirtualDeviceTimer.start()
    }

    // No logout: the device keeps its state; only the virtual device is told.
    onClosing: comm.directMessageToVTCP("STOP_TIMER", "")

    Rectangle {
        id: content
        objectName: "content"
        x: (mainWindow.width - appWidth) / 2
        y: (mainWindow.height - appHeight) / 2
        width: appWidth
        height: appHeight
        color: "black"
        clip: true

        Item {
            id: tabArea
            objectName: "tabArea"
            width: 93 * ptSize
            height: 70 * ptSize
        }

        Ms {
            id: ms
            objectName: "ms"
            x: 93 * ptSize
            y: 70 * ptSize
            width: content.width - x
            height: content.height - y
        }

        Mu {
            id: mu
            objectName: "mu"
            x: 100 * ptSize
            width: content.width - x
            height: 70 * ptSize
            m_migi_shita: ms
            visible: m_f_visible && !ms.m_msinput_setting_active && !ms.m_msoutput_setting_active
        }

        Hu {
            id: hu
            objectName: "hu"
            height: content.height
            visible: !ms.m_msinput_setting_active && !ms.m_msoutput_setting_active
        }

        Loader {
            id: mixSettingLoader
            objectName: "mixSettingLoader"
            anchors.fill: parent
            active: false
            property int currentMixNumber: 0
            readonly property int mixCount: g_num_mix_strip
            source: "MixerSetting.qml"
        }

        Loader {
            id: gpiScreenLoader
            objectName: "gpiScreenLoader"
            anchors.fill: parent
            active: false
            source: "ykqml/GpiScreen.qml"
        }

        Loader {
            id: deviceManagerLoader
            objectName: "deviceManagerLoader"
            anchors.fill: parent
            active: false
            source: "ykqml/HuDeviceManagement.qml"
        }

        Loader {
            id: messageScreenLoader
            objectName: "messageScreenLoader"
            anchors.fill: parent
            active: false
            property string m_text: ""
            source: "ykqml/MessageScreen.qml"

            function showMessage(text) {
                m_text = text
                active = true
            }
        }

        Loader {
            id: confirmScreenLoader
            objectName: "confirmScreenLoader"
            anchors.fill: parent
            active: false
            property string m_text: ""
            property var m_callback_item
            source: "ykqml/ConfirmScreen.qml"
        }

        Loader {
            id: textInputScreenLoader
            objectName: "textInputScreenLoader"
            anchors.fill: parent
            active: false
            property string m_text: ""
            property string m_data: ""
            property int m_maxlength: 16
            property var m_callback_item
            source: "ykqml/TextInputScreen.qml"
            // Each opener gets the default limit unless it sets its own.
            onActiveChanged: if (!active) m_maxlength = 16
        }

        Loader {
            id: manualLoginScreenLoader
            objectName: "manualLoginScreenLoader"
            anchors.fill: parent
            active: false
            property string m_text: ""
            property string m_data: ""
            property var m_callback_item
            source: "ykqml/ManualLoginScreen.qml"
        }

        Loader {
            id: workinkScreenLoader
            objectName: "workinkScreenLoader"
            anchors.fill: parent
            active: false
            property var m_working: ({})
            source: "ykqml/WorkingScreen.qml"

            function anyBusy() {
                for (var key in m_working)
                    if (m_working[key])
                        return true
                return false
            }
            function show(key) {
                var busy = Object.assign({}, m_working)
                busy[key] = true
                m_working = busy
                active = true
            }
            function hide(key) {
                var busy = Object.assign({}, m_working)
                busy[key] = false
                m_working = busy
                if (!anyBusy())
                    active = false
            }
            function hideAll() {
                m_working = ({})
                active = false
            }
        }

        Loader {
            id: bplogScreenLoader
            objectName: "bplogScreenLoader"
            anchors.fill: parent
            active: false
            source: "ykqml/BPLogScreen.qml"
        }

        // Made when the virtual device is first selected.
        ShownLoader {
            visible: g_f_virtual_device
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 10 * ptSize
            anchors.rightMargin: 10 * ptSize
            sourceComponent: Text {
                objectName: "watermark"
                text: isIos ? "DEMO MODE" : "OFFLINE EDITOR"
                textFormat: Text.PlainText
                color: "#50ffffff"
                font.pixelSize: 40 * ptSize
                font.weight: Font.Medium
            }
        }
    }

    // While a field is edited, the first click anywhere only ends the edit.
    MouseArea {
        id: focusRobber
        objectName: "focusRobber"
        anchors.fill: parent
        visible: false
        property var victim: null
        onPressed: {
            if (victim) {
                // An edit held while the window was away ends here too.
                if (victim.m_f_held)
                    victim.forceActiveFocus()
                victim.focus = false
            }
            focusSink.forceActiveFocus()
            victim = null
            visible = false
        }
        onWheel: wheel.accepted = true
    }

    Item {
        id: focusSink
    }

    // The three control pop-ups are made when first opened.
    LazyPopup {
        id: requestFromAnotherDevicePopup
        objectName: "requestFromAnotherDevicePopup"
        property string requester: ""
        host: mainWindow
        source: "ykqml/RequestFromAnotherDevicePopup.qml"
    }

    LazyPopup {
        id: requestPopup
        objectName: "requestPopup"
        host: mainWindow
        source: "ykqml/RequestPopup.qml"
    }

    LazyPopup {
        id: afterRequestPopup
        objectName: "afterRequestPopup"
        property int sequence: 0
        readonly property var messageList: ["Requesting...", "Control Allowed", "Control Denied"]
        host: mainWindow
        source: "ykqml/AfterRequestPopup.qml"
    }

    Timer {
        id: afterRequestPopupCloseTimer
        objectName: "afterRequestPopupCloseTimer"
        interval: timing.popupCloseMs
        onTriggered: afterRequestPopup.close()
    }
}
