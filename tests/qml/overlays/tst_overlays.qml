import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The overlays in the real window: text entry, message, busy and log screens.
TestCase {
    id: testCase
    name: "Overlays"
    when: windowShown

    property var win

    // Callback item of the text entry screen: records each answer with the
    // loader's m_data at the time of the call.
    QtObject {
        id: opener
        property var answers: []
        property var loader
        function ok() { answers = answers.concat([["ok", loader.m_data]]) }
        function cancel() { answers = answers.concat([["cancel", loader.m_data]]) }
    }

    SignalSpy {
        id: sortedSpy
        target: presetyk
        signalName: "sorted_listChanged"
    }

    function init() {
        win = UiWindow.open(testCase)
        opener.answers = []
        sortedSpy.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    // Names repeat across the window (the pop-ups have their own CLOSE and
    // CANCEL) and a closed overlay lingers until deleted, so items are looked
    // up inside the overlay now loaded.
    function button(loaderName, name) {
        var found = findChild(item(loaderName).item, name)
        verify(found, loaderName + " has no " + name)
        return found
    }

    function typeText(t) {
        for (var i = 0; i < t.length; ++i)
            keyClick(t[i])
    }

    // Opens the text entry screen as an opener does: properties first.
    function openTextInput(title, value, maxlength) {
        var loader = item("textInputScreenLoader")
        opener.loader = loader
        loader.m_text = title
        loader.m_data = value
        if (maxlength !== undefined)
            loader.m_maxlength = maxlength
        loader.m_callback_item = opener
        loader.active = true
        tryVerify(function() { return loader.status === Loader.Ready })
        return loader
    }

    function focusField(field) {
        mouseClick(field)
        tryVerify(function() { return field.activeFocus })
    }

    // A limit set by one opener does not stay for the next.
    function test_textInputLimitResetsBetweenOpenings() {
        var loader = openTextInput("LOGIN WITH IP ADDRESS", "", 15)
        var field = button("textInputScreenLoader", "textInputField")
        focusField(field)
        typeText("192.168.100.1234")
        compare(field.text, "192.168.100.123")
        keyClick(Qt.Key_Escape)
        mouseClick(button("textInputScreenLoader", "btn_CANCEL"))
        verify(!loader.active)

        openTextInput("Change Dante Input 1 Name:", "")
        field = button("textInputScreenLoader", "textInputField")
        focusField(field)
        typeText("abcdefghijklmnopq")
        compare(field.text, "abcdefghijklmnop")
    }

    function test_textInputAnswers_data() {
        return [
            { tag: "OK untouched", button: "btn_OK", edit: "keep", answer: ["ok", "Mic 1"] },
            { tag: "OK typed", button: "btn_OK", edit: "replace", typed: "Vox", answer: ["ok", "Vox"] },
            { tag: "OK emptied", button: "btn_OK", edit: "erase", answer: ["ok", ""] },
            { tag: "CANCEL typed", button: "btn_CANCEL", edit: "replace", typed: "Vox", answer: ["cancel", "Vox"] },
        ]
    }

    function test_textInputAnswers(data) {
        var loader = openTextInput("Change Dante Input 1 Name:", "Mic 1")
        var field = button("textInputScreenLoader", "textInputField")
        compare(item("title").text, "Change Dante Input 1 Name:")
        compare(field.text, "Mic 1")
        verify(!field.activeFocus)
        if (data.edit !== "keep") {
            focusField(field)
            field.selectAll()
            if (data.edit === "erase")
                keyClick(Qt.Key_Backspace)
            else
                typeText(data.typed)
            // The first click only ends the editing.
            mouseClick(button("textInputScreenLoader", data.button))
            verify(!field.activeFocus)
            verify(loader.active)
            compare(opener.answers, [])
        }
        mouseClick(button("textInputScreenLoader", data.button))
        verify(!loader.active)
        compare(opener.answers, [data.answer])
    }

    function test_messageScrollBars_data() {
        var tall = []
        for (var i = 0; i < 60; ++i)
            tall.push("line " + i)
        return [
            { tag: "short", text: "Saved.", vertical: false, horizontal: false },
            { tag: "markup stays text", text: "<b>TCP ERROR</b>", vertical: false, horizontal: false },
            { tag: "tall", text: tall.join("\n"), vertical: true, horizontal: false },
            { tag: "wide", text: "x".repeat(400), vertical: false, horizontal: true },
        ]
    }

    function test_messageScrollBars(data) {
        sim.notice("YKNOTICE_CB_UIMESSAGE", data.text)
        var loader = item("messageScreenLoader")
        tryVerify(function() { return loader.status === Loader.Ready })
        var view = item("messageView")
        var shown = findChild(view, "scrollTextContent")
        compare(shown.text, data.text)
        compare(shown.textFormat, Text.PlainText)
        tryCompare(findChild(view, "vScrollBar"), "visible", data.vertical)
        tryCompare(findChild(view, "hScrollBar"), "visible", data.horizontal)
    }

    function test_messageCloseRefreshesPresetList() {
        item("messageScreenLoader").showMessage("anything")
        tryVerify(function() { return item("messageScreenLoader").status === Loader.Ready })
        mouseClick(button("messageScreenLoader", "btn_CLOSE"))
        verify(!item("messageScreenLoader").active)
        compare(sortedSpy.count, 1)
    }

    // The busy screen takes every click; the eleventh on its corner offers
    // the log, which opens above it.
    function test_busyCornerOpensLog() {
        win.showWorking("ALLGET")
        var busy = item("workinkScreenLoader")
        tryVerify(function() { return busy.status === Loader.Ready })
        var corner = item("busyCorner")
        var open = button("workinkScreenLoader", "btn_OPEN")
        for (var i = 0; i < 10; ++i)
            mouseClick(corner)
        verify(!open.visible)
        mouseClick(corner)
        verify(open.visible)
        mouseClick(open)
        var log = item("bplogScreenLoader")
        verify(log.active)
        verify(busy.active)
        var content = item("content")
        compare(content.childAt(content.width / 2, content.height / 2), log)
    }

    function openLog() {
        var loader = item("bplogScreenLoader")
        loader.active = true
        tryVerify(function() { return loader.status === Loader.Ready })
        return findChild(item("logView"), "scrollTextContent")
    }

    function test_logMeterLines() {
        bplog.enq("12:00:00 getData METER ANLGIN/1:-12.0 ")
        bplog.enq("12:00:01 <b>SET</b> ANLGIN/1/MUTE:ON ")
        var shown = openLog()
        compare(shown.textFormat, Text.PlainText)
        verify(shown.text.indexOf("getData METER ANLGIN/1:-12.0") >= 0)
        verify(shown.text.indexOf("<b>SET</b> ANLGIN/1/MUTE:ON") >= 0)

        mouseClick(button("bplogScreenLoader", "btn_METER"))
        verify(shown.text.indexOf("getData METER ") < 0)
        verify(shown.text.indexOf("<b>SET</b> ANLGIN/1/MUTE:ON") >= 0)

        mouseClick(button("bplogScreenLoader", "btn_METER"))
        verify(shown.text.indexOf("getData METER ANLGIN/1:-12.0") >= 0)
    }

    // A failed save shows as a failure in the log; a good one shows its path.
    function test_logSaveReportsOutcome() {
        var docs = sim.documentsPath()
        var folder = docs + "/qvrlink/logs"
        verify(sim.writeFile(folder, "in the way"))
        var shown = openLog()
        mouseClick(button("bplogScreenLoader", "btn_SAVE"))
        verify(shown.text.indexOf("saveLog FAILED " + folder + "/") >= 0, shown.text)
        compare(sim.listDir(docs + "/qvrlink"), ["logs"])
        compare(sim.listDir(folder), [])

        verify(sim.removeFile(folder))
        mouseClick(button("bplogScreenLoader", "btn_SAVE"))
        verify(shown.text.indexOf("saveLog SAVED " + folder + "/") >= 0, shown.text)
        var saved = sim.listDir(folder)
        compare(saved.length, 1)
        verify(/_log\.txt$/.test(saved[0]), saved[0])
    }
}
