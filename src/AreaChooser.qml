import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Controls 2.15
import "AreaChoices.js" as AreaChoices

// A chooser of the operator area page over [shown, value] entries. It shows
// the entry of the stored value, nothing while the device has not reported
// one (`known`) or while the list has no entry for it, and reports only the
// operator's pick, then follows the stored value again until the device
// reports. Face and rows show the choice over the chosen channel's name.
ReportedListBox {
    id: box

    property var entries: []
    property string stored: ""
    // The target's face shows the stored value ("MIX1"), not the list text.
    property bool faceShowsValue: false
    modelIndex: AreaChoices.indexOf(entries, stored)
    readonly property var shownEntry: currentIndex >= 0 && currentIndex < entries.length
                                      ? entries[currentIndex] : ["", ""]
    signal picked(string value)

    // The name of the channel a value stands for; empty for OFF and sends.
    function nameOf(value) {
        var o = AreaChoices.objectOf(value)
        if (o === null)
            return ""
        var names = o.kind === "ANLGIN" ? inputKH3P.anlginName
                  : o.kind === "DANTEIN" ? inputKH3P.danteinName
                  : o.kind === "MIX" ? mixKH3P.mixName
                  : outputKH3P.anlgoutName
        return o.index < names.length ? names[o.index] : ""
    }

    model: entries
    padding: 0
    // A pick is an edit: it needs the edit right at that moment.
    onChosen: {
        if (editAllowed())
            picked(entries[index][1])
    }

    component Lines: Item {
        property string choice
        property string name
        Text {
            objectName: "choiceText"
            x: 10 * ptSize
            y: 2 * ptSize
            width: parent.width - 50 * ptSize
            text: parent.choice
            textFormat: Text.PlainText
            font.pixelSize: 12 * ptSize
            color: "#646464"
            elide: Text.ElideRight
        }
        Rectangle {
            x: 10 * ptSize
            y: Math.round(parent.height / 2) - 1 * ptSize
            width: parent.width - 50 * ptSize
            height: 1 * ptSize
            color: "black"
        }
        Text {
            objectName: "nameText"
            x: 10 * ptSize
            y: Math.round(parent.height / 2)
            width: parent.width - 50 * ptSize
            text: parent.name
            textFormat: Text.PlainText
            font.pixelSize: 15 * ptSize
            color: "black"
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    background: Rectangle {
        radius: 3 * ptSize
        color: "#aaaaaa"
    }

    contentItem: Lines {
        choice: box.showsUnknown ? "" : box.faceShowsValue ? box.stored : box.shownEntry[0]
        name: box.nameOf(box.shownEntry[1])
    }

    indicator: Image {
        height: (box.pressed ? 12 : 10) * ptSize
        width: height
        x: box.width - 24 * ptSize - width / 2
        y: (box.height - height) / 2
        source: "Resource/up.svg"
        sourceSize: Qt.size(width, height)
        rotation: 180
    }

    delegate: ItemDelegate {
        width: box.width
        height: box.height + 5 * ptSize
        padding: 0
        highlighted: box.highlightedIndex === index
        background: Rectangle {
            color: highlighted ? "#cccccc" : "#aaaaaa"
            border.width: 1
            border.color: "white"
        }
        contentItem: Lines {
            choice: modelData[0]
            name: box.nameOf(modelData[1])
        }
    }

    popup: Popup {
        y: box.height
        width: box.width
        height: Math.min(contentItem.implicitHeight, box.Window.height - topMargin - bottomMargin)
        topMargin: 6
        bottomMargin: 6
        padding: 0

        contentItem: ListView {
            id: rows
            clip: true
            implicitHeight: contentHeight
            model: box.popup.visible ? box.delegateModel : null
            currentIndex: box.highlightedIndex
            highlightMoveDuration: 0
            boundsBehavior: Flickable.StopAtBounds

            ScrollBar.vertical: ScrollBar {
                id: bar
                policy: rows.contentHeight > rows.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                contentItem: Rectangle {
                    implicitWidth: 20 * ptSize
                    radius: 3 * ptSize
                    color: "#B3404040"
                    opacity: bar.pressed ? 0.9 : 0.7
                    border.width: 1
                    border.color: "#464646"
                }
            }
        }
    }
}
