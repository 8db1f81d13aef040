import QtQuick 2.15

// Makes its item the first time it shows, and keeps it: what the first
// frame does not show costs the start-up nothing (a text, for one, loads
// its font when it is made, shown or not).
Loader {
    active: false
    onVisibleChanged: if (visible) active = true
    Component.onCompleted: if (visible) active = true
}
