.pragma library
.import "A1lib.js" as A1lib

// Source and routing texts of the mix buses and outputs ("MIX2", "DANTE1",
// "INPUT3", "ANALOG4", "DISCONNECT") and the value lists of the bus screen.
// Pure: the screens look names up themselves.

// {word, number} for a word followed by a channel number 1..4, else null.
// The word is kept as written; callers that ignore case upper-case it.
// "MIX9", "DANTE0" and "MIX" name no channel: taken as they are they would
// index past the lists. The whole text must be the word and the number:
// "DANTE2X" or "DANTE2.5" is not DANTE 2.
function sourceOf(text) {
    var m = /^(\D+)(\d+)$/.exec(text === undefined || text === null ? "" : String(text))
    if (m === null)
        return null
    var number = parseInt(m[2], 10)
    if (!(number >= 1 && number <= 4))
        return null
    return { word: m[1], number: number }
}

// Shortest decimal text of a number: 30, -7, 0.5, 1 (never "1.0"); minus
// zero gives "0". Float noise such as 1.2000000000000002 is cut.
function numberText(value) {
    var v = Number(Number(value).toFixed(6))
    if (v === 0)
        return "0"
    return String(v)
}

// ---- Mixer page: the ducking/ANC summary ----

// What the summary shows for a source text:
//   label: the caption text;
//   index: 0-based channel, -1 for none;
//   names: "anlgin", "dantein" or "mix" (the list the name comes from), or
//          "" for no name;
//   rewrite: true when the source must be sent as "DANTE1" (an output box
//            without analog inputs reports an INPUT source).
// A text it cannot read shows no label and no name: whatever was shown
// before (another bus's source, or this bus's earlier one) is no longer
// what the device holds. So does an INPUT source being rewritten, until the
// device reports the new one.
function summaryOf(text, noAnalogInputs) {
    var none = { label: "", index: -1, names: "", rewrite: false }
    var s = sourceOf(text)
    if (s === null)
        return none
    var i = s.number - 1
    switch (s.word.toUpperCase()) {
    case "INPUT":
        if (noAnalogInputs)
            return { label: "", index: -1, names: "", rewrite: true }
        return { label: "ANALOG IN " + s.number, index: i, names: "anlgin", rewrite: false }
    case "MIX":
        return { label: "MIX " + s.number, index: i, names: "mix", rewrite: false }
    case "DANTE":
        return { label: "DANTE " + s.number, index: i, names: "dantein", rewrite: false }
    }
    return none
}

// ---- Bus screen: source boxes ----
// A source list of the bus screen for bus n (0-based): nIn analog inputs,
// nDante Dante inputs, then the other buses in ascending order.

// List position of a source text, or -1 when the list does not hold it: a
// text that names no channel, an unknown word (words are compared as
// written), an input the device lacks, or the bus shown itself.
function sourcePosition(text, n, nIn, nDante) {
    var s = sourceOf(text)
    if (s === null)
        return -1
    var k = s.number
    if (s.word === "INPUT")
        return k <= nIn ? k - 1 : -1
    if (s.word === "DANTE")
        return k <= nDante ? k - 1 + nIn : -1
    if (s.word === "MIX" && k - 1 !== n)
        return (k - 1 < n ? k - 1 : k - 2) + nIn + nDante
    return -1
}

// What entry p shows: {label, names, index} with names the list that holds
// its name ("anlgin", "dantein", "mix") and index the element in it.
function sourceEntry(p, n, nIn, nDante) {
    if (p < nIn)
        return { label: "ANALOG IN " + (p + 1), names: "anlgin", index: p }
    if (p < nIn + nDante)
        return { label: "DANTE IN " + (p - nIn + 1), names: "dantein", index: p - nIn }
    var bus = busOfEntry(p, n, nIn, nDante)
    return { label: "MIX " + (bus + 1), names: "mix", index: bus }
}

// The source text sent for entry p.
function sourceTextOf(p, n, nIn, nDante) {
    if (p < nIn)
        return "INPUT" + (p + 1)
    if (p < nIn + nDante)
        return "DANTE" + (p - nIn + 1)
    return "MIX" + (busOfEntry(p, n, nIn, nDante) + 1)
}

