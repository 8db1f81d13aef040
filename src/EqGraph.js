.pragma library
.import "EqTables.js" as EqTables

// The EQ curve without filter maths: every band adds a precomputed shape,
// moved to its frequency's dot and scaled by its gain. The shapes come from
// tools/eqtables (scripts/generate-eqtables writes EqTables.js).

var kEQ_GRAPH_SCALE_X_DOT = 135
var kY_DOT = 76
var kEQ_GRAPH_SCALE_Y_DB = 15
var kEQ_GRAPH_SCALE_Y_DOT = 39
var kEQ_GRAPH_CENTER = 202
// A table value of this much stands for the band's full gain.
var kFULL_SCALE = 120

// [0] low shelf, [1] low cut of the input EQ, [2] low cut of the output EQ.
var sEqTableLow = EqTables.sEqTableLow
// Peaking bells by Q index (0.25 .. 16).
var sEqTableMid = EqTables.sEqTableMid
// [0] high shelf, [1] high cut of the output EQ.
var sEqTableHigh = EqTables.sEqTableHigh

// The value lists every EQ screen shows: gains +12 first (index = 12 - gain),
// the 64 frequencies in Hz, the Q values by index.
var gainList = ["12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0",
                "-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8", "-9", "-10", "-11", "-12"]
var freqList = ["32", "40", "50", "60", "70", "80", "90", "100", "125", "150", "175", "200",
                "225", "250", "300", "350", "400", "450", "500", "600", "700", "800", "850",
                "900", "950", "1000", "1100", "1200", "1300", "1400", "1500", "1600", "1700",
                "1800", "1900", "2000", "2200", "2400", "2600", "2800", "3000", "3200", "3400",
                "3600", "3800", "4000", "4500", "5000", "5500", "6000", "6500", "7000", "7500",
                "8000", "9000", "10000", "11000", "12000", "13000", "14000", "15000", "16000",
                "17000", "18000"]
var qList = ["0.25", "0.5", "1.0", "2.0", "4.0", "8.0", "16.0"]

// Dot of each listed frequency on the grid (20 Hz at dot 0, 45 dots a decade).
var kFreqDots = [
    [32, 9], [40, 13], [50, 17], [60, 21], [70, 24], [80, 27], [90, 29], [100, 31],
    [125, 35], [150, 39], [175, 42], [200, 45], [225, 47], [250, 49], [300, 52], [350, 55],
    [400, 58], [450, 60], [500, 62], [600, 66], [700, 69], [800, 72], [850, 73], [900, 74],
    [950, 75], [1000, 76], [1100, 78], [1200, 80], [1300, 81], [1400, 83], [1500, 84],
    [1600, 85], [1700, 86], [1800, 87], [1900, 89], [2000, 90], [2200, 91], [2400, 93],
    [2600, 95], [2800, 96], [3000, 98], [3200, 99], [3400, 100], [3600, 101], [3800, 102],
    [4000, 103], [4500, 105], [5000, 107], [5500, 109], [6000, 111], [6500, 113], [7000, 114],
    [7500, 115], [8000, 117], [9000, 119], [10000, 121], [11000, 123], [12000, 125],
    [13000, 126], [14000, 128], [15000, 129], [16000, 130], [17000, 131], [18000, 133],
    [19000, 134], [20000, 135]
]

// The dot of the smallest listed frequency not below `freq` (Hz); 135 above
// 19000 Hz or for a non-number.
function freqToTable(freq) {
    var hz = Number(freq)
    for (var i = 0; i < kFreqDots.length; ++i) {
        if (hz <= kFreqDots[i][0])
            return kFreqDots[i][1]
    }
    return kEQ_GRAPH_SCALE_X_DOT
}

// Index of a frequency text in freqList; 63 (the last) for one not listed.
function freqToIndex(text) {
    var i = freqList.indexOf(String(text))
    return i < 0 ? freqList.length - 1 : i
}

// Short frequency form: "1200" shows as "1.2k", "10000" as "10.0k"; other
// texts (and texts that are not whole numbers) unchanged.
function toKiro(text) {
    var s = String(text)
    if (s.length <= 3 || !/^[0-9]+00$/.test(s))
        return s
    return s.slice(0, -3) + "." + s.charAt(s.length - 3) + "k"
}

// One band of a curve: its shape table, frequency (Hz) and gain (dB).
function band(table, freq, gain) {
    return { table: table, freq: freq, gain: gain }
}

// Curve value at a dot, in dots above the middle (39 dots = 15 dB), clipped
// to +-39. A band without a table or with a gain that is not a finite
// number adds nothing, so the curve never holds NaN or infinity.
function calcEqGraph(position, bands) {
    var sum = 0
    for (var i = 0; i < bands.length; ++i) {
        var b = bands[i]
        if (!b.table)
            continue
        var offset = kEQ_GRAPH_CENTER - freqToTable(b.freq)
        var term = b.table[position + offset] * b.gain
        if (isFinite(term))
            sum += term
    }
    var value = kEQ_GRAPH_SCALE_Y_DOT * sum / (kFULL_SCALE * kEQ_GRAPH_SCALE_Y_DB)
    return Math.max(-kEQ_GRAPH_SCALE_Y_DOT, Math.min(kEQ_GRAPH_SCALE_Y_DOT, value))
}

// Values of dots 0 .. 135 (the curve draws 1 .. 135).
function curveValues(bands) {
    var values = []
    for (var d = 0; d <= kEQ_GRAPH_SCALE_X_DOT; ++d)
        values.push(calcEqGraph(d, bands))
    return values
}

// Vertical pixel of a curve value on a drawing `height` high: 0 dB in the
// middle, 38 dots up and down to the edges.
function curveY(value, height) {
    return (kY_DOT / 2 - value) * height / kY_DOT
}

// Draws the curve of `values` (from curveValues) on a 2D context.
function paintCurve(ctx, values, width, height, strokeColor, fillColor, strokeWidth, fill) {
    ctx.reset()
    ctx.strokeStyle = strokeColor
    ctx.fillStyle = fillColor
    ctx.lineWidth = strokeWidth
    ctx.lineJoin = "round"
    ctx.beginPath()
    if (fill) {
        ctx.moveTo(0, height / 2)
        ctx.lineTo(0, curveY(values[1], height))
    } else {
        ctx.moveTo(0, curveY(values[1], height))
    }
    for (var d = 2; d <= kEQ_GRAPH_SCALE_X_DOT; ++d)
        ctx.lineTo(d * width / kEQ_GRAPH_SCALE_X_DOT, curveY(values[d], height))
    if (fill) {
        ctx.lineTo(width, height / 2)
        ctx.closePath()
        ctx.fill()
    }
    ctx.stroke()
}
