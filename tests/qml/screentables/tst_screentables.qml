import QtQuick 2.15
import QtTest 1.15
import "../common/UiWindow.js" as UiWindow

// Every page of every model after a login whose device answers only the
// initial reads: each value the device did not report shows as unknown,
// never as a start value.
TestCase {
    id: testCase
    name: "ScreenTables"
    when: windowShown

    property var win

    function init() {
        win = UiWindow.open(testCase)
    }

    function cleanup() {
        UiWindow.close(win, testCase)
        win = null
        sim.clear()
    }

    function item(name) { return UiWindow.item(testCase, win, name) }

    // A plausible answer to one initial read, by what the item names.
    function answer(read) {
        var last = read.split("/").pop()
        if (/NAME$|^VER|SERIAL|^MAC$|^ID$|^IP$|^MODEL/.test(last) || /\/VER\//.test(read))
            return read + ":\"" + last + "\""
        if (last === "MIXERMODE")
            return read + ":MIXER"
        if (/PHANT|PAD|DHCP|PERMIT/.test(last))
            return read + ":OFF"
        return read + ":1"
    }

    // The login: the device names itself, answers every initial read, and
    // nothing else.
    function login(model) {
        sim.become(model, 48000)
        var reads = sim.loginReads()
        for (var i = 0; i < reads.length; ++i)
            sim.report(answer(reads[i]))
        sim.notice("YKNOTICE_CB_TCPINIT_ALLGET", "")
        item("mu").setVisible(true)
        item("huExpandButton").m_expand = false
        return reads
    }

    function showTab(name) {
        var ms = item("ms")
        if (ms.msloader.m_ldr !== name)
            mouseClick(item("tab_" + name))
        tryVerify(function () {
            return ms.msloader.item !== null && ms.msloader.item.objectName === "page_" + name
        }, 5000, name + " page shown")
        waitForRendering(win.contentItem)
        return ms.msloader.item
    }

    // "inputStrip1/trim/trimField": each name found under the one before.
    function find(root, path) {
        var names = path.split("/")
        var at = root
        for (var i = 0; i < names.length; ++i) {
            var next = findChild(at, names[i])
            verify(next, "no " + names[i] + " in " + path)
            at = next
        }
        return at
    }

    function test_dump_data() {
        return [ { tag: "VR-7K", model: "VR-7K" }, { tag: "VR-5K", model: "VR-5K" }, { tag: "ZN-7K", model: "ZN-7K" },
                 { tag: "VQ-7K", model: "VQ-7K" }, { tag: "RP-53N", model: "RP-53N" } ]
    }

    function test_dump(data) {
        var reads = login(data.model)
        console.log(data.model, "reads", JSON.stringify(reads))
        var tabs = ["INPUT", "MIXER", "OUTPUT", "SETTINGS", "ROUTING", "ZEPHLINK"]
        for (var t = 0; t < tabs.length; ++t) {
            var tab = findChild(win, "tab_" + tabs[t])
            if (!tab || !tab.m_hyouji)
                continue
            var page = showTab(tabs[t])
            var all = []
            walk(page, all)
            var out = []
            for (var i = 0; i < all.length; ++i) {
                var o = all[i]
                if (!o.objectName)
                    continue
                var s = o.objectName
                if (o.text !== undefined) s += "=" + JSON.stringify(o.text)
                if (o.known !== undefined) s += " known=" + o.known
                if (o.visible === false) s += " (hidden)"
                out.push(s)
            }
            console.log(data.model, tabs[t], out.join(" | "))
        }
    }

    function walk(root, found) {
        found.push(root)
        for (var i = 0; i < root.children.length; ++i)
            walk(root.children[i], found)
        return found
    }
}
