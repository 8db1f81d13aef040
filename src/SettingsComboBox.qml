import QtQuick 2.15
import QtQuick.Controls 2.15

// Drop-down list of the settings page, empty until the device reports.
// Users send from `activated`, which also fires for the current item.
ReportedListBox {
    id: combo

    width: 116 * ptSize
    height: 25 * ptSize
    font.family: "Noto Sans"
    font.bold: true
    font.pixelSize: 15 * ptSize

    contentItem: Text {
        leftPadding: 12 * ptSize
        rightPadding: 24 * ptSize
        text: combo.shownText
        textFormat: Text.PlainText
        font: combo.font
        color: "black"
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Image {
        visible: combo.enabled
        source: "Resource/up.svg"
        rotation: 180
        width: 12 * ptSize
        height: (combo.pressed ? 12 : 10) * ptSize
        sourceSize: Qt.size(width, height)
        x: combo.width - 12 * ptSize - width / 2
        y: (combo.height - height) / 2
    }

    background: Rectangle {
        radius: 3 * ptSize
        color: combo.enabled ? "#F2F2F2" : "#919191"
    }

    delegate: ItemDelegate {
        width: combo.width
        height: 25 * ptSize
        highlighted: combo.highlightedIndex === index
        contentItem: Text {
            text: modelData
            textFormat: Text.PlainText
            font: combo.font
            color: "black"
            verticalAlignment: Text.AlignVCenter
        }
    }
}
