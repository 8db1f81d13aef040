import QtQuick 2.15

// The mix meter's number with its "dB" caption below. The number takes the
// screen's g_dbtext_color, which the mixer master strip overrides.
Item {
    property string m_text: ""
    property color m_dbtext_color: "silver"

    width: 44 * ptSize
    height: 33 * ptSize

    Text {
        objectName: "dbValue"
        x: 2 * ptSize
        y: 7 * ptSize
        width: 42 * ptSize
        height: 16 * ptSize
        text: m_text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: g_dbtext_color
        font.bold: true
        font.pixelSize: 13 * ptSize
    }

    Text {
        y: 22 * ptSize
        width: parent.width
        height: 12 * ptSize
        text: "dB"
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: m_dbtext_color
        font.bold: true
        font.pixelSize: 9 * ptSize
    }
}
