import QtQuick 2.15

// One preset slot: select box, name, STORE/OVERWRITE, RECALL and lock.
// Page state and pop-ups are the page's: reached by name (page,
// lockedPopup, and the window's requestPopup).
Item {
    id: row
    width: 850 * ptSize
    height: 40 * ptSize

    // The place in the list (the page's sorted rows).
    property int m_index: 0

    readonly property var entry: m_index < page.rows.length ? page.rows[m_index] : null
    readonly property int no: entry ? entry.no : m_index + 1
    // The device reported this slot in the read behind the rows. An unknown
    // slot shows "---", dimmed; it may hold a preset, so storing into it
    // asks as over a used one, and nothing else is offered.
    readonly property bool known: entry !== null && page.known(entry)
    readonly property bool used: known && !entry.cleared
    readonly property bool mayHold: used || !known
    readonly property bool locked: known && entry.lock
    readonly property string presetName: used ? entry.presetName : ""
    // Storing into an empty slot needs no control.
    readonly property bool editable: known && (page.priority ? !locked : !used)
    readonly property real unknownOpacity: 0.4

    onEditableChanged: if (!editable && nameField.activeFocus) nameField.endEdit(true)

    function restoreName() { nameField.restore() }

    // A read that puts another slot in this row (a rename under name order)
    // ends the edit: what was typed was meant for the slot before.
    onNoChanged: if (nameField.activeFocus || nameField.m_f_held) nameField.abandon()

    // Every list read shows a used slot's name again: a rename the device
    // did not take reads back unchanged. An empty slot keeps a name typed
    // for STORE, and an edit going on or held keeps its text.
    Connections {
        target: presetyk
        function onPresetListCompleted() {
            if (row.used)
                nameField.rebind()
        }
    }

    Rectangle {
        y: 38 * ptSize
        width: parent.width
        height: 2 * ptSize
        color: row.used ? "#5A5A5A" : "#242424"
    }

    PresetSelectBox {
        id: selectBox
        objectName: "selectBox"
        anchors.verticalCenter: parent.verticalCenter
        opacity: row.known ? 1 : row.unknownOpacity
        m_checked: row.entry ? row.entry.selected : false
        enabled: row.used
        MouseArea {
            anchors.fill: parent
            onClicked: row.entry.selected = !row.entry.selected
        }
    }

    Rectangle {
        id: nameBox
        x: selectBox.width + 14 * ptSize
        width: 540 * ptSize
        height: 40 * ptSize
        radius: 3 * ptSize
        border.width: 2 * ptSize
        readonly property color rest: row.used ? "#3c3c3c" : "#242424"
        color: nameField.activeFocus ? "black" : rest
        border.color: nameField.activeFocus ? "#B2DEFF" : rest
        Rectangle {
            visible: nameField.activeFocus
            x: 2 * ptSize
            y: parent.height - 4 * ptSize
            width: parent.width - 4 * ptSize
            height: 2 * ptSize
            color: "#B2DEFF"
        }

        Text {
            objectName: "unknownText"
            visible: !row.known
            anchors.fill: parent
            leftPadding: 15 * ptSize
            verticalAlignment: Text.AlignVCenter
            text: "---"
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: "white"
            opacity: row.unknownOpacity
        }

        W74TextInput {
            id: nameField
            objectName: "nameField"
            anchors.fill: parent
            leftPadding: 15 * ptSize
            rightPadding: 6 * ptSize
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            enabled: row.editable
            known: row.known
            color: "white"
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 18 * ptSize
            m_maxlength: page.nameMaxLength
            validator: RegularExpressionValidator { regularExpression: page.nameRule }
            m_bind_text: row.presetName
            // An emptied name is put back; only an empty slot takes
            // an empty field, as the request to store into it.
            m_f_kuuhaku_modoshi: row.used
            // A focus loss in an empty slot keeps the typed name for STORE.
            function enterOrReturn() {
                if (row.used)
                    presetyk.setName(row.no, text)
            }
            // Enter in an empty slot asks to store into it, typed or not.
            function enterPressed() {
                var typed = text
                endEdit(false)
                if (!row.used)
                    Qt.callLater(page.openStore, row.m_index, row.no, false, typed)
            }
        }

        // A tap that may not edit: the reason instead.
        MouseArea {
            anchors.fill: parent
            visible: !row.editable && row.known
            onClicked: {
                if (!page.priority)
                    requestPopup.open()
                else
                    lockedPopup.open()
            }
        }
    }

    Rectangle {
        id: storeButton
        objectName: "storeButton"
        x: nameBox.x + nameBox.width + 16 * ptSize
        width: 78 * ptSize
        height: 40 * ptSize
        color: storeArea.pressed ? "#B2DEFF" : "#3C3C3C"
        Text {
            objectName: "label"
            anchors.fill: parent
            anchors.margins: 4 * ptSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: row.mayHold ? "OVERWRITE" : "STORE"
            textFormat: Text.PlainText
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: storeArea.pressed || (!page.priority && row.mayHold) ? "black" : "white"
        }
        MouseArea {
            id: storeArea
            anchors.fill: parent
            onClicked: {
                if (nameField.activeFocus)
                    nameField.focus = false
                if (row.mayHold && !page.priority)
                    requestPopup.open()
                else if (row.locked)
                    lockedPopup.open()
                else
                    page.openStore(row.m_index, row.no, row.mayHold, row.known ? nameField.text : "")
            }
        }
    }

    Rectangle {
        id: recallButton
        objectName: "recallButton"
        x: storeButton.x + storeButton.width + 5 * ptSize
        width: 78 * ptSize
        height: 40 * ptSize
        enabled: row.used
        opacity: row.known ? 1 : row.unknownOpacity
        color: !row.used ? "#242424" : (recallArea.pressed ? "#B2DEFF" : "#3C3C3C")
        Text {
            anchors.centerIn: parent
            text: "RECALL"
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 18 * ptSize
            color: !row.used || recallArea.pressed || !page.priority ? "black" : "white"
        }
        MouseArea {
            id: recallArea
            anchors.fill: parent
            onClicked: {
                if (!page.priority)
                    requestPopup.open()
                else
                    page.openRecall(row.no, row.presetName)
            }
        }
    }

    Rectangle {
        id: lockButton
        objectName: "lockButton"
        x: recallButton.x + recallButton.width + 5 * ptSize
        width: 78 * ptSize
        height: 40 * ptSize
        radius: 2 * ptSize
        enabled: row.used
        opacity: row.known ? 1 : row.unknownOpacity
        color: !row.used ? "#242424" : (lockArea.pressed ? "#282828" : "#3c3c3c")
        Image {
            objectName: "lockIcon"
            anchors.centerIn: parent
            width: (row.used && row.locked ? 16 : 22) * ptSize
            height: 19 * ptSize
            source: !row.used ? "qrc:/rp53nres/unlock_unavailableIcon.png"
                              : (row.locked ? "qrc:/rp53nres/lockIcon.png" : "qrc:/rp53nres/unlockIcon.png")
        }
        MouseArea {
            id: lockArea
            anchors.fill: parent
            onClicked: {
                if (!page.priority)
                    requestPopup.open()
                else if (row.locked)
                    page.openUnlock(row.no)
                else
                    presetyk.lock(row.no, true)
            }
        }
    }
}
