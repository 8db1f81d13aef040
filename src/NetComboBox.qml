import QtQuick 2.15
import QtQuick.Controls 2.15

// Drop-down list of the network editor: a caption above the value, or the
// value alone. It shows modelIndex, the editor's value; a choice is
// reported through chosen() and the list snaps back to whatever the editor
// then holds.
ReportedListBox {
    id: list

    property string m_caption: ""
    property color m_captionColor: "black"
    // Its value keeps APPLY back: the device reported none, nothing chosen.
    property bool m_held: false

    width: 185 * ptSize
    height: 43 * ptSize
    font.family: "Noto Sans"
    font.bold: true
    font.pixelSize: (m_caption !== "" ? 20 : 16) * ptSize

    background: Rectangle {
        radius: 3 * ptSize
        color: "#DBDBDB"
        Rectangle {
            objectName: "heldMark"
            visible: list.m_held
            anchors.fill: parent
            color: "transparent"
            radius: parent.radius
            border.width: 2 * ptSize
            border.color: "#E02020"
        }
    }

    contentItem: Item {
        Text {
            visible: list.m_caption !== ""
            x: 6 * ptSize
            y: 2 * ptSize
            text: list.m_caption
            textFormat: Text.PlainText
            color: list.m_captionColor
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 13 * ptSize
        }
        Text {
            x: 6 * ptSize
            anchors.bottom: parent.bottom
            anchors.bottomMargin: list.m_caption !== "" ? 2 * ptSize : (parent.height - height) / 2
            text: list.shownText
            textFormat: Text.PlainText
            color: "black"
            font: list.font
        }
    }

    indicator: Image {
        visible: list.enabled
        source: "Resource/up.svg"
        rotation: 180
        width: 12 * ptSize
        height: 10 * ptSize
        sourceSize: Qt.size(width, height)
        x: list.width - 12 * ptSize - width / 2
        y: (list.height - height) / 2
    }

    delegate: ItemDelegate {
        width: list.width
        height: 30 * ptSize
        highlighted: list.highlightedIndex === index
        contentItem: Text {
            text: modelData
            textFormat: Text.PlainText
            color: "black"
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 16 * ptSize
            verticalAlignment: Text.AlignVCenter
        }
    }
}
