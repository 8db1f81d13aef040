import QtQuick 2.15
import ".."
import "StageBoxGain.js" as Gain

// One analog input of the stage box: Dante label, name, gain knob and entry,
// send meter, pad and 48V. Edits need the pre-amp control; without it every
// gesture only asks for it (requestPreampControl) and changes nothing.
Rectangle {
    id: strip

    property int currentInputNumber: 0
    readonly property int moduleNum: currentInputNumber + 1

    readonly property string danteChLavelName: textAt(outputKH3P.danteoutName, currentInputNumber)
    readonly property string chName: textAt(inputKH3P.anlginName, currentInputNumber)
    readonly property bool pad: inputKH3P.anlginPad[currentInputNumber] === true
    readonly property bool phantom: inputKH3P.anlginPhantom[currentInputNumber] === true
    readonly property int digiRefLevel: systemKH3P.digitalRefLevel
    readonly property int anaRefLevel: systemKH3P.analogRefLevel

    // What the device has reported of this input.
    function reported(property) {
        return inputKH3P.reportedRevision >= 0 && inputKH3P.reported(property, currentInputNumber)
    }
    readonly property bool padKnown: reported("anlginPad")
    readonly property bool phantomKnown: reported("anlginPhantom")
    // The shown gain is the device's shifted by the reference levels and the
    // pad: with any of them unreported (or refused) there is no scale, the
    // knob shows no gain and nothing steps.
    readonly property bool scaleKnown: systemKH3P.reportedRevision >= 0 && systemKH3P.reported("digitalRefLevel")
                                       && systemKH3P.reported("analogRefLevel") && padKnown
    // A gain to show and step from: the unit's, on a known scale.
    readonly property bool gainKnown: scaleKnown && reported("anlginGain")
    readonly property var gainScale: Gain.scale(digiRefLevel, anaRefLevel, pad)
    readonly property int minGain: gainScale.min
    readonly property int maxGain: gainScale.max
    readonly property int gainOffset: gainScale.offset

    readonly property bool preampControl: g_f_editRight

    readonly property var meterScaleText: Gain.meterScaleText
    readonly property var meterScaleTextPositionY: Gain.meterScaleTextPositionY
    readonly property int headRoomRow: Gain.headRoomRow(systemKH3P.meterHeadRoom)

    signal requestPreampControl()

    // Knob: the shown gain follows the unit except while the knob is held;
    // released after a report, it shows the unit's gain as the model holds
    // it then (HeldValue), or the operator's last gain until the device
    // answers it.
    property int gain: 0
    readonly property int unitGain: numberAt(inputKH3P.anlginGain, currentInputNumber, Gain.unitMin)
    readonly property int gain_fromUnit: unitGain - gainScale.offset
    readonly property real value: !gainKnown ? 0 : (Math.max(minGain, Math.min(maxGain, gain)) - minGain)
                                  / (maxGain - minGain) * 5 * Math.PI / 3
    readonly property real center: 4 * Math.PI / 3
    // The page hands every strip its level from one read of the list.
    property real sendLevel: numberAt(inputKH3P.anlginSendMeterData, currentInputNumber, -120)
    readonly property bool isPeak: sendLevel >= 0

    property real pressedX: 0
    property real pressedY: 0
    property real remainderX: 0
    property real remainderY: 0
    property real diff: 0
    readonly property real granularity: Gain.granularity

    property bool padButtonEnabled: true
    property bool peakLampLit: false

    function textAt(list, i) {
        var t = list[i]
        return t === undefined || t === null ? "" : String(t)
    }

    function numberAt(list, i, fallback) {
        var v = list[i]
        return typeof v === "number" && !isNaN(v) ? v : fallback
    }

    function setGain(g) {
        if (isNaN(g) || !heldGain.rangeKnown)
            return
        inputKH3P.setAnlginGain(currentInputNumber, Gain.sent(g, gainScale.offset))
    }

    // The gain `steps` from the shown one, as far as the device goes; NaN
    // when it makes no step or the gain is unknown (nothing steps from it).
    function steppedGain(steps) {
        var g = heldGain.step(gain, steps, minGain, maxGain)
        // The knob goes no further than the device can: a gain beyond its
        // range would go out clamped, and no report would bring it back.
        if (!isNaN(g))
            g = Gain.sent(g, gainScale.offset) - gainScale.offset
        return g === gain ? NaN : g
    }

    // Every knob gesture (drag, wheel, arrow key) moves the gain by steps.
    function stepGain(steps) {
        if (!preampControl) {
            requestPreampControl()
            return
        }
        var g = steppedGain(steps)
        if (isNaN(g))
            return
        if (knob.held) {
            gain = g
            heldGain.sent(Gain.sent(g, gainScale.offset))
        }
        setGain(g)
    }

    function knobMoved(x, y) {
        var diffX = x - pressedX
        var diffY = pressedY - y
        diff = Gain.dragDiff(diffX, diffY)
        stepGain(Gain.step(diff))
        var rest = Gain.carry(diffX, diffY)
        remainderX = rest.x
        remainderY = rest.y
        pressedX = x - remainderX
        pressedY = y + remainderY
    }

    // on: the state the pad button asks for (ON from an unknown pad).
    function tapPad(on) {
        if (!preampControl) {
            requestPreampControl()
            return
        }
        if (!padButtonEnabled)
            return
        padButtonEnabled = false
        padTimer.restart()
        // The virtual device leaves the gain alone when the pad switches;
        // the gain moves with it only from a gain and a pad it reported.
        var moveGain = g_f_virtual_device && padKnown && reported("anlginGain")
        inputKH3P.setAnlginPad(currentInputNumber, on)
        if (moveGain)
            inputKH3P.setAnlginGain(currentInputNumber, Gain.padGain(unitGain, on))
    }

    function holdPhantom(on) {
        if (!preampControl)
            requestPreampControl()
        else
            inputKH3P.setAnlginPhantom(currentInputNumber, on)
    }

    // Reports of the unit's gain while the knob is held, compared as the
    // device stores them. A new scale (pad, reference levels) moves the
    // shown gain like a report. Its range is the scale: without it nothing
    // steps, and nothing is sent.
    HeldValue {
        id: heldGain
        held: knob.held
        known: strip.gainKnown
        rangeKnown: strip.scaleKnown
        onShown: strip.gain = strip.gain_fromUnit
    }

    // Control lost mid-drag: the drag sends no more, and the knob shows the
    // unit's gain: the drag was not the operator's to end.
    onPreampControlChanged: {
        if (!preampControl && knob.held) {
            knob.release()
            gain = gain_fromUnit
        }
    }
    onGain_fromUnitChanged: heldGain.report(unitGain)
    onGainChanged: {
        if (gainEntry.activeFocus)
            Qt.callLater(gainEntry.selectAll)
    }
    onIsPeakChanged: {
        if (isPeak) {
            peakLampLit = true
            peakTimer.stop()
        } else {
            peakTimer.restart()
        }
    }
    Component.onCompleted: {
        gain = gain_fromUnit
        peakLampLit = isPeak
    }

    width: 106 * ptSize
    height: 315 * ptSize
    radius: 4 * ptSize
    color: "#2B2B2B"

    Timer {
        id: padTimer
        objectName: "padTimer"
        interval: timing.padReenableMs
        onTriggered: strip.padButtonEnabled = true
    }

    Timer {
        id: peakTimer
        objectName: "peakTimer"
        interval: timing.peakLampMs
        onTriggered: strip.peakLampLit = false
    }

    // Header: module number and the Dante label (not editable here).
    Text {
        objectName: "moduleNumber"
        x: 5 * ptSize
        height: 27 * ptSize
        verticalAlignment: Text.AlignVCenter
        text: strip.moduleNum
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 16 * ptSize
        color: "#999999"
    }
    Text {
        objectName: "danteLabel"
        x: 18 * ptSize
        width: 75 * ptSize
        height: 27 * ptSize
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: strip.danteChLavelName
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 14 * ptSize
        color: "white"
    }

    Rectangle {
        x: 2 * ptSize
        y: 28 * ptSize
        width: strip.width - 4 * ptSize
        height: 20 * ptSize
        radius: 2 * ptSize
        color: "#ADADAD"
        border.width: 1 * ptSize
        border.color: "black"

        Text {
            objectName: "chName"
            anchors.fill: parent
            anchors.leftMargin: 2 * ptSize
            anchors.rightMargin: 2 * ptSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: strip.chName
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 13 * ptSize
            color: "black"
        }

        MouseArea {
            id: nameArea
            objectName: "nameArea"
            anchors.fill: parent

            // Answers of the text entry screen.
            function ok() {
                var typed = textInputScreenLoader.m_data
                if (!strip.preampControl) {
                    strip.requestPreampControl()
                    return
                }
                if (typed !== "")
                    inputKH3P.setAnlginName(strip.currentInputNumber, typed)
            }
            function cancel() {}

            onClicked: {
                if (!strip.preampControl) {
                    strip.requestPreampControl()
                    return
                }
                textInputScreenLoader.m_text = "Change Dante Input " + strip.moduleNum + " Name:"
                textInputScreenLoader.m_data = strip.chName
                textInputScreenLoader.m_maxlength = 8
                textInputScreenLoader.m_callback_item = nameArea
                textInputScreenLoader.active = true
            }
        }
    }

    Text {
        x: 14 * ptSize
        y: 56 * ptSize
        width: 46 * ptSize
        height: 32 * ptSize
        text: "Analog\n GAIN"
        textFormat: Text.PlainText
        font.family: "Noto Sans"
        font.bold: true
        font.pixelSize: 12 * ptSize
        color: "#999999"
    }

    // Send meter: lamp, bar with its peak overlay, scale.
    Rectangle {
        objectName: "peakLamp"
        x: 75 * ptSize
        y: 57 * ptSize
        width: 11 * ptSize
        height: 6 * ptSize
        color: strip.peakLampLit ? "#D10D07" : "#454444"
        border.width: 1 * ptSize
        border.color: "black"
    }

    Rectangle {
        id: meterBar
        x: 75 * ptSize
        y: 65 * ptSize
        width: 11 * ptSize
        height: 191 * ptSize
        color: "#454444"
        border.width: 1 * ptSize
        border.color: "black"

        Meter {
            objectName: "sendMeter"
            anchors.fill: parent
            anchors.margins: 1 * ptSize
            real_dB: strip.sendLevel
        }

        Rectangle {
            objectName: "peakOverlay"
            anchors.fill: parent
            visible: strip.isPeak
            color: "#D10D07"
        }
    }

    Item {
        objectName: "meterScale"
        x: meterBar.x + meterBar.width
        y: meterBar.y - 7 * ptSize
        width: 18 * ptSize
        height: meterBar.height + 14 * ptSize

        Repeater {
            model: 6
            Text {
                objectName: "scaleLabel" + index
                x: 2 * ptSize
                y: strip.meterScaleTextPositionY[strip.headRoomRow][index] * meterBar.height
                height: 14 * ptSize
                verticalAlignment: Text.AlignVCenter
                text: strip.meterScaleText[strip.headRoomRow][index]
                textFormat: Text.PlainText
                font.family: "Noto Sans"
                font.bold: true
                font.pixelSize: 12 * ptSize
                color: "white"
            }
        }
    }

    // Gain knob: arc from 8 o'clock clockwise over 300 degrees.
    MouseArea {
        id: knob
        objectName: "knob"
        x: 14 * ptSize
        y: 129 * ptSize
        width: 42 * ptSize
        height: 42 * ptSize
        preventStealing: true

        // Pressed with control: the drag moves the gain.
        property bool held: false

        onPressed: {
            if (!strip.preampControl) {
                held = false
                strip.requestPreampControl()
                return
            }
            held = true
            strip.pressedX = mouse.x
            strip.pressedY = mouse.y
            strip.remainderX = 0
            strip.remainderY = 0
        }
        onPositionChanged: {
            if (held && strip.preampControl)
                strip.knobMoved(mouse.x, mouse.y)
        }
        onReleased: release()
        onCanceled: release()
        function release() {
            held = false
        }
        // One step a notch; a fine wheel's small turns add up to notches.
        property real m_wheel: 0
        onWheel: function (wheel) {
            m_wheel += wheel.angleDelta.y
            var notches = Math.trunc(m_wheel / 120)
            m_wheel -= notches * 120
            if (notches !== 0)
                strip.stepGain(notches)
        }

        Rectangle {
            anchors.centerIn: parent
            width: 38 * ptSize
            height: width
            radius: width / 2
            color: strip.preampControl ? "#6C1111" : "#434242"
        }
        Rectangle {
            anchors.centerIn: parent
            width: 42 * ptSize
            height: width
            radius: width / 2
            color: "transparent"
            border.width: 2 * ptSize
            border.color: "black"
        }
        Canvas {
            id: arc
            objectName: "knobArc"
            anchors.fill: parent
            visible: strip.gainKnown
            // Repainted only when the gain (or the size) changes.
            readonly property real value: strip.value
            onValueChanged: requestPaint()
            onWidthChanged: requestPaint()
            onHeightChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = "#ff9e6a"
                ctx.lineWidth = 6 * ptSize
                ctx.beginPath()
                // Screen angles run clockwise: 8 o'clock is 120 degrees.
                var start = 2 * Math.PI - strip.center
                ctx.arc(width / 2, height / 2, width / 2.5, start, start + value, false)
                ctx.stroke()
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 30 * ptSize
            height: width
            radius: width / 2
            color: strip.preampControl ? "#B51E1E" : "#000000"
        }
        Rectangle {
            objectName: "knobPointer"
            visible: strip.gainKnown
            x: parent.width / 2
            y: parent.height / 2 - height / 2
            width: 22 * ptSize
            height: 6 * ptSize
            color: "white"
            border.width: 1 * ptSize
            border.color: "black"
            transformOrigin: Item.Left
            rotation: 120 + strip.value * 180 / Math.PI
        }
        Rectangle {
            objectName: "padDot"
            visible: strip.padKnown
            x: (strip.pad ? 4 : 34) * ptSize
            width: 4 * ptSize
            height: width
            radius: width / 2
            color: "white"
        }
    }

    // Gain entry: takes only what can still become a whole number within the
    // shown range; Enter or Return sends it, anything else puts the unit's
    // gain back and sends nothing.
    Rectangle {
        x: 9 * ptSize
        y: 218 * ptSize
        width: 60 * ptSize
        height: 40 * ptSize
        radius: 1 * ptSize
        color: "black"

        W74TextInput {
            id: gainEntry
            objectName: "gainEntry"
            anchors.fill: parent
            horizontalAlignment: TextInput.AlignHCenter
            verticalAlignment: TextInput.AlignVCenter
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 17 * ptSize
            color: "white"
            m_maxlength: 3
            validator: RegularExpressionValidator {
                regularExpression: Gain.entryPattern(strip.minGain, strip.maxGain)
            }
            m_bind_text: String(strip.gain_fromUnit)
            known: strip.gainKnown
            // A live pre-amp: only Enter or Return changes it.
            m_f_commit_on_blur: false
            m_f_edit_right: true

            function completeText(t) {
                var v = Gain.entryValue(t, strip.minGain, strip.maxGain)
                return isNaN(v) ? "" : String(v)
            }
            // The entry then shows the unit's gain until the device reports
            // the new one: a request it drops (already stored) leaves no
            // stale number behind. No gain, or no scale to send it on: the
            // entry shows it unknown, never a gain worked out from none.
            function enterOrReturn() {
                strip.setGain(parseInt(text, 10))
                if (known)
                    text = String(strip.gain)
                else
                    restore()
            }

            onActiveFocusChanged: {
                if (!activeFocus)
                    return
                if (!strip.preampControl) {
                    focus = false
                    strip.requestPreampControl()
                    return
                }
                // A held edit goes on where it was.
                if (!m_f_resumed)
                    Qt.callLater(selectAll)
            }
            // The knob's steps, by the same rule as its drag.
            Keys.onUpPressed: strip.stepGain(1)
            Keys.onDownPressed: strip.stepGain(-1)

            WakuTF {}
        }

        Text {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.rightMargin: 2 * ptSize
            text: "dB"
            textFormat: Text.PlainText
            font.family: "Noto Sans"
            font.bold: true
            font.pixelSize: 12 * ptSize
            color: "#7F7F7F"
        }
    }

    // Pad and 48V: a switch face whose state line reads "---" while the
    // device has not reported it (dimmed with control); a press from there
    // asks for ON.
    component StageSwitch: ReportedToggle {
        id: sw
        property string title
        property string stateText: !known ? "---" : value ? "ON" : "OFF"
        property color onColor: "#FFFFFF"
        readonly property color faceColor: strip.preampControl ? (lit ? onColor : "#7F7F7F") : "#000000"
        y: 276 * ptSize
        width: 46 * ptSize
        height: 36 * ptSize

        Rectangle {
            objectName: "face"
            anchors.fill: parent
            radius: 3 * ptSize
            color: sw.faceColor
            opacity: sw.known || !strip.preampControl ? 1 : 0.3
            border.width: 1 * ptSize
            border.color: strip.preampControl ? "#000000" : "#767676"
        }
        Column {
            anchors.centerIn: parent
            opacity: sw.known || !strip.preampControl ? 1 : 0.3
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: sw.title
                textFormat: Text.PlainText
                font.family: "Noto Sans"
                font.bold: true
                font.pixelSize: 12 * ptSize
                color: strip.preampControl ? "black" : "white"
            }
            Text {
                objectName: "stateText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: sw.stateText
                textFormat: Text.PlainText
                font.family: "Noto Sans"
                font.bold: true
                font.pixelSize: 10 * ptSize
                color: strip.preampControl ? "black" : "white"
            }
        }
    }

    // Pad: one change per 200 ms at most.
    StageSwitch {
        id: padButton
        objectName: "padButton"
        x: 5 * ptSize
        title: "PAD"
        value: strip.pad
        known: strip.padKnown
        onRequested: strip.tapPad(state)
    }

    // 48V: only a held press switches it.
    StageSwitch {
        id: phantomButton
        objectName: "phantomButton"
        x: 55 * ptSize
        title: "48V"
        stateText: strip.preampControl ? "(Hold)" : !known ? "---" : value ? "ON" : "OFF"
        onColor: "#FC865A"
        value: strip.phantom
        known: strip.phantomKnown
        holdMs: timing.phantomHoldMs
        onRequested: strip.holdPhantom(state)
    }
}
