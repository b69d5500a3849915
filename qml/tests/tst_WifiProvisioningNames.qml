import QtQuick 2.6
import QtTest 1.2
import "host"
import "../../testsupport/WpaPassPhraseCases.js" as Wpa

// Network names and passwords typed into the Wi-Fi settings reach two test loudspeakers byte
// for byte, as the loudspeakers read the line and their network client counts a WPA2 pass
// phrase, or "Set" says which character or rule it refuses them for and the loudspeakers keep
// the network they had. Leading and trailing blanks are cut from the fields before anything is
// stored or sent.
SetupHost {
    id: host

    loudspeakers: 2
    addressBlock: 158

    TestCase {
        name: "WifiProvisioningNames"
        when: windowShown

        // What the two test loudspeakers read, the one that leads the group last.
        function networks() {
            var read = [host.rig.loudspeakerNetwork(0), host.rig.loudspeakerNetwork(1)]
            return read[0].lead ? [read[1], read[0]] : read
        }
        function sameNetworks(a, b) {
            return JSON.stringify(a) === JSON.stringify(b)
        }

        function initTestCase() {
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")
            // Networking stays up between the cases, so that the loudspeakers stay found.
            host.rig.setProvisioningStopDelayMs(600000)
            lobbySystemListModel.currentSystemTypeIndex = 1
            appSettings.showSpeakerOnBoarding = false
            appSettings.securityType = 2
        }

        function test_namesReachTheLoudspeakersAsTypedOrAreRefused_data() {
            var refused = "The Wi-Fi network was not sent: the "
            return [
                { tag: "plain", name: "Stage", password: "secret-door", sent: ["Stage", "secret-door"] },
                { tag: "blanks inside", name: "Stage Net 5", password: "my pass phrase",
                  sent: ["Stage Net 5", "my pass phrase"] },
                { tag: "blanks around", name: "  Home ", password: " pass word  ", sent: ["Home", "pass word"] },
                { tag: "UTF-8 name", name: "B\u00fchne \u2713 \ud83c\udfb8", password: "pass w0rd",
                  sent: ["B\u00fchne \u2713 \ud83c\udfb8", "pass w0rd"] },
                { tag: "quote", name: "a\"b", password: "pw",
                  refusal: refused + "network name must not contain a double quote (\")." },
                { tag: "backslash", name: "Stage", password: "pass\\word",
                  refusal: refused + "password must not contain a backslash (\\)." },
                { tag: "comma", name: "a,b", password: "pw",
                  refusal: refused + "network name must not contain a comma (,)." },
                { tag: "caret", name: "Stage", password: "a^b^cdefg",
                  refusal: refused + "password must not contain a caret (^)." },
            ].concat(Wpa.wpaPassPhraseCases().map(function(c) {
                // The WPA2 pass phrases, each as the loudspeakers' network client counts it.
                return c.culprit === ""
                        ? { tag: "WPA2: " + c.tag, name: "Stage", password: c.pwd, sent: ["Stage", c.pwd] }
                        : { tag: "WPA2: " + c.tag, name: "Stage", password: c.pwd,
                            refusal: refused + "password " + c.culprit + Wpa.wpaRule() + "." }
            }))
        }

        function test_namesReachTheLoudspeakersAsTypedOrAreRefused(data) {
            var before = networks()
            wapDialog.visible = false
            wapOverlay.open()
            wapDialog.visible = true
            tryCompare(wapOverlay, "opened", true)
            findChild(wapDialog, "ssidField").text = data.name
            findChild(wapDialog, "pwdField").text = data.password
            mouseClick(findChild(wapDialog, "security2"))
            mouseClick(findChild(wapDialog, "setButton"))

            var refusal = findChild(wapDialog, "refusalText")
            if (data.refusal !== undefined) {
                compare(refusal.text, data.refusal)
                verify(refusal.visible)
                verify(wapDialog.visible, "the dialog stays for a correction")
                host.rig.run(300)
                verify(sameNetworks(networks(), before), "the loudspeakers keep their network")
                wapOverlay.close()
                return
            }
            compare(refusal.visible, false)
            compare(appState.wapSSID, data.sent[0])
            compare(appState.wapPwd, data.sent[1])
            var expected = [
                { lead: false, name: data.sent[0], passPhrase: data.sent[1], security: "wpa" },
                { lead: true, name: data.sent[0], passPhrase: data.sent[1], security: "wpa" },
            ]
            tryVerify(function() { return sameNetworks(networks(), expected) }, 10000,
                      "both loudspeakers read " + JSON.stringify(expected) + ", not " + JSON.stringify(networks()))
        }
    }
}
