import QtQml 2.15

// Stands for a pop-up the first frame does not show: the pop-up itself is
// made from `popup` when first opened, under `host`, and kept. Callers and
// tests see its state here from the start.
QtObject {
    id: lazy

    property Component popup
    property QtObject host
    property QtObject item: null
    readonly property bool opened: item !== null && item.opened
    readonly property bool visible: item !== null && item.visible
    readonly property var contentItem: item !== null ? item.contentItem : null

    function make() {
        if (item === null)
            item = popup.createObject(host)
        return item
    }

    function open() {
        make().open()
    }

    function close() {
        if (item !== null)
            item.close()
    }
}
