import QtQuick 2.15
import QtTest 1.15
import "qrc:/EqGraph.js" as EqGraph

// The curve script: frequency look-ups, the short frequency form, the sum of
// the band shapes and the shape tables the generator wrote.
TestCase {
    id: testCase
    name: "EqGraph"

    function test_freqToTable_data() {
        return [
            { tag: "0 Hz", hz: 0, dot: 9 },
            { tag: "32", hz: 32, dot: 9 },
            { tag: "33", hz: 33, dot: 13 },
            { tag: "40", hz: 40, dot: 13 },
            { tag: "100", hz: 100, dot: 31 },
            { tag: "1600", hz: 1600, dot: 85 },
            { tag: "1650", hz: 1650, dot: 86 },
            { tag: "18000", hz: 18000, dot: 133 },
            { tag: "19000", hz: 19000, dot: 134 },
            { tag: "19001", hz: 19001, dot: 135 },
            { tag: "96000", hz: 96000, dot: 135 },
            { tag: "text 1000", hz: "1000", dot: 76 },
            { tag: "NaN", hz: NaN, dot: 135 }
        ]
    }

    function test_freqToTable(data) {
        compare(EqGraph.freqToTable(data.hz), data.dot)
    }

    function test_freqToIndex_data() {
        return [
            { tag: "32", text: "32", index: 0 },
            { tag: "1600", text: "1600", index: 31 },
            { tag: "1700", text: "1700", index: 32 },
            { tag: "1800", text: "1800", index: 33 },
            { tag: "17000", text: "17000", index: 62 },
            { tag: "18000", text: "18000", index: 63 },
            { tag: "20000", text: "20000", index: 63 },
            { tag: "empty", text: "", index: 63 },
            { tag: "1.0k", text: "1.0k", index: 63 }
        ]
    }

    function test_freqToIndex(data) {
        compare(EqGraph.freqToIndex(data.text), data.index)
    }

    function test_lists() {
        compare(EqGraph.freqList.length, 64)
        compare(EqGraph.gainList.length, 25)
        compare(EqGraph.gainList[12 - (-3)], "-3")
        compare(EqGraph.qList.length, 7)
        // Every listed frequency sits on its own dot, rising.
        for (var i = 1; i < 64; ++i)
            verify(EqGraph.freqToTable(EqGraph.freqList[i]) > EqGraph.freqToTable(EqGraph.freqList[i - 1]),
                   EqGraph.freqList[i])
    }

    function test_toKiro_data() {
        return [
            { tag: "100", text: "100", shown: "100" },
            { tag: "1000", text: "1000", shown: "1.0k" },
            { tag: "1200", text: "1200", shown: "1.2k" },
            { tag: "4500", text: "4500", shown: "4.5k" },
            { tag: "10000", text: "10000", shown: "10.0k" },
            { tag: "18000", text: "18000", shown: "18.0k" },
            { tag: "number 1200", text: 1200, shown: "1.2k" },
            { tag: "850", text: "850", shown: "850" },
            { tag: "gain -12", text: "-12", shown: "-12" },
            { tag: "-1200", text: "-1200", shown: "-1200" },
            { tag: "Q 16.0", text: "16.0", shown: "16.0" },
            { tag: "empty", text: "", shown: "" }
        ]
    }

    function test_toKiro(data) {
        compare(EqGraph.toKiro(data.text), data.shown)
    }

    // ---- the shape tables -------------------------------------------------

    function allEqual(table, from, to, value) {
        for (var i = from; i <= to; ++i) {
            if (table[i] !== value)
                return "entry " + i + " is " + table[i]
        }
        return ""
    }

    function test_tablesAreWhole() {
        var tables = EqGraph.sEqTableLow.concat(EqGraph.sEqTableMid, EqGraph.sEqTableHigh)
        compare(EqGraph.sEqTableLow.length, 3)
        compare(EqGraph.sEqTableMid.length, 7)
        compare(EqGraph.sEqTableHigh.length, 2)
        for (var t = 0; t < tables.length; ++t) {
            compare(tables[t].length, 405, "table " + t)
            for (var i = 0; i < 405; ++i) {
                var v = tables[t][i]
                verify(isFinite(v) && v >= 0, "table " + t + " entry " + i)
                verify(Math.abs(v * 100 - Math.round(v * 100)) < 1e-6, "two decimals: " + v)
            }
        }
    }

    function test_shelves() {
        var low = EqGraph.sEqTableLow[0]
        compare(allEqual(low, 0, 141, 120), "")
        verify(low[142] < 120)
        compare(low[202], 92.33)
        compare(low[216], 60)
        verify(low[290] > 0)
        compare(allEqual(low, 291, 404, 0), "")

        var high = EqGraph.sEqTableHigh[0]
        compare(allEqual(high, 0, 113, 0), "")
        verify(high[114] > 0)
        compare(high[202], 91.07)
        verify(high[261] < 120)
        compare(allEqual(high, 262, 404, 120), "")
    }

    function test_cuts_data() {
        return [
            { tag: "input low cut", table: EqGraph.sEqTableLow[1], start: 1676.25, step: 8.25, rampEnd: 186,
              centre: 36.15, zeroFrom: 246 },
            { tag: "output low cut", table: EqGraph.sEqTableLow[2], start: 2671.3, step: 13.27, rampEnd: 191,
              centre: 27.36, zeroFrom: 228 }
        ]
    }

    function test_cuts(data) {
        var t = data.table
        compare(t[0], data.start)
        for (var i = 0; i < data.rampEnd; ++i)
            fuzzyCompare(t[i] - t[i + 1], data.step, 1e-6, "step at " + i)
        compare(t[202], data.centre)
        verify(t[data.zeroFrom - 1] > 0)
        compare(allEqual(t, data.zeroFrom, 404, 0), "")
    }

    function test_highCutMirrorsOutputLowCut() {
        var high = EqGraph.sEqTableHigh[1]
        var low = EqGraph.sEqTableLow[2]
        for (var i = 0; i < 405; ++i)
            compare(high[i], low[404 - i], "entry " + i)
    }

    function test_bells_data() {
        var peaks = [122.18, 121.11, 120.7, 120.2, 119.99, 118.66, 119.7]
        var halfWidths = [18, 10, 6, 4, 2, 2, 1]
        var rows = []
        for (var q = 0; q < 7; ++q)
            rows.push({ tag: "Q " + EqGraph.qList[q], q: q, peak: peaks[q], w: halfWidths[q] })
        return rows
    }

    function test_bells(data) {
        var t = EqGraph.sEqTableMid[data.q]
        compare(t[202], data.peak)
        compare(Math.max.apply(null, t), data.peak)
        for (var i = 202 - data.w; i <= 202; ++i)
            verify(t[i] >= data.peak / 2, "entry " + i + " " + t[i])
        verify(t[202 - data.w - 1] < data.peak / 2, "entry " + (202 - data.w - 1))
    }

    // ---- the curve --------------------------------------------------------

    function flatBands() {
        return [EqGraph.band(EqGraph.sEqTableLow[0], 32, 0),
                EqGraph.band(EqGraph.sEqTableMid[2], 1000, 0),
                EqGraph.band(EqGraph.sEqTableHigh[0], 10000, 0)]
    }

    function test_flat() {
        var values = EqGraph.curveValues(flatBands())
        compare(values.length, 136)
        for (var d = 0; d <= 135; ++d)
            compare(values[d], 0, "dot " + d)
        compare(EqGraph.curveY(0, 76), 38)
    }

    function test_calcEqGraph_data() {
        var shelf = EqGraph.sEqTableLow[0]
        var bell = EqGraph.sEqTableMid[2]
        var high = EqGraph.sEqTableHigh[0]
        return [
            // 38 of 76 dots stand for 15 dB: a shelf at +12 dB lifts the curve
            // 31.2 dots where its table is full (61 dots and more below its own).
            { tag: "+12 shelf at 1600 Hz, left end", bands: [EqGraph.band(shelf, 1600, 12)], dot: 1, value: 31.2 },
            { tag: "+12 shelf at 1600 Hz, 61 dots below", bands: [EqGraph.band(shelf, 1600, 12)], dot: 24,
              value: 31.2 },
            { tag: "+12 shelf at 1600 Hz, reaches right", bands: [EqGraph.band(shelf, 1600, 12)], dot: 99,
              value: 60 * 12 * 39 / 1800 },
            { tag: "+12 shelf at 32 Hz, left end", bands: [EqGraph.band(shelf, 32, 12)], dot: 1,
              value: shelf[194] * 12 * 39 / 1800 },
            { tag: "+12 shelf at 32 Hz, own dot", bands: [EqGraph.band(shelf, 32, 12)], dot: 9,
              value: 92.33 * 12 * 39 / 1800 },
            { tag: "+12 shelf at 32 Hz, back at 100", bands: [EqGraph.band(shelf, 32, 12)], dot: 100, value: 0 },
            { tag: "+12 shelf at 32 Hz, right end", bands: [EqGraph.band(shelf, 32, 12)], dot: 135, value: 0 },
            { tag: "-6 bell at 1 kHz", bands: [EqGraph.band(bell, 1000, -6)], dot: 76,
              value: -120.7 * 6 * 39 / 1800 },
            { tag: "four +12 bands clip at 39",
              bands: [EqGraph.band(shelf, 1000, 12), EqGraph.band(bell, 1000, 12), EqGraph.band(bell, 1000, 12),
                      EqGraph.band(high, 1000, 12)], dot: 76, value: 39 },
            { tag: "four -12 bands clip at -39",
              bands: [EqGraph.band(shelf, 1000, -12), EqGraph.band(bell, 1000, -12),
                      EqGraph.band(bell, 1000, -12), EqGraph.band(high, 1000, -12)], dot: 76, value: -39 },
            { tag: "low cut at its dot", bands: [EqGraph.band(EqGraph.sEqTableLow[1], 100, -12)], dot: 31,
              value: -36.15 * 12 * 39 / 1800 },
            { tag: "low cut far below clips", bands: [EqGraph.band(EqGraph.sEqTableLow[1], 100, -12)], dot: 1,
              value: -39 },
            { tag: "NaN gain adds nothing",
              bands: [EqGraph.band(bell, 1000, NaN), EqGraph.band(shelf, 1600, 12)], dot: 1, value: 31.2 },
            { tag: "infinite gain adds nothing",
              bands: [EqGraph.band(bell, 1000, Infinity), EqGraph.band(shelf, 1600, 12)], dot: 1, value: 31.2 },
            { tag: "missing table adds nothing",
              bands: [EqGraph.band(EqGraph.sEqTableMid[9], 1000, 12), EqGraph.band(shelf, 1600, 12)], dot: 1,
              value: 31.2 },
            { tag: "dot off the grid adds nothing", bands: [EqGraph.band(shelf, 32, 12)], dot: 500, value: 0 }
        ]
    }

    function test_calcEqGraph(data) {
        var value = EqGraph.calcEqGraph(data.dot, data.bands)
        verify(isFinite(value))
        fuzzyCompare(value, data.value, 1e-9)
    }

    function test_nanGainKeepsEveryDotFinite() {
        var values = EqGraph.curveValues([EqGraph.band(EqGraph.sEqTableMid[2], NaN, NaN),
                                          EqGraph.band(EqGraph.sEqTableLow[1], "abc", 12)])
        for (var d = 0; d <= 135; ++d)
            verify(isFinite(values[d]), "dot " + d)
    }
}
