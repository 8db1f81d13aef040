import QtQuick 2.15
import ".."

// Post-fader meter of the input and output strips: peak text, clip lamp and
// the bar on the meter background.
Item {
    property alias m_real_dB: innerMeter.real_dB
    property alias meter: innerMeter

    width: 46 * ptSize
    height: 480 * ptSize

    InputTextDB {
        objectName: "peakText"
        m_text: innerMeter.peakText(innerMeter.currentpeakdB)
    }

    InputPeak {
        objectName: "peakLamp"
        x: 28 * ptSize
        y: 35 * ptSize
        m_f_peak: innerMeter.currentpeakdB > -0.1
    }

    Rectangle {
        x: 28 * ptSize
        y: 51 * ptSize
        width: 10 * ptSize
        height: 407 * ptSize
        border.width: 1 * ptSize
        border.color: "black"
        gradient: meterBackgroundGradient

        Meter {
            id: innerMeter
            objectName: "meter"
            anchors.fill: parent
            anchors.margins: 1 * ptSize
        }
    }
}
