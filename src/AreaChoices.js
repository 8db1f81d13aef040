.pragma library

// Choice lists of the operator area page as [shown, value] pairs, built from
// the input, Dante input, mix bus and output counts. Both the choosers and the
// look-up of a stored value use them, so a value is only ever matched against
// entries the operator could pick.

// The value a device takes for a shown name: long words shortened, no blanks.
function valueOf(shown) {
    return shown.replace("ANALOG IN ", "ANLGIN").replace("ANALOG OUT ", "ANLGOUT").replace(/ /g, "")
}

function pairs(names) {
    return names.map(function (shown) { return [shown, valueOf(shown)] })
}

function numbered(prefix, count) {
    var names = []
    for (var i = 1; i <= count; ++i)
        names.push(prefix + i)
    return names
}

// The inputs a source slot or a mix send can take: analog, then Dante.
function inputNames(n, d) {
    return numbered("ANALOG IN ", n).concat(numbered("DANTE IN ", d))
}

// OFF, the analog inputs, the buses, the analog outputs, then every input's
// send to bus 1, to bus 2, ...
function volumeList(n, d, m, o) {
    var names = ["OFF"].concat(numbered("ANALOG IN ", n), numbered("MIX ", m), numbered("ANALOG OUT ", o))
    var inputs = inputNames(n, d)
    for (var bus = 1; bus <= m; ++bus)
        names = names.concat(inputs.map(function (input) { return "MIX " + bus + " " + input }))
    return pairs(names)
}

// OFF and the inputs.
function sourceList(n, d) {
    return pairs(["OFF"].concat(inputNames(n, d)))
}

// OFF and the buses.
function targetList(m) {
    return pairs(["OFF"].concat(numbered("MIX ", m)))
}

// The target's entry: "OFF", or the bus of "MIX1" to "MIX9"; -1 for
// anything else ("MIX12", "MIX1X"), which is no entry (never OFF or another
// bus, a value the device does not hold). A bus past the list's end is left
// to the list box, which shows none.
function targetIndex(value) {
    var t = value === undefined || value === null ? "" : String(value)
    if (t === "OFF")
        return 0
    var m = /^MIX([1-9])$/.exec(t)
    return m === null ? -1 : Number(m[1])
}

// The entry holding value; -1 when the list has none.
function indexOf(list, value) {
    for (var i = 0; i < list.length; ++i)
        if (list[i][1] === value)
            return i
    return -1
}

// The channel a value names as { kind, index } (0-based), for the line under
// the choice; null for OFF and for sends, which name no single channel.
function objectOf(value) {
    var m = /^(ANLGIN|DANTEIN|MIX|ANLGOUT)([1-9][0-9]*)$/.exec(value === undefined ? "" : String(value))
    return m ? { kind: m[1], index: Number(m[2]) - 1 } : null
}
