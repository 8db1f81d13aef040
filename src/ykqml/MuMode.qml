import QtQuick 2.15
import "../Reported.js" as Reported

// The DIRECT / MIXER switch. The shuttle only asks for the other mode; it
// settles when the device reports the mode it is in. Until then it shows
// neither: both words grey, the shuttle midway, and a drag either way asks
// for the mode it goes to.
Item {
    id: muMode
    objectName: "muMode"
    width: 220 * ptSize
    height: 32 * ptSize

    // "MIXER", "DIRECT", or "" while the device has not reported its mode.
    readonly property string m_mode: {
        var v = Reported.value(systemKH3P, "mixermode")
        return v === undefined ? "" : v ? "MIXER" : "DIRECT"
    }
    readonly property bool m_known: m_mode !== ""
    readonly property bool m_f_mixermode: m_mode === "MIXER"
    readonly property bool m_f_direct: m_mode === "DIRECT"

    // Shuttle places in track points; scaled when used, since a resize
    // reaches the track before any binding of this item.
    readonly property real restDirect: 4
    readonly property real restMixer: 33
    readonly property real switchToDirectAt: 7
    readonly property real switchToMixerAt: 30

    function restX() {
        // From m_mode itself: its change handler may run before the flags follow.
        return (m_mode === "MIXER" ? restMixer : m_mode === "DIRECT" ? restDirect : (restDirect + restMixer) / 2)
                * ptSize
    }

    function putAtRest() {
        slideBack.stop()
        shuttle.x = restX()
    }

    // Both modes name the Dante channels differently, so the names are read
    // again; the busy key holds the screen until the tagged reply is back.
    function requestMode(toMixer) {
        slideBack.stop()
        shuttle.x = (toMixer ? restMixer : restDirect) * ptSize
        shuttle.visible = false
        comm.setGetCommandFromUI(" APPINTERNAL/SHOWBUSY:" + "MIXERMODECHANGE")
        systemKH3P.setMixermode(toMixer)
        inputKH3P.queryDanteinName()
        outputKH3P.queryDanteoutName()
        comm.setGetCommandFromUI(" CID:" + "MIXERMODECHANGE")
        shuttle.visible = true
    }

    // A mode reported mid-drag puts the shuttle at its new rest; the drag
    // goes on from there, so only a move towards the other mode asks.
    onM_modeChanged: {
        putAtRest()
        if (dragArea.pressed) {
            dragArea.startX = shuttle.x
            dragArea.pressTrackX = dragArea.lastTrackX
        }
    }

    // The request's own marker: the device has answered by now, so a refused
    // request shows the mode the device still holds.
    Connections {
        target: udpyk
        function onToUiInform(act, data) {
            if (act === "YKNOTICE_CB_UIHIDEBUSY" && data === "MIXERMODECHANGE" && !dragArea.pressed)
                putAtRest()
        }
    }

    Text {
        objectName: "labelDirect"
        x: 0
        width: 67 * ptSize
        height: parent.height
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        text: "DIRECT"
        color: m_f_direct ? "#41ccff" : "#828282"
        font.bold: true
        font.pixelSize: 15 * ptSize
    }

    Rectangle {
        id: track
        objectName: "track"
        x: 72 * ptSize
        y: 4 * ptSize
        width: 86 * ptSize
        height: 28 * ptSize
        radius: 12 * ptSize
        color: "#3c3c3c"

        onWidthChanged: putAtRest()

        Rectangle {
            id: shuttle
            objectName: "shuttle"
            y: 4 * ptSize
            width: 48 * ptSize
            height: 20 * ptSize
            radius: 10 * ptSize
            // Grey while the mode is unknown: it rests on neither word.
            color: dragArea.pressed ? "#1199bb" : muMode.m_known ? "#41ccff" : "#828282"

            Component.onCompleted: x = muMode.restX()

            MouseArea {
                id: dragArea
                anchors.fill: parent
                property real pressTrackX: 0
                property real startX: 0
                // The pointer's latest place on the track.
                property real lastTrackX: 0
                // One request per gesture: the mode itself changes only
                // when the device reports it.
                property bool requested: false

                function trackX(mouse) {
                    return mapToItem(track, mouse.x, 0).x
                }

                onPressed: {
                    slideBack.stop()
                    requested = false
                    pressTrackX = trackX(mouse)
                    lastTrackX = pressTrackX
                    startX = shuttle.x
                }
                onPositionChanged: {
                    lastTrackX = trackX(mouse)
                    if (requested)
                        return
                    var x = startX + lastTrackX - pressTrackX
                    shuttle.x = Math.max(restDirect * ptSize, Math.min(restMixer * ptSize, x))
                    if (!m_f_direct && shuttle.x <= switchToDirectAt * ptSize) {
                        requested = true
                        requestMode(false)
                    } else if (!m_f_mixermode && shuttle.x >= switchToMixerAt * ptSize) {
                        requested = true
                        requestMode(true)
                    }
                }
                onReleased: {
                    if (!requested) {
                        slideBack.to = restX()
                        slideBack.start()
                    }
                }
                onCanceled: if (!requested) putAtRest()
            }
        }
    }

    NumberAnimation {
        id: slideBack
        target: shuttle
        property: "x"
        duration: 200
        easing.type: Easing.OutCubic
    }

    Text {
        objectName: "labelMixer"
        x: 162 * ptSize
        width: 58 * ptSize
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        text: "MIXER"
        color: m_f_mixermode ? "#41ccff" : "#828282"
        font.bold: true
        font.pixelSize: 15 * ptSize
    }
}
