import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "host"

// The older automatic firmware dialog with the real firmware service and a firmware store on
// loopback; the found loudspeakers are offline ones, which no update can reach.
OlderAppScreensHost {
    id: host

    TestCase {
        name: "OlderAppScreensFirmware"
        when: windowShown

        function child(name) { return findChild(firmwareDialog, name) }

        function openDialog() {
            firmwareOverlay.open()
            tryCompare(firmwareOverlay, "opened", true)
            tryCompare(child("firmwarePanel"), "visible", true)
        }

        function init() {
            host.rig.reset()
            tarnFirmware.cancelled()
        }

        function cleanup() {
            firmwareOverlay.close()
            tryCompare(firmwareOverlay, "visible", false)
        }

        function test_1_noStoredVersion() {
            host.setup.forgetStoredFirmware()
            host.rig.addProduct("TarnF1")
            openDialog()
            compare(child("versionTxt").text, "Stored Version:  None")
            compare(child("updateBtn").visible, false)
            compare(child("instrTxt").visible, true)
            compare(child("instrTxt").text, firmwareDialog.defMsg)
            compare(child("checkBtn").buttonUp, false, "idle: the pressed look")
        }

        function test_2_aFailedDownloadSaysSo() {
            host.setup.forgetStoredFirmware()
            host.setup.publishFirmware("1.0.2", 6000)
            host.setup.cutImageDownloadShort()
            openDialog()
            mouseClick(child("checkBtn"))
            tryCompare(child("idMessage"), "text", "Problem downloading firmware. Try again.", 10000)
            compare(child("idMessage").visible, true)
            compare(child("instrTxt").visible, false)
            compare(child("versionTxt").text, "Stored Version:  None")
        }

        function test_3_checkDownloadsAndAnUnreachableUpdateIsReported() {
            host.setup.publishFirmware("1.0.3", 3000)
            var speaker = host.rig.addProduct("TarnF1")
            openDialog()
            mouseClick(child("checkBtn"))
            tryCompare(tarnFirmware, "storedVersion", "1.0.3", 10000)
            compare(child("versionTxt").text, "Stored Version:  1.0.3")
            // The finished download is not shown as still running.
            compare(tarnFirmware.status, TarnFirmware.None)
            compare(child("dlprogress").visible, false)
            compare(child("updateBtn").visible, true)
            compare(child("updateBtn").buttonText, "UPDATE SPEAKERS")
            mouseClick(child("updateBtn"))
            tryCompare(child("idDeviceMessages"), "count", 1)
            compare(tarnFirmware.deviceMessages[0], "Unable to establish link for " + speaker.name)
            compare(firmwareDialog.progText, "UNABLE TO COMPLETE FIRWARE UPLOAD")
            tryCompare(tarnFirmware, "status", TarnFirmware.None)
            compare(child("updateBtn").buttonText, "UPDATE SPEAKERS")
            compare(child("idMessage").text, "")
        }

        function test_4_whatEachStateShows_data() {
            return [
                { tag: "Download", state: TarnFirmware.Download, done: true, update: false, busy: true,
                  progText: "DOWNLOADING... PLEASE WAIT" },
                { tag: "Upload", state: TarnFirmware.Upload, done: false, update: true, busy: true,
                  progText: "CHECKING SPEAKER FIRMWARE VERSION..." },
                { tag: "Error", state: TarnFirmware.Error, done: true, update: true, busy: false }
            ]
        }

        function test_4_whatEachStateShows(data) {
            host.rig.addProduct("TarnF1")
            openDialog()
            verify(tarnFirmware.storedVersion !== "")
            tarnFirmware.status = data.state
            compare(child("cancelBtn").visible, data.done)
            compare(child("checkBtn").visible, data.done)
            compare(child("updateBtn").visible, data.update)
            compare(child("dlprogress").visible, data.busy)
            if (data.progText)
                compare(findChild(child("dlprogress"), "progText").text, data.progText)
            tarnFirmware.cancelled()
        }

        function test_4_whileUploadingOnlyCancelIsOffered() {
            host.rig.addProduct("TarnF1")
            openDialog()
            verify(tarnFirmware.storedVersion !== "")
            tarnFirmware.status = TarnFirmware.Upload
            compare(child("cancelBtn").visible, false)
            compare(child("checkBtn").visible, false)
            compare(child("dlprogress").visible, true)
            compare(findChild(child("dlprogress"), "progText").text, "CHECKING SPEAKER FIRMWARE VERSION...")
            mouseClick(child("updateBtn"))
            compare(tarnFirmware.status, TarnFirmware.None)
            compare(child("cancelBtn").visible, true)
            compare(child("dlprogress").visible, false)
        }

        function test_5_checkWhileBusyOnlyClearsMessages() {
            openDialog()
            tarnFirmware.status = TarnFirmware.Error
            mouseClick(child("checkBtn"))
            compare(tarnFirmware.status, TarnFirmware.Error, "no new check")
            compare(child("checkBtn").buttonUp, true)
        }

        function test_6_doneClosesTheDialog() {
            openDialog()
            tarnFirmware.status = TarnFirmware.Error
            mouseClick(child("cancelBtn"))
            compare(child("firmwarePanel").visible, false)
            tryCompare(firmwareOverlay, "visible", false)
            compare(tarnFirmware.status, TarnFirmware.None)
        }
    }
}
