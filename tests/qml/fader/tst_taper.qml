import QtQuick 2.15
import QtTest 1.15
import "qrc:/Fader.js" as Taper
import "qrc:/ykqml/A1lib.js" as A1lib

// The fader taper both ways, and the shared name and delay rules.
TestCase {
    name: "Taper"

    readonly property var points: [
        [10.0, 0.0], [5.0, 0.095], [0.0, 0.21], [-5.0, 0.358], [-10.0, 0.476], [-20.0, 0.615],
        [-30.0, 0.738], [-40.0, 0.866], [-50.0, 0.925], [-60.0, 0.983], [-99.9, 0.996], [-126.9, 0.999]
    ]

    // Every point lands exactly on its travel and back; the midway level of
    // each segment sits midway in travel.
    function test_pointsAndMidpoints_data() {
        var rows = []
        for (var i = 0; i < points.length; ++i) {
            rows.push({ tag: "point " + points[i][0], dB: points[i][0], travel: points[i][1], exact: true })
            if (i > 0)
                rows.push({ tag: "mid " + points[i - 1][0] + ".." + points[i][0],
                            dB: (points[i - 1][0] + points[i][0]) / 2,
                            travel: (points[i - 1][1] + points[i][1]) / 2, exact: false })
        }
        return rows
    }

    function test_pointsAndMidpoints(data) {
        if (data.exact)
            compare(Taper.dBtoTravel(data.dB), data.travel)
        else
            fuzzyCompare(Taper.dBtoTravel(data.dB), data.travel, 1e-12)
        fuzzyCompare(Taper.travelToDB(data.travel), data.dB, 1e-9)
        fuzzyCompare(Taper.dBtoTravel(String(data.dB)), data.travel, 1e-12)
    }

    // The bottom segment is never interpolated; anything below -126.9 or not
    // a finite level is the bottom, anything above +10 the top.
    function test_dBtoTravelEdges_data() {
        return [
            { tag: "text -126.9", dB: "-126.9", travel: 0.999 },
            { tag: "-126.95", dB: -126.95, travel: 1.0 },
            { tag: "-127", dB: -127, travel: 1.0 },
            { tag: "text -128.0", dB: "-128.0", travel: 1.0 },
            { tag: "-1000", dB: -1000, travel: 1.0 },
            { tag: "NaN", dB: NaN, travel: 1.0 },
            { tag: "minus infinity", dB: -Infinity, travel: 1.0 },
            { tag: "text -inf.", dB: "-inf.", travel: 1.0 },
            { tag: "text abc", dB: "abc", travel: 1.0 },
            { tag: "12", dB: 12, travel: 0.0 },
            { tag: "text 12.0", dB: "12.0", travel: 0.0 },
        ]
    }

    function test_dBtoTravelEdges(data) {
        var t = Taper.dBtoTravel(data.dB)
        verify(isFinite(t))
        compare(t, data.travel)
    }

    // Travel rounded to five places decides the bottom: above 0.999 is minus
    // infinity, exactly 0.999 is -126.9.
    function test_travelToDBEdges_data() {
        return [
            { tag: "0.999", travel: 0.999, dB: -126.9 },
            { tag: "0.999004 rounds to 0.999", travel: 0.999004, dB: -126.9 },
            { tag: "0.99901", travel: 0.99901, dB: -Infinity },
            { tag: "1.0", travel: 1.0, dB: -Infinity },
            { tag: "past the bottom", travel: 1.2, dB: -Infinity },
            { tag: "NaN", travel: NaN, dB: -Infinity },
            { tag: "above the top", travel: -0.1, dB: 10.0 },
        ]
    }

    function test_travelToDBEdges(data) {
        compare(Taper.travelToDB(data.travel), data.dB)
    }

    // Every 0.1 dB level survives the trip to a travel and back.
    function test_everyStepRoundTrips() {
        for (var k = 100; k >= -1269; --k) {
            var text = (k / 10).toFixed(1)
            var back = Taper.travelToDB(Taper.dBtoTravel(text)).toFixed(1)
            if (back === "-0.0")
                back = "0.0"
            compare(back, text, "level " + text)
        }
    }

    function test_shownText_data() {
        return [
            { tag: "12", value: 12, shown: "10.0" },
            { tag: "10.04", value: 10.04, shown: "10.0" },
            { tag: "-130", value: -130, shown: "-inf." },
            { tag: "-12.25 one decimal", value: -12.25, shown: "-12.3" },
            { tag: "NaN", value: NaN, shown: "-inf." },
            { tag: "-0.04", value: -0.04, shown: "0.0" },
            { tag: "text 12.0", value: "12.0", shown: "10.0" },
            { tag: "text -128.0", value: "-128.0", shown: "-inf." },
            { tag: "text -127", value: "-127", shown: "-inf." },
            { tag: "text -INF", value: "-INF", shown: "-inf." },
            { tag: "text -Infinity", value: "-Infinity", shown: "-inf." },
            { tag: "text with infinity sign", value: "-\u221e", shown: "-inf." },
            { tag: "text -0.0", value: "-0.0", shown: "0.0" },
            { tag: "text 5", value: "5", shown: "5.0" },
            { tag: "text 5.", value: "5.", shown: "5.0" },
            { tag: "text -", value: "-", shown: "-inf." },
            { tag: "text -i", value: "-i", shown: "-inf." },
            { tag: "lone I", value: "I", shown: "-inf." },
            { tag: "text abc", value: "abc", shown: "-inf." },
            { tag: "empty", value: "", shown: "0.0" },
        ]
    }

    function test_shownText(data) {
        compare(Taper.shownText(data.value), data.shown)
    }

    function test_splitNumber_data() {
        return [
            { tag: "MIX1", text: "MIX1", parts: ["MIX", "1"] },
            { tag: "INPUT12", text: "INPUT12", parts: ["INPUT", "12"] },
            { tag: "OFF", text: "OFF", parts: ["OFF", ""] },
            { tag: "12", text: "12", parts: [] },
            { tag: "empty", text: "", parts: [] },
            { tag: "first run of digits", text: "DANTE3X4", parts: ["DANTE", "3"] },
        ]
    }

    function test_splitNumber(data) {
        compare(A1lib.split_number(data.text), data.parts)
    }

    // Clamped to 0..300 and snapped to 0.02, halves away from zero.
    function test_outputDelay_data() {
        return [
            { tag: "-1", text: "-1", value: 0 },
            { tag: "12.01 half up", text: "12.01", value: 12.02 },
            { tag: "12.03 half up", text: "12.03", value: 12.04 },
            { tag: "12.029 down", text: "12.029", value: 12.02 },
            { tag: "300.01", text: "300.01", value: 300 },
            { tag: "trailing point", text: "12.", value: 12 },
            { tag: "0.5", text: ".5", value: 0.5 },
        ]
    }

    function test_outputDelay(data) {
        var v = A1lib.checkValidOutputDelay(A1lib.parseOutputDelay(data.text))
        compare(v.toFixed(2), data.value.toFixed(2))
        compare(v, data.value)
    }

    function test_outputDelayNonNumbers() {
        verify(isNaN(A1lib.parseOutputDelay("abc")))
        verify(isNaN(A1lib.parseOutputDelay("")))
        verify(isNaN(A1lib.checkValidOutputDelay(NaN)))
        compare(A1lib.parseOutputDelay("12.5"), 12.5)
    }
}
