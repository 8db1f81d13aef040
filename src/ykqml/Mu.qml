import QtQuick 2.15

// The tab bar: device name and model, the tabs the model and mode offer, and
// the mode switch. Chooses the page after a login.
Rectangle {
    id: mu

    property bool m_f_visible: false
    property var m_migi_shita
    property string m_tabtext: ""
    // The tab chosen at the last logout; empty until the first one.
    property string m_before_selected_tab: ""
    // "MIXER", "DIRECT", or "" while the device has not reported its mode.
    readonly property string m_mode: muMode.m_mode

    readonly property var m_labelArray: ["PRESET", "INPUT", "MIXER", "ROUTING", "OUTPUT", "SETTINGS",
                                         "ZEPHLINK", "DBG"]
    // Tabs offered, first seven tabs, by model and by mode.
    readonly property var m_VR7K:  [true,  true,  true,  true,  false, true, true]
    readonly property var m_VR5K:  [true,  true,  true,  true,  true,  true, true]
    readonly property var m_VQ7K:  [true,  false, true,  true,  true,  true, true]
    readonly property var m_ZN7K:  [false, true,  false, false, true,  true, false]
    readonly property var m_RP53N: [true,  true,  false, false, false, true, false]
    readonly property var m_MIXER:  [true, true, true,  true,  true, true, true]
    readonly property var m_DIRECT: [true, true, false, false, true, true, false]

    gradient: Gradient {
        GradientStop { position: 0.0; color: "#000000" }
        GradientStop { position: 0.94; color: "#003200" }
        GradientStop { position: 1.0; color: "#21653b" }
    }

    function setVisible(flag) {
        m_f_visible = flag
    }

    function tabButton(name) {
        var i = m_labelArray.indexOf(name)
        return i < 0 ? null : tabButtons[i]
    }

    // Tested in this order, by prefix of the model name.
    function modelRow(model) {
        if (model.startsWith("ZN-7K")) return m_ZN7K
        if (model.startsWith("VQ-7K")) return m_VQ7K
        if (model.startsWith("VR-7K")) return m_VR7K
        if (model.startsWith("VR-5K")) return m_VR5K
        if (model.startsWith("RP-53N")) return m_RP53N
        return null
    }

    function defaultTab() {
        return systemKH3P.deviceName.startsWith("VQ-7K") ? "OUTPUT" : "INPUT"
    }

    // While the mode is unknown only the tabs of both modes show: a tab of
    // one mode would guess it.
    function modeOffers(i) {
        return m_mode === "MIXER" ? m_MIXER[i] : m_mode === "DIRECT" ? m_DIRECT[i] : m_MIXER[i] && m_DIRECT[i]
    }

    // The mode the tabs were last laid out for.
    property string m_laidOutMode: ""

    function hiddenTabs() {
        var row = modelRow(systemKH3P.deviceName)
        if (row === null)
            return
        var wasUnknown = m_laidOutMode === ""
        m_laidOutMode = m_mode
        for (var i = 0; i < 7; ++i)
            tabButtons[i].m_hyouji = row[i] && modeOffers(i)
        // A mode reported after none only adds tabs: one chosen meanwhile
        // stays (a report is no reason to leave it).
        var current = m_labelArray.indexOf(m_tabtext)
        if (wasUnknown && m_mode !== "" && current >= 0 && current < 7 && tabButtons[current].m_hyouji)
            return
        var remembered = m_labelArray.indexOf(m_before_selected_tab)
        if (remembered >= 0 && remembered < 7 && tabButtons[remembered].m_hyouji)
            changeTab(m_before_selected_tab)
        else
            changeTab(defaultTab())
    }

    function initMu() {
        hiddenTabs()
        var model = systemKH3P.deviceName
        // These models have no mixer: they always run in direct mode.
        if (model.startsWith("ZN-7K") || model.startsWith("RP-53N")) {
            systemKH3P.setMixermode(false)
            muMode.visible = false
        } else {
            muMode.visible = true
        }
    }

    function changeTab(name) {
        if (name === "DBG" && !g_f_debugmode)
            return
        if (name === m_tabtext)
            return
        var before = tabButton(m_tabtext)
        if (before)
            before.m_selected = false
        var chosen = tabButton(name)
        if (chosen)
            chosen.m_selected = true
        m_migi_shita.changePage(name)
        m_tabtext = name
    }

    function unSelectedTab() {
        for (var i = 0; i < tabButtons.length; ++i)
            tabButtons[i].m_selected = false
        // A login that ended before showing a tab keeps the one before.
        if (m_tabtext !== "")
            m_before_selected_tab = m_tabtext
        m_tabtext = ""
    }

    onM_modeChanged: hiddenTabs()

    // Declared one by one rather than repeated, so each tab is a child that
    // can be found by its name.
    readonly property var tabButtons: [tabPreset, tabInput, tabMixer, tabRouting, tabOutput, tabSettings,
                                       tabZephlink, tabDbg]
    MuButton { id: tabPreset; x: 0; m_text: m_labelArray[0]; m_parent: mu }
    MuButton { id: tabInput; x: 94 * ptSize; m_text: m_labelArray[1]; m_parent: mu }
    MuButton { id: tabMixer; x: 94 * 2 * ptSize; m_text: m_labelArray[2]; m_parent: mu }
    MuButton { id: tabRouting; x: 94 * 3 * ptSize; m_text: m_labelArray[3]; m_parent: mu }
    MuButton { id: tabOutput; x: 94 * 4 * ptSize; m_text: m_labelArray[4]; m_parent: mu }
    MuButton { id: tabSettings; x: 94 * 5 * ptSize; m_text: m_labelArray[5]; m_parent: mu }
    MuButton { id: tabZephlink; x: 94 * 6 * ptSize; m_text: m_labelArray[6]; m_parent: mu }
    MuButton { id: tabDbg; x: 94 * 7 * ptSize; m_text: m_labelArray[7]; m_parent: mu }

    // A new model brings its own tabs and page, even before login ends.
    readonly property string m_shownModel: systemKH3P.deviceName
    onM_shownModelChanged: initMu()

    // The names are laid out when the tab bar first shows.
    ShownLoader {
        anchors.fill: parent
        sourceComponent: Item {
            Text {
                x: 10 * ptSize
                y: 35 * ptSize
                height: 28 * ptSize
                verticalAlignment: Text.AlignBottom
                text: "DEVICE NAME :"
                color: "#809680"
                font.bold: true
                font.pixelSize: 19 * ptSize
            }

            Text {
                objectName: "danteName"
                x: 150 * ptSize
                y: 37 * ptSize
                width: 635 * ptSize
                height: 28 * ptSize
                verticalAlignment: Text.AlignBottom
                elide: Text.ElideRight
                text: systemKH3P.danteName
                textFormat: Text.PlainText
                color: "snow"
                font.bold: true
                font.pixelSize: 23 * ptSize
            }

            Text {
                x: 735 * ptSize
                y: 35 * ptSize
                height: 28 * ptSize
                verticalAlignment: Text.AlignBottom
                text: "MODEL : "
                color: "#809680"
                font.bold: true
                font.pixelSize: 13 * ptSize
            }

            Text {
                objectName: "modelName"
                x: 795 * ptSize
                y: 37 * ptSize
                width: 121 * ptSize
                height: 28 * ptSize
                verticalAlignment: Text.AlignBottom
                text: systemKH3P.deviceName
                textFormat: Text.PlainText
                color: "snow"
                font.bold: true
                font.pixelSize: 17 * ptSize
            }
        }
    }

    MuMode {
        id: muMode
        x: 700 * ptSize
    }
}
