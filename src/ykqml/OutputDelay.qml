import QtQuick 2.15
import "A1lib.js" as A1lib

// Delay box of an output strip: the DELAY lamp (a tap opens the channel
// screen, it does not switch the delay), the value in ms and two buttons
// that step it by 0.02 ms. Every text that goes out has two decimals on the
// 0.02 ms grid. Until the device reports a delay that is a number the box
// is empty and the buttons step nothing (the entry and step bases); a typed
// value goes out.
Rectangle {
    id: delay

    property int m_od_index: 0
    readonly property string m_textdb: {
        var t = outputKH3P.anlgoutDelayTime[m_od_index]
        return t === undefined ? "" : t
    }
    readonly property bool m_reported: outputKH3P.reportedRevision >= 0
                                       && outputKH3P.reported("anlgoutDelayTime", m_od_index)
    // The reported delay; NaN while none, or for one that is no number.
    readonly property real m_value: m_reported ? A1lib.parseOutputDelay(m_textdb) : NaN
    readonly property bool known: isFinite(m_value)

    // The DELAY lamp was tapped: the page opens the channel screen.
    signal openSetting()

    function sendStep(up) {
        if (!known)
            return
        var v = A1lib.checkValidOutputDelay(m_value + (up ? 0.02 : -0.02))
        outputKH3P.setAnlgoutDelayTime(m_od_index, v.toFixed(2))
    }

    // The same value in other words ("12.5" after "12.50") still replaces
    // a typed text the device refused.
    onM_textdbChanged: field.rebind()

    width: 101 * ptSize
    height: 126 * ptSize
    radius: 2 * ptSize
    color: "transparent"
    border.width: 1 * ptSize
    border.color: "#838383"

    MouseArea {
        objectName: "delayToggle"
        x: 8 * ptSize
        y: 8 * ptSize
        width: 85 * ptSize
        height: 18 * ptSize
        onClicked: delay.openSetting()

        InputToggleLabel {
            objectName: "delayLabel"
            anchors.fill: parent
            m_text: "DELAY"
            value: outputKH3P.anlgoutDelayEnable[delay.m_od_index] === true
            // Dimmed while the device has not said whether the delay is on.
            known: outputKH3P.reportedRevision >= 0 && outputKH3P.reported("anlgoutDelayEnable", delay.m_od_index)
        }
    }

    Rectangle {
        x: 3 * ptSize
        y: 60 * ptSize
        width: 55 * ptSize
        height: 34 * ptSize
        color: "black"

        W74TextInput {
            id: field
            objectName: "delayField"
            anchors.fill: parent
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            font.bold: true
            font.pixelSize: 13 * ptSize
            color: "white"
            clip: true
            m_maxlength: 6
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator {
                regularExpression: /([1-9]|[1-2]\d)?\d(\.([0-9][02468]?)?)?|(300\.00)?/
            }
            known: delay.known
            m_bind_text: delay.m_value.toFixed(2)
            m_f_kuuhaku_modoshi: true

            // Only a whole match reaches here; it goes out with two decimals,
            // on the grid, and the field shows what went out.
            function enterOrReturn() {
                var v = A1lib.checkValidOutputDelay(A1lib.parseOutputDelay(text))
                if (isNaN(v)) {
                    restore()
                    return
                }
                var t = v.toFixed(2)
                if (text !== t)
                    text = t
                outputKH3P.setAnlgoutDelayTime(delay.m_od_index, t)
            }

            WakuTF {}
        }

        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 2 * ptSize
            text: "ms"
            textFormat: Text.PlainText
            color: "silver"
            font.bold: true
            font.pixelSize: 9 * ptSize
        }
    }

    CursorStepPair {
        true_x: 60 * ptSize
        true_y: 37 * ptSize
        known: delay.known
        increaseName: "delayUp"
        decreaseName: "delayDown"
        onStepped: function (direction) { delay.sendStep(direction > 0) }
    }
}
