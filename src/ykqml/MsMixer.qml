import QtQuick 2.15
import ".."

// The MIXER page: the eight sends of the selected bus and the master strip.
// Holds the group logic. Group rows are the window's mixerModel1..4 (one per
// bus: group, dB as text), which outlive the page. A strip the device does
// not offer (not shown) takes no part in group mutes, the GROUP mute copy or
// group moves; its flag stays for when it returns.
Rectangle {
    id: page
    objectName: "page_MIXER"
    color: "black"

    readonly property int master_currentMix: masterstrip.currentMix
    readonly property var groupModel: [mixerModel1, mixerModel2, mixerModel3, mixerModel4][master_currentMix]
    // Strip whose fader leads a group move, -1 for none.
    property int federGroupMaster: -1
    readonly property int inputCount: 8

    readonly property var muteNames: ["mixAnlgin1Mute", "mixAnlgin2Mute", "mixAnlgin3Mute", "mixAnlgin4Mute",
        "mixDantein1Mute", "mixDantein2Mute", "mixDantein3Mute", "mixDantein4Mute"]

    function getMute(mix, i) {
        if (i < 0 || i >= inputCount)
            return false
        return mixKH3P[muteNames[i]][mix] === true
    }

    function muteKnown(mix, i) {
        return mixKH3P.reportedRevision >= 0 && mixKH3P.reported(muteNames[i], mix)
    }

    function setMute(mix, i, data) {
        switch (i) {
        case 0: mixKH3P.setMixAnlgin1Mute(mix, data); break
        case 1: mixKH3P.setMixAnlgin2Mute(mix, data); break
        case 2: mixKH3P.setMixAnlgin3Mute(mix, data); break
        case 3: mixKH3P.setMixAnlgin4Mute(mix, data); break
        case 4: mixKH3P.setMixDantein1Mute(mix, data); break
        case 5: mixKH3P.setMixDantein2Mute(mix, data); break
        case 6: mixKH3P.setMixDantein3Mute(mix, data); break
        case 7: mixKH3P.setMixDantein4Mute(mix, data); break
        }
    }

    function stripAt(i) {
        return stripRepeater.count > i ? stripRepeater.itemAt(i) : null
    }

    // Grouped and on screen: the strips that group operations reach.
    function isMember(i) {
        var s = stripAt(i)
        return s !== null && s.shown && i < groupModel.count && groupModel.get(i).group === true
    }

    // A fader text as a level: "-inf." is -127; a text that is no number
    // (still being typed) is NaN.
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

    function groupClicked(i, enable) {
        groupModel.setProperty(i, "group", enable)
        groupModel.setProperty(i, "dB", storedLevel(stripAt(i).text_dB))
        if (!enable)
            return
        for (var j = 0; j < inputCount; ++j) {
            if (j !== i && isMember(j)) {
                // A mute the device never reported is nobody's choice.
                if (muteKnown(master_currentMix, j))
                    setMute(master_currentMix, i, getMute(master_currentMix, j))
                return
            }
        }
    }

    function muteClicked(i) {
        var on = !getMute(master_currentMix, i)
        if (!isMember(i)) {
            setMute(master_currentMix, i, on)
            return
        }
        for (var j = 0; j < inputCount; ++j)
            if (isMember(j))
                setMute(master_currentMix, j, on)
    }

    function shuttlePressed(i) {
        var s = stripAt(i)
        if (!isMember(i)) {
            federGroupMaster = -1
            s.faderPressed = true
            return
        }
        federGroupMaster = i
        for (var j = 0; j < inputCount; ++j) {
            if (!isMember(j))
                continue
            stripAt(j).faderPressed = true
            groupModel.setProperty(j, "dB", storedLevel(stripAt(j).text_dB))
        }
    }

    // The leader's last value moves the group once more before the press
    // ends: a typed entry is committed as its field lets go of the focus.
    // The group is let go first: a fader let go shows a report it held back,
    // which must move no other fader.
    function shuttleReleased(i) {
        if (i === federGroupMaster)
            follow(i, true)
        federGroupMaster = -1
        for (var j = 0; j < stripRepeater.count; ++j)
            stripRepeater.itemAt(j).faderPressed = false
    }

    // The leader moved (or its typed entry was settled): every other member
    // moves by the same difference from its press-time level. Nothing
    // follows a text still being typed, nor one that is no level.
    function follow(i, settled) {
        var s = stripAt(i)
        if (i !== federGroupMaster || !s || (s.textFocus && !settled))
            return
        var now = levelOf(s.text_dB)
        var before = levelOf(groupModel.get(i).dB)
        if (isNaN(now) || isNaN(before))
            return
        var diff = now - before
        for (var j = 0; j < inputCount; ++j) {
            if (j === i || !isMember(j))
                continue
            var from = levelOf(groupModel.get(j).dB)
            if (!isNaN(from))
                stripAt(j).faderdBChange(Math.round((from + diff) * 10) / 10)
        }
    }

    onMaster_currentMixChanged: {
        federGroupMaster = -1
        masterstrip.resetParam()
    }

    Component.onCompleted: masterstrip.currentMix = g_mixer_selected_index_saved
    Component.onDestruction: g_mixer_selected_index_saved = masterstrip.currentMix

    // Made anew with the group rows of each bus.
    Repeater {
        id: stripRepeater
        model: page.groupModel
        MixSendStrip {
            id: strip
            objectName: "sendStrip" + index
            x: (7 + 94 * index) * ptSize
            y: 4 * ptSize
            currentMix: page.master_currentMix
            m_f_anlg: index < 4
            m_index: index % 4
            m_num_of_ch: index < 4 ? g_num_input_strip : g_num_input_dante
            m_groupButton_enable: model.group

            onGroupButtonClicked: page.groupClicked(index, enable)
            onMuteClicked: page.muteClicked(index)
            onShuttlePressed: page.shuttlePressed(index)
            onShuttleReleased: page.shuttleReleased(index)
            onText_dBChanged: page.follow(index, false)
            onTextFocusReleased: page.follow(index, true)
            onTextFocusChanged: page.follow(index, false)
        }
    }

    MixMaster {
        id: masterstrip
        x: 762 * ptSize
        y: 4 * ptSize
    }
}
