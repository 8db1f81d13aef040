.pragma library

// Splits a routing or source name such as "MIX1" into its word and its first
// run of digits: ["MIX", "1"]. A word without digits gives [word, ""]; digits
// alone or an empty text give [].
function split_number(text) {
    var t = String(text)
    var words = t.split(/\d+/)
    var numbers = t.split(/\D+/)
    if (words.length >= 1 && numbers.length >= 2)
        return [words[0], numbers[1]]
    return []
}

// An output delay typed or reported as text, in ms; "12." reads as 12.0.
// Anything that is not a number (an empty text included) gives NaN.
function parseOutputDelay(text) {
    var t = String(text)
    if (t.endsWith("."))
        t += "0"
    if (!/^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$/.test(t))
        return NaN
    return Number(t)
}

// Clamps a delay to 0..300 ms and snaps it to the 0.02 ms grid, halves away
// from zero. NaN stays NaN for the callers to refuse.
function checkValidOutputDelay(value) {
    var v = Math.min(300.0, Math.max(0.0, value))
    // Steps counted on the rounded product: 12.01 / 0.02 falls a hair short
    // of the half it stands for.
    var steps = Math.round(Number((v * 50).toFixed(6)))
    return steps / 50
}
