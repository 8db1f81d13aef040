import QtQuick 2.15
import ".."
import "SourceText.js" as SourceText

// The OUTPUT page: one strip per analog output (AES/EBU output on a ZN-7K).
// Holds the channel screen's loader and the fader-group logic that both the
// strips and the channel screen go through.
//
// Group rows are the window's outputModel (group, dB as text). A "holder"
// below is anything with a fader: a strip or the channel screen (text_dB,
// textFocus, faderPressed, faderdBChange()).
Rectangle {
    id: page
    objectName: "page_OUTPUT"
    color: "black"

    // The channel screen is open; the page host hides the tab bar meanwhile.
    property alias active: outputSettingLoader.active
    // Output whose fader leads a group move, -1 for none.
    property int federGroupMaster: -1
    readonly property int stripCount: Math.min(outputCount, outputModel.count)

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
        return i >= 0 && i < outputModel.count && outputModel.get(i).group === true
    }

    function muteOf(i) {
        return g_f_zn7k ? outputKH3P.aesoutMute[i] === true : outputKH3P.anlgoutMute[i] === true
    }

    function muteKnown(i) {
        return outputKH3P.reportedRevision >= 0 && outputKH3P.reported(g_f_zn7k ? "aesoutMute" : "anlgoutMute", i)
    }

    function setMute(i, on) {
        if (g_f_zn7k)
            outputKH3P.setAesoutMute(i, on)
        else
            outputKH3P.setAnlgoutMute(i, on)
    }

    function stripAt(i) {
        return stripRepeater.count > i ? stripRepeater.itemAt(i) : null
    }

    function groupClicked(k, holder, enable) {
        outputModel.setProperty(k, "group", enable)
        outputModel.setProperty(k, "dB", storedLevel(holder.text_dB))
        if (!enable)
            return
        for (var i = 0; i < stripCount; ++i) {
            if (i !== k && isGrouped(i)) {
                // A mute the device never reported is nobody's choice.
                if (muteKnown(i))
                    setMute(k, muteOf(i))
                return
            }
        }
    }

    // A grouped mute goes out as one line: every member gets the opposite
    // of the tapped output's state, members already there included.
    function muteClicked(k) {
        if (!isGrouped(k)) {
            setMute(k, !muteOf(k))
            return
        }
        var on = !muteOf(k)
        for (var i = 0; i < stripCount; ++i) {
            if (!isGrouped(i))
                continue
            if (g_f_zn7k)
                outputKH3P.setAesoutMuteGroup(i, on)
            else
                outputKH3P.setAnlgoutMuteGroup(i, on)
        }
        if (g_f_zn7k)
            outputKH3P.setAesoutMuteGroup()
        else
            outputKH3P.setAnlgoutMuteGroup()
    }

    function shuttlePressed(k, holder) {
        if (!isGrouped(k)) {
            federGroupMaster = -1
            holder.faderPressed = true
            return
        }
        federGroupMaster = k
        outputModel.setProperty(k, "dB", storedLevel(holder.text_dB))
        for (var i = 0; i < stripCount; ++i) {
            var s = stripAt(i)
            if (!isGrouped(i) || !s)
                continue
            s.faderPressed = true
            if (i !== k || s === holder)
                outputModel.setProperty(i, "dB", storedLevel(s.text_dB))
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
        if (outputSettingLoader.status === Loader.Ready && outputSettingLoader.item.faderPressed !== undefined)
            outputSettingLoader.item.faderPressed = false
    }

    // The leader moved (or its typed entry was settled): every other grouped
    // fader moves by the same difference from its press-time level. Nothing
    // follows a text still being typed, nor one that is no level.
    function follow(k, holder, settled) {
        if (k !== federGroupMaster || (holder.textFocus && !settled))
            return
        var now = levelOf(holder.text_dB)
        var before = levelOf(outputModel.get(k).dB)
        if (isNaN(now) || isNaN(before))
            return
        var diff = Math.round((now - before) * 10) / 10
        for (var i = 0; i < stripCount; ++i) {
            if (i === k || !isGrouped(i))
                continue
            var s = stripAt(i)
            var from = levelOf(outputModel.get(i).dB)
            if (s && !isNaN(from))
                s.faderdBChange(Math.round((from + diff) * 10) / 10)
        }
    }

    // --- strips ------------------------------------------------------------

    Repeater {
        id: stripRepeater
        model: outputModel
        OutputStrip {
            id: strip
            objectName: "outStrip" + index
            m_index: index
            m_num_of_ch: page.stripCount
            m_group: model.group
            visible: m_index < m_num_of_ch

            onGroupButtonClicked: page.groupClicked(m_index, strip, enable)
            onMuteClicked: page.muteClicked(m_index)
            onShuttlePressed: page.shuttlePressed(m_index, strip)
            onShuttleReleased: page.shuttleReleased(m_index, strip)
            onText_dBChanged: page.follow(m_index, strip, false)
            onTextFocusReleased: page.follow(m_index, strip, true)
            onTextFocusChanged: page.follow(m_index, strip, false)
            onOpenSetting: page.openSetting(m_index)
        }
    }

    // --- channel screen ----------------------------------------------------

    // The AES/EBU cover keeps every opener out of reach on a ZN-7K.
    function openSetting(n) {
        if (g_f_zn7k || n < 0 || n >= stripCount)
            return
        outputSettingLoader.currentOutputNumber = n
        outputSettingLoader.active = true
    }

    // The meter of the bus that feeds output n, when a bus does: a routing
    // text that names no bus of this device arms nothing.
    function armSourceMix(n) {
        var s = SourceText.sourceOf(outputKH3P.anlgoutRouting[n])
        if (s === null || s.word !== "MIX" || s.number > g_num_mix_strip)
            return
        mixKH3P.setMeterEnable(true, s.number - 1)
    }

    // Covers the whole content although the page itself sits below and right
    // of the tab area.
    Loader {
        id: outputSettingLoader
        objectName: "outputSettingLoader"
        property int currentOutputNumber: 0
        x: -tabArea.width
        y: isWide ? 0 : -tabArea.height
        width: appWidth
        height: appHeight
        active: false
        source: "../OutputSetting.qml"

        onStatusChanged: {
            if (status === Loader.Ready)
                page.armSourceMix(currentOutputNumber)
        }
        onCurrentOutputNumberChanged: {
            if (status !== Loader.Ready)
                return
            page.armSourceMix(currentOutputNumber)
            if (typeof item.init === "function")
                item.init()
        }
    }

    Connections {
        target: outputSettingLoader.item
        ignoreUnknownSignals: true
        readonly property int n: outputSettingLoader.currentOutputNumber
        function onGroupButtonClicked(enable) { page.groupClicked(n, target, enable) }
        function onMuteClicked() { page.muteClicked(n) }
        function onShuttlePressed() { page.shuttlePressed(n, target) }
        function onShuttleReleased() { page.shuttleReleased(n, target) }
        function onText_dBChanged() { page.screenFollow(false) }
        function onTextFocusReleased() { page.screenFollow(true) }
        function onTextFocusChanged() { page.screenFollow(false) }
    }

    // The screen leads: its own output's strip is not moved (it takes the
    // device's report like any strip), so each output is sent once.
    function screenFollow(settled) {
        var s = outputSettingLoader.item
        if (s && s.faderCompFlag !== false)
            follow(outputSettingLoader.currentOutputNumber, s, settled)
    }

    Component.onDestruction: outputSettingLoader.active = false
}
