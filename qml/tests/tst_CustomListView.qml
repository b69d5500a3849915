import QtQuick 2.6
import QtTest 1.2
import "qrc:///CustomControls"
import "host"

TestHost {
    id: host

    Component {
        id: listComponent
        CustomListView {
            x: 50
            y: 50
            width: 200
            height: 300
            model: ["Rock", "Jazz", "A preset name far too long to fit into this narrow list"]
        }
    }

    TestCase {
        name: "CustomListView"
        when: windowShown

        function rowCentre(list, index) {
            return (index + 0.5) * 45 * scaleFactor + index * list.spacing
        }

        function test_clickMakesARowCurrentThenReports() {
            var list = createTemporaryObject(listComponent, host, { currentIndex: -1 })
            compare(list.selectedItemText, "")
            var clicked = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'clicked' }", list)
            clicked.target = list
            mouseClick(list, 100, rowCentre(list, 1))
            compare(list.currentIndex, 1)
            compare(list.selectedItemText, "Jazz")
            compare(clicked.count, 1)
            mouseClick(list, 100, rowCentre(list, 1))
            compare(clicked.count, 2, "clicking the current row reports again")
        }

        function test_doubleClick() {
            var list = createTemporaryObject(listComponent, host)
            var spy = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'doubleClicked' }", list)
            spy.target = list
            mouseDoubleClickSequence(list, 100, rowCentre(list, 2))
            compare(list.currentIndex, 2)
            compare(spy.count, 1)
        }

        function test_clickEndsAnOwnersBinding() {
            var owner = createTemporaryQmlObject("import QtQuick 2.6; QtObject { property int index: 0 }", host)
            var list = createTemporaryObject(listComponent, host)
            list.currentIndex = Qt.binding(function() { return owner.index })
            mouseClick(list, 100, rowCentre(list, 1))
            owner.index = 2
            compare(list.currentIndex, 1)
        }

        function test_longEntryIsElided() {
            var list = createTemporaryObject(listComponent, host)
            var row = list.itemAtIndex(2)
            var text = row.children[1]
            verify(text.truncated)
        }
    }
}
