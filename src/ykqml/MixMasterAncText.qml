import QtQuick 2.15

// A caption of the master strip's ducking/ANC box; its colour is the ink of
// its function's switch face.
Text {
    textFormat: Text.PlainText
    font.bold: true
    font.pixelSize: 12 * ptSize
}
