import QtQuick 2.15
import ".."

// The INPUT page: sixteen stage-box strips on an RP-53N, else up to four
// input strips. Holds the channel screen's loader and the fader-group logic
// that both the strips and the channel screen go through.
//
// Group rows are the window's inputModel (group, dB as text). A "holder" below
// is anything with a fader: a strip or the channel screen (text_dB, textFocus,
// faderPressed, faderdBChange()).
Rectangle {
    id: page
    objectName: "page_INPUT"
    color: "black"

    // The channel screen is open; the page host hides the tab bar meanwhile.
    property alias active: inputSettingLoader.active
    // Channel whose fader leads a group move, -1 for none.
    property int federGroupMaster: -1
    readonly property bool isStageBox: systemKH3P.deviceName.startsWith("RP-53N")
    readonly property int stripCount: g_num_input_strip
    // The stage box's send levels, read once a frame for all its strips:
    // every read of the model's list builds a new list for the script.
    readonly property var sendLevels: isStageBox ? inputKH3P.anlginSendMeterData : []

    // --- group logic -------------------------------------------------------

    // A fader text as a level: "-inf." is -127, anything else not a number
    // is NaN (a text still being typed, an error report).
    function levelOf(text) {
        var t = String(text)
        if (t.startsWith("-inf"))
            return -127
        if (!/^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$/.test(t))
            return NaN
        return Number(t)
    }

    function storedLevel(text) {
        return String(text).startsWith("-inf") ? "-127" : String(text)
    }

    function isGrouped(i) {
        return inputModel.isGrouped(i)
    }

    function muteOf(i) {
        return g_f_zn7k ? inputKH3P.aesinMute[i] === true : inputKH3P.anlginMute[i] === true
    }

    function muteKnown(i) {
        return inputKH3P.reportedRevision >= 0 && inputKH3P.reported(g_f_zn7k ? "aesinMute" : "anlginMute", i)
    }

    function setMute(i, on) {
        if (g_f_zn7k)
            inputKH3P.setAesinMute(i, on)
        else
            inputKH3P.setAnlginMute(i, on)
    }

    function stripAt(i) {
        return stripRepeater.count > i ? stripRepeater.itemAt(i) : null
    }

    // The channel screen while it shows channel k, else null.
    function screenOn(k) {
        var s = inputSettingLoader.status === Loader.Ready ? inputSettingLoader.item : null
        return s && inputSettingLoader.currentInputNumber === k ? s : null
    }

    function groupClicked(k, holder, enable) {
        inputModel.setProperty(k, "group", enable)
        inputModel.setProperty(k, "dB", storedLevel(holder.text_dB))
        if (!enable)
            return
        var on = inputModel.joinMute(k, stripCount, isGrouped, muteKnown, muteOf)
        if (on !== undefined)
            setMute(k, on)
    }

    // The mute button asked for `on`: a grouped mute goes out as one line
    // with every member at that state, members already there included.
    function muteClicked(k, on) {
        if (!isGrouped(k)) {
            setMute(k, on)
            return
        }
        for (var i = 0; i < stripCount; ++i) {
            if (!isGrouped(i))
                continue
            if (g_f_zn7k)
                inputKH3P.setAesinMuteGroup(i, on)
            else
                inputKH3P.setAnlginMuteGroup(i, on)
        }
        if (g_f_zn7k)
            inputKH3P.setAesinMuteGroup()
        else
            inputKH3P.setAnlginMuteGroup()
    }

    function shuttlePressed(k, holder) {
        if (!isGrouped(k)) {
            federGroupMaster = -1
            holder.faderPressed = true
            return
        }
        federGroupMaster = k
        inputModel.setProperty(k, "dB", storedLevel(holder.text_dB))
        for (var i = 0; i < stripCount; ++i) {
            var s = stripAt(i)
            if (!isGrouped(i) || !s)
                continue
            s.faderPressed = true
            if (i !== k || s === holder)
                inputModel.setProperty(i, "dB", storedLevel(s.text_dB))
        }
        holder.faderPressed = true
    }

    // The leader's last value moves the group once more before the press
    // ends: a typed entry is committed as its field lets go of the focus.
    // The group is let go first: a fader let go shows a report it held back,
    // which must move no other fader.
    function shuttleReleased(k, holder) {
        if (k === federGroupMaster)
            follow(k, holder, true)
        federGroupMaster = -1
        for (var i = 0; i < stripRepeater.count; ++i)
            stripRepeater.itemAt(i).faderPressed = false
        if (inputSettingLoader.status === Loader.Ready)
            inputSettingLoader.item.faderPressed = false
    }

    // The leader moved (or its typed entry was settled): every other grouped
    // fader moves by the same difference from its press-time level. Nothing
    // follows a text still being typed, nor one that is no level.
    function follow(k, holder, settled) {
        if (k !== federGroupMaster || (holder.textFocus && !settled))
            return
        var now = levelOf(holder.text_dB)
        var before = levelOf(inputModel.get(k).dB)
        if (isNaN(now) || isNaN(before))
            return
        var diff = Math.round((now - before) * 10) / 10
        for (var i = 0; i < stripCount; ++i) {
            if (i === k || !isGrouped(i))
                continue
            var s = stripAt(i)
            var from = levelOf(inputModel.get(i).dB)
            if (s && !isNaN(from))
                s.faderdBChange(Math.round((from + diff) * 10) / 10)
        }
    }

    // --- strips ------------------------------------------------------------

    Grid {
        objectName: "stageBoxGrid"
        visible: page.isStageBox
        x: 25 * ptSize
        y: 20 * ptSize
        columns: 8
        columnSpacing: 7 * ptSize
        rowSpacing: 20 * ptSize

        Repeater {
            model: page.isStageBox ? 16 : 0
            InputStripForRP53N {
                objectName: "inputStrip" + (index + 1)
                currentInputNumber: index
                sendLevel: numberAt(page.sendLevels, index, -120)
                onRequestPreampControl: requestPopup.open()
            }
        }
    }

    Repeater {
        id: stripRepeater
        model: page.isStageBox ? 0 : inputModel
        InputStrip {
            id: strip
            objectName: "inputStrip" + (index + 1)
            m_index: index
            m_num_of_ch: page.stripCount
            m_group: model.group
            visible: m_index < m_num_of_ch

            onGroupButtonClicked: page.groupClicked(m_index, strip, enable)
            onMuteClicked: page.muteClicked(m_index, on)
            onShuttlePressed: page.shuttlePressed(m_index, strip)
            onShuttleReleased: page.shuttleReleased(m_index, strip)
            onText_dBChanged: page.follow(m_index, strip, false)
            onTextFocusReleased: page.follow(m_index, strip, true)
            onTextFocusChanged: page.follow(m_index, strip, false)
            onOpenSetting: {
                inputSettingLoader.currentInputNumber = m_index
                inputSettingLoader.active = true
            }
        }
    }

    // --- channel screen ----------------------------------------------------

    // Covers the whole content although the page itself sits below and right
    // of the tab area.
    Loader {
        id: inputSettingLoader
        objectName: "inputSettingLoader"
        property int currentInputNumber: 0
        x: -tabArea.width
        y: isWide ? 0 : -tabArea.height
        width: appWidth
        height: appHeight
        active: false
        source: "../InputSetting.qml"

        onStatusChanged: inputKH3P.setCompGrMeterEnable(status === Loader.Ready)
        onCurrentInputNumberChanged: {
            if (status === Loader.Ready && typeof item.init === "function")
                item.init()
        }
    }

    Connections {
        target: inputSettingLoader.item
        ignoreUnknownSignals: true
        readonly property int n: inputSettingLoader.currentInputNumber
        function onGroupButtonClicked(enable) { page.groupClicked(n, target, enable) }
        function onMuteClicked(on) { page.muteClicked(n, on) }
        function onShuttlePressed() { page.shuttlePressed(n, target) }
        function onShuttleReleased() { page.shuttleReleased(n, target) }
        function onText_dBChanged() { page.screenFollow(false) }
        function onTextFocusReleased() { page.screenFollow(true) }
        function onTextFocusChanged() { page.screenFollow(false) }
    }

    // The screen leads: its own channel's strip is not moved (it takes the
    // device's report like any strip), so each channel is sent once.
    function screenFollow(settled) {
        var s = inputSettingLoader.item
        if (s && s.faderCompFlag !== false)
            follow(inputSettingLoader.currentInputNumber, s, settled)
    }

    Component.onDestruction: inputSettingLoader.active = false
}
