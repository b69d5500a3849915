import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml"
import "host"

// The system-information window on the real system information, with a test loudspeaker found
// on 127.0.148.x: its devices, a device's state variables, and a value edited in place
// reaching the loudspeaker.
OlderAppScreensHost {
    id: host

    loudspeakers: 1
    designs: ["TarnF1"]

    Component {
        id: windowComponent
        TraveskProperties {}
    }

    TestCase {
        name: "OlderAppScreensDevices"
        when: windowShown

        property var infoWindow: null

        function rowOf(list, role, pattern) {
            for (var i = 0; i < list.rowCount; ++i) {
                var item = list.model[i]
                if (item && String(item[role]).match(pattern))
                    return i
            }
            return -1
        }

        function initTestCase() {
            verify(host.rig.waitForFound(1), "the test loudspeaker is found")
        }

        function init() {
            infoWindow = createTemporaryObject(windowComponent, host)
            infoWindow.visible = true
            waitForRendering(infoWindow.contentItem)
        }

        function test_devicesAndTheirStateVariables() {
            var devices = findChild(infoWindow.contentItem, "deviceList")
            var group = findChild(infoWindow.contentItem, "propertiesGroup")
            var properties = findChild(infoWindow.contentItem, "propertyList")
            verify(devices.rowCount > 0)
            compare(group.enabled, false, "no device chosen yet")
            var row = rowOf(devices, "name", /TarnF1/)
            verify(row >= 0, "the found loudspeaker's device is listed")
            devices.clicked(row)
            compare(group.enabled, true)
            verify(properties.rowCount > 0)
            compare(properties.selectedItem, null)
        }

        function test_aWriteableValueIsEditedInPlace() {
            var devices = findChild(infoWindow.contentItem, "deviceList")
            var properties = findChild(infoWindow.contentItem, "propertyList")
            devices.clicked(rowOf(devices, "name", /TarnF1/))
            var row = rowOf(properties, "path", /Output Gain.*Channel_1_Gain$/)
            verify(row >= 0, "the loudspeaker's gain is listed")
            properties.selection.select(row)
            properties.clicked(row)
            verify(properties.selectedItem.isWriteable)
            var editor = null
            tryVerify(function() {
                editor = findChild(properties, "valueEditor")
                return editor !== null
            })
            var speaker = host.rig.speakerByModel("TarnF1")
            // Values reach the loudspeakers in live mode.
            speakersModel.setEditSpeakers(false)
            editor.text = "-6"
            editor.accepted()
            compare(properties.selectedItem, null, "every cell is read-only again")
            verify(host.rig.waitForDeviceValue(speaker, "Node/Output Gain/Channel_1_Gain", "-6"))
        }
    }
}
