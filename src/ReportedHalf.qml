import QtQuick 2.15

// One half of a two-way select over a device value (MIC/LINE, HIGH/LOW).
// A click asks for the state this half names (namedState), whatever is
// shown; the half is chosen only while the device holds that state, so an
// unreported value chooses neither half.
ReportedToggle {
    readonly property bool chosen: known && value === namedState

    function press() {
        if (interactive)
            requested(namedState)
    }
}
