import QtQuick 2.15
import QtQuick.Controls 2.15

// Developer console behind the DBG tab: logout, the virtual device's meter
// settings, meter streaming, the priority name, the log and the bulk file.
Rectangle {
    id: page
    objectName: "page_DBG"
    color: "black"

    readonly property var fsEntries: ["44100", "48000", "88200", "96000"]
    // Made on first use: most openings of the page never need it.
    property var fileDialog: null

    // Button colours, also read by MeterOnOff.
    function btnColor(f_pressed) { return f_pressed ? "#76A5EF" : "#C2D0E6" }
    function btnColorBorder(f_pressed) { return f_pressed ? "#486A9F" : "#7C7C7C" }
    function disColor(f_pressed) { return f_pressed ? disableGray_pressed : disableGray }
    function disColorBorder(f_pressed) { return f_pressed ? "#191919" : disableGray_pressed }

    // The dialog's one acceptance handler; the hub turns the URL into a path.
    function fileChosen(url) {
        console.log("You chose: " + url)
        comm.nagashikomi(url.toString())
    }

    function openFileDialog() {
        if (!fileDialog) {
            var component = Qt.createComponent("DbgFileDialog.qml")
            if (component.status !== Component.Ready) {
                console.log("file dialog unavailable:", component.errorString())
                return
            }
            fileDialog = component.createObject(page)
            fileDialog.accepted.connect(function () { page.fileChosen(fileDialog.fileUrl) })
        }
        fileDialog.open()
    }

    Component.onCompleted: {
        udpyk.kickVirtualDevice()
        // Shown only: there is no rate to set from here.
        fsList.currentIndex = fsEntries.indexOf(String(systemKH3P.samplingRate))
    }

    component RowLabel: Text {
        width: 247 * ptSize
        height: 18 * ptSize
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 15 * ptSize
        color: "black"
    }

    component ConsoleRow: Item {
        property alias m_label: label.text
        default property alias m_controls: controls.data
        width: 257 * ptSize + controls.width
        height: 18 * ptSize
        RowLabel { id: label }
        Row {
            id: controls
            x: 257 * ptSize
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10 * ptSize
        }
    }

    component ConsoleField: TextInput {
        width: 111 * ptSize
        height: 25 * ptSize
        leftPadding: 2 * ptSize
        rightPadding: 2 * ptSize
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: 15 * ptSize
        font.weight: Font.Medium
        color: "black"
        clip: true
        selectByMouse: true
        Rectangle {
            z: -1
            anchors.fill: parent
            color: "#F2F2F2"
            border.color: "#454545"
            border.width: 1
            radius: 3 * ptSize
        }
    }

    component Gap: Item {
        property int m_rows: 1
        width: 247 * ptSize
        height: m_rows * 18 * ptSize
    }

    Rectangle {
        id: panel
        anchors.fill: parent
        anchors.margins: 10 * ptSize
        radius: 10 * ptSize
        color: "#AAAAAA"

        Flickable {
            objectName: "consoleView"
            anchors.fill: parent
            anchors.margins: 10 * ptSize
            clip: true
            flickableDirection: Flickable.VerticalFlick
            contentWidth: width
            contentHeight: rows.height

            Column {
                id: rows
                x: 110 * ptSize
                spacing: 20 * ptSize

                RowLabel {
                    text: "DEBUG CONSOLE :"
                    horizontalAlignment: Text.AlignLeft
                }

                ConsoleRow {
                    m_label: "Logout (disconnect) :"
                    DbgButton {
                        objectName: "logoutButton"
                        m_text: "LOGOUT"
                        onClicked: udpyk.closeDevice("")
                    }
                }

                ConsoleRow {
                    m_label: "Meter Random (virtual device) :"
                    DbgButton {
                        objectName: "meterRandomButton"
                        m_text: g_f_meter_random ? "ON" : "OFF"
                        onClicked: {
                            mainWindow.g_f_meter_random = !g_f_meter_random
                            comm.directMessageToVTCP("METER_RANDOM", g_f_meter_random ? "ON" : "OFF")
                        }
                    }
                }

                ConsoleRow {
                    m_label: "Meter Value (virtual device) :"
                    ConsoleField {
                        id: meterValueField
                        objectName: "meterValueField"
                        text: "0.0"
                        // -NN.N, -N.N or 0.0; partial text may still be typed.
                        validator: RegularExpressionValidator {
                            regularExpression: /(-[0-9][0-9]\.[0-9]|-[0-9]\.[0-9]|0\.0)/i
                        }
                    }
                    DbgButton {
                        objectName: "meterValueSetButton"
                        m_text: "SET"
                        // Sent as it stands, even unfinished: the device reads that as 0.0.
                        onClicked: comm.directMessageToVTCP("METER_VALUE", meterValueField.text)
                    }
                    RowLabel {
                        width: implicitWidth
                        horizontalAlignment: Text.AlignLeft
                        text: "from -99.9 to 0.0"
                    }
                }

                RowLabel {
                    text: "(virtual devices ignore fader and trim.)"
                }

                ConsoleRow {
                    m_label: "Fs (vitrual device) :"
                    ComboBox {
                        id: fsList
                        objectName: "fsList"
                        width: 126 * ptSize
                        height: 25 * ptSize
                        model: page.fsEntries
                        font.bold: true
                        font.pixelSize: 15 * ptSize

                        contentItem: Text {
                            leftPadding: 30 * ptSize
                            text: fsList.displayText
                            textFormat: Text.PlainText
                            font: fsList.font
                            color: "black"
                            verticalAlignment: Text.AlignVCenter
                        }
                        indicator: Image {
                            source: "../Resource/up.svg"
                            rotation: 180
                            width: 12 * ptSize
                            height: (fsList.pressed ? 12 : 10) * ptSize
                            sourceSize: Qt.size(width, height)
                            x: fsList.width - 12 * ptSize - width / 2
                            y: (fsList.height - height) / 2
                        }
                        background: Rectangle {
                            radius: 3 * ptSize
                            color: "#F2F2F2"
                        }
                        delegate: ItemDelegate {
                            width: fsList.width
                            height: 25 * ptSize
                            highlighted: fsList.highlightedIndex === index
                            contentItem: Text {
                                text: modelData
                                textFormat: Text.PlainText
                                font: fsList.font
                                color: "black"
                                verticalAlignment: Text.AlignVCenter
                            }
                        }
                    }
                }

                Gap { m_rows: 3 }

                ConsoleRow {
                    m_label: "meter on/off :"
                    MeterOnOff {
                        objectName: "meterOnOff"
                    }
                }

                Gap { m_rows: 3 }

                ConsoleRow {
                    m_label: " SET Priority :"
                    ConsoleField {
                        id: priorityField
                        objectName: "priorityField"
                        // A quote would end the quoted name on the wire.
                        validator: RegularExpressionValidator { regularExpression: /[^"]*/ }
                        Component.onCompleted: text = systemKH3P.id
                    }
                    DbgButton {
                        objectName: "prioritySetButton"
                        m_text: "SET"
                        onClicked: systemKH3P.setId(priorityField.text)
                    }
                }

                Gap { m_rows: 8 }

                ConsoleRow {
                    m_label: "LOG :"
                    DbgButton {
                        objectName: "logOpenButton"
                        m_text: "OPEN"
                        onClicked: bplogScreenLoader.active = true
                    }
                }

                ConsoleRow {
                    objectName: "fileRow"
                    visible: isWindows || isMac
                    m_label: "send .r53p file :"
                    DbgButton {
                        objectName: "fileButton"
                        m_text: "file..."
                        onClicked: page.openFileDialog()
                    }
                }
            }
        }
    }
}
