import QtQuick 2.15
import QtQuick.Window 2.15

Window {
    id: mainWindow
    visible: !isEnabledSplash
    width: 1280
    height: 800
    title: "KELMARA"
    color: "#202020"
}
