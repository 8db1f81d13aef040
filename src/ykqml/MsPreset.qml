import QtQuick 2.15

// Stand-in page until the real one lands: fills its loader in black.
Rectangle {
    objectName: "page_PRESET"
    color: "black"
}
