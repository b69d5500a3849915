import QtQuick 2.15
import QtTest 1.15

TestCase {
    name: "MainScene"

    function test_compiledSceneLoadsAsAWindow() {
        var component = Qt.createComponent("qrc:/qml/main.qml")
        compare(component.status, Component.Ready, component.errorString())
        var window = component.createObject(null, { visible: false })
        verify(window !== null)
        compare(window.title, "Ombrel")
        window.destroy()
    }
}
