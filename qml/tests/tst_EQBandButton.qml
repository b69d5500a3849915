import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "host"

// The band button shows pressed or released only as its user says; a click reports but never
// toggles it.
TestHost {
    id: host

    property bool grayed: false

    Component {
        id: buttonComponent
        EQBandButton {
            x: 100
            y: 100
            width: 44
            height: 44
            buttonText: "3"
        }
    }

    SignalSpy {
        id: clicks
        signalName: "btnClicked"
    }

    TestCase {
        name: "EQBandButton"
        when: windowShown

        function look(button) {
            var face = findChild(button, "face")
            var text = findChild(button, "idText")
            return { background: face.color, border: face.border.color, text: text.color }
        }

        function test_looksFollowTheUser_data() {
            return [
                { tag: "selected", up: false, background: "#095571", border: "transparent", text: "#FFFFFF" },
                { tag: "released", up: true, background: "#082037", border: "#657280", text: "#657280" },
            ]
        }

        function test_looksFollowTheUser(data) {
            var button = createTemporaryObject(buttonComponent, host, { buttonUp: data.up })
            var l = look(button)
            verify(Qt.colorEqual(l.background, data.background), "background " + l.background)
            verify(Qt.colorEqual(l.border, data.border), "border " + l.border)
            verify(Qt.colorEqual(l.text, data.text), "text " + l.text)
            compare(findChild(button, "idText").text, "3")
        }

        function test_clickReportsWithoutToggling() {
            var button = createTemporaryObject(buttonComponent, host, { buttonUp: true })
            clicks.target = button
            clicks.clear()
            mouseClick(host, 122, 122)
            compare(clicks.count, 1)
            compare(button.buttonUp, true)
            verify(Qt.colorEqual(look(button).background, "#082037"))
        }

        function test_unavailableFollowsGrayed() {
            var button = createTemporaryObject(buttonComponent, host)
            button.button.enabled = false
            verify(Qt.colorEqual(look(button).text, QmlColors.gray77))
            host.grayed = true
            verify(Qt.colorEqual(look(button).text, QmlColors.gray45))
            verify(Qt.colorEqual(look(button).border, QmlColors.gray45))
            host.grayed = false
        }
    }
}
