import QtQuick 2.15
import "qrc:/"

// The EQ tab as the input channel screen holds it: the tab reads the
// channel from currentInputNumber by name.
Item {
    property int currentInputNumber: 0
    property alias panel: panel

    InputSettingEq {
        id: panel
        objectName: "eqPanel"
        x: 77 * ptSize
        y: 129 * ptSize
    }
}
