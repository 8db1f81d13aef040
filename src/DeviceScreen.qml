import QtQuick 2.15
import QtQuick.Controls 2.15
import "ykqml"

// The SETTINGS page: the connected device's identity, power, audio format,
// network and GPIO settings, and who holds control. Every control makes one
// model call; what the page shows follows the device's reports only.
Rectangle {
    id: page
    objectName: "page_SETTINGS"
    color: "black"

    // Edit right: this application holds control, or nobody does.
    readonly property bool priority: g_f_editRight
    // The audio-format lists stay locked a while after a choice.
    property bool invalidSet: false
    property bool hidePass: true

    readonly property var digitalReferenceLevelList: ["-9dBFS", "-14dBFS", "-16dBFS", "-18dBFS", "-20dBFS"]
    readonly property var analogReferenceLevelList: [["+6dBu"], ["+4dBu"], ["+4dBu"], ["+4dBu", "0dBu"], ["+4dBu", "0dBu"]]
    readonly property var meterHeadRoomList: ["-9dBFS", "-14dBFS", "-16dBFS", "-18dBFS", "-20dBFS", "Ref.Level"]

    // What a value the device has not reported (or answered with an error)
    // shows: no list item, and this in a read-only box.
    readonly property string unknownText: "---"

    // Whether the device has reported a value of the system model since
    // this login.
    function reported(property) {
        return systemKH3P.reportedRevision >= 0 && systemKH3P.reported(property)
    }

    // The entry of a reported level in its list, -1 for one off the list.
    readonly property int digitalIndex: [9, 14, 16, 18, 20].indexOf(systemKH3P.digitalRefLevel)
    readonly property int analogIndex: {
        if (digitalIndex < 0)
            return -1
        // Each entry names one analog level: a level off the digital
        // level's pairs is no entry, as for the two-entry lists.
        if (digitalIndex < 3)
            return systemKH3P.analogRefLevel === (digitalIndex === 0 ? 6 : 4) ? 0 : -1
        return systemKH3P.analogRefLevel === 4 ? 0 : (systemKH3P.analogRefLevel === 0 ? 1 : -1)
    }
    // The two halves of the unit ID the model holds; they count once the
    // device has reported it.
    readonly property bool unitKnown: reported("unitId")
    readonly property int unitUpper: Math.floor(systemKH3P.unitId / 16) + 1
    readonly property int unitLower: systemKH3P.unitId % 16 + 1

    onInvalidSetChanged: if (invalidSet) timer.restart()

    Timer {
        id: timer
        objectName: "timer"
        interval: timing.lockMs
        onTriggered: invalidSet = false
    }

    // The range of the stop and alert voltages, in volts.
    readonly property real voltLowest: 11
    readonly property real voltHighest: 27

    function clamp(v, lo, hi) {
        return Math.min(hi, Math.max(lo, v))
    }

    // A unit-ID half typed in a field, or NaN when the text is not 1..16.
    function unitHalf(text) {
        var n = /^[0-9]+$/.test(text) ? parseInt(text, 10) : NaN
        return n >= 1 && n <= 16 ? n : NaN
    }

    // The half last confirmed with Enter in each field (sent, or waiting
    // for the other half), NaN otherwise: the other field's Enter takes it
    // in place of the reported half. Its field shows it until the device
    // reports the ID or the other field is left without Enter.
    property real confirmedUpper: NaN
    property real confirmedLower: NaN

    Connections {
        target: systemKH3P
        function onUnitIdChanged() {
            page.confirmedUpper = NaN
            page.confirmedLower = NaN
        }
    }

    // The other half of an ID confirmed in one field: the one just confirmed
    // in the other field, else the reported one (NaN while neither is there).
    // A half typed there and left without Enter was never confirmed.
    function otherUnitHalf(confirmed, reportedHalf) {
        return !isNaN(confirmed) ? confirmed : unitKnown ? reportedHalf : NaN
    }

    // Both halves stay shown as sent until the device reports the ID.
    function sendUnitId(upper, lower) {
        systemKH3P.setUnitId((upper - 1) * 16 + (lower - 1))
        confirmedUpper = upper
        confirmedLower = lower
    }

    // A voltage typed in a field, or NaN when it is no finite number.
    function volt(text) {
        var v = parseFloat(text)
        return isFinite(v) ? v : NaN
    }

    function onControlButton() {
        if (systemKH3P.id === systemKH3P.myId) {
            systemKH3P.releaceControl()
        } else if (systemKH3P.id === "") {
            if (g_f_virtual_device) {
                afterRequestPopupOnSetting.sequence = 1
                afterRequestPopupOnSetting.open()
                afterRequestPopupOnSettingCloseTimer.restart()
            } else {
                // The close timer of an earlier answer would end this wait.
                afterRequestPopupOnSettingCloseTimer.stop()
                afterRequestPopupOnSetting.sequence = 0
                afterRequestPopupOnSetting.open()
            }
            systemKH3P.getControl()
        } else {
            // The virtual device never answers a request: nothing would close it.
            if (!g_f_virtual_device) {
                afterRequestPopupCloseTimer.stop()
                afterRequestPopup.sequence = 0
                afterRequestPopup.open()
            }
            systemKH3P.getControl()
        }
    }

    component RowLabel: Text {
        width: 247 * ptSize
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 15 * ptSize
        color: "black"
    }

    component ValueText: Text {
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 15 * ptSize
        color: "black"
    }

    component SettingRow: Item {
        property alias m_label: rowLabel.text
        width: 894 * ptSize
        height: 18 * ptSize
        RowLabel { id: rowLabel }
    }

    // Plus and minus of the LED row.
    component StepButton: MouseArea {
        id: step
        property bool m_plus: false
        width: 25 * ptSize
        height: 25 * ptSize
        Rectangle {
            anchors.fill: parent
            color: step.enabled ? (step.pressed ? "#DDDDDD" : "white") : "#919191"
        }
        Rectangle {
            anchors.centerIn: parent
            width: 13 * ptSize
            height: 2 * ptSize
            color: step.enabled ? "black" : "#a4a4a4"
        }
        Rectangle {
            visible: step.m_plus
            anchors.centerIn: parent
            width: 2 * ptSize
            height: 13 * ptSize
            color: step.enabled ? "black" : "#a4a4a4"
        }
    }

    component InfoText: Text {
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 17 * ptSize
        color: "black"
    }

    // Read-only stand-in of a list without the edit right.
    component GreyBox: Rectangle {
        property alias m_text: greyText.text
        width: 176 * ptSize
        height: 30 * ptSize
        color: "#919191"
        radius: 3 * ptSize
        ValueText {
            id: greyText
            x: 12 * ptSize
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Rectangle {
        id: panel
        objectName: "panel"
        x: 15 * ptSize
        y: 15 * ptSize
        width: 894 * ptSize
        height: 651 * ptSize
        radius: 5 * ptSize
        color: "#AAAAAA"

        Column {
            id: rows
            anchors.verticalCenter: parent.verticalCenter
            spacing: 23 * ptSize

            SettingRow {
                m_label: "Device Name :"
                Item {
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    width: 193 * ptSize
                    height: 25 * ptSize
                    ValueText {
                        objectName: "danteNameText"
                        visible: !priority
                        anchors.fill: parent
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideMiddle
                        text: systemKH3P.danteName
                    }
                    Rectangle {
                        visible: priority
                        anchors.fill: parent
                        color: "#F2F2F2"
                        W74TextInput {
                            id: danteNameField
                            objectName: "danteNameField"
                            anchors.fill: parent
                            anchors.leftMargin: 4 * ptSize
                            anchors.rightMargin: 4 * ptSize
                            enabled: priority
                            verticalAlignment: TextInput.AlignVCenter
                            clip: true
                            font.family: "Noto Sans"
                            font.bold: true
                            font.pixelSize: 15 * ptSize
                            m_bind_text: systemKH3P.danteName
                            known: systemKH3P.reportedRevision >= 0 && systemKH3P.reported("danteName")
                            m_f_edit_right: true
                            function enterOrReturn() { systemKH3P.setDanteName(text) }
                        }
                        WakuTF { m_trg_visible: danteNameField }
                    }
                }
                // Unit ID: square on the left where it meets the name.
                Rectangle {
                    x: (247 + 209) * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    width: 150 * ptSize
                    height: 30 * ptSize
                    radius: 5 * ptSize
                    color: "#919191"
                    Rectangle {
                        width: 10 * ptSize
                        height: parent.height
                        color: parent.color
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 6 * ptSize
                        ValueText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "ID : #"
                        }
                        Rectangle {
                            width: 24 * ptSize
                            height: 24 * ptSize
                            color: priority ? "#F2F2F2" : "transparent"
                            SettingsField {
                                id: unitIdUpper
                                objectName: "unitIdUpper"
                                anchors.fill: parent
                                horizontalAlignment: TextInput.AlignHCenter
                                enabled: priority
                                m_maxlength: 2
                                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,2}/ }
                                inputMethodHints: Qt.ImhDigitsOnly
                                m_f_edit_right: true
                                known: unitKnown || !isNaN(confirmedUpper)
                                m_bind_text: String(isNaN(confirmedUpper) ? unitUpper : confirmedUpper)
                                function enterOrReturn() {
                                    if (text === "") {
                                        restore()
                                        return
                                    }
                                    var upper = clamp(parseInt(text, 10), 1, 16)
                                    var lower = otherUnitHalf(confirmedLower, unitLower)
                                    // With no lower half known nothing goes out yet:
                                    // the ID is finished in the lower field.
                                    if (isNaN(lower))
                                        page.confirmedUpper = upper
                                    else
                                        sendUnitId(upper, lower)
                                    unitIdLower.forceActiveFocus()
                                }
                                // The lower half waited for this one in vain.
                                function hookLeft() { page.confirmedLower = NaN }
                            }
                            WakuTF { m_trg_visible: unitIdUpper }
                        }
                        ValueText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: "-"
                        }
                        Rectangle {
                            width: 24 * ptSize
                            height: 24 * ptSize
                            color: priority ? "#F2F2F2" : "transparent"
                            SettingsField {
                                id: unitIdLower
                                objectName: "unitIdLower"
                                anchors.fill: parent
                                horizontalAlignment: TextInput.AlignHCenter
                                enabled: priority
                                m_maxlength: 2
                                validator: RegularExpressionValidator { regularExpression: /[0-9]{0,2}/ }
                                inputMethodHints: Qt.ImhDigitsOnly
                                m_f_edit_right: true
                                known: unitKnown || !isNaN(confirmedLower)
                                m_bind_text: String(isNaN(confirmedLower) ? unitLower : confirmedLower)
                                function enterOrReturn() {
                                    if (text === "") {
                                        restore()
                                        return
                                    }
                                    var lower = clamp(parseInt(text, 10), 1, 16)
                                    // With no upper half known nothing goes out yet:
                                    // the ID is finished up there.
                                    var upper = otherUnitHalf(confirmedUpper, unitUpper)
                                    if (isNaN(upper)) {
                                        page.confirmedLower = lower
                                        unitIdUpper.forceActiveFocus()
                                        return
                                    }
                                    sendUnitId(upper, lower)
                                    focus = false
                                }
                                function hookLeft() { page.confirmedUpper = NaN }
                            }
                            WakuTF { m_trg_visible: unitIdLower }
                        }
                    }
                }
            }

            SettingRow {
                id: firmwareRow
                m_label: "Firmware Version : \n"
                height: 40 * ptSize
                Rectangle {
                    x: 247 * ptSize - width
                    y: 19 * ptSize
                    width: firmwareLabel.advanceWidth
                    height: 2 * ptSize
                    color: "#707070"
                }
                TextMetrics {
                    id: firmwareLabel
                    font.family: "Noto Sans"
                    font.bold: true
                    font.pixelSize: 15 * ptSize
                    text: "Firmware Version : "
                }
                Column {
                    x: 257 * ptSize
                    spacing: 4 * ptSize
                    ValueText {
                        objectName: "systemVersionText"
                        text: "MAIN :" + systemKH3P.systemVersion
                    }
                    ValueText {
                        objectName: "fpgaVersionText"
                        text: "FPGA :" + systemKH3P.fpgaVersion
                    }
                }
                Item {
                    x: (247 + 209) * ptSize
                    width: 150 * ptSize
                    height: 20 * ptSize
                    ValueText {
                        id: danteInfoText
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Dante Version Info"
                        font.underline: true
                    }
                    Image {
                        x: danteInfoText.width + 6 * ptSize
                        anchors.verticalCenter: parent.verticalCenter
                        width: 9 * ptSize
                        height: 9 * ptSize
                        sourceSize: Qt.size(width, height)
                        source: "Resource/up.svg"
                        rotation: danteInfoPanel.visible ? 0 : 180
                    }
                    MouseArea {
                        objectName: "danteInfoToggle"
                        anchors.fill: parent
                        onClicked: danteInfoPanel.visible = !danteInfoPanel.visible
                    }
                }
            }

            SettingRow {
                m_label: "Password :"
                ValueText {
                    id: passwordText
                    objectName: "passwordText"
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    text: hidePass ? "\u30FB".repeat(systemKH3P.adminPassword.length) : systemKH3P.adminPassword
                }
                Image {
                    x: passwordText.x + Math.max(passwordText.width, 60 * ptSize) + 10 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22 * ptSize
                    height: (hidePass ? 17 : 15) * ptSize
                    sourceSize: Qt.size(width, height)
                    source: hidePass ? "qrc:/rp53nres/eye-slash.svg" : "qrc:/rp53nres/eye.svg"
                    MouseArea {
                        objectName: "passwordEye"
                        anchors.fill: parent
                        anchors.margins: -4 * ptSize
                        onClicked: hidePass = !hidePass
                    }
                }
                DbgButton {
                    objectName: "btn_passwordEdit"
                    visible: priority
                    x: (247 + 209) * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    m_text: "Edit"
                    onClicked: pwPopup.open()
                }
            }

            SettingRow {
                m_label: "Serial No. :"
                ValueText {
                    objectName: "serialText"
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    text: systemKH3P.serialNumber
                }
            }

            SettingRow {
                m_label: "Unit Search :"
                DbgButton {
                    objectName: "btn_Identify"
                    visible: !g_f_virtual_device
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    m_text: "Identify"
                    onClicked: systemKH3P.identify(0)
                }
            }

            SettingRow {
                m_label: "LED Brightness :"
                Rectangle {
                    id: ledBox
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    width: 116 * ptSize
                    height: 25 * ptSize
                    radius: 3 * ptSize
                    color: "#919191"
                    ValueText {
                        objectName: "ledText"
                        x: 12 * ptSize
                        anchors.verticalCenter: parent.verticalCenter
                        text: ledList.shownText
                    }
                    SettingsComboBox {
                        id: ledList
                        objectName: "ledList"
                        visible: priority
                        enabled: priority
                        anchors.fill: parent
                        model: ["0", "1", "2", "3"]
                        known: reported("ledBrightness")
                        modelIndex: systemKH3P.ledBrightness
                        onActivated: systemKH3P.setLedBrightness(index)
                    }
                }
                StepButton {
                    objectName: "ledMinus"
                    x: ledBox.x + ledBox.width + 10 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: priority
                    onClicked: ledList.stepBy(-1)
                }
                StepButton {
                    objectName: "ledPlus"
                    m_plus: true
                    x: ledBox.x + ledBox.width + 45 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: priority
                    onClicked: ledList.stepBy(1)
                }
            }

            SettingRow {
                m_label: "DC POWER      :"
                height: 59 * ptSize
                TextMetrics {
                    id: dcLabel
                    font.family: "Noto Sans"
                    font.bold: true
                    font.pixelSize: 15 * ptSize
                    text: "DC POWER      :"
                }
                Rectangle {
                    id: dcBar
                    x: 247 * ptSize - width
                    y: 19 * ptSize
                    width: dcLabel.advanceWidth
                    height: 2 * ptSize
                    color: "#555555"
                }
                Text {
                    objectName: "dcVoltText"
                    x: dcBar.x
                    y: dcBar.y + 5 * ptSize
                    text: "DC Volt : " + (g_f_virtual_device ? "--.- V" : (reported("currentVolt") ? systemKH3P.currentVolt + "V" : ""))
                    textFormat: Text.PlainText
                    font.family: "Noto Sans"
                    font.bold: true
                    font.pixelSize: 13 * ptSize
                    color: "black"
                }
                Rectangle {
                    objectName: "voltOkMark"
                    visible: reported("alertVolt") && reported("currentVolt")
                             && systemKH3P.alertVolt < systemKH3P.currentVolt
                    x: dcBar.x + dcBar.width - width
                    y: dcBar.y + 8 * ptSize
                    width: 10 * ptSize
                    height: 10 * ptSize
                    radius: width / 2
                    color: "#35FF07"
                    border.color: "black"
                    border.width: 1 * ptSize
                }
                Image {
                    objectName: "voltAlertMark"
                    visible: reported("alertPermit") && reported("minVolt") && reported("alertVolt")
                             && reported("currentVolt")
                             && systemKH3P.alertPermit && systemKH3P.minVolt < systemKH3P.currentVolt
                             && systemKH3P.currentVolt <= systemKH3P.alertVolt
                    x: dcBar.x + dcBar.width - width
                    y: dcBar.y + 6 * ptSize
                    width: 15 * ptSize
                    height: 13 * ptSize
                    source: "qrc:/rp53nres/caution.png"
                }

                ValueText {
                    id: stopTitle
                    x: 257 * ptSize
                    text: "Stop Voltage"
                }
                Rectangle {
                    x: 257 * ptSize
                    y: 24 * ptSize
                    width: 176 * ptSize
                    height: 25 * ptSize
                    color: priority ? "white" : "#919191"
                    SettingsField {
                        id: stopVoltField
                        objectName: "stopVoltField"
                        anchors.fill: parent
                        anchors.leftMargin: 8 * ptSize
                        enabled: priority
                        m_maxlength: 5
                        validator: RegularExpressionValidator { regularExpression: /[0-9]*\.?[0-9]*/ }
                        inputMethodHints: Qt.ImhFormattedNumbersOnly
                        m_f_edit_right: true
                        known: reported("minVolt")
                        m_bind_text: systemKH3P.minVolt + "V"
                        function enterOrReturn() {
                            var v = volt(text)
                            if (isNaN(v)) {
                                restore()
                                return
                            }
                            v = clamp(v, voltLowest, voltHighest)
                            systemKH3P.setMinVolt(v)
                            focus = false
                            if (g_f_virtual_device)
                                systemKH3P.setAlertVolt(v + 0.5)
                        }
                    }
                    WakuTF { m_trg_visible: stopVoltField }
                }

                // Alert box: square on the left, rounded on the right.
                Rectangle {
                    id: alertBox
                    objectName: "alertBox"
                    // Alerts on, and a stop voltage to reset to.
                    readonly property bool resetOffered: priority && alertSwitch.lit && stopVoltField.known
                    x: stopTitle.x + stopTitle.width + 98 * ptSize
                    width: 418 * ptSize
                    height: 50 * ptSize
                    radius: 10 * ptSize
                    color: "#919191"
                    Rectangle {
                        width: 12 * ptSize
                        height: parent.height
                        color: parent.color
                    }
                    ValueText {
                        x: 10 * ptSize
                        y: 2 * ptSize
                        text: "Alert Voltage"
                    }
                    Rectangle {
                        x: 10 * ptSize
                        y: 22 * ptSize
                        width: 176 * ptSize
                        height: 25 * ptSize
                        color: alertVoltField.enabled ? "white" : "#6f6f6f"
                        SettingsField {
                            id: alertVoltField
                            objectName: "alertVoltField"
                            anchors.fill: parent
                            anchors.leftMargin: 8 * ptSize
                            enabled: priority && alertSwitch.lit
                            m_maxlength: 5
                            validator: RegularExpressionValidator { regularExpression: /[0-9]*\.?[0-9]*/ }
                            inputMethodHints: Qt.ImhFormattedNumbersOnly
                            m_f_edit_right: true
                            known: reported("alertVolt")
                            m_bind_text: systemKH3P.alertVolt + "V"
                            function enterOrReturn() {
                                var v = volt(text)
                                if (isNaN(v)) {
                                    restore()
                                    return
                                }
                                // Without a reported stop voltage, the lowest one.
                                v = clamp(v, stopVoltField.known ? systemKH3P.minVolt : voltLowest, voltHighest)
                                systemKH3P.setAlertVolt(v)
                                focus = false
                                // Shown until the device reports.
                                text = v + "V"
                            }
                        }
                        WakuTF { m_trg_visible: alertVoltField }
                    }
                    DbgButton {
                        objectName: "btn_AlertReset"
                        visible: alertBox.resetOffered
                        x: 200 * ptSize
                        y: 20 * ptSize
                        width: 100 * ptSize
                        m_text: "Alert Reset"
                        onClicked: systemKH3P.setAlertVolt(systemKH3P.minVolt + 0.5)
                    }
                    Rectangle {
                        objectName: "alertResetPlate"
                        visible: !alertBox.resetOffered
                        x: 200 * ptSize
                        y: 20 * ptSize
                        width: 100 * ptSize
                        height: 25 * ptSize
                        radius: 3 * ptSize
                        color: "#6f6f6f"
                        Text {
                            anchors.centerIn: parent
                            text: "Alert Reset"
                            textFormat: Text.PlainText
                            font.pixelSize: 15 * ptSize
                            font.weight: Font.Medium
                            color: "#a4a4a4"
                        }
                    }
                    ReportedToggle {
                        id: alertSwitch
                        objectName: "alertSwitch"
                        x: 340 * ptSize
                        y: 20 * ptSize
                        width: 70 * ptSize
                        height: 25 * ptSize
                        enabled: priority
                        value: systemKH3P.alertPermit
                        known: reported("alertPermit")
                        onRequested: {
                            alertVoltField.focus = false
                            systemKH3P.setAlertPermit(state)
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 3 * ptSize
                            color: alertSwitch.enabled ? "white" : "#6f6f6f"
                            Text {
                                anchors.centerIn: parent
                                objectName: "alertSwitchText"
                                text: !alertSwitch.known ? unknownText : alertSwitch.value ? "ON" : "OFF"
                                textFormat: Text.PlainText
                                font.family: "Noto Sans"
                                font.bold: true
                                font.pixelSize: 15 * ptSize
                                color: alertSwitch.enabled ? "black" : "#a4a4a4"
                            }
                        }
                    }
                }
            }

            SettingRow {
                id: samplingRow
                m_label: "Sampling Frequency :"
                z: 2
                GreyBox {
                    id: samplingBox
                    objectName: "samplingBox"
                    visible: !priority
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    m_text: reported("samplingRate") ? systemKH3P.samplingRate / 1000 + "kHz" : unknownText
                }
                SettingsComboBox {
                    objectName: "samplingList"
                    visible: priority
                    enabled: priority && !invalidSet
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    width: 176 * ptSize
                    model: ["48kHz", "96kHz"]
                    known: reported("samplingRate")
                    // A rate the list does not offer (44.1 kHz) is no entry:
                    // showing 96kHz would claim a rate the device is not at.
                    modelIndex: systemKH3P.samplingRate === 48000 ? 0 : systemKH3P.samplingRate === 96000 ? 1 : -1
                    onActivated: {
                        systemKH3P.setSamplingRate(index === 0 ? 48000 : 96000)
                        invalidSet = true
                    }
                }
                // Who governs the device when it is not one of ours.
                Rectangle {
                    id: syncPanel
                    objectName: "syncPanel"
                    visible: !priority && !systemKH3P.id.startsWith("KELDRON")
                    x: samplingBox.x + samplingBox.width + 9 * ptSize
                    y: samplingBox.y
                    width: 418 * ptSize
                    height: 112 * ptSize
                    radius: 10 * ptSize
                    color: "#919191"
                    Rectangle {
                        width: 12 * ptSize
                        height: parent.height
                        color: parent.color
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 18 * ptSize
                        text: "SYNC TO CONSOLE"
                        textFormat: Text.PlainText
                        font.family: "Noto Sans"
                        font.bold: true
                        font.pixelSize: 20 * ptSize
                        color: "black"
                    }
                    Rectangle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 57 * ptSize
                        width: 330 * ptSize
                        height: 38 * ptSize
                        radius: 10 * ptSize
                        color: "#6E6E6E"
                        Text {
                            objectName: "syncId"
                            x: 17 * ptSize
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width / 2 - 20 * ptSize
                            elide: Text.ElideRight
                            text: systemKH3P.id
                            textFormat: Text.PlainText
                            font.family: "Noto Sans"
                            font.bold: true
                            font.pixelSize: 18 * ptSize
                            color: "white"
                        }
                        Text {
                            objectName: "syncAddress"
                            anchors.right: parent.right
                            anchors.rightMargin: 20 * ptSize
                            anchors.verticalCenter: parent.verticalCenter
                            text: systemKH3P.priorityIpPri
                            textFormat: Text.PlainText
                            font.family: "Noto Sans"
                            font.bold: true
                            font.pixelSize: 18 * ptSize
                            color: "#D6D6D6"
                        }
                    }
                }
            }

            SettingRow {
                m_label: "Digital Reference Level :"
                GreyBox {
                    objectName: "digitalBox"
                    visible: !priority
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    m_text: !reported("digitalRefLevel") ? unknownText
                            : digitalIndex >= 0 ? digitalReferenceLevelList[digitalIndex] : "out of range"
                }
                SettingsComboBox {
                    objectName: "digitalList"
                    visible: priority
                    enabled: priority && !invalidSet
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    width: 176 * ptSize
                    model: digitalReferenceLevelList
                    known: reported("digitalRefLevel")
                    modelIndex: digitalIndex
                    onActivated: {
                        var rest = digitalReferenceLevelList[index].replace("dBFS", "").replace("-", "")
                        systemKH3P.setDigitalRefLevel(parseInt(rest, 10))
                        invalidSet = true
                    }
                }
            }

            SettingRow {
                m_label: "Analog Reference Level :"
                visible: !g_f_zn7k
                GreyBox {
                    objectName: "analogBox"
                    visible: !priority
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    m_text: {
                        if (!reported("analogRefLevel"))
                            return unknownText
                        switch (systemKH3P.analogRefLevel) {
                        case 6: return "+6dBu"
                        case 4: return "+4dBu"
                        case 0: return " 0dBu"
                        }
                        return "out of range"
                    }
                }
                SettingsComboBox {
                    id: analogList
                    objectName: "analogList"
                    visible: priority
                    enabled: priority && !invalidSet
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    width: 176 * ptSize
                    // Its entries follow the digital level.
                    model: reported("digitalRefLevel") && digitalIndex >= 0 ? analogReferenceLevelList[digitalIndex] : []
                    known: reported("digitalRefLevel") && reported("analogRefLevel")
                    modelIndex: analogIndex
                    onActivated: {
                        var rest = analogList.model[index].replace("+", "")
                        systemKH3P.setAnalogRefLevel(parseInt(rest, 10))
                        invalidSet = true
                    }
                }
            }

            SettingRow {
                m_label: "Meter Headroom :"
                SettingsComboBox {
                    objectName: "headroomList"
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    width: 176 * ptSize
                    model: meterHeadRoomList
                    known: reported("meterHeadRoom")
                    modelIndex: systemKH3P.meterHeadRoomForSetting
                    onActivated: systemKH3P.setMeterHeadRoom(index)
                }
            }

            SettingRow {
                m_label: "Network Settings :"
                ValueText {
                    objectName: "networkSummary"
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    width: 250 * ptSize
                    elide: Text.ElideRight
                    // Neither mode while the device reported none.
                    text: !reported("dhcp") ? ""
                          : systemKH3P.dhcp === 0 ? "Auto(DHCP) " + systemKH3P.dhcpIp
                          : systemKH3P.dhcp === 1 ? "STATIC " + systemKH3P.manualIp : ""
                }
                DbgButton {
                    objectName: "btn_networkEdit"
                    x: (257 + 260) * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    m_text: "Edit"
                    onClicked: netPopup.open()
                }
            }

            SettingRow {
                m_label: "GPIO :"
                visible: g_f_hasGpi
                DbgButton {
                    objectName: "btn_gpioEdit"
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    m_text: "Edit"
                    onClicked: gpioPopup.open()
                }
            }

            SettingRow {
                m_label: "Factory Reset :"
                DbgButton {
                    objectName: "btn_Reset"
                    x: 257 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    m_text: "Reset"
                    onClicked: sysResetPopup.open()
                }
            }
        }

        // Who holds control, and the one button to release, take or ask.
        Rectangle {
            id: controlBox
            objectName: "controlBox"
            x: 626 * ptSize
            y: 549 * ptSize
            width: 251 * ptSize
            height: 85 * ptSize
            radius: 6 * ptSize
            color: "#919191"
            Text {
                objectName: "controlText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10 * ptSize
                width: 241 * ptSize
                horizontalAlignment: Text.AlignHCenter
                // Two lines for a holder: tighter, so they clear the button.
                lineHeight: 0.75
                maximumLineCount: 2
                elide: Text.ElideRight
                // Nobody named until the device has said who holds control.
                text: !reported("id") ? unknownText
                    : systemKH3P.id === "" ? "Open Control"
                    : systemKH3P.id === systemKH3P.myId ? "Controlled by \nthis application"
                    : "Controlled by \n" + systemKH3P.id
                textFormat: Text.PlainText
                font.family: "Noto Sans"
                font.bold: true
                font.pixelSize: 16 * ptSize
                color: "black"
            }
            DbgButton {
                objectName: "controlButton"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10 * ptSize
                width: 150 * ptSize
                height: 30 * ptSize
                m_text: systemKH3P.id === systemKH3P.myId ? "Release Control"
                      : systemKH3P.id === "" ? "Acquire Control" : "Request Control"
                onClicked: onControlButton()
            }
        }
    }

    // Dante module versions, over everything else of the page.
    Image {
        id: danteInfoPanel
        objectName: "danteInfoPanel"
        visible: false
        z: 10
        x: 447 * ptSize
        y: 103 * ptSize
        width: 394 * ptSize
        height: 159 * ptSize
        sourceSize: Qt.size(width, height)
        source: "qrc:/rp53nres/versionInfo.svg"

        InfoText {
            id: danteInfoTitle
            x: 20 * ptSize
            y: 16 * ptSize
            text: "Dante Module Version Information"
            font.pixelSize: 19 * ptSize
        }
        Rectangle {
            x: danteInfoTitle.x
            y: danteInfoTitle.y + danteInfoTitle.height + 1 * ptSize
            width: danteInfoTitle.width
            height: 2 * ptSize
            color: "#6f6f6f"
        }
        Grid {
            x: 20 * ptSize
            y: 62 * ptSize
            columns: 2
            rowSpacing: 6 * ptSize
            columnSpacing: 8 * ptSize
            InfoText { text: "Software Version" }
            InfoText {
                objectName: "danteSoftVersion"
                text: ":  " + rp53nDante.softVersion
            }
            InfoText { text: "Dante firmtware Version" }
            InfoText {
                objectName: "danteFirmVersion"
                text: ":  " + rp53nDante.danteFirmVersion
            }
            InfoText { text: "Dante Module" }
            InfoText {
                objectName: "danteModelText"
                text: {
                    var m = rp53nDante.danteModel
                    return ":  " + (m === "Brooklyn-III" || m === "Brooklyn-3" ? "Brooklyn 3" : m)
                }
            }
        }
    }

    PasswordPopup {
        id: pwPopup
        objectName: "pwPopup"
    }

    SysResetPopup {
        id: sysResetPopup
        objectName: "sysResetPopup"
        m_priority: priority
    }

    GpioPopup {
        id: gpioPopup
        objectName: "gpioPopup"
    }

    NetPopup {
        id: netPopup
        objectName: "netPopup"
    }

    NetPopup2 {
        id: netPopup2
        objectName: "netPopup2"
    }

    PriorityPopup {
        id: afterRequestPopupOnSetting
        objectName: "afterRequestPopupOnSetting"
        property int sequence: 0
        readonly property var messageList: ["Requesting...", "Control Acquired", "Control Denied"]
        m_message: messageList[sequence]
        m_messageTop: 24
        m_buttons: PopupButton {
            objectName: "btn_CLOSE"
            m_text: "CLOSE"
            onClicked: afterRequestPopupOnSetting.close()
        }
    }

    Timer {
        id: afterRequestPopupOnSettingCloseTimer
        objectName: "afterRequestPopupOnSettingCloseTimer"
        interval: timing.popupCloseMs
        onTriggered: afterRequestPopupOnSetting.close()
    }

    // The device's answer only updates the result; it never opens it.
    Connections {
        target: systemKH3P
        function onControlAnswered(granted) {
            afterRequestPopupOnSetting.sequence = granted ? 1 : 2
            afterRequestPopupOnSettingCloseTimer.restart()
        }
    }
}
