import QtQuick 2.15
import "qrc:/"

// One list box of every kind the screens use, each over channel 1's
// compressor threshold (entry i is i - 32 dB). place(i) puts a box on a
// reported entry as its screens do.
Item {
    id: host
    anchors.fill: parent

    readonly property var entries: ["-32", "-31", "-30", "-29"]

    function send(index) {
        inputKH3P.setAnlginCompThreshold(0, index - 32)
    }

    ReportedListBox {
        objectName: "base"
        function place(i) { modelIndex = i }
        x: 20; y: 20; width: 120; height: 30
        model: host.entries
        onChosen: host.send(index)
    }
    SettingsComboBox {
        objectName: "settings"
        function place(i) { modelIndex = i }
        x: 20; y: 70
        model: host.entries
        onChosen: host.send(index)
    }
    // Its holder places the entry.
    EqComboBox {
        objectName: "eq"
        function place(i) { currentIndex = i }
        x: 200; y: 20
        model: host.entries
        onChosen: host.send(index)
    }
    CompChoiceBox {
        objectName: "comp"
        function place(i) { modelIndex = i }
        x: 20; y: 140
        model: host.entries
        onChosen: host.send(index)
    }
    MixerSettingChoiceBox {
        objectName: "mixer"
        function place(i) { modelIndex = i }
        x: 200; y: 140; width: 120; height: 36
        model: host.entries
        onChosen: host.send(index)
    }
    NetComboBox {
        objectName: "net"
        function place(i) { modelIndex = i }
        x: 20; y: 220
        model: host.entries
        onChosen: host.send(index)
    }
    AreaChooser {
        objectName: "area"
        function place(i) { stored = host.entries[i] }
        x: 200; y: 220; width: 200; height: 36
        entries: host.entries.map(function (e) { return [e, e] })
        onPicked: host.send(host.entries.indexOf(value))
    }
}
