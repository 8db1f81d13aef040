import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The main window: letter-box, the state every screen reads, the busy set,
// the notices it answers and the three control pop-ups.
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    property var win

    function init() {
        win = UiWindow.open(testCase)
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    function test_letterBox_data() {
        return [
            { tag: "wide", w: 2048, h: 748, pt: 1, x: 512, y: 0 },
            { tag: "tall", w: 1024, h: 1496, pt: 1, x: 0, y: 374 },
            { tag: "double", w: 2048, h: 1496, pt: 2, x: 0, y: 0 },
            { tag: "design", w: 1024, h: 748, pt: 1, x: 0, y: 0 },
        ]
    }

    function test_letterBox(data) {
        // The platform confirms a resize later, so every figure is awaited.
        win.width = data.w
        win.height = data.h
        var content = item("content")
        tryCompare(win, "ptSize", data.pt)
        tryCompare(win, "ptNoWide", data.pt)
        tryCompare(content, "x", data.x)
        tryCompare(content, "y", data.y)
        tryCompare(content, "width", 1024 * data.pt)
        tryCompare(content, "height", 748 * data.pt)
    }

    function test_minimumSize() {
        compare(win.minimumWidth, 768)
        compare(win.minimumHeight, 561)
    }

    function test_flagsAndCounts_data() {
        return [
            { tag: "RP-53N", name: "RP-53N", rate: 48000, flags: "rp53n", din: 4, dout: 4 },
            { tag: "XYZ", name: "XYZ", rate: 48000, flags: "", din: 4, dout: 4 },
            { tag: "VR-7K 48k", name: "VR-7KIN/E", rate: 48000, flags: "vr7k", din: 4, dout: 4, inputs: 4, outputs: 0 },
            { tag: "VR-7K 96k", name: "VR-7KIN/E", rate: 96000, flags: "vr7k", din: 0, dout: 4, inputs: 4, outputs: 0 },
            { tag: "VR-5K 96k", name: "VR-5K/E", rate: 96000, flags: "vr5k", din: 2, dout: 2, inputs: 2, outputs: 2 },
            { tag: "VQ-7K 96k", name: "VQ-7KOUT/E", rate: 96000, flags: "vq7k", din: 4, dout: 0, inputs: 0, outputs: 4 },
            { tag: "ZN-7K 48k", name: "ZN-7K", rate: 48000, flags: "zn7k", din: 4, dout: 4, inputs: 4, outputs: 4, aes: 4 },
            { tag: "ZN-7K 96k", name: "ZN-7K", rate: 96000, flags: "zn7k", din: 0, dout: 0, inputs: 2, outputs: 2, aes: 2 },
        ]
    }

    function test_flagsAndCounts(data) {
        sim.become(data.name, data.rate)
        var models = ["vr7k", "vr5k", "vq7k", "zn7k", "rp53n"]
        for (var i = 0; i < models.length; ++i)
            compare(win["g_f_" + models[i]], models[i] === data.flags, models[i])
        compare(win.g_num_input_dante, data.din)
        compare(win.g_num_output_dante, data.dout)
        compare(win.g_num_mix_strip, 4)
        compare(win.g_num_aesin_strip, data.aes === undefined ? 0 : data.aes)
        compare(win.g_num_aesout_strip, data.aes === undefined ? 0 : data.aes)
        if (data.inputs !== undefined) {
            compare(win.g_num_input_strip, data.inputs)
            compare(win.analogInputCount, data.inputs)
        }
        if (data.outputs !== undefined) {
            compare(win.g_num_output_strip, data.outputs)
            compare(win.outputCount, data.outputs)
        }
        compare(sim.items(), [], "a report sends nothing")
    }

    function test_busySetClosesWithItsLastKey() {
        var busy = item("workinkScreenLoader")
        sim.notice("YKNOTICE_CB_UISHOWBUSY", "ALLGET")
        sim.notice("YKNOTICE_CB_UISHOWBUSY", "PRESETGET")
        verify(busy.active)
        sim.notice("YKNOTICE_CB_UIHIDEBUSY", "ALLGET")
        verify(busy.active)
        sim.notice("YKNOTICE_CB_UIHIDEBUSY", "NEVERSHOWN")
        verify(busy.active)
        sim.notice("YKNOTICE_CB_UIHIDEBUSY", "PRESETGET")
        verify(!busy.active)
    }

    function test_logoutClearsBusyAndMixBusScreen() {
        var busy = item("workinkScreenLoader")
        var mix = item("mixSettingLoader")
        win.showWorking("ALLGET")
        win.showWorking("PRESETGET")
        mix.active = true
        win.clearAllWorking()
        verify(!busy.active)
        verify(!mix.active)
        compare(Object.keys(busy.m_working).length, 0)
    }

    function test_messageNoticeAndUnknownNotice() {
        var message = item("messageScreenLoader")
        sim.notice("YKNOTICE_CB_SOMETHING_ELSE", "ignored")
        verify(!message.active)
        verify(!item("workinkScreenLoader").active)
        sim.notice("YKNOTICE_CB_UIMESSAGE", "first")
        verify(message.active)
        sim.notice("YKNOTICE_CB_UIMESSAGE", "second")
        compare(message.m_text, "second")
        compare(sim.items(), [])
    }

    function test_loginCompleteRequestsMetersAndChoosesTabs() {
        sim.become("VR-7K", 48000)
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        verify(sim.sent().indexOf("SET METER/TOTAL:10000 METER/INTERVAL:100") >= 0, sim.sent())
        compare(item("mu").m_tabtext, "INPUT")
    }

    // Made when first shown.
    function test_watermarkFollowsTheVirtualDevice() {
        sim.virtualDevice(true)
        var mark = item("watermark")
        verify(mark.visible)
        compare(mark.text, "OFFLINE EDITOR")
        sim.virtualDevice(false)
        verify(!mark.visible)
    }

    function test_incomingRequestDenyAnswersOnce() {
        var popup = item("requestFromAnotherDevicePopup")
        sim.report("PRIORITY/ID_REQUEST:\"Desk (10.0.0.2)\"")
        tryVerify(function () { return popup.opened })
        compare(UiWindow.item(testCase, popup.contentItem, "message").text, "Desk (10.0.0.2)\nrequested control of ")
        compare(sim.items(), [])
        mouseClick(UiWindow.item(testCase, popup.contentItem, "btn_DENY"))
        tryVerify(function () { return !popup.visible })
        compare(sim.items(), ["PRIORITY/SWITCH:NG"])
    }

    function test_incomingRequestEscapeSendsNothing() {
        var popup = item("requestFromAnotherDevicePopup")
        sim.report("PRIORITY/ID_REQUEST:\"Desk\"")
        tryVerify(function () { return popup.opened })
        keyClick(Qt.Key_Escape)
        tryVerify(function () { return !popup.visible })
        compare(sim.items(), [])
    }

    // Device text must never render as markup or fetch anything.
    function test_requesterShownAsPlainText() {
        var popup = item("requestFromAnotherDevicePopup")
        var hostile = "<b>X</b><img src='http://192.0.2.1/a.png'>"
        sim.report("PRIORITY/ID_REQUEST:\"" + hostile + "\"")
        tryVerify(function () { return popup.opened })
        var message = UiWindow.item(testCase, popup.contentItem, "message")
        compare(message.textFormat, Text.PlainText)
        compare(message.text, hostile + "\nrequested control of ")
        compare(UiWindow.item(testCase, popup.contentItem, "danteName").textFormat, Text.PlainText)
        popup.close()
    }

    function test_requestShowsHolderAndRequesting() {
        sim.report("PRIORITY/ID:\"" + systemKH3P.myId + "\"")
        sim.clear()
        var popup = item("requestPopup")
        popup.open()
        tryVerify(function () { return popup.opened })
        var message = UiWindow.item(testCase, popup.contentItem, "message")
        compare(message.text, systemKH3P.myId + "\nhas Pre Amp Control\nDo you request Control?")
        mouseClick(UiWindow.item(testCase, popup.contentItem, "btn_REQUEST"))
        compare(sim.items(), ["PRIORITY/ID:\"" + systemKH3P.myId + "\""])
        var after = item("afterRequestPopup")
        tryVerify(function () { return after.opened })
        compare(UiWindow.item(testCase, after.contentItem, "message").text, "Requesting...")
        sim.report("PRIORITY/SWITCH:OK")
        compare(UiWindow.item(testCase, after.contentItem, "message").text, "Control Allowed")
        tryVerify(function () { return !after.visible })
    }

    function test_requestWithoutHolderOnVirtualDevice() {
        sim.virtualDevice(true)
        sim.report("PRIORITY/ID:\"\"")
        var popup = item("requestPopup")
        popup.open()
        tryVerify(function () { return popup.opened })
        compare(UiWindow.item(testCase, popup.contentItem, "message").text,
                "No one\nhas Pre Amp Control\nDo you request Control?")
        mouseClick(UiWindow.item(testCase, popup.contentItem, "btn_REQUEST"))
        tryVerify(function () { return !popup.visible })
        verify(!item("afterRequestPopup").visible)
        compare(sim.items().length, 1)
    }

    function test_responseWhileClosedShowsNothing() {
        var after = item("afterRequestPopup")
        sim.report("PRIORITY/SWITCH:NG")
        compare(after.sequence, 2)
        verify(!after.visible)
        compare(sim.items(), [])
    }
}
