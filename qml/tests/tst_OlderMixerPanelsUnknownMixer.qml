import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/panels"
import "host"

// The older device and aux panels while no mixer type is known (no inputs, no aux buses):
// they draw no sockets and no strips, and no row takes a negative width.
OlderMixerPanelsHost {
    id: host

    linked: false
    width: 1024
    height: 768

    mixerModel: QtObject {
        readonly property int numInputs: 0
        readonly property int numAux: 0
        function inputLabel(i) { return "" }
        function auxMaster(i) { return null }
    }

    Component {
        id: deviceComponent
        Item { width: 1000; height: 700; property alias panel: panel; MixerDevicePanel { id: panel } }
    }
    Component {
        id: auxesComponent
        Item { width: 1000; height: 700; property alias panel: panel; AuxesPanel { id: panel } }
    }

    TestCase {
        name: "OlderMixerPanelsUnknownMixer"
        when: windowShown

        function test_deviceShowsNoSockets() {
            var panel = createTemporaryObject(deviceComponent, host).panel
            var names = ["firstRowJacks", "secondRowComboJacks", "lineJacks", "auxJacks"]
            for (var i = 0; i < names.length; ++i)
                compare(findChild(panel, names[i]).count, 0, names[i])
            var rows = ["inputJacks1", "inputJacks2", "auxJacksRect"]
            for (i = 0; i < rows.length; ++i)
                compare(findChild(panel, rows[i]).width, 0, rows[i])
            verify(findChild(panel, "leftmains").isSelected)
        }

        function test_auxesShowNoPairs() {
            var panel = createTemporaryObject(auxesComponent, host).panel
            compare(findChild(panel, "pairs").count, 0)
            compare(findChild(panel, "channels").width, 0)
        }
    }
}
