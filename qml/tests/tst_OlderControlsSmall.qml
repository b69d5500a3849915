import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "qrc:///Popups"
import "host"

// The older small controls: the labelled on/off switch's looks, the loudspeaker icon and brand
// badge docking, the test toggle, the picture combo box, and the load-preset popup on the real
// mixer model's channel presets, linked to the fake mixer.
OlderControlsHost {
    id: host

    Component {
        id: labelledComponent
        Item {
            property alias control: theSwitch
            property bool startsOn: true
            x: 20; y: 20; width: 200; height: 40
            StyledLabelCheckBox { id: theSwitch; checkedState: parent.startsOn }
        }
    }

    Component {
        id: dockComponent
        Item {
            property alias icon: theIcon
            property alias badge: theBadge
            x: 20; y: 20; width: 120; height: 200
            SpeakerIcon { id: theIcon }
            VelkIcon { id: theBadge }
        }
    }

    Component {
        id: turnedBadgeComponent
        Item {
            property alias badge: theBadge
            x: 20; y: 20; width: 120; height: 200
            VelkIcon { id: theBadge; isRotated: true }
        }
    }

    Component {
        id: testingComponent
        Item {
            property alias button: theButton
            property bool option: true
            x: 20; y: 20; width: 60; height: 40
            TestingButton {
                id: theButton
                buttonText: "M"
                isActive: parent.option
                onTriggered: parent.option = !parent.option
            }
        }
    }

    Component {
        id: comboComponent
        Item {
            property alias combo: theCombo
            x: 20; y: 20; width: 220; height: 60
            ImageComboBox {
                id: theCombo
                width: 200
                height: 50
                model: ["qrc:///Icons/RivoA.png", "qrc:///Icons/RivoB.png", "qrc:///Icons/RivoC.png"]
            }
        }
    }

    Component {
        id: presetComponent
        LoadPresetPopup {
            x: 40
            y: 40
        }
    }

    SignalSpy { id: indexSpy; signalName: "currentIndexChanged" }
    SignalSpy { id: presetSpy; signalName: "presetItemClicked" }

    TestCase {
        name: "OlderControlsSmall"
        when: windowShown

        function initTestCase() {
            verify(host.mixerRig.waitForConnection(), "the fake mixer answers")
        }

        function init() {
            host.showTestControls = true
        }

        function part(item, name) {
            var found = findChild(item, name)
            verify(found !== null, name)
            return found
        }

        function test_theLabelledSwitchStartsOffWhenToldTo() {
            var holder = createTemporaryObject(labelledComponent, host, { startsOn: false })
            var sw = holder.control
            compare(part(sw, "checkBox").state, "OFF")
            compare(part(sw, "handle").x, 0)
        }

        // The OFF groove: transparent with a grey border, or with the colouring off the ON
        // groove's dark fill with a light-blue border. Disabled: grey handle, border and words.
        function test_theLabelledSwitchLooks() {
            var sw = createTemporaryObject(labelledComponent, host).control
            var groove = part(sw, "groove")
            sw.onOffColoration = false
            sw.checkedState = false
            tryCompare(groove, "color", QmlColors.verydarkBlue)
            compare(groove.border.color, QmlColors.lightBlue)
            sw.checkedState = true
            sw.enabled = false
            compare(part(sw, "handle").color, QmlColors.gray100)
            compare(groove.border.color, QmlColors.gray127)
            tryCompare(part(sw, "onText"), "color", QmlColors.gray127)
            sw.showLabels = false
            verify(!part(sw, "onText").visible && !part(sw, "offText").visible)
        }

        function test_theLabelledSwitchIsAFingerWide() {
            var sw = createTemporaryObject(labelledComponent, host).control
            sw.checkboxWidth = 4
            sw.checkboxHeight = 4
            var area = part(sw, "fingerArea")
            var side = appState.scaleMouseArea(1)
            verify(area.width >= side && area.height >= side)
            fuzzyCompare(area.x + area.width / 2, sw.width / 2, 0.5)
        }

        // Both dock at the bottom centre, or turned at the middle of the right edge; switching
        // back and forth leaves them tied to one edge.
        function test_theIconAndBadgeDock() {
            var holder = createTemporaryObject(dockComponent, host)
            var icon = holder.icon
            var badge = holder.badge
            compare(icon.width, 8)
            fuzzyCompare(icon.height, 7.2, 1e-6)
            compare(icon.y + icon.height, holder.height - 7)
            compare(icon.x + icon.width / 2, holder.width / 2)
            var ratio = qResolution.visibleRatio
            fuzzyCompare(badge.marginSize, 7 * ratio, 1e-6)
            icon.size = 20
            compare(icon.marginSize, 10)
            compare(icon.height, 18)
            icon.size = 8
            for (var round = 0; round < 2; ++round) {
                icon.isRotated = true
                badge.isRotated = true
                compare(icon.rotation, 90)
                compare(icon.x + icon.width, holder.width - 7)
                fuzzyCompare(icon.y + icon.height / 2, holder.height / 2, 0.5)
                fuzzyCompare(badge.x + badge.width, holder.width - badge.marginSize, 1e-6)
                icon.isRotated = false
                badge.isRotated = false
                compare(icon.rotation, 0)
                compare(icon.y + icon.height, holder.height - 7)
                compare(icon.x + icon.width / 2, holder.width / 2)
                fuzzyCompare(badge.y + badge.height, holder.height - badge.marginSize, 1e-6)
            }
        }

        function test_aBadgeCreatedTurnedStartsAtTheRight() {
            var holder = createTemporaryObject(turnedBadgeComponent, host)
            var badge = holder.badge
            compare(badge.rotation, 90)
            fuzzyCompare(badge.x + badge.width, holder.width - badge.marginSize, 1e-6)
            fuzzyCompare(badge.y + badge.height / 2, holder.height / 2, 0.5)
        }

        // A click flips the toggle and reports it; the handler's model write lasts.
        function test_theTestToggle() {
            var holder = createTemporaryObject(testingComponent, host)
            var button = holder.button
            verify(button.visible)
            compare(button.color, QmlColors.notImplemented)
            compare(String(part(button, "caption").color), String(Qt.lighter(QmlColors.notImplemented, 3)))
            mouseClick(button)
            compare(holder.option, false)
            compare(button.isActive, false)
            compare(String(part(button, "caption").color), String(Qt.darker(QmlColors.notImplemented, 3)))

            button.isAllowed = false
            compare(button.color, Qt.rgba(0, 0, 0, 0))
            compare(part(button, "caption").color, Qt.rgba(0, 0, 0, 0))
            mouseClick(button)
            compare(holder.option, false, "a button that is not allowed changes nothing")

            host.showTestControls = false
            verify(!button.visible)
        }

        function test_thePictureComboBox() {
            var combo = createTemporaryObject(comboComponent, host).combo
            indexSpy.target = combo
            indexSpy.clear()
            var chosen = part(combo, "chosenImage")
            compare(chosen.source, Qt.resolvedUrl("qrc:///Icons/RivoA.png"))
            mouseClick(part(combo, "boxArea"))
            compare(combo.state, "dropDown")
            var list = part(combo, "listView")
            tryVerify(function () { return part(combo, "dropDown").height === list.height })
            var row = list.itemAtIndex(2)
            verify(row.height >= appState.scaleMouseArea(1), "each row is a finger high")
            mouseClick(row)
            compare(combo.state, "")
            compare(combo.selectedIndex, 2)
            compare(chosen.source, Qt.resolvedUrl("qrc:///Icons/RivoC.png"))
            compare(indexSpy.count, 1)

            // The current row closes the list without a change.
            mouseClick(part(combo, "boxArea"))
            tryVerify(function () { return part(combo, "dropDown").height === list.height })
            mouseClick(list.itemAtIndex(2))
            compare(combo.state, "")
            compare(indexSpy.count, 1)

            combo.selectedIndex = 1
            compare(chosen.source, Qt.resolvedUrl("qrc:///Icons/RivoB.png"))
            compare(indexSpy.count, 2)
            combo.selectedIndex = -1
            compare(chosen.source, Qt.resolvedUrl("qrc:///Icons/RivoB.png"))
            compare(indexSpy.count, 2)

            combo.isBypassed = true
            verify(part(combo, "arrowDimmer").visible)
            mouseClick(part(combo, "boxArea"))
            compare(combo.state, "dropDown", "a bypassed box still opens")
        }

        // The popup offers a channel's preset names as the mixer reports them; a tap records the
        // name and reports it, and the opener loads it on the mixer.
        function test_thePresetPopupOffersTheMixersPresets() {
            var channel = mixerModel.channelAt(0)
            var presets = channel.preset
            presets.presetList()
            host.mixerRig.mixerSays("PRESETLIST^ch^f:Kick Drum^f:Piano^u:Sunday")
            tryVerify(function () { return presets.presetNameList.length === 3 }, 5000)
            var popup = createTemporaryObject(presetComponent, host, { listViewModel: presets.presetNameList })
            presetSpy.target = popup
            presetSpy.clear()
            popup.presetItemClicked.connect(function () { presets.loadPreset(popup.presetName) })
            popup.open()
            tryCompare(popup, "opened", true)
            var list = part(popup.contentItem, "presetListView")
            waitForRendering(list)
            mouseClick(list.itemAtIndex(1))
            compare(popup.presetName, "Piano")
            compare(presetSpy.count, 1)
            verify(popup.opened, "the popup stays open after a choice")
            verify(host.mixerRig.waitForLine("READPRESET^ch^f:Piano"), host.mixerRig.sentLines().join("\n"))
            mouseClick(list.itemAtIndex(1))
            compare(presetSpy.count, 2)
            compare(popup.presetName, "Piano")

            keyClick(Qt.Key_Escape)
            tryCompare(popup, "opened", false)
            compare(popup.presetName, "Piano")
            compare(presetSpy.count, 2)
        }
    }
}
