import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/menus"
import "host"

// Menu entries as the loudspeaker screen's menus build them: fs12 and zforemost come from the
// scope that creates them.
TestHost {
    id: host

    property real fs12: 12 * fontFactor
    property int zforemost: 10

    Component {
        id: columnComponent
        Column {
            property alias first: first
            property alias middle: middle
            property alias last: last
            property int triggers: 0
            x: 50
            y: 50
            spacing: 4
            QaraMenuItem { id: first; text: "Add to Left Main"; onTriggered: ++parent.triggers }
            QaraMenuItem { id: middle; text: "Unmatch"; onTriggered: ++parent.triggers }
            QaraMenuItem { id: last; text: "Move to position 2"; onTriggered: ++parent.triggers }
        }
    }

    TestCase {
        name: "QaraMenuItem"
        when: windowShown

        function menu() { return createTemporaryObject(columnComponent, host) }

        function test_collapsedEntryTakesNoRoomInAColumn() {
            var m = menu()
            var openTop = m.last.y
            verify(m.middle.width > 0 && m.middle.height > 0)
            m.middle.isCollapsed = true
            compare(m.middle.width, 0)
            compare(m.middle.height, 0)
            verify(!m.middle.visible)
            // The column closes up: the last entry moves up by the middle one's height and gap.
            tryCompare(m.last, "y", m.first.height + m.spacing)
            verify(m.last.y < openTop)
            m.middle.isCollapsed = false
            tryCompare(m.last, "y", openTop)
        }

        function test_clickTriggersOnlyWhileEnabled_data() {
            return [
                { tag: "enabled", enabled: true, triggers: 1, colour: "black" },
                { tag: "disabled", enabled: false, triggers: 0, colour: "#646464" }
            ]
        }

        function test_clickTriggersOnlyWhileEnabled(data) {
            var m = menu()
            m.first.menuItemEnabled = data.enabled
            verify(Qt.colorEqual(findChild(m.first, "idText").color, data.colour))
            mouseClick(m.first)
            compare(m.triggers, data.triggers)
        }

        function test_hoverLightsTheEntryGrey() {
            var m = menu()
            verify(Qt.colorEqual(m.first.color, "#ffffff"))
            mouseMove(m.first, m.first.width / 2, m.first.height / 2)
            tryVerify(function() { return Qt.colorEqual(m.first.color, "#c3c3c3") })
            mouseMove(host, m.first.x + m.first.width + 300, 5)
            tryVerify(function() { return Qt.colorEqual(m.first.color, "#ffffff") })
        }

        function test_sizeFollowsTheText() {
            var m = menu()
            var text = findChild(m.first, "idText")
            compare(m.first.width, text.contentWidth + 6 * qResolution.visibleRatio)
            compare(m.first.height, text.pixelSize + 10 * qResolution.visibleRatio)
            compare(text.font.pointSize, fs12)
            m.first.text = ""
            compare(m.first.width, 6 * qResolution.visibleRatio)
            compare(findChild(m.first, "idMouseArea").z, 10)
        }
    }
}
