import QtQuick 2.15

// A caption of the master strip's ducking/ANC box: blue while its function
// is on, grey while it is off.
Text {
    property bool m_enable: false

    textFormat: Text.PlainText
    color: m_enable ? "#00cdff" : "#b3b3b3"
    font.bold: true
    font.pixelSize: 12 * ptSize
}
