.pragma library

// Compressor ratio texts as the device knows them. Anything it reports that
// is not one of these ("1000", "INF", "0", garbage) is the infinite ratio:
// the RATIO box shows "∞" for it, so the curves draw it flat as well.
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
    var i = indexOf(text)
    return i < texts.length ? Number(texts[i]) : Infinity
}
