import QtQuick 2.15
import QtQuick.Controls 2.15

// IMPORT FILE: the exported preset files, each importable into the device's
// first empty slot. Opened over the preset page; only its close button
// closes it, and the page then reads its slots again.
Rectangle {
    id: screen
    objectName: "importFilesScreen"
    color: "black"

    Component.onCompleted: {
        exportedFile.updateFileList()
        // Bound only now: the rows are published by the call above.
        fileList.model = Qt.binding(function () { return binfilelist })
    }
    Component.onDestruction: exportedFile.clearFileList()

    // The page below takes no taps or wheel turns while this is open.
    MouseArea {
        anchors.fill: parent
        onWheel: wheel.accepted = true
    }

    Rectangle {
        x: 20 * ptSize
        y: 20 * ptSize
        width: 900 * ptSize
        height: 646 * ptSize
        color: "#292929"
        border.width: 1 * ptSize
        border.color: "#5b5b5b"

        Text {
            x: 29 * ptSize
            y: 18 * ptSize
            text: "IMPORT FILE"
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 28 * ptSize
            color: "white"
        }

        MouseArea {
            id: closeButton
            objectName: "closeButton"
            width: 48 * ptSize
            height: 48 * ptSize
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: 18 * ptSize
            anchors.rightMargin: 18 * ptSize
            onClicked: {
                // The item goes only after this handler, but take the list first.
                var presets = presetyk
                importFilesScreenLoader.active = false
                presets.initialize()
            }

            Rectangle {
                anchors.fill: parent
                radius: 5 * ptSize
                color: closeButton.pressed ? "#A0A0A0" : "#BABABA"
                border.width: 1 * ptSize
                border.color: "black"
            }
            Image {
                anchors.centerIn: parent
                source: "../Resource/close.svg"
                width: (closeButton.pressed ? 20 : 16) * ptSize
                height: width
                fillMode: Image.PreserveAspectFit
                sourceSize: Qt.size(width, height)
            }
        }

        ListView {
            id: fileList
            objectName: "fileList"
            x: 107 * ptSize
            y: 77 * ptSize
            width: 766 * ptSize
            height: 548 * ptSize
            clip: true
            spacing: 12 * ptSize
            boundsBehavior: Flickable.StopAtBounds

            delegate: Item {
                objectName: "fileRow" + index
                width: 664 * ptSize
                height: 44 * ptSize

                Rectangle {
                    width: 556 * ptSize
                    height: parent.height
                    color: "#3c3c3c"
                    Text {
                        objectName: "fileNameText"
                        x: 29 * ptSize
                        width: parent.width - 2 * x
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: modelData.fileName
                        textFormat: Text.PlainText
                        font.bold: true
                        font.pixelSize: 18 * ptSize
                        color: "white"
                    }
                }

                MouseArea {
                    id: importCell
                    objectName: "fileImportButton"
                    x: 559 * ptSize
                    width: 105 * ptSize
                    height: parent.height
                    onClicked: if (editAllowed()) comm.requestImportPreset(modelData.fileName)

                    Rectangle {
                        anchors.fill: parent
                        color: importCell.pressed ? "#B2DEFF" : "#3c3c3c"
                    }
                    Text {
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: "IMPORT"
                        textFormat: Text.PlainText
                        font.bold: true
                        font.pixelSize: 15 * ptSize
                        color: importCell.pressed ? "black" : "white"
                    }
                }
            }

            // Ten rows fill the view exactly; the bar comes with the eleventh.
            ScrollBar.vertical: ScrollBar {
                objectName: "fileScrollBar"
                visible: fileList.contentHeight > fileList.height + 1
                policy: ScrollBar.AlwaysOn
                contentItem: PresetScrollBarItem {}
            }
        }
    }
}
