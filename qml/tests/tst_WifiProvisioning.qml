import QtQuick 2.6
import QtTest 1.2
import "host"

// "Set" in the Wi-Fi settings with two test loudspeakers found: both keep the network (the
// first found as the group's lead), although the application lets them go right after the send
// to find them again on the new network, and the result page follows.
SetupHost {
    id: host

    loudspeakers: 2
    addressBlock: 157

    TestCase {
        name: "WifiProvisioning"
        when: windowShown

        readonly property string path: "Node/Back Panel/WiFiProvisioning"

        // What the two test loudspeakers themselves hold, in sorted order: which of them is
        // found first is up to discovery.
        function held() {
            return [host.rig.loudspeakerValue(0, path), host.rig.loudspeakerValue(1, path)].sort()
        }

        function test_bothLoudspeakersKeepTheNetworkAndTheResultPageShows() {
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")
            var before = held()
            compare(before.length, 2)
            verify(before[0] !== "" && before[0] === before[1], "both answer: " + before)

            lobbySystemListModel.currentSystemTypeIndex = 0
            appSettings.showSpeakerOnBoarding = false
            wapOverlay.open()
            wapDialog.visible = true
            tryCompare(wapOverlay, "opened", true)
            findChild(wapDialog, "ssidField").text = " B\u00fchne Nord "
            findChild(wapDialog, "pwdField").text = "pass word"
            mouseClick(findChild(wapDialog, "security2"))
            mouseClick(findChild(wapDialog, "setButton"))

            compare(appState.apModeSearch, false, "the search ends once the settings are sent")
            compare(wapDialog.visible, false)
            compare(wapDialog3.visible, true, "a loudspeaker-only system goes on to the result page")
            fuzzyCompare(wapOverlay.height, 700 * scaleFactor, 1e-6)
            compare(findChild(wapDialog3, "reportText").visible, false, "every loudspeaker was reached")

            var plain = "B\u00fchne Nord,pass word,wpa"
            tryVerify(function() {
                var values = held()
                return values[0] === plain && values[1] === plain + ",1"
            }, 10000, "one loudspeaker leads the group, the other takes the network only")
            // Networking goes down to find the loudspeakers again on their new network; what
            // they took stays with them.
            tryCompare(foundSpeakers, "count", 0, 10000)
            compare(held(), [plain, plain + ",1"])
            compare(wapDialog3.visible, true)

            mouseClick(findChild(wapDialog3, "doneButton"))
            tryCompare(wapOverlay, "visible", false)
            compare(wapDialog3.visible, false)
        }
    }
}
