import QtQuick 2.7
import QtQuick.Templates 2.15
import QtQuick.Window 2.2
import "qrc:///qml"
import "qrc:///qml/panels"
import "qrc:///Components"
import "qrc:///CustomControls"
import "qrc:///qml/window" as WindowParts
import ApplicationUpdater 1.0
import LobbyDeviceListModel 1.0
import DvControls 1.0
import LobbySystemListModel 1.0

// The application's only window and the root of the scene. Every component below it reaches
// the window's properties and the ids declared here by plain name.
ApplicationWindow {
    id: rootWindow

    // Scene units: design sizes are multiplied by scaleFactor, font sizes by fontFactor.
    property real scaleFactor: screenInfo.scaleFactor
    property real fontFactor: screenInfo.fontFactor
    property bool showBusyIndicator: false
    property string loadedSystemType: lobbySystemListModel.currentSystemType
    property string loadedSystemName: lobbySystemListModel.currentSystemName
    property MouseArea dragMouseArea: null
    property bool workOffline: appState.inMixerMode ? mixerModel.editMixer === true
                                                    : speakersModel.editSpeakers === true
    property bool lookLocate: appState.appMode !== AppState.GoLiveMode && !appState.inMixerMode
    property real delBtnSize: loaderItem.width * 0.03
    property color hoverColor: "#804DC9FF"
    property real selectedBorderWidth: qResolution.visibleRatio * 3
    property bool showingFound: appState.devPanelState === AppState.Found
    property bool haveFoundSpeakers: foundSpeakers.count > 0
    property int zmuting: 3
    property int zselection: 8
    // The desktop platforms open maximised with a minimum size, close the splash screen and
    // look for updates; every other platform opens full screen.
    property bool isDesktopPlatform: Qt.platform.os === "osx" || Qt.platform.os === "windows"

    signal mainMouseClick(var mouse)

    // The steps of the first show run once, whatever the window's visibility does later.
    function firstShow() {
        if (typeof splash !== "undefined" && splash)
            splash.close()
        if (isDesktopPlatform)
            applicationUpdater.checkForUpdate("Dorvic", "Ombrel", "Ombrel", "0x1")
        if (appSettings.showSystemOnBoarding) {
            tarnFirmwareInstructionOverlay.open()
        } else if (lobbySystemListModel.indexNotice !== "") {
            // My Systems says what became of the index, over the systems listed again.
            mySytemOverlay.open()
        } else if (lobbySystemListModel.rowCount() <= 1) {
            lobbySystemListModel.createNewSystem(lobbySystemListModel.lobbySystemDefaultName)
            lobbyOverlay.open()
        }
        tellStartRefusal()
    }

    // The system in use at the last end that this start could not take up: said once the
    // window is shown with no page over it (the first run's notice, My Systems telling what
    // became of the index), in the notice My Systems' Load says it with.
    function tellStartRefusal() {
        if (windowState.shown && !windowState.pageOpen && lobbySystemListModel.startRefusal !== "") {
            openKept(startRefusalNotice, { "titleString": lobbySystemListModel.startRefusal })
            lobbySystemListModel.acknowledgeStartRefusal()
        }
    }

    onHaveFoundSpeakersChanged: appState.devPanelState = haveFoundSpeakers ? AppState.Found : AppState.Products

    onVisibleChanged: {
        if (visible && !windowState.shown) {
            windowState.shown = true
            firstShow()
        }
    }

    x: 0
    y: 0
    // Without a window manager the platform cannot make the window full screen; it then
    // opens at the size of the screen instead of the toolkit's default.
    width: Screen.width
    height: Screen.height
    color: "#071c35"
    // The shade behind a popup that dims the window (a modal one, or a modeless one that asks).
    overlay.modal: Rectangle {
        color: Qt.rgba(rootWindow.palette.shadow.r, rootWindow.palette.shadow.g, rootWindow.palette.shadow.b, 0.5)
    }
    overlay.modeless: Rectangle {
        color: Qt.rgba(rootWindow.palette.shadow.r, rootWindow.palette.shadow.g, rootWindow.palette.shadow.b, 0.12)
    }
    title: qsTr("Ombrel")
    visible: true
    visibility: isDesktopPlatform ? Window.Maximized : Window.FullScreen

    Component.onCompleted: {
        if (Qt.platform.os === "osx")
            lobbySystemListModel.onApplicationStateChanged(Qt.ApplicationActive)
        if (isDesktopPlatform) {
            minimumWidth = 1024
            minimumHeight = 768
            rootWindow.visible = true
        }
    }

    // The prompts shown now that wait for the user's answer: each puts itself in and takes
    // itself out.
    AnswersAwaited {
        id: answersAwaited
        objectName: "answersAwaited"
    }

    QtObject {
        id: windowState
        property bool shown: false
        // The mixer link is being made; its busy notice waits while a page is open.
        property bool mixerConnecting: false
        // A page of the first run or of the system set-up covers the window.
        property bool pageOpen: tarnFirmwareInstructionOverlay.visible || lobbyOverlay.visible
                                || onBoardingMixerOverlay.visible || onBoardingSpeakerOverlay.visible
                                || mySytemOverlay.visible
        // A prompt or page waits for the user's answer (each says so itself). The tour waits
        // with it: no tip opens over it, and one that is open closes and comes back once it is
        // answered.
        readonly property bool answerAwaited: answersAwaited.any
        onMixerConnectingChanged: showConnectingToMixer()
        onPageOpenChanged: {
            showConnectingToMixer()
            tellStartRefusal()
        }
        // A notice of new devices held back for the prompt is reconsidered once it is answered.
        onAnswerAwaitedChanged: topMenubar.showOrHideDevicesFoundPopup()
    }

    Binding {
        target: onBoardingWizard
        property: "held"
        value: windowState.answerAwaited
    }

    // One dialog at a time: "Connecting..." shows only while no page is open, and comes
    // back when the page closes with the link still being made.
    function showConnectingToMixer() {
        if (windowState.mixerConnecting && !windowState.pageOpen)
            connectingToMixer.open()
        else
            connectingToMixer.close()
    }

    // The platform's quit key (Ctrl+Q on Linux) closes the window, which ends the application
    // through its normal shutdown.
    Shortcut {
        objectName: "quitShortcut"
        sequence: StandardKey.Quit
        context: Qt.ApplicationShortcut
        onActivated: rootWindow.close()
    }

    Shortcut {
        sequence: "Ctrl+Alt+V,Ctrl+Alt+M"
        onActivated: {
            if (isDesktopPlatform) {
                console.log("Validationmode toggled")
                applicationUpdater.validationMode = !applicationUpdater.validationMode
                applicationUpdater.checkForUpdate("Dorvic", "Ombrel", "Ombrel", "0x1")
            } else {
                applicationUpdater.validationMode = false
            }
        }
    }

    KeptPopup {
        id: applicationUpdaterPrompt
        objectName: "applicationUpdaterPrompt"
        source: "qrc:/qml/window/UpdatePrompt.qml"

        // Set by the update steps; the prompt shows them once made.
        property string titleString: ""
        property string okText: ""
    }

    Connections {
        target: applicationUpdater
        ignoreUnknownSignals: true
        function onLatestVersionChanged() {
            console.log("New version: " + applicationUpdater.latestVersion)
            applicationUpdaterPrompt.open()
        }
        function onShowCachedInfo() { applicationUpdaterPrompt.open() }
        function onUpdateStateChanged() {
            // The updater stores its state before it reports the change.
            if (applicationUpdater.updateState === ApplicationUpdater.DownloadUpdate) {
                applicationUpdaterPrompt.titleString = "A new version of Ombrel (" + applicationUpdater.latestVersion
                        + ") is available. Would you like to download it now?"
                applicationUpdaterPrompt.okText = "Download"
            } else if (applicationUpdater.updateState === ApplicationUpdater.InstallUpdate) {
                applicationUpdaterPrompt.titleString = "Download complete. Click 'Install' to exit and update the application."
                applicationUpdaterPrompt.okText = "Install"
            }
        }
    }

    // The image that follows a channel or instrument drag across the whole window.
    Item {
        id: dragItem
        objectName: "dragItem"

        property string imgSource: ""
        property int instrumentType: -1
        property int instrument: -1
        property int channelIndex: -1

        function reset() {
            instrument = -1
            instrumentType = -1
            channelIndex = -1
        }

        z: 10000
        width: 50 * scaleFactor
        height: width
        visible: Drag.active
        Drag.active: rootWindow.dragMouseArea ? rootWindow.dragMouseArea.drag.active : false
        Drag.dragType: Drag.None

        Image {
            anchors.fill: parent
            source: dragItem.imgSource
            fillMode: Image.PreserveAspectFit
        }
    }

    KeptPopup {
        id: dragDropActionPopup
        objectName: "dragDropActionPopup"
        source: "qrc:/qml/window/DragDropPrompt.qml"

        // The dropped channel and the one it was dropped on.
        property int channel1: -1
        property int channel2: -1
    }

    Image {
        id: appBackgroundImage
        objectName: "appBackgroundImage"
        anchors.fill: parent
        source: "qrc:///Icons/Background.png"
        fillMode: Image.Stretch
    }

    TopMenuBar {
        id: topMenubar
        objectName: "topMenubar"
        anchors.top: parent.top
        Component.onCompleted: switchToMixerFromSpeakerOnly.connect(mySytemOverlay.editLoadedSpeakerOnlySystem)
    }

    // The page stack: the mixer's channel area in mixer mode, the loudspeaker panel otherwise.
    Item {
        id: loaderItem
        objectName: "loaderItem"
        anchors.top: topMenubar.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: appState.inMixerMode ? masterPanel.left : parent.right

        // The mixer side's page or the loudspeaker side's, one at a time.
        Item {
            id: pageStack
            anchors.fill: parent

            ContentArea {
                id: contentArea
                objectName: "contentArea"
                anchors.fill: parent
                cornerReserve: deviceViewButton.visible ? deviceViewButton.height + 5 * scaleFactor : 0
                edgeReserve: masterPanel.tabReach
                visible: appState.inMixerMode
            }
            // The loudspeaker page is made the first time it is shown and then kept: its
            // prompts remember what the user answered for the session.
            Loader {
                id: mainPanelLoader
                objectName: "mainPanelLoader"
                readonly property bool shown: !appState.inMixerMode
                anchors.fill: parent
                visible: shown
                active: false
                onShownChanged: active = active || shown
                Component.onCompleted: active = shown
                // Named by its address, the page's type is read only when it is first made.
                source: "qrc:/qml/MainPanelController.qml"
                onLoaded: item.objectName = "MainPanel"
            }
        }
    }

    MasterPanel {
        id: masterPanel
        objectName: "masterPanel"
        anchors.top: topMenubar.bottom
        anchors.bottom: parent.bottom
        z: deviceViewItem.z + 100
        state: appState.inMixerMode ? "mixer" : "speaker"
        states: [
            State {
                name: "speaker"
                AnchorChanges {
                    target: masterPanel
                    anchors.left: masterPanel.parent.left
                }
            },
            State {
                name: "mixer"
                AnchorChanges {
                    target: masterPanel
                    anchors.right: masterPanel.parent.right
                }
            }
        ]
    }

    Connections {
        target: appState
        ignoreUnknownSignals: true
        function onAppModeChanged() {
            mixerModel.inDeviceView = !onBoardingWizard.isStepShown("OB_DEVICE_VIEW")
                                      && onBoardingWizard.stepID === "OB_DEVICE_VIEW"
            mixerModel.miniModeView = !onBoardingWizard.isStepShown("OB_MINI_CHANNEL")
                                      && onBoardingWizard.stepID === "OB_MINI_CHANNEL"
        }
        function onInMixerModeChanged() {
            if (!appState.inMixerMode && appState.appMode === AppState.GoLiveMode) {
                speakersModel.turnOffLocates()
                speakersModel.selectedSpeaker = null
                speakersModel.editSpeakers = false
                speakersModel.selectedGroupType = QmlEnums.SystemGroup
            }
            mixerModel.miniModeView = false
        }
    }

    Connections {
        target: mixerModel
        ignoreUnknownSignals: true
        function onIsDisconnectedChanged() {
            if (mixerModel.isDisconnected) {
                mixerModel.inDeviceView = false
                masterPanel.masterContent.visible = false
                mixerModel.miniModeView = false
                disconnectingFromMixer.close()
            } else {
                masterPanel.masterContent.visible = true
                if (mixerModel.inOfflineMode)
                    disconnectingFromMixer.close()
            }
        }
        function onInOfflineModeChanged() {
            if (mixerModel.inOfflineMode)
                disconnectingFromMixer.close()
        }
        function onNoGroupSlotsAvailable() {
            openKept(noGroupPopup, { "text": "Maximum of 6 groups can be created." })
        }
        function onGroupChannelLimitExceeded() {
            openKept(noGroupPopup, { "text": "Maximum of 5 Channels can be added to a group." })
        }
        function onShowFirmwareVersionWarningPopup(firmwareVersion) {
            openKept(firmwareWarningPopup, { "currentFirmwareVersion": firmwareVersion })
        }
        function onConnectingToMixer(connecting) {
            windowState.mixerConnecting = connecting
        }
        function onSendingToMixer(sending) {
            if (sending)
                sendingToMixer.open()
            else
                sendingToMixer.close()
        }
        function onLoadingSystem(loading) {
            if (loading) {
                onBoardingWizard.resumeVisible = false
                loadingSystem.text = "Loading..."
                loadingSystem.open()
            } else {
                loadingSystem.close()
                if (appState.inMixerMode && onBoardingWizard.isStepShown("OB_ADD_INSTRUMENT") === false
                        && !appSettings.showMixerOnBoarding)
                    onBoardingWizard.show("OB_ADD_INSTRUMENT")
            }
        }
        function onShowHideMixerOfflineWarning() {
            if (mixerModel.isDisconnected) {
                masterPanel.expanded = false
                masterPanel.masterContent.visible = false
                mixerOfflinePopup.open()
            } else {
                mixerOfflinePopup.close()
            }
        }
    }

    Connections {
        target: lobbySystemListModel
        function onPromptSendReceive() { sendReceivePrompt.open() }
        // The list of systems could not be stored: said once, wherever the user is; My Systems
        // keeps saying it until a later write stores the list.
        function onSaveErrorChanged() {
            if (lobbySystemListModel.saveError !== "")
                openKept(systemsNotStoredNotice, { "titleString": lobbySystemListModel.saveError })
        }
        function onStartRefusalChanged() { tellStartRefusal() }
    }

    // The window's mode follows the type of the system in use from the start.
    WindowParts.SystemTypeFollower {
        id: systemTypeFollower
        objectName: "systemTypeFollower"
    }

    KeptPopup {
        id: systemsNotStoredNotice
        objectName: "systemsNotStoredNotice"
        source: "qrc:/qml/window/SystemsNotStoredNotice.qml"
    }

    KeptPopup {
        id: startRefusalNotice
        objectName: "startRefusalNotice"
        source: "qrc:/Popups/SystemNoticePopup.qml"
    }

    KeptPopup {
        id: sendReceivePrompt
        objectName: "sendReceivePrompt"
        source: "qrc:/qml/window/SendReceiveQuestion.qml"
    }

    // What the device view does while hidden: the tour's steps that show and hide it, the
    // discovery switch and the Go Live report.
    WindowParts.DeviceViewFollower {
        id: deviceViewFollower
        objectName: "deviceViewFollower"
    }

    // Made while shown only: hidden, the view would hold its items and follow every meter.
    Loader {
        id: deviceViewItem
        objectName: "deviceViewItem"
        visible: mixerModel.inDeviceView === true
        active: visible
        // Named by its address, the view's type is read only when it is first shown.
        source: "qrc:/Components/DeviceView.qml"
        anchors.fill: parent
        anchors.topMargin: 85 * scaleFactor
        anchors.rightMargin: appState.inMixerMode ? 70 * scaleFactor : 0
        anchors.leftMargin: 20 * scaleFactor
        anchors.bottomMargin: 20 * scaleFactor
        onVisibleChanged: {
            if (visible) {
                if (!onBoardingWizard.isStepShown("OB_DEVICE_VIEW"))
                    onBoardingWizard.show("OB_DEVICE_VIEW", true)
                appAnalytics.sendScreenView("DeviceViewScreen")
            }
        }
    }

    // Made while shown only, as the device view.
    Loader {
        id: miniModeViewItem
        objectName: "miniModeViewItem"
        visible: mixerModel.miniModeView === true
        active: visible
        source: "qrc:/Components/MiniModeView.qml"
        // The tip points at the rows of cells, not at the view's empty rest; a view made for
        // the step points it once made.
        function pointTheTip() {
            onboardingBase.hilitItem = item.cells
        }
        onLoaded: {
            if (onBoardingWizard.stepID === "OB_MINI_CHANNEL")
                pointTheTip()
        }
        anchors.fill: parent
        anchors.topMargin: 75 * scaleFactor
        anchors.bottomMargin: 10 * scaleFactor
        anchors.rightMargin: masterPanel.width + 10 * scaleFactor
        anchors.leftMargin: deviceViewButton.width + 5 * scaleFactor
        onVisibleChanged: {
            if (visible) {
                if (!onBoardingWizard.isStepShown("OB_MINI_CHANNEL"))
                    onBoardingWizard.show("OB_MINI_CHANNEL", true)
                appAnalytics.sendScreenView("GoLiveMiniMeterScreen")
            }
        }
    }

    Connections {
        target: onBoardingWizard
        ignoreUnknownSignals: true
        function onCurrentStepChanged(currentStep) {
            if (currentStep === "OB_DEVICE_VIEW_BUTTON" || currentStep === "OB_MINI_CHANNEL_BUTTON")
                onboardingBase.hilitItem = deviceViewButton
            if (currentStep === "OB_MINI_CHANNEL") {
                mixerModel.miniModeView = true
                if (miniModeViewItem.item !== null)
                    miniModeViewItem.pointTheTip()
            } else {
                mixerModel.miniModeView = false
            }
        }
    }

    ImageButton {
        id: deviceViewButton
        objectName: "deviceViewButton"
        height: 52 * scaleFactor
        width: height
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        visible: lobbySystemListModel.currentSystemTypeIndex !== 0
        backgroundImage.source: mixerModel.inDeviceView === true || mixerModel.miniModeView === true
                                ? "qrc:///Icons/Icon_MiniView.png" : "qrc:///Icons/Icon_MaxView.png"
        onClicked: {
            if (appState.appMode === AppState.SetupMode) {
                mixerModel.miniModeView = false
                mixerModel.inDeviceView = !mixerModel.inDeviceView
            } else if (appState.appMode === AppState.GoLiveMode && appState.inMixerMode) {
                mixerModel.inDeviceView = false
                mixerModel.miniModeView = !mixerModel.miniModeView
            }
        }
    }

    // The multi-select bar is made the first time multi-select starts, then kept. It is made
    // hidden and then shown, so that it slides in the first time as every time after.
    Loader {
        id: multiSelectBarLoader
        objectName: "multiSelectBarLoader"

        readonly property bool shown: mixerModel.multiSelectMode === true

        width: parent.width
        anchors.bottom: parent.bottom
        z: masterPanel.z + 1
        onShownChanged: {
            if (shown && !item)
                setSource("qrc:/Components/MultiSelectActionBar.qml", { "objectName": "multiSelectActionBar" })
        }
        onLoaded: item.visible = Qt.binding(function() { return multiSelectBarLoader.shown })
    }

    OnBoardingPopupBase {
        id: onboardingBase
        objectName: "onboardingBase"
        Component.onCompleted: visibleChanged.connect(topMenubar.showOrHideDevicesFoundPopup)
    }

    // The rarer messages, made the first time one is needed and then kept. Each centres
    // itself in the window.
    KeptPopup {
        id: noGroupPopup
        objectName: "nogrppopup"
        source: "qrc:/Popups/NoGroupAvailablePopup.qml"
    }
    KeptPopup {
        id: firmwareWarningPopup
        objectName: "firmwareWarningPopup"
        source: "qrc:/Popups/FirmwareVersionWarningPopup.qml"
    }
    KeptPopup {
        id: multiSelectPopup
        objectName: "multiSelectPopup"
        source: "qrc:/Popups/MultiSelectPopup.qml"
    }

    // Makes the kept popup if need be, gives it the values and opens it.
    function openKept(kept, values) {
        var popup = kept.make()
        if (popup === null)
            return
        for (var name in values)
            popup[name] = values[name]
        popup.open()
    }

    // The multi-select bar's message about the ticked channel strips.
    function showMultiSelectMessage(text) {
        openKept(multiSelectPopup, { "text": text })
    }

    KeptPopup {
        id: channelReplacePopup
        objectName: "channelReplacePopup"
        source: "qrc:/qml/window/ChannelReplaceQuestion.qml"

        // The dropped instrument and the channel it asks to take.
        property int instrumentType: -1
        property int instrument: -1
        property int channelIndex: -1
    }

    KeptPopup {
        id: ioNexaNotification
        objectName: "ioNexaNotification"
        source: "qrc:/qml/window/InputNotification.qml"
    }

    // Sees every press in the window and lets it through to the item below.
    MouseArea {
        id: mainMouse
        objectName: "mainMouse"
        anchors.fill: parent
        propagateComposedEvents: true
        onPressed: {
            mouse.accepted = false
            rootWindow.mainMouseClick(mouse)
        }
    }

    // The scene's second unit, from the window's size in either orientation.
    Item {
        id: qResolution
        objectName: "qResolution"

        property int refWidth: 1024
        property int refHeight: 768
        property real heightRatio: Math.min(rootWindow.width, rootWindow.height) / refHeight
        property real widthRatio: Math.max(rootWindow.width, rootWindow.height) / refWidth
        property real visibleRatio: Math.min(heightRatio, widthRatio)
        property real pixelDensityRatio: Screen.pixelDensity / Screen.devicePixelRatio
        property real pointsToMmRatio: 25.4 / 72
        property real pointToPixelRatio: pixelDensityRatio * pointsToMmRatio
    }

    KeptPopup {
        id: channelRemovePopup
        objectName: "channelRemovePopup"
        source: "qrc:/qml/window/ChannelRemoveQuestion.qml"

        // What the question is about: the ticked channels, or one channel and its instrument.
        property string channelTypeName: ""
        property int channelIndex: -1
        property bool removeSelectedChannels: false
    }

    KeptPopup {
        id: settingsPopup
        objectName: "settingsPopup"
        source: "qrc:/qml/window/SettingsWindow.qml"
    }

    KeptPopup {
        id: omblDiscoveryGoLivePopup
        objectName: "omblDiscoveryGoLivePopup"
        source: "qrc:/qml/window/DiscoveryInGoLiveNotice.qml"
    }

    KeptPopup {
        id: connectingToMixer
        objectName: "connectingToMixer"
        source: "qrc:/Popups/BusyPopup.qml"
        properties: ({ "text": "Connecting..." })
    }

    KeptPopup {
        id: disconnectingFromMixer
        objectName: "disconnectingFromMixer"
        source: "qrc:/Popups/BusyPopup.qml"
        properties: ({ "text": "Disconnecting..." })
    }

    KeptPopup {
        id: sendingToMixer
        objectName: "sendingToMixer"
        source: "qrc:/Popups/BusyPopup.qml"
        properties: ({ "text": "Sending..." })
    }

    KeptPopup {
        id: receivingFromMixer
        objectName: "receivingFromMixer"
        source: "qrc:/qml/window/ReceivingBusy.qml"
    }

    KeptPopup {
        id: loadingSystem
        objectName: "loadingSystem"
        source: "qrc:/qml/window/LoadingBusy.qml"

        property string text: "Loading..."
    }

    KeptPopup {
        id: loadingMasterMixAux
        objectName: "loadingMasterMixAux"
        source: "qrc:/qml/window/LoadingMixAux.qml"
    }

    Timer {
        id: loadingTimer
        objectName: "loadingTimer"
        interval: 1500
        repeat: false
        running: false
        onTriggered: loadingMasterMixAux.close()
    }

    Drawer {
        id: hmDrawer
        objectName: "hmDrawer"
        parent: Overlay.overlay
        dim: false
        // Slides in and out from the left edge.
        enter: Transition { SmoothedAnimation { velocity: 5 } }
        exit: Transition { SmoothedAnimation { velocity: 5 } }
        width: 300 * scaleFactor
        topMargin: topMenubar.height
        height: parent.height - topMenubar.height
        // In loudspeaker mode the mixer's output section lies at the left edge, its tab only 21
        // units wide: there a press at the edge is the section's, and the menu opens with its
        // button alone.
        dragMargin: masterPanel.visible && !appState.inMixerMode ? 0 : Qt.styleHints.startDragDistance
        // The menu is made the first time the drawer opens, then kept.
        onAboutToShow: {
            if (!hamburgerMenuLoader.item)
                hamburgerMenuLoader.setSource("qrc:/Components/HamburgerMenu.qml",
                                              { "objectName": "hamburgerMenu", "backgroundColor": "transparent" })
        }
        background: Loader {
            id: hamburgerMenuLoader
            objectName: "hamburgerMenuLoader"
        }
    }

    KeptPopup {
        id: devicesDiscoveredListPopup
        objectName: "devicesDiscoveredListPopup"
        source: "qrc:/qml/window/DiscoveredMixersList.qml"
    }

    KeptPopup {
        id: mySytemOverlay
        objectName: "mySytemOverlay"
        source: "qrc:/qml/window/MySystemOverlay.qml"

        // Opens the lobby page on the loudspeaker-only system in use, so that the user can give
        // it a mixer.
        function editLoadedSpeakerOnlySystem() {
            if (make() !== null)
                made.editLoadedSpeakerOnlySystem()
        }
    }

    KeptPopup {
        id: lobbyOverlay
        objectName: "lobbyOverlay"
        source: "qrc:/qml/window/LobbyOverlay.qml"

        // The row of the system the page edits; its opener sets it before opening.
        property int index: 0

    }

    KeptPopup {
        id: onBoardingMixerOverlay
        objectName: "onBoardingMixerOverlay"
        source: "qrc:/qml/window/MixerOnBoardingOverlay.qml"
    }

    KeptPopup {
        id: onBoardingSpeakerOverlay
        objectName: "onBoardingSpeakerOverlay"
        source: "qrc:/qml/window/SpeakerOnBoardingOverlay.qml"

        // Opens the explanation pages at the first page.
        function openAtFirstPage() {
            if (make() !== null)
                made.openAtFirstPage()
        }

        function closeIntoWifiSettings() {
            if (made !== null)
                made.closeIntoWifiSettings()
        }
    }

    KeptPopup {
        id: tarnFirmwareInstructionOverlay
        objectName: "tarnFirmwareInstructionOverlay"
        source: "qrc:/qml/window/FirmwareInstructionOverlay.qml"
    }

    KeptPopup {
        id: wapOverlay
        objectName: "wapOverlay"
        source: "qrc:/qml/window/WifiSettingsOverlay.qml"

        // The form's outcome, for the screens that opened it.
        signal wiFiSettingsDone()
        signal wiFiSettingsCanceled()
        readonly property real height: made !== null ? made.height : 0

        // Opens the Wi-Fi settings at the network form.
        function openSettings() {
            if (make() !== null)
                made.openSettings()
        }
    }

    KeptPopup {
        id: wifiDiagOverlay
        objectName: "wifiDiagOverlay"
        source: "qrc:/qml/window/WifiDiagnosticsOverlay.qml"
    }

    KeptPopup {
        id: spkFirmwareOverlay
        objectName: "spkFirmwareOverlay"
        source: "qrc:/qml/window/SpeakerFirmwareOverlay.qml"
    }

    // Raised behind a dialog: darkens the window and swallows every press.
    Rectangle {
        id: disableMask
        objectName: "disableMask"
        anchors.fill: parent
        color: "black"
        opacity: 0.6
        visible: false

        MouseArea {
            anchors.fill: parent
            onClicked: mouse.accepted = true
        }
    }

    KeptPopup {
        id: mixerOfflinePopup
        objectName: "mixerOfflinePopup"
        source: "qrc:/qml/window/MixerOfflineNotice.qml"
    }

    YesNoDlg {
        id: yesnoDlg
        objectName: "yesnoDlg"

        property var callback

        width: parent.width * 0.5
        height: parent.height * 0.4
        anchors.centerIn: parent
        visible: false
        readonly property AnswerAwaited answerAwaited: AnswerAwaited {
            when: yesnoDlg.visible
        }
        onYesnoClick: {
            visible = false
            if (callback)
                callback(yes)
        }
    }
}
