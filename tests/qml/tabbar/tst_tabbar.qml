import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// The tab bar and the page host: which tabs a model and mode offer, which
// page a login shows, the meters each page switches on, and the mode switch.
TestCase {
    id: testCase
    name: "TabBar"
    when: windowShown

    property var win
    property var mu
    property var ms
    readonly property var tabNames: ["PRESET", "INPUT", "MIXER", "ROUTING", "OUTPUT", "SETTINGS", "ZEPHLINK"]

    function init() {
        win = UiWindow.open(testCase)
        mu = item("mu")
        ms = item("ms")
        // Collapsed as a selection leaves it: the open panel covers the tabs.
        item("huExpandButton").m_expand = false
        sim.clear()
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    // As the device browser and the window do: the device reports itself and
    // its mode, the initial reads complete, the tab bar shows.
    function login(model, mode) {
        sim.become(model, 48000)
        if (mode)
            sim.report("DEVICE/MIXERMODE:" + mode)
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        mu.setVisible(true)
    }

    function logout() {
        mu.setVisible(false)
        mu.unSelectedTab()
        ms.clearMsloader()
    }

    function shownTabs() {
        var shown = []
        for (var i = 0; i < tabNames.length; ++i)
            if (item("tab_" + tabNames[i]).m_hyouji)
                shown.push(tabNames[i])
        return shown
    }

    function selectedTabs() {
        var selected = []
        for (var i = 0; i < tabNames.length; ++i)
            if (item("tab_" + tabNames[i]).m_selected)
                selected.push(tabNames[i])
        if (item("tab_DBG").m_selected)
            selected.push("DBG")
        return selected
    }

    function pageName() {
        return ms.msloader.item ? ms.msloader.item.objectName : ""
    }

    function verifyChosen(tab) {
        compare(mu.m_tabtext, tab)
        compare(selectedTabs(), [tab])
        compare(ms.msloader.m_ldr, tab)
        compare(pageName(), "page_" + tab)
    }

    function test_tabsByModelAndMode_data() {
        return [
            { tag: "VR-7K mixer", model: "VR-7KIN/E", mode: "MIXER", direct: false,
              shown: ["PRESET", "INPUT", "MIXER", "ROUTING", "SETTINGS", "ZEPHLINK"], tab: "INPUT" },
            { tag: "VR-7K direct", model: "VR-7KIN/E", mode: "DIRECT", direct: false,
              shown: ["PRESET", "INPUT", "SETTINGS"], tab: "INPUT" },
            { tag: "VR-5K mixer", model: "VR-5K/E", mode: "MIXER", direct: false,
              shown: tabNames, tab: "INPUT" },
            { tag: "VR-5K direct", model: "VR-5K/E", mode: "DIRECT", direct: false,
              shown: ["PRESET", "INPUT", "OUTPUT", "SETTINGS"], tab: "INPUT" },
            { tag: "VQ-7K mixer", model: "VQ-7KOUT/E", mode: "MIXER", direct: false,
              shown: ["PRESET", "MIXER", "ROUTING", "OUTPUT", "SETTINGS", "ZEPHLINK"], tab: "OUTPUT" },
            { tag: "VQ-7K direct", model: "VQ-7KOUT/E", mode: "DIRECT", direct: false,
              shown: ["PRESET", "OUTPUT", "SETTINGS"], tab: "OUTPUT" },
            { tag: "ZN-7K", model: "ZN-7K", mode: "DIRECT", direct: true,
              shown: ["INPUT", "OUTPUT", "SETTINGS"], tab: "INPUT" },
            { tag: "ZN-7K reported mixer", model: "ZN-7K", mode: "MIXER", direct: true,
              shown: ["INPUT", "OUTPUT", "SETTINGS"], tab: "INPUT" },
            { tag: "RP-53N", model: "RP-53N", mode: "DIRECT", direct: true,
              shown: ["PRESET", "INPUT", "SETTINGS"], tab: "INPUT" },
        ]
    }

    function test_tabsByModelAndMode(data) {
        login(data.model, data.mode)
        compare(shownTabs(), data.shown)
        verifyChosen(data.tab)
        compare(item("muMode").visible, !data.direct)
        // Models without a mixer are put into direct mode at every set-up.
        var modeLines = sim.sent().filter(function (l) { return l.indexOf("MIXERMODE") >= 0 })
        compare(modeLines, data.direct ? ["SET DEVICE/MIXERMODE:DIRECT"] : [])

        // Slots stay put; a tab not offered shows nothing and takes no press.
        for (var i = 0; i < tabNames.length; ++i) {
            var tab = item("tab_" + tabNames[i])
            compare(tab.x, 94 * i * win.ptSize)
            compare(findChild(tab, "face").visible, data.shown.indexOf(tabNames[i]) >= 0)
            if (!tab.m_hyouji)
                mouseClick(tab)
        }
        verifyChosen(data.tab)
    }

    // What was queued, the page's meter switches left out.
    function nonMeterItems() {
        return sim.items().filter(function (i) { return !/METER/.test(i) })
    }

    function faceOf(colour) {
        return Qt.colorEqual(colour, "#41ccff") ? "lit" : Qt.colorEqual(colour, "#828282") ? "grey" : String(colour)
    }

    // The login reads the mode; until it is reported the switch shows
    // neither mode and only the tabs of both modes show.
    function test_modeUnreported_data() {
        return [
            { tag: "VR-7K", model: "VR-7KIN/E", unknown: ["PRESET", "INPUT", "SETTINGS"], tab: "INPUT",
              mixer: ["PRESET", "INPUT", "MIXER", "ROUTING", "SETTINGS", "ZEPHLINK"] },
            { tag: "VQ-7K", model: "VQ-7KOUT/E", unknown: ["PRESET", "OUTPUT", "SETTINGS"], tab: "OUTPUT",
              mixer: ["PRESET", "MIXER", "ROUTING", "OUTPUT", "SETTINGS", "ZEPHLINK"] },
        ]
    }

    function test_modeUnreported(data) {
        login(data.model, "")
        verify(sim.loginReads().indexOf("DEVICE/MIXERMODE") >= 0, "the login reads the mode")
        compare(shownTabs(), data.unknown)
        verifyChosen(data.tab)
        compare([faceOf(item("labelDirect").color), faceOf(item("labelMixer").color),
                 faceOf(item("shuttle").color)], ["grey", "grey", "grey"])
        compare(item("shuttle").x, 18.5 * win.ptSize)

        sim.report("DEVICE/MIXERMODE:MIXER")
        compare(shownTabs(), data.mixer)
        compare([faceOf(item("labelDirect").color), faceOf(item("labelMixer").color),
                 faceOf(item("shuttle").color)], ["grey", "lit", "lit"])
        compare(item("shuttle").x, 33 * win.ptSize)
        compare(nonMeterItems(), [])
    }

    // A mode first reported after the operator chose a tab (a model with no
    // mixer answers the direct-mode SET late) keeps that tab.
    function test_modeReportedLateKeepsTheTab_data() {
        return [
            { tag: "RP-53N direct", model: "RP-53N", mode: "DIRECT", tab: "SETTINGS" },
            { tag: "VR-7K mixer", model: "VR-7KIN/E", mode: "MIXER", tab: "SETTINGS" },
            { tag: "VQ-7K direct", model: "VQ-7KOUT/E", mode: "DIRECT", tab: "PRESET" },
        ]
    }

    function test_modeReportedLateKeepsTheTab(data) {
        login(data.model, "")
        mouseClick(item("tab_" + data.tab))
        verifyChosen(data.tab)
        sim.report("DEVICE/MIXERMODE:" + data.mode)
        verifyChosen(data.tab)
    }

    // From an unknown mode a drag asks for the mode it goes towards.
    function test_shuttleDragFromUnknownMode_data() {
        return [
            { tag: "short", steps: [8], mode: "" },
            { tag: "towards MIXER", steps: [8, 13], mode: "MIXER" },
            { tag: "towards DIRECT", steps: [-8, -13], mode: "DIRECT" },
        ]
    }

    function test_shuttleDragFromUnknownMode(data) {
        login("VR-7KIN/E", "")
        var shuttle = item("shuttle")
        sim.clear()
        var farthest = dragShuttle(shuttle, data.steps)
        if (data.mode === "") {
            // The drag reached the shuttle, yet asked for nothing.
            verify(farthest >= 7 * win.ptSize, "the shuttle moved " + farthest)
            compare(sim.sent(), [])
            tryCompare(shuttle, "x", 18.5 * win.ptSize)
        } else {
            compare(sim.items(), modeChangeItems(data.mode))
        }
    }

    // An unknown model keeps the tabs of the model before; the login took
    // back that device's mode, so only the tabs of both modes stay.
    function test_unknownModelKeepsTheRow() {
        login("VR-5K/E", "MIXER")
        mouseClick(item("tab_ROUTING"))
        sim.clear()
        sim.become("XYZ-1", 48000)
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        compare(shownTabs(), ["PRESET", "INPUT", "OUTPUT", "SETTINGS"])
        verifyChosen("INPUT")
        compare(nonMeterItems(), [])
    }

    function test_debugTab() {
        login("ZN-7K", "DIRECT")
        var dbg = item("tab_DBG")
        compare(dbg.width, 44 * win.ptSize)
        verify(!findChild(dbg, "face").visible)
        mu.changeTab("DBG")
        mouseClick(dbg)
        verifyChosen("INPUT")

        win.g_f_debugmode = true
        verify(findChild(dbg, "face").visible)
        mouseClick(dbg)
        verifyChosen("DBG")
    }

    function test_rememberedTabAcrossLogout_data() {
        return [
            { tag: "settings kept on ZN-7K", first: "VR-7KIN/E", firstMode: "MIXER", tab: "SETTINGS",
              next: "ZN-7K", nextMode: "DIRECT", expected: "SETTINGS" },
            { tag: "mixer not on ZN-7K", first: "VR-7KIN/E", firstMode: "MIXER", tab: "MIXER",
              next: "ZN-7K", nextMode: "DIRECT", expected: "INPUT" },
            { tag: "routing not in direct mode", first: "VR-5K/E", firstMode: "MIXER", tab: "ROUTING",
              next: "VQ-7KOUT/E", nextMode: "DIRECT", expected: "OUTPUT" },
            { tag: "routing in mixer mode", first: "VR-5K/E", firstMode: "MIXER", tab: "ROUTING",
              next: "VQ-7KOUT/E", nextMode: "MIXER", expected: "ROUTING" },
            { tag: "same model again", first: "VR-5K/E", firstMode: "DIRECT", tab: "PRESET",
              next: "VR-5K/E", nextMode: "DIRECT", expected: "PRESET" },
            { tag: "debug tab not remembered", first: "VR-7KIN/E", firstMode: "MIXER", tab: "DBG",
              next: "VR-5K/E", nextMode: "MIXER", expected: "INPUT" },
            // A login that fails ends with a second logout, before any tab.
            { tag: "kept past a failed login", first: "VR-5K/E", firstMode: "MIXER", tab: "SETTINGS", failed: true,
              next: "VR-7KIN/E", nextMode: "MIXER", expected: "SETTINGS" },
        ]
    }

    function test_rememberedTabAcrossLogout(data) {
        win.g_f_debugmode = true
        login(data.first, data.firstMode)
        mouseClick(item("tab_" + data.tab))
        verifyChosen(data.tab)

        logout()
        if (data.failed)
            logout()
        compare(mu.m_tabtext, "")
        compare(mu.m_before_selected_tab, data.tab)
        compare(selectedTabs(), [])
        compare(pageName(), "page_NOSELECT")

        login(data.next, data.nextMode)
        verifyChosen(data.expected)
    }

    function test_modeReportChoosesAgain_data() {
        return [
            { tag: "before any logout: default", remembered: "", tab: "ROUTING", expected: "INPUT" },
            { tag: "remembered and shown", remembered: "SETTINGS", tab: "MIXER", expected: "SETTINGS" },
            { tag: "remembered but hidden", remembered: "ZEPHLINK", tab: "MIXER", expected: "INPUT" },
        ]
    }

    function test_modeReportChoosesAgain(data) {
        login("VR-7KIN/E", "MIXER")
        if (data.remembered !== "") {
            mouseClick(item("tab_" + data.remembered))
            logout()
            login("VR-7KIN/E", "MIXER")
        }
        mouseClick(item("tab_" + data.tab))
        verifyChosen(data.tab)

        sim.report("DEVICE/MIXERMODE:DIRECT")
        compare(shownTabs(), ["PRESET", "INPUT", "SETTINGS"])
        verifyChosen(data.expected)
    }

    function test_reportKeepingTheTabSendsNothing() {
        login("VR-7KIN/E", "MIXER")
        sim.clear()
        sim.report("DEVICE/MIXERMODE:DIRECT")
        sim.report("DEVICE/MIXERMODE:MIXER")
        sim.report("DEVICE/NAME:\"VR-7KIN/E\"")
        verifyChosen("INPUT")
        compare(nonMeterItems(), [])
    }

    function test_pressingTheChosenTabKeepsThePage() {
        login("VR-5K/E", "MIXER")
        mouseClick(item("tab_SETTINGS"))
        var page = ms.msloader.item
        verify(page)
        sim.clear()
        mouseClick(item("tab_SETTINGS"))
        verify(ms.msloader.item === page)
        compare(sim.sent(), [])

        // Any other tab drops the page; coming back builds a new one.
        mouseClick(item("tab_INPUT"))
        verify(item("page_INPUT"))
        tryVerify(function () { return findChild(win, "page_SETTINGS") === null })
        mouseClick(item("tab_SETTINGS"))
        verifyChosen("SETTINGS")
        verify(ms.msloader.item !== page)
    }

    function test_channelScreenHidesTabBar_data() {
        return [
            { tag: "input", tab: "INPUT", flag: "m_msinput_setting_active" },
            { tag: "output", tab: "OUTPUT", flag: "m_msoutput_setting_active" },
        ]
    }

    function test_channelScreenHidesTabBar(data) {
        login("VR-5K/E", "MIXER")
        mouseClick(item("tab_" + data.tab))
        verify(mu.visible)
        ms.msloader.item.active = true
        verify(ms[data.flag])
        verify(!mu.visible)
        verify(!item("hu").visible)
        logout()
        verify(!ms[data.flag])
        verify(item("hu").visible)
    }

    // Meter families as the models send them; a row gives each family's final
    // state: "+" on, "-" off, "." never sent.
    readonly property var meterFamilies: [
        { key: "ANLGIN/%/METER/PRE", from: 1, to: 16 },
        { key: "ANLGIN/%/METER/POST", from: 1, to: 16 },
        { key: "ANLGIN/%/METER/SEND", from: 1, to: 16 },
        { key: "DANTEIN/%/METER", from: 2, to: 16 },
        { key: "DANTEIN/%/METER", from: 1, to: 1 },
        { key: "MIX/%/METER", from: 1, to: 4 },
        { key: "ANLGOUT/%/METER", from: 1, to: 4 },
        { key: "ANLGOUT/%/LIMIT/METER", from: 1, to: 4 },
        { key: "AESIN/%/METER", from: 1, to: 4 },
        { key: "AESOUT/%/METER", from: 1, to: 4 },
    ]

    function test_meterSelection_data() {
        //                       pre post send dante dante1 mix out limit aesin aesout
        return [
            { tag: "VR-7K INPUT", model: "VR-7KIN/E", page: "INPUT", meters: "++------.." },
            { tag: "VR-7K MIXER", model: "VR-7KIN/E", page: "MIXER", meters: "-+++++--.." },
            { tag: "VR-7K ROUTING", model: "VR-7KIN/E", page: "ROUTING", meters: "-+-+++--.." },
            { tag: "VR-7K SETTINGS", model: "VR-7KIN/E", page: "SETTINGS", meters: "----+---.." },
            { tag: "VR-7K ZEPHLINK", model: "VR-7KIN/E", page: "ZEPHLINK", meters: "----+---.." },
            { tag: "VR-7K DBG", model: "VR-7KIN/E", page: "DBG", meters: "----+---.." },
            { tag: "VR-5K PRESET", model: "VR-5K/E", page: "PRESET", meters: "----+---.." },
            { tag: "VQ-7K OUTPUT", model: "VQ-7KOUT/E", page: "OUTPUT", meters: "------++.." },
            { tag: "ZN-7K INPUT", model: "ZN-7K", page: "INPUT", meters: "........+-" },
            { tag: "ZN-7K ROUTING", model: "ZN-7K", page: "ROUTING", meters: "........+-" },
            { tag: "ZN-7K OUTPUT", model: "ZN-7K", page: "OUTPUT", meters: "........-+" },
            { tag: "ZN-7K MIXER", model: "ZN-7K", page: "MIXER", meters: "........--" },
            { tag: "ZN-7K SETTINGS", model: "ZN-7K", page: "SETTINGS", meters: "........--" },
            { tag: "RP-53N INPUT", model: "RP-53N", page: "INPUT", meters: "..+......." },
            { tag: "RP-53N SETTINGS", model: "RP-53N", page: "SETTINGS", meters: "..-......." },
            { tag: "RP-53N PRESET", model: "RP-53N", page: "PRESET", meters: "..-......." },
            { tag: "RP-53N MIXER", model: "RP-53N", page: "MIXER", meters: "-+++++--.." },
            { tag: "RP-53N OUTPUT", model: "RP-53N", page: "OUTPUT", meters: "------++.." },
        ]
    }

    // What the page set; its reads (the PRESET page reads its slots) are not meters.
    function finalMeterState() {
        var state = {}
        var lines = sim.sent()
        for (var l = 0; l < lines.length; ++l) {
            if (lines[l].indexOf("SET ") !== 0)
                continue
            var items = lines[l].substring(4).split(" ")
            for (var i = 0; i < items.length; ++i) {
                var colon = items[i].lastIndexOf(":")
                state[items[i].substring(0, colon)] = items[i].substring(colon + 1)
            }
        }
        return state
    }

    function test_meterSelection(data) {
        win.g_f_debugmode = true
        login(data.model, "MIXER")
        mu.changeTab(data.page === "SETTINGS" ? "PRESET" : "SETTINGS")
        sim.clear()
        mu.changeTab(data.page)
        compare(pageName(), "page_" + data.page)

        var state = finalMeterState()
        for (var f = 0; f < meterFamilies.length; ++f) {
            var family = meterFamilies[f]
            var want = { "+": "ON", "-": "OFF", ".": undefined }[data.meters[f]]
            for (var n = family.from; n <= family.to; ++n) {
                var key = family.key.replace("%", n)
                compare(state[key], want, key)
                delete state[key]
            }
        }
        compare(Object.keys(state), [], "nothing but meters")
    }

    // The window asks again for the page showing when the login completes.
    // A device repeating the mode it is in leaves the operator's tab alone.
    function test_sameModeReportKeepsTheTab() {
        login("VR-7KIN/E", "DIRECT")
        mouseClick(item("tab_SETTINGS"))
        verifyChosen("SETTINGS")
        sim.report("DEVICE/MIXERMODE:DIRECT")
        verifyChosen("SETTINGS")
    }

    function test_loginRequestsThePageMeters() {
        login("VR-7KIN/E", "MIXER")
        mouseClick(item("tab_ROUTING"))
        logout()
        login("VR-7KIN/E", "MIXER")
        verifyChosen("ROUTING")
        var state = finalMeterState()
        compare(state["ANLGIN/1/METER/PRE"], "OFF")
        compare(state["ANLGIN/1/METER/POST"], "ON")
        compare(state["MIX/4/METER"], "ON")
        compare(state["ANLGOUT/1/METER"], "OFF")
    }

    // Drags in window coordinates, since the shuttle moves under the mouse.
    // The farthest the shuttle went from where the drag began.
    function dragShuttle(shuttle, steps) {
        var root = win.contentItem
        var p = shuttle.mapToItem(root, shuttle.width / 2, shuttle.height / 2)
        var x0 = shuttle.x
        var farthest = 0
        mousePress(root, p.x, p.y)
        var dx = 0
        for (var i = 0; i < steps.length; ++i) {
            dx = steps[i] * win.ptSize
            mouseMove(root, p.x + dx, p.y)
            farthest = Math.max(farthest, Math.abs(shuttle.x - x0))
        }
        mouseRelease(root, p.x + dx, p.y)
        return farthest
    }

    function modeChangeItems(mode) {
        var items = ["APPINTERNAL/SHOWBUSY:MIXERMODECHANGE", "DEVICE/MIXERMODE:" + mode]
        for (var i = 1; i <= 16; ++i)
            items.push("DANTEIN/" + i + "/NAME")
        for (i = 1; i <= 16; ++i)
            items.push("DANTEOUT/" + i + "/NAME")
        items.push("CID:MIXERMODECHANGE")
        return items
    }

    function test_shuttleDragInMixerMode() {
        login("VR-7KIN/E", "MIXER")
        var shuttle = item("shuttle")
        compare(shuttle.x, 33 * win.ptSize)
        sim.clear()

        dragShuttle(shuttle, [-10, -20])
        compare(sim.sent(), [])
        tryCompare(shuttle, "x", 33 * win.ptSize)

        // One request per gesture, however far the shuttle goes on.
        dragShuttle(shuttle, [-10, -27, -5, -29, -20, -29])
        compare(sim.items(), modeChangeItems("DIRECT"))
        compare(sim.sent()[0], "GET APPINTERNAL/SHOWBUSY:MIXERMODECHANGE")
        compare(sim.sent()[1], "SET DEVICE/MIXERMODE:DIRECT")
        // Until the device answers, the shuttle waits at the far end.
        compare(shuttle.x, 4 * win.ptSize)
        verify(shuttle.visible)
        compare(shownTabs(), ["PRESET", "INPUT", "MIXER", "ROUTING", "SETTINGS", "ZEPHLINK"])

        sim.report("DEVICE/MIXERMODE:DIRECT")
        compare(shownTabs(), ["PRESET", "INPUT", "SETTINGS"])
        compare(shuttle.x, 4 * win.ptSize)
    }

    // A mode reported mid-drag (another controller changed it): the drag
    // goes on from the new mode's rest, so moving back where the press
    // began asks for nothing; only a full move towards the other mode does.
    function test_shuttleModeReportedMidDrag() {
        login("VR-7KIN/E", "MIXER")
        var shuttle = item("shuttle")
        sim.clear()
        var root = win.contentItem
        var p = shuttle.mapToItem(root, shuttle.width / 2, shuttle.height / 2)
        mousePress(root, p.x, p.y)
        mouseMove(root, p.x - 15 * win.ptSize, p.y)
        sim.report("DEVICE/MIXERMODE:DIRECT")
        compare(shuttle.x, 4 * win.ptSize)
        sim.clear()
        mouseMove(root, p.x - 8 * win.ptSize, p.y)
        mouseMove(root, p.x, p.y)
        compare(shuttle.x, 19 * win.ptSize)
        compare(sim.sent(), [])
        mouseMove(root, p.x + 15 * win.ptSize, p.y)
        mouseRelease(root, p.x + 15 * win.ptSize, p.y)
        compare(sim.items(), modeChangeItems("MIXER"))
    }

    function test_shuttleDragInDirectMode() {
        login("VR-5K/E", "DIRECT")
        var shuttle = item("shuttle")
        compare(shuttle.x, 4 * win.ptSize)
        sim.clear()

        dragShuttle(shuttle, [15, 25])
        compare(sim.sent(), [])
        tryCompare(shuttle, "x", 4 * win.ptSize)

        dragShuttle(shuttle, [27])
        compare(sim.items(), modeChangeItems("MIXER"))

        compare(shuttle.x, 33 * win.ptSize)

        // Refused: no report comes, and a resize puts the shuttle back.
        win.width = 2048
        win.height = 1496
        tryCompare(win, "ptSize", 2)
        tryCompare(shuttle, "x", 8)
    }

    // A refused request (an error answer, then the request's marker) ends
    // on the mode the device still holds, or midway while it is unknown.
    function test_shuttleRefused_data() {
        return [
            { tag: "from DIRECT", mode: "DIRECT", steps: [27], rest: 4 },
            { tag: "from MIXER", mode: "MIXER", steps: [-10, -27], rest: 33 },
            { tag: "from unknown", mode: "", steps: [8, 13], rest: 18.5 },
        ]
    }

    function test_shuttleRefused(data) {
        login("VR-7KIN/E", data.mode)
        var shuttle = item("shuttle")
        compare(shuttle.x, data.rest * win.ptSize)
        sim.clear()
        dragShuttle(shuttle, data.steps)
        compare(sim.sent()[0], "GET APPINTERNAL/SHOWBUSY:MIXERMODECHANGE")
        verify(shuttle.x !== data.rest * win.ptSize)
        sim.report("DEVICE/MIXERMODE:ERR1")
        sim.notice("YKNOTICE_CB_UIHIDEBUSY", "MIXERMODECHANGE")
        compare(shuttle.x, data.rest * win.ptSize)
    }
}
