import QtQuick 2.6
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// The drop-down under the top bar's mode button: switches between mixer mode and loudspeaker
// mode, and publishes the texts the button shows. It takes part in the first-use tips.
Popup {
    id: popup

    property string popUpText: appState.inMixerMode ? "Mixer" : "Loudspeaker"
    property string systemName: lobbySystemListModel.currentSystemName
    property bool isOpened: false
    property bool showBusyIndicator: false
    // The choices are made the first time the popup opens, then kept.
    property bool made: false

    signal switchToMixerFromSpeakerOnly()

    modal: true
    focus: true
    dim: false
    padding: 0
    closePolicy: Popup.CloseOnPressOutside
    background: Item {}

    onAboutToShow: made = true
    onOpened: {
        isOpened = true
        if (!onBoardingWizard.isStepShown("OB_LANDING_POPUP"))
            onBoardingWizard.show("OB_LANDING_POPUP", true)
    }
    onClosed: isOpened = false

    Connections {
        target: onBoardingWizard
        function onCurrentStepChanged(currentStep) {
            if (currentStep === "OB_LANDING_POPUP") {
                popup.open()
                onboardingBase.offsetY = 10 * scaleFactor
                onboardingBase.hilitItem = choices.item.speakerLabel
            } else {
                popup.close()
            }
        }
        // Done on its own tip ends the tour here: the drop-down the tip explained closes with
        // it, and the screen beneath takes presses again.
        function onDoneButtonPressed(stepID) {
            if (stepID === "OB_LANDING_POPUP")
                popup.close()
        }
    }

    contentItem: Loader {
        id: choices
        active: popup.made
        sourceComponent: Rectangle {
            // The Loudspeaker label, which the first-use tip points at.
            property alias speakerLabel: loudSpeakerText

            color: "#031324"
            implicitWidth: popup.width
            implicitHeight: content.height

            Column {
                id: content
                width: parent.width

                Text {
                    leftPadding: 10
                    topPadding: 10
                    text: "Switch to other mode"
                    color: "#657280"
                    font.pixelSize: 12 * fontFactor
                }

                Row {
                    spacing: 30
                    padding: 10
                    topPadding: 20

                    Column {
                        ImageButton {
                            id: mixerButton
                            objectName: "mixerButton"
                            backgroundImage.source: appState.inMixerMode ? "qrc:///Icons/Icon_Mixer-Active.png"
                                                                         : "qrc:///Icons/Icon_Mixer-InActive.png"
                            onClicked: {
                                popup.close()
                                if (lobbySystemListModel.currentSystemTypeIndex === 0) {
                                    popup.switchToMixerFromSpeakerOnly()
                                    return
                                }
                                mixerModel.inDeviceView = false
                                appState.inMixerMode = true
                                masterPanel.expandAnimation = false
                                masterPanel.masterContent.visible = true
                            }
                        }
                        Text {
                            anchors.horizontalCenter: mixerButton.horizontalCenter
                            text: "Mixer"
                            color: "#657280"
                            font.pixelSize: 10 * fontFactor
                        }
                    }

                    Column {
                        ImageButton {
                            id: speakerButton
                            objectName: "speakerButton"
                            backgroundImage.source: appState.inMixerMode ? "qrc:///Icons/Icon_FOH-InActive.png"
                                                                         : "qrc:///Icons/Icon_FOH-Active.png"
                            onClicked: {
                                mixerModel.inDeviceView = false
                                appState.inMixerMode = false
                                masterPanel.masterContent.visible = masterPanel.expanded
                                masterPanel.expandAnimation = false
                                mixerModel.multiSelectMode = false
                                popup.close()
                                if (!appSettings.showSpeakerOnBoarding)
                                    return
                                var mixerOnline = !mixerModel.isDisconnected && !mixerModel.inOfflineMode
                                if (appSettings.ssid === "") {
                                    if (mixerOnline) {
                                        wapOverlay.openSettings()
                                    } else {
                                        onBoardingSpeakerOverlay.openAtFirstPage()
                                    }
                                } else {
                                    onBoardingWizard.show("OB_DISCOVERED_SPEAKERS", true)
                                    appSettings.showSpeakerOnBoarding = false
                                }
                            }
                        }
                        Text {
                            id: loudSpeakerText
                            objectName: "loudSpeakerText"
                            anchors.horizontalCenter: speakerButton.horizontalCenter
                            text: "Loudspeaker"
                            color: "#657280"
                            font.pixelSize: 10 * fontFactor
                        }
                    }
                }
            }
        }
    }
}
