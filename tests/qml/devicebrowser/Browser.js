.pragma library
.import "../common/Waits.js" as Waits
// Helpers of the device browser tests.

// An SSDP reply as a stage box sends it; name is sent URL-encoded.
function reply(header, model, name) {
    return "HTTP/1.1 200 OK\r\n"
        + "USN: uuid:5f0c4d2e-0000-4000-8000-000000000042::upnp:rootdevice\r\n"
        + header + ": model=\"" + model + "\", version=\"1.20\", device name=\""
        + encodeURIComponent(name).replace(/'/g, "%27") + "\" \r\n"
}

function list(testCase, win) {
    return testCase.findChild(win, "udpListView")
}

function row(testCase, win, address) {
    return list(testCase, win).rowFor(address)
}

// The row's status text, e.g. "NOT LOGGED IN".
function status(testCase, win, address) {
    var r = row(testCase, win, address)
    return r ? testCase.findChild(r, "status_" + address).text : undefined
}

// Waits for the row to exist, its login to end and nothing to cover it.
function waitIdle(testCase, win, address, timeout) {
    testCase.tryVerify(function () {
        var r = row(testCase, win, address)
        return r && !r.m_busy
    }, timeout === undefined ? Waits.ceilingMs : timeout, "row " + address + " settles")
    return row(testCase, win, address)
}

// Waits until the row is selected, its login done and the busy screen gone.
function waitReady(testCase, win, address, timeout) {
    var busy = testCase.findChild(win, "workinkScreenLoader")
    testCase.tryVerify(function () {
        var r = row(testCase, win, address)
        return r && r.m_f_selected && !r.m_busy && !busy.active && list(testCase, win).m_selectedIpaddr === address
    }, timeout === undefined ? Waits.ceilingMs : timeout, address + " ready")
    return row(testCase, win, address)
}

// Clicks in the middle of the row's device image.
function tap(testCase, win, address) {
    testCase.waitForRendering(win.contentItem)
    testCase.mouseClick(testCase.findChild(row(testCase, win, address), "tap_" + address))
}

function indexOf(testCase, win, address) {
    return list(testCase, win).indexOf(address)
}

// Answers the password prompt with text through its screen; fails when the
// screen or its field is not there.
function answerPrompt(testCase, win, ok, text) {
    var loader = testCase.findChild(win, "manualLoginScreenLoader")
    testCase.verify(loader.active, "prompt open")
    testCase.tryVerify(function () { return loader.item !== null }, Waits.ceilingMs, "prompt screen built")
    var field = testCase.findChild(loader.item, "passwordField")
    testCase.verify(field, "prompt has its password field")
    field.text = text
    testCase.mouseClick(testCase.findChild(loader.item, ok ? "btn_OK" : "btn_CANCEL"))
    testCase.tryVerify(function () { return !loader.active })
}

// Lines the client wrote since the log was cleared that hold the text.
function sentLines(sim, text) {
    return sim.log().filter(function (line) { return line.indexOf("sendData") >= 0 && line.indexOf(text) >= 0 })
}
