import QtQuick 2.15

// Stand-in page until the real one lands: fills its loader in black.
Rectangle {
    objectName: "page_INPUT"
    color: "black"

    // The channel screen is open; the page host hides the tab bar meanwhile.
    property bool active: false
}
