import QtQuick 2.15
import QtTest 1.15
import "qrc:/ykqml/SourceText.js" as SourceText

// Source and routing texts through every rule that reads them.
TestCase {
    name: "SourceText"

    // One text through sourceOf, the summary, the source box (bus 2 shown,
    // four analog and four Dante inputs) and the routing grid.
    //   src: [word, number] or null; sum: [label, index, names, rewrite];
    //   pos: source-box position; row: routing row.
    function test_text_data() {
        return [
            { tag: "INPUT3", text: "INPUT3", src: ["INPUT", 3], sum: ["ANALOG IN 3", 2, "anlgin", false], pos: 2, row: -1 },
            { tag: "DANTE2", text: "DANTE2", src: ["DANTE", 2], sum: ["DANTE 2", 1, "dantein", false], pos: 5, row: 5 },
            { tag: "MIX4", text: "MIX4", src: ["MIX", 4], sum: ["MIX 4", 3, "mix", false], pos: 10, row: 3 },
            // Case counts on the bus screen only: there it is an unknown word,
            // which the source box does not hold.
            { tag: "mix2", text: "mix2", src: ["mix", 2], sum: ["MIX 2", 1, "mix", false], pos: -1, row: 1 },
            { tag: "ANALOG4", text: "ANALOG4", src: ["ANALOG", 4], sum: ["", -1, "", false], pos: -1, row: 11 },
            { tag: "MIX2 is the bus shown", text: "MIX2", src: ["MIX", 2], sum: ["MIX 2", 1, "mix", false], pos: -1, row: 1 },
            // Names no channel: nothing drawn, the summary shows nothing,
            // the source box selects nothing.
            { tag: "MIX", text: "MIX", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "MIX0", text: "MIX0", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "MIX9", text: "MIX9", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "DANTE0", text: "DANTE0", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "ANALOG5", text: "ANALOG5", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "DANTE12", text: "DANTE12", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "DANTE2X", text: "DANTE2X", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "DANTE2.5", text: "DANTE2.5", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "MIX3 and a blank", text: "MIX3 ", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "DISCONNECT", text: "DISCONNECT", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "ERR1", text: "ERR1", src: ["ERR", 1], sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "digits only", text: "12", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "empty", text: "", src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
            { tag: "undefined", text: undefined, src: null, sum: ["", -1, "", false], pos: -1, row: -1 },
        ]
    }

    function test_text(data) {
        var s = SourceText.sourceOf(data.text)
        if (data.src === null) {
            compare(s, null)
        } else {
            compare(s.word, data.src[0])
            compare(s.number, data.src[1])
        }
        var sum = SourceText.summaryOf(data.text, false)
        compare([sum.label, sum.index, sum.names, sum.rewrite], data.sum)
        compare(SourceText.sourcePosition(data.text, 1, 4, 4), data.pos)
        compare(SourceText.routingRow(data.text), data.row)
    }

    // An output box without analog inputs rewrites an INPUT source and shows
    // nothing for it; other sources read as usual there.
    function test_summaryWithoutAnalogInputs() {
        var sum = SourceText.summaryOf("INPUT1", true)
        compare([sum.label, sum.index, sum.names, sum.rewrite], ["", -1, "", true])
        sum = SourceText.summaryOf("input3", true)
        verify(sum.rewrite)
        sum = SourceText.summaryOf("DANTE1", true)
        compare([sum.label, sum.rewrite], ["DANTE 1", false])
        verify(!SourceText.summaryOf("INPUT9", true).rewrite)
    }

    // The bus section skips the bus shown: position and sent text agree.
    function test_busSection_data() {
        return [
            { tag: "n=1 MIX1", n: 1, text: "MIX1", pos: 0, label: "MIX 1" },
            { tag: "n=1 MIX3", n: 1, text: "MIX3", pos: 1, label: "MIX 3" },
            { tag: "n=1 MIX4", n: 1, text: "MIX4", pos: 2, label: "MIX 4" },
            { tag: "n=0 MIX2", n: 0, text: "MIX2", pos: 0, label: "MIX 2" },
            { tag: "n=3 MIX3", n: 3, text: "MIX3", pos: 2, label: "MIX 3" },
        ]
    }

    function test_busSection(data) {
        var p = SourceText.sourcePosition(data.text, data.n, 0, 0)
        compare(p, data.pos)
        compare(SourceText.sourceTextOf(p, data.n, 0, 0), data.text)
        var e = SourceText.sourceEntry(p, data.n, 0, 0)
        compare(e.label, data.label)
        compare(e.names, "mix")
        compare(e.index, data.text.charAt(3) - 1)
    }

    // Every entry of a full list (bus 3 shown) round-trips through its text.
    function test_sourceListRoundTrip() {
        var texts = []
        for (var p = 0; p < 11; ++p) {
            var t = SourceText.sourceTextOf(p, 2, 4, 4)
            texts.push(t)
            compare(SourceText.sourcePosition(t, 2, 4, 4), p, t)
        }
        compare(texts, ["INPUT1", "INPUT2", "INPUT3", "INPUT4", "DANTE1", "DANTE2", "DANTE3", "DANTE4",
                        "MIX1", "MIX2", "MIX4"])
        compare(SourceText.sourceEntry(5, 2, 4, 4).label, "DANTE IN 2")
        compare(SourceText.sourceEntry(5, 2, 4, 4).index, 1)
        // Two analog inputs, two Dante inputs: the lists move up.
        compare(SourceText.sourceTextOf(2, 0, 2, 2), "DANTE1")
        compare(SourceText.sourceTextOf(4, 0, 2, 2), "MIX2")
        compare(SourceText.sourcePosition("DANTE2", 0, 2, 2), 3)
    }

    // Reported text → selected entry; a non-number selects none.
    function test_choiceIndex_data() {
        return [
            { tag: "release 0.1", f: "releaseIndex", text: "0.1", index: 0 },
            { tag: "release 1.0", f: "releaseIndex", text: "1.0", index: 2 },
            { tag: "release 2.5", f: "releaseIndex", text: "2.5", index: 5 },
            { tag: "release 5", f: "releaseIndex", text: "5", index: 10 },
            { tag: "release 7 (off the list)", f: "releaseIndex", text: "7", index: -1 },
            { tag: "release 0 is not 0.1", f: "releaseIndex", text: "0", index: -1 },
            { tag: "release 1.2 is not 1", f: "releaseIndex", text: "1.2", index: -1 },
            { tag: "release ERR1", f: "releaseIndex", text: "ERR1", index: -1 },
            { tag: "release empty", f: "releaseIndex", text: "", index: -1 },
            { tag: "max gain 20", f: "gainMaxIndex", text: "20", index: 20 },
            { tag: "max gain 3.4 is off the list", f: "gainMaxIndex", text: "3.4", index: -1 },
            { tag: "max gain -1", f: "gainMaxIndex", text: "-1", index: -1 },
            { tag: "max gain ERR1", f: "gainMaxIndex", text: "ERR1", index: -1 },
            { tag: "min gain -10", f: "gainMinIndex", text: "-10", index: 10 },
            { tag: "min gain 0", f: "gainMinIndex", text: "0", index: 0 },
            { tag: "min gain 5", f: "gainMinIndex", text: "5", index: -1 },
            { tag: "min gain ERR1", f: "gainMinIndex", text: "ERR1", index: -1 },
            { tag: "ratio 1.0", f: "ratioIndex", text: "1.0", index: 5 },
            { tag: "ratio 0.5", f: "ratioIndex", text: "0.5", index: 0 },
            { tag: "ratio 2", f: "ratioIndex", text: "2", index: 15 },
            { tag: "ratio 1.3", f: "ratioIndex", text: "1.3", index: 8 },
            { tag: "ratio 2.5", f: "ratioIndex", text: "2.5", index: -1 },
            { tag: "ratio 0.7 (float noise)", f: "ratioIndex", text: "0.7", index: 2 },
            { tag: "ratio 1.25 is not 1.3", f: "ratioIndex", text: "1.25", index: -1 },
            { tag: "ratio ERR1", f: "ratioIndex", text: "ERR1", index: -1 },
            { tag: "threshold -24", f: "duckingThresholdIndex", text: "-24", index: 1 },
            { tag: "threshold -40 is off the list", f: "duckingThresholdIndex", text: "-40", index: -1 },
            { tag: "threshold ERR1 is none", f: "duckingThresholdIndex", text: "ERR1", index: -1 },
            { tag: "threshold -6", f: "duckingThresholdIndex", text: "-6.0", index: 4 },
            { tag: "threshold never reported is none", f: "duckingThresholdIndex", text: "", index: -1 },
            { tag: "attenuate never reported is none", f: "attenuateIndex", text: "", index: -1 },
            { tag: "attenuate -12", f: "attenuateIndex", text: "-12", index: 3 },
            { tag: "attenuate -INF", f: "attenuateIndex", text: "-INF", index: 6 },
            { tag: "attenuate -inf.", f: "attenuateIndex", text: "-inf.", index: 6 },
            { tag: "attenuate ERR1 is none", f: "attenuateIndex", text: "ERR1", index: -1 },
            { tag: "attenuate -inf", f: "attenuateIndex", text: "-inf", index: 6 },
            { tag: "attenuate -30 is off the list", f: "attenuateIndex", text: "-30", index: -1 },
        ]
    }

    function test_choiceIndex(data) {
        compare(SourceText[data.f](data.text), data.index)
    }

    // Entry → sent text: shortest decimals, "-INF" for minus infinity.
    function test_sentText() {
        compare(SourceText.releaseText(0), "0.1")
        compare(SourceText.releaseText(2), "1")
        compare(SourceText.releaseText(5), "2.5")
        compare(SourceText.gainMinText(0), "0")
        compare(SourceText.gainMinText(12), "-12")
        compare(SourceText.ratioText(5), "1")
        compare(SourceText.ratioText(7), "1.2")
        compare(SourceText.ratioText(15), "2")
        compare(SourceText.attenuateText(0), "-3")
        compare(SourceText.attenuateText(6), "-INF")
        compare(SourceText.numberText(-0), "0")
        compare(SourceText.numberText(0.1 * 3), "0.3")
        compare(SourceText.numberText(-7), "-7")
    }

    // Tap texts and report rows agree on all twelve rows.
    function test_routingRoundTrip() {
        var texts = []
        for (var r = 0; r < 12; ++r) {
            texts.push(SourceText.routingText(r))
            compare(SourceText.routingRow(texts[r]), r)
        }
        compare(texts[1], "MIX2")
        compare(texts[6], "DANTE3")
        compare(texts[11], "ANALOG4")
    }
}
