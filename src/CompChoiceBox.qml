import QtQuick 2.15
import QtQuick.Controls 2.15

// A choice box of the compressor tab: "---" until the device reports.
ReportedListBox {
    id: box

    property string title

    width: 118 * ptSize
    height: 45 * ptSize
    font.pixelSize: 15 * ptSize
    unknownText: "---"

    background: Rectangle {
        color: "#aaaaaa"
        radius: 3 * ptSize
    }

    contentItem: Text {
        leftPadding: 17 * ptSize
        verticalAlignment: Text.AlignVCenter
        text: box.shownText
        textFormat: Text.PlainText
        font: box.font
        color: "black"
        elide: Text.ElideRight
    }

    indicator: Image {
        height: (box.pressed ? 12 : 10) * ptSize
        width: height
        x: box.width - 26 * ptSize - width / 2
        y: (box.height - height) / 2
        source: "Resource/up.svg"
        sourceSize.width: width
        sourceSize.height: height
        rotation: 180
    }

    delegate: ItemDelegate {
        width: box.width
        height: box.height
        highlighted: box.highlightedIndex === index
        leftPadding: 17 * ptSize
        background: Rectangle {
            color: highlighted ? "#cccccc" : "#aaaaaa"
        }
        contentItem: Text {
            verticalAlignment: Text.AlignVCenter
            text: modelData
            textFormat: Text.PlainText
            font: box.font
            color: "black"
        }
    }

    Text {
        anchors.bottom: parent.top
        anchors.bottomMargin: 7 * ptSize
        text: box.title
        textFormat: Text.PlainText
        font.pixelSize: 12 * ptSize
        color: "white"
    }
}
