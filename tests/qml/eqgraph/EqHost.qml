import QtQuick 2.15
import "qrc:/"
import "qrc:/EqGraph.js" as EqGraph

// The EQ widgets hosted in the real window: both curves on black, a band
// column holding a gain box and a frequency box (enabled only while the
// column's band is focused), a box without a band column, and two markers.
Rectangle {
    id: host

    readonly property real pt: ptSize
    property int eqFocus: -1
    property alias inputGraph: inputGraph
    property alias outputGraph: outputGraph
    property alias gainBox: gainBox
    property alias freqBox: freqBox
    property alias looseBox: looseBox
    property alias column: column
    property alias icon: icon
    property alias focusedIcon: focusedIcon

    color: "black"

    InputEqGraph {
        id: inputGraph
        x: 10
        y: 10
        width: 270
        height: 152
        strokeColor: "red"
        strokeWidth: 2
    }

    OutputEqGraph {
        id: outputGraph
        x: 300
        y: 10
        width: 270
        height: 152
    }

    Item {
        id: column
        property int myEqFocus: 1
        x: 100 * ptSize
        y: 300 * ptSize
        width: 150 * ptSize
        height: 235 * ptSize

        EqIcon {
            id: icon
            text: "1"
        }
        EqComboBox {
            id: gainBox
            y: 42 * ptSize
            width: 74 * ptSize
            model: EqGraph.gainList
            incrementReverse: true
            currentIndex: 12
        }
        EqComboBox {
            id: freqBox
            y: 100 * ptSize
            width: 74 * ptSize
            model: EqGraph.freqList
            text: "Hz"
            leftRoation: 270
            rightRoation: 90
        }
    }

    EqComboBox {
        id: looseBox
        x: 400 * ptSize
        y: 300 * ptSize
        model: EqGraph.qList
        text: "Q"
        textY: 3
        textAnchors: -28
        leftSource: "qrc:/Resource/Q2.svg"
        rightSource: "qrc:/Resource/Q1.svg"
    }

    EqIcon {
        id: focusedIcon
        x: 600 * ptSize
        y: 300 * ptSize
        text: "H"
        color: "#ff2800"
        focused: true
    }
}
