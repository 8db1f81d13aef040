import QtQuick 2.15

// The page shown while no tab is chosen.
Rectangle {
    objectName: "page_NOSELECT"
    color: "black"
}
