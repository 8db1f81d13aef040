import QtQuick 2.15
import "ykqml"
import "AreaChoices.js" as AreaChoices
import "Reported.js" as Reported

// The four operator areas of a mixer: name, password, control target with
// its sources, and the volume controls. Holds no area data: every control
// shows the area model's value and sends only on the operator's gesture.
// The chosen area lives on the loader, so it outlasts the page.
Rectangle {
    id: page
    objectName: "page_ZEPHLINK"
    color: "black"

    readonly property int currentArea: ldrZephlink.currentArea
    // Set on creation and on an area press only: reports do not change it,
    // unless it is unknown (volumeKnown false): then the first reports that
    // settle it do.
    property bool volumeEnable: false
    // The device has reported a slot of the area in use, or all four OFF.
    // Unknown, the tick shows neither state, the choosers show (an
    // unreported slot is never hidden as OFF) and a press sends nothing.
    property bool volumeKnown: false

    readonly property var targets: AreaChoices.targetList(g_num_mix_strip)
    readonly property var sources: AreaChoices.sourceList(g_num_input_strip, g_num_input_dante)
    readonly property var volumes: AreaChoices.volumeList(g_num_input_strip, g_num_input_dante,
                                                          g_num_mix_strip, g_num_output_strip)
    // Only a reported OFF hides the sources: an unreported target hides nothing.
    readonly property bool targetOn: Reported.value(extKH3P, "areaSrcSelectTarget", currentArea) !== "OFF"

    // Whether the device has reported that entry of an area model list
    // since the login.
    function deviceReported(property, channel) {
        return extKH3P.reportedRevision >= 0 && extKH3P.reported(property, channel)
    }

    // Whether area a has a volume slot in use: true when the device has
    // reported one, false when it has reported all four OFF, undefined
    // while neither holds.
    function anyVolume(a) {
        var slots = extKH3P.areaVolume
        var unreported = false
        for (var k = 0; k < areaVolumeCount; ++k) {
            var i = a * areaVolumeCount + k
            if (!deviceReported("areaVolume", i))
                unreported = true
            else if (slots[i] !== "OFF")
                return true
        }
        return unreported ? undefined : false
    }

    function readVolume(a) {
        var v = anyVolume(a)
        volumeKnown = v !== undefined
        volumeEnable = v === true
    }

    function chooseArea(a) {
        ldrZephlink.currentArea = a
        readVolume(a)
    }

    function pressEnable() {
        if (!volumeKnown)
            return
        if (!volumeEnable) {
            volumeEnable = true
            return
        }
        if (!editAllowed())
            return
        volumeEnable = false
        for (var k = 0; k < areaVolumeCount; ++k)
            extKH3P.setAreaVolume(currentArea, k, "OFF")
    }

    Component.onCompleted: readVolume(currentArea)

    Connections {
        target: extKH3P
        enabled: !page.volumeKnown
        function onAreaVolumeChanged() { page.readVolume(page.currentArea) }
        function onReportedChanged() { page.readVolume(page.currentArea) }
    }

    // Another area's value may equal the last one, which moves no binding;
    // a text committed but not yet reported must not stay on the new area.
    // The fields show what the device holds: nothing for an unreported one.
    onCurrentAreaChanged: {
        nameField.restore()
        passwordField.restore()
    }

    // A number at a chooser's left.
    component SlotNumber: Text {
        width: 20 * ptSize
        horizontalAlignment: Text.AlignRight
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 15 * ptSize
        color: "#b4b4b4"
    }

    component CheckImage: Image {
        property bool checked
        width: 25 * ptSize
        height: 25 * ptSize
        sourceSize: Qt.size(width, height)
        source: checked ? "Resource/check_1.svg" : "Resource/check_0.svg"
    }

    component FieldRow: Rectangle {
        property alias label: rowLabel.text
        x: 26 * ptSize
        width: 727 * ptSize
        height: 36 * ptSize
        color: "#aaaaaa"
        Text {
            id: rowLabel
            x: 10 * ptSize
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 12 * ptSize
            color: "#4b4b4b"
        }
    }

    Text {
        text: "AREA"
        textFormat: Text.PlainText
        color: "white"
        font.bold: true
        font.pixelSize: 20 * ptSize
    }

    Repeater {
        model: areaCount
        Rectangle {
            readonly property bool chosen: index === page.currentArea
            y: (27 + index * 83) * ptSize
            width: 170 * ptSize
            height: 72 * ptSize
            radius: 5 * ptSize
            color: chosen ? "#646464" : "#3c3c3c"

            Image {
                x: 9 * ptSize
                y: 6 * ptSize
                width: 20 * ptSize
                height: 20 * ptSize
                sourceSize: Qt.size(width, height)
                source: "Resource/mixer/KH-MIX_number-" + (index + 1) + ".svg"
            }
            Text {
                objectName: "areaName" + (index + 1)
                x: 34 * ptSize
                y: 8 * ptSize
                width: 93 * ptSize
                height: 54 * ptSize
                text: page.deviceReported("areaName", index) ? extKH3P.areaName[index] : ""
                textFormat: Text.PlainText
                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                maximumLineCount: 3
                lineHeightMode: Text.FixedHeight
                lineHeight: 18 * ptSize
                elide: Text.ElideRight
                font.pixelSize: 15 * ptSize
                font.weight: Font.Medium
                color: parent.chosen ? "black" : "#787878"
            }
            MouseArea {
                objectName: "areaButton" + (index + 1)
                width: 130 * ptSize
                height: parent.height
                onPressed: page.chooseArea(index)
            }
        }
    }

    Rectangle {
        id: panel
        x: 133 * ptSize
        width: 773 * ptSize
        height: 653 * ptSize
        radius: 5 * ptSize
        color: "#646464"

        FieldRow {
            y: 13 * ptSize
            label: "AREA NAME"
            W74TextInput {
                id: nameField
                objectName: "areaNameField"
                x: 140 * ptSize
                width: 570 * ptSize
                height: parent.height
                leftPadding: 6 * ptSize
                rightPadding: 6 * ptSize
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.pixelSize: 18 * ptSize
                font.weight: Font.Medium
                // Any length: the model cuts the name to what the device keeps.
                m_maxlength: 32767
                m_bind_text: extKH3P.areaName[page.currentArea]
                known: page.deviceReported("areaName", page.currentArea)
                m_f_edit_right: true
                function enterOrReturn() { extKH3P.setAreaName(page.currentArea, text) }
            }
            Waku { m_trg_waku: nameField; m_trg_visible: nameField }
        }

        FieldRow {
            y: 63 * ptSize
            label: "AREA PASSWORD"
            W74TextInput {
                id: passwordField
                objectName: "areaPasswordField"
                // True while the model is handed a password: a change signal
                // then is the model refusing it.
                property bool m_f_sending: false
                x: 140 * ptSize
                width: 570 * ptSize
                height: parent.height
                leftPadding: 6 * ptSize
                rightPadding: 6 * ptSize
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.pixelSize: 18 * ptSize
                font.weight: Font.Medium
                // Typing stops at 16; a longer password the device holds is shown whole.
                m_maxlength: 16
                validator: RegularExpressionValidator {
                    regularExpression: /[a-z0-9!#$%&()*+,\-.=;\[\]^_{}~@'`]+/i
                }
                inputMethodHints: Qt.ImhPreferUppercase
                m_bind_text: extKH3P.areaPassword[page.currentArea]
                known: page.deviceReported("areaPassword", page.currentArea)
                m_f_edit_right: true
                function enterOrReturn() {
                    m_f_sending = true
                    extKH3P.setAreaPassword(page.currentArea, text)
                    m_f_sending = false
                }
            }
            Waku { m_trg_waku: passwordField; m_trg_visible: passwordField }
        }

        // A password another area holds is refused with an unchanged list:
        // the field shows the area's own one again. A read-back shows the
        // device's value again, also when it did not change.
        Connections {
            target: extKH3P
            function onAreaNameChanged() { nameField.rebind() }
            function onAreaPasswordChanged() {
                if (passwordField.m_f_sending)
                    passwordField.text = extKH3P.areaPassword[page.currentArea]
                else
                    passwordField.rebind()
            }
        }

        Rectangle {
            x: 26 * ptSize
            y: 116 * ptSize
            width: 180 * ptSize
            height: 30 * ptSize
            radius: 5 * ptSize
            color: "#4b4b4b"
            Text {
                x: 12 * ptSize
                height: 25 * ptSize
                verticalAlignment: Text.AlignVCenter
                text: "SOURCE SELECT"
                textFormat: Text.PlainText
                color: "white"
                font.bold: true
                font.pixelSize: 18 * ptSize
            }
        }

        Rectangle {
            id: sourceBody
            x: 26 * ptSize
            y: 141 * ptSize
            width: 394 * ptSize
            height: 500 * ptSize
            radius: 5 * ptSize
            color: "#4b4b4b"

            Text {
                x: targetChooser.x
                y: targetChooser.y - 22 * ptSize
                text: "CONTROL TARGET"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 15 * ptSize
                color: "#b4b4b4"
            }

            AreaChooser {
                id: targetChooser
                objectName: "targetChooser"
                x: parent.width - 14 * ptSize - width
                y: 40 * ptSize
                width: 285 * ptSize
                height: 36 * ptSize
                entries: page.targets
                stored: extKH3P.areaSrcSelectTarget[page.currentArea]
                known: page.deviceReported("areaSrcSelectTarget", page.currentArea)
                modelIndex: AreaChoices.targetIndex(stored)
                faceShowsValue: true
                onPicked: extKH3P.setAreaSrcSelectTarget(page.currentArea, value)
            }

            Item {
                visible: page.targetOn
                x: targetChooser.x
                y: targetChooser.y + targetChooser.height + 10 * ptSize
                width: targetChooser.width
                height: 25 * ptSize
                CheckImage {
                    id: visibleImage
                    objectName: "visibleImage"
                    checked: visibleCheck.lit
                    // Neither ticked nor clear until the device says.
                    opacity: visibleCheck.known ? 1 : 0.3
                }
                Text {
                    x: visibleImage.width + 10 * ptSize
                    anchors.verticalCenter: visibleImage.verticalCenter
                    text: "Visible target volume and mute"
                    textFormat: Text.PlainText
                    color: "white"
                    font.pixelSize: 15 * ptSize
                    font.weight: Font.Medium
                }
                // A press from an unreported state ticks it.
                ReportedToggle {
                    id: visibleCheck
                    objectName: "visibleCheck"
                    anchors.centerIn: visibleImage
                    width: 40 * ptSize
                    height: 40 * ptSize
                    value: extKH3P.areaSrcSelectVolume[page.currentArea] === true
                    known: page.deviceReported("areaSrcSelectVolume", page.currentArea)
                    onRequested: {
                        if (editAllowed())
                            extKH3P.setAreaSrcSelectVolume(page.currentArea, state)
                    }
                }
            }

            Repeater {
                model: 8
                Item {
                    visible: page.targetOn
                    y: (130 + 46 * index) * ptSize
                    width: sourceBody.width - 14 * ptSize
                    height: 36 * ptSize
                    SlotNumber {
                        x: srcChooser.x - width - 12 * ptSize
                        anchors.verticalCenter: parent.verticalCenter
                        text: index + 1
                    }
                    AreaChooser {
                        id: srcChooser
                        objectName: "srcChooser" + (index + 1)
                        x: parent.width - width
                        width: 257 * ptSize
                        height: parent.height
                        entries: page.sources
                        stored: extKH3P.areaSrcSelectSrc[page.currentArea * 8 + index]
                        known: page.deviceReported("areaSrcSelectSrc", page.currentArea * 8 + index)
                        onPicked: extKH3P.setAreaSrcSelectSrc(page.currentArea, index, value)
                    }
                }
            }
        }

        Rectangle {
            id: volumeLine
            x: 457 * ptSize
            y: 395 * ptSize
            width: 282 * ptSize
            height: 1 * ptSize
            color: "#4b4b4b"
        }

        Text {
            x: volumeLine.x
            y: volumeLine.y - 29 * ptSize
            height: 25 * ptSize
            verticalAlignment: Text.AlignVCenter
            text: "VOLUME"
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 18 * ptSize
        }

        CheckImage {
            id: enableImage
            objectName: "volumeEnableImage"
            x: volumeLine.x + 194 * ptSize
            y: volumeLine.y - 29 * ptSize
            checked: page.volumeKnown && page.volumeEnable
            // Neither ticked nor clear until the device says.
            opacity: page.volumeKnown ? 1 : 0.3
        }
        Text {
            x: enableImage.x + enableImage.width + 8 * ptSize
            anchors.verticalCenter: enableImage.verticalCenter
            text: "Enable"
            textFormat: Text.PlainText
            color: "white"
            font.bold: true
            font.pixelSize: 15 * ptSize
        }
        MouseArea {
            objectName: "volumeEnableCheck"
            x: enableImage.x - 6 * ptSize
            y: enableImage.y + enableImage.height / 2 - height / 2
            width: 100 * ptSize
            height: 38 * ptSize
            onPressed: page.pressEnable()
        }

        Repeater {
            model: areaVolumeCount
            Item {
                visible: page.volumeEnable || !page.volumeKnown
                x: volumeLine.x
                y: volumeLine.y + (13 + 46 * index) * ptSize
                width: volumeLine.width
                height: 36 * ptSize
                SlotNumber {
                    x: volChooser.x - width - 12 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    text: index + 1
                }
                AreaChooser {
                    id: volChooser
                    objectName: "volChooser" + (index + 1)
                    x: parent.width - width
                    width: 257 * ptSize
                    height: parent.height
                    entries: page.volumes
                    stored: extKH3P.areaVolume[page.currentArea * areaVolumeCount + index]
                    known: page.deviceReported("areaVolume", page.currentArea * areaVolumeCount + index)
                    onPicked: extKH3P.setAreaVolume(page.currentArea, index, value)
                }
            }
        }
    }
}
