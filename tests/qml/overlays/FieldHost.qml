import QtQuick 2.15
import "qrc:/ykqml"

// Two text fields hosted in the real window (through one of its loaders, so
// that they reach the window's names): the default field and one that takes
// line trims. Each counts its commits and hook calls.
Item {
    property alias field: field
    property alias lineField: lineField

    component CountingField: W74TextInput {
        property int commits: 0
        property var committed: []
        property int focusFalseCalls: 0
        property int textChangeCalls: 0
        width: 200 * ptSize
        height: 30 * ptSize
        color: "white"
        function enterOrReturn() {
            committed = committed.concat([text])
            ++commits
        }
        function hookFocusFalse() { ++focusFalseCalls }
        function hookTextChange() { ++textChangeCalls }
    }

    CountingField {
        id: field
        objectName: "plainField"
        x: 300 * ptSize
        y: 200 * ptSize
    }

    CountingField {
        id: lineField
        objectName: "lineField"
        x: 300 * ptSize
        y: 300 * ptSize
        validator: vLine
    }
}
