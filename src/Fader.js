.pragma library

// The fader taper: level in dB against knob travel, 0.0 at the top of the
// stroke and 1.0 at the bottom, linear between neighbouring points. Every
// fader maps both ways through this one table.
var dBs = [10.0, 5.0, 0.0, -5.0, -10.0, -20.0, -30.0, -40.0, -50.0, -60.0, -99.9, -126.9, -Infinity]
var travels = [0.0, 0.095, 0.21, 0.358, 0.476, 0.615, 0.738, 0.866, 0.925, 0.983, 0.996, 0.999, 1.0]

var minDB = -126.9
var maxDB = 10.0
var minusInf = "-inf."
// Shown while the device has given no level: no number, no step from it.
var unknown = "---"

var numberPattern = /^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$/

function readsAsNumber(t) {
    return typeof t === "string" && numberPattern.test(t)
}

// Travel for a level given as a number or a numeric text. The segment below
// -126.9 is never interpolated: it, and anything not finite, is the bottom.
function dBtoTravel(dB) {
    var v = typeof dB === "number" ? dB : (readsAsNumber(dB) ? Number(dB) : NaN)
    if (v === minDB)
        return travels[11]
    if (!isFinite(v) || v < minDB)
        return 1.0
    if (v >= maxDB)
        return 0.0
    for (var i = 1; i <= 11; ++i) {
        if (v > dBs[i]) {
            var ratio = (v - dBs[i]) / (dBs[i - 1] - dBs[i])
            return ratio * (travels[i - 1] - travels[i]) + travels[i]
        }
    }
    return 1.0
}

// Level for a knob travel; -Infinity below the -126.9 point.
function travelToDB(travel) {
    var t = Number(travel)
    var rounded = Number(t.toFixed(5))
    if (!(rounded <= travels[11]))
        return -Infinity
    if (rounded === travels[11])
        return minDB
    if (t <= 0)
        return maxDB
    for (var i = 1; i <= 11; ++i) {
        if (t < travels[i]) {
            var ratio = (t - travels[i]) / (travels[i - 1] - travels[i])
            return ratio * (dBs[i - 1] - dBs[i]) + dBs[i]
        }
    }
    return minDB
}

// The rules every text of the box passes through, typed or set: the
// minus-infinity spellings, no negative zero, and a typing aid for
// correcting the minus-infinity text.
function textRule(t) {
    if (t.indexOf("\u221e") >= 0 || t === "-127" || t === "-INF" || t === "-Infinity")
        return minusInf
    if (t === "-0.0")
        return "0.0"
    if (t === "-if" || t === "-if." || t === "-in.")
        return "-i"
    return t
}

function isMinusInf(t) {
    return typeof t === "string" && t.startsWith("-inf")
}

function formatNumber(n) {
    if (!(n >= minDB))
        return minusInf
    if (n > maxDB)
        return "10.0"
    return textRule(n.toFixed(1))
}

// The text a fader shows for a value given as a number or a text (a
// committed entry, a screen's value, a report): numbers and numeric texts are
// clamped to the range; an empty text is 0 dB; anything else is minus
// infinity.
function shownText(value) {
    if (typeof value === "number")
        return formatNumber(value)
    var t = textRule(value === undefined || value === null ? "" : String(value))
    if (readsAsNumber(t))
        return formatNumber(Number(t))
    if (t === "")
        return "0.0"
    return minusInf
}

// One 0.1 dB step from a shown text, or null where there is none.
function stepUp(t) {
    if (isMinusInf(t))
        return minDB
    var n = Number(t)
    if (!readsAsNumber(t) || n >= maxDB)
        return null
    return Math.round(n * 10 + 1) / 10
}

function stepDown(t) {
    if (isMinusInf(t) || !readsAsNumber(t))
        return null
    return Math.round(Number(t) * 10 - 1) / 10
}
