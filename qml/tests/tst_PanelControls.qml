import QtQuick 2.6
import QtTest 1.2
import "qrc:///qml/controls"
import "host"

// Controls inside the loudspeaker panel, which gives them fs10, fs12, zcombobox and its
// messageDialog.
PanelTestHost {
    id: host

    Component {
        id: inputComponent
        Item {
            property alias input: textInput
            property var reported: []
            x: 50
            y: 50
            width: 200
            height: 30
            ElidingTextInput {
                id: textInput
                enabled: true
                userText: "Main Left"
                onUpdate: parent.reported.push(newText)
            }
        }
    }

    Component {
        id: comboComponent
        Item {
            property alias combo: comboBox
            x: 300
            y: 50
            width: 120
            height: 30
            StyledComboBox {
                id: comboBox
                anchors.fill: parent
                model: ["AUX None", "AUX1", "AUX2", "AUX3", "AUX4"]
            }
        }
    }

    Component {
        id: buttonComponent
        Item {
            property alias button: textButton
            width: 100
            height: 30
            TextButton { id: textButton; buttonText: "OK" }
        }
    }

    TestCase {
        name: "PanelControls"
        when: windowShown

        function init() {
            messageDialog.text = ""
            messageDialog.openCount = 0
        }

        function edit(holder, text) {
            mouseClick(holder.input)
            verify(holder.input.inEditMode)
            var field = findChild(holder.input, "idTextInput")
            verify(field.activeFocus)
            field.selectAll()
            keyClick(Qt.Key_Delete)
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i])
            keyClick(Qt.Key_Return)
        }

        function test_finishingAName_data() {
            return [
                { tag: "trimmed", typed: " ab ", reported: ["ab"], message: 0 },
                { tag: "only spaces", typed: "   ", reported: [], message: 1 },
                { tag: "unchanged", typed: "Main Left", reported: [], message: 0 },
                { tag: "blank allowed", typed: "   ", blankAllowed: true, reported: [""], message: 0 },
            ]
        }

        function test_finishingAName(data) {
            var holder = createTemporaryObject(inputComponent, host)
            holder.input.isBlankAllowed = !!data.blankAllowed
            edit(holder, data.typed)
            compare(holder.reported, data.reported)
            compare(messageDialog.openCount, data.message)
            if (data.message > 0)
                compare(messageDialog.text, "Name cannot be blank")
            verify(!holder.input.inEditMode)
            compare(findChild(holder.input, "idText").text, "Main Left")
        }

        function test_displayAndEditing() {
            var holder = createTemporaryObject(inputComponent, host)
            var display = findChild(holder.input, "idText")
            holder.input.userText = ""
            compare(display.text, "NAME")
            mouseClick(holder.input)
            compare(findChild(holder.input, "idTextInput").text, "")
            holder.input.closeEditingMode()

            holder.input.userText = "A loudspeaker name far too long for this field"
            verify(display.truncated)

            holder.input.enabled = false
            mouseClick(holder.input)
            verify(!holder.input.inEditMode)
        }

        function test_clearEmptiesTheInputUntilEditingEnds() {
            var holder = createTemporaryObject(inputComponent, host)
            var field = findChild(holder.input, "idTextInput")
            mouseClick(holder.input)
            holder.input.clear()
            compare(field.text, "")
            verify(holder.input.inEditMode)
            keyClick(Qt.Key_Return)
            compare(messageDialog.openCount, 1)
            compare(field.text, "Main Left")
            holder.input.userText = "Sub"
            compare(field.text, "Sub", "follows the owner's name again")
        }

        function test_comboBoxChoosesAnEntry() {
            var combo = createTemporaryObject(comboComponent, host).combo
            compare(combo.z, 5)
            compare(combo.selectedItem, "AUX None")
            var changed = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'currentIndexChanged' }", combo)
            changed.target = combo
            var dropDown = findChild(combo, "dropDown")
            var list = findChild(combo, "listView")

            mouseClick(combo)
            tryVerify(function() { return dropDown.height > 0 && dropDown.height === list.height })
            var row = list.itemAtIndex(2)
            var p = row.mapToItem(host, row.width / 2, row.height / 2)
            mouseClick(host, p.x, p.y)
            compare(combo.selectedIndex, 2)
            compare(combo.selectedItem, "AUX2")
            compare(changed.count, 1)
            tryCompare(dropDown, "height", 0)

            // The chosen entry again: the list closes, nothing is reported.
            mouseClick(combo)
            tryVerify(function() { return dropDown.height > 0 && dropDown.height === list.height })
            mouseClick(host, p.x, p.y)
            compare(changed.count, 1)
            tryCompare(dropDown, "height", 0)
        }

        function test_comboBoxOwnerSettings() {
            var combo = createTemporaryObject(comboComponent, host).combo
            var changed = createTemporaryQmlObject("import QtTest 1.2; SignalSpy { signalName: 'currentIndexChanged' }", combo)
            changed.target = combo
            combo.selectedIndex = 3
            compare(combo.selectedItem, "AUX3")
            combo.selectedIndex = -1
            compare(combo.selectedItem, "AUX3", "-1 clears nothing")
            compare(changed.count, 1)
            combo.fullyMVC = true
            combo.selectedIndex = 1
            compare(combo.selectedItem, "AUX3")
            compare(changed.count, 2)
            compare(combo.itemPixelSize, fs10)
        }

        function test_textButtonTakesThePanelFontSize() {
            var button = createTemporaryObject(buttonComponent, host).button
            compare(button.buttonFontSize, fs12)
            compare(findChild(button, "idText").font.pointSize, fs12)
        }
    }
}
