import QtQuick 2.15
import "qrc:/"

// A list box and a toggle over channel 1 of the input model: a pick sends
// the compressor threshold (entry i is i - 32 dB), a toggle the mute. A
// switch face beside them shows whatever the test sets.
Item {
    ReportedListBox {
        objectName: "list"
        x: 20
        y: 40
        width: 120
        height: 30
        model: ["-32", "-31", "-30", "-29"]
        onChosen: inputKH3P.setAnlginCompThreshold(0, index - 32)
    }
    ReportedToggle {
        objectName: "toggle"
        x: 20
        y: 120
        width: 40
        height: 40
        onRequested: inputKH3P.setAnlginMute(0, state)
    }
    SwitchFace {
        objectName: "face"
        x: 160
        y: 120
        width: 60
        height: 30
    }
}
