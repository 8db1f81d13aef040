import QtQuick 2.15

// One bus tab of the master strip: number image and the bus name.
MouseArea {
    id: tab
    property int m_index: 0
    property bool m_selected: false
    property string m_text: ""

    width: 74 * ptSize
    height: 55 * ptSize

    Rectangle {
        x: -3 * ptSize
        width: parent.width
        height: parent.height
        radius: 3 * ptSize
        color: tab.m_selected ? "#b3b3b3" : "#454545"
    }

    Image {
        x: 5 * ptSize
        y: 4 * ptSize
        height: 18 * ptSize
        fillMode: Image.PreserveAspectFit
        sourceSize.height: height
        source: "ykres/mix_no_" + (tab.m_index + 1) + ".svg"
    }

    Text {
        objectName: "busName"
        x: 2 * ptSize
        y: 28 * ptSize
        width: 68 * ptSize
        height: 20 * ptSize
        text: tab.m_text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        color: "black"
        font.bold: true
        font.pixelSize: 13 * ptSize
    }
}
