import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "host"
import "../../testsupport/WpaPassPhraseCases.js" as Wpa

// The older Wi-Fi set-up pages 1 and 2, the provisioning-type page and the system set-up
// guide, on the real application state and loudspeaker system (offline loudspeakers only).
OlderAppScreensHost {
    id: host

    TestCase {
        name: "OlderAppScreensWifi"
        when: windowShown

        function hideAll() {
            var pages = [onBoardWifi1, onBoardWifi2, wapDialog, wapDialog2, wapDialog3, onboardConnect,
                         onBoardSystemSetup, onBoardWifi3]
            for (var i = 0; i < pages.length; ++i)
                pages[i].visible = false
        }

        function init() {
            host.rig.reset()
            hideAll()
            host.onBoarding = true
            host.inUserGuide = false
            onBoardWifi1.pageNo = 1
            onBoardSystemSetup.pageNum = 0
            wapDialog2.groupProv = true
        }

        function cleanup() {
            hideAll()
            appState.findAPModeSpeaker(false)
        }

        function test_provisioningWithoutLoudspeakers() {
            wapDialog2.visible = true
            var submit = findChild(wapDialog2, "submitBtn")
            compare(foundSpeakers.count, 0)
            compare(submit.enabled, false)
            compare(String(submit.backgroundRect.color), "#9b9b9b")
            mouseClick(submit)
            compare(wapDialog3.visible, false)
            host.rig.addProduct("TarnF1")
            compare(submit.enabled, true)
            compare(String(submit.backgroundRect.color), "#095571")
            host.rig.reset()
            compare(submit.enabled, false, "the found list emptied")
        }

        function test_submitSendsAndShowsTheFinalPage() {
            host.rig.addProduct("TarnF1")
            wapDialog2.visible = true
            mouseClick(findChild(wapDialog2, "submitBtn"))
            compare(wapDialog3.visible, true)
            compare(wapDialog2.visible, true, "the page does not hide itself")
        }

        // SUBMIT sends the network the application state holds by the same rule as the newer
        // form: a WPA2 pass phrase outside it is refused on the final page, naming the character
        // or the length and the rule; one within it goes to the found loudspeaker (here one with
        // no connection, which the page names instead).
        function test_submitRefusesAWpa2PassPhraseOutsideItsRule_data() {
            return Wpa.wpaPassPhraseCases()
        }

        function test_submitRefusesAWpa2PassPhraseOutsideItsRule(data) {
            host.rig.addProduct("TarnF1")
            appState.wapSSID = "Stage"
            appState.wapPwd = data.pwd
            appState.wapSecurity = 2
            wapDialog2.visible = true
            mouseClick(findChild(wapDialog2, "submitBtn"))
            compare(wapDialog3.visible, true)
            var report = findChild(wapDialog3, "reportText")
            verify(report.visible)
            if (data.culprit === "")
                compare(report.text, "The Wi-Fi network was not sent to: TarnF1.")
            else
                compare(report.text, "The Wi-Fi network was not sent: the password " + data.culprit + Wpa.wpaRule() + ".")
            appState.wapSecurity = 0
        }

        function test_exactlyOneTypeIsMarked() {
            wapDialog2.visible = true
            var single = findChild(wapDialog2, "singleBtn")
            var group = findChild(wapDialog2, "groupBtn")
            mouseClick(group)
            compare(wapDialog2.groupProv, true)
            mouseClick(single)
            compare(wapDialog2.groupProv, false)
            compare(single.isChecked, true)
            compare(group.isChecked, false)
            mouseClick(group)
            compare(wapDialog2.groupProv, true)
            compare([single.isChecked, group.isChecked], [false, true])
        }

        function test_accessPointSearchFollowsTheFirstPage() {
            appState.findAPModeSpeaker(false)
            wapDialog2.visible = true
            compare(appState.apModeSearch, false, "the first page is hidden: no search")
            wapDialog2.visible = false
            wapDialog.visible = true
            wapDialog2.visible = true
            compare(appState.apModeSearch, true)
        }

        function test_previousReturnsToTheFirstPage() {
            wapDialog2.visible = true
            mouseClick(findChild(wapDialog2, "cancelBtn"))
            compare(wapDialog2.visible, false)
            compare(wapDialog.visible, true)
        }

        function test_wifiPagesWalkThroughTheFlow() {
            onBoardWifi1.visible = true
            compare(findChild(onBoardWifi1, "skipBtn").visible, true)
            compare(findChild(onBoardWifi1, "subtitle").visible, true)
            mouseClick(findChild(onBoardWifi1, "nextBtn"))
            compare(onBoardWifi1.pageNo, 2)
            compare(findChild(onBoardWifi1, "skipBtn").visible, false)
            compare(findChild(onBoardWifi1, "connectInstructions").visible, true)
            mouseClick(findChild(onBoardWifi1, "nextBtn"))
            compare(onBoardWifi1.visible, false)
            compare(onBoardWifi2.visible, true)
            compare(onBoardWifi1.pageNo, 2)
            mouseClick(findChild(onBoardWifi2, "backBtn"))
            compare(onBoardWifi2.visible, false)
            compare(onBoardWifi1.visible, true)
            compare(onBoardWifi1.pageNo, 2, "back on the CONNECT step")
            mouseClick(findChild(onBoardWifi1, "backBtn"))
            compare(onBoardWifi1.pageNo, 1)
            mouseClick(findChild(onBoardWifi1, "nextBtn"))
            mouseClick(findChild(onBoardWifi1, "nextBtn"))
            mouseClick(findChild(onBoardWifi2, "nextBtn"))
            compare(onBoardWifi2.visible, false)
            compare(wapDialog.visible, true)
        }

        function test_backOnTheWelcomeStep_data() {
            return [
                { tag: "in the first-use flow", onBoarding: true, connectShown: true },
                { tag: "outside it", onBoarding: false, connectShown: false }
            ]
        }

        function test_backOnTheWelcomeStep(data) {
            host.onBoarding = data.onBoarding
            onBoardWifi1.visible = true
            mouseClick(findChild(onBoardWifi1, "backBtn"))
            compare(onBoardWifi1.visible, false)
            compare(onboardConnect.visible, data.connectShown)
        }

        function test_skipEndsTheFlow() {
            onBoardWifi1.visible = true
            mouseClick(findChild(onBoardWifi1, "skipBtn"))
            compare(onBoardWifi1.visible, false)
            compare(host.onBoarding, false)
            compare(onBoardWifi2.visible, false)
            compare(onboardConnect.visible, false)
        }

        function test_guidePages() {
            onBoardSystemSetup.visible = true
            var text = findChild(onBoardSystemSetup, "txt1")
            var picture = findChild(onBoardSystemSetup, "picture")
            compare(text.text, "Select each found loudspeaker and add it to the appropriate group:")
            compare(picture.status, Image.Ready)
            for (var page = 1; page <= 5; ++page) {
                mouseClick(findChild(onBoardSystemSetup, "nextBtn"))
                compare(onBoardSystemSetup.pageNum, page)
                compare(picture.source, Qt.resolvedUrl("qrc:/View/images/SystemSetup" + (page + 1) + ".jpg"))
                tryCompare(picture, "status", Image.Ready)
            }
            compare(text.text, "When you select an individual monitor you can adjust EQ and change its settings:")
            compare(findChild(onBoardSystemSetup, "nextBtn").visible, false)
            mouseClick(findChild(onBoardSystemSetup, "backBtn"))
            compare(onBoardSystemSetup.pageNum, 4)
            mouseClick(findChild(onBoardSystemSetup, "finishBtn"))
            compare(onBoardSystemSetup.visible, false)
            compare(onBoardSystemSetup.pageNum, 0)
            compare(host.onBoarding, false)
        }

        function test_guideBackOnTheFirstPage() {
            onBoardSystemSetup.visible = true
            mouseClick(findChild(onBoardSystemSetup, "backBtn"))
            compare(onBoardWifi3.visible, true)
            compare(onBoardSystemSetup.visible, false)
            compare(onBoardSystemSetup.pageNum, 0)
        }

        function test_guideFromTheUserGuideEntry() {
            host.inUserGuide = true
            onBoardSystemSetup.visible = true
            compare(findChild(onBoardSystemSetup, "backBtn").visible, false)
            mouseClick(findChild(onBoardSystemSetup, "nextBtn"))
            compare(findChild(onBoardSystemSetup, "backBtn").visible, true)
            mouseClick(findChild(onBoardSystemSetup, "finishBtn"))
            compare(host.inUserGuide, false)
        }

        function test_guideOutsideItsPages() {
            onBoardSystemSetup.visible = true
            onBoardSystemSetup.pageNum = 7
            compare(findChild(onBoardSystemSetup, "txt1").text, "")
            compare(findChild(onBoardSystemSetup, "picture").source, Qt.resolvedUrl(""))
            compare(findChild(onBoardSystemSetup, "nextBtn").visible, false)
            mouseClick(findChild(onBoardSystemSetup, "backBtn"))
            compare(onBoardSystemSetup.pageNum, 6)
        }
    }
}
