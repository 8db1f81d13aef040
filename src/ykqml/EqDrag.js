.pragma library

// How the EQ screens move a band's list entries: drags on the curve and
// steps from a list that shows no entry. Pure functions, no screen state.

// One axis of a drag on the curve. `distance` is the pointer's offset from
// the press point in pixels, `size` the pixels one step takes, `last` the
// step count of the previous move. Returns the new count (cut towards zero)
// and the one step this move makes: +1 when the count grew, -1 when it
// shrank, 0 otherwise, however far the pointer jumped. A size that is not
// a positive number (a graph not laid out yet) makes no step.
function stepsFor(distance, size, last) {
    var d = Number(distance)
    var s = Number(size)
    if (!(s > 0) || !isFinite(s) || !isFinite(d))
        return { steps: last, move: 0 }
    var steps = Math.trunc(d / s)
    if (steps === 0)
        steps = 0 // no -0 as a count
    return { steps: steps, move: steps > last ? 1 : (steps < last ? -1 : 0) }
}

// A device text as a number, or NaN for "", "ERR1" and other non-numbers.
function numberOf(text) {
    var s = String(text === undefined || text === null ? "" : text).trim()
    return s === "" ? NaN : Number(s)
}

// Entry of the gain list (+12 first, index = 12 - gain) for a reported gain
// read as an integer; -1 for a non-number or a gain outside +-12.
function gainIndex(text) {
    var v = numberOf(text)
    if (!isFinite(v))
        return -1
    var i = 12 - Math.trunc(v)
    return i >= 0 && i <= 24 ? i : -1
}

// Entry of `list` whose number equals the reported text's; -1 when none
// does (a non-number, or a frequency outside the band's list).
function entryIndex(list, text) {
    var v = numberOf(text)
    if (!isFinite(v))
        return -1
    for (var i = 0; i < list.length; ++i) {
        if (Number(list[i]) === v)
            return i
    }
    return -1
}

// Target of a step of `delta` (+1 or -1 entries) from a list at `index`.
// With no entry shown (index -1) the step starts from `value`, the number
// the curve draws: +1 goes to the first entry past it in list order, -1 to
// the last entry before it. Returns -1 when the step leaves the list.
function stepTarget(list, index, value, delta) {
    var n = list.length
    if (delta === 0 || n === 0)
        return -1
    if (index >= 0) {
        var t = index + delta
        return t >= 0 && t < n ? t : -1
    }
    var v = isFinite(value) ? value : 0
    var rising = n < 2 || Number(list[1]) > Number(list[0])
    var found = -1
    for (var i = 0; i < n; ++i) {
        var e = Number(list[i])
        var after = rising ? e > v : e < v
        if (delta > 0 && after)
            return i
        if (delta < 0 && !after && e !== v)
            found = i
    }
    return found
}
