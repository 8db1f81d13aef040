import QtQuick 2.15

// The output channel screen in a loader of its own, inside the real window,
// answering as the output page does: a change of output re-reads the screen.
Item {
    id: host
    anchors.fill: parent
    property alias loader: outputSettingLoader

    Loader {
        id: outputSettingLoader
        objectName: "outputSettingLoader"
        property int currentOutputNumber: 0
        anchors.fill: parent
        active: false
        source: "qrc:/OutputSetting.qml"
        onCurrentOutputNumberChanged: {
            if (status === Loader.Ready)
                item.init()
        }
    }
}
