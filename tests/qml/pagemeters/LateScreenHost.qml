import QtQuick 2.15

// An output channel screen whose teardown the test chooses: made here and
// destroyed when the test says, as a screen the page host lets go of only
// after the next page has been shown.
Item {
    id: host
    anchors.fill: parent

    // What the screen reads of its opener.
    Item {
        id: outputSettingLoader
        property int currentOutputNumber: 0
    }

    function make() {
        var component = Qt.createComponent("qrc:/OutputSetting.qml")
        return component.createObject(host, { "width": host.width, "height": host.height })
    }
}
