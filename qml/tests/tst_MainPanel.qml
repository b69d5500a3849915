import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml"
import "host"

// The loudspeaker main panel on the real loudspeaker system: its helpers, where it puts its
// regions as the mode and the selection change, how the processing panels slide in and out
// with the page state, the onboarding tips and the message box.
SpeakerHost {
    id: host

    width: 1024
    height: 768

    Component {
        id: panelComponent
        MainPanelController {
            height: host.height
        }
    }

    TestCase {
        name: "MainPanel"
        when: windowShown

        property var panel: null

        function init() {
            panel = createTemporaryObject(panelComponent, host)
            verify(panel !== null)
            waitForRendering(panel)
        }

        function cleanup() {
            host.rig.reset()
            mixerModel.inDeviceView = false
        }

        function item(name) {
            var found = findChild(panel, name)
            verify(found !== null, name)
            return found
        }

        function s(value) {
            return value * scaleFactor
        }

        // The edge of an item in the panel's coordinates.
        function leftIn(target) {
            return target.mapToItem(panel, 0, 0).x
        }

        function test_toFixed_data() {
            return [
                {tag: "half up", number: 1.25, precision: 1, text: "1.3"},
                {tag: "negative half towards the greater", number: -1.25, precision: 1, text: "-1.2"},
                {tag: "padded", number: 3, precision: 2, text: "3.00"},
                {tag: "no decimals", number: 2.5, precision: 0, text: "3"},
                {tag: "negative half to zero", number: -0.5, precision: 0, text: "0"},
                {tag: "rounded down", number: 0.123, precision: 2, text: "0.12"}
            ]
        }

        function test_toFixed(data) {
            compare(panel.toFixed(data.number, data.precision), data.text)
            // The components outside the panel get the same answer from the host.
            compare(host.toFixed(data.number, data.precision), data.text)
        }

        function test_insideQuickItem_data() {
            return [
                {tag: "right edge", x: 100, y: 0, inside: true},
                {tag: "bottom left corner", x: 0, y: 50, inside: true},
                {tag: "left of it", x: -0.5, y: 10, inside: false},
                {tag: "right of it", x: 100.5, y: 10, inside: false},
                {tag: "below it", x: 10, y: 50.5, inside: false}
            ]
        }

        function test_insideQuickItem(data) {
            var box = createTemporaryQmlObject("import QtQuick 2.6; Item { width: 100; height: 50 }", panel)
            compare(panel.insideQuickItem(box, data.x, data.y), data.inside)
        }

        function test_isInMappedMapsFromTheSourceOnce_data() {
            return [
                {tag: "inside after mapping", x: 5, y: 5, inside: true},
                {tag: "source point beyond the target", x: 25, y: 5, inside: false},
                {tag: "target's far edge", x: 20, y: 20, inside: true},
                {tag: "left of the target", x: -1, y: 5, inside: false}
            ]
        }

        // The source lies 200, 100 into the panel and the target 200, 100 plus 0, 0 of the
        // source, 20 square: a point of the source maps to the same point of the target.
        function test_isInMappedMapsFromTheSourceOnce(data) {
            var src = createTemporaryQmlObject("import QtQuick 2.6; Item { x: 200; y: 100; width: 300; height: 300 }",
                                               panel)
            var dest = createTemporaryQmlObject("import QtQuick 2.6; Item { x: 200; y: 100; width: 20; height: 20 }",
                                                panel)
            compare(panel.isInMapped(src, dest, data.x, data.y), data.inside)
            var other = createTemporaryQmlObject("import QtQuick 2.6; Item { width: 20; height: 20 }", src)
            other.x = 30
            compare(panel.isInMapped(src, other, 30 + data.x, data.y), data.inside)
        }

        function test_namesTheComponentsRead() {
            compare(panel.fs10, 10 * fontFactor)
            compare(panel.fs18, 18 * fontFactor)
            compare(panel.defBtnHeight, s(31.5))
            compare(panel.faderHandleHeight, Math.floor(s(66.7)))
            compare(panel.sliderWidth, Math.floor(s(5)))
            compare(panel.columnWidth, s(157))
            compare(panel.delBtnSize, 0.029 * item("createSpeakersPanel").width)
            compare([panel.zcombobox, panel.zselection, panel.zforemost], [5, 8, 10])
            compare(panel.showFlyout, false)
            compare(panel.width, host.width)
        }

        function test_setUpModeShowsTheDetailsOfTheSelection() {
            var column = item("idSpeakerRightColumn")
            var central = item("idSpeakerCentralArea")
            compare(column.visible, false)
            compare(column.width, 0)
            compare(leftIn(central) + central.width, panel.width)
            compare(leftIn(central), s(177))

            var found = host.rig.addProduct("TarnF2")
            speakersModel.selectedSpeaker = found
            compare(panel.selectedSpeaker, found)
            compare(panel.speaker, found)
            compare(column.visible, true)
            compare(column.width, s(157))
            compare(leftIn(central) + central.width, panel.width - s(157))
            compare(item("speakerEdit").visible, true)
            compare(item("speakerEdit").typeStr, "TarnF2")
            compare(item("speakerMasterStrip").visible, false)

            speakersModel.selectedSpeaker = null
            compare(item("speakerEdit").typeStr, "")
            compare(column.width, 0)
        }

        function test_goLiveShowsTheStripOnceTheLayoutHoldsALoudspeaker() {
            var column = item("idSpeakerRightColumn")
            var strip = item("speakerMasterStrip")
            var list = item("speakerInstrumentListItem")
            appState.appMode = AppState.GoLiveMode
            compare(column.visible, false)
            compare(strip.visible, false)
            // The list strip keeps its width while the list in it is hidden.
            compare(list.width, s(177))
            compare(item("speakers").visible, false)

            verify(host.rig.placeInGroup(host.rig.speakerByModel("TarnF1"), QmlEnums.LeftMain) !== null)
            compare(speakersModel.fullSystemDevicesCount, 1)
            compare(column.visible, true)
            compare(strip.visible, true)
            compare(item("speakerEdit").visible, false)
            compare(leftIn(item("idSpeakerCentralArea")), s(177))
        }

        function test_regionsHideForTheMixer_data() {
            return [
                {tag: "device view", deviceView: true, mixerMode: false},
                {tag: "mixer mode", deviceView: false, mixerMode: true}
            ]
        }

        function test_regionsHideForTheMixer(data) {
            var regions = item("idSpeakerSlidingPanel")
            compare(regions.visible, true)
            mixerModel.inDeviceView = data.deviceView
            appState.inMixerMode = data.mixerMode
            compare(regions.visible, false)
            // The overlays are not regions.
            item("speakerDisableMask").visible = true
            compare(item("speakerDisableMask").visible, true)
            item("speakerDisableMask").visible = false
            appState.inMixerMode = false
        }

        function panelShown(panelItem) {
            var central = item("idSpeakerCentralArea")
            return Math.abs(leftIn(panelItem) - (leftIn(central) + s(60))) < 0.5
        }

        function panelHidden(panelItem) {
            var central = item("idSpeakerCentralArea")
            return Math.abs(leftIn(panelItem) - (leftIn(central) + central.width + s(60))) < 0.5
        }

        function test_pageStateSlidesOnePanelAtATime() {
            var eq = item("speakereqpanel")
            var delay = item("delaypanel")
            var setting = item("speakerSettingPanel")
            var central = item("idSpeakerCentralArea")
            // All begin hidden, placed without animation, and keep the central area's size
            // less the margin.
            verify(panelHidden(eq) && panelHidden(delay) && panelHidden(setting))
            compare(eq.width, central.width - s(60))
            compare(eq.height, central.height)
            compare(item("idPEQPanelSlider").state, "HIDELEFT")

            appState.setPageState(AppState.GroupEQ)
            compare(item("idPEQPanelSlider").state, "SHOWLEFT")
            // It slides: not there at once, there after the animation.
            verify(!panelShown(eq))
            tryVerify(function() { return panelShown(eq) }, 1000)

            // Equaliser of a channel: the same panel stays, without a new slide.
            appState.setPageState(AppState.ChEQ)
            verify(panelShown(eq))

            appState.setPageState(AppState.GroupDelay)
            compare(item("idPEQPanelSlider").state, "HIDELEFT")
            compare(item("idDelayPanelSlider").state, "SHOWLEFT")
            tryVerify(function() { return panelHidden(eq) && panelShown(delay) }, 1000)

            appState.setPageState(AppState.SpeakerSetting)
            tryVerify(function() { return panelHidden(delay) && panelShown(setting) }, 1000)

            appState.setPageState(AppState.Speakers)
            tryVerify(function() { return panelHidden(setting) }, 1000)
            verify(panelHidden(eq) && panelHidden(delay))
        }

        function test_enteringMixerModeClosesTheProcessingPanel() {
            appState.setPageState(AppState.GroupDelay)
            tryVerify(function() { return panelShown(item("delaypanel")) }, 1000)
            appState.inMixerMode = true
            compare(appState.pageState, AppState.Speakers)
            appState.inMixerMode = false
            compare(appState.pageState, AppState.Speakers)
            tryVerify(function() { return panelHidden(item("delaypanel")) }, 1000)
        }

        function test_panelCreatedWhileAPageIsOpenShowsItAtOnce() {
            appState.setPageState(AppState.SpeakerSetting)
            var late = createTemporaryObject(panelComponent, host)
            var setting = findChild(late, "speakerSettingPanel")
            var central = findChild(late, "idSpeakerCentralArea")
            compare(findChild(late, "idspeakerSettingPanel").state, "SHOWLEFT")
            compare(setting.mapToItem(late, 0, 0).x, central.mapToItem(late, 0, 0).x + s(60))
        }

        function test_onboardingStepsPointTheTip_data() {
            return [
                {tag: "discovered", step: "OB_DISCOVERED_SPEAKERS", target: "speakerInstrumentListItem", offset: true},
                {tag: "drag and drop", step: "OB_SPEAKER_DRAG_DROP", target: "speakerInstrumentListItem", offset: true},
                {tag: "master strip", step: "OB_MASTER_STRIP", target: "speakerMasterStrip", offset: false},
                {tag: "another step", step: "OB_MIXER_CONNECT", target: "", offset: false}
            ]
        }

        function test_onboardingStepsPointTheTip(data) {
            onboardingBase.hilitItem = null
            onboardingBase.offsetY = 7
            onBoardingWizard.show(data.step)
            compare(onboardingBase.hilitItem, data.target === "" ? null : item(data.target))
            compare(onboardingBase.offsetY, data.offset ? Math.floor(s(30)) : 7)
        }

        function test_messageBoxShowsTheLatestText() {
            var box = item("messageDialog")
            var layout = item("createSpeakersPanel")
            compare(box.visible, false)
            box.show("A subwoofer cannot be added to a full-range group")
            compare(box.visible, true)
            compare(box.text, "A subwoofer cannot be added to a full-range group")
            compare(box.x, 0.26 * layout.width)
            compare(box.y, 0.5 * layout.height)
            compare(findChild(box.contentItem, "okBtn").visible, true)
            compare(findChild(box.contentItem, "cancelBtn").visible, false)
            box.show("Only 2 allowed in this group")
            compare(box.visible, true)
            compare(box.text, "Only 2 allowed in this group")
            // Escape closes this instance.
            keyClick(Qt.Key_Escape)
            tryCompare(box, "visible", false)
        }

        function test_dragMarkerShowsTheNoEntrySignWhileNotAllowed() {
            var marker = item("dragTarget")
            var sign = item("noEntry")
            compare(marker.visible, false)
            compare(marker.z, panel.zselection)
            compare([marker.width, marker.height], [20 * qResolution.visibleRatio, 40 * qResolution.visibleRatio])
            marker.visible = true
            compare(sign.visible, false)
            marker.allowed = false
            compare(sign.visible, true)
            compare(sign.width, 40 * qResolution.visibleRatio)
            marker.allowed = true
            marker.visible = false
        }
    }
}
