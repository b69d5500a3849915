import QtQuick 2.6
import QtQuick.Controls 2.0
import QtTest 1.2
import DvControls 1.0
import "host"

// The firmware page with the real firmware service, a firmware store on loopback and two test
// loudspeakers found on 127.0.147.x: the check downloads the image, the ticked loudspeakers
// take it with progress shown, and a download cut short keeps the image there was.
SetupHost {
    id: host

    loudspeakers: 2

    TestCase {
        name: "FirmwareUpdates"
        when: windowShown

        function child(name) {
            return findChild(firmwareDialog, name)
        }

        function row(index) {
            return findChild(child("idDevices"), "firmwareRow" + index)
        }

        function openPage() {
            spkFirmwareOverlay.open()
            firmwareDialog.visible = true
            tryCompare(spkFirmwareOverlay, "opened", true)
        }

        function closePage() {
            mouseClick(child("firmwareCloseButton"))
            tryCompare(spkFirmwareOverlay, "visible", false)
        }

        function check() {
            mouseClick(child("checkFrmBtn"))
        }

        function initTestCase() {
            verify(host.rig.waitForFound(2), "both test loudspeakers are found")
        }

        // The whole road: no image, check, download, tick both, update with progress, both up
        // to date with the new image; reopening the page meanwhile leaves the update running.
        function test_1_checkDownloadAndUpdateBothLoudspeakers() {
            host.setup.publishFirmware("1.0.2", 6000)
            openPage()
            compare(child("versionTxt").text, "Tarn:               None")
            compare(child("updateBtn").enabled, false)
            tryCompare(child("idDevices"), "count", 2)
            tryVerify(function() { return row(1) !== null })
            compare(findChild(row(0), "checkBtn").visible, false, "no box without an image")

            check()
            tryCompare(tarnFirmware, "storedVersion", "1.0.2", 10000)
            compare(child("versionTxt").text, "Tarn:               1.0.2")
            for (var i = 0; i < 2; ++i) {
                tryVerify(function() { return row(i) !== null })
                compare(findChild(row(i), "installedVersion").text, "1.0.0")
                tryCompare(findChild(row(i), "checkBtn"), "visible", true)
            }
            compare(child("updateBtn").enabled, false, "nothing ticked yet")
            mouseClick(findChild(row(0), "checkBtn"))
            mouseClick(findChild(row(1), "checkBtn"))
            compare(tarnFirmware.checkCount, 2)
            compare(tarnFirmware.status, TarnFirmware.None)
            verify(child("updateBtn").enabled)

            mouseClick(child("updateBtn"))
            compare(tarnFirmware.status, TarnFirmware.Upload)
            compare(child("checkFrmBtn").visible, false)
            tryCompare(tarnFirmware, "showBusyIndicator", true, 10000)
            tryCompare(child("speakerFiemwareUpdateIndicator"), "visible", true)
            tryCompare(findChild(row(0), "progressBar"), "visible", true)

            // Opened again while the loudspeakers take the image: nothing is cancelled.
            spkFirmwareOverlay.close()
            firmwareDialog.visible = false
            openPage()
            compare(tarnFirmware.showBusyIndicator, true)
            compare(tarnFirmware.status, TarnFirmware.Upload)

            tryCompare(tarnFirmware, "showBusyIndicator", false, 30000)
            tryCompare(child("speakerFiemwareUpdateIndicator"), "visible", false)
            for (var r = 0; r < 2; ++r)
                compare(findChild(row(r), "updateState").text, "up to date")
            var models = ["TarnF1", "TarnS1"]
            for (var m = 0; m < models.length; ++m) {
                var status = host.rig.deviceStatus(host.rig.speakerByModel(models[m]))
                verify(status.indexOf("6000 firmware byte(s), 1 upload(s)") > 0, models[m] + ": " + status)
            }
            compare(tarnFirmware.checkCount, 0)
            compare(tarnFirmware.status, TarnFirmware.None)
            compare(child("updateBtn").text, "UPDATE")
            closePage()
        }

        // A new version whose image breaks off on the way: the image there was stays, and the
        // page says the download failed.
        function test_2_aDownloadCutShortKeepsTheOldImage() {
            if (tarnFirmware.storedVersion !== "1.0.2") {
                host.setup.publishFirmware("1.0.2", 6000)
                openPage()
                check()
                tryCompare(tarnFirmware, "storedVersion", "1.0.2", 10000)
                closePage()
            }
            host.setup.publishFirmware("1.0.3", 6000)
            host.setup.cutImageDownloadShort()
            openPage()
            check()
            tryCompare(child("firmwareMessage"), "text", "Problem downloading firmware. Try again.", 10000)
            compare(child("firmwareMessage").visible, true)
            compare(tarnFirmware.status, TarnFirmware.Error)
            compare(tarnFirmware.storedVersion, "1.0.2")
            compare(child("versionTxt").text, "Tarn:               1.0.2")
            compare(tarnFirmware.readFirmwareSettings(), true, "the image kept still matches its digest")
            closePage()
        }

        // What the message line shows each time its text or its visibility changes.
        function watchMessageLine() {
            var watcher = createTemporaryQmlObject(
                        "import QtQuick 2.6; Connections { property var seen: []; ignoreUnknownSignals: true; "
                        + "function onTextChanged() { seen.push([target.text, target.visible]) } "
                        + "function onVisibleChanged() { seen.push([target.text, target.visible]) } }",
                        host)
            watcher.target = child("firmwareMessage")
            return watcher
        }

        // The store offers the image kept on the computer: the page says so, and the line goes
        // away again only once its showing time has passed.
        function test_3_theKeptVersionAgainIsAlreadyUpToDate() {
            host.setup.publishFirmware("1.0.2", 6000)
            if (tarnFirmware.storedVersion !== "1.0.2") {
                openPage()
                check()
                tryCompare(tarnFirmware, "storedVersion", "1.0.2", 10000)
                closePage()
            }
            openPage()
            var line = child("firmwareMessage")
            var watcher = watchMessageLine()
            check()
            tryCompare(line, "text", "Already up to date  ...", 10000)
            tryCompare(line, "visible", false, 10000)
            var arrival = -1
            for (var i = 0; i < watcher.seen.length; ++i) {
                if (watcher.seen[i][0] === "Already up to date  ...") {
                    arrival = i
                    break
                }
            }
            verify(arrival >= 0, JSON.stringify(watcher.seen))
            compare(watcher.seen[arrival][1], true, "shown when it arrives: " + JSON.stringify(watcher.seen))
            compare(watcher.seen.slice(arrival + 1), [["Already up to date  ...", false]],
                    "then hidden once, the text kept")
            compare(tarnFirmware.status, TarnFirmware.None)
            compare(tarnFirmware.storedVersion, "1.0.2")
            closePage()
        }

        // A store that answers "not found": the page says so, the service's retry status is
        // turned back into None at once, and the image kept stays (the run fails on any QML
        // warning, a binding loop included).
        function test_4_aStoreThatAnswersNotFound() {
            var kept = tarnFirmware.storedVersion
            host.setup.withdrawFirmware()
            openPage()
            check()
            tryCompare(child("firmwareMessage"), "text",
                       "The content requested was not found in the remote server. Please contact customer care.",
                       10000)
            tryCompare(tarnFirmware, "status", TarnFirmware.None)
            compare(firmwareDialog.progState, TarnFirmware.None)
            compare(child("firmwareMessage").visible, true)
            compare(tarnFirmware.storedVersion, kept)
            closePage()
        }
    }
}
