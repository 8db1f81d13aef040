import QtQuick 2.15
import QtQuick.Window 2.15

// Splash window: loads the main window in the background and shows it once
// it is ready and the splash has stood long enough to be read.
Window {
    id: splash
    readonly property int minimumShowMs: 1800
    property var mainComponent: null
    property bool shownLongEnough: false

    width: 480
    height: 300
    color: "black"
    flags: Qt.SplashScreen
    visible: true

    function showMainWindow() {
        if (!shownLongEnough || !mainComponent || mainComponent.status !== Component.Ready)
            return
        var window = mainComponent.createObject(null)
        if (window)
            window.visible = true
        splash.close()
    }

    Text {
        anchors.centerIn: parent
        text: "KELDRON"
        textFormat: Text.PlainText
        color: "white"
        font.bold: true
        font.pixelSize: 40
    }

    Timer {
        interval: splash.minimumShowMs
        running: true
        onTriggered: {
            splash.shownLongEnough = true
            splash.showMainWindow()
        }
    }

    Connections {
        target: splash.mainComponent
        function onStatusChanged() { splash.showMainWindow() }
    }

    Component.onCompleted: mainComponent = Qt.createComponent("qrc:/MainWindow.qml", Component.Asynchronous)
}
