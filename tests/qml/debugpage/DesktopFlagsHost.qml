import QtQuick 2.15

// The debug page on a platform that is neither Windows nor macOS: the two
// flags are shadowed here, nearer to the page than the application's.
Item {
    anchors.fill: parent
    property bool isWindows: false
    property bool isMac: false
    property alias page: pageLoader.item

    Loader {
        id: pageLoader
        anchors.fill: parent
        source: "qrc:/ykqml/MsDbg.qml"
    }
}
