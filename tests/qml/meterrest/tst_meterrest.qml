import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow
import "../common/Waits.js" as Waits

// A page whose meters rest repaints nothing: once its levels have fallen
// and its peaks expired, or while the device keeps sending the same levels,
// the meter clock stops and the window swaps no frame. A level arriving
// starts it again. The tick is shortened here, as a duration.
TestCase {
    id: testCase
    name: "MeterRest"
    when: windowShown

    property var win
    property var page

    SignalSpy {
        id: frames
        signalName: "frameSwapped"
    }

    function init() {
        win = UiWindow.open(testCase)
        frames.target = win
    }

    function cleanup() {
        frames.target = null
        UiWindow.close(win, testCase)
        win = null
        page = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    // The last frame of a change may still be on its way on a busy machine.
    // A frame asked for once the one before it has swapped is drawn after
    // everything the change left to draw: two in a row, then counts afresh.
    function settle() {
        for (var i = 0; i < 2; ++i) {
            frames.clear()
            win.update()
            frames.wait(Waits.ceilingMs)
        }
        frames.clear()
    }

    function open(model, mixer, tab) {
        sim.become(model, 48000)
        if (mixer)
            sim.report("DEVICE/MIXERMODE:MIXER")
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item("mu").setVisible(true)
        item("huExpandButton").m_expand = false
        var ms = item("ms")
        if (ms.msloader.m_ldr !== tab)
            mouseClick(item("tab_" + tab))
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_" + tab
        }, 5000, tab + " page shown")
        page = ms.msloader.item
    }

    // Raw meter value of a level, as the device sends it; silence is 0.
    function raw(dB, fullScale) {
        if (dB === -Infinity)
            return "0"
        return Math.round(fullScale * Math.pow(10, dB / 20)).toString(16).toUpperCase()
    }

    // One frame of every meter the page shows, all at this level.
    function feed(keys, dB) {
        for (var i = 0; i < keys.length; ++i)
            sim.meter(keys[i] + ":" + raw(dB, keys[i].endsWith("/SEND") ? 32767 : 2147483647))
        sim.meter("")
    }

    // Meters under the item that hold a level above the floor.
    function metersShowing(it) {
        var n = it.currentpeakdB !== undefined && it.currentpeakdB > -70 ? 1 : 0
        for (var i = 0; i < it.children.length; ++i)
            n += metersShowing(it.children[i])
        return n
    }

    function keys(families, count) {
        var k = []
        for (var f = 0; f < families.length; ++f)
            for (var n = 1; n <= count; ++n)
                k.push(families[f].replace("%1", n))
        return k
    }

    function test_restingPage_data() {
        return [
            { tag: "INPUT, 16 stage-box strips", model: "RP-53N", mixer: false, tab: "INPUT",
              keys: keys(["ANLGIN/%1/METER/SEND"], 16) },
            { tag: "MIXER", model: "VR-5K", mixer: true, tab: "MIXER",
              keys: keys(["MIX/%1/METER", "ANLGIN/%1/METER/POST", "ANLGIN/%1/METER/SEND", "DANTEIN/%1/METER"], 4) },
            { tag: "ROUTING", model: "VR-5K", mixer: true, tab: "ROUTING",
              keys: keys(["MIX/%1/METER", "ANLGIN/%1/METER/POST", "DANTEIN/%1/METER"], 4) },
            { tag: "OUTPUT", model: "VQ-7K", mixer: false, tab: "OUTPUT", keys: keys(["ANLGOUT/%1/METER"], 4) },
        ]
    }

    function test_restingPage(data) {
        open(data.model, data.mixer, data.tab)
        var clock = timing.meterClock

        // A level, then silence: the bars fall, the peaks expire, the clock
        // stops, and the window stays as it is.
        feed(data.keys, -6)
        verify(clock.running, "a level starts the clock")
        tryVerify(function () { return metersShowing(page) > 0 }, Waits.ceilingMs, "the meters show the level")
        feed(data.keys, -Infinity)
        tryVerify(function () { return !clock.running }, Waits.ceilingMs, "the clock stops at rest")
        compare(metersShowing(page), 0)
        settle()
        wait(500)
        compare(frames.count, 0, "frames swapped at rest")

        // The same levels over and over: once shown they change nothing.
        feed(data.keys, -12)
        verify(clock.running, "a new level starts the clock")
        tryVerify(function () { return !clock.running }, Waits.ceilingMs, "a steady level comes to rest")
        var showing = metersShowing(page)
        verify(showing > 0, "the meters hold the level")
        settle()
        for (var i = 0; i < 10; ++i) {
            feed(data.keys, -12)
            wait(50)
        }
        compare(frames.count, 0, "frames swapped while the same levels arrive")
        verify(!clock.running)
        compare(metersShowing(page), showing)
    }

    // Meters dropped with their page while they move leave the clock.
    function test_pageLeftWhileMoving() {
        open("RP-53N", false, "INPUT")
        var clock = timing.meterClock
        feed(keys(["ANLGIN/%1/METER/SEND"], 16), -6)
        verify(clock.running)
        mouseClick(item("tab_SETTINGS"))
        tryVerify(function () { return item("ms").msloader.m_ldr === "SETTINGS" }, Waits.ceilingMs)
        tryVerify(function () { return !clock.running }, Waits.ceilingMs, "the clock stops with no meter left")
    }
}
