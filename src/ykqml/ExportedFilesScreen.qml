import QtQuick 2.15

// Stand-in until the real one lands.
Item {
}
