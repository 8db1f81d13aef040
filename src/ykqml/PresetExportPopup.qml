import QtQuick 2.15

// EXPORT: where the files go and, for each selected slot, the file name.
PresetPopup {
    id: exportPopup
    // Rows fixed when the pop-up opens: {name, file}.
    property var m_preview: []
    // The model part of the file names.
    property string m_modelName: ""
    // Sent after the export was asked for and this pop-up closed.
    signal exported()
    width: 660 * ptSize
    height: 472 * ptSize
    m_title: ""
    m_mark: ""
    m_buttonBottom: 12

    // The export folder in two lines, broken before its product part.
    function folderText(dir) {
        var k = dir.indexOf("KELDRON")
        return k > 0 ? dir.slice(0, k) + "\n" + dir.slice(k) : dir
    }

    Text {
        x: 153 * ptSize
        y: 29 * ptSize
        text: "Export"
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 20 * ptSize
        color: "black"
    }
    Item {
        x: 258 * ptSize
        y: 35 * ptSize
        width: 24 * ptSize
        height: 3 * ptSize
        Rectangle {
            width: parent.width
            height: parent.height
            color: "#A8A6A6"
        }
        // The head at the right end: one arm above, one below.
        Repeater {
            model: [45, -45]
            Rectangle {
                x: (24 - 5.25 - 7.425 + 0.5) * ptSize
                y: (modelData > 0 ? -4.25 : 4.25) * ptSize
                width: 14.85 * ptSize
                height: 3 * ptSize
                rotation: modelData
                color: "#A8A6A6"
            }
        }
    }
    Image {
        x: 295 * ptSize
        y: 34 * ptSize
        width: 30 * ptSize
        height: 24 * ptSize
        source: "qrc:/rp53nres/foldericon.png"
    }
    Text {
        objectName: "exportDirText"
        x: 335 * ptSize
        y: 25 * ptSize
        width: 300 * ptSize
        wrapMode: Text.WrapAnywhere
        text: exportPopup.folderText(exportedFile.dirName)
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 16 * ptSize
        color: "black"
    }
    Text {
        x: 42 * ptSize
        y: 86 * ptSize
        text: "Preset Name"
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 10 * ptSize
        color: "#B2B2B2"
    }
    Text {
        x: 160 * ptSize
        y: 86 * ptSize
        text: "File Name"
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 10 * ptSize
        color: "#B2B2B2"
    }
    Column {
        x: 32 * ptSize
        y: 100 * ptSize
        Repeater {
            model: 10
            Rectangle {
                width: 596 * ptSize
                height: 29 * ptSize
                color: index % 2 === 0 ? "#EAEAEA" : "white"
            }
        }
    }
    Column {
        x: 20 * ptSize
        // On the stripes.
        y: 100 * ptSize
        Repeater {
            model: exportPopup.m_preview
            Item {
                width: 620 * ptSize
                height: 29 * ptSize
                Text {
                    objectName: "previewName" + index
                    x: 10 * ptSize
                    width: 100 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: modelData.name
                    textFormat: Text.PlainText
                    font.family: "Noto Sans"
                    font.bold: true
                    font.pixelSize: 18 * ptSize
                    color: "black"
                }
                Text {
                    objectName: "previewFile" + index
                    x: 129 * ptSize
                    width: 450 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    text: modelData.file
                    textFormat: Text.PlainText
                    font.family: "Noto Sans"
                    font.bold: true
                    font.pixelSize: 18 * ptSize
                    color: "black"
                }
            }
        }
    }
    Text {
        objectName: "selectPresetText"
        visible: exportPopup.m_preview.length === 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60 * ptSize
        text: "Select preset"
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 22 * ptSize
        color: "black"
    }
    m_buttons: [
        PopupButton {
            objectName: "exportCancelButton"
            m_text: "CANCEL"
            onClicked: exportPopup.close()
        },
        PopupButton {
            objectName: "exportConfirmButton"
            m_f_confirm: true
            m_text: "EXPORT"
            onClicked: {
                presetyk.selectedExport(exportPopup.m_modelName)
                exportPopup.close()
                exportPopup.exported()
            }
        }
    ]
}
