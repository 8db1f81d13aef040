import QtQuick 2.15
import "ykqml"
import "Fader.js" as Taper

// The level fader of every strip and detail screen: a knob on a scaled groove
// with a one-decimal dB box above it. It never talks to a model: the holding
// screen shows reports with showReported(), moves it with set_dB, and sends
// what faderValueChanged() announces (text_dB). Until a level is known the box
// shows "---", no knob is drawn and it takes no press: the steps and the knob
// move from a level, so nothing moves from there; a typed level goes out as
// usual. Known is the device's word (the holder binds the model's reported
// state), never what the box happens to hold while someone types into it.
Item {
    id: fader
    width: 46 * ptSize
    height: 480 * ptSize

    property real margin: 4 * ptSize
    property color gaugeColor: "#848484"
    property color mizoColor: "#282828"
    property real knob_half_height: 22 * ptSize
    property real travel0db: 10
    property real line0dB_width: 2 * ptSize
    property bool faderPressed: false
    property var set_dB
    readonly property alias text_dB: textBox.text
    // The box is being edited: it has the focus, or holds its edit over a
    // pop-up or another application.
    readonly property bool textFocus: textBox.m_f_editing
    // The device has reported the level: the holder binds the model's
    // reported state.
    property bool known: true
    // A level is shown: the device's (once shown: a report waits while the
    // fader is held), or one the operator sent since. The knob, its drag and
    // the steps live only then.
    readonly property bool valueKnown: hold.valueShown
    property var oldText
    property alias m_text_db: textBox

    signal shuttlePressed()
    signal shuttleReleased()
    signal textFocusReleased()
    signal shuttleMoved(real travel)
    signal faderValueChanged()

    readonly property real travelRange: strokeArea.height - 2 * knob_half_height

    // A report being shown: the display follows it, nothing is announced.
    property bool m_f_report: false
    // The level last shown from the device is a level, not "no value".
    property bool m_f_reportShown: false
    property bool m_f_completed: false
    // The knob is being put to rest: the move shows no level.
    property bool m_f_resting: false

    // The last report that came while the edit is held over an interruption
    // (undefined: none). The knob shows it at once, the typed text stays; it
    // is the box's value at the end of an edit that sends nothing.
    property var m_editReport: undefined
    // Some fader's edit (this one's, or its group leader's) is held over an
    // interruption: the window's focus catcher keeps it.
    readonly property bool m_editInterrupted: typeof focusRobber !== "undefined" && focusRobber !== null
                                              && focusRobber.victim !== null
                                              && focusRobber.victim.m_f_held === true

    // A value reported by the device: shown by the same rules as set_dB, never
    // announced. No value (a model that holds none) shows as unknown; an
    // error report changes nothing. While the fader is held the report waits
    // and the release shows the level the model holds then, so no fader
    // stays at a level the device does not hold, unless it answers a level
    // announced before the last one of the hold (see HeldReports).
    function showReported(value) {
        if (value === undefined || value === null)
            value = ""
        if (typeof value === "string" && value.toUpperCase().startsWith("ERR"))
            return
        hold.report(value)
    }

    // A report let through by the hold (at once, or at the release). Over
    // an edit held by an interruption only the knob shows it; the typed
    // text stays.
    function showDeviceValue(value) {
        if (textBox.m_f_held) {
            m_editReport = value
            m_f_reportShown = value !== ""
            placeKnobAt(value)
            return
        }
        showNow(value)
    }

    function showNow(value) {
        if (value === "") {
            showUnknown()
            return
        }
        m_f_report = true
        showValue(value)
        m_f_report = false
        oldText = textBox.text
        m_f_reportShown = true
    }

    // The value a model holds for a channel just brought into view: anything
    // that is no level, an error text included, is unknown rather than the
    // level of the channel shown before.
    function showHeld(value) {
        if (typeof value === "string" && value.toUpperCase().startsWith("ERR"))
            value = ""
        showReported(value)
    }

    // A value given from outside replaces an edit in progress, held or not:
    // the typed text is dropped, not committed.
    function dropEdit() {
        if (textBox.activeFocus) {
            textBox.m_f_settled = true
            textBox.focus = false
        } else {
            textBox.dropHeld()
        }
    }

    // No level: what the operator sent before stands no more either.
    function showUnknown() {
        dropEdit()
        m_f_reportShown = false
        hold.m_pointed = false
        textBox.text = Taper.unknown
        oldText = textBox.text
        placeKnob()
    }

    function increment() {
        var v = valueKnown ? Taper.stepUp(textBox.text) : null
        if (v !== null)
            set_dB = v
    }

    function decrement() {
        var v = valueKnown ? Taper.stepDown(textBox.text) : null
        if (v !== null)
            set_dB = v
    }

    // The box holds a level (a shown one, or one typed to commit), not the
    // marker of none.
    function textIsLevel() {
        return textBox.text !== Taper.unknown
    }

    function showValue(value) {
        dropEdit()
        textBox.text = Taper.shownText(value)
        enterOrReturn()
    }

    function announce() {
        var t = textBox.text
        if (t === Taper.unknown)
            return
        if (t === oldText || (Taper.isMinusInf(t) && Taper.isMinusInf(oldText)))
            return
        oldText = t
        if (m_f_report)
            return
        hold.sent(t)
        faderValueChanged()
    }

    // The commit. The box lets go of the focus last: that ends the hold, and
    // a report that waited must not replace the value being committed.
    function enterOrReturn() {
        if (textIsLevel()) {
            textBox.text = Taper.shownText(textBox.text)
            placeKnob()
            announce()
        } else {
            placeKnob()
        }
        textBox.cursorVisible = false
        textBox.focus = false
    }

    // An edit ends in a commit. A typed value is measured against what the
    // device holds now, the report that waited, so it goes out even when it
    // equals the level shown before; that report is not shown after it.
    function commitEdit() {
        var report = m_editReport
        m_editReport = undefined
        var held = hold.waiting()
        if (held === undefined)
            held = report
        var typed = textBox.m_f_typed
        if (typed && textIsLevel() && held !== undefined)
            oldText = held === "" ? Taper.unknown : Taper.shownText(held)
        textBox.m_f_typed = false
        // Nothing typed: the box shows what the device reported meanwhile.
        if (!typed && report !== undefined) {
            var t = report === "" ? Taper.unknown : Taper.shownText(report)
            m_f_report = true
            oldText = t
            textBox.text = t
            m_f_report = false
        }
        enterOrReturn()
    }

    // The knob at a reported level, the box left as it is.
    function placeKnobAt(value) {
        if (travelRange <= 0 || value === "")
            return
        m_f_resting = true
        knob.y = Taper.dBtoTravel(Taper.shownText(value)) * travelRange
        m_f_resting = false
    }

    function placeKnob() {
        if (travelRange <= 0)
            return
        if (textIsLevel()) {
            knob.y = Taper.dBtoTravel(textBox.text) * travelRange
            return
        }
        m_f_resting = true
        knob.y = Taper.dBtoTravel(0) * travelRange
        m_f_resting = false
    }

    function knobMoved() {
        if (travelRange <= 0 || m_f_resting)
            return
        var travel = knob.y / travelRange
        textBox.text = Taper.travelToDB(travel).toFixed(1)
        shuttleMoved(travel)
    }

    function gauging() {
        marks.clear()
        for (var i = 0; i < Taper.travels.length; ++i)
            marks.append({ "travel": Taper.travels[i], "thin": Taper.dBs[i] !== 0 })
    }

    // Held while pressed, but not while the press is an edit (this fader's
    // or its group leader's) held over an interruption: the knob goes on
    // showing the device's levels meanwhile.
    HeldValue {
        id: hold
        held: fader.faderPressed && !fader.m_editInterrupted
        known: fader.known && fader.m_f_reportShown
        function same(a, b) {
            var x = a === undefined || a === null ? "" : String(a)
            var y = b === undefined || b === null ? "" : String(b)
            if (x === "" || y === "")
                return x === y
            return Taper.shownText(x) === Taper.shownText(y)
        }
        onShown: fader.showDeviceValue(report)
    }

    onSet_dBChanged: {
        if (m_f_completed)
            showValue(set_dB)
    }

    onTravelRangeChanged: {
        if (!m_f_completed)
            return
        if (textBox.activeFocus)
            textBox.abandon()
        else
            textBox.dropHeld()
        placeKnob()
    }

    Component.onCompleted: {
        gauging()
        travel0db = Taper.dBtoTravel(0)
        m_f_completed = true
        // Shown quietly: nothing holds this fader yet. Unknown until a value
        // comes (a holder may have shown one already).
        if (set_dB !== undefined || textBox.text === "")
            showReported(set_dB)
        else
            placeKnob()
    }

    ListModel { id: marks }

    // The box edits on the text entry base: only the operator's gesture ends
    // an edit, and one held over a pop-up or another application (HeldEdit)
    // keeps its typed text while the knob goes on showing reports. Its own
    // value, m_bind_text, is the level shown when the edit began.
    ReportedTextEntry {
        id: textBox
        objectName: "dbText"
        x: 2 * ptSize
        y: 2 * ptSize
        width: fader.width + 2 * ptSize
        height: 28 * ptSize
        color: "white"
        font.pixelSize: 13 * ptSize
        font.weight: Font.Medium
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        cursorVisible: false
        validator: RegularExpressionValidator {
            regularExpression: /(-1[0-1][0-9]\.[0-9]|-12[0-6]\.[0-9]|-[0-9][0-9]\.[0-9]|10\.0|-?[0-9]\.[0-9]|-I|-IN|-INF|-INF\.|-IF|-IF\.|-IN\.|I)/i
        }

        onTextChanged: {
            var ruled = Taper.textRule(text)
            if (ruled !== text) {
                text = ruled
                return
            }
            if (!activeFocus)
                fader.announce()
        }

        // From the focus gain to the end of the edit, held time included.
        property bool m_f_editing: false

        // The fader places every level it shows itself.
        function showInitial() {}

        function editBegun() {
            m_f_editing = true
            cursorVisible = true
            m_bind_text = text
            // Typing starts from an empty box, not from the marker.
            if (!fader.textIsLevel())
                text = ""
            fader.shuttlePressed()
        }

        // A focus loss the operator gave (a click elsewhere) commits.
        function editEnded(onPurpose) {
            if (!onPurpose) {
                if (text === "") {
                    text = m_bind_text
                    m_f_typed = false
                }
                fader.commitEdit()
            }
            finishEdit()
        }

        // The edit cannot go on: it ends as if never typed.
        function hookDropped() {
            finishEdit()
        }

        function finishEdit() {
            m_f_editing = false
            cursorVisible = false
            // An edit that sent nothing ends on the device's level.
            var report = m_editReport
            m_editReport = undefined
            if (report !== undefined)
                fader.showNow(report)
            fader.textFocusReleased()
            fader.shuttleReleased()
        }

        function enterPressed() {
            releaseRobber()
            // Enter on an unknown level with nothing typed leaves it unknown.
            if (text === "" && m_bind_text === Taper.unknown)
                text = m_bind_text
            m_f_settled = true
            fader.commitEdit()
        }

        Waku {}
    }

    Item {
        id: strokeArea
        objectName: "strokeArea"
        y: textBox.height + fader.margin
        width: fader.width
        height: fader.height - y

        Item {
            id: gauge
            objectName: "gauge"
            y: knob_half_height
            width: parent.width
            height: parent.height - 2 * knob_half_height

            Rectangle {
                objectName: "groove"
                width: 6 * ptSize
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter
                color: mizoColor
            }

            Repeater {
                model: marks
                Rectangle {
                    x: 5 * ptSize
                    y: (gauge.height - 1) * model.travel
                    width: 19 * ptSize
                    height: 1
                    color: gaugeColor
                    visible: model.thin
                }
            }

            Rectangle {
                objectName: "line0dB"
                x: 0
                y: (gauge.height - 1) * travel0db - height / 2
                width: 48 * ptSize
                height: line0dB_width
                color: gaugeColor
            }
        }

        Image {
            id: knob
            objectName: "knob"
            source: "Resource/nob_30x47.png"
            width: 30 * ptSize
            height: 46 * ptSize
            anchors.horizontalCenter: parent.horizontalCenter
            // A knob drawn anywhere would read as a level.
            opacity: fader.valueKnown ? 1 : 0
            onYChanged: fader.knobMoved()
            Component.onCompleted: knob_half_height = Qt.binding(function () { return knob.height / 2 })

            // No level, no knob to take hold of: a drag would move from a
            // level the device never gave.
            MouseArea {
                objectName: "knobArea"
                anchors.fill: parent
                enabled: fader.valueKnown
                drag.target: knob
                drag.axis: Drag.YAxis
                drag.minimumY: 0
                drag.maximumY: Math.max(0, travelRange)
                onPressed: {
                    textBox.focus = false
                    fader.shuttlePressed()
                }
                onReleased: fader.shuttleReleased()
                onCanceled: fader.shuttleReleased()
                onDoubleClicked: {
                    textBox.focus = false
                    fader.set_dB = 0.0
                }
            }
        }
    }
}
