import QtQuick 2.6
import QtQuick.Controls 1.4
import QtQuick.Controls 2.0 as C2
import QtQuick.Layouts 1.1
import QtQuick.Controls.Styles 1.4
import "qrc:///CustomControls"
import ChannelInfo 1.0
import DvControls 1.0

// The strip of one mixer input channel. On the strip base it lays the header, the controls
// and, in the expanded view, the input and preset column; it takes instruments and channels
// dropped on it, offers the channel actions in a small popup, and in the dynamics view shows
// the equaliser, dynamics and effects tabs with the channel preset button.
//
// The row's channel model is `mixerChannel`; the channel delegate binds the header and the
// controls to it. The strip itself changes the view only through its actions, its collapse
// button and the first-use tips.
ChannelStripBase {
    id: cStripRootItem

    // This strip's channel once its group or pair action has shown the selection tip (0 until
    // then); the strip of that channel points the tip's next steps at its group-select box.
    property var chCurrentIndex: 0

    property alias cInfo: cStripInfo
    property alias chControl: chControls
    // The input and preset column, once the expanded view has been open; null before.
    readonly property Item presetControls: presetColumn.item
    property alias editActionButton: editActionBtn
    property alias deleteActionButton: deleteActionBtn
    property alias groupActionButton: groupActionBtn
    property alias pairActionButton: pairActionBtn
    property alias dynamicsActionButton: dynamicsActionBtn
    property alias channelActionPopup: channelActionPopupItem

    readonly property bool isFirstChannelAlone: mixerChannel.channelIndex === 0 && !mixerModel.auxSendMode
                                                && mixerChannel.channelState === ChannelInfo.Normal

    // Points the first-use tip at the strip's parts while the channel-strip tips run on the
    // first channel, and at the group-select box of the strip that asked for grouping.
    function checkCurrentStep(currentStep) {
        if (isFirstChannelAlone) {
            var actions = {
                "OB_CHANNEL_STRIP": [false, cStripRootItem],
                "OB_CHANNEL_MENU": [false, cStripInfo.editButton],
                "OB_EDIT_ACTION": [true, editActionBtn],
                "OB_DELETE_ACTION": [true, deleteActionBtn],
                "OB_GROUP_ACTION": [true, groupActionBtn],
                "OB_PAIR_ACTION": [true, pairActionBtn],
                "OB_DYNAMICS_ACTION": [true, dynamicsActionBtn]
            }
            var step = actions.hasOwnProperty(currentStep) ? actions[currentStep] : null
            if (!step) {
                channelActionPopupItem.close()
            } else {
                if (step[0])
                    channelActionPopupItem.open()
                else
                    channelActionPopupItem.close()
                // An open panel folds back for the tips. An empty channel stays empty: the
                // screens hear of a tip before the mixer model, which puts the tour's
                // instrument only on an empty first channel; a strip shown without one would
                // keep it from doing so.
                if (!mixerChannel.isEmpty)
                    mixerChannel.channelView = ChannelInfo.NormalView
                if (step[0])
                    onboardingBase.offsetX = 15 * scaleFactor
                onboardingBase.hilitItem = step[1]
            }
        }
        if (mixerChannel.channelIndex === chCurrentIndex && !mixerModel.auxSendMode
                && mixerChannel.channelState === ChannelInfo.Normal
                && (currentStep == "OB_PAIRING_BUTTON" || currentStep == "OB_GROUPING_BUTTON")) {
            channelActionPopupItem.close()
            onboardingBase.hilitItem = cStripInfo.groupSelectButton
        }
    }

    // After a group or pair action that starts choosing channels: the first time, the tip
    // points at the group-select box.
    function showSelectionTip(stepId) {
        if (onBoardingWizard.isStepShown(stepId))
            return
        onBoardingWizard.show(stepId)
        onboardingBase.hilitItem = cStripInfo.groupSelectButton
        chCurrentIndex = mixerChannel.channelIndex
    }

    // A button of the channel action popup; a hidden one takes no room.
    component ActionButton: ImageButton {
        width: 40 * scaleFactor
        height: visible ? 40 * scaleFactor : 0
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.fillHeight: false
        Layout.leftMargin: 5 * scaleFactor
        Layout.rightMargin: 5 * scaleFactor
        Layout.maximumWidth: 40 * scaleFactor
        Layout.maximumHeight: 40 * scaleFactor
    }

    // Where a tab's panel goes: the panel's ground and interface, working on this strip's
    // channel, labelled with the panel's name.
    component PanelPlaceholder: Rectangle {
        property var mixerChModel: mixerChannel
        property bool expanded: cStripRootItem.channelView === ChannelInfo.DynamicView

        color: "#061623"
        radius: 10 * scaleFactor

        Text {
            anchors.centerIn: parent
            text: parent.objectName
            color: "#657280"
            font.pixelSize: 16 * fontFactor
        }
    }

    channelNumberText: "CH " + (mixerChannel.channelIndex + 1)

    onChannelViewChanged: {
        if (channelView === ChannelInfo.EmptyView) {
            channelActionPopupItem.close()
            presetsPopup.close()
            chPresetSaveWindow.close()
        }
    }

    Connections {
        target: onBoardingWizard
        function onCurrentStepChanged(currentStep) {
            cStripRootItem.checkCurrentStep(currentStep)
        }
        Component.onCompleted: {
            if (!onBoardingWizard.isStepShown(onBoardingWizard.stepID))
                cStripRootItem.checkCurrentStep(onBoardingWizard.stepID)
        }
    }

    // Instruments from the instrument cluster (channelIndex -1) and channels dragged by their
    // header land here.
    DropArea {
        id: dropSpace
        objectName: "dropSpace"

        function dropSource(source) {
            if (source.channelIndex === -1) {
                cStripRootItem.dragDropHighlight = false
                if (mixerChannel.channelView >= ChannelInfo.NormalView) {
                    channelReplacePopup.instrumentType = source.instrumentType
                    channelReplacePopup.instrument = source.instrument
                    channelReplacePopup.channelIndex = mixerChannel.channelIndex
                    channelReplacePopup.open()
                } else {
                    mixerModel.addInstrumentAtChannelSlot(mixerChannel.channelIndex, source.instrument,
                                                          source.instrumentType)
                }
            } else if (source.channelIndex === mixerChannel.channelIndex) {
                console.log("Drag & dropped to same Channel, hence ingnoring action.")
            } else if (mixerChannel.channelView === ChannelInfo.EmptyView) {
                mixerModel.moveChannel(source.channelIndex, mixerChannel.channelIndex)
            } else {
                dragDropActionPopup.channel1 = source.channelIndex
                dragDropActionPopup.channel2 = mixerChannel.channelIndex
                dragDropActionPopup.open()
            }
        }

        anchors.fill: parent
        z: 2000
        // stereoIndex is what isPaired() reads; the property keeps the binding current.
        enabled: mixerChannel.group === -1 && mixerChannel.channelIndex >= 0 && !mixerModel.multiSelectMode
                 && mixerChannel.stereoIndex === -1

        onEntered: cStripRootItem.dragDropHighlight = true
        onExited: cStripRootItem.dragDropHighlight = false
        onDropped: {
            cStripRootItem.dragDropHighlight = false
            drop.accept()
            dropSource(drop.source)
        }

        Rectangle {
            anchors.fill: parent
            color: "transparent"
            radius: cStripRootItem.radius
            border.color: "#3a6969"
            border.width: dropSpace.containsDrag ? 1 : 0
        }
    }

    ChannelStripInfo {
        id: cStripInfo
        anchors.left: parent.left
        y: 0
        width: cStripRootItem.channelView === ChannelInfo.ExpandedView ? cStripRootItem.width : 137 * scaleFactor
        channelView: cStripRootItem.channelView
        editButton.objectName: "btnChannelActions" + (mixerChannel.channelIndex + 1)
    }

    ChannelStripControls {
        id: chControls
        anchors.left: parent.left
        anchors.top: cStripInfo.bottom
        anchors.topMargin: 5 * scaleFactor
        anchors.bottom: parent.bottom
        width: 137 * scaleFactor
        visible: cStripRootItem.channelView !== ChannelInfo.EmptyView
        opacity: visible ? 1 : 0
        channelView: mixerChannel.channelView
    }

    // The input and preset column of the expanded view is made the first time that view
    // opens and kept for the next time: hidden, it would hold some seventy items in every
    // strip of the row. It opens as it always has, from hidden, sliding and fading in.
    Loader {
        id: presetColumn
        objectName: "presetColumn"
        readonly property bool shown: cStripRootItem.channelView === ChannelInfo.ExpandedView
        // Follows `shown` from the moment the column is made; a strip made in the expanded
        // view shows it at once.
        property bool open: false
        // The strip has been made (the column slides in only from then on).
        property bool settled: false

        function follow() {
            open = Qt.binding(function() { return presetColumn.shown })
        }

        anchors.top: chControls.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.margins: 2
        active: false
        onShownChanged: {
            if (shown && !settled)
                follow()
            active = active || shown
        }
        onLoaded: follow()
        Component.onCompleted: {
            if (shown)
                follow()
            active = shown
        }

        Timer {
            running: true
            interval: 0
            onTriggered: presetColumn.settled = true
        }
        sourceComponent: Component {
            PresetSelection {
                animated: presetColumn.settled
                width: presetColumn.open ? cStripRootItem.width / 2 : 0
                visible: presetColumn.open
                opacity: presetColumn.open ? 1 : 0
            }
        }
    }

    // The channel actions beside the header: edit, delete, group, pair and dynamics; live,
    // only edit and dynamics.
    C2.Popup {
        id: channelActionPopupItem
        objectName: "channelActionPopup"
        x: cStripInfo.x + cStripInfo.width
        y: cStripInfo.y
        width: 60 * scaleFactor
        modal: false
        dim: false
        focus: true
        padding: 0
        closePolicy: C2.Popup.CloseOnEscape | C2.Popup.CloseOnPressOutside

        // The height fits the buttons the mode shows; it is worked out at each opening only.
        onAboutToShow: {
            if (appState.appMode === AppState.SetupMode)
                height = (mixerModel.auxSendMode ? 180 : 300) * scaleFactor
            else
                height = 120 * scaleFactor
        }

        background: Rectangle {
            id: pRect
            width: 60 * scaleFactor
            height: channelActionPopupItem.height
            radius: 7
            color: "#095571"

            // The corner that points at the header.
            Rectangle {
                id: arwBtn
                width: pRect.width / 2
                height: width
                anchors.top: parent.top
                anchors.topMargin: height / 2
                anchors.left: parent.left
                anchors.leftMargin: -10 * scaleFactor
                rotation: 45
                color: parent.color
            }

            ColumnLayout {
                id: btnColumn
                width: parent.width
                height: channelActionPopupItem.height
                anchors.top: parent.top
                anchors.topMargin: 5 * scaleFactor
                clip: true
                spacing: 5 * scaleFactor

                ActionButton {
                    id: editActionBtn
                    objectName: "editActionBtn" + (mixerChannel.channelIndex + 1)
                    backgroundImage.source: "qrc:///Icons/Edit.png"
                    onClicked: {
                        mixerChannel.channelView = ChannelInfo.ExpandedView
                        mixerModel.fetchPresetList(mixerChannel.channelIndex)
                        channelActionPopupItem.visible = false
                    }
                }

                // The channel delegate gives it its action (the removal prompt).
                ActionButton {
                    id: deleteActionBtn
                    objectName: "deleteActionBtn" + (mixerChannel.channelIndex + 1)
                    visible: appState.appMode === AppState.SetupMode
                    backgroundImage.source: "qrc:///Icons/Delete.png"
                }

                ActionButton {
                    id: groupActionBtn
                    objectName: "groupActionBtn" + (mixerChannel.channelIndex + 1)
                    visible: appState.appMode === AppState.SetupMode && !mixerModel.auxSendMode
                    backgroundImage.source: "qrc:///Icons/Grouping.png"
                    // Leaving a group may dissolve it, and this strip with it: that comes last.
                    onClicked: {
                        channelActionPopupItem.visible = false
                        if (mixerChannel.group !== -1) {
                            mixerModel.unGroup(mixerChannel.channelIndex)
                            return
                        }
                        mixerModel.groupingMode = true
                        mixerModel.multiSelectMode = true
                        cStripRootItem.showSelectionTip("OB_GROUPING_BUTTON")
                    }
                }

                ActionButton {
                    id: pairActionBtn
                    objectName: "pairActionBtn" + (mixerChannel.channelIndex + 1)
                    visible: appState.appMode === AppState.SetupMode && !mixerModel.auxSendMode
                    backgroundImage.source: "qrc:///Icons/Pair.png"
                    // Dissolving the pair takes this strip away: that comes last.
                    onClicked: {
                        channelActionPopupItem.visible = false
                        var pairId = mixerChannel.getPairId()
                        if (pairId !== -1) {
                            mixerModel.unPair(pairId)
                            return
                        }
                        mixerModel.groupingMode = false
                        mixerModel.multiSelectMode = true
                        cStripRootItem.showSelectionTip("OB_PAIRING_BUTTON")
                    }
                }

                ActionButton {
                    id: dynamicsActionBtn
                    objectName: "dynamicsActionBtn" + (mixerChannel.channelIndex + 1)
                    Layout.bottomMargin: 5 * scaleFactor
                    backgroundImage.source: "qrc:///Icons/Dynamics.png"
                    onClicked: {
                        mixerChannel.channelView = ChannelInfo.DynamicView
                        channelActionPopupItem.visible = false
                        mixerModel.fetchPresetList(mixerChannel.channelIndex)
                    }
                }
            }
        }
    }

    // ---- Dynamics view: the equaliser, dynamics and effects tabs --------------------------

    Rectangle {
        id: advancedTabRect
        objectName: "advancedTabRect"
        anchors.fill: parent
        anchors.leftMargin: 145 * scaleFactor
        color: "black"
        radius: 20 * scaleFactor
        visible: cStripRootItem.channelView === ChannelInfo.DynamicView
        opacity: visible ? 1 : 0

        // The first time the first channel shows the view, the tip of its equaliser tab.
        onVisibleChanged: {
            if (visible && mixerChannel.channelIndex == 0 && !mixerModel.auxSendMode
                    && !onBoardingWizard.isStepShown("OB_EQ")) {
                advancedTab.currentIndex = 0
                onBoardingWizard.show("OB_EQ", true)
            }
        }

        TabView {
            id: advancedTab
            objectName: "advancedTab"

            readonly property var tabSteps: ["OB_EQ", "OB_DYN", "OB_FX"]

            // The tips of the tabs open the view on the first channel and select their tab.
            function checkDynSteps(currentStep) {
                if (mixerChannel.channelIndex != 0 || mixerChannel.channelView == ChannelInfo.EmptyView)
                    return
                var markers = [eqTab, dynTab, fxTab]
                for (var i = 0; i < tabSteps.length; ++i) {
                    if (currentStep == tabSteps[i]) {
                        mixerChannel.channelView = ChannelInfo.DynamicView
                        onboardingBase.offsetY = 10 * scaleFactor
                        onboardingBase.hilitItem = markers[i]
                        advancedTab.currentIndex = i
                        return
                    }
                }
            }

            anchors.fill: parent
            anchors.margins: 2

            onCurrentIndexChanged: {
                if (mixerChannel.channelIndex != 0 || currentIndex < 0 || currentIndex >= tabSteps.length)
                    return
                var step = tabSteps[currentIndex]
                if (!onBoardingWizard.isStepShown(step))
                    onBoardingWizard.show(step, true)
            }
            Component.onCompleted: checkDynSteps(onBoardingWizard.stepID)

            Connections {
                target: onBoardingWizard
                function onCurrentStepChanged(currentStep) {
                    advancedTab.checkDynSteps(currentStep)
                }
            }

            // Where the tip points for each tab.
            Row {
                anchors.top: parent.top
                height: 50 * scaleFactor
                width: advancedTab.width
                Component.onCompleted: advancedTab.checkDynSteps(onBoardingWizard.stepID)

                Item {
                    id: eqTab
                    width: 50 * scaleFactor
                    height: parent.height
                }
                Item {
                    id: dynTab
                    width: 150 * scaleFactor
                    height: parent.height
                }
                Item {
                    id: fxTab
                    width: 60 * scaleFactor
                    height: parent.height
                }
            }

            // The equaliser and dynamics pages work on this strip's channel; the effects panel
            // comes with its own screen, until then its tab holds an item of its name and
            // interface.
            Tab {
                title: "EQ"
                MixerPEQPanel {
                    id: peqPanel
                    objectName: "MixerPEQPanel"
                    mixerChModel: mixerChannel
                    expanded: cStripRootItem.channelView === ChannelInfo.DynamicView
                }
            }
            Tab {
                title: "DYNAMICS"
                CompressorPanel {
                    id: compressorPanel
                    objectName: "CompressorPanel"
                    mixerChModel: mixerChannel
                    expanded: cStripRootItem.channelView === ChannelInfo.DynamicView
                }
            }
            Tab {
                title: "FX"
                MixerFxPanel {
                    id: fxPanel
                    objectName: "MixerFxPanel"
                    mixerChModel: mixerChannel
                    expanded: cStripRootItem.channelView === ChannelInfo.DynamicView
                }
            }

            style: TabViewStyle {
                tab: Item {
                    implicitWidth: Math.max(text.width + 4 * scaleFactor, 80 * scaleFactor)
                    implicitHeight: 61 * scaleFactor

                    Text {
                        id: text
                        anchors.centerIn: parent
                        text: styleData.title
                        color: styleData.selected ? "#FFFFFF" : "#657280"
                        font.pixelSize: 18 * scaleFactor
                    }
                }
                tabBar: Rectangle {
                    id: tabStyleRe
                    radius: 5
                    height: 50 * scaleFactor
                    opacity: 0.6
                    color: "transparent"
                }
                frame: Item {}
            }
        }

        ImageButton {
            id: collapseButton
            objectName: "collapseButton"
            width: 30 * scaleFactor
            height: 30 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 15 * scaleFactor
            anchors.top: parent.top
            anchors.topMargin: 15 * scaleFactor
            backgroundImage.source: "qrc:///Icons/Icon_Collapse.png"
            onClicked: mixerChannel.channelView = ChannelInfo.NormalView
        }
    }

    // The channel preset button: the loaded preset's name; it opens the preset popup.
    Rectangle {
        id: presetControlRect
        width: 200 * scaleFactor
        height: 40 * scaleFactor
        anchors.top: advancedTabRect.top
        anchors.topMargin: 10 * scaleFactor
        anchors.right: advancedTabRect.right
        anchors.rightMargin: 70 * scaleFactor
        color: "transparent"
        visible: cStripRootItem.channelView === ChannelInfo.DynamicView

        function togglePopup() {
            if (presetsPopup.visible)
                presetsPopup.close()
            else
                presetsPopup.open()
        }

        ImageButton {
            id: presetControl
            objectName: "presetControl"
            width: parent.width
            height: parent.height
            text: presetsPopup.selectedPresetName
            backgroundRect.radius: 5 * scaleFactor
            backgroundRect.color: "#071c28"
            buttonText.text: text
            buttonText.color: "#9B9B9B"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: presetControlRect.togglePopup()
        }

        ImageButton {
            id: arrowButton
            objectName: "presetArrowButton"
            width: 18 * scaleFactor
            height: 11 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 15 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            backgroundImage.source: "qrc:///Icons/Path.png"
            rotation: presetsPopup.visible ? 180 : 0
            onClicked: presetControlRect.togglePopup()
        }
    }

    PresetPopup {
        id: presetsPopup
        objectName: "channelPresetsPopup"

        property QtObject preset: mixerChannel.preset

        // Shows the list and selects the channel's preset in it (-1 when it is not listed).
        function showList(names) {
            presetListModel = names
            selectCurrentPreset()
        }
        function selectCurrentPreset() {
            presetListView.currentIndex = presetListView.model ? presetListModel.indexOf(mixerChannel.presetName) : -1
        }

        parent: presetControlRect
        x: 0
        y: presetControlRect.height
        width: 250 * scaleFactor
        height: 500 * scaleFactor
        selectedPresetName: mixerChannel.presetName

        // Every opening starts on the factory tab.
        onOpened: {
            presetListModel = preset.filteredFactoryPresetList
            presetListView.currentIndex = presetListModel.indexOf(mixerChannel.presetName)
            factoryButton.checked = true
            factoryButton.clicked()
        }
        onFactoryButtonClicked: showList(mixerChannel.preset.filteredFactoryPresetList)
        onUserButtonClicked: showList(mixerChannel.preset.userPresetList)
        // Nothing is loaded while no row is selected: there is no preset of that name.
        onLoadLabelClicked: {
            if (presetListView.currentIndex < 0)
                return
            mixerChannel.presetName = presetListView.selectedItemText
            mixerChannel.preset.loadPreset(selectedPresetName)
        }
        onOpenPresetSavePopup: chPresetSaveWindow.open()

        Connections {
            target: mixerChannel
            function onPresetNameChanged() {
                presetsPopup.selectCurrentPreset()
            }
        }
    }

    PresetSaveWindow {
        id: chPresetSaveWindow
        objectName: "chPresetSaveWindow"
        parent: rootWindow.contentItem
        width: 450 * scaleFactor
        height: 250 * scaleFactor
        x: rootWindow.width * 0.5 - width * 0.5
        y: 200 * scaleFactor
        dialogTitle: "Save channel preset"

        Connections {
            target: chPresetSaveWindow.savePresetButton
            function onClicked() {
                mixerChannel.preset.savePreset(chPresetSaveWindow.presetTextField.text)
                mixerModel.fetchPresetList(mixerChannel.channelIndex)
                chPresetSaveWindow.close()
            }
        }
    }
}
