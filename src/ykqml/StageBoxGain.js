.pragma library

// Gain of a stage-box input. The device stores 12..66; the strip shows it
// shifted by an offset that follows the pair of reference levels and the pad,
// so the shown range always spans 54 dB.

var unitMin = 12
var unitMax = 66

// Offsets by reference-level pair; the pad adds its own row.
var table = [
    { digital: 9,  analog: 6, min: 3,  offset: 9, padMin: -17, padOffset: 29 },
    { digital: 14, analog: 4, min: 6,  offset: 6, padMin: -14, padOffset: 26 },
    { digital: 16, analog: 4, min: 8,  offset: 4, padMin: -12, padOffset: 24 },
    { digital: 18, analog: 4, min: 10, offset: 2, padMin: -10, padOffset: 22 },
    { digital: 18, analog: 0, min: 6,  offset: 6, padMin: -14, padOffset: 26 },
    { digital: 20, analog: 4, min: 12, offset: 0, padMin: -8,  padOffset: 20 },
    { digital: 20, analog: 0, min: 8,  offset: 4, padMin: -12, padOffset: 24 }
]
// Any other pair. Its offset does not match its range: the top of the shown
// range lies beyond the device's, and the sent gain is clamped.
var otherPair = { min: 8, offset: 20, padMin: -12, padOffset: 20 }
var span = 54

function clamp(v, lo, hi) {
    return Math.max(lo, Math.min(hi, v))
}

// { min, max, offset } of the shown gain.
function scale(digital, analog, pad) {
    var row = otherPair
    for (var i = 0; i < table.length; ++i) {
        if (table[i].digital === digital && table[i].analog === analog) {
            row = table[i]
            break
        }
    }
    var min = pad ? row.padMin : row.min
    return { min: min, max: min + span, offset: pad ? row.padOffset : row.offset }
}

// What the device is asked for when the strip shows `shown`.
function sent(shown, offset) {
    return clamp(shown + offset, unitMin, unitMax)
}

// The device's gain after the pad switches (the virtual device does not
// move it by itself).
function padGain(unitGain, padOn) {
    return clamp(unitGain + (padOn ? 20 : -20), unitMin, unitMax)
}

// Knob drag: pointer travel per gain step.
var granularity = 6.0

// The travel that counts: the larger axis, up and right positive.
function dragDiff(diffX, diffY) {
    return Math.abs(diffY) > Math.abs(diffX) ? diffY : diffX
}

// Gain steps for a travel: short drags move one step at most, longer ones
// round (halves upwards).
function step(diff) {
    var d = Math.abs(diff)
    if (d >= 2 * granularity)
        return Math.round(diff / granularity)
    if (d >= granularity)
        return diff > 0 ? 1 : -1
    return 0
}

// Travel left over on the axis that counted, sign kept; the other axis
// starts afresh.
function carry(diffX, diffY) {
    if (Math.abs(diffY) > Math.abs(diffX))
        return { x: 0, y: diffY % granularity }
    return { x: diffX % granularity, y: 0 }
}

// A typed gain: a whole number within the shown range, else NaN.
function entryValue(text, min, max) {
    var t = String(text)
    if (!/^-?[0-9]+$/.test(t))
        return NaN
    var v = parseInt(t, 10)
    return v >= min && v <= max ? v : NaN
}

// The whole numbers min..max as one pattern: a validator built on it takes
// only keystrokes that can still lead to one of them.
function entryPattern(min, max) {
    var all = []
    for (var v = min; v <= max; ++v)
        all.push(String(v))
    return new RegExp("(?:" + all.join("|") + ")")
}

// Send-meter scale by the device's meter headroom (0..4): six labels and
// their places as fractions of the bar height; only the fourth moves.
var meterScaleText = [
    ["- 0", "- 3", "- 9", "-20", "-40", "-60"],
    ["- 0", "- 3", "- 9", "-14", "-40", "-60"],
    ["- 0", "- 3", "- 9", "-16", "-40", "-60"],
    ["- 0", "- 3", "- 9", "-18", "-40", "-60"],
    ["- 0", "- 3", "- 9", "-20", "-40", "-60"]
]
var meterScaleTextPositionY = [
    [0.0, 0.079365, 0.238095, 0.507936, 0.777778, 0.941799],
    [0.0, 0.079365, 0.238095, 0.370370, 0.777778, 0.941799],
    [0.0, 0.079365, 0.238095, 0.423280, 0.777778, 0.941799],
    [0.0, 0.079365, 0.238095, 0.470899, 0.777778, 0.941799],
    [0.0, 0.079365, 0.238095, 0.507936, 0.777778, 0.941799]
]

function headRoomRow(headRoom) {
    var h = Math.round(Number(headRoom))
    return isNaN(h) ? 0 : clamp(h, 0, meterScaleText.length - 1)
}
