import QtQuick 2.12
import QtTest 1.2
import "qrc:///qml/window" as WindowParts
import "host"

// The main window's popups at the window's size (1366 x 768) as the screen shows them, in the
// font that serves Helvetica on the machine (Nimbus Sans, with Helvetica's metrics) and in the
// fallback (DejaVu Sans), each drawn by both renderers: every text whole, at its own size, and
// clear of the controls beside it.
MasterSectionHost {
    id: host

    width: 1366
    height: 768

    // The top bar's flag that the discovery caution's check box shows.
    property bool showIoNexaPopup: true

    Rectangle {
        anchors.fill: parent
        color: "#071c35"
    }

    WindowParts.InputDiscoveryQuestion {
        id: discoveryQuestion
    }

    DrawnCase {
        name: "PopupTextsDrawn"
        when: windowShown

        function cleanup() {
            discoveryQuestion.close()
            tryCompare(discoveryQuestion, "visible", false)
        }

        // A text shows all its lines at its own size inside its box.
        function verifyWhole(text, what) {
            verify(text.visible && text.text !== "", what + ": shown")
            compare(text.fontInfo.pixelSize, text.font.pixelSize, what + ": at its own size")
            verify(!text.truncated, what + ": not cut")
            verify(text.contentHeight <= text.height + 1, what + ": " + text.contentHeight + " px of lines in "
                   + text.height)
        }

        // The discovery caution's last line, "This process may take a few minutes.", stands
        // above the check box "Don't show this message again" and the buttons.
        function test_theDiscoveryCautionStandsClearOfItsCheckBoxAndButtons() {
            discoveryQuestion.open()
            tryCompare(discoveryQuestion, "opened", true)
            var text = findChild(discoveryQuestion.contentItem, "displayText")
            var box = findChild(discoveryQuestion.contentItem, "chkBtn")
            verify(text !== null && box !== null, "the caution's text and check box are made")
            verify(discoveryQuestion.y >= 0 && discoveryQuestion.y + discoveryQuestion.height <= host.height,
                   "the caution lies inside the window")
            verifyWhole(text, "the caution")
            verifyApart(text, box.checkText, "the caution's text and the check box's label")
            verifyApart(text, findChild(discoveryQuestion.contentItem, "discoveryOkButton"),
                        "the caution's text and OK")
            verifyApart(text, findChild(discoveryQuestion.contentItem, "discoveryCancelButton"),
                        "the caution's text and Cancel")
            shoot("drawn-discovery-caution")
        }
    }
}
