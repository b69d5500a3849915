import QtQuick 2.15
import QtQuick.Window 2.15
import QtTest 1.15
import "host"

MainWindowHost {
    id: host

    TestCase {
        name: "MainScene"

        function test_compiledSceneLoadsAsAWindow() {
            var window = host.createWindow({ visible: false, visibility: Window.Hidden })
            verify(window !== null)
            compare(window.title, "Ombrel")
            verify(window.contentItem !== null)
            window.destroy()
        }
    }
}
