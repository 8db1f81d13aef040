import QtQuick 2.15
import QtQuick.Dialogs 1.3

// The debug page's file chooser, in a file of its own: the page loads it on
// first use, so a platform without a file dialog still shows the page.
FileDialog {
    objectName: "fileDialog"
    title: Qt.locale().name.substring(0, 2) === "ja" ? "NAGASHIKOMIするファイルを選択" : "Select r53p file"
    folder: "file://" + (exportedFile.dirName.charAt(0) === "/" ? "" : "/") + exportedFile.dirName
    nameFilters: ["Preset files (*.r53p)"]
}
