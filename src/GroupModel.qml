import QtQuick 2.15

// A fader group model of the pages: one row per strip, none grouped.
// Also the group rules the pages share for mutes. A press on a member's
// mute sends that button's requested state (see ReportedToggle) to every
// member; a strip joining takes the group's mute only when the device has
// reported it.
ListModel {
    property int rows: 4
    Component.onCompleted: {
        for (var i = 0; i < rows; ++i)
            append({ "group": false, "dB": "0" })
    }

    function isGrouped(i) {
        return i >= 0 && i < count && get(i).group === true
    }

    // The mute strip k takes as it joins: the group's, which is the first
    // other member's (isMember(i)), once the device has reported it.
    // Undefined, and nothing is sent, when that mute is unreported or there
    // is no other member.
    function joinMute(k, strips, isMember, known, muted) {
        for (var i = 0; i < strips; ++i) {
            if (i !== k && isMember(i))
                return known(i) ? muted(i) === true : undefined
        }
        return undefined
    }
}
