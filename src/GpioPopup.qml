import QtQuick 2.15
import QtQuick.Controls 2.15

// GPIO editor of the settings page: open with open(). Reads by name the page's
// edit right `priority` and the window's `requestPopup`; needs nothing set.
Popup {
    id: gpioPopup

    readonly property int popupNone: 0
    readonly property int popupMode: 4
    property int popupStatus: popupNone
    // 0..7 are GPIO-IN 1..8, 8..15 GPIO-OUT 1..8.
    property int currentIndex: 0

    // The control function's entry in the balloon's list; it counts once
    // the device has reported a function the list holds (functionShown).
    readonly property int gpioMode: modeOf(gpiyk.gpiControlFunction)
    readonly property bool functionShown: deviceReported("gpiControlFunction") && gpioMode >= 0
    // The first two lists would label a terminal-mode balloon that nothing opens.
    readonly property var choices: [
        [],
        ["Make-Toggle", "Make-Mute", "Break-Mute", "Mute-Make", "Mute-Break"],
        ["ALL Extension", "ALL Local", "Individual"]
    ]

    readonly property bool isSwitch: currentIndex < 8
    readonly property int terminal: currentIndex % 8
    // F: the selected terminal belongs to the extension.
    readonly property bool isExtension: isSwitch ? gpiyk.gpiSwitchFunction[terminal] === true
                                                 : gpiyk.gpiLedFunction[terminal] === true
    readonly property string switchMode: isSwitch ? modeText(gpiyk.gpiSwitchMode[terminal]) : ""
    readonly property bool ledMode: gpiyk.gpiLedMode[terminal] === true
    // What the device has reported of the selected terminal: a function
    // or mode it has not lights no button.
    readonly property bool functionKnown: deviceReported(isSwitch ? "gpiSwitchFunction" : "gpiLedFunction", terminal)
    readonly property bool modeKnown: deviceReported(isSwitch ? "gpiSwitchMode" : "gpiLedMode", terminal)
    // The unit ID as its two halves; no numbers while the device reported none.
    readonly property string unitText: !(systemKH3P.reportedRevision >= 0 && systemKH3P.reported("unitId")) ? "-"
        : (Math.floor(systemKH3P.unitId / 16) + 1) + "-" + (systemKH3P.unitId % 16 + 1)

    readonly property var muteInLists: [
        gpiyk.gpiSwitch1MuteIn, gpiyk.gpiSwitch2MuteIn, gpiyk.gpiSwitch3MuteIn, gpiyk.gpiSwitch4MuteIn,
        gpiyk.gpiSwitch5MuteIn, gpiyk.gpiSwitch6MuteIn, gpiyk.gpiSwitch7MuteIn, gpiyk.gpiSwitch8MuteIn,
        gpiyk.gpiLed1MuteIn, gpiyk.gpiLed2MuteIn, gpiyk.gpiLed3MuteIn, gpiyk.gpiLed4MuteIn,
        gpiyk.gpiLed5MuteIn, gpiyk.gpiLed6MuteIn, gpiyk.gpiLed7MuteIn, gpiyk.gpiLed8MuteIn
    ]
    readonly property var muteOutLists: [
        gpiyk.gpiSwitch1MuteOut, gpiyk.gpiSwitch2MuteOut, gpiyk.gpiSwitch3MuteOut, gpiyk.gpiSwitch4MuteOut,
        gpiyk.gpiSwitch5MuteOut, gpiyk.gpiSwitch6MuteOut, gpiyk.gpiSwitch7MuteOut, gpiyk.gpiSwitch8MuteOut,
        gpiyk.gpiLed1MuteOut, gpiyk.gpiLed2MuteOut, gpiyk.gpiLed3MuteOut, gpiyk.gpiLed4MuteOut,
        gpiyk.gpiLed5MuteOut, gpiyk.gpiLed6MuteOut, gpiyk.gpiLed7MuteOut, gpiyk.gpiLed8MuteOut
    ]
    readonly property var muteIn: muteInLists[currentIndex]
    readonly property var muteOut: muteOutLists[currentIndex]
    // A terminal mutes at most 16 targets; past that only clearing is offered.
    readonly property bool isMuteCountFull: countSet(muteIn) + countSet(muteOut) >= 16
    // A set target takes its terminal's mode colour; neutral grey while
    // the device has not reported the mode.
    readonly property color setCellColor: !modeKnown ? "#767676"
        : isSwitch ? (switchMode === "TOGGLE" ? "#898246" : (switchMode === "HOLD_ON" ? "#009617" : "#193652"))
        : (ledMode ? "#009617" : "#193652")

    function modeOf(f) {
        return f === "EXTEND" ? 0 : (f === "LOCAL" ? 1 : (f === "INDIVIDUAL" ? 2 : -1))
    }
    function modeText(m) {
        return m === undefined ? "" : String(m)
    }
    // Whether the device has reported that entry of a GPI model list since
    // the login.
    function deviceReported(property, channel) {
        return gpiyk.reportedRevision >= 0 && gpiyk.reported(property, channel)
    }
    // A terminal tab's fill: white while its function, or the mode of a
    // local one, is unreported.
    function tabColor(functionName, modeName, k, extension, modeColor) {
        if (!deviceReported(functionName, k))
            return "white"
        if (extension)
            return "#C46F0D"
        return deviceReported(modeName, k) ? modeColor : "white"
    }
    // The model's list of targets the selected terminal mutes.
    function muteListName(out) {
        return (isSwitch ? "gpiSwitch" : "gpiLed") + (terminal + 1) + (out ? "MuteOut" : "MuteIn")
    }
    function countSet(list) {
        var n = 0
        for (var i = 0; i < list.length; ++i)
            if (list[i] === true)
                ++n
        return n
    }
    // Every change needs the edit right; without it the operator is offered
    // to request control instead.
    function edit(action) {
        if (editAllowed())
            action()
    }
    function chooseFunction(i) {
        popupStatus = popupNone
        if (i === 0) {
            gpiyk.setGpiControlFunction("EXTEND")
            gpiyk.setGpiSwitchFunctionAll(true)
        } else if (i === 1) {
            gpiyk.setGpiControlFunction("LOCAL")
            gpiyk.setGpiSwitchFunctionAll(false)
        } else {
            gpiyk.setGpiControlFunction("INDIVIDUAL")
        }
    }
    function setExtension() {
        if (isSwitch)
            gpiyk.setGpiSwitchFunction(terminal, true)
        else
            gpiyk.setGpiLedFunction(terminal, true)
    }
    // Local modes: 0 toggle (switches only), 1 mute while closed, 2 unmute while closed.
    function setLocal(m) {
        if (isSwitch) {
            gpiyk.setGpiSwitchMode(terminal, ["TOGGLE", "HOLD_ON", "HOLD_OFF"][m])
            gpiyk.setGpiSwitchFunction(terminal, false)
        } else {
            gpiyk.setGpiLedMode(terminal, m === 1)
            gpiyk.setGpiLedFunction(terminal, false)
        }
    }
    // state: what the cell asks for (set from a target never reported).
    function toggleMute(out, j, state) {
        var v = isMuteCountFull ? false : state
        console.log("X =" + (currentIndex + 1) + " Y = " + (j + 1) + " value =" + state)
        if (isSwitch) {
            if (out)
                gpiyk.setGpiSwitchMuteOut(terminal, j, v)
            else
                gpiyk.setGpiSwitchMuteIn(terminal, j, v)
        } else {
            if (out)
                gpiyk.setGpiLedMuteOut(terminal, j, v)
            else
                gpiyk.setGpiLedMuteIn(terminal, j, v)
        }
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 833 * ptSize
    height: 490 * ptSize
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    onClosed: popupStatus = popupNone

    background: Rectangle {
        color: "white"
        radius: 8 * ptSize
        border.width: 2 * ptSize
        border.color: "black"
    }

    component GText: Text {
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        color: "black"
    }

    component FunctionButton: Rectangle {
        id: fb
        property alias m_text: fbText.text
        property bool m_lit: false
        property color m_color: "white"
        signal clicked()
        y: 124 * ptSize
        width: 180 * ptSize
        height: 30 * ptSize
        radius: height / 2
        color: m_lit ? m_color : "#767676"
        border.width: 1 * ptSize
        border.color: m_lit ? "black" : "#767676"
        GText {
            id: fbText
            anchors.centerIn: parent
            font.pixelSize: 15 * ptSize
            color: fb.m_lit ? "black" : "#e0e0e0"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: fb.clicked()
        }
    }

    // A target of the selected terminal. One the device has not reported is
    // dimmed with "---", neither set nor unset; a click there asks to set it.
    component MuteCell: ReportedToggle {
        id: cell
        property bool m_out: false
        property int m_j: 0
        readonly property bool m_set: lit
        readonly property alias color: face.color
        value: (m_out ? muteOut : muteIn)[m_j] === true
        known: deviceReported(muteListName(m_out), m_j)
        x: m_j * 48 * ptSize
        width: 40 * ptSize
        height: 50 * ptSize
        onRequested: edit(function () { toggleMute(cell.m_out, cell.m_j, state) })
        Rectangle {
            id: face
            anchors.fill: parent
            radius: 3 * ptSize
            border.width: 1 * ptSize
            border.color: "#959595"
            color: cell.m_set ? setCellColor : (isMuteCountFull ? "#959595" : "white")
            opacity: cell.known ? 1 : 0.3
        }
        GText {
            objectName: "cellText"
            visible: cell.m_set || !cell.known
            anchors.horizontalCenter: parent.horizontalCenter
            y: 7 * ptSize
            text: cell.known ? "MUTE" : "---"
            font.pixelSize: 10 * ptSize
            color: cell.known ? "white" : "black"
            opacity: 0.5
        }
        Rectangle {
            visible: cell.m_set
            anchors.horizontalCenter: parent.horizontalCenter
            y: 25 * ptSize
            width: 14 * ptSize
            height: width
            radius: width / 2
            color: "white"
        }
    }

    contentItem: Item {
        id: body

        Rectangle {
            id: titleBar
            width: parent.width
            height: 40 * ptSize
            radius: 8 * ptSize
            color: "#7B7B7B"
            Rectangle {
                // squares the bar's lower corners
                anchors.bottom: parent.bottom
                width: parent.width
                height: parent.radius
                color: parent.color
            }
            GText {
                anchors.centerIn: parent
                text: "GPIO Settings"
                font.pixelSize: 22 * ptSize
                color: "white"
            }
            MouseArea {
                id: closeButton
                objectName: "closeButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 44 * ptSize
                height: 44 * ptSize
                onClicked: gpioPopup.close()
                Rectangle {
                    anchors.centerIn: parent
                    width: 28 * ptSize
                    height: 28 * ptSize
                    radius: 5 * ptSize
                    color: "white"
                    Repeater {
                        model: [45, -45]
                        Rectangle {
                            anchors.centerIn: parent
                            width: 18 * ptSize
                            height: 2 * ptSize
                            rotation: modelData
                            color: "black"
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: parent.radius
                        color: "#44000000"
                        visible: closeButton.pressed
                    }
                }
            }
        }

        Rectangle {
            id: functionSelect
            objectName: "functionSelect"
            x: 32 * ptSize
            y: 78 * ptSize
            width: 201 * ptSize
            height: 28 * ptSize
            radius: height / 2
            border.width: 1 * ptSize
            border.color: "black"
            color: functionShown ? ["#C46F0D", "#22A1FF", "#9CCE89"][gpioMode] : "white"
            GText {
                objectName: "functionLabel"
                x: 18 * ptSize
                anchors.verticalCenter: parent.verticalCenter
                text: functionShown ? choices[2][gpioMode] : ""
                font.pixelSize: 18 * ptSize
            }
            Image {
                visible: priority
                source: "Resource/up.svg"
                rotation: 180
                width: 12 * ptSize
                height: 10 * ptSize
                sourceSize: Qt.size(width, height)
                x: parent.width - 25 * ptSize - width / 2
                anchors.verticalCenter: parent.verticalCenter
            }
            MouseArea {
                anchors.fill: parent
                onClicked: edit(function () {
                    popupStatus = popupStatus === popupMode ? popupNone : popupMode
                })
            }
        }

        Rectangle {
            id: terminals
            anchors.horizontalCenter: parent.horizontalCenter
            y: 126 * ptSize
            width: 795 * ptSize
            height: 327 * ptSize
            color: "white"

            GText {
                x: 160 * ptSize
                y: 7 * ptSize
                text: "GPIO-IN"
                font.pixelSize: 20 * ptSize
            }
            GText {
                x: 543 * ptSize
                y: 7 * ptSize
                text: "GPIO-OUT"
                font.pixelSize: 20 * ptSize
            }

            Repeater {
                model: gpiyk.gpiSwitchFunction.length
                Rectangle {
                    readonly property string mode: modeText(gpiyk.gpiSwitchMode[index])
                    objectName: "terminalTab" + index
                    x: (22 + 46 * index) * ptSize
                    y: 41 * ptSize
                    width: 42 * ptSize
                    height: 42 * ptSize
                    radius: 6 * ptSize
                    border.width: 2 * ptSize
                    border.color: currentIndex === index ? "white" : "#E0E0E0"
                    color: tabColor("gpiSwitchFunction", "gpiSwitchMode", index, gpiyk.gpiSwitchFunction[index] === true,
                                    mode === "TOGGLE" ? "#EFE48E" : (mode === "HOLD_ON" ? "#0DDB2C" : "#22A1FF"))
                    GText {
                        anchors.centerIn: parent
                        text: index + 1
                        font.pixelSize: 18 * ptSize
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: currentIndex = index
                    }
                }
            }
            Repeater {
                model: gpiyk.gpiLedFunction.length
                Rectangle {
                    objectName: "terminalTab" + (8 + index)
                    x: (410 + 46 * index) * ptSize
                    y: 41 * ptSize
                    width: 42 * ptSize
                    height: 42 * ptSize
                    radius: 6 * ptSize
                    border.width: 2 * ptSize
                    border.color: currentIndex === 8 + index ? "white" : "#E0E0E0"
                    color: tabColor("gpiLedFunction", "gpiLedMode", index, gpiyk.gpiLedFunction[index] === true,
                                    gpiyk.gpiLedMode[index] === true ? "#0DDB2C" : "#22A1FF")
                    GText {
                        anchors.centerIn: parent
                        text: index + 1
                        font.pixelSize: 18 * ptSize
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: currentIndex = 8 + index
                    }
                }
            }
            Rectangle {
                x: (isSwitch ? 20 + 46 * currentIndex : 408 + 46 * (currentIndex - 8)) * ptSize
                y: 39 * ptSize
                width: 46 * ptSize
                height: 46 * ptSize
                radius: 6 * ptSize
                color: "transparent"
                border.width: 2 * ptSize
                border.color: "black"
            }
            Image {
                source: "Resource/up.svg"
                x: (isSwitch ? 34 + 46 * currentIndex : 422 + 46 * (currentIndex - 8)) * ptSize
                y: 87 * ptSize
                width: 18 * ptSize
                height: 18 * ptSize
                sourceSize: Qt.size(width, height)
            }

            Rectangle {
                x: -2 * ptSize
                y: 105 * ptSize
                width: 799 * ptSize
                height: 242 * ptSize
                radius: 8 * ptSize
                color: "#E0E0E0"
                border.width: 3 * ptSize
                border.color: "black"
            }

            FunctionButton {
                objectName: "functionExtension"
                visible: functionShown && gpioMode === 2
                x: 18 * ptSize
                m_text: "Extension"
                m_lit: functionKnown && isExtension
                m_color: "#C46F0D"
                onClicked: edit(setExtension)
            }
            FunctionButton {
                objectName: "functionToggle"
                visible: isSwitch && functionShown && gpioMode >= 1
                x: 211 * ptSize
                m_text: "Local / Closed - Toggle"
                m_lit: functionKnown && modeKnown && !isExtension && switchMode === "TOGGLE"
                m_color: "#EFE48E"
                onClicked: edit(function () { setLocal(0) })
            }
            FunctionButton {
                objectName: "functionMute"
                visible: functionShown && gpioMode >= 1
                x: 404 * ptSize
                m_text: isSwitch ? "Local / Closed - Mute" : "Local / Mute - Closed"
                m_lit: functionKnown && modeKnown && !isExtension && (isSwitch ? switchMode === "HOLD_ON" : ledMode)
                m_color: "#0DDB2C"
                onClicked: edit(function () { setLocal(1) })
            }
            FunctionButton {
                objectName: "functionUnmute"
                visible: functionShown && gpioMode >= 1
                x: 597 * ptSize
                m_text: isSwitch ? "Local / Closed - Unmute" : "Local / Unmute - Closed"
                m_lit: functionKnown && modeKnown && !isExtension && (isSwitch ? switchMode === "HOLD_OFF" : !ledMode)
                m_color: "#22A1FF"
                onClicked: edit(function () { setLocal(2) })
            }

            Item {
                id: bottomArea
                objectName: "bottomArea"
                // Only for a terminal the device reported local.
                visible: functionKnown && !isExtension
                x: 17 * ptSize
                y: 165 * ptSize
                width: 760 * ptSize
                height: 161 * ptSize
                GText {
                    text: "ANALOG INPUT"
                    font.pixelSize: 14 * ptSize
                }
                Item {
                    y: 22 * ptSize
                    Repeater {
                        model: 16
                        MuteCell {
                            objectName: "muteCellIn" + index
                            m_j: index
                        }
                    }
                }
                Repeater {
                    model: 16
                    GText {
                        x: index * 48 * ptSize
                        y: 72 * ptSize
                        width: 40 * ptSize
                        horizontalAlignment: Text.AlignHCenter
                        text: index + 1
                        font.pixelSize: 18 * ptSize
                    }
                }
                Item {
                    y: 96 * ptSize
                    Repeater {
                        model: 16
                        MuteCell {
                            objectName: "muteCellOut" + index
                            m_out: true
                            m_j: index
                        }
                    }
                }
                GText {
                    y: 148 * ptSize
                    text: "ANALOG OUTPUT"
                    font.pixelSize: 14 * ptSize
                }
            }

            Item {
                id: extensionPanel
                objectName: "extensionPanel"
                visible: functionShown && (gpioMode === 0 || (gpioMode === 2 && functionKnown && isExtension))
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: -1 * ptSize
                anchors.verticalCenterOffset: 95 * ptSize
                width: 366 * ptSize
                height: 75 * ptSize
                GText {
                    anchors.bottom: parent.top
                    anchors.bottomMargin: 4 * ptSize
                    text: "Aurivel GPIO Extension"
                    font.pixelSize: 18 * ptSize
                }
                Rectangle {
                    anchors.fill: parent
                    color: "white"
                    GText {
                        objectName: "extensionAddress"
                        anchors.centerIn: parent
                        text: (isSwitch ? "IN" : "OUT") + " #" + unitText + " " + (terminal + 1)
                        font.pixelSize: 22 * ptSize
                    }
                }
            }
        }

        // The control-function balloon, over a veil that closes it.
        Rectangle {
            objectName: "balloonVeil"
            visible: popupStatus === popupMode
            anchors.fill: parent
            radius: 8 * ptSize
            color: "#99000000"
            MouseArea {
                anchors.fill: parent
                onClicked: popupStatus = popupNone
            }
        }
        Image {
            id: balloon
            objectName: "balloon"
            visible: popupStatus === popupMode
            source: "qrc:/rp53nres/baloon_3.png"
            x: 23 * ptSize
            y: 100 * ptSize
            width: 228 * ptSize
            height: 202 * ptSize
            MouseArea {
                // keeps wheel and hover off the veil; presses fall through to it
                anchors.fill: parent
                anchors.topMargin: 20 * ptSize
                acceptedButtons: Qt.NoButton
                hoverEnabled: true
                onWheel: wheel.accepted = true
            }
            Repeater {
                model: [
                    { "name": "btn_ALL Extension", "hover": "#E3B177", "down": "#C46F0D", "y": 37 },
                    { "name": "btn_ALL Local", "hover": "#B2DEFF", "down": "#22A1FF", "y": 85 },
                    { "name": "btn_Individual", "hover": "#B0E29E", "down": "#9CCE89", "y": 134 }
                ]
                Rectangle {
                    objectName: modelData.name
                    x: 34 * ptSize
                    y: modelData.y * ptSize
                    width: 150 * ptSize
                    height: 36 * ptSize
                    radius: 3 * ptSize
                    color: choiceArea.pressed ? modelData.down : (choiceArea.containsMouse ? modelData.hover : "#E4E4E4")
                    border.width: 1 * ptSize
                    border.color: choiceArea.containsMouse ? "black" : "#707070"
                    GText {
                        anchors.centerIn: parent
                        text: choices[2][index]
                        font.pixelSize: 16 * ptSize
                    }
                    MouseArea {
                        id: choiceArea
                        anchors.fill: parent
                        hoverEnabled: true
                        // control may have gone while the balloon was open
                        onClicked: edit(function () { chooseFunction(index) })
                    }
                }
            }
        }
    }
}
