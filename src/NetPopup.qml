import QtQuick 2.15
import QtQuick.Controls 2.15
import "ykqml"

// Network editor of the settings page: open with open(). Reads by name the
// page's edit right `priority` and its confirmation pop-up `netPopup2`.
Popup {
    id: netPopup

    // 0 the Dante network, 1 the control network; kept between openings.
    property int tabIndex: 0

    // The lists' values live here, loaded on every opening: the secondary
    // addressing keeps its own value even while its list is empty (switched).
    property int editSwitch: -1
    property int editPriDhcp: -1
    property int editSecDhcp: -1
    property int editDhcp: -1
    readonly property bool redundant: editSwitch === 1

    // A list value the device reported or the operator chose; -1 is neither.
    function chosen(index) {
        return index === 0 || index === 1
    }

    // Against what the device reported: a mode it has not is -1, as in load().
    readonly property bool danteChanged: editSwitch !== reportedMode(rp53nDante, "networkSwitch")
                                         || editPriDhcp !== reportedMode(rp53nDante, "dhcpPrimary")
                                         || priIp.m_value !== rp53nDante.staticIpPrimary
                                         || priSub.m_value !== rp53nDante.staticSubPrimary
                                         || editSecDhcp !== reportedMode(rp53nDante, "dhcpSecondary")
                                         || secIp.m_value !== rp53nDante.staticIpSecondary
                                         || secSub.m_value !== rp53nDante.staticSubSecondary
    readonly property bool controlChanged: editDhcp !== reportedMode(systemKH3P, "dhcp")
                                           || ctlIp.m_value !== systemKH3P.manualIp
                                           || ctlSub.m_value !== systemKH3P.manualSubnet
    // An edited address goes out only once it is whole: the apply reboots the
    // Dante module or moves the control network. Only the fields the chosen
    // addressing shows hold it back; each such field is marked.
    // A changed tab goes out only with every mode it carries known: a list
    // the device left without a value must be chosen first, and is marked.
    readonly property bool switchHeld: danteChanged && !chosen(editSwitch)
    readonly property bool priDhcpHeld: danteChanged && !chosen(editPriDhcp)
    readonly property bool secDhcpHeld: danteChanged && redundant && !chosen(editSecDhcp)
    readonly property bool dhcpHeld: controlChanged && !chosen(editDhcp)
    readonly property bool danteComplete: !priIp.m_held && !priSub.m_held && !secIp.m_held && !secSub.m_held
                                          && !switchHeld && !priDhcpHeld && !secDhcpHeld
    readonly property bool controlComplete: !ctlIp.m_held && !ctlSub.m_held && !dhcpHeld
    readonly property bool canApply: priority && (danteChanged || controlChanged) && danteComplete && controlComplete

    readonly property var boxes: [priIp, priSub, secIp, secSub, ctlIp, ctlSub]

    // A mode the device has reported, or -1.
    function reportedMode(model, property) {
        return model.reportedRevision >= 0 && model.reported(property) ? model[property] : -1
    }

    function load() {
        editSwitch = reportedMode(rp53nDante, "networkSwitch")
        editPriDhcp = reportedMode(rp53nDante, "dhcpPrimary")
        editSecDhcp = reportedMode(rp53nDante, "dhcpSecondary")
        editDhcp = reportedMode(systemKH3P, "dhcp")
        for (var i = 0; i < boxes.length; ++i)
            boxes[i].restore()
    }

    // Sends what the editors hold; the confirmation pop-up calls it too.
    function send() {
        if (danteChanged)
            rp53nDante.setDanteNetworkSettings(editSwitch, editPriDhcp, priIp.m_value, priSub.m_value,
                                               editSecDhcp, secIp.m_value, secSub.m_value)
        if (controlChanged)
            systemKH3P.setNetwork(ctlIp.m_value, ctlSub.m_value, editDhcp === 0)
    }

    function apply() {
        if (!canApply)
            return
        close()
        if (g_f_virtual_device) {
            send()
        } else {
            netPopup2.m_editor = netPopup
            netPopup2.open()
        }
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 510 * ptSize
    height: 480 * ptSize
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside
    padding: 0
    onAboutToShow: load()
    onAboutToHide: {
        for (var i = 0; i < boxes.length; ++i)
            boxes[i].m_field.focus = false
    }

    background: Rectangle {
        color: "white"
        radius: 8 * ptSize
        border.width: 1 * ptSize
        border.color: "black"
    }

    component NText: Text {
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        color: "black"
    }

    // A box that shows the address in use, or holds the static field.
    component AddressBox: Rectangle {
        id: box
        property string m_caption: ""
        property color m_captionColor: "black"
        property string m_current: ""
        property bool m_static: false
        // The address goes out even while its field is hidden.
        property bool m_carried: false
        property string m_stored: ""
        property bool m_keepFocusWhenEmpty: false
        property alias m_field: boxField
        // An empty text is no address: nothing reported, nothing typed.
        readonly property bool m_whole: boxField.text === m_stored && m_stored !== "" || boxField.acceptableInput
        // A shown field without a whole address holds APPLY back, and so does
        // a carried one with no address to send.
        readonly property bool m_held: m_static && !m_whole || m_carried && m_value === ""
        // What goes out: a hidden field's half-typed address never does.
        readonly property string m_value: m_whole ? boxField.text : m_stored
        // Until the operator types, the field follows the device's reports.
        function restore() {
            boxField.text = Qt.binding(function () { return box.m_stored })
        }
        width: 185 * ptSize
        height: 43 * ptSize
        radius: 3 * ptSize
        color: m_static ? "#DBDBDB" : "transparent"
        NText {
            visible: box.m_caption !== ""
            x: 6 * ptSize
            y: 2 * ptSize
            text: box.m_caption
            color: box.m_captionColor
            font.pixelSize: 13 * ptSize
        }
        NText {
            objectName: "current"
            visible: !box.m_static
            x: 6 * ptSize
            anchors.bottom: parent.bottom
            anchors.bottomMargin: box.m_caption !== "" ? 2 * ptSize : (box.height - height) / 2
            width: box.width - 12 * ptSize
            elide: Text.ElideRight
            text: box.m_current
            font.pixelSize: (box.m_caption !== "" ? 20 : 18) * ptSize
        }
        MouseArea {
            anchors.fill: parent
            onClicked: if (boxField.enabled) boxField.forceActiveFocus()
        }
        // Incomplete input may stand while typing; Enter on an empty field
        // and Escape put the stored address back.
        LimitedTextInput {
            id: boxField
            objectName: "field"
            visible: box.m_static
            enabled: box.m_static && priority
            x: 6 * ptSize
            anchors.bottom: parent.bottom
            anchors.bottomMargin: box.m_caption !== "" ? 2 * ptSize : (box.height - height) / 2
            width: box.width - 12 * ptSize
            m_maxlength: 15
            validator: RegularExpressionValidator {
                regularExpression: /^(([1-9]?[0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])\.){3}([1-9]?[0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])$/
            }
            inputMethodHints: Qt.ImhPreferNumbers
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: (box.m_caption !== "" ? 20 : 18) * ptSize
            color: "black"
            clip: true
            onActiveFocusChanged: if (activeFocus) selectAll()
            text: box.m_stored
            // Typed text stays the operator's: a report no longer replaces it.
            onTextEdited: text = text
            function enter() {
                if (text === "") {
                    box.restore()
                    if (box.m_keepFocusWhenEmpty)
                        return
                }
                focus = false
            }
            Keys.onReturnPressed: enter()
            Keys.onEnterPressed: enter()
            Keys.onEscapePressed: {
                box.restore()
                focus = false
            }
        }
        WakuTF {
            m_trg_visible: boxField
        }
        Rectangle {
            objectName: "heldMark"
            visible: box.m_held
            anchors.fill: parent
            color: "transparent"
            radius: box.radius
            border.width: 2 * ptSize
            border.color: "#E02020"
        }
    }

    component NetTab: Rectangle {
        id: tab
        property alias m_text: tabText.text
        property bool m_selected: false
        // The tab holds an address that keeps APPLY back.
        property bool m_held: false
        signal clicked()
        width: 210 * ptSize
        height: 43 * ptSize
        color: m_selected ? "#22A1FF" : "#6E6E6E"
        NText {
            id: tabText
            anchors.centerIn: parent
            font.pixelSize: 22 * ptSize
            color: tab.m_selected ? "black" : "#D6D6D6"
        }
        Rectangle {
            objectName: "heldMark"
            visible: tab.m_held
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 6 * ptSize
            width: 10 * ptSize
            height: width
            radius: width / 2
            color: "#E02020"
        }
        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: 3 * ptSize
            color: tab.m_selected ? "#22A1FF" : "white"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: tab.clicked()
        }
    }

    contentItem: Item {
        Rectangle {
            width: parent.width
            height: 40 * ptSize
            radius: 8 * ptSize
            color: "#7B7B7B"
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            NText {
                anchors.centerIn: parent
                text: "Network Settings"
                font.pixelSize: 22 * ptSize
                color: "white"
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 39 * ptSize
            spacing: 34 * ptSize
            NetTab {
                objectName: "danteTab"
                m_text: "Dante Network"
                m_selected: tabIndex === 0
                m_held: !danteComplete
                onClicked: {
                    console.log("DanteNetworkTab Clicked")
                    tabIndex = 0
                }
            }
            NetTab {
                objectName: "controlTab"
                m_text: "Control Network"
                m_selected: tabIndex === 1
                m_held: !controlComplete
                onClicked: {
                    console.log("ControlNetworkTab Clicked")
                    tabIndex = 1
                }
            }
        }

        Rectangle {
            id: contentArea
            anchors.horizontalCenter: parent.horizontalCenter
            y: 88 * ptSize
            width: 496 * ptSize
            height: 379 * ptSize
            radius: 5 * ptSize
            color: "transparent"
            border.width: 2 * ptSize
            border.color: "#22A1FF"

            Item {
                id: danteTab
                objectName: "dantePane"
                anchors.fill: parent
                visible: tabIndex === 0

                NetComboBox {
                    objectName: "switchList"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 10 * ptSize
                    m_caption: "Switch"
                    model: ["Swiched", "Redundant"]
                    known: netPopup.chosen(editSwitch)
                    modelIndex: editSwitch
                    m_held: switchHeld
                    enabled: priority
                    onChosen: editSwitch = index
                }

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 74 * ptSize
                    width: 2 * ptSize
                    height: 243 * ptSize
                    color: "#DBDBDB"
                }

                Column {
                    x: 43 * ptSize
                    y: 64 * ptSize
                    spacing: 10 * ptSize
                    NText {
                        text: "Primary"
                        font.pixelSize: 18 * ptSize
                    }
                    NetComboBox {
                        objectName: "priDhcpList"
                        m_caption: "Addressing"
                        model: ["Auto(DHCP)", "STATIC"]
                        known: netPopup.chosen(editPriDhcp)
                        modelIndex: editPriDhcp
                        m_held: priDhcpHeld
                        enabled: priority
                        onChosen: editPriDhcp = index
                    }
                    AddressBox {
                        id: priIp
                        objectName: "priIpBox"
                        m_caption: "IP Address"
                        m_static: editPriDhcp === 1
                        m_current: rp53nDante.currentIpPrimary
                        m_stored: rp53nDante.staticIpPrimary
                    }
                    AddressBox {
                        id: priSub
                        objectName: "priSubBox"
                        m_caption: "Subnet mask"
                        m_static: editPriDhcp === 1
                        m_current: rp53nDante.currentSubPrimary
                        m_stored: rp53nDante.staticSubPrimary
                    }
                    AddressBox {
                        objectName: "priMacBox"
                        m_caption: "MAC Address"
                        m_current: rp53nDante.macAdressPrimary
                    }
                }

                Column {
                    readonly property color faded: redundant ? "black" : "#dbdbdb"
                    x: 266 * ptSize
                    y: 64 * ptSize
                    spacing: 10 * ptSize
                    NText {
                        text: "Secondary"
                        color: parent.faded
                        font.pixelSize: 18 * ptSize
                    }
                    NetComboBox {
                        objectName: "secDhcpList"
                        m_caption: "Addressing"
                        m_captionColor: parent.faded
                        model: redundant ? ["Auto(DHCP)", "STATIC"] : []
                        known: redundant && netPopup.chosen(editSecDhcp)
                        modelIndex: editSecDhcp
                        m_held: secDhcpHeld
                        enabled: priority && redundant
                        onChosen: editSecDhcp = index
                    }
                    AddressBox {
                        id: secIp
                        objectName: "secIpBox"
                        m_caption: "IP Address"
                        m_captionColor: parent.faded
                        m_static: redundant && editSecDhcp === 1
                        m_current: redundant ? rp53nDante.currentIpSecondary : ""
                        m_stored: rp53nDante.staticIpSecondary
                    }
                    AddressBox {
                        id: secSub
                        objectName: "secSubBox"
                        m_caption: "Subnet mask"
                        m_captionColor: parent.faded
                        m_static: redundant && editSecDhcp === 1
                        m_current: redundant ? rp53nDante.currentSubSecondary : ""
                        m_stored: rp53nDante.staticSubSecondary
                    }
                    AddressBox {
                        objectName: "secMacBox"
                        m_caption: "MAC Address"
                        m_captionColor: parent.faded
                        m_current: redundant ? rp53nDante.macAdressSecondary : ""
                    }
                }
            }

            Grid {
                id: controlTab
                objectName: "controlPane"
                visible: tabIndex === 1
                x: 60 * ptSize
                y: 70 * ptSize
                columns: 3
                rowSpacing: 27 * ptSize
                columnSpacing: 10 * ptSize
                verticalItemAlignment: Grid.AlignVCenter

                NText { text: "Addressing"; width: 130 * ptSize; font.pixelSize: 20 * ptSize }
                NText { text: ":"; font.pixelSize: 20 * ptSize }
                NetComboBox {
                    objectName: "dhcpList"
                    width: 200 * ptSize
                    height: 25 * ptSize
                    model: ["AUTO (DHCP)", "STATIC"]
                    known: netPopup.chosen(editDhcp)
                    modelIndex: editDhcp
                    m_held: dhcpHeld
                    enabled: priority
                    onChosen: editDhcp = index
                }

                NText { text: "IP Address"; width: 130 * ptSize; font.pixelSize: 20 * ptSize }
                NText { text: ":"; font.pixelSize: 20 * ptSize }
                AddressBox {
                    id: ctlIp
                    objectName: "ipBox"
                    width: 200 * ptSize
                    height: 25 * ptSize
                    m_static: editDhcp === 1
                    m_carried: controlChanged
                    // No address in use is known while no mode is.
                    m_current: editDhcp === 0 ? systemKH3P.dhcpIp : ""
                    m_stored: systemKH3P.manualIp
                }

                NText { text: "Subnet mast"; width: 130 * ptSize; font.pixelSize: 20 * ptSize }
                NText { text: ":"; font.pixelSize: 20 * ptSize }
                AddressBox {
                    id: ctlSub
                    objectName: "subBox"
                    width: 200 * ptSize
                    height: 25 * ptSize
                    m_static: editDhcp === 1
                    m_carried: controlChanged
                    m_current: editDhcp === 0 ? systemKH3P.dhcpSubnet : ""
                    m_stored: systemKH3P.manualSubnet
                    m_keepFocusWhenEmpty: true
                }

                NText { text: "MAC Address"; width: 130 * ptSize; font.pixelSize: 20 * ptSize }
                NText { text: ":"; font.pixelSize: 20 * ptSize }
                NText {
                    objectName: "macAddress"
                    width: 200 * ptSize
                    text: systemKH3P.macAddress
                    font.pixelSize: 18 * ptSize
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 12 * ptSize
                spacing: 100 * ptSize
                SettingsButton {
                    objectName: "btn_CANCEL"
                    m_text: "CANCEL"
                    onClicked: netPopup.close()
                }
                SettingsButton {
                    objectName: "btn_APPLY"
                    m_text: "APPLY"
                    m_f_confirm: true
                    opacity: canApply ? 1 : 0.5
                    onClicked: apply()
                }
            }
        }
    }
}
