import QtQuick 2.15
import ".."

// Meter of the mix master and send strips: peak text, clip lamp and the bar
// on the meter background down to the widget's bottom.
Item {
    property real m_real_dB: innerMeter.meter_minimum_value
    property color m_dg_color: "silver"
    property alias meter: innerMeter

    function resetParam() {
        innerMeter.resetParam()
    }

    width: 10 * ptSize
    height: 458 * ptSize

    MixTextDB {
        objectName: "peakText"
        m_text: innerMeter.text_dB
        m_dbtext_color: m_dg_color
    }

    InputPeak {
        objectName: "peakLamp"
        x: 18 * ptSize
        y: 46 * ptSize
        m_f_peak: innerMeter.currentpeakdB > -0.1
    }

    Rectangle {
        x: 18 * ptSize
        y: 62 * ptSize
        width: 10 * ptSize
        height: parent.height - y
        border.width: 1 * ptSize
        border.color: "black"
        gradient: meterBackgroundGradient

        Meter {
            id: innerMeter
            objectName: "meter"
            anchors.fill: parent
            anchors.margins: 1 * ptSize
            real_dB: m_real_dB
        }
    }
}
