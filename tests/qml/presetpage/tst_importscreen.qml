import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The IMPORT FILE screen over the files of the export folder, hosted in the
// window under a loader of the name the preset page gives it.
TestCase {
    id: testCase
    name: "ImportScreen"
    when: windowShown

    property var win
    property var loader
    readonly property string folder: sim.documentsPath() + "/VELTRA/KELDRON/exportedfiles/"

    function init() {
        sim.listDir(folder).forEach(function (name) { sim.removeFile(folder + name) })
        exportedFile.setVirtualDevice(true)
        win = UiWindow.open(testCase)
        loader = UiWindow.host(testCase, win, Qt.resolvedUrl("ImportScreenHost.qml")).loader
        sim.clear()
        sim.clearNotices()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
    }

    // Writes the files (name: text), then opens the screen.
    function openWith(files) {
        for (var name in files)
            verify(sim.writeFile(folder + name, files[name]), name)
        loader.active = true
        tryCompare(loader, "status", Loader.Ready)
        waitForRendering(loader.item)
        return loader.item
    }

    function rowOf(screen, index) {
        var list = UiWindow.item(testCase, screen, "fileList")
        list.positionViewAtIndex(index, ListView.Contain)
        var row = list.itemAtIndex(index)
        verify(row, "row " + index)
        return row
    }

    function shownNames(screen) {
        var list = UiWindow.item(testCase, screen, "fileList")
        var names = []
        for (var i = 0; i < list.count; ++i)
            names.push(UiWindow.item(testCase, rowOf(screen, i), "fileNameText").text)
        return names
    }

    function texts(item, found) {
        if (item.hasOwnProperty("textFormat") && item.hasOwnProperty("text"))
            found.push(item)
        for (var i = 0; i < item.children.length; ++i)
            texts(item.children[i], found)
        return found
    }

    function test_rowsAreTheFolderFilesAsPlainText() {
        var screen = openWith({ "b.r53p": "x", "A.r53p": "x", "<b>x<i>y.r53p": "x", "notes.txt": "x" })
        compare(shownNames(screen), ["<b>x<i>y.r53p", "A.r53p", "b.r53p"])
        var marked = texts(screen, []).filter(function (t) { return t.text.indexOf("<b>") >= 0 })
        compare(marked.length, 1)
        compare(marked[0].textFormat, Text.PlainText)
        // Read when opened, emptied when closed.
        loader.active = false
        tryCompare(binfilelist, "length", 0)
    }

    function test_scrollBarOnlyWhenRowsOverflow_data() {
        return [
            { tag: "none", files: 0, bar: false },
            { tag: "ten fill the view", files: 10, bar: false },
            { tag: "eleven", files: 11, bar: true },
        ]
    }

    function test_scrollBarOnlyWhenRowsOverflow(data) {
        var files = {}
        for (var i = 0; i < data.files; ++i)
            files["file" + (i < 10 ? "0" : "") + i + ".r53p"] = "x"
        var screen = openWith(files)
        compare(UiWindow.item(testCase, screen, "fileList").count, data.files)
        compare(UiWindow.item(testCase, screen, "fileScrollBar").visible, data.bar)
    }

    function test_importPassesTheRowsName() {
        var screen = openWith({ "1_empty.r53p": "", "2_good.r53p": "preset image" })
        // The hub names the file it could not take: the tapped row's.
        mouseClick(UiWindow.item(testCase, rowOf(screen, 0), "fileImportButton"))
        compare(sim.notices().length, 1)
        compare(sim.notices()[0].data, "IMPORT ERROR\n1_empty.r53p\nThe file is empty.")
        compare(sim.items(), [])
        var message = UiWindow.item(testCase, win, "messageScreenLoader")
        verify(message.active)
        message.active = false
        // A readable file starts the import; the screen stays open.
        sim.clearNotices()
        mouseClick(UiWindow.item(testCase, rowOf(screen, 1), "fileImportButton"))
        compare(sim.notices(), [])
        verify(sim.items().indexOf("CID:PRESETGETFORIMPORT") >= 0, sim.items().join(" "))
        verify(loader.active)
    }

    // Control passed to another controller while the screen was open.
    function test_importNeedsTheEditRight() {
        var screen = openWith({ "2_good.r53p": "preset image" })
        sim.report("PRIORITY/ID:\"CONSOLE-A\"")
        sim.clear()
        mouseClick(UiWindow.item(testCase, rowOf(screen, 0), "fileImportButton"))
        tryCompare(UiWindow.item(testCase, win, "requestPopup"), "opened", true)
        compare(sim.items(), [])
        compare(sim.notices(), [])
        sim.report("PRIORITY/ID:\"\"")
    }

    function test_closeMakesThePageReadItsSlots() {
        var screen = openWith({ "a.r53p": "x" })
        mouseClick(UiWindow.item(testCase, screen, "closeButton"))
        verify(!loader.active)
        verify(sim.items().indexOf("CID:PRESETGET") >= 0, sim.items().join(" "))
    }
}
