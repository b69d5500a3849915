import QtQuick 2.6

// Stands for a popup that is made the first time it is opened and then kept: until then the
// window holds none of its items, and, named by its address, its type is not even read.
// Openers use the stand-in as they would the popup: open() and close() reach it, and visible
// and opened follow it. The popup is shown over `parentItem`, the window's content unless
// said otherwise; `item` is the popup once made.
QtObject {
    id: kept

    // The popup's file, and its first values.
    property url source
    property var properties: ({})
    property Item parentItem: rootWindow.contentItem

    // The made popup; null until the first open().
    readonly property QtObject item: made

    readonly property bool visible: made !== null && made.visible
    readonly property bool opened: made !== null && made.opened

    // Set by make() alone; `item` is its face to the openers.
    property QtObject made: null

    // Makes the popup if it is not made yet, and returns it; null, with a warning naming the
    // file, when it cannot be made.
    function make() {
        if (made !== null)
            return made
        const component = Qt.createComponent(source)
        const values = Object.assign({ "parent": parentItem }, properties)
        const popup = component.status === Component.Ready ? component.createObject(kept, values) : null
        if (popup === null)
            console.warn("KeptPopup " + kept.objectName + ": " + source + " could not be made: "
                         + component.errorString())
        made = popup
        return made
    }

    function open() {
        if (make() !== null)
            made.open()
    }

    function close() {
        if (made !== null)
            made.close()
    }
}
