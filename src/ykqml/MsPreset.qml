import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15

// The PRESET tab: the device's ten preset slots. The page holds no preset
// data; it calls "presetyk" and shows the rows the model reads back.
Rectangle {
    id: page
    objectName: "page_PRESET"
    color: "black"

    // Stage-box edit right: ours, or nobody's.
    readonly property bool priority: g_f_editRight
    readonly property var rows: presetyk.sorted_list
    // True when at least one slot is selected, whatever the name says.
    readonly property bool isNoOneSelected: {
        for (var i = 0; i < rows.length; ++i)
            if (rows[i].selected)
                return true
        return false
    }
    // Whether a row shows what the device holds: a slot whose read was
    // refused or never answered may hold a preset, or be free.
    function known(row) {
        return presetyk.reportedRevision >= 0 && presetyk.reported("slot", row.no - 1)
    }
    function countRows(wantUsed) {
        var n = 0
        for (var i = 0; i < rows.length; ++i)
            if (known(rows[i]) && rows[i].cleared !== wantUsed)
                ++n
        return n
    }
    // Slots the device reported used, and free.
    readonly property int usedCount: countRows(true)
    readonly property int freeCount: countRows(false)
    // The ALL SELECT mark is a state of its own: single selections leave it.
    property bool allSelectMark: false
    readonly property string exportModelName: g_f_virtual_device ? "Virtual RP-53N" : systemKH3P.danteName

    // A name box never shows a name the device will not get.
    readonly property int nameMaxLength: 96
    readonly property var nameRule: /[^"]+/

    // The slots are read as the page opens, right after its first frame:
    // every write of the read first waits its turn on the GUI thread, and
    // the page's first frame should not wait with it. The read's busy key
    // is raised at once, so no tap reaches a slot the device has not told.
    property bool readAsked: false
    Component.onCompleted: showWorking("PRESETGET")
    Component.onDestruction: {
        if (!readAsked)
            workinkScreenLoader.hide("PRESETGET")
        presetyk.clearPresetDataToUI()
    }
    Connections {
        target: page.Window.window
        enabled: !page.readAsked
        function onAfterAnimating() {
            page.readAsked = true
            Qt.callLater(function () { presetyk.initialize() })
        }
    }

    function toggleAllSelect() {
        if (allSelectMark) {
            for (var i = 0; i < rows.length; ++i)
                rows[i].selected = false
            allSelectMark = false
            return
        }
        if (usedCount === 0)
            return
        for (var j = 0; j < rows.length; ++j)
            if (known(rows[j]) && !rows[j].cleared)
                rows[j].selected = true
        allSelectMark = true
    }

    function openStore(rowIndex, no, used, text) {
        storePopup.m_row = rowIndex
        storePopup.m_no = no
        storePopup.m_used = used
        storePopup.m_proposed = text === "" ? "PRESET " + no : text
        storePopup.open()
    }

    function openRecall(no, name) {
        recallPopup.m_no = no
        recallPopup.m_name = name
        recallPopup.open()
    }

    function openUnlock(no) {
        unlockPopup.m_no = no
        unlockPopup.open()
    }

    function openExport() {
        var preview = []
        for (var i = 0; i < rows.length; ++i)
            if (rows[i].selected)
                preview.push({ "name": rows[i].presetName,
                               "file": exportModelName + "_" + rows[i].presetName + ".r53p" })
        exportPopup.m_preview = preview
        exportPopup.open()
    }

    // ---- header ------------------------------------------------------

    Text {
        id: title
        x: 16 * ptSize
        y: 28 * ptSize
        text: "PRESET LIST"
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 23 * ptSize
        color: "white"
    }

    PresetSelectBox {
        id: allSelectBox
        objectName: "allSelectBox"
        x: title.x
        y: title.y + title.height + 11 * ptSize
        m_checked: page.allSelectMark
        MouseArea {
            anchors.fill: parent
            onClicked: page.toggleAllSelect()
        }
    }
    Text {
        anchors.left: allSelectBox.right
        anchors.leftMargin: 15 * ptSize
        anchors.verticalCenter: allSelectBox.verticalCenter
        text: "ALL SELECT"
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 18 * ptSize
        color: "white"
    }

    PresetIconButton {
        id: sortButton
        objectName: "sortButton"
        x: title.x + title.width + 52 * ptSize
        y: title.y + 25 * ptSize
        m_text: "SORT"
        m_icon: "qrc:/rp53nres/s_down.png"
        onClicked: presetyk.sortPresetList(presetyk.isSorted ? 0 : 1)
    }

    PresetHeaderButton {
        id: exportButton
        objectName: "exportButton"
        x: sortButton.x + sortButton.width + 127 * ptSize
        y: sortButton.y
        visible: !isIos
        m_text: "EXPORT"
        onClicked: if (page.usedCount > 0) page.openExport()
    }

    PresetHeaderButton {
        id: importButton
        objectName: "importButton"
        x: exportButton.x + exportButton.width + 17 * ptSize
        y: sortButton.y
        visible: !isIos
        // An import goes only to a slot the device reported free.
        enabled: page.priority && page.freeCount > 0
        m_text: "IMPORT"
        onClicked: importFilesScreenLoader.active = true
    }

    PresetHeaderButton {
        id: deleteButton
        objectName: "deleteButton"
        x: importButton.x + importButton.width + 56 * ptSize
        y: sortButton.y
        m_text: "DELETE"
        m_textColor: page.priority ? "white" : "black"
        onClicked: {
            if (!page.priority)
                requestPopup.open()
            else if (page.usedCount > 0)
                deletePopup.open()
        }
    }

    PresetIconButton {
        objectName: "reloadButton"
        x: deleteButton.x + deleteButton.width + 43 * ptSize
        y: deleteButton.y
        m_icon: "qrc:/rp53nres/reload.svg"
        onClicked: {
            presetyk.initialize()
            presetyk.update_sorted_list()
        }
    }

    // ---- slots -------------------------------------------------------

    Flickable {
        id: slotList
        objectName: "slotList"
        x: allSelectBox.x
        y: allSelectBox.y + allSelectBox.height + 24 * ptSize
        width: 870 * ptSize
        height: 545 * ptSize
        contentHeight: slotColumn.height
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: slotColumn
            spacing: 16 * ptSize
            Repeater {
                id: slotRepeater
                model: 10
                delegate: PresetSlotRow {
                    objectName: "slotRow" + index
                    m_index: index
                }
            }
        }
    }

    // ---- recall timing -----------------------------------------------

    // The outcome is shown once the device has answered the recall, or the
    // connection ended without an answer; never before the open delay. The
    // answers come in the order of the recalls, so the last one to end is
    // the newest. A recall that could not go out has failed already: it
    // waits for no earlier recall's answer.
    property bool recallShowDue: false
    property bool recallSent: false

    function showRecallOutcome(done) {
        recallShowDue = false
        afterRecallPopup.m_title = done ? "Recall Completed" : "Recall Failed"
        afterRecallPopup.m_mark = done ? "" : "caution"
        afterRecallPopup.open()
        afterRecallTimer2.start()
    }

    Connections {
        target: presetyk
        function onRecallEnded(completed) {
            if (page.recallShowDue && !presetyk.recallPending)
                page.showRecallOutcome(completed)
        }
    }

    Timer {
        id: afterRecallTimer
        objectName: "afterRecallTimer"
        interval: timing.recallOpenMs
        onTriggered: {
            if (!page.recallSent)
                page.showRecallOutcome(false)
            else if (presetyk.recallPending)
                page.recallShowDue = true
            else
                page.showRecallOutcome(presetyk.recallCompleted)
        }
    }

    Timer {
        id: afterRecallTimer2
        objectName: "afterRecallTimer2"
        interval: timing.recallCloseMs
        onTriggered: afterRecallPopup.close()
    }

    // ---- pop-ups -----------------------------------------------------

    PresetStorePopup {
        id: storePopup
        objectName: "storePopup"
        // A name typed into an empty slot's field lives until the store ends.
        onClosed: {
            var item = slotRepeater.itemAt(m_row)
            if (item)
                item.restoreName()
        }
    }

    PresetRecallPopup {
        id: recallPopup
        objectName: "recallPopup"
        onRecalled: function (sent) {
            afterRecallPopup.m_name = recallPopup.m_name
            page.recallSent = sent
            page.recallShowDue = false
            afterRecallTimer2.stop()
            afterRecallTimer.restart()
        }
    }

    PresetPopup {
        id: afterRecallPopup
        objectName: "afterRecallPopup"
        m_mark: ""
        m_showName: true
        onClosed: afterRecallTimer2.stop()
        m_buttons: PopupButton {
            objectName: "afterRecallCloseButton"
            width: 110 * ptSize
            m_text: "CLOSE"
            onClicked: afterRecallPopup.close()
        }
    }

    PresetPopup {
        id: lockedPopup
        objectName: "lockedPopup"
        m_title: "LOCKED"
        m_buttons: PopupButton {
            objectName: "lockedCloseButton"
            width: 110 * ptSize
            m_text: "CLOSE"
            onClicked: lockedPopup.close()
        }
    }

    PresetPopup {
        id: unlockPopup
        objectName: "unlockPopup"
        property int m_no: 0
        m_title: "UNLOCK?"
        m_mark: "question"
        m_buttons: [
            PopupButton {
                objectName: "unlockCancelButton"
                m_text: "CANCEL"
                onClicked: unlockPopup.close()
            },
            PopupButton {
                objectName: "unlockConfirmButton"
                m_f_confirm: true
                m_text: "UNLOCK"
                onClicked: {
                    presetyk.lock(unlockPopup.m_no, false)
                    unlockPopup.close()
                }
            }
        ]
    }

    PresetPopup {
        id: deletePopup
        objectName: "deletePopup"
        x: content.x + 582 * ptSize
        y: content.y + 161 * ptSize
        m_title: page.isNoOneSelected ? "DELETE?" : "DELETE"

        Text {
            objectName: "selectPresetText"
            visible: !page.isNoOneSelected
            anchors.horizontalCenter: parent.horizontalCenter
            y: deletePopup.titleBottom + 20 * ptSize
            text: "Select preset"
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 22 * ptSize
            color: "black"
        }
        m_buttons: [
            PopupButton {
                objectName: "deleteCancelButton"
                m_text: "CANCEL"
                onClicked: deletePopup.close()
            },
            PopupButton {
                objectName: "deleteConfirmButton"
                m_f_confirm: true
                visible: page.isNoOneSelected
                m_text: "DELETE"
                onClicked: {
                    presetyk.selectedDelete()
                    deletePopup.close()
                    page.allSelectMark = false
                }
            }
        ]
    }

    PresetExportPopup {
        id: exportPopup
        objectName: "exportPopup"
        m_modelName: page.exportModelName
        onExported: page.allSelectMark = false
    }

    // The "PRESET LIST is FULL" notice is never shown: IMPORT is off at ten.

    // The import screen over the page; it closes itself through this loader.
    Loader {
        id: importFilesScreenLoader
        objectName: "importFilesScreenLoader"
        anchors.fill: parent
        active: false
        source: "ExportedFilesScreen.qml"
    }
}