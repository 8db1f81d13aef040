import QtQuick 2.15

// A fader group model of the pages: one row per strip, none grouped.
ListModel {
    property int rows: 4
    Component.onCompleted: {
        for (var i = 0; i < rows; ++i)
            append({ "group": false, "dB": "0" })
    }
}
