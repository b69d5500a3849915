import QtQuick 2.6
import QtTest 1.2

// A case of the main window, placed in a MainWindowHost: every case starts from the host's
// stand-ins put back and opens its own window, which goes when the case ends.
TestCase {
    id: windowCase

    when: windowShown

    readonly property Item host: parent
    property var window: null

    function init() {
        host.resetStandIns()
    }

    function cleanup() {
        if (window) {
            window.destroy()
            window = null
            // The window goes now, while nothing it is bound to moves: left to a later turn of
            // the event loop, it went after the next case had reset the stand-ins, with the
            // rows its lists were making for that half made, and its teardown reported its
            // bindings as errors.
            wait(0)
        }
    }

    function open(properties) {
        window = host.createWindow(properties || {})
        verify(window !== null, "the compiled scene loads")
        tryCompare(window, "visible", true)
        waitForRendering(window.contentItem)
        return window
    }

    function item(name) {
        var found = findChild(window, name)
        verify(found, "the window holds " + name)
        return found
    }

    function clickAt(target) {
        var p = target.mapToItem(window.contentItem, target.width / 2, target.height / 2)
        mouseClick(window.contentItem, p.x, p.y)
    }

    function menuRow(index) {
        return findChild(item("hmListView"), "menuRow" + index)
    }
}
