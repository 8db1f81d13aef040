import QtQuick 2.15

// Clip lamp: lit while the meter beside it holds a peak above -0.1 dB.
Rectangle {
    property bool m_f_peak: false

    width: 10 * ptSize
    height: 10 * ptSize
    border.width: 1 * ptSize
    border.color: "black"
    color: m_f_peak ? "#ff4647" : "#4e0f0a"
}
