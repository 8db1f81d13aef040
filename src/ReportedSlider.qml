import QtQuick 2.15
import QtQuick.Controls 2.15

// A slider over a value the device reports, which may not be known yet.
// Until a value is shown (a report, or the operator's own drag or entry) its
// fill is empty and its holder hides the handle, leaves the entry empty and
// steps nothing: no number the device never gave is shown.
Slider {
    property bool known: false
    // The fill's share of the track: none while unknown.
    readonly property real filled: known ? visualPosition : 0

    function showValue(v) {
        value = v
        known = true
    }

    // A drag is the operator's value.
    onMoved: known = true
}
