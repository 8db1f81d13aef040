import QtQuick 2.15

// Two step arrows over a device value: left and right, or down and up when
// vertical. A step moves from the value the device holds, so while that is
// unknown a step sends nothing: stepped() comes only for a known value.
Item {
    id: pair

    property bool known: false
    property bool vertical: false
    property real buttonWidth: 50 * ptSize
    property real buttonHeight: 30 * ptSize
    // The drawn face inside the press area.
    property real faceHeight: buttonHeight
    // Between the two faces.
    property real spacing: 4 * ptSize
    // How far each press area reaches beyond its face: a near miss counts.
    property real reach: 0
    property real arrowSize: 14 * ptSize
    property real radius: 3 * ptSize
    property color faceColor: "#767676"
    property color pressedColor: enableBlue
    // Arrow images drawn as they are; empty: the up arrow turned.
    property url decreaseSource: ""
    property url increaseSource: ""
    property string decreaseName: "btn_left"
    property string increaseName: "btn_right"
    readonly property alias decreaseButton: decrease
    readonly property alias increaseButton: increase

    // direction: -1 down or left, +1 up or right.
    signal stepped(int direction)

    function step(direction) {
        if (known)
            stepped(direction)
    }

    width: (vertical ? buttonWidth : 2 * buttonWidth + spacing) + 2 * reach
    height: (vertical ? 2 * buttonHeight + spacing : buttonHeight) + 2 * reach

    component Arrow: MouseArea {
        id: arrow
        property url source: ""
        property real turn: 0
        width: pair.buttonWidth + 2 * pair.reach
        height: pair.buttonHeight + 2 * pair.reach

        Rectangle {
            anchors.centerIn: parent
            width: pair.buttonWidth
            height: pair.faceHeight
            radius: pair.radius
            color: arrow.pressed ? pair.pressedColor : pair.faceColor
        }
        Image {
            anchors.centerIn: parent
            source: arrow.source != "" ? arrow.source : "Resource/up.svg"
            width: arrow.source != "" ? implicitWidth : pair.arrowSize
            height: arrow.source != "" ? implicitHeight : pair.arrowSize
            sourceSize.height: pair.arrowSize
            rotation: arrow.source != "" ? 0 : arrow.turn
        }
    }

    Arrow {
        id: decrease
        objectName: pair.decreaseName
        x: 0
        y: pair.vertical ? pair.buttonHeight + pair.spacing : 0
        source: pair.decreaseSource
        turn: pair.vertical ? 180 : 270
        onClicked: pair.step(-1)
    }
    Arrow {
        id: increase
        objectName: pair.increaseName
        x: pair.vertical ? 0 : pair.buttonWidth + pair.spacing
        y: 0
        source: pair.increaseSource
        turn: pair.vertical ? 0 : 90
        onClicked: pair.step(1)
    }
}
