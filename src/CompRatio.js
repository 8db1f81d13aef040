.pragma library

// Compressor ratio texts as the device knows them. Anything it reports that
// is not one of these ("1000", "2.0", "INF", garbage) is the RATIO box's "∞"
// entry; the curves draw a text that is a number as that ratio ("2.0" is
// 2:1, "1000" flat) and anything else flat.
var texts = ["1", "1.1", "1.3", "1.5", "1.7", "2", "2.5", "3", "3.5", "4", "5", "6", "8", "16"]

// Entries of the RATIO box: the texts, then infinity.
var entries = texts.concat(["∞"])

// What the device takes for the infinite entry.
var infiniteText = "1000"

// Entry of the RATIO box for a reported text (the last one for infinity).
function indexOf(text) {
    var i = texts.indexOf(String(text))
    return i < 0 ? texts.length : i
}

// The text a choice of the RATIO box sends.
function textAt(index) {
    return index >= 0 && index < texts.length ? texts[index] : infiniteText
}

// The ratio a curve draws for a reported text.
function ratioOf(text) {
    var t = String(text === undefined || text === null ? "" : text).trim()
    return /^[-+]?(\d+\.?\d*|\.\d+)$/.test(t) ? Number(t) : Infinity
}
