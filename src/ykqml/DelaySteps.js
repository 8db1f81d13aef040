.pragma library
.import "A1lib.js" as A1lib

// The three digit steppers of the delay editor: whole milliseconds, tenths
// and hundredths, each up or down. Worked in hundredths so that 12.30 less
// two hundredths is 12.28, not 12.280000000000001.

var WHOLE = 0
var TENTHS = 1
var HUNDREDTHS = 2

// The delay after one step of a digit, clamped to 0..300 and on the 0.02 ms
// grid; NaN for a value that is no number.
//   whole: i +/- 1, the decimals dropped;
//   tenths: the hundredths dropped, then one tenth up or down (9 carries,
//           x.0 goes down to (x-1).9);
//   hundredths: two hundredths up or down.
function stepped(value, digit, up) {
    var v = Number(value)
    if (isNaN(v))
        return NaN
    var hundredths = Math.round(Math.abs(v) * 100) * (v < 0 ? -1 : 1)
    var i = Math.floor(hundredths / 100)
    var t = Math.floor((hundredths - 100 * i) / 10)
    var h = hundredths - 100 * i - 10 * t
    var next
    if (digit === WHOLE)
        next = 100 * (up ? i + 1 : i - 1)
    else if (digit === TENTHS)
        next = 100 * i + 10 * (up ? t + 1 : t - 1)
    else
        next = 100 * i + 10 * t + (up ? h + 2 : h - 2)
    return A1lib.checkValidOutputDelay(next / 100)
}

// The same as the text that goes out: two decimals.
function steppedText(value, digit, up) {
    var v = stepped(value, digit, up)
    return isNaN(v) ? "" : v.toFixed(2)
}

// The digits a stepper shows for a delay: [whole, tenths, hundredths].
function digitsOf(value) {
    var v = Number(value)
    if (isNaN(v))
        return ["", "", ""]
    var hundredths = Math.round(Math.max(0, v) * 100)
    return [String(Math.floor(hundredths / 100)), String(Math.floor(hundredths / 10) % 10),
            String(hundredths % 10)]
}
