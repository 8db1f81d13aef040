import QtQuick 2.15
import ".."

// The page area under the tab bar. Only the current page exists: choosing a
// tab creates its page afresh, and each page switches on the meters it shows.
Item {
    id: ms

    property Item msloader: ldrNoselect
    // A page's channel screen takes the whole window while it is open.
    readonly property bool m_msinput_setting_active: ldrInput.item ? ldrInput.item.active === true : false
    readonly property bool m_msoutput_setting_active: ldrOutput.item ? ldrOutput.item.active === true : false

    readonly property var pageLoaders: [ldrNoselect, ldrPreset, ldrInput, ldrMixer, ldrRouting,
                                        ldrOutput, ldrSettings, ldrZephlink, ldrDbg]

    function loaderFor(name) {
        for (var i = 0; i < pageLoaders.length; ++i)
            if (pageLoaders[i].m_ldr === name)
                return pageLoaders[i]
        return ldrNoselect
    }

    function changePage(name) {
        msloader.active = false
        msloader = loaderFor(name)
        msloader.active = true
        requestMeter(name)
    }

    function clearMsloader() {
        msloader.active = false
        msloader = ldrNoselect
        msloader.active = true
    }

    // Meters flagged for page name: input pre, post, send, Dante input, mix,
    // output, limiter.
    readonly property var meterRows: ({
        "INPUT":   [true,  true,  false, false, false, false, false],
        "MIXER":   [false, true,  true,  true,  true,  false, false],
        "ROUTING": [false, true,  false, true,  true,  false, false],
        "OUTPUT":  [false, false, false, false, false, true,  true]
    })

    function requestMeter(name) {
        var model = systemKH3P.deviceName
        if (model.startsWith("ZN-7K")) {
            inputKH3P.setAesMeterEnable(name === "INPUT" || name === "ROUTING")
            outputKH3P.setAesMeterEnable(name === "OUTPUT")
            return
        }
        var row = meterRows.hasOwnProperty(name) ? meterRows[name] : null
        if (model.startsWith("RP-53N") && (row === null || name === "INPUT")) {
            inputKH3P.setSendMeterEnable(name === "INPUT")
            return
        }
        var on = row || [false, false, false, false, false, false, false]
        inputKH3P.setPreMeterEnable(on[0])
        inputKH3P.setPostMeterEnable(on[1])
        inputKH3P.setSendMeterEnable(on[2])
        inputKH3P.setDanteMeterEnable(on[3])
        mixKH3P.setMeterEnable(on[4])
        outputKH3P.setMeterEnable(on[5])
        outputKH3P.setLimitEnable(on[6])
        // One Dante input keeps metering so that a sleeping device is noticed.
        if (row === null)
            inputKH3P.setDanteMeterEnableOne(true)
    }

    PageLoader {
        id: ldrNoselect
        m_ldr: "NOSELECT"
        active: true
        source: "MsNoselect.qml"
    }
    PageLoader {
        id: ldrPreset
        m_ldr: "PRESET"
        source: "MsPreset.qml"
    }
    PageLoader {
        id: ldrInput
        m_ldr: "INPUT"
        source: "MsInput.qml"
    }
    PageLoader {
        id: ldrMixer
        m_ldr: "MIXER"
        source: "MsMixer.qml"
    }
    PageLoader {
        id: ldrRouting
        m_ldr: "ROUTING"
        source: "MsRouting.qml"
    }
    PageLoader {
        id: ldrOutput
        m_ldr: "OUTPUT"
        source: "MsOutput.qml"
    }
    PageLoader {
        id: ldrSettings
        m_ldr: "SETTINGS"
        source: "../DeviceScreen.qml"
    }
    // Set in from the corner; keeps the chosen operator area for the whole
    // run, since the page itself is dropped on every switch.
    Loader {
        id: ldrZephlink
        objectName: "ldrZephlink"
        property string m_ldr: "ZEPHLINK"
        property int currentArea: 0
        x: 5 * ptSize
        y: 5 * ptSize
        width: parent.width - 5 * ptSize
        height: parent.height - 5 * ptSize
        active: false
        source: "../OperatorScreen.qml"
    }
    PageLoader {
        id: ldrDbg
        m_ldr: "DBG"
        source: "MsDbg.qml"
    }
}
