import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The older device panel of a twenty-input, eight-aux mixer connected to the fake mixer: the
// sockets' numbers, positions and labels, and the independent input and output selections.
OlderMixerPanelsHost {
    id: host

    mixerType: "rivoc"
    width: 1024
    height: 768

    Component {
        id: deviceComponent
        Item { x: 0; y: 0; width: 1000; height: 700; property alias panel: panel; MixerDevicePanel { id: panel } }
    }

    TestCase {
        name: "OlderMixerPanelsDevice"
        when: windowShown

        property var panel: null

        function jacks(repeaterName) {
            var repeater = findChild(panel, repeaterName)
            var list = []
            for (var i = 0; i < repeater.count; ++i)
                list.push(repeater.itemAt(i))
            return list
        }

        function initTestCase() {
            verify(host.rig.waitForConnection(5000))
            compare(mixerModel.numInputs, 20)
        }

        function init() {
            panel = createTemporaryObject(deviceComponent, host).panel
            waitForRendering(panel)
        }

        function test_socketsOfTwentyInputs() {
            var first = jacks("firstRowJacks")
            var combo = jacks("secondRowComboJacks")
            var line = jacks("lineJacks")
            compare(first.map(function(j) { return j.number }), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])
            compare(combo.map(function(j) { return j.number }), [11, 12, 13, 14, 15, 16])
            compare(line.map(function(j) { return j.number }), [17, 18, 19, 20])
            verify(combo.every(function(j) { return j.isCombo }))
            verify(line.every(function(j) { return !j.isCombo }))
            var socket11 = combo[0]
            compare(socket11.label, mixerModel.inputLabel(10))
            compare(findChild(panel, "inputJacks2").width, findChild(panel, "inputJacks1").width)
            mouseClick(socket11)
            compare(panel.selectedInput, 10)
            verify(socket11.isSelected)
            verify(!first[0].isSelected)
        }

        function test_outputsSelectIndependently() {
            var aux = jacks("auxJacks")
            compare(aux.length, 8)
            compare(aux[0].number, 1)
            compare(aux[0].label, mixerModel.auxMaster(0).userName)
            verify(findChild(panel, "leftmains").isSelected)
            mouseClick(jacks("firstRowJacks")[3])
            compare(panel.selectedInput, 3)
            mouseClick(aux[0])
            compare(panel.selectedOutput, 2)
            verify(aux[0].isSelected)
            verify(!findChild(panel, "leftmains").isSelected)
            compare(panel.selectedInput, 3)
            mouseClick(findChild(panel, "rightmains"))
            compare(panel.selectedOutput, 1)
            verify(!aux[0].isSelected)
            // A position outside the mixer's inputs highlights none.
            panel.selectedInput = 20
            var all = jacks("firstRowJacks").concat(jacks("secondRowComboJacks"), jacks("lineJacks"))
            verify(all.every(function(j) { return !j.isSelected }))
        }
    }
}
