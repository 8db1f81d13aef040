import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The OUTPUT page's strips over values the device never gave (a login reads
// only the mutes): each shows as unknown, an error answer leaves it so, and
// nothing goes out until the operator sets something.
TestCase {
    id: testCase
    name: "MsOutputUnreported"
    when: windowShown

    property var win
    property var page

    function init() {
        win = UiWindow.open(testCase)
        sim.become("VQ-7KOUT/E", 48000)
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        UiWindow.item(testCase, win, "mu").setVisible(true)
        UiWindow.item(testCase, win, "huExpandButton").m_expand = false
        var ms = UiWindow.item(testCase, win, "ms")
        if (ms.msloader.m_ldr !== "OUTPUT")
            mouseClick(UiWindow.item(testCase, win, "tab_OUTPUT"))
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_OUTPUT"
        }, 5000, "output page shown")
        page = ms.msloader.item
        waitForRendering(win.contentItem)
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        page = null
        sim.clear()
    }

    function inStrip(i, name) {
        return UiWindow.item(testCase, UiWindow.item(testCase, page, "outStrip" + i), name)
    }

    function queued() {
        return sim.items().filter(function (i) { return !/\/METER(\/|:)/.test(i) })
    }

    // Every EQ key of output 1 with a value.
    function eqReports() {
        var r = ["EQ/ENABLE:ON", "EQ/LO/GAIN:3", "EQ/LO/FREQ:80", "EQ/LOWCUT:OFF"]
        for (var b = 1; b <= 8; ++b)
            r.push("EQ/" + b + "/GAIN:0", "EQ/" + b + "/FREQ:1000", "EQ/" + b + "/Q:1.0")
        return r.concat(["EQ/HI/GAIN:0", "EQ/HI/FREQ:10000", "EQ/HIGHCUT:OFF"])
    }

    function test_shownOnceReported_data() {
        var prop = function (name, p) { return function () { return inStrip(0, name)[p] } }
        // A panel whose switch is unknown is dark: neither on nor off.
        var dark = function (name) { return function () { return Qt.colorEqual(inStrip(0, name).color, "#3c3c3c") } }
        return [
            { tag: "name", read: prop("name", "text"), keys: ["NAME:\"Foyer\""], unknown: "", shown: "Foyer" },
            { tag: "EQ curve", read: prop("eqGraph", "visible"), keys: eqReports(), unknown: false, shown: true },
            { tag: "EQ mark", read: prop("eqUnknown", "visible"), keys: eqReports(), unknown: true, shown: false },
            { tag: "EQ switch", read: dark("eqThumb"), keys: ["EQ/ENABLE:OFF"], unknown: true, shown: false },
            { tag: "limiter", read: dark("limiterPanel"), keys: ["LIMIT/ENABLE:OFF"], unknown: true, shown: false },
            { tag: "threshold", read: prop("thresholdText", "text"), keys: ["LIMIT/THRE:-6"],
              unknown: "---dB", shown: "-6dB" },
            { tag: "phase", read: prop("phaseLabel", "known"), keys: ["PHASE:NOR"], unknown: false, shown: true },
            { tag: "delay switch", read: prop("delayLabel", "known"), keys: ["DELAY/ENABLE:OFF"],
              unknown: false, shown: true },
            { tag: "mute", read: prop("mute", "known"), keys: ["MUTE:OFF"], unknown: false, shown: true },
            { tag: "fader", read: function () { return inStrip(0, "dbText").text }, keys: ["FADER:-3.0"],
              unknown: "---", shown: "-3.0" },
        ]
    }

    function test_shownOnceReported(data) {
        compare(data.read(), data.unknown, "before any report")
        for (var i = 0; i < data.keys.length; ++i)
            sim.report("ANLGOUT/1/" + data.keys[i].replace(/:.*/, ":ERR1"))
        compare(data.read(), data.unknown, "after an error answer")
        for (i = 0; i < data.keys.length; ++i)
            sim.report("ANLGOUT/1/" + data.keys[i])
        compare(data.read(), data.shown, "after the report")
        compare(queued(), [])
    }

    // Joining a group whose member's mute the device never reported takes
    // no mute; once reported, the join takes it.
    function test_groupJoinWithUnknownMute() {
        var model = win.outputModel
        model.setProperty(0, "group", true)
        mouseClick(inStrip(1, "group"))
        compare(queued(), [])
        mouseClick(inStrip(1, "group"))
        sim.report("ANLGOUT/1/MUTE:ON")
        mouseClick(inStrip(1, "group"))
        compare(queued(), ["ANLGOUT/2/MUTE:ON"])
        model.setProperty(0, "group", false)
        model.setProperty(1, "group", false)
    }

    // The delay box over a delay the device never gave: empty, and its
    // buttons, keys and the wheel send nothing; a typed delay goes out, and
    // once a delay is reported the buttons step from it.
    function test_delayFromUnknown_data() {
        return [
            { tag: "up", gesture: "delayUp" },
            { tag: "down", gesture: "delayDown" },
            { tag: "keys", gesture: "keys" },
            { tag: "wheel", gesture: "wheel" },
        ]
    }

    function test_delayFromUnknown(data) {
        var field = inStrip(1, "delayField")
        compare(field.text, "")
        verify(!field.known)
        if (data.gesture === "keys") {
            mouseClick(field)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
        } else if (data.gesture === "wheel") {
            mouseWheel(field, field.width / 2, field.height / 2, 0, 120)
            mouseWheel(inStrip(1, "delayUp"), 5, 5, 0, -120)
        } else {
            mouseClick(inStrip(1, data.gesture))
        }
        compare(queued(), [])
        compare(field.text, "")
        mouseClick(field)
        for (var i = 0; i < 4; ++i)
            keyClick("12.5"[i])
        keyClick(Qt.Key_Return)
        compare(queued(), ["ANLGOUT/2/DELAY/TIME:12.50"])
        sim.clear()
        sim.report("ANLGOUT/2/DELAY/TIME:12.50")
        mouseClick(inStrip(1, "delayDown"))
        compare(queued(), ["ANLGOUT/2/DELAY/TIME:12.48"])
    }
}
