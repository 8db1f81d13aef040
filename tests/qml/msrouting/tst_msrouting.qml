import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The ROUTING page: what a tap and a double tap queue, which cells a model
// and rate leave dead, how reports redraw the connections, and the Dante
// output rename.
TestCase {
    id: testCase
    name: "MsRouting"
    when: windowShown

    property var win
    property var page

    function init() {
        win = UiWindow.open(testCase)
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        page = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, win, name) }
    function inPage(name) { return UiWindow.item(testCase, page, name) }
    function cell(r, c) { return inPage("cell_" + r + "_" + c) }
    function link(c) { return inPage("link_" + c) }

    // The device logs in in mixer mode and the ROUTING tab is chosen.
    function open(model, rate, reports) {
        sim.become(model, rate)
        sim.report("DEVICE/MIXERMODE:MIXER")
        for (var i = 0; reports && i < reports.length; ++i)
            sim.report(reports[i])
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item("mu").setVisible(true)
        item("huExpandButton").m_expand = false
        mouseClick(item("tab_ROUTING"))
        var ms = item("ms")
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_ROUTING"
        }, 5000, "routing page shown")
        page = ms.msloader.item
        waitForRendering(win.contentItem)
        sim.clear()
    }

    // Items queued since the last clear, meter switches left out.
    function queued() {
        return sim.items().filter(function (i) { return !/\/METER(\/|:)/.test(i) })
    }

    // Rows drawn per column; -1 where nothing is drawn. Checks that the
    // dot, the bars and the arrow come and go together.
    function drawn() {
        var rows = []
        for (var c = 0; c < 8; ++c) {
            var l = link(c)
            var parts = ["dot", "hbar", "vbar", "arrow"].map(function (n) {
                return UiWindow.item(testCase, l, n).visible
            })
            compare(parts, [l.connected, l.connected, l.connected, l.connected], "column " + c)
            rows.push(l.connected ? l.r : -1)
        }
        return rows
    }

    // The dot sits on the middle of its row, at the column's middle.
    function verifyDotOnRow(c, r) {
        var dot = UiWindow.item(testCase, link(c), "dot")
        var row = inPage("sourceRow_" + r)
        var dotCentre = dot.mapToItem(page, dot.width / 2, dot.height / 2)
        var rowCentre = row.mapToItem(page, 0, row.height / 2)
        fuzzyCompare(dotCentre.y, rowCentre.y, 0.5)
        var c0 = link(c).mapToItem(page, link(c).width / 2, 0)
        fuzzyCompare(dotCentre.x, c0.x, 0.5)
    }

    function test_tap_data() {
        return [
            { tag: "bus 2 to analog out 3", model: "VQ-7K", rate: 48000, r: 1, c: 6, item: "ANLGOUT/3/ROUTING:MIX2" },
            { tag: "Dante in 2 to Dante out 3", model: "VQ-7K", rate: 48000, r: 5, c: 2, item: "DANTEOUT/3/ROUTING:DANTE2" },
            { tag: "analog row of a box without inputs", model: "VQ-7K", rate: 48000, r: 8, c: 4, item: "" },
            { tag: "analog in 2 to analog out 2", model: "VR-5K", rate: 96000, r: 9, c: 5, item: "ANLGOUT/2/ROUTING:ANALOG2" },
            { tag: "bus 1 to Dante out 2", model: "VR-5K", rate: 96000, r: 0, c: 1, item: "DANTEOUT/2/ROUTING:MIX1" },
            { tag: "hidden Dante out 3", model: "VR-5K", rate: 96000, r: 0, c: 2, item: "" },
            { tag: "hidden analog out 3", model: "VR-5K", rate: 96000, r: 0, c: 6, item: "" },
            { tag: "hidden Dante in 3", model: "VR-5K", rate: 96000, r: 6, c: 0, item: "" },
            { tag: "hidden analog in 4", model: "VR-5K", rate: 96000, r: 11, c: 4, item: "" },
        ]
    }

    // A tap sends; the drawing waits for the device's report. A dead cell
    // sends nothing.
    function test_tap(data) {
        open(data.model, data.rate)
        var before = drawn()
        mouseClick(cell(data.r, data.c))
        compare(drawn(), before)
        if (data.item === "") {
            compare(queued(), [])
            return
        }
        compare(queued(), [data.item])
        sim.report(data.item)
        var after = before.slice()
        after[data.c] = data.r
        compare(drawn(), after)
        verifyDotOnRow(data.c, data.r)
    }

    // The first tap routes, the double tap disconnects: two items; the
    // arrow goes when the device reports the output disconnected.
    function test_doubleTap_data() {
        return [
            { tag: "analog out 3", r: 1, c: 6, items: ["ANLGOUT/3/ROUTING:MIX2", "ANLGOUT/3/ROUTING:DISCONNECT"] },
            { tag: "Dante out 1", r: 4, c: 0, items: ["DANTEOUT/1/ROUTING:DANTE1", "DANTEOUT/1/ROUTING:DISCONNECT"] },
            { tag: "dead analog row", r: 10, c: 0, items: [] },
        ]
    }

    function test_doubleTap(data) {
        open("VQ-7K", 48000, ["ANLGOUT/3/ROUTING:DANTE4"])
        compare(link(6).r, 7)
        mouseDoubleClickSequence(cell(data.r, data.c))
        compare(queued(), data.items)
        compare(drawn()[6], 7)
        for (var i = 0; i < data.items.length; ++i)
            sim.report(data.items[i])
        if (data.items.length > 0)
            compare(drawn()[data.c], -1)
        else
            compare(drawn()[6], 7)
    }

    // Reports redraw without sending; texts that name no row draw nothing,
    // texts that do not split into a word and a number leave the route.
    function test_reports_data() {
        return [
            { tag: "bus 3 to Dante out 1", token: "DANTEOUT/1/ROUTING:MIX3", c: 0, r: 2 },
            { tag: "DISCONNECT", token: "DANTEOUT/1/ROUTING:DISCONNECT", c: 0, r: -1 },
            { tag: "analog in 4 to analog out 1", token: "ANLGOUT/1/ROUTING:ANALOG4", c: 4, r: 11 },
            { tag: "Dante in 4 to analog out 4", token: "ANLGOUT/4/ROUTING:DANTE4", c: 7, r: 7 },
            { tag: "MIX9", token: "ANLGOUT/1/ROUTING:MIX9", c: 4, r: -1 },
            { tag: "DANTE0", token: "DANTEOUT/2/ROUTING:DANTE0", c: 1, r: -1 },
            { tag: "ANALOG5", token: "ANLGOUT/2/ROUTING:ANALOG5", c: 5, r: -1 },
            { tag: "no number", token: "ANLGOUT/2/ROUTING:MIX", c: 5, r: -1 },
            { tag: "digits only", token: "ANLGOUT/2/ROUTING:12", c: 5, r: 0 },
            { tag: "empty", token: "DANTEOUT/3/ROUTING:", c: 2, r: 0 },
        ]
    }

    function test_reports(data) {
        // Every column starts routed to bus 1, so a report that draws
        // nothing shows.
        var start = ["DANTEOUT/1/ROUTING:MIX1", "DANTEOUT/2/ROUTING:MIX1", "DANTEOUT/3/ROUTING:MIX1",
                     "DANTEOUT/4/ROUTING:MIX1", "ANLGOUT/1/ROUTING:MIX1", "ANLGOUT/2/ROUTING:MIX1",
                     "ANLGOUT/3/ROUTING:MIX1", "ANLGOUT/4/ROUTING:MIX1"]
        open("VQ-7K", 48000, start)
        compare(drawn(), [0, 0, 0, 0, 0, 0, 0, 0])
        sim.report(data.token)
        var expected = [0, 0, 0, 0, 0, 0, 0, 0]
        expected[data.c] = data.r
        compare(drawn(), expected)
        if (data.r >= 0)
            verifyDotOnRow(data.c, data.r)
        compare(queued(), [])
    }

    // An analog output's empty routing text is no value: it takes back the
    // route reported before, and the column draws nothing.
    function test_routingTakenBackDrawsNothing() {
        open("VQ-7K", 48000, ["ANLGOUT/1/ROUTING:MIX3", "DANTEOUT/2/ROUTING:ANALOG1"])
        compare(drawn(), [-1, 8, -1, -1, 2, -1, -1, -1])
        sim.report("ANLGOUT/1/ROUTING:")
        compare(drawn(), [-1, 8, -1, -1, -1, -1, -1, -1])
        sim.report("ANLGOUT/1/ROUTING:MIX3")
        compare(drawn(), [-1, 8, -1, -1, 2, -1, -1, -1])
        compare(queued(), [])
    }

    // A route the device refuses ("NG": no report follows) is never drawn;
    // the arrow stays where the device holds it.
    function test_refusedRouteNeverDrawn() {
        open("VQ-7K", 48000, ["ANLGOUT/1/ROUTING:MIX1"])
        mouseClick(cell(2, 4))
        compare(queued(), ["ANLGOUT/1/ROUTING:MIX3"])
        compare(drawn()[4], 0)
        mouseDoubleClickSequence(cell(0, 4))
        compare(drawn()[4], 0)
        // A route the device takes is drawn from its report.
        sim.report("ANLGOUT/1/ROUTING:MIX3")
        compare(drawn()[4], 2)
    }

    // Columns that a rate change removes stop drawing, and draw their
    // routing again when they come back.
    function test_rateChange() {
        open("VR-5K", 48000, ["DANTEOUT/3/ROUTING:MIX2", "DANTEOUT/1/ROUTING:ANALOG1"])
        compare(drawn(), [8, -1, 1, -1, -1, -1, -1, -1])
        sim.report("DEVICE/SAMPLE:96000")
        compare(drawn(), [8, -1, -1, -1, -1, -1, -1, -1])
        compare(link(2).r, -10)
        sim.report("DEVICE/SAMPLE:48000")
        compare(drawn(), [8, -1, 1, -1, -1, -1, -1, -1])
        compare(queued(), [])
    }

    // Renaming a Dante output sends the name for its 0-based index; the
    // column shows it only when the device reports it. Analog names open
    // nothing.
    function test_renameDanteOutput() {
        open("VQ-7K", 48000, ["DANTEOUT/2/NAME:\"Old\""])
        var loader = item("textInputScreenLoader")
        mouseClick(inPage("outName_4"))
        verify(!loader.active)
        mouseClick(inPage("outName_1"))
        verify(loader.active)
        compare(loader.m_text, "Change Dante Output 2 Name:")
        compare(loader.m_data, "Old")
        compare(loader.m_maxlength, 16)
        var field = UiWindow.item(testCase, loader.item, "textInputField")
        field.text = "Stage Left"
        mouseClick(UiWindow.item(testCase, loader.item, "btn_OK"))
        verify(!loader.active)
        compare(queued(), ["DANTEOUT/2/NAME:\"Stage Left\""])
        compare(inPage("outNameText_1").text, "Old")
        sim.report("DANTEOUT/2/NAME:\"Stage Left\"")
        compare(inPage("outNameText_1").text, "Stage Left")
    }

    // Device names are shown as typed, never as markup.
    function test_namesArePlainText() {
        open("VR-5K", 48000, ["MIX/1/NAME:\"<b>x</b>\"", "DANTEIN/1/NAME:\"<i>d</i>\"",
                              "ANLGIN/2/NAME:\"<u>a</u>\"", "DANTEOUT/1/NAME:\"<b>o</b>\"",
                              "ANLGOUT/2/NAME:\"<b>p</b>\""])
        var texts = [["sourceName_0", "<b>x</b>"], ["sourceName_4", "<i>d</i>"],
                     ["sourceName_9", "<u>a</u>"], ["outNameText_0", "<b>o</b>"],
                     ["outNameText_5", "<b>p</b>"]]
        for (var i = 0; i < texts.length; ++i) {
            var t = inPage(texts[i][0])
            compare(t.text, texts[i][1])
            compare(t.textFormat, Text.PlainText, texts[i][0])
        }
    }
}
