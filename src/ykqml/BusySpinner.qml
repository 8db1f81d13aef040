import QtQuick 2.15
import QtQuick.Controls 2.15

// The spinner of a device row that waits; its own file, so the controls
// module loads when a row first waits, not at start-up.
BusyIndicator {
    width: 64 * ptSize
    height: 64 * ptSize
    padding: 0
    running: true
    palette.dark: "white"
}
