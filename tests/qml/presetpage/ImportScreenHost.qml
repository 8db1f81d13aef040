import QtQuick 2.15

// Stands in for the preset page around the IMPORT FILE screen: the loader
// the screen closes by name.
Item {
    anchors.fill: parent
    property alias loader: importFilesScreenLoader

    Loader {
        id: importFilesScreenLoader
        objectName: "importFilesScreenLoader"
        anchors.fill: parent
        active: false
        source: "qrc:/ykqml/ExportedFilesScreen.qml"
    }
}
