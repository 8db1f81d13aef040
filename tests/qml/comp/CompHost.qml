import QtQuick 2.15
import "qrc:/"

// The compressor tab as the input channel screen holds it (the tab reads the
// channel from currentInputNumber), and a bare curve of a fixed size.
Item {
    property int currentInputNumber: 0
    property alias tab: tab
    property alias bareCurve: bareCurve

    InputSettingComp {
        id: tab
        objectName: "compTab"
        x: 77 * ptSize
        y: 129 * ptSize
    }

    Comp {
        id: bareCurve
        width: 320
        height: 320
        visible: false
    }
}
