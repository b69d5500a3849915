import QtQuick 2.6
import QtTest 1.2
import "qrc:///CustomControls"
import "qrc:///Popups"
import "host"

TestHost {
    id: host

    Component {
        id: popupBaseComponent
        PopupBase {
            property int okHandled: 0
            x: 100
            y: 100
            text: "Do you want to replace the Channel?"
            okButton.onClicked: ++okHandled
        }
    }

    Component {
        id: promptComponent
        ActionPromptPopup {
            x: 100
            y: 100
            width: 600
            height: 300
            titleString: "Mixer is disconnected. Reconnect to Mixer."
            actionString: "OK"
        }
    }

    TestCase {
        name: "Popups"
        when: windowShown

        function centreOf(item) {
            return item.mapToItem(host, item.width / 2, item.height / 2)
        }

        function clickItem(item) {
            var p = centreOf(item)
            mouseClick(host, p.x, p.y)
        }

        function test_popupBaseButtonsClose_data() {
            return [
                { tag: "OK", button: "okButton", okHandled: 1 },
                { tag: "Cancel", button: "cancelButton", okHandled: 0 },
            ]
        }

        function test_popupBaseButtonsClose(data) {
            var popup = createTemporaryObject(popupBaseComponent, host)
            popup.open()
            tryCompare(popup, "opened", true)
            clickItem(popup[data.button])
            tryCompare(popup, "visible", false)
            compare(popup.okHandled, data.okHandled)
        }

        function test_popupBaseStaysOpenOnEscapeAndOutsidePresses() {
            var popup = createTemporaryObject(popupBaseComponent, host)
            popup.open()
            tryCompare(popup, "opened", true)
            keyClick(Qt.Key_Escape)
            mouseClick(host, 5, 5)
            verify(popup.visible)
            popup.close()
        }

        function test_popupBaseButtonWidths() {
            var popup = createTemporaryObject(popupBaseComponent, host)
            popup.open()
            tryCompare(popup, "opened", true)
            var ok = popup.okButton
            fuzzyCompare(ok.width, 100 * scaleFactor, 1e-6)
            ok.buttonText.text = "Remove every selected channel"
            fuzzyCompare(ok.width, ok.buttonText.paintedWidth + 10, 1e-6)

            // Without Cancel the OK button alone stands at the right edge.
            popup.cancelButton.visible = false
            tryVerify(function() {
                return Math.abs(ok.mapToItem(popup.contentItem, ok.width, 0).x - popup.contentItem.width) < 1e-6
            }, 1000, "the row lays out again")
            popup.close()
        }

        function test_promptReportsAndLeavesClosingToItsUser() {
            var prompt = createTemporaryObject(promptComponent, host)
            var action = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'actionBtnClicked' }", prompt)
            var cancel = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'cancelBTnClicked' }", prompt)
            action.target = prompt
            cancel.target = prompt
            prompt.open()
            tryCompare(prompt, "opened", true)
            var cancelBtn = findChild(prompt.background, "cancelBtn")
            verify(!cancelBtn.visible, "no cancel label, no cancel button")
            clickItem(findChild(prompt.background, "actionBtn"))
            compare(action.count, 1)
            verify(prompt.visible)

            prompt.cancelString = "No"
            verify(cancelBtn.visible)
            clickItem(cancelBtn)
            compare(cancel.count, 1)
            verify(prompt.visible)
            keyClick(Qt.Key_Escape)
            verify(prompt.visible)
            prompt.close()
        }

        function test_promptPanelIsInset() {
            var prompt = createTemporaryObject(promptComponent, host)
            prompt.open()
            tryCompare(prompt, "opened", true)
            var panel = findChild(prompt.background, "backgroundRect")
            fuzzyCompare(panel.x, 0.02 * 600, 1e-6)
            fuzzyCompare(panel.y, 0.03 * 300, 1e-6)
            fuzzyCompare(panel.width, 600 * 0.96, 1e-6)
            compare(panel.border.width, 0, "no border unless its user asks for one")
            prompt.borderColor = "#888888"
            prompt.borderWidth = 2
            compare(panel.border.width, 2)
            verify(Qt.colorEqual(panel.border.color, "#888888"))
            prompt.close()
        }
    }
}
