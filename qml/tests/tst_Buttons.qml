import QtQuick 2.6
import QtQuick.Controls 1.4 as C1
import QtTest 1.2
import "qrc:///CustomControls"
import "host"

TestHost {
    id: host

    C1.ExclusiveGroup { id: groupA }
    C1.ExclusiveGroup { id: groupB }

    Component {
        id: imageButtonComponent
        ImageButton {
            id: button
            property var events: []
            x: 50
            y: 50
            width: 60
            height: 40
            onPressed: events.push("pressed")
            onReleased: events.push("released")
            onCheckedChanged: events.push("checked " + checked)
            onClicked: events.push("clicked")
        }
    }

    Component {
        id: toggleButtonComponent
        ToggleButton { x: 50; y: 200 }
    }

    Component {
        id: toggleComponent
        Toggle { x: 50; y: 300; width: 227; height: 45 }
    }

    Component {
        id: flickableComponent
        Flickable {
            property alias button: flickedButton
            width: 300
            height: 100
            contentWidth: 1000
            ImageButton {
                id: flickedButton
                property int clicks: 0
                property int releases: 0
                width: 80
                height: 80
                onClicked: ++clicks
                onReleased: ++releases
            }
        }
    }

    TestCase {
        name: "Buttons"
        when: windowShown

        function button(properties) {
            return createTemporaryObject(imageButtonComponent, host, properties || {})
        }

        function test_clickOrder_data() {
            return [
                { tag: "push button", props: {}, events: ["pressed", "released", "clicked"], checked: false },
                { tag: "checkable", props: { checkable: true },
                  events: ["pressed", "released", "checked true", "clicked"], checked: true },
            ]
        }

        function test_clickOrder(data) {
            var b = button(data.props)
            mouseClick(b)
            compare(b.events, data.events)
            compare(b.checked, data.checked)
        }

        function test_checkableAlternatesAndDoubleClickFlipsTwice() {
            var b = button({ checkable: true })
            mouseClick(b)
            mouseClick(b)
            verify(!b.checked)
            mouseDoubleClickSequence(b)
            verify(!b.checked)
            compare(b.events.filter(function(e) { return e === "clicked" }).length, 4)
        }

        function test_exclusiveGroupKeepsOneChecked() {
            var a = button({ checkable: true, exclusiveGroup: groupA })
            var b = button({ checkable: true, exclusiveGroup: groupA, x: 150 })
            mouseClick(a)
            verify(a.checked)
            compare(groupA.current, a)
            mouseClick(a)
            verify(a.checked, "clicking the checked member keeps it checked")
            b.events = []
            a.events = []
            mouseClick(b)
            verify(b.checked && !a.checked)
            compare(a.events, ["checked false"])
            compare(b.events, ["pressed", "released", "checked true", "clicked"])
        }

        function test_movedToAnotherGroupStaysInBoth() {
            var a = button({ checkable: true, exclusiveGroup: groupB })
            var other = button({ checkable: true, exclusiveGroup: groupB, checked: true, x: 150 })
            a.exclusiveGroup = groupA
            mouseClick(a)
            verify(!other.checked, "still unchecks members of the first group")
        }

        function test_releaseOutsideGivesNoClick() {
            var b = button()
            mousePress(b, 10, 10)
            mouseMove(b, 200, 200)
            mouseRelease(b, 200, 200)
            compare(b.events, ["pressed", "released"])
        }

        function test_disabledOrHiddenButtonIgnoresClicksButTransparentOneDoesNot() {
            var disabled = button({ enabled: false })
            mouseClick(disabled)
            compare(disabled.events, [])
            var transparent = button({ opacity: 0, x: 150 })
            mouseClick(transparent)
            compare(transparent.events, ["pressed", "released", "clicked"])
        }

        function test_pressTakenOverByAScrollingViewGivesNoClick() {
            var view = createTemporaryObject(flickableComponent, host, { y: 400 })
            mousePress(view.button, 40, 40)
            for (var dx = 10; dx <= 200; dx += 10)
                mouseMove(view.button, 40 - dx, 40)
            mouseRelease(view, 10, 40)
            compare(view.button.clicks, 0)
            compare(view.button.releases, 0)
        }

        function test_pressTakesTheFocusFromATextField() {
            var field = createTemporaryQmlObject("import QtQuick 2.6; TextInput { width: 100; height: 20 }", host)
            field.forceActiveFocus()
            verify(field.activeFocus)
            mouseClick(button())
            verify(!field.activeFocus)
        }

        function test_toggleButtonFlipsItsHalf() {
            var t = createTemporaryObject(toggleButtonComponent, host)
            var half = findChild(t, "toggleItem")
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'checkedChanged' }", t)
            spy.target = t
            var clicks = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'toggled' }", t)
            clicks.target = t
            compare(half.x, 0)
            verify(Qt.colorEqual(half.color, t.colorUnChecked))
            mouseClick(t)
            verify(t.checked)
            compare(spy.count, 1)
            fuzzyCompare(half.x, t.width / 2, 1e-6)
            verify(Qt.colorEqual(half.color, t.colorChecked))
            mouseDoubleClickSequence(t)
            verify(t.checked)
            compare(spy.count, 3)
            compare(clicks.count, 3)
            // Set from outside, it moves without saying it was clicked.
            t.checked = false
            compare(spy.count, 4)
            compare(clicks.count, 3)
        }

        function test_toggleMovesItsHighlight() {
            var t = createTemporaryObject(toggleComponent, host)
            var light = findChild(t, "hilight")
            compare(light.x, t.width - light.width - 4)
            compare(light.height, t.height - 4)
            mouseClick(t)
            verify(t.checked)
            compare(light.x, 4)
            t.enabled = false
            mouseClick(t)
            verify(t.checked, "a disabled toggle ignores clicks")
        }

        function test_bindingElementKeepsASwitchFollowingItsModel() {
            var model = createTemporaryQmlObject("import QtQuick 2.6; QtObject { property bool on: false }", host)
            var t = createTemporaryObject(toggleButtonComponent, host)
            var binding = createTemporaryQmlObject("import QtQuick 2.6; Binding { property: 'checked' }", t)
            binding.target = t
            binding.value = Qt.binding(function() { return model.on })
            mouseClick(t)
            verify(t.checked)
            model.on = true
            model.on = false
            verify(!t.checked)
        }
    }
}
