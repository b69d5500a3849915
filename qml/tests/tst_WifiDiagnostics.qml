import QtQuick 2.6
import QtTest 1.2
import "host"

// The Wi-Fi diagnostics page over the real loudspeaker system model: loudspeakers found
// without a connection keep the figures they last had, so a run shows exactly those.
SetupHost {
    id: host

    TestCase {
        name: "WifiDiagnostics"
        when: windowShown

        function child(name) {
            return findChild(diagdlg, name)
        }

        function cells(row) {
            return [findChild(row, "diagSpeaker").text, findChild(row, "diagMedian").text,
                    findChild(row, "diagMax").text, findChild(row, "diagQuality").text]
        }

        function rows() {
            var list = child("idDiagMessages")
            var found = []
            for (var i = 0; i < list.contentItem.children.length; ++i) {
                var row = list.contentItem.children[i]
                if (row.hasItem !== undefined && row.hasItem)
                    found.push(row)
            }
            found.sort(function(a, b) { return a.y - b.y })
            return found
        }

        function show() {
            wifiDiagOverlay.open()
            diagdlg.visible = true
            tryCompare(wifiDiagOverlay, "opened", true)
        }

        function addLoudspeaker(name, median, maximum) {
            var speaker = host.rig.addProduct("TarnF1")
            speaker.editableName = name
            host.setup.setLatencyFigures(speaker, median, maximum)
            return speaker
        }

        function init() {
            host.rig.reset()
            host.setup.setDiagnosticPeriod(40)
            wifiDiagOverlay.close()
            speakersModel.clearDiagMsgs()
        }

        // The fault this page had: with nobody to measure it ran forever. It ends and says so.
        function test_withoutLoudspeakersTheTestEndsAndSaysSo() {
            show()
            var start = child("startBtn")
            mouseClick(start)
            compare(speakersModel.inDiag, false)
            compare(start.text, "START")
            compare(child("diagprogress").visible, false)
            var notice = child("diagNotice")
            verify(notice.visible)
            verify(notice.text.indexOf("No loudspeaker") === 0, notice.text)
            compare(child("systemMedian").text, "")
        }

        function test_eachLoudspeakerThenTheSystem() {
            addLoudspeaker("Left", 10, 40)
            addLoudspeaker("Right", 15, 90)
            show()
            var start = child("startBtn")
            mouseClick(start)
            compare(start.text, "STOP")
            verify(child("diagprogress").visible)
            compare(child("diagNotice").visible, false)
            tryCompare(speakersModel, "inDiag", false, 5000)
            compare(start.text, "START")
            compare(child("diagprogress").visible, false)
            var shown = rows()
            compare(shown.length, 2)
            compare(cells(shown[0]), ["Left Loudspeaker", "10", "40", "Good"])
            compare(cells(shown[1]), ["Right Loudspeaker", "15", "90", "Good"])
            compare(child("systemMedian").text, "12")
            compare(child("systemMax").text, "90")
            compare(child("systemQuality").text, "Good")

            // Showing the page again starts empty.
            wifiDiagOverlay.close()
            show()
            compare(rows().length, 0)
            compare(child("systemMedian").text, "")
            compare(child("systemQuality").text, "")
        }

        function test_qualityOfTheLargestLatency_data() {
            return [
                { tag: "150", maximum: 150, quality: "Good" },
                { tag: "151", maximum: 151, quality: "Fair" },
                { tag: "300", maximum: 300, quality: "Fair" },
                { tag: "301", maximum: 301, quality: "Poor" },
            ]
        }

        function test_qualityOfTheLargestLatency(data) {
            addLoudspeaker("Sub", 5, data.maximum)
            show()
            mouseClick(child("startBtn"))
            tryCompare(speakersModel, "inDiag", false, 5000)
            compare(cells(rows()[0])[3], data.quality)
            compare(child("systemQuality").text, data.quality)
        }

        // Stopping keeps what was measured and leaves the system figures empty; closing stops.
        function test_stopAndClose() {
            addLoudspeaker("Left", 10, 40)
            addLoudspeaker("Right", 15, 90)
            host.setup.setDiagnosticPeriod(300)
            show()
            var start = child("startBtn")
            mouseClick(start)
            tryVerify(function() { return speakersModel.diagMsgs.length >= 1 }, 5000)
            mouseClick(start)
            compare(speakersModel.inDiag, false)
            compare(start.text, "START")
            compare(rows().length, 1)
            compare(child("systemMedian").text, "")

            mouseClick(start)
            compare(speakersModel.inDiag, true)
            mouseClick(child("diagCloseButton"))
            tryCompare(wifiDiagOverlay, "visible", false)
            compare(speakersModel.inDiag, false)
        }
    }
}
