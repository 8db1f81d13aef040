import QtQuick 2.15

// Password prompt for one device the automatic-login password did not open.
// Reads its title and text from manualLoginScreenLoader and answers through
// it: m_data, then ok() or cancel() of the callback item. Logs nothing in
// itself.
MouseArea {
    id: screen
    objectName: "manualLoginScreen"
    onWheel: wheel.accepted = true

    function finish(ok) {
        var typed = field.text
        var callback = manualLoginScreenLoader.m_callback_item
        manualLoginScreenLoader.active = false
        manualLoginScreenLoader.m_data = typed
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
        objectName: "manualLoginPanel"
        anchors.centerIn: parent
        width: 600 * ptSize
        height: 400 * ptSize
        radius: 3 * ptSize
        color: "#AAAAAA"
        border.width: 1 * ptSize
        border.color: "black"
        clip: true

        Text {
            x: 15 * ptSize
            y: 65 * ptSize
            text: "LOGIN TO:"
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: "black"
        }

        // A device's own name: plain text, broken anywhere, four lines at most.
        Text {
            objectName: "loginTitle"
            x: 15 * ptSize
            y: 80 * ptSize
            width: 570 * ptSize
            height: 120 * ptSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: manualLoginScreenLoader.m_text
            textFormat: Text.PlainText
            wrapMode: Text.WrapAnywhere
            maximumLineCount: 4
            elide: Text.ElideRight
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: "black"
        }

        Text {
            x: 15 * ptSize
            y: 250 * ptSize
            height: 36 * ptSize
            verticalAlignment: Text.AlignVCenter
            text: "ADMINISTRATOR PASSWORD:"
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: "black"
        }

        PasswordField {
            id: field
            objectName: "passwordField"
            x: 300 * ptSize
            y: 250 * ptSize
            width: 280 * ptSize
            height: 36 * ptSize
            m_bind_text: manualLoginScreenLoader.m_data
        }

        HuButton {
            objectName: "btn_OK"
            m_text: "OK"
            x: parent.width / 4 - width / 2
            y: 321 * ptSize
            onClicked: screen.finish(true)
        }

        HuButton {
            objectName: "btn_CANCEL"
            m_text: "CANCEL"
            x: parent.width * 3 / 4 - width / 2
            y: 321 * ptSize
            onClicked: screen.finish(false)
        }
    }
}
