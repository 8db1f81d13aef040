import QtQuick 2.15
import "qrc:/"
import "qrc:/ykqml"

// The shared widgets side by side, for a person to look at: a fader at -10,
// an input and a mix meter, the compressor tab, both EQ curves and a focused
// band marker.
Rectangle {
    color: "black"
    property int currentInputNumber: 0

    Fader {
        objectName: "galleryFader"
        x: 20 * ptSize
        y: 40 * ptSize
        Component.onCompleted: showReported("-10.0")
    }

    InputMeter {
        objectName: "galleryInputMeter"
        x: 90 * ptSize
        y: 40 * ptSize
        m_real_dB: -12.0
    }

    MixMeter {
        objectName: "galleryMixMeter"
        x: 150 * ptSize
        y: 40 * ptSize
        m_real_dB: 0.5
    }

    InputSettingComp {
        objectName: "galleryComp"
        x: 210 * ptSize
        y: 20 * ptSize
    }

    InputEqGraph {
        x: 20 * ptSize
        y: 560 * ptSize
        width: 400 * ptSize
        height: 160 * ptSize
        lowGain: 6
        highMidGain: -8
        strokeColor: "#41ccff"
        strokeWidth: 2 * ptSize
        fill: true
    }

    OutputEqGraph {
        x: 450 * ptSize
        y: 560 * ptSize
        width: 400 * ptSize
        height: 160 * ptSize
        strokeColor: "white"
        strokeWidth: 2 * ptSize
    }

    EqIcon {
        x: 880 * ptSize
        y: 600 * ptSize
        text: "H"
        color: "#ff2800"
        focused: true
    }
}
