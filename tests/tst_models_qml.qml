import QtQml 2.15

// What the screens do with the output, GPI and area models: read the lists,
// take the index a fader signal carries, and call the setters.
QtObject {
    id: root

    function lengths(model, names) {
        var out = []
        for (var i = 0; i < names.length; ++i)
            out.push(model[names[i]].length)
        return out
    }

    function elementTypes(model, names) {
        var out = []
        for (var i = 0; i < names.length; ++i)
            out.push(typeof model[names[i]][0])
        return out
    }

    property string toneMode: outputKH3P.testToneMode
    property string controlFunction: gpiyk.gpiControlFunction
    property string thirdVolume: extKH3P.areaVolume[2]
    property int faderIndex: -1
    property string faderText: ""

    property Connections outputs: Connections {
        target: outputKH3P
        function onAnlgoutFaderChanged(i) {
            root.faderIndex = i
            root.faderText = outputKH3P.anlgoutFader[i]
        }
    }

    function pressButtons() {
        outputKH3P.setAnlgoutFader(2, "-10.0")
        outputKH3P.setAnlgoutMuteGroup(0, true)
        outputKH3P.setAnlgoutMuteGroup(2, true)
        outputKH3P.setAnlgoutMuteGroup()
        gpiyk.setGpiLedMute(0, false, 15, true)
        extKH3P.setAreaPassword(1, "x")
        extKH3P.setAreaVolume(0, 2, "ANLGIN1")
    }
}
