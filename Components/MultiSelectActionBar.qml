import QtQuick 2.6
import DvControls 1.0
import "qrc:///Components"
import "qrc:///CustomControls"
import "qrc:///Popups"

// The black strip along the bottom while several channel strips are being ticked: the count
// with a select-all tick, the delete, group and pair actions, and Cancel.
Rectangle {
    id: multiSelectroot

    property alias selectAllCheckMark: selectAllIcon

    visible: false
    width: parent ? parent.width : 0
    height: visible ? 80 * scaleFactor : 0
    color: "#000000"

    Behavior on height {
        NumberAnimation {
            duration: 300
            easing.type: Easing.OutExpo
        }
    }

    onVisibleChanged: {
        if (visible)
            selectAllIcon.checked = false
    }

    function showMessage(text) {
        rootWindow.showMultiSelectMessage(text)
    }

    // Takes every press on the bar, so nothing underneath receives it.
    MouseArea {
        anchors.fill: parent
    }

    Item {
        width: parent.width / 3
        height: parent.height
        anchors.left: parent.left

        Item {
            width: childrenRect.width
            height: parent.height
            anchors.left: parent.left
            anchors.leftMargin: 10 * scaleFactor

            Row {
                anchors.fill: parent
                spacing: 20 * scaleFactor

                Item {
                    width: childrenRect.width
                    height: parent.height
                    anchors.verticalCenter: parent.verticalCenter

                    ImageButton {
                        id: selectAllIcon
                        objectName: "selectAllIcon"
                        width: 40 * scaleFactor
                        height: 40 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        checkable: true
                        backgroundImage.source: checked ? "qrc:///Icons/Icon_Selected.png" : "qrc:///Icons/Icon_UnSelected.png"
                        onCheckedChanged: {
                            if (checked)
                                mixerModel.selectAllChannels()
                            else
                                mixerModel.unSelectAllChannels()
                        }
                    }

                    Text {
                        width: paintedWidth
                        height: parent.height
                        anchors.left: selectAllIcon.right
                        anchors.leftMargin: 5 * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Select All"
                        color: "#657280"
                        font.pixelSize: 20 * fontFactor
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Rectangle {
                    width: 45 * scaleFactor
                    height: 45 * scaleFactor
                    radius: 6 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    color: "transparent"
                    border.width: 1
                    border.color: "#1F2C41"

                    Text {
                        objectName: "selectedCount"
                        anchors.fill: parent
                        text: mixerModel.selectedChannelCount
                        color: "#FFFFFF"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Text {
                    height: 45 * scaleFactor
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Channels Selected"
                    color: "#657280"
                    font.pixelSize: 20 * fontFactor
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    Item {
        width: parent.width / 3
        height: parent.height
        anchors.centerIn: parent

        Row {
            width: childrenRect.width
            height: parent.height
            anchors.centerIn: parent
            spacing: 25 * scaleFactor

            ImageButton {
                id: deleteButton
                objectName: "deleteButton"
                width: 45 * scaleFactor
                height: 45 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                backgroundImage.source: "qrc:///Icons/Delete.png"
                onClicked: {
                    if (mixerModel.selectedChannelCount < 1) {
                        multiSelectroot.showMessage("Please select a channel to delete.")
                    } else {
                        channelRemovePopup.removeSelectedChannels = true
                        channelRemovePopup.open()
                    }
                }
            }

            ImageButton {
                id: groupButton
                objectName: "groupButton"
                width: 45 * scaleFactor
                height: 45 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                backgroundImage.source: "qrc:///Icons/Icon_GroupSmall.png"
                visible: mixerModel.groupingMode === true
                enabled: visible
                onClicked: {
                    if (mixerModel.selectedChannelCount < 2) {
                        multiSelectroot.showMessage("Please select two or more channels to group.")
                        return
                    }
                    onBoardingWizard.setShown("OB_GROUPING_BUTTON", true)
                    onBoardingWizard.setShown("OB_GROUPING_DONE", true)
                    onBoardingWizard.resumeVisible = false
                    mixerModel.group()
                }
            }

            Connections {
                target: onBoardingWizard
                ignoreUnknownSignals: true
                function onCurrentStepChanged(currentStep) {
                    if (currentStep == "OB_GROUPING_DONE") {
                        onboardingBase.offsetX = 220 * scaleFactor
                        onboardingBase.hilitItem = groupButton
                    } else if (currentStep == "OB_PAIRING_DONE") {
                        onboardingBase.offsetX = 215 * scaleFactor
                        onboardingBase.hilitItem = pairButton
                    }
                }
            }

            ImageButton {
                id: pairButton
                objectName: "pairButton"
                width: 45 * scaleFactor
                height: 45 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                backgroundImage.source: "qrc:///Icons/Pair.png"
                enabled: mixerModel.selectedChannelCount > 1 && mixerModel.selectedChannelCount < 3
                opacity: enabled ? 1 : 0.5
                onClicked: {
                    onBoardingWizard.setShown("OB_PAIRING_BUTTON", true)
                    onBoardingWizard.setShown("OB_PAIRING_DONE", true)
                    onBoardingWizard.resumeVisible = false
                    mixerModel.pair()
                }
            }
        }
    }

    Item {
        width: parent.width / 3
        height: parent.height
        anchors.right: parent.right

        ImageButton {
            id: removeChannelCancelBtn
            objectName: "removeChannelCancelBtn"
            width: 100 * scaleFactor
            height: 40 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 10 * scaleFactor
            anchors.verticalCenter: parent.verticalCenter
            backgroundRect.radius: 5
            backgroundRect.color: "transparent"
            text: "Cancel"
            buttonText.color: "#657280"
            buttonText.font.pixelSize: 16 * fontFactor
            onClicked: {
                mixerModel.groupingMode = false
                mixerModel.multiSelectMode = false
            }
        }
    }

    Connections {
        target: appState
        ignoreUnknownSignals: true
        function onAppModeChanged() {
            if (appState.appMode === AppState.GoLiveMode)
                mixerModel.multiSelectMode = false
        }
    }

    Connections {
        target: mixerModel
        ignoreUnknownSignals: true
        function onPairingError() { multiSelectroot.showMessage("Please select two Consecutive channels to Pair.") }
    }
}
