import QtQuick 2.15
import "qrc:/ykqml"

// One stage-box strip (input 3) hosted in the real window, wired to the
// control request pop-up as the input page wires its strips.
Item {
    property alias strip: strip
    property int requests: 0

    InputStripForRP53N {
        id: strip
        objectName: "inputStrip3"
        x: 200 * ptSize
        y: 150 * ptSize
        currentInputNumber: 2
        onRequestPreampControl: {
            ++requests
            requestPopup.open()
        }
    }
}
