import QtQuick 2.15

// Meter streaming switch of the debug page; its colours are the page's
// button colours, so it must sit on that page.
MouseArea {
    id: meterOnOff

    width: 126 * ptSize
    height: 25 * ptSize

    onClicked: {
        mainWindow.g_f_meter_enable = !g_f_meter_enable
        udpyk.requestMeter(g_f_meter_enable)
    }

    Rectangle {
        anchors.fill: parent
        radius: 2 * ptSize
        border.width: 1 * ptSize
        color: g_f_meter_enable ? btnColor(meterOnOff.pressed) : btnColorBorder(meterOnOff.pressed)
        border.color: g_f_meter_enable ? btnColorBorder(meterOnOff.pressed) : disColorBorder(meterOnOff.pressed)
    }
    Text {
        objectName: "meterOnOffLabel"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: g_f_meter_enable ? "ON" : "OFF"
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 13 * ptSize
        color: "black"
    }
}
