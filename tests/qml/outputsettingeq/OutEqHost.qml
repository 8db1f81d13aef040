import QtQuick 2.15
import "qrc:/"

// The EQ tab as the output channel screen holds it: the tab reads the
// output from currentOutputNumber by name.
Item {
    property int currentOutputNumber: 0
    property alias panel: panel

    OutputSettingEq {
        id: panel
        objectName: "eqPanel"
        x: 77 * ptSize
        y: 129 * ptSize
    }
}
