import QtQuick 2.6
import QtTest 1.2
import DvControls 1.0
import "qrc:///qml/controls"
import "host"

// The buttons, switches and badges of the older mixer strips, on the real mixer model and
// application state: what a click changes (the button itself, its signal or the model) and
// which look each state shows.
OlderStripHost {
    id: host

    Component {
        id: whiteButton
        WhiteTextButton { x: 20; y: 20; text: "EQ" }
    }
    Component {
        id: groupButton
        GroupSetupButton { x: 20; y: 20; width: 40; height: 40; num: 3 }
    }
    Component {
        id: muteButton
        MuteButton { x: 20; y: 20; width: 60; height: 40 }
    }
    Component {
        id: prePost
        Item {
            x: 20; y: 20; width: 200; height: 40
            property alias control: sw
            PrePostSwitch { id: sw }
        }
    }
    Component {
        id: labelled
        Item {
            x: 20; y: 20; width: 300; height: 40
            property alias control: sw
            StyledLabelCheckBox { id: sw }
        }
    }
    Component {
        id: panButton
        ChPanButton { x: 20; y: 20; width: 100; height: 30 }
    }
    Component {
        id: dynamicsButton
        DynamicsButton { x: 20; y: 20; width: 100; height: 30 }
    }
    Component {
        id: presetPane
        PresetPane { x: 20; y: 20; width: 100; height: 200 }
    }
    Component {
        id: nameBox
        Item {
            x: 20; y: 20; width: 120; height: 30
            property alias box: box
            NameBox { id: box }
        }
    }

    SignalSpy { id: clicks; signalName: "btnClicked" }

    TestCase {
        name: "OlderStripButtons"
        when: windowShown

        function init() {
            appState.inMixerMode = true
            mixerModel.setEditMixer(false)
            appState.setPageState(AppState.Mixer)
            appState.selectedChannel = null
            clicks.clear()
        }

        function face(control) {
            return findChild(control, "face")
        }

        function test_whiteTextButtonLooks_data() {
            return [
                { tag: "up", grayed: false, down: false, text: QmlColors.white, border: QmlColors.white, fill: QmlColors.gray34 },
                { tag: "down", grayed: false, down: true, text: QmlColors.gray77, border: QmlColors.white, fill: QmlColors.halfWhite },
                { tag: "grayed up", grayed: true, down: false, text: QmlColors.gray100, border: QmlColors.gray100, fill: QmlColors.gray35 },
                { tag: "grayed down", grayed: true, down: true, text: QmlColors.gray77, border: QmlColors.gray100, fill: QmlColors.gray55 }
            ]
        }

        function test_whiteTextButtonLooks(data) {
            var button = createTemporaryObject(whiteButton, host, { grayed: data.grayed })
            if (data.down)
                mouseClick(button)
            compare(button.buttonUp, !data.down)
            var inner = findChild(button, "button")
            compare(inner.textColor, data.text)
            compare(inner.borderColor, data.border)
            compare(inner.backgroundColor, data.fill)
        }

        function test_whiteTextButtonWithoutToggleKeepsItsBindingAndDisabledShowsUnavailable() {
            var button = createTemporaryObject(whiteButton, host, { toggle: false })
            button.buttonUp = Qt.binding(function() { return appState.pageState !== AppState.ChGEQ })
            clicks.target = button
            mouseClick(button)
            compare(clicks.count, 1)
            verify(button.buttonUp)
            appState.setPageState(AppState.ChGEQ)
            verify(!button.buttonUp)
            button.enabled = false
            button.grayed = true
            var inner = findChild(button, "button")
            compare(inner.textColor, QmlColors.gray100)
            compare(inner.backgroundColor, QmlColors.gray35)
        }

        function test_groupSetupButtonOnlySignalsAndItsDownLookFollowsIsMute() {
            var button = createTemporaryObject(groupButton, host)
            clicks.target = button
            mouseClick(button)
            compare(clicks.count, 1)
            verify(button.buttonUp)
            compare(face(button).color, Qt.rgba(0, 0, 0, 0))
            button.buttonUp = false
            compare(face(button).color, QmlColors.halfCyan)
            compare(face(button).border.color, QmlColors.cyan)
            button.isMute = true
            compare(face(button).color, QmlColors.halfRed)
            compare(face(button).border.color, QmlColors.red)
            compare(face(button).border.width, 2 * qResolution.visibleRatio)
        }

        function test_muteButtonTogglesAndFollowsTheModel() {
            var button = createTemporaryObject(muteButton, host)
            clicks.target = button
            compare(face(button).border.color, QmlColors.red)
            compare(findChild(button, "img").source, "qrc:/View/images/MuteSpeaker.png")
            mouseClick(button)
            compare(clicks.count, 1)
            verify(!button.buttonUp)
            compare(face(button).color, QmlColors.halfRed)
            // The model did not take the click: the button keeps the clicked look until the
            // model's state changes.
            button.mutedExternal = true
            verify(!button.buttonUp)
            button.mutedExternal = false
            verify(button.buttonUp)
            button.isSolo = true
            compare(face(button).border.color, QmlColors.cyan)
            compare(findChild(button, "img").source, "qrc:/View/images/Solo.png")
        }

        function test_muteButtonOnlyUsingBindingsShowsTheModel() {
            var button = createTemporaryObject(muteButton, host, { onlyUseBindings: true })
            clicks.target = button
            mouseClick(button)
            compare(clicks.count, 1)
            verify(button.buttonUp)
            button.mutedExternal = true
            verify(!button.buttonUp)
        }

        function test_prePostSwitchFlipsOnAClickAnywhere() {
            var holder = createTemporaryObject(prePost, host)
            var sw = holder.control
            verify(sw.checkedState)
            compare(sw.state, "ON")
            mouseClick(sw, sw.width - 5, sw.height / 2)
            verify(!sw.checkedState)
            compare(sw.state, "OFF")
            tryCompare(findChild(sw, "groove"), "color", Qt.rgba(0, 0, 0, 0))
            tryCompare(findChild(sw, "offText"), "color", QmlColors.gray77)
            mouseClick(sw, 5, sw.height / 2)
            verify(sw.checkedState)
            tryCompare(findChild(sw, "groove"), "color", QmlColors.verydarkBlue)
        }

        function test_labelledSwitchTogglesOrOnlySignals() {
            var holder = createTemporaryObject(labelled, host)
            var sw = holder.control
            // Without a caption the switch is as wide as its groove plus the margin.
            compare(sw.width, sw.innerMargin + sw.checkboxWidth)
            mouseClick(sw)
            verify(!sw.checkedState)
            sw.useSignal = true
            var clicked = 0
            sw.click.connect(function() { ++clicked })
            mouseClick(sw)
            compare(clicked, 1)
            verify(!sw.checkedState)
        }

        function test_panButtonPlacesHandleAndBar_data() {
            return [
                { tag: "centre", val: 0.5, barFrom: 50, barTo: 50 },
                { tag: "quarter left", val: 0.25, barFrom: 30, barTo: 50 },
                { tag: "full right", val: 1, barFrom: 50, barTo: 90 },
                { tag: "beyond the travel", val: 1.2, barFrom: 50, barTo: 106 }
            ]
        }

        function test_panButtonPlacesHandleAndBar(data) {
            var button = createTemporaryObject(panButton, host, { val: data.val })
            var handle = findChild(button, "handle")
            var bar = findChild(button, "bar")
            fuzzyCompare(handle.x + handle.width / 2, 100 * (0.1 + 0.8 * data.val), 1e-6)
            fuzzyCompare(bar.x, data.barFrom, 1e-6)
            fuzzyCompare(bar.x + bar.width, data.barTo, 1e-6)
            clicks.target = button
            mouseDrag(button, 10, 15, 60, 0)
            compare(button.val, data.val)
        }

        function test_dynamicsButtonWithoutModelShowsTheFallbackIndicators() {
            var button = createTemporaryObject(dynamicsButton, host)
            verify(findChild(button, "gate").visible)
            fuzzyCompare(findChild(button, "gainReduction").width, 10, 1e-6)
            mouseClick(button)
            compare(appState.pageState, AppState.ChDynamics)
            compare(appState.selectedChannel, null)
            mouseClick(button)
            compare(appState.pageState, AppState.Mixer)
        }

        function test_dynamicsButtonOpensTheChannelsPageAndShowsItsCompressor() {
            var channel = mixerModel.channelAt(1)
            var button = createTemporaryObject(dynamicsButton, host, { model: channel })
            channel.dynModel.gated = false
            channel.dynModel.vuCompMeter = 0.5
            verify(!findChild(button, "gate").visible)
            fuzzyCompare(findChild(button, "gainReduction").width, 50, 1e-6)
            compare(face(button).border.color, QmlColors.cyan)
            mouseClick(button)
            compare(appState.selectedChannel, channel)
            compare(appState.pageState, AppState.ChDynamics)
            compare(face(button).color, QmlColors.halfCyan)
            // Back to the mixer page: the selection stays.
            mouseClick(button)
            compare(appState.pageState, AppState.Mixer)
            compare(appState.selectedChannel, channel)
            button.isMaster = true
            compare(face(button).border.color, QmlColors.white)
        }

        function test_presetPaneStepsTheMastersPresetsAndTogglesItsControls() {
            var master = mixerModel.masterChModel
            var pane = createTemporaryObject(presetPane, host, { model: master })
            var label = findChild(pane, "label")
            var first = master.presetName
            mouseClick(findChild(pane, "downArrow"))
            verify(label.text !== first)
            compare(label.text, master.presetName)
            mouseClick(findChild(pane, "downArrow"))
            compare(label.text, first)
            mouseClick(findChild(pane, "upArrow"))
            mouseClick(findChild(pane, "upArrow"))
            compare(label.text, first)
            var shown = master.showControls
            mousePress(findChild(pane, "slideHandle"))
            mouseRelease(findChild(pane, "slideHandle"))
            compare(master.showControls, !shown)
            master.setShowControls(shown)
        }

        function test_presetPaneWithoutModelOrInEditMode() {
            var pane = createTemporaryObject(presetPane, host)
            compare(findChild(pane, "label").text, "PRESET")
            mouseClick(findChild(pane, "downArrow"))
            compare(findChild(pane, "label").text, "PRESET")
            pane.model = mixerModel.channelAt(0)
            compare(findChild(pane, "label").text, "No Preset")
            mixerModel.setEditMixer(true)
            verify(!findChild(pane, "slideHandle").visible)
            appState.inMixerMode = false
            verify(findChild(pane, "slideHandle").visible)
        }

        function test_nameBoxShowsThePlaceholderAndForwardsAnEdit() {
            var holder = createTemporaryObject(nameBox, host)
            var box = holder.box
            var input = findChild(box, "nameTxt")
            compare(findChild(input, "idText").text, "NAME")
            compare(input.color, QmlColors.gray77)
            box.userText = "Kick"
            compare(input.color, QmlColors.white)
            var names = []
            box.update.connect(function(text) { names.push(text) })
            var focusChanges = []
            box.activeChg.connect(function(val) { focusChanges.push(val) })
            input.enabled = true
            mouseClick(input)
            verify(input.inEditMode)
            verify(findChild(box, "clearTextBtn").visible)
            compare(findChild(box, "nameRect").border.color, QmlColors.cyan)
            mouseClick(findChild(box, "clearTextBtn"))
            compare(findChild(input, "idTextInput").text, "")
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_N)
            keyClick(Qt.Key_Return)
            compare(names, ["sn"])
            // The box writes nothing itself: the name stays until the user's model changes.
            compare(box.userText, "Kick")
            // Editing starts with the box losing the channel's selection and ends giving it back.
            compare(focusChanges, [false, true])
        }
    }
}
