import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../common/Waits.js" as Waits

// The DBG page over the logged-in virtual stage box: what each control asks
// of the list, the hub, the device model and the virtual device's engine.
// One login for the whole file; the steps run in order, logout last.
TestCase {
    id: testCase
    name: "DebugPage"
    when: windowShown

    property var win
    property var mu
    property var ms

    SignalSpy {
        id: kickSpy
        target: udpyk
        signalName: "virtualDeviceChanged"
    }

    function initTestCase() {
        win = UiWindow.open(testCase, true)
        mu = UiWindow.item(testCase, win, "mu")
        ms = UiWindow.item(testCase, win, "ms")
        var busy = UiWindow.item(testCase, win, "workinkScreenLoader")
        tryVerify(function () {
            return mu.m_f_visible && systemKH3P.deviceName.startsWith("RP-53N") && !busy.active
        }, 15000, "virtual stage box logged in")
        win.g_f_debugmode = true
    }

    function cleanupTestCase() {
        UiWindow.close(win, testCase)
    }

    // The page afresh, through its tab.
    function openPage() {
        mu.changeTab("INPUT")
        waitForRendering(win.contentItem)
        mouseClick(UiWindow.item(testCase, win, "tab_DBG"))
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_DBG"
        }, 5000, "debug page shown")
        waitForRendering(win.contentItem)
        return ms.msloader.item
    }

    function control(page, name) {
        return UiWindow.item(testCase, page, name)
    }

    function type(field, text) {
        mouseClick(field)
        verify(field.activeFocus, field.objectName + " focused")
        field.selectAll()
        keyClick(Qt.Key_Delete)
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    // Items of the lines the client wrote since sim.clearLog(), in order.
    function sentItems() {
        var items = []
        sim.log().forEach(function (line) {
            var at = line.indexOf(" sendData ")
            if (at < 0)
                return
            var words = line.substring(at + 10).trim().match(/(?:[^ "]+|"[^"]*")+/g) || []
            items = items.concat(words.slice(1))
        })
        return items
    }

    function test_1_openingKicksTheVirtualDeviceOnce() {
        kickSpy.clear()
        var page = openPage()
        compare(kickSpy.count, 1)
        verify(control(page, "fileRow").visible, "desktop build: the file row is offered")
    }

    function test_2_meterRandomTogglesTheEngine() {
        var page = openPage()
        var button = control(page, "meterRandomButton")
        compare(sim.engineMeter().random, false)
        compare(button.m_text, "OFF")
        mouseClick(button)
        tryVerify(function () { return sim.engineMeter().random === true })
        compare(button.m_text, "ON")
        compare(win.g_f_meter_random, true)
        mouseClick(button)
        tryVerify(function () { return sim.engineMeter().random === false })
        compare(button.m_text, "OFF")
    }

    function test_3_meterValue_data() {
        return [
            { tag: "full value", typed: "-12.5", shown: "-12.5", value: -12.5 },
            { tag: "one digit", typed: "-3.25", shown: "-3.2", value: -3.2 },
            { tag: "lone minus sent as it stands", typed: "-", shown: "-", value: 0 },
            { tag: "no sign refused", typed: "7", shown: "", value: 0 },
            { tag: "three digits cut", typed: "-123.4", shown: "-12.4", value: -12.4 },
        ]
    }

    function test_3_meterValue(data) {
        var page = openPage()
        comm.directMessageToVTCP("METER_VALUE", "-50.0")
        tryVerify(function () { return sim.engineMeter().value === -50 })
        var field = control(page, "meterValueField")
        compare(field.text, "0.0")
        type(field, data.typed)
        compare(field.text, data.shown)
        mouseClick(control(page, "meterValueSetButton"))
        tryVerify(function () { return Math.abs(sim.engineMeter().value - data.value) < 1e-9 }, Waits.ceilingMs,
                  "engine value " + sim.engineMeter().value)
    }

    function test_4_fsListShowsTheRate_data() {
        return [
            { tag: "48000", rate: 48000, shown: "48000", index: 1 },
            { tag: "96000", rate: 96000, shown: "96000", index: 3 },
            { tag: "not listed", rate: 44000, shown: "", index: -1 },
        ]
    }

    function test_4_fsListShowsTheRate(data) {
        var before = systemKH3P.samplingRate
        sim.report("DEVICE/SAMPLE:" + data.rate)
        var list = control(openPage(), "fsList")
        compare(list.currentIndex, data.index)
        compare(list.displayText, data.shown)
        sim.report("DEVICE/SAMPLE:" + before)
    }

    function test_5_fsChoiceSendsNothing() {
        var before = systemKH3P.samplingRate
        var list = control(openPage(), "fsList")
        sim.clearLog()
        mouseClick(list)
        tryVerify(function () { return list.popup.opened }, Waits.ceilingMs, "list opened")
        var row = list.popup.contentItem.itemAtIndex(2)
        verify(row, "88200 row")
        mouseClick(row)
        tryVerify(function () { return !list.popup.visible }, Waits.ceilingMs, "list closed")
        compare(list.displayText, "88200")
        compare(systemKH3P.samplingRate, before)
        compare(sentItems().filter(function (i) { return i.indexOf("SAMPLE") >= 0 }), [])
    }

    function test_6_meterSwitch() {
        var page = openPage()
        var meterSwitch = control(page, "meterOnOff")
        var label = control(meterSwitch, "meterOnOffLabel")
        compare(label.text, "ON")
        mouseClick(meterSwitch)
        compare(win.g_f_meter_enable, false)
        compare(label.text, "OFF")
        // The streaming request goes out again only when switched on.
        sim.clearLog()
        mouseClick(meterSwitch)
        compare(win.g_f_meter_enable, true)
        compare(label.text, "ON")
        tryVerify(function () { return sentItems().indexOf("METER/TOTAL:10000") >= 0 }, Waits.ceilingMs, "meter request sent")
        // The switch is window state: a new page shows it as left.
        mouseClick(meterSwitch)
        label = control(control(openPage(), "meterOnOff"), "meterOnOffLabel")
        compare(label.text, "OFF")
        mouseClick(control(ms.msloader.item, "meterOnOff"))
        compare(win.g_f_meter_enable, true)
    }

    function test_7_fileHandlerPassesTheUrl() {
        var page = openPage()
        var path = sim.documentsPath() + "/bulk dir/one file.r53p"
        verify(sim.writeFile(path, "SET ANLGIN/3/MUTE:ON\r\nGET ANLGIN/3/MUTE\n"))
        var url = "file://" + encodeURI(path)
        sim.clearLog()
        page.fileChosen(url)
        verify(sim.log().indexOf("You chose: " + url) >= 0, "chosen file logged")
        tryVerify(function () { return sentItems().indexOf("ANLGIN/3/MUTE:ON") >= 0 }, Waits.ceilingMs, "file's SET sent")
        // Busy from the file's first line until the device has answered its last.
        tryVerify(function () { return sentItems().indexOf("CID:NAGASHIKOMI") >= 0 }, Waits.ceilingMs, "file's end sent")
        var busy = UiWindow.item(testCase, win, "workinkScreenLoader")
        tryVerify(function () { return !busy.active }, Waits.ceilingMs, "busy screen gone after the file")

        // A file that is gone: the hub's one message, nothing sent.
        var message = UiWindow.item(testCase, win, "messageScreenLoader")
        sim.clearLog()
        page.fileChosen("file://" + encodeURI(sim.documentsPath() + "/missing.r53p"))
        verify(message.active)
        compare(message.m_text, "Cannot open the settings file.")
        message.active = false
        compare(sentItems().filter(function (i) { return i.indexOf("NAGASHIKOMI") >= 0 }), [])
    }

    // The dialog is made on first use and starts in the export folder,
    // whatever characters its name holds.
    function test_7_fileButtonOpensTheChooser_data() {
        return [
            { tag: "export folder", folder: "" },
            { tag: "hash, percent, question mark", folder: "/presets #1 %41 ?x" },
        ]
    }

    function test_7_fileButtonOpensTheChooser(data) {
        var stored = exportedFile.dirName
        var folder = stored + data.folder
        verify(sim.writeFile(folder + "/one.r53p", ""), folder)
        exportedFile.dirName = folder
        var page = openPage()
        var view = control(page, "consoleView")
        view.contentY = view.contentHeight - view.height
        waitForRendering(page)
        mouseClick(control(page, "fileButton"))
        exportedFile.dirName = stored
        verify(page.fileDialog !== null, "file dialog made")
        compare(page.fileDialog.objectName, "fileDialog")
        compare(page.fileDialog.title, "Select r53p file")
        compare(page.fileDialog.nameFilters, ["Preset files (*.r53p)"])
        compare(sim.localPath(page.fileDialog.folder), folder)
        page.fileDialog.close()
        // The chooser's own window took the keyboard.
        win.requestActivate()
        tryVerify(function () { return win.active }, Waits.ceilingMs, "window active again")
    }

    function test_8_priorityName() {
        var page = openPage()
        var field = control(page, "priorityField")
        compare(field.text, systemKH3P.id)
        type(field, "CON\"SOLE-A")
        compare(field.text, "CONSOLE-A")
        sim.clearLog()
        mouseClick(control(page, "prioritySetButton"))
        tryVerify(function () { return sentItems().indexOf("PRIORITY/ID:\"CONSOLE-A\"") >= 0 }, Waits.ceilingMs, "id sent")
        var items = sentItems()
        var name = items.indexOf("DEVICE/LOGINNAME:\"CONSOLE-A\"")
        verify(name >= 0 && name < items.indexOf("PRIORITY/ID:\"CONSOLE-A\""), items.join(" "))
        // The device now names that holder: the next page starts from it.
        tryCompare(systemKH3P, "id", "CONSOLE-A")
        compare(control(openPage(), "priorityField").text, "CONSOLE-A")
    }

    function test_9_fileRowHiddenElsewhere() {
        var host = UiWindow.host(testCase, win, Qt.resolvedUrl("DesktopFlagsHost.qml"))
        verify(host.page, "page hosted")
        verify(!control(host.page, "fileRow").visible)
        UiWindow.item(testCase, win, "gpiScreenLoader").active = false
    }

    function test_z_logoutClosesTheDevice() {
        var page = openPage()
        mouseClick(control(page, "logoutButton"))
        tryVerify(function () { return !mu.m_f_visible }, Waits.ceilingMs, "tab bar hidden")
        compare(UiWindow.item(testCase, win, "udpListView").m_selectedIpaddr, "")
    }
}