// 0-based bus of an entry in the bus section (the shown bus is skipped).
function busOfEntry(p, n, nIn, nDante) {
    var q = p - nIn - nDante
    return q < n ? q : q + 1
}

// ---- Bus screen: choice boxes ----
// An index function gives the entry for a reported text, or -1 (nothing
// selected) for a text that is not a number or lies off the list.

function boundedIndex(k, count) {
    if (isNaN(k))
        return -1
    // Only a value the list holds: 3.4 dB is not the 3 dB entry. The margin
    // takes in the float noise of sums such as 0.7 * 10 - 5.
    var i = Math.round(k)
    return Math.abs(k - i) < 1e-6 && i >= 0 && i < count ? i : -1
}

function isUnreported(text) {
    return text === undefined || text === null || String(text) === ""
}

function numberOf(text) {
    var t = String(text === undefined || text === null ? "" : text).trim()
    return t === "" ? NaN : Number(t)
}

var duckingThresholds = ["-30", "-24", "-18", "-12", "-6"]
var attenuations = ["-3", "-6", "-9", "-12", "-18", "-24", "-inf."]

// A value off the list selects no entry, as an unreported one does; only
// minus infinity, in any of its spellings, is the last attenuation.
function duckingThresholdIndex(text) {
    var v = numberOf(text)
    return isNaN(v) ? -1 : duckingThresholds.indexOf(numberText(v))
}

function attenuateIndex(text) {
    if (/^-inf\.?$/i.test(String(text === undefined || text === null ? "" : text).trim()))
        return attenuations.length - 1
    var v = numberOf(text)
    return isNaN(v) ? -1 : attenuations.indexOf(numberText(v))
}

function attenuateText(index) {
    return index === attenuations.length - 1 ? "-INF" : attenuations[index]
}

// RELEASE TIME: 0.1, 0.5, 1, 1.5 ... 5 s.
var releaseCount = 11

function releaseValue(index) {
    return index === 0 ? 0.1 : index / 2
}

function releaseIndex(text) {
    var v = numberOf(text)
    if (v === 0.1)
        return 0
    // Entry 0 is 0.1 s, not the 0 s that 2 * v would make of it.
    var i = boundedIndex(2 * v, releaseCount)
    return i > 0 ? i : -1
}

function releaseText(index) {
    return numberText(releaseValue(index))
}

// MAX GAIN 0..20 dB; MIN GAIN entries 0..20 stand for 0..-20 dB.
var gainCount = 21

function gainMaxIndex(text) {
    return boundedIndex(numberOf(text), gainCount)
}

function gainMinIndex(text) {
    return boundedIndex(-numberOf(text), gainCount)
}

function gainMinText(index) {
    return numberText(-index)
}

// RATIO 0.5..2.0 in tenths: entry k is (k+5)/10.
var ratioCount = 16

function ratioIndex(text) {
    return boundedIndex(numberOf(text) * 10 - 5, ratioCount)
}

function ratioText(index) {
    return numberText((index + 5) / 10)
}

// ---- Routing page ----
// Rows 0..3 the buses, 4..7 the Dante inputs, 8..11 the analog inputs.

// Whether a routing text splits into a word and a number at all; one that
// does not (empty, digits only) leaves the drawn route as it is.
function routingSplits(text) {
    return A1lib.split_number(text === undefined || text === null ? "" : text).length === 2
}

// Row of a routing text, -1 for none (DISCONNECT, unread, off the grid).
function routingRow(text) {
    var s = sourceOf(text)
    if (s === null)
        return -1
    switch (s.word.toUpperCase()) {
    case "MIX":
        return s.number - 1
    case "DANTE":
        return 4 + s.number - 1
    case "ANALOG":
        return 8 + s.number - 1
    }
    return -1
}

// Routing text of row r (0..11).
function routingText(r) {
    if (r < 4)
        return "MIX" + (r + 1)
    if (r < 8)
        return "DANTE" + (r - 3)
    return "ANALOG" + (r - 7)
}
