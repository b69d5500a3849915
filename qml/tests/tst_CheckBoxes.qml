import QtQuick 2.6
import QtTest 1.2
import "qrc:///CustomControls"
import "qrc:///qml/controls"
import "host"

TestHost {
    id: host

    Component {
        id: checkBoxComponent
        Item {
            property alias box: checkBox
            property int clicks: 0
            x: 50
            y: 50
            width: 300
            height: 40
            CustomCheckBox {
                id: checkBox
                txt: "Don't show this message again"
                onCheckClicked: ++parent.clicks
            }
        }
    }

    Component {
        id: checkedItemComponent
        Item {
            property alias item: checkedItem
            property int clicks: 0
            x: 50
            y: 150
            width: 300
            height: 40
            CheckedItem {
                id: checkedItem
                txt: "Show Password"
                onItemClicked: ++parent.clicks
            }
        }
    }

    TestCase {
        name: "CheckBoxes"
        when: windowShown

        function test_clickOnlyReports_data() {
            return [
                { tag: "check box", component: checkBoxComponent, member: "box" },
                { tag: "checked item", component: checkedItemComponent, member: "item" },
            ]
        }

        function test_clickOnlyReports(data) {
            var holder = createTemporaryObject(data.component, host)
            var control = holder[data.member]
            mouseClick(control, 5, 20)
            mouseClick(control, 295, 20)
            compare(holder.clicks, 2, "the whole item is the click area")
            verify(!control.isChecked)

            control.isChecked = true
            verify(findChild(control, "checkMark").visible)
            control.btnVisible = false
            verify(!findChild(control, "checkMark").visible)
            mouseClick(control, 150, 20)
            compare(holder.clicks, 3)

            control.enabled = false
            mouseClick(control, 150, 20)
            compare(holder.clicks, 3)
        }

        function test_checkMarkImages() {
            var box = createTemporaryObject(checkBoxComponent, host).box
            var item = createTemporaryObject(checkedItemComponent, host).item
            var boxMark = findChild(box, "checkMark")
            var itemMark = findChild(item, "checkMark")
            tryCompare(boxMark, "status", Image.Ready)
            tryCompare(itemMark, "status", Image.Ready)
            compare(boxMark.sourceSize, Qt.size(32, 32))
            compare(itemMark.sourceSize, Qt.size(49, 45))
            box.path = "qrc:///Icons/CheckMark.png"
            tryCompare(boxMark, "status", Image.Ready)
            compare(boxMark.sourceSize, Qt.size(24, 24))
        }

        function test_checkedItemLabelPushesTheBoxLeft() {
            var item = createTemporaryObject(checkedItemComponent, host).item
            var box = item.children[1]
            var shortLeft = box.x
            item.txt = "A much longer caption than before"
            verify(box.x < shortLeft)
        }
    }
}
