.pragma library

// Trim entry text: complete what was typed, then send only a whole match of
// the channel's validator; anything else puts the held value back.

// "5" -> "5.0", "5." -> "5.0", "-" -> "-.0" (which no validator accepts).
function complete(text) {
    var t = String(text)
    if (t === "")
        return t
    if (t.indexOf(".") < 0)
        t += "."
    if (t.charAt(t.length - 1) === ".")
        t += "0"
    return t
}

// Whole-text match; regexp is a RegExp or its source text.
function accepts(text, regexp) {
    if (regexp === undefined || regexp === null)
        return false
    var source = typeof regexp === "string" ? regexp : regexp.source
    return new RegExp("^(?:" + source + ")$").test(String(text))
}

// What an ended edit sends: the completed text, or "" when nothing goes out
// (empty, rejected or unchanged: the field then shows `bound` again).
function toSend(text, bound, regexp) {
    var t = complete(text)
    if (t === "" || !accepts(t, regexp) || t === String(bound))
        return ""
    return t
}
