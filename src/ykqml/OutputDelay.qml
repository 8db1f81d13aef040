import QtQuick 2.15
import "A1lib.js" as A1lib

// Delay box of an output strip: the DELAY lamp (a tap opens the channel
// screen, it does not switch the delay), the value in ms and two buttons
// that step it by 0.02 ms. Every text that goes out has two decimals on the
// 0.02 ms grid; a report that is no number leaves the last good value shown,
// and no value at all (the model's start) shows an empty box that the
// buttons do not step from.
Rectangle {
    id: delay

    property int m_od_index: 0
    readonly property string m_textdb: {
        var t = outputKH3P.anlgoutDelayTime[m_od_index]
        return t === undefined ? "" : t
    }
    // The last reported delay that is a number, as shown: "12.50"; empty
    // while the model holds none.
    property string m_shown: ""

    // The DELAY lamp was tapped: the page opens the channel screen.
    signal openSetting()

    function takeReport() {
        var v = A1lib.parseOutputDelay(m_textdb)
        if (isNaN(v) && m_textdb !== "")
            return
        m_shown = isNaN(v) ? "" : v.toFixed(2)
        // The same value again still replaces a typed text the device refused.
        if (!field.activeFocus)
            field.text = m_shown
    }

    // The value one 0.02 ms step away from the shown one, or "" when nothing
    // sensible is shown yet.
    function steppedText(up) {
        var v = A1lib.parseOutputDelay(m_shown)
        if (isNaN(v))
            return ""
        return A1lib.checkValidOutputDelay(v + (up ? 0.02 : -0.02)).toFixed(2)
    }

    function sendStep(up) {
        var t = steppedText(up)
        if (t !== "")
            outputKH3P.setAnlgoutDelayTime(m_od_index, t)
    }

    onM_textdbChanged: takeReport()
    Component.onCompleted: takeReport()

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
            m_enable: outputKH3P.anlgoutDelayEnable[delay.m_od_index] === true
            // Dimmed while the device has not said whether the delay is on.
            opacity: outputKH3P.reportedRevision >= 0
                     && outputKH3P.reported("anlgoutDelayEnable", delay.m_od_index) ? 1 : 0.3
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
            m_bind_text: delay.m_shown
            m_f_kuuhaku_modoshi: true

            // Only a whole match reaches here; it goes out with two decimals,
            // on the grid, and the field shows what went out.
            function enterOrReturn() {
                var v = A1lib.checkValidOutputDelay(A1lib.parseOutputDelay(text))
                if (isNaN(v)) {
                    text = m_bind_text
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

    CursorUp {
        objectName: "delayUp"
        true_x: 60 * ptSize
        true_y: 37 * ptSize
        onClicked: delay.sendStep(true)
    }
    CursorDown {
        objectName: "delayDown"
        true_x: 60 * ptSize
        true_y: 81 * ptSize
        onClicked: delay.sendStep(false)
    }
}
