import QtQml 2.15

// Stands for a pop-up the first frame does not show: the pop-up is made from
// its file when first opened, under `host`, and kept; the file reaches this
// object as `lazy`. Loaded by URL, its types (and the controls module) cost
// the start-up nothing. Callers and tests see the pop-up's state here from
// the start.
QtObject {
    id: lazy

    property url source
    property QtObject host
    property QtObject item: null
    readonly property bool opened: item !== null && item.opened
    readonly property bool visible: item !== null && item.visible
    readonly property var contentItem: item !== null ? item.contentItem : null

    function make() {
        if (item === null) {
            var component = Qt.createComponent(source)
            item = component.createObject(host, { "lazy": lazy })
            if (item === null)
                console.warn(component.errorString())
        }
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
