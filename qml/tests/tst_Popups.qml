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
            property int cancelHandled: 0
            x: 100
            y: 100
            text: "Do you want to replace the Channel?"
            onOkClicked: ++okHandled
            onCancelClicked: ++cancelHandled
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
                { tag: "OK", button: "okBtn", okHandled: 1, cancelHandled: 0 },
                { tag: "Cancel", button: "cancelBtn", okHandled: 0, cancelHandled: 1 },
            ]
        }

        function test_popupBaseButtonsClose(data) {
            var popup = createTemporaryObject(popupBaseComponent, host)
            popup.open()
            tryCompare(popup, "opened", true)
            clickItem(findChild(popup.contentItem, data.button))
            tryCompare(popup, "visible", false)
            compare(popup.okHandled, data.okHandled)
            compare(popup.cancelHandled, data.cancelHandled)
        }

        // The text and the buttons are made at the first opening, with what was set before it,
        // and kept: what changes while the popup is closed shows at the next opening.
        function test_popupBaseIsMadeWhenFirstOpened() {
            var popup = createTemporaryObject(popupBaseComponent, host,
                                              { okText: "Yes", cancelText: "No", text: "Replace channel 3?" })
            compare(findChild(popup.contentItem, "popupText"), null, "no text before the first opening")
            compare(findChild(popup.contentItem, "okBtn"), null, "no buttons before the first opening")
            popup.open()
            tryCompare(popup, "opened", true)
            var text = findChild(popup.contentItem, "popupText")
            var ok = findChild(popup.contentItem, "okBtn")
            var cancel = findChild(popup.contentItem, "cancelBtn")
            compare(text.text, "Replace channel 3?")
            compare(ok.buttonText.text, "Yes")
            compare(cancel.buttonText.text, "No")
            verify(ok.visible && cancel.visible)
            verify(text.width > 0 && ok.width > 0 && cancel.width > 0)
            clickItem(ok)
            tryCompare(popup, "visible", false)

            popup.text = "Replace channel 4?"
            popup.cancelVisible = false
            popup.open()
            tryCompare(popup, "opened", true)
            compare(findChild(popup.contentItem, "popupText"), text, "kept")
            compare(findChild(popup.contentItem, "okBtn"), ok, "kept")
            compare(text.text, "Replace channel 4?")
            verify(!cancel.visible)
            clickItem(ok)
            tryCompare(popup, "visible", false)
            compare(popup.okHandled, 2)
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
            var ok = findChild(popup.contentItem, "okBtn")
            fuzzyCompare(ok.width, 100 * scaleFactor, 1e-6)
            popup.okText = "Remove every selected channel"
            fuzzyCompare(ok.width, ok.buttonText.paintedWidth + 10, 1e-6)

            // Without Cancel the OK button alone stands at the right edge.
            popup.cancelVisible = false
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
