import QtQuick 2.15

// One-line text entry for whoever opened textInputScreenLoader. The answer
// goes back through the loader: m_data, then ok() or cancel() of the
// callback item.
MouseArea {
    id: screen
    objectName: "textInputScreen"
    onWheel: wheel.accepted = true

    function finish(ok) {
        var typed = field.text
        var callback = textInputScreenLoader.m_callback_item
        textInputScreenLoader.active = false
        textInputScreenLoader.m_data = typed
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
        id: box
        anchors.centerIn: parent
        width: parent.width / 2
        height: parent.height / 2
        radius: 3 * ptSize
        color: "#AAAAAA"
        border.width: 1 * ptSize
        border.color: "black"
        clip: true

        Text {
            objectName: "title"
            width: parent.width
            height: parent.height / 2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: textInputScreenLoader.m_text
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 24 * ptSize
            color: "black"
        }

        Rectangle {
            x: 15 * ptSize
            y: parent.height / 2 + 15 * ptSize
            width: parent.width - 30 * ptSize
            height: 36 * ptSize
            color: "snow"

            W74TextInput {
                id: field
                objectName: "textInputField"
                anchors.fill: parent
                padding: 5 * ptSize
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.bold: true
                font.pixelSize: 24 * ptSize
                color: "black"
                m_bind_text: textInputScreenLoader.m_data
                m_f_kuuhaku_modoshi: false
                m_maxlength: textInputScreenLoader.m_maxlength

                WakuTF {}
            }
        }

        HuButton {
            objectName: "btn_OK"
            m_text: "OK"
            x: parent.width / 4 - width / 2
            y: parent.height * 3 / 4 - height / 2
            onClicked: screen.finish(true)
        }

        HuButton {
            objectName: "btn_CANCEL"
            m_text: "CANCEL"
            x: parent.width * 3 / 4 - width / 2
            y: parent.height * 3 / 4 - height / 2
            onClicked: screen.finish(false)
        }
    }
}
