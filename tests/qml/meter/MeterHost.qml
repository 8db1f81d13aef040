import QtQuick 2.15
import "qrc:/"
import "qrc:/ykqml"

// The meter widgets hosted in the real window: a bare meter the test feeds
// directly, an input meter on analog input 1's post meter and a mix meter on
// bus 1, both fed through the models.
Item {
    property alias meter: meter
    property alias inputMeter: inputMeter
    property alias mixMeter: mixMeter

    Meter {
        id: meter
        objectName: "bareMeter"
        x: 20 * ptSize
        y: 60 * ptSize
        width: 8 * ptSize
        height: 405 * ptSize
    }

    InputMeter {
        id: inputMeter
        objectName: "inputMeter"
        x: 100 * ptSize
        y: 10 * ptSize
        m_real_dB: inputKH3P.anlginPostMeterData[0]
    }

    MixMeter {
        id: mixMeter
        objectName: "mixMeter"
        x: 200 * ptSize
        y: 10 * ptSize
        m_real_dB: mixKH3P.mixMeterData[0]
    }
}
