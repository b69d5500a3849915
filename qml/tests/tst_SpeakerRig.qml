import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "host"

// The rig's own checks without a network: the real system model with its six products, offline
// loudspeakers in the found list, placed as a drop places them, and the panel's helpers the host
// publishes.
SpeakerHost {
    id: host

    TestCase {
        name: "SpeakerRigOffline"
        when: windowShown

        function cleanup() {
            host.rig.reset()
        }

        function test_productsAndFoundList() {
            compare(speakerProducts.rowCount(), 6)
            compare(foundSpeakers.rowCount(), 0)
            var sub = host.rig.addProduct("TarnS1")
            verify(sub !== null)
            compare(sub.modelName, "TarnS1")
            compare(sub.name, "TarnS1")
            compare(foundSpeakers.rowCount(), 1)
            compare(host.rig.speakerByName("TarnS1"), sub)
            compare(host.rig.addProduct("NoSuchModel"), null)
            // Found loudspeakers switch the found panel to the found list (the window does so).
            appState.devPanelState = AppState.Found
            verify(host.showingFound)
        }

        function test_placeInGroup_data() {
            return [
                {tag: "found sub, left subwoofers", model: "TarnS1", found: true, group: QmlEnums.LeftSubs},
                {tag: "found full-range, right main", model: "TarnF2", found: true, group: QmlEnums.RightMain},
                {tag: "product into monitor 3", model: "TarnF1", found: false, group: QmlEnums.Monitor3}
            ]
        }

        function test_placeInGroup(data) {
            var source = data.found ? host.rig.addProduct(data.model) : host.rig.speakerByName(data.model)
            verify(source !== null)
            var placed = host.rig.placeInGroup(source, data.group)
            verify(placed !== null)
            compare(placed.group, data.group)
            compare(placed.inGroup, true)
            compare(placed === source, data.found)
            compare(venueDevices.rowCount(), 1)
        }

        function test_fullGroupRefuses() {
            for (var i = 0; i < 2; ++i)
                verify(host.rig.placeInGroup(host.rig.addProduct("TarnS2"), QmlEnums.RightSubs) !== null)
            compare(host.rig.placeInGroup(host.rig.addProduct("TarnS2"), QmlEnums.RightSubs), null)
            compare(subsRightGroupModel.count, 2)
            compare(host.rig.placeInGroup(host.rig.addProduct("TarnS2"), QmlEnums.SystemGroup), null)
        }
    }
}
