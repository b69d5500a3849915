import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

TestHost {
    id: host

    property real fs10: 10 * fontFactor
    property int zcombobox: 5
    property QtObject speakersModel: QtObject {
        property var selectedSpeaker: null
    }

    // A loudspeaker as the panel reads it.
    Component {
        id: speakerComponent
        QtObject {
            property string editableName: ""
            property bool inGroup: true
            property int group: QmlEnums.Monitor3
            property int auxPort: 0
            property string fwVersion: ""
            property string ipString: ""
            property string macString: ""
        }
    }

    Component {
        id: editComponent
        SpeakerEdit {
            x: 10
            y: 10
            width: 160
            height: 700
            isMon: true
        }
    }

    TestCase {
        name: "SpeakerEdit"
        when: windowShown

        function init() {
            speakersModel.selectedSpeaker = null
            appState.inMixerMode = false
        }

        function speaker(properties) {
            return createTemporaryObject(speakerComponent, host, properties || {})
        }

        function edit() { return createTemporaryObject(editComponent, host) }

        function column(panel) { return findChild(panel, "speakerInfoColumn") }

        function test_nothingSelectedShowsOnlyTheType() {
            var panel = edit()
            panel.typeStr = ""
            compare(findChild(panel, "typeTxt").text, "")
            verify(!findChild(panel, "nameRect").visible)
            verify(!findChild(panel, "auxBoxRect").visible)
            compare(column(panel).height, 0)
            appState.inMixerMode = true
            verify(!findChild(panel, "auxBoxRect").visible)
        }

        function test_infoBlocksAndColumnHeight_data() {
            return [
                { tag: "firmware only", fw: "1.2.3", ip: "", mac: "", shown: [true, false, false] },
                { tag: "all three", fw: "1.2.3", ip: "127.0.30.4", mac: "00:11:22:33:44:55", shown: [true, true, true] },
                { tag: "address only", fw: "", ip: "127.0.30.4", mac: "", shown: [false, true, false] },
                { tag: "none", fw: "", ip: "", mac: "", shown: [false, false, false] }
            ]
        }

        function test_infoBlocksAndColumnHeight(data) {
            var panel = edit()
            speakersModel.selectedSpeaker = speaker({ fwVersion: data.fw, ipString: data.ip, macString: data.mac })
            var blocks = ["ostrelRect", "idAddress", "idMacAddress"]
            var values = ["fwValue", "ipValue", "macValue"]
            var texts = [data.fw, data.ip, data.mac]
            var count = 0
            for (var i = 0; i < 3; ++i) {
                var block = findChild(panel, blocks[i])
                compare(block.visible, data.shown[i], blocks[i])
                compare(findChild(panel, values[i]).text, texts[i])
                if (data.shown[i])
                    ++count
            }
            var line = 14 * fontFactor
            var child = 2 * line + 0.25 * line
            var spacing = 1.5 * child
            var c = column(panel)
            fuzzyCompare(c.height, child * count + spacing * Math.max(count - 1, 0), 1e-6)
            // The column stands on the bottom margin.
            fuzzyCompare(c.y + c.height, panel.height - 0.06 * panel.height, 1e-6)
        }

        function test_nameShowsOnlyInAGroup_data() {
            return [
                { tag: "named in a group", name: "Stage left", inGroup: true, visible: true, shown: "Stage left", colour: "#657280" },
                { tag: "unnamed in a group", name: "", inGroup: true, visible: true, shown: "NAME", colour: "#646464" },
                { tag: "not in a group", name: "Stage left", inGroup: false, visible: false, shown: "Stage left", colour: "#657280" }
            ]
        }

        function test_nameShowsOnlyInAGroup(data) {
            var panel = edit()
            speakersModel.selectedSpeaker = speaker({ editableName: data.name, inGroup: data.inGroup })
            compare(findChild(panel, "nameRect").visible, data.visible)
            var name = findChild(panel, "nameTxt")
            compare(findChild(name, "idText").text, data.shown)
            verify(Qt.colorEqual(name.color, data.colour))
            // The name is display only: a click starts no editing.
            if (data.visible) {
                mouseClick(name)
                verify(!name.inEditMode)
            }
        }

        function test_auxBoxOnlyForMonitorsInMixerMode_data() {
            return [
                { tag: "monitor 3", group: QmlEnums.Monitor3, shown: true },
                { tag: "monitor 8", group: QmlEnums.Monitor8, shown: true },
                { tag: "left main", group: QmlEnums.LeftMain, shown: false },
                { tag: "right subs", group: QmlEnums.RightSubs, shown: false },
                { tag: "pool", group: QmlEnums.DevicePool, shown: false }
            ]
        }

        function test_auxBoxOnlyForMonitorsInMixerMode(data) {
            var panel = edit()
            var spk = speaker({ group: data.group, auxPort: 2 })
            speakersModel.selectedSpeaker = spk
            var box = findChild(panel, "auxBoxRect")
            verify(!box.visible)
            appState.inMixerMode = true
            compare(box.visible, data.shown)
            if (data.shown)
                compare(findChild(panel, "auxCombo").selectedIndex, 2)
            compare(spk.auxPort, 2)
        }

        function test_auxChoiceWritesThePortOfTheSelectedLoudspeaker() {
            var panel = edit()
            var first = speaker({ auxPort: 2 })
            var second = speaker({ auxPort: 4 })
            appState.inMixerMode = true
            speakersModel.selectedSpeaker = first
            var combo = findChild(panel, "auxCombo")
            compare(combo.selectedIndex, 2)
            // Pick "AUX3" from the list.
            mouseClick(findChild(combo, "chosenItem"))
            var list = findChild(combo, "listView")
            tryVerify(function() { return list.count === 5 })
            combo.selectedIndex = 3
            compare(first.auxPort, 3)
            compare(combo.selectedItem, "AUX3")

            // Moving the selection shows the other's number and leaves the first one's alone.
            speakersModel.selectedSpeaker = second
            compare(combo.selectedIndex, 4)
            compare(combo.selectedItem, "AUX4")
            compare(second.auxPort, 4)
            compare(first.auxPort, 3)

            // Clearing the selection writes nothing.
            speakersModel.selectedSpeaker = null
            compare(combo.selectedIndex, -1)
            compare(first.auxPort, 3)
            compare(second.auxPort, 4)
        }
    }
}
