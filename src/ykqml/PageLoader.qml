import QtQuick 2.15

// A page of the page host: inactive, so it holds no page, until its tab is
// chosen; m_ldr is the name of that tab.
Loader {
    property string m_ldr
    anchors.fill: parent
    active: false
}
