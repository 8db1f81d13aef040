import QtQuick 2.15
import QtQuick.Controls 2.15

// A choice box of the bus screen, empty until the device reports.
// Value boxes take a list of texts shown with the unit after them; source
// boxes (sourceRows) take {label, name} rows and show both lines.
ReportedListBox {
    id: box

    property string title
    property string unit: ""
    property bool sourceRows: false
    property real indicatorInset: 26 * ptSize
    property real rowHeight: height

    readonly property var shown: !showsUnknown && currentIndex < count ? model[currentIndex] : null

    font.pixelSize: 15 * ptSize
    font.bold: true

    background: Rectangle {
        color: "#b4b4b4"
        radius: 3 * ptSize
    }

    component ValueText: Text {
        property var entry
        leftPadding: 17 * ptSize
        verticalAlignment: Text.AlignVCenter
        text: entry === null || entry === undefined ? "" : entry + box.unit
        textFormat: Text.PlainText
        font: box.font
        color: "black"
        elide: Text.ElideRight
    }

    component SourceLines: Item {
        property var entry
        property real ruleWidth: 202 * ptSize
        property real nameWidth: 215 * ptSize
        Text {
            objectName: "sourceLabel"
            x: 10 * ptSize
            y: 1 * ptSize
            text: entry ? entry.label : ""
            textFormat: Text.PlainText
            font.pixelSize: 12 * ptSize
            font.weight: Font.Medium
            color: "#646464"
        }
        Rectangle {
            x: 10 * ptSize
            y: parent.height / 2
            width: parent.ruleWidth
            height: 1
            color: "black"
        }
        Text {
            objectName: "sourceName"
            x: 10 * ptSize
            y: parent.height / 2 + 1
            width: parent.nameWidth
            height: 18 * ptSize
            text: entry ? entry.name : ""
            textFormat: Text.PlainText
            font.pixelSize: 15 * ptSize
            font.weight: Font.Medium
            color: "black"
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    contentItem: Item {
        ValueText {
            anchors.fill: parent
            visible: !box.sourceRows
            entry: box.sourceRows ? null : box.shown
        }
        SourceLines {
            anchors.fill: parent
            visible: box.sourceRows
            entry: box.sourceRows ? box.shown : null
        }
    }

    indicator: Image {
        height: (box.pressed ? 12 : 10) * ptSize
        width: height
        x: box.width - box.indicatorInset - width / 2
        y: (box.height - height) / 2
        source: "Resource/up.svg"
        sourceSize.width: width
        sourceSize.height: height
        rotation: 180
    }

    delegate: ItemDelegate {
        width: box.width
        height: box.sourceRows ? box.height + 5 * ptSize : box.rowHeight
        padding: 0
        highlighted: box.highlightedIndex === index
        background: Rectangle {
            color: highlighted ? "#cccccc" : "#b4b4b4"
            border.width: box.sourceRows ? 1 : 0
            border.color: "white"
        }
        contentItem: Item {
            ValueText {
                anchors.fill: parent
                visible: !box.sourceRows
                entry: box.sourceRows ? null : modelData
            }
            SourceLines {
                anchors.fill: parent
                visible: box.sourceRows
                entry: box.sourceRows ? modelData : null
                ruleWidth: 217 * ptSize
                nameWidth: 227 * ptSize
            }
        }
    }

    Text {
        y: -20 * ptSize
        visible: box.title !== ""
        text: box.title
        textFormat: Text.PlainText
        font.pixelSize: 14 * ptSize
        font.weight: Font.Medium
        color: "#b4b4b4"
    }
}
