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

    // The mute strip k takes as it joins: the state every other member
    // (isMember(i)) holds by the device's report, or undefined when one of
    // them is unreported, they differ, or there is none: nothing is sent then.
    function joinMute(k, strips, isMember, known, muted) {
        var state
        for (var i = 0; i < strips; ++i) {
            if (i === k || !isMember(i))
                continue
            if (!known(i))
                return undefined
            var m = muted(i) === true
            if (state !== undefined && state !== m)
                return undefined
            state = m
        }
        return state
    }
}
