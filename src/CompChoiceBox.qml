import QtQuick 2.15
import QtQuick.Controls 2.15

// A choice box of the compressor tab: shows the model's entry (modelIndex),
// announces the operator's pick through chosen() and goes back to the
// model's entry until the device reports the new one.
ComboBox {
    id: box

    property string title
    property int modelIndex: -1
    // False while the device has not reported the value: "---", and no key
    // steps from it; a pick from the list still sends.
    property bool known: true
    signal chosen(int index)

    width: 118 * ptSize
    height: 45 * ptSize
    font.pixelSize: 15 * ptSize
    currentIndex: modelIndex

    Keys.onPressed: {
        if (!known && (event.key === Qt.Key_Up || event.key === Qt.Key_Down))
            event.accepted = true
    }

    onActivated: {
        chosen(index)
        currentIndex = Qt.binding(function () { return box.modelIndex })
    }

    background: Rectangle {
        color: "#aaaaaa"
        radius: 3 * ptSize
    }

    contentItem: Text {
        leftPadding: 17 * ptSize
        verticalAlignment: Text.AlignVCenter
        text: box.known ? box.displayText : "---"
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
