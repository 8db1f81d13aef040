import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "EqGraph.js" as EqGraph
import "Fader.js" as Taper

// List control of an EQ band's gain, frequency or Q with a step button on
// either side. A step selects the neighbouring entry and emits activated()
// as a pick from the list does, so the holder sends from onActivated alone.
// The holder places the entry (currentIndex). Enabled only while the
// holding screen's band focus (eqFocus) is the band of this box's parent
// (myEqFocus); a holder without either leaves it enabled.
ReportedListBox {
    id: control

    // Unit text under the value ("dB", "Hz", "Q"); its y and its offset from
    // the box's centre in points.
    property string text: "dB"
    property real textY: 31
    property real textAnchors: 0
    // Step images, their rotations, and their height in points (1.2 times
    // while pressed).
    property real leftRoation: 180
    property url leftSource: "Resource/up.svg"
    property real rightRoation: 0
    property url rightSource: "Resource/up.svg"
    property real iconHeight: 10
    // Set for lists that run from high to low (the gains): left then steps
    // to the next entry, so left always lowers the value.
    property bool incrementReverse: false

    // A value the device reported off the list still steps (from the
    // value); an entry the operator picked shows before the report.
    showsUnknown: !known && currentIndex < 0
    readonly property bool m_showsUnknown: showsUnknown

    readonly property bool m_focusMatches: typeof eqFocus === "undefined" || !parent
                                           || parent.myEqFocus === undefined
                                           || eqFocus === parent.myEqFocus

    function stepLeft() { return stepBy(incrementReverse ? 1 : -1) }
    function stepRight() { return stepBy(incrementReverse ? -1 : 1) }

    function entryText(data) {
        return EqGraph.toKiro(data === undefined || data === null ? "" : String(data))
    }

    followsModel: false
    currentIndex: -1
    unknownText: Taper.unknown
    x: 38 * ptSize
    width: 48 * ptSize
    height: 44 * ptSize
    enabled: m_focusMatches
    font.pixelSize: 14 * ptSize
    padding: 0
    indicator: null

    background: Rectangle {
        color: "black"

        Text {
            objectName: "unitText"
            text: control.text
            y: control.textY * ptSize
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.horizontalCenterOffset: control.textAnchors * ptSize
            color: "#6e6e6e"
            font.pixelSize: 9 * ptSize
            textFormat: Text.PlainText
        }
    }

    contentItem: Text {
        objectName: "valueText"
        text: control.showsUnknown ? control.unknownText : control.entryText(control.displayText)
        topPadding: 12 * ptSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignTop
        color: "white"
        font: control.font
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    delegate: ItemDelegate {
        width: control.width
        height: 36 * ptSize
        highlighted: control.highlightedIndex === index
        padding: 0
        contentItem: Text {
            text: control.entryText(control.textRole
                                    ? (Array.isArray(control.model) ? modelData[control.textRole]
                                                                    : model[control.textRole])
                                    : modelData)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "black"
            font: control.font
            textFormat: Text.PlainText
        }
        background: Rectangle {
            color: highlighted ? "#cccccc" : "#b4b4b4"
        }
    }

    popup: Popup {
        y: control.height
        width: control.width
        height: Math.min(contentItem.implicitHeight, control.Window.height - topMargin - bottomMargin)
        margins: 6
        padding: 0

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {
                contentItem: Rectangle {
                    implicitWidth: 2
                    color: "#60000000"
                }
            }
        }
    }

    // The step buttons: left (index 0) and right, outside the box, shown
    // only while it is enabled.
    Repeater {
        model: 2

        Rectangle {
            readonly property bool isLeft: index === 0

            objectName: isLeft ? "btn_left" : "btn_right"
            x: isLeft ? -width : control.width
            width: 36 * ptSize
            height: control.height
            color: "#828282"
            visible: control.enabled

            Image {
                anchors.centerIn: parent
                width: parent.width
                height: control.iconHeight * ptSize
                sourceSize.height: height
                fillMode: Image.PreserveAspectFit
                source: isLeft ? control.leftSource : control.rightSource
                rotation: isLeft ? control.leftRoation : control.rightRoation
                scale: area.pressed ? 1.2 : 1
            }
            MouseArea {
                id: area
                anchors.fill: parent
                onClicked: isLeft ? control.stepLeft() : control.stepRight()
            }
        }
    }
}
