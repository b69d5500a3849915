import QtQuick 2.6
import QtTest 1.2
import "qrc:///Components"
import "host"

// The master panel with its main mix and aux master strips on the real mixer model of a
// four-aux mixer (offline: the rig records what the models hand to the link): the MIX and AUX
// buttons and the aux list drive aux-send mode and the selected bus, the master mute changes
// only its own bit of the mute mask, the faders write while held and once more on release,
// and the mixer's values move the controls without anything being sent back.
MasterSectionHost {
    id: host

    width: 400
    height: 900

    Component {
        id: panelComponent
        MasterPanel {
            x: 200
            height: 880
        }
    }

    TestCase {
        name: "MasterPanel"
        when: windowShown

        property var panel: null

        function child(name) {
            var item = findChild(panel, name)
            verify(item, name)
            return item
        }

        function auxEntry(index) {
            var list = child("auxListView")
            for (var i = 0; i < list.contentItem.children.length; ++i) {
                var entry = list.contentItem.children[i]
                if (entry.objectName === "auxEntry" + index)
                    return entry
            }
            return null
        }

        // Drags a vertical fader from its handle to a fraction of its height and lets go.
        function dragFader(fader, toFraction, release) {
            var x = fader.width / 2
            var handleY = (1 - fader.position) * fader.height
            mousePress(fader, x, handleY)
            mouseMove(fader, x, handleY + 5)
            mouseMove(fader, x, (1 - toFraction) * fader.height)
            if (release !== false)
                mouseRelease(fader, x, (1 - toFraction) * fader.height)
        }

        // A disconnect forgets the mixer's type, and with it the inputs: back as the rig's.
        function reconnect() {
            mixerModel.isDisconnected = false
            mixerModel.rivoModelString = host.mixerType
            host.rig.takeLines()
        }

        function init() {
            reconnect()
            mixerModel.isDisconnected = true
            host.rig.mixerSays("SETD^mgmask^0")
            mixerModel.auxSendMode = false
            appState.inMixerMode = true
            host.lobbySystemListModel.currentSystemType = ""
            host.onBoardingWizard.shownSteps = []
            host.onBoardingWizard.calls = []
            host.appAnalytics.calls = []
            panel = createTemporaryObject(panelComponent, host)
            verify(panel)
            panel.expanded = true
            waitForRendering(panel)
            host.rig.takeLines()
        }

        function test_aFourAuxMixerListsA1ToA4AndAuxChoosesTheListedBus() {
            compare(masterAux.auxNameList, ["A1", "A2", "A3", "A4"])
            mouseClick(child("auxButton"))
            compare(child("auxButton").checked, true, "AUX lights")
            compare(child("mixButton").checked, false)
            var list = child("auxListView")
            compare(list.count, 4)
            compare(list.currentIndex, 0)
            mouseClick(auxEntry(2))
            compare(mixerModel.selectedAuxIndex, 2)
            mouseClick(child("mixButton"))
            compare(mixerModel.auxSendMode, false)
            compare(child("mixButton").checked, true, "MIX lights again")
            compare(child("auxButton").checked, false)
            // Chosen in MIX mode, the bus is taken when AUX is pressed.
            mixerModel.auxSendMode = true
            compare(panel.auxMode, true)
            compare(mixerModel.selectedAuxIndex, 2)
            compare(child("auxPanel").auxIndex, 2)
            verify(child("auxPanel").visible)
            verify(!child("mxPanel").visible)
            // The arrow steps down and stops at the last bus.
            mouseClick(child("downArrBtn"))
            mouseClick(child("downArrBtn"))
            compare(list.currentIndex, 3)
            compare(mixerModel.selectedAuxIndex, 3)
            compare(host.rig.takeLines(), [])
        }

        // Collapsed, the panel holds neither strip. Each is made the first time it shows and
        // then kept; the aux strip made late follows the bus chosen before it was made.
        function test_stripsAreMadeWhenFirstShown() {
            var collapsed = createTemporaryObject(panelComponent, host)
            compare(findChild(collapsed, "mxPanel"), null)
            compare(findChild(collapsed, "auxPanel"), null)
            mixerModel.auxSendMode = true
            findChild(collapsed, "auxListView").currentIndex = 2
            host.rig.mixerSays("SETD^a.2.mix^0.25")
            compare(findChild(collapsed, "auxPanel"), null, "no strip while collapsed")

            collapsed.expanded = true
            var aux = findChild(collapsed, "auxPanel")
            verify(aux, "expanding in aux mode makes the aux strip")
            verify(aux.visible)
            compare(aux.auxIndex, 2)
            fuzzyCompare(findChild(aux, "masterAuxFaderCtrl").value, 0.25, 1e-6)
            compare(findChild(collapsed, "mxPanel"), null, "the mix strip waits until shown")

            mixerModel.auxSendMode = false
            var mx = findChild(collapsed, "mxPanel")
            verify(mx, "MIX makes the mix strip")
            verify(mx.visible)
            verify(!aux.visible)
            mixerModel.auxSendMode = true
            compare(findChild(collapsed, "auxPanel"), aux, "the aux strip is kept")
            verify(aux.visible)
            verify(!mx.visible)
            compare(host.rig.takeLines(), [])
        }

        function test_theMasterMuteChangesOnlyItsOwnBitOfTheMask() {
            var mute = child("masterMuteBtn")
            mouseClick(mute)
            mouseClick(mute)
            compare(host.rig.takeLines(), ["SETD^mgmask^8388608", "SETD^mgmask^0"])

            // The mixer's mask moves the button and nothing goes back.
            host.rig.mixerSays("SETD^mgmask^8388608")
            verify(mute.checked)
            compare(mute.backgroundImage.source, "qrc:///Icons/MuteOFFIcon.png")
            host.rig.mixerSays("SETD^mgmask^0")
            verify(!mute.checked)
            compare(host.rig.takeLines(), [])

            // Another mute group's bit is kept.
            host.rig.mixerSays("SETD^mgmask^1")
            mouseClick(mute)
            compare(host.rig.takeLines(), ["SETD^mgmask^8388609"])
            mouseClick(mute)
            compare(host.rig.takeLines(), ["SETD^mgmask^1"])
        }

        function test_theMasterFaderWritesWhileHeldAndOnceMoreOnRelease() {
            var fader = child("masterFaderCtrl")
            dragFader(fader, 0.7, false)
            // Held: the mixer's level does not move it.
            mixerModel.masterChModel.setGain(0.2, true)
            verify(Math.abs(fader.value - 0.2) > 0.1)
            var released = fader.position
            mouseRelease(fader, fader.width / 2, (1 - 0.7) * fader.height)
            var lines = host.rig.takeLines()
            verify(lines.length >= 1, lines)
            compare(lines[lines.length - 1], "SETD^m.mix^" + Number(released.toPrecision(6)))
            compare(mixerModel.masterChModel.gain, released)
            // Let go: the mixer's level moves it and nothing is sent back.
            host.rig.mixerSays("SETD^m.mix^0.25")
            tryCompare(fader, "value", 0.25)
            wait(80)
            compare(host.rig.takeLines(), [])
        }

        function test_theAuxStripFollowsTheChosenBusAndSendsOnlyTheUsersChanges() {
            mouseClick(child("auxButton"))
            mouseClick(auxEntry(1))
            host.rig.mixerSays("SETD^a.1.mute^1")
            host.rig.mixerSays("SETD^a.1.mix^0.6")
            var mute = child("auxMuteBtn")
            var fader = child("masterAuxFaderCtrl")
            verify(mute.checked)
            tryCompare(fader, "value", 0.6)
            mouseClick(auxEntry(0))
            verify(!mute.checked)
            compare(host.rig.takeLines(), [])

            mouseClick(mute)
            mouseClick(mute)
            mouseClick(child("auxSoloBtn"))
            compare(host.rig.takeLines(), ["SETD^a.0.mute^1", "SETD^a.0.mute^0", "SETD^a.0.solo^1"])

            dragFader(fader, 0.4)
            var lines = host.rig.takeLines()
            verify(lines.length >= 1, lines)
            compare(lines[lines.length - 1], "SETD^a.0.mix^" + Number(fader.position.toPrecision(6)))
        }

        function test_theMetersStayAtZeroWithoutALiveMixer() {
            mixerModel.masterChModel.vuPostFaderL = 0.8
            compare(mixerModel.isDisconnected, true)
            compare(child("meterOnLeft").level, 0)
            mixerModel.isDisconnected = false
            compare(child("meterOnLeft").level, 0.8)
            mixerModel.isDisconnected = true
        }

        // Folded away, the mix panel's meters stand still; unfolded, they show the master's
        // levels at once.
        function test_theMetersOfTheFoldedPanelStandStill() {
            mixerModel.isDisconnected = false
            panel.expanded = false
            mixerModel.masterChModel.vuPostFaderL = 0.7
            compare(child("meterOnLeft").level, 0)
            panel.expanded = true
            compare(child("meterOnLeft").level, 0.7)
            mixerModel.masterChModel.vuPostFaderL = 0.3
            compare(child("meterOnLeft").level, 0.3)
            mixerModel.isDisconnected = true
        }

        function test_theTabOpensAndClosesAndOpeningIsReported() {
            panel.expanded = false
            mixerModel.isDisconnected = false
            var tab = child("openMasterPanel")
            mouseClick(tab)
            verify(panel.expanded)
            compare(host.onBoardingWizard.calls, ["show(OB_MASTER_CHANNEL,true)"])
            compare(host.appAnalytics.calls, ["MasterPanel/MasterPanelOpened"])
            host.onBoardingWizard.shownSteps = ["OB_MASTER_CHANNEL"]
            mouseClick(tab)
            verify(!panel.expanded)
            mouseClick(tab)
            compare(host.onBoardingWizard.calls.length, 1)
            compare(host.appAnalytics.calls.length, 2)
            tryCompare(panel, "width", 197 * host.scaleFactor)
            compare(child("menuBarTxt").text, "OUTPUT")
            mixerModel.isDisconnected = true
            verify(!tab.enabled)
        }

        function test_onboardingOpensThePanelForItsStepAndClosesItForOthers() {
            panel.expanded = false
            host.onBoardingWizard.show("OB_MASTER_CHANNEL")
            verify(panel.expanded)
            compare(host.onboardingBase.hilitItem, panel.masterContent)
            host.onBoardingWizard.show("OB_FX")
            verify(!panel.expanded)
        }

        function test_aLoudspeakerOnlySystemHasNoOutputSection() {
            host.lobbySystemListModel.currentSystemType = "Velk Tarn SPEAKERS ONLY"
            verify(!panel.visible)
            host.lobbySystemListModel.currentSystemType = "Velk Tarn and Belvane Rivo"
            verify(panel.visible)
        }
    }
}
