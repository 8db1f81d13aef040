import QtQuick 2.15
import QtQuick.Controls 2.15
import "ykqml"
import "ykqml/SourceText.js" as SourceText
import "Fader.js" as Taper
import "Reported.js" as Reported

// Full-window screen of one mix bus: name, ducking and ambient noise
// compensation with their curves, bus fader, mute and meter. Opened by the
// mixer page through mixSettingLoader, which holds the bus shown. Every
// control sends through the mix model; what is shown is what the device
// reported, and showing a report never sends.
Item {
    id: screen
    objectName: "mixerSetting"

    // This screen is laid out in the window-wide unit.
    readonly property real ptSize: ptNoWide

    readonly property int currentMixNumber: mixSettingLoader.currentMixNumber
    readonly property int m_currentMixNumber: currentMixNumber
    readonly property int mixCount: mixSettingLoader.mixCount
    readonly property int n: currentMixNumber
    readonly property int nIn: Math.max(0, g_num_input_strip)
    readonly property int nDante: Math.max(0, g_num_input_dante)

    property bool m_f_compli: false
    // Added to every meter input so that the meters can be made to re-read.
    property int dummy: 0
    // Send gate of the bus fader: shut while it takes a model value.
    property bool faderCompFlag: false

    // The switches as reported: undefined while the device has not said.
    readonly property var duckingEnable: Reported.value(mixKH3P, "mixDuckingEnable", n)
    readonly property var ancEnable: Reported.value(mixKH3P, "mixAncEnable", n)
    readonly property bool duckingOn: duckingEnable === true
    readonly property bool ancOn: ancEnable === true

    // A curve's colour by its switch: on, off, or neutral while unreported
    // (the grey of an unknown switch's lettering).
    function curveColour(enable) {
        return enable === undefined ? "#a0a0a0" : enable === true ? "#007cff" : "#DDDDDD"
    }

    // Whether the device has reported this bus's value of a mix model
    // property since the login.
    function deviceReported(property) {
        return mixKH3P.reportedRevision >= 0 && mixKH3P.reported(property, n)
    }

    function busValue(list, fallback) {
        var v = list[n]
        return v === undefined ? fallback : v
    }

    // What a value never reported shows (inline components do not see
    // script imports).
    readonly property string unknownText: Taper.unknown

    // Shortest decimal text (inline components do not see script imports).
    function numberText(v) {
        return SourceText.numberText(v)
    }

    function intOf(text, fallback) {
        var v = parseInt(text, 10)
        return isFinite(v) ? v : fallback
    }

    function nameOf(entry) {
        var list = entry.names === "anlgin" ? inputKH3P.anlginName
                 : entry.names === "dantein" ? inputKH3P.danteinName : mixKH3P.mixName
        var v = list[entry.index]
        return v === undefined ? "" : String(v)
    }

    // Rows of both source boxes: analog inputs, Dante inputs, the other buses.
    readonly property var sourceRows: {
        var rows = []
        var total = nIn + nDante + Math.max(0, mixCount - 1)
        for (var p = 0; p < total; ++p) {
            var e = SourceText.sourceEntry(p, n, nIn, nDante)
            rows.push({ "label": e.label, "name": nameOf(e) })
        }
        return rows
    }

    // Worked out again on every bus change and every change of the text, so
    // a box never keeps a place that stood for another bus. A source never
    // reported has no place (-1): the box shows nothing.
    function positionOf(text) {
        var p = SourceText.sourcePosition(text, n, nIn, nDante)
        return p < sourceRows.length ? p : -1
    }
    function reportedSource(name) {
        var t = Reported.value(mixKH3P, name, n)
        return t === undefined ? "" : t
    }
    readonly property int duckingPosition: positionOf(reportedSource("mixDuckingSrc"))
    readonly property int ancPosition: positionOf(reportedSource("mixAncSrc"))

    readonly property real ancSourceLevel: {
        var p = ancPosition
        var v
        if (p < 0)
            v = undefined
        else if (p < nIn)
            v = inputKH3P.anlginPostMeterData[p]
        else if (p < nIn + nDante)
            v = inputKH3P.danteinMeterData[p - nIn]
        else
            v = mixKH3P.mixMeterData[SourceText.busOfEntry(p, n, nIn, nDante)]
        return (v === undefined ? -120 : v) + dummy
    }

    function goToBus(k) {
        mixSettingLoader.currentMixNumber = k
    }

    // The bus shown changed (or the screen was made): fader and sliders take
    // the bus's values with nothing sent.
    function loadBus() {
        faderCompFlag = false
        fader.showHeld(busValue(mixKH3P.mixFader, ""))
        faderCompFlag = true
        timeSlider.load()
        thresholdSlider.load()
        gapTimeSlider.load()
        gapThresholdSlider.load()
        busMeter.resetParam()
    }

    function stepFader(up) {
        if (up)
            fader.increment()
        else
            fader.decrement()
    }

    onNChanged: {
        if (m_f_compli)
            loadBus()
    }
    onAncPositionChanged: ancMeter.resetParam()

    Component.onCompleted: {
        loadBus()
        dummy = -1
        dummy = 0
        m_f_compli = true
    }

    Connections {
        target: mixKH3P
        function onMixFaderChanged(i) {
            if (i === screen.n)
                fader.showReported(screen.busValue(mixKH3P.mixFader, ""))
        }
        function onMixAncTimeChanged() { timeSlider.followUnlessHeld() }
        function onMixAncThresholdChanged() { thresholdSlider.followUnlessHeld() }
        function onMixAncGapTimeChanged() { gapTimeSlider.followUnlessHeld() }
        function onMixAncGapThresholdChanged() { gapThresholdSlider.followUnlessHeld() }
    }

    // Nothing under the screen reacts while it is open.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onWheel: wheel.accepted = true
    }

    component Label: Text {
        textFormat: Text.PlainText
        font.pixelSize: 12 * ptSize
        font.weight: Font.Medium
        color: "#b4b4b4"
    }

    component PanelTitle: Text {
        x: 17 * ptSize
        y: 8 * ptSize
        textFormat: Text.PlainText
        font.bold: true
        font.pixelSize: 16 * ptSize
        color: "white"
    }

    // Black square with a red light, full while the level text is not
    // negative.
    component OverLamp: Rectangle {
        property string levelText: "---"
        property real lightHeight: 7 * ptSize
        color: "black"
        Rectangle {
            objectName: "lamp"
            anchors.centerIn: parent
            width: 7 * ptSize
            height: parent.lightHeight
            color: "#e6483a"
            opacity: parent.levelText.startsWith("-") ? 0.3 : 1
        }
    }

    // A slider of the ANC panel over one per-bus model list. compFlag opens
    // the send gate once the first model value is in; only the operator's
    // drags, steps and committed entries send, one item each.
    component BusSlider: MixerSettingSlider {
        id: busSlider
        property bool compFlag: false
        x: 421 * ptSize

        function reported() { return "" }
        function send(t) {}
        // The text an entry sends; the slider is set to the same number.
        function entryText(t) { return screen.numberText(Number(t)) }
        function movedText(v) { return screen.numberText(v) }
        function follow() { showReported(reported()) }
        // Another bus: a value it cannot show is unknown, not the previous
        // bus's value.
        function load() {
            forget()
            follow()
        }
        function followUnlessHeld() {
            report(reported())
        }

        Component.onCompleted: {
            follow()
            compFlag = true
        }
        onValueMoved: {
            if (compFlag)
                send(movedText(value))
        }
        onEnterOrReturn: {
            if (!compFlag)
                return
            var s = entryText(text)
            showValue(Number(s))
            send(s)
            textInputFocus = false
        }
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 11 * ptSize
        width: 1024 * ptSize
        height: 722 * ptSize
        radius: 10 * ptSize
        color: "#292929"

        // Bus number, arrows, close box and name.
        Image {
            id: titleImage
            objectName: "titleImage"
            anchors.right: parent.right
            source: "Resource/name.svg"
            width: 350 * ptSize
            height: 92 * ptSize
            sourceSize.width: width
            sourceSize.height: height

            Text {
                anchors.horizontalCenter: parent.left
                anchors.horizontalCenterOffset: 65 * ptSize
                y: 2 * ptSize
                text: "MIX"
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 16 * ptSize
                color: "white"
            }
            Text {
                objectName: "busNumber"
                x: 65 * ptSize - width / 2
                y: (Qt.platform.os === "android" ? 20 : 21) * ptSize
                width: 50 * ptSize
                height: 38 * ptSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: String(screen.n + 1)
                textFormat: Text.PlainText
                font.bold: true
                font.pixelSize: 36 * ptSize
                color: "white"
            }

            component Arrow: MouseArea {
                id: arrow
                property real arrowRotation: 0
                property real centreX: 0
                x: centreX - width / 2
                y: 35 * ptSize - height / 2
                width: 36 * ptSize
                height: 36 * ptSize
                Image {
                    anchors.centerIn: parent
                    source: "Resource/up.svg"
                    width: (arrow.pressed ? 12 : 10) * ptSize
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                    rotation: arrow.arrowRotation
                }
            }
            Arrow {
                objectName: "prevArrow"
                centreX: 15 * ptSize
                arrowRotation: 270
                onClicked: screen.goToBus(screen.n <= 0 ? screen.mixCount - 1 : screen.n - 1)
            }
            Arrow {
                objectName: "nextArrow"
                centreX: 115 * ptSize
                arrowRotation: 90
                onClicked: screen.goToBus(screen.n >= screen.mixCount - 1 ? 0 : screen.n + 1)
            }

            MouseArea {
                id: closeBox
                objectName: "btn_close"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 10 * ptSize
                width: 72 * ptSize
                height: 40 * ptSize
                onClicked: mixSettingLoader.active = false
                Rectangle {
                    anchors.fill: parent
                    radius: 5 * ptSize
                    color: "transparent"
                    border.width: 1
                    border.color: "#646464"
                }
                Image {
                    anchors.centerIn: parent
                    source: "Resource/close.svg"
                    width: (closeBox.pressed ? 23 : 20) * ptSize
                    height: width
                    sourceSize.width: width
                    sourceSize.height: height
                }
            }

            readonly property real fieldHeight: Qt.platform.os === "android" ? 24 : 22
            Rectangle {
                x: (nameField.activeFocus ? 8 : 10) * ptSize
                y: (nameField.activeFocus ? 59 : 61) * ptSize
                width: (nameField.activeFocus ? 334 : 330) * ptSize
                height: (titleImage.fieldHeight + (nameField.activeFocus ? 4 : 0)) * ptSize
                color: "#969696"
                border.width: nameField.activeFocus ? 2 * ptSize : 0
                border.color: "#007cff"
            }
            // Free text: the model cuts a long name; a double quote is refused.
            W74TextInput {
                id: nameField
                objectName: "nameField"
                x: 14 * ptSize
                y: 61 * ptSize
                width: 322 * ptSize
                height: titleImage.fieldHeight * ptSize
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                font.weight: Font.Medium
                font.pixelSize: 16 * ptSize
                color: "black"
                m_maxlength: 32767
                m_bind_text: screen.busValue(mixKH3P.mixName, "")

                function enterOrReturn() { mixKH3P.setMixName(screen.n, text) }

                Text {
                    objectName: "namePlaceholder"
                    anchors.fill: parent
                    verticalAlignment: Text.AlignVCenter
                    visible: nameField.text === "" && !nameField.activeFocus
                    text: "Enter MIX " + (screen.n + 1) + " name"
                    textFormat: Text.PlainText
                    font: nameField.font
                    color: "#666666"
                }
            }
        }

        // DUCKING panel.
        Image {
            id: duckingPanel
            objectName: "duckingPanel"
            x: 30 * ptSize
            y: 15 * ptSize
            width: 614 * ptSize
            height: 285 * ptSize
            source: "Resource/mixerSetting/ducking_tab.svg"
            sourceSize.width: width
            sourceSize.height: height

            PanelTitle { text: "DUCKING" }
            SwitchBox {
                objectName: "duckingSwitch"
                x: 194 * ptSize
                y: 7 * ptSize
                value: screen.duckingOn
                known: screen.deviceReported("mixDuckingEnable")
                onRequested: mixKH3P.setMixDuckingEnable(screen.n, state)
            }
            MixerSettingChoiceBox {
                objectName: "duckingSrcBox"
                x: 17 * ptSize
                y: 63 * ptSize
                width: 257 * ptSize
                height: 36 * ptSize
                sourceRows: true
                indicatorInset: 24 * ptSize
                model: screen.sourceRows
                known: screen.deviceReported("mixDuckingSrc")
                modelIndex: screen.duckingPosition
                onChosen: mixKH3P.setMixDuckingSrc(screen.n,
                                                   SourceText.sourceTextOf(index, screen.n, screen.nIn, screen.nDante))
            }

            Rectangle {
                id: duckingArea
                objectName: "duckingArea"
                x: 45 * ptSize
                y: 113 * ptSize
                width: 282 * ptSize
                height: 155 * ptSize
                color: "black"

                MixerDuckingGraph {
                    id: duckingGraph
                    objectName: "duckingGraph"
                    // No curve from values the device never gave.
                    visible: attenuateBox.currentIndex >= 0 && releaseBox.currentIndex >= 0
                    y: 10 * ptSize
                    width: parent.width
                    height: parent.height - 20 * ptSize
                    strokeWidth: 1.5 * ptSize
                    strokeColor: screen.curveColour(screen.duckingEnable)
                    attenuate: {
                        var i = attenuateBox.currentIndex
                        if (i < 0)
                            return -24
                        return i === SourceText.attenuations.length - 1 ? infdB
                                                                         : Number(SourceText.attenuations[i])
                    }
                    time: releaseBox.currentIndex < 0 ? 5 : SourceText.releaseValue(releaseBox.currentIndex)
                }

                // The time marks stand for values too: none without the curve.
                Repeater {
                    model: duckingGraph.visible ? [duckingGraph.xDuckingEnd, duckingGraph.xReleaseEnd] : []
                    Rectangle {
                        x: modelData
                        width: 1
                        height: duckingArea.height
                        color: "#373737"
                    }
                }
                Label {
                    x: duckingGraph.xDuckingEnd - width / 2
                    y: duckingArea.height + 5 * ptSize
                    visible: duckingGraph.visible
                    text: "0"
                }
                Label {
                    objectName: "releaseLabel"
                    x: duckingGraph.xReleaseEnd - width / 2
                    y: duckingArea.height + 5 * ptSize
                    text: releaseBox.currentIndex < 0 ? "" : releaseBox.shown + " sec"
                }
                Label {
                    anchors.right: parent.left
                    anchors.rightMargin: 5 * ptSize
                    y: duckingGraph.y - height / 2
                    text: "0 dB"
                }
                Label {
                    anchors.right: parent.left
                    anchors.rightMargin: 5 * ptSize
                    y: duckingGraph.y + duckingGraph.yDucking - height / 2
                    text: attenuateBox.currentIndex < 0 ? "" : attenuateBox.shown + " dB"
                }
            }

            component DuckingBox: MixerSettingChoiceBox {
                x: 421 * ptSize
                width: 172 * ptSize
                height: 30 * ptSize
                unit: " dB"
            }
            DuckingBox {
                objectName: "duckingThresholdBox"
                y: 65 * ptSize
                title: "THRESHOLD"
                model: SourceText.duckingThresholds
                known: screen.deviceReported("mixDuckingThreshold")
                modelIndex: SourceText.duckingThresholdIndex(screen.busValue(mixKH3P.mixDuckingThreshold, ""))
                onChosen: mixKH3P.setMixDuckingThreshold(screen.n, SourceText.duckingThresholds[index])
            }
            DuckingBox {
                id: attenuateBox
                objectName: "duckingAttenuateBox"
                y: 131 * ptSize
                title: "ATTENUATE"
                model: SourceText.attenuations
                known: screen.deviceReported("mixDuckingAttenuate")
                modelIndex: SourceText.attenuateIndex(screen.busValue(mixKH3P.mixDuckingAttenuate, ""))
                onChosen: mixKH3P.setMixDuckingAttenuate(screen.n, SourceText.attenuateText(index))
            }
            DuckingBox {
                id: releaseBox
                objectName: "duckingReleaseBox"
                y: 197 * ptSize
                title: "RELEASE TIME"
                unit: " sec"
                model: {
                    var texts = []
                    for (var i = 0; i < SourceText.releaseCount; ++i)
                        texts.push(SourceText.releaseText(i))
                    return texts
                }
                known: screen.deviceReported("mixDuckingRelease")
                modelIndex: SourceText.releaseIndex(screen.busValue(mixKH3P.mixDuckingRelease, ""))
                onChosen: mixKH3P.setMixDuckingRelease(screen.n, SourceText.releaseText(index))
            }
        }

        // AMBIENT NOISE COMPENSATOR panel.
        Image {
            id: ancPanel
            objectName: "ancPanel"
            x: 30 * ptSize
            y: 318 * ptSize
            width: 781 * ptSize
            height: 380 * ptSize
            source: "Resource/mixerSetting/ANC-tab.svg"
            sourceSize.width: width
            sourceSize.height: height

            // Shrinks rather than run under the switch.
            PanelTitle {
                width: 286 * ptSize - x
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                text: "AMBIENT NOISE COMPENSATOR"
            }
            SwitchBox {
                objectName: "ancSwitch"
                x: 294 * ptSize
                y: 7 * ptSize
                value: screen.ancOn
                known: screen.deviceReported("mixAncEnable")
                onRequested: mixKH3P.setMixAncEnable(screen.n, state)
            }
            MixerSettingChoiceBox {
                id: ancSrcBox
                objectName: "ancSrcBox"
                x: 17 * ptSize
                y: 63 * ptSize
                width: 257 * ptSize
                height: 36 * ptSize
                sourceRows: true
                indicatorInset: 24 * ptSize
                model: screen.sourceRows
                known: screen.deviceReported("mixAncSrc")
                modelIndex: screen.ancPosition
                onChosen: mixKH3P.setMixAncSrc(screen.n,
                                               SourceText.sourceTextOf(index, screen.n, screen.nIn, screen.nDante))
            }

            // Level of the chosen source, loud end at the right.
            Item {
                id: ancLevel
                objectName: "ancLevel"
                x: ancSrcBox.x
                y: ancSrcBox.y + ancSrcBox.height + 6 * ptSize
                width: 242 * ptSize
                height: 14 * ptSize

                Item {
                    anchors.centerIn: parent
                    width: parent.height
                    height: parent.width
                    rotation: 90
                    Rectangle {
                        anchors.fill: parent
                        gradient: meterBackgroundGradient
                    }
                    Meter {
                        id: ancMeter
                        objectName: "ancMeter"
                        anchors.fill: parent
                        real_dB: screen.ancSourceLevel
                    }
                }
                OverLamp {
                    x: parent.width
                    width: 9 * ptSize
                    height: 14 * ptSize
                    lightHeight: 12 * ptSize
                    levelText: ancMeter.text_dB
                }
                Label {
                    objectName: "ancLevelText"
                    x: parent.width + 13 * ptSize
                    anchors.verticalCenter: parent.verticalCenter
                    text: ancMeter.text_dB
                    Text {
                        anchors.left: parent.right
                        anchors.leftMargin: 2 * ptSize
                        anchors.baseline: parent.baseline
                        text: "dB"
                        textFormat: Text.PlainText
                        font.pixelSize: 8 * ptSize
                        color: "#b4b4b4"
                    }
                }
            }

            Rectangle {
                id: ancArea
                objectName: "ancArea"
                x: 45 * ptSize
                y: 164 * ptSize
                width: 340 * ptSize
                height: 195 * ptSize
                color: "black"

                Rectangle {
                    y: Math.round(parent.height / 2)
                    width: parent.width
                    height: 1
                    color: "#373737"
                }
                Rectangle {
                    x: Math.round(parent.width / 2)
                    width: 1
                    height: parent.height
                    color: "#373737"
                }

                MixerAncGraph {
                    id: ancGraph
                    objectName: "ancGraph"
                    readonly property bool known: screen.deviceReported("mixAncGainMax")
                                                  && screen.deviceReported("mixAncGainMin")
                                                  && screen.deviceReported("mixAncRatio")
                    visible: known
                    anchors.centerIn: parent
                    width: 340 * ptSize
                    height: 159 * ptSize
                    strokeWidth: 1.5 * ptSize
                    strokeColor: screen.curveColour(screen.ancEnable)
                    maxGain: screen.intOf(screen.busValue(mixKH3P.mixAncGainMax, ""), 10)
                    minGain: screen.intOf(screen.busValue(mixKH3P.mixAncGainMin, ""), -15)
                    ratio: {
                        var r = SourceText.numberOf(screen.busValue(mixKH3P.mixAncRatio, ""))
                        return isFinite(r) ? r : 0.5
                    }
                }

                Label {
                    anchors.right: parent.left
                    anchors.rightMargin: 5 * ptSize
                    text: "GAIN"
                }
                Label {
                    anchors.right: parent.right
                    anchors.top: parent.bottom
                    anchors.topMargin: 5 * ptSize
                    text: "AMBIENT"
                }
                Label {
                    anchors.right: parent.left
                    anchors.rightMargin: 5 * ptSize
                    objectName: "ancMaxGainLabel"
                    y: ancGraph.y + ancGraph.yMax - height / 2
                    text: ancGraph.known ? ancGraph.maxGain + " dB" : ""
                }
                Label {
                    anchors.right: parent.left
                    anchors.rightMargin: 5 * ptSize
                    objectName: "ancMinGainLabel"
                    y: ancGraph.y + ancGraph.yMin - height / 2
                    text: ancGraph.known ? ancGraph.minGain + " dB" : ""
                }
            }

            component GainBox: MixerSettingChoiceBox {
                y: 71 * ptSize
                width: 98 * ptSize
                height: 30 * ptSize
                rowHeight: 36 * ptSize
                indicatorInset: 14 * ptSize
            }
            GainBox {
                objectName: "ancMaxGainBox"
                x: 421 * ptSize
                title: "MAX GAIN"
                unit: " dB"
                model: {
                    var texts = []
                    for (var k = 0; k < SourceText.gainCount; ++k)
                        texts.push(String(k))
                    return texts
                }
                known: screen.deviceReported("mixAncGainMax")
                modelIndex: SourceText.gainMaxIndex(screen.busValue(mixKH3P.mixAncGainMax, ""))
                onChosen: mixKH3P.setMixAncGainMax(screen.n, String(index))
            }
            GainBox {
                objectName: "ancMinGainBox"
                x: 542 * ptSize
                title: "MIN GAIN"
                unit: " dB"
                model: {
                    var texts = []
                    for (var k = 0; k < SourceText.gainCount; ++k)
                        texts.push(SourceText.gainMinText(k))
                    return texts
                }
                known: screen.deviceReported("mixAncGainMin")
                modelIndex: SourceText.gainMinIndex(screen.busValue(mixKH3P.mixAncGainMin, ""))
                onChosen: mixKH3P.setMixAncGainMin(screen.n, SourceText.gainMinText(index))
            }
            GainBox {
                objectName: "ancRatioBox"
                x: 663 * ptSize
                title: "RATIO"
                unit: ":1"
                model: {
                    var texts = []
                    for (var k = 0; k < SourceText.ratioCount; ++k)
                        texts.push(SourceText.ratioText(k))
                    return texts
                }
                known: screen.deviceReported("mixAncRatio")
                modelIndex: SourceText.ratioIndex(screen.busValue(mixKH3P.mixAncRatio, ""))
                onChosen: mixKH3P.setMixAncRatio(screen.n, SourceText.ratioText(index))
            }

            BusSlider {
                id: timeSlider
                objectName: "ancTimeSlider"
                y: 132 * ptSize
                title: "RESPONSE TIME"
                from: 1
                to: 60
                unit: "sec"
                validator: RegularExpressionValidator { regularExpression: /[0-9]{1,2}/ }
                known: screen.deviceReported("mixAncTime")
                function reported() { return screen.busValue(mixKH3P.mixAncTime, "") }
                function send(t) { mixKH3P.setMixAncTime(screen.n, t) }
            }
            BusSlider {
                id: thresholdSlider
                objectName: "ancThresholdSlider"
                y: 201 * ptSize
                title: "THRESHOLD"
                from: -60
                to: 0
                unit: "dB"
                validator: RegularExpressionValidator { regularExpression: /-?[0-9]{1,2}/ }
                known: screen.deviceReported("mixAncThreshold")
                function reported() { return screen.busValue(mixKH3P.mixAncThreshold, "") }
                function send(t) { mixKH3P.setMixAncThreshold(screen.n, t) }
                function entryText(t) { return SourceText.numberText(parseInt(t, 10)) }
            }
            BusSlider {
                id: gapTimeSlider
                objectName: "ancGapTimeSlider"
                y: 270 * ptSize
                title: "GAP TIME"
                from: 0.1
                to: 10
                stepSize: 0.1
                decimals: 1
                unit: "sec"
                validator: RegularExpressionValidator { regularExpression: /0\.[1-9]|[1-9]\.[0-9]|10/ }
                known: screen.deviceReported("mixAncGapTime")
                function reported() { return screen.busValue(mixKH3P.mixAncGapTime, "") }
                function send(t) { mixKH3P.setMixAncGapTime(screen.n, t) }
                function entryText(t) { return t }
                function movedText(v) { return v.toFixed(1) }
            }
            BusSlider {
                id: gapThresholdSlider
                objectName: "ancGapThresholdSlider"
                y: 339 * ptSize
                title: "GAP THRESHOLD"
                from: -60
                to: 0
                unit: "dB"
                validator: RegularExpressionValidator { regularExpression: /-?[0-9]{1,2}(\.[0-9])?/ }
                known: screen.deviceReported("mixAncGapThreshold")
                function reported() { return screen.busValue(mixKH3P.mixAncGapThreshold, "") }
                function send(t) { mixKH3P.setMixAncGapThreshold(screen.n, t) }
                // The integer part: -7.5 sends -7.
                function entryText(t) { return SourceText.numberText(parseInt(t, 10)) }
            }
        }

        // Bus fader with its value box, step buttons and mute.
        Rectangle {
            x: fader.x
            y: fader.y
            width: fader.width + 4 * ptSize
            height: 32 * ptSize
            color: "black"
            Text {
                anchors.left: parent.right
                anchors.leftMargin: 3 * ptSize
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8 * ptSize
                text: "dB"
                textFormat: Text.PlainText
                font.pixelSize: 9 * ptSize
                color: "#767676"
            }
        }
        Fader {
            id: fader
            objectName: "fader"
            x: 839 * ptSize
            y: 126 * ptSize
            width: 54 * ptSize
            height: 536 * ptSize
            margin: 8 * ptSize
            mizoColor: "#000000"
            known: mixKH3P.reportedRevision >= 0 && mixKH3P.reported("mixFader", screen.n)

            onFaderValueChanged: {
                if (screen.faderCompFlag)
                    mixKH3P.setMixFader(screen.n, Taper.isMinusInf(text_dB) ? "-INF" : text_dB)
            }
            onShuttlePressed: faderPressed = true
            onShuttleReleased: faderPressed = false
        }

        ReportedStepPair {
            x: 894 * ptSize
            y: 540 * ptSize
            vertical: true
            known: fader.valueKnown
            buttonWidth: 45 * ptSize
            buttonHeight: 45 * ptSize
            spacing: 10 * ptSize
            arrowSize: 10 * ptSize
            increaseName: "faderUp"
            decreaseName: "faderDown"
            onStepped: function (direction) { screen.stepFader(direction > 0) }
        }

        Text {
            anchors.horizontalCenter: muteButton.horizontalCenter
            anchors.bottom: muteButton.top
            anchors.bottomMargin: 6 * ptSize - (muteButton.height - muteImage.height) / 2
            text: "MUTE"
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 12 * ptSize
            color: "white"
        }
        ReportedToggle {
            id: muteButton
            objectName: "muteButton"
            x: 866 * ptSize - width / 2
            y: 680 * ptSize + muteImage.height / 2 - height / 2
            width: 36 * ptSize
            height: 36 * ptSize
            value: screen.busValue(mixKH3P.mixMute, false) === true
            known: screen.deviceReported("mixMute")
            onRequested: mixKH3P.setMixMute(screen.n, state)
            Image {
                id: muteImage
                objectName: "muteImage"
                anchors.centerIn: parent
                width: 28 * ptSize
                height: 20 * ptSize
                sourceSize.width: width
                sourceSize.height: height
                // Dimmed while the device has not reported the mute.
                opacity: muteButton.known ? 1 : 0.3
                source: muteButton.lit ? "Resource/KH_mute-ON.svg" : "Resource/KH_mute-OFF.svg"
            }
        }

        // Bus meter: lamp, level text and bar.
        Item {
            objectName: "busMeterColumn"
            x: 977 * ptSize
            y: 178 * ptSize
            width: 9 * ptSize
            height: 9 * ptSize

            Text {
                objectName: "busLevelText"
                anchors.horizontalCenter: parent.horizontalCenter
                y: -27 * ptSize
                text: busMeter.text_dB
                textFormat: Text.PlainText
                font.weight: Font.Medium
                font.pixelSize: 12 * ptSize
                color: "white"
                Text {
                    anchors.right: parent.right
                    anchors.top: parent.bottom
                    text: "dB"
                    textFormat: Text.PlainText
                    font.pixelSize: 9 * ptSize
                    color: "#767676"
                }
            }
            OverLamp {
                anchors.fill: parent
                levelText: busMeter.text_dB
            }
            Rectangle {
                y: parent.height + 5 * ptSize
                width: 9 * ptSize
                height: 448 * ptSize
                border.width: 1
                border.color: "black"
                gradient: meterBackgroundGradient
                Meter {
                    id: busMeter
                    objectName: "busMeter"
                    anchors.fill: parent
                    anchors.margins: 1
                    real_dB: screen.busValue(mixKH3P.mixMeterData, -120) + screen.dummy
                }
            }
        }
    }
}
