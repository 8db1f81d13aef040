.pragma library

// A model value as the device reported it since this login: undefined while
// it has not (an error answer gives none either). Every display that derives
// something from a value (a visibility, an enable, a colour, a meter's
// source, the page set) reads it here, so a start value means nothing: only
// a comparison with a reported value can hold. Read inside a binding, this
// follows both the reported marks and the value itself.
function value(model, name, channel) {
    var k = channel === undefined ? 0 : channel
    if (!(model.reportedRevision >= 0) || !model.reported(name, k))
        return undefined
    var v = model[name]
    return channel === undefined ? v : v[k]
}

// Whether the device reported exactly `state`: false while unreported, so
// "is MIC" and "is LINE" are both false for a select nobody reported.
function is(model, name, channel, state) {
    return value(model, name, channel) === state
}
