import QtQuick 2.15
import QtQuick.Dialogs 1.3

// The debug page's file chooser, in a file of its own: the page loads it on
// first use, so a platform without a file dialog still shows the page.
FileDialog {
    objectName: "fileDialog"

    // A local path as a file URL, as QUrl::fromLocalFile makes it: every
    // segment percent-encoded, so a "#", "%" or "?" in a folder name stays
    // part of the path instead of starting a fragment, an escape or a query.
    function localFileUrl(path) {
        var segments = String(path).split("/")
        for (var i = 0; i < segments.length; ++i)
            segments[i] = encodeURIComponent(segments[i])
        var joined = segments.join("/")
        return "file://" + (joined.charAt(0) === "/" ? "" : "/") + joined
    }

    title: Qt.locale().name.substring(0, 2) === "ja" ? "NAGASHIKOMIするファイルを選択" : "Select r53p file"
    folder: localFileUrl(exportedFile.dirName)
    nameFilters: ["Preset files (*.r53p)"]
}
