import QtQuick 2.6
import QtTest 1.2
import ChannelInfo 1.0
import "qrc:///Components"
import "host"

// The instrument cluster on the real instrument catalogue and mixer model (offline): it opens
// to the types and a type's instruments, a click on an instrument puts it on the first free
// channel, a press prepares the window's drag item, and the onboarding tips open it once.
MasterSectionHost {
    id: host

    width: 600
    height: 800
    scaleFactor: 1
    fontFactor: 1

    Component {
        id: clusterComponent
        InstrumentCluster {
            height: 760
        }
    }

    TestCase {
        name: "InstrumentCluster"
        when: windowShown

        property var cluster: null

        function child(name) {
            var item = findChild(cluster, name)
            verify(item, name)
            return item
        }

        function row(list, name) {
            for (var i = 0; i < list.contentItem.children.length; ++i) {
                if (list.contentItem.children[i].objectName === name)
                    return list.contentItem.children[i]
            }
            return null
        }

        // A disconnect forgets the mixer's type, and with it the inputs: back as the rig's.
        function reconnect() {
            mixerModel.isDisconnected = false
            mixerModel.rivoModelString = host.mixerType
            host.rig.takeLines()
        }

        function init() {
            host.scaleFactor = 1
            host.fontFactor = 1
            reconnect()
            mixerModel.multiSelectMode = false
            instrumentCluster.selectedInstrumentType = -1
            host.onBoardingWizard.shownSteps = []
            host.onBoardingWizard.calls = []
            cluster = createTemporaryObject(clusterComponent, host)
            verify(cluster)
            waitForRendering(cluster)
        }

        // The window's factors (the font's from the scale, or from a screen of 96 dpi) and the
        // design's: the caption keeps its own size (a shrunk font is a lower line) and none of
        // it is cut.
        function test_theCaptionFitsUnderTheButtonAtItsOwnSize_data() {
            return [
                { tag: "window", scale: 0.75, font: 0.8625 },
                { tag: "96 dpi", scale: 0.75, font: 1 },
                { tag: "design", scale: 1, font: 1.15 },
            ]
        }

        function test_theCaptionFitsUnderTheButtonAtItsOwnSize(data) {
            host.scaleFactor = data.scale
            host.fontFactor = data.font
            waitForRendering(cluster)
            var caption = child("addinstrumentText")
            var button = child("addinstrumentButton")
            verify(caption.contentWidth <= caption.width + 0.5, caption.contentWidth + " > " + caption.width)
            verify(!caption.truncated)
            // Every line at the caption's own size.
            verify(caption.contentHeight >= caption.lineCount * 14 * host.fontFactor,
                   caption.lineCount + " lines in " + caption.contentHeight + " px")
            // Inside the cluster, centred under the button.
            var left = caption.mapToItem(cluster, (caption.width - caption.contentWidth) / 2, 0).x
            verify(left >= 0 && left + caption.contentWidth <= cluster.width + 0.5, left)
            fuzzyCompare(caption.mapToItem(cluster, caption.width / 2, 0).x,
                         button.mapToItem(cluster, button.width / 2, 0).x, 0.5)
        }

        function test_theFirstOpeningShowsTheTipAndPreselectsDrums() {
            compare(cluster.implicitWidth, 170)
            mouseClick(child("addinstrumentButton"))
            verify(!child("addinstrumentButton").visible)
            verify(child("instrumentsListView").visible)
            compare(host.onBoardingWizard.calls, ["show(OB_INSTRUMENT_TYPE)"])
            compare(instrumentCluster.selectedInstrumentType, 1)
            compare(child("instrumentsListView").currentIndex, 1)
            verify(!child("subListViewRect").visible)
        }

        function test_aClickedInstrumentGoesOnTheFirstFreeChannelAndTheCloseRowKeepsTheType() {
            host.onBoardingWizard.shownSteps = ["OB_INSTRUMENT_TYPE", "OB_INSTRUMENT"]
            mouseClick(child("addinstrumentButton"))
            var types = child("instrumentsListView")
            compare(types.count, 12)
            mouseClick(findChild(row(types, "typeRow4"), "typeIcon"))
            compare(instrumentCluster.selectedInstrumentType, 4)
            verify(findChild(cluster, "subListViewRect").visible)
            compare(cluster.implicitWidth, 320)
            verify(instrumentCluster.instruments.length > 0)

            var first = mixerModel.channelAt(0)
            compare(first.channelView, ChannelInfo.EmptyView)
            var instruments = findChild(cluster, "subListViewRect")
            tryVerify(function() { return instruments.count === instrumentCluster.instruments.length })
            var entry = row(instruments, "instrumentRow0")
            mouseClick(findChild(entry, "instrumentDragArea"))
            verify(first.channelView !== ChannelInfo.EmptyView)
            compare(first.typeName, instrumentCluster.instruments[0].instrumentName)
            compare(cluster.implicitWidth, 170)

            // The close row closes the cluster and keeps the type.
            mouseClick(findChild(row(types, "typeRow0"), "typeIcon"))
            verify(child("addinstrumentButton").visible)
            compare(instrumentCluster.selectedInstrumentType, 4)
        }

        // The types' rows are made the first time the cluster opens, then kept with the type
        // chosen in them.
        function test_theTypesAreMadeWhenFirstShownAndKept() {
            host.onBoardingWizard.shownSteps = ["OB_INSTRUMENT_TYPE", "OB_INSTRUMENT"]
            var types = child("instrumentsListView")
            compare(types.count, 0)
            compare(row(types, "typeRow1"), null)

            mouseClick(child("addinstrumentButton"))
            compare(types.count, 12)
            compare(types.currentIndex, -1)
            mouseClick(findChild(row(types, "typeRow3"), "typeIcon"))
            var made = row(types, "typeRow3")
            compare(types.currentIndex, 3)

            mouseClick(findChild(row(types, "typeRow0"), "typeIcon"))
            verify(!types.visible)
            mouseClick(child("addinstrumentButton"))
            verify(types.visible)
            compare(row(types, "typeRow3"), made)
            compare(instrumentCluster.selectedInstrumentType, 3)
        }

        function test_aPressPreparesTheDragAndMultiSelectTakesNoClick() {
            host.onBoardingWizard.shownSteps = ["OB_INSTRUMENT_TYPE", "OB_INSTRUMENT"]
            mouseClick(child("addinstrumentButton"))
            mouseClick(findChild(row(child("instrumentsListView"), "typeRow2"), "typeIcon"))
            var instruments = findChild(cluster, "subListViewRect")
            tryVerify(function() { return instruments.count > 0 })
            mixerModel.multiSelectMode = true
            var area = findChild(row(instruments, "instrumentRow0"), "instrumentDragArea")
            mousePress(area)
            compare(host.dragItem.instrumentType, 2)
            compare(host.dragItem.instrument, instrumentCluster.instruments[0].instrument)
            compare(host.dragItem.imgSource, instrumentCluster.instruments[0].instrumentIconNormal)
            compare(host.dragItem.channelIndex, -1)
            compare(host.dragMouseArea, area)
            mouseRelease(area)
            // In multi-select mode the column stays open and nothing is added.
            verify(instruments.visible)
            host.dragMouseArea = null
        }

        function test_aDisconnectAndTheLaterTipsCloseIt() {
            mouseClick(child("addinstrumentButton"))
            verify(!child("addinstrumentButton").visible)
            mixerModel.isDisconnected = true
            verify(child("addinstrumentButton").visible)
            verify(!child("addinstrumentButton").enabled)
            mixerModel.isDisconnected = false
            mouseClick(child("addinstrumentButton"))
            host.onBoardingWizard.show("OB_FX")
            verify(child("addinstrumentButton").visible)
            host.onBoardingWizard.show("OB_ADD_INSTRUMENT")
            compare(instrumentCluster.selectedInstrumentType, -1)
            compare(host.onboardingBase.hilitItem, child("addinstrumentText"))
        }
    }
}
