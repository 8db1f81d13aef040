import QtQuick 2.15

// A question with OK and CLOSE for whoever opened confirmScreenLoader.
MouseArea {
    id: screen
    onWheel: wheel.accepted = true

    function finish(ok) {
        var callback = confirmScreenLoader.m_callback_item
        confirmScreenLoader.active = false
        if (!callback)
            return
        if (ok)
            callback.ok()
        else
            callback.cancel()
    }

    Rectangle {
        anchors.fill: parent
        color: "#80AAAAAA"
    }

    Rectangle {
        anchors.centerIn: parent
        width: parent.width / 2
        height: parent.height / 2
        radius: 3 * ptSize
        color: "#AAAAAA"
        border.width: 1 * ptSize
        border.color: "black"
        clip: true

        Text {
            x: 15 * ptSize
            width: parent.width - 30 * ptSize
            height: parent.height * 3 / 4 - 30 * ptSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            text: confirmScreenLoader.m_text
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: "white"
        }

        HuButton {
            m_text: "OK"
            x: parent.width / 4 - width / 2
            y: parent.height * 3 / 4 - height / 2
            onClicked: screen.finish(true)
        }

        HuButton {
            m_text: "CLOSE"
            x: parent.width * 3 / 4 - width / 2
            y: parent.height * 3 / 4 - height / 2
            onClicked: screen.finish(false)
        }
    }
}
