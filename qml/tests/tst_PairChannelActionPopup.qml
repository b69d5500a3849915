import QtQuick 2.6
import QtTest 1.2
import "qrc:///Popups"
import "host"

TestHost {
    id: host

    Component {
        id: plainPopup
        PairChannelActionPopup {
            x: 300
            y: 100
        }
    }

    // As the pair strip uses it: edit expands and closes, pair dissolves and closes.
    Component {
        id: handledPopup
        PairChannelActionPopup {
            property int edits: 0
            property int pairs: 0
            x: 300
            y: 100
            editButton.onClicked: ++edits
            pairButton.onClicked: ++pairs
        }
    }

    TestCase {
        name: "PairChannelActionPopup"
        when: windowShown

        function openPopup(component) {
            var popup = createTemporaryObject(component, host)
            verify(!popup.visible)
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function clickItem(item) {
            var p = item.mapToItem(host, item.width / 2, item.height / 2)
            mouseClick(host, p.x, p.y)
        }

        function test_buttons_data() {
            return [
                { tag: "pair, no handler", component: plainPopup, button: "pairButton", open: false },
                { tag: "edit, no handler", component: plainPopup, button: "editButton", open: true },
                { tag: "pair, handled", component: handledPopup, button: "pairButton", open: false, pairs: 1, edits: 0 },
                { tag: "edit, handled", component: handledPopup, button: "editButton", open: true, pairs: 0, edits: 1 },
            ]
        }

        function test_buttons(data) {
            var popup = openPopup(data.component)
            clickItem(popup[data.button])
            if (data.open)
                verify(popup.visible, "the popup leaves the edit action to its user")
            else
                tryCompare(popup, "visible", false)
            if (data.pairs !== undefined) {
                compare(popup.pairs, data.pairs, "the user's handler runs for the same click")
                compare(popup.edits, data.edits)
            }
            popup.close()
        }

        function test_closesOnEscapeAndOutsidePresses_data() {
            return [
                { tag: "Escape", escape: true },
                { tag: "press outside", escape: false },
            ]
        }

        function test_closesOnEscapeAndOutsidePresses(data) {
            var popup = openPopup(handledPopup)
            if (data.escape)
                keyClick(Qt.Key_Escape)
            else
                mouseClick(host, 5, 5)
            tryCompare(popup, "visible", false)
            compare(popup.pairs + popup.edits, 0)
        }

        function test_layout() {
            var popup = openPopup(plainPopup)
            fuzzyCompare(popup.width, 60 * scaleFactor, 1e-6)
            fuzzyCompare(popup.height, 150 * scaleFactor, 1e-6)
            compare(popup.background.color, "#095571")
            compare(popup.background.radius, 7)
            var edit = popup.editButton
            var pair = popup.pairButton
            var top = edit.mapToItem(popup.background, 0, 0)
            var bottom = pair.mapToItem(popup.background, 0, 0)
            fuzzyCompare(edit.width, 40 * scaleFactor, 1e-6)
            fuzzyCompare(pair.height, 40 * scaleFactor, 1e-6)
            fuzzyCompare(bottom.y - (top.y + edit.height), 17 * scaleFactor, 1e-6)
            fuzzyCompare(top.x + edit.width / 2, popup.width / 2, 1)
            fuzzyCompare(bottom.x, top.x, 1e-6)
            // The pair of buttons stands in the middle of the panel.
            fuzzyCompare(top.y, popup.height - (bottom.y + pair.height), 1)
            compare(edit.backgroundImage.source, "qrc:///Icons/Edit.png")
            compare(pair.backgroundImage.source, "qrc:///Icons/Pair.png")
            compare(edit.backgroundImage.status, Image.Ready)
            compare(pair.backgroundImage.status, Image.Ready)
            popup.close()
        }
    }
}
