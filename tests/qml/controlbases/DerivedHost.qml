import QtQuick 2.15
import "qrc:/Reported.js" as Reported

// Displays derived from model values through the one reading of a reported
// value: input 1's MIC/LINE select and the device's mixer mode.
Item {
    readonly property var sel: Reported.value(inputKH3P, "anlginSel", 0)
    readonly property bool mic: Reported.is(inputKH3P, "anlginSel", 0, true)
    readonly property bool line: Reported.is(inputKH3P, "anlginSel", 0, false)
    readonly property var mode: Reported.value(systemKH3P, "mixermode")
}
