import QtQuick 2.6
import QtGraphicalEffects 1.0
import ChannelInfo 1.0
import DvControls 1.0
import "qrc:///CustomControls"

// The connected mixer drawn as a device: its main and aux outputs, its inputs in two rows,
// each a connector that tells what feeds it or what it feeds, and the details of the selected
// connector below. The "Check Connections" button switches the discovery of the mixer's
// networked I/O devices on and off (after the Go Live guard, the tip, the loudspeaker firmware
// warning, the Wi-Fi settings and the caution popup, in that order); while it runs the icon
// turns, the inputs blink during the phantom-power pause and a light sweeps the outputs. A
// banner reports each device found for 5 s. The main window makes the view only while it is
// shown; what must happen while it is hidden (the tour's steps, the mixer's and the mode's
// changes, the click's state) is the window's deviceViewFollower.
Item {
    id: rootDeviceViewItem

    anchors.fill: parent

    // The discovery switch, which the icon and the lights follow; the window's
    // deviceViewFollower switches it.
    readonly property bool discovering: ioNexaDiscoveryThread.startDiscovery

    // Points the tip at this view's items for the tour's device-view steps: the device's
    // picture, outputs and inputs together, then the discovery button. The view is made by the
    // step that shows it, so it also looks at the step current when it is made.
    function pointTip(step) {
        if (step === "OB_DEVICE_VIEW") {
            onboardingBase.hilitItem = dvBackground
        } else if (step === "OB_IONEXA") {
            onboardingBase.offsetY = 10 * scaleFactor
            onboardingBase.hilitItem = ioNexaDiscoveryIcon
        }
    }

    Component.onCompleted: {
        if (!onBoardingWizard.isStepShown(onBoardingWizard.stepID))
            pointTip(onBoardingWizard.stepID)
    }

    // The banner text of a device found on an input (0-based channelNumber).
    function discoveredText(channelNumber, deviceID, userName, deviceType) {
        var id = String(deviceID).trim()
        var channel = channelNumber + 1
        if (userName === "")
            return "DISCOVERED: " + deviceType + ", ID#" + id + " on CH " + channel
        return "DISCOVERED: " + userName + ", " + deviceType + ", ID#" + id + " on CH " + channel
    }

    Item {
        id: deviceViewContent
        anchors.fill: parent

        // The Check Connections button.
        Rectangle {
            id: ioNexaDiscoverButtonRect
            objectName: "ioNexaDiscoveryButton"

            readonly property color baseColor: "#095571"

            anchors.left: dvBackground.left
            anchors.top: parent.top
            anchors.topMargin: 20 * scaleFactor
            width: 250 * scaleFactor
            height: 66 * scaleFactor
            radius: 6 * scaleFactor
            enabled: !mixerModel.isDisconnected && !mixerModel.inOfflineMode
            visible: lobbySystemListModel.currentSystemTypeIndex !== 0
            color: enabled ? baseColor : Qt.darker(baseColor, 2)

            Rectangle {
                id: imageRect
                width: 66 * scaleFactor
                height: 66 * scaleFactor
                x: 5 * scaleFactor
                anchors.top: parent.top
                color: "transparent"

                Image {
                    id: ioNexaDiscoveryIcon
                    objectName: "ioNexaDiscoveryIcon"
                    anchors.fill: parent
                    anchors.margins: 5 * scaleFactor
                    fillMode: Image.PreserveAspectFit
                    source: rootDeviceViewItem.discovering ? "qrc:///Icons/Icon_Discovering.png"
                                                           : "qrc:///Icons/Icon_Discover.png"
                }
            }

            Text {
                id: checkConnectionText
                anchors.left: imageRect.right
                anchors.leftMargin: 10 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                // Up to the button's right edge less 5 scale: the text shrinks to fit it.
                width: parent.width - imageRect.x - imageRect.width - 15 * scaleFactor
                text: qsTr("Check Connections")
                font.pixelSize: 18 * scaleFactor
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 8
                color: mixerModel.inOfflineMode ? Qt.darker("white", 2) : "white"
            }

            MouseArea {
                objectName: "checkConnectionsArea"
                anchors.fill: parent
                onClicked: deviceViewFollower.checkConnectionsClicked()
            }
        }

        Rectangle {
            id: dvBackground
            objectName: "dvBackground"
            anchors.top: ioNexaDiscoverButtonRect.bottom
            anchors.topMargin: 20 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1250 * scaleFactor
            height: 523 * scaleFactor
            color: "#000000"
            opacity: 0.2
            radius: 15
            border.width: 1
            border.color: "#000000"
        }
        Rectangle {
            anchors.fill: dvBackground
            visible: dvBackground.visible
            color: "transparent"
            radius: dvBackground.radius
            border.width: 1
            border.color: "#000000"
        }
        DropShadow {
            anchors.fill: dvBackground
            source: dvBackground
            horizontalOffset: 0
            verticalOffset: 10
            radius: 13
            spread: 0
            color: "#000000"
            opacity: 0.2
        }

        Item {
            id: mixOuts
            anchors.top: dvBackground.top
            anchors.topMargin: 20 * scaleFactor
            anchors.left: dvBackground.left
            anchors.leftMargin: 20 * scaleFactor
            height: 88 * scaleFactor
            width: mixOutsRow.width

            Rectangle {
                anchors.fill: parent
                color: "#FFFFFF"
                opacity: 0.3
                radius: 15
            }

            Row {
                id: mixOutsRow
                x: 10 * scaleFactor
                height: parent.height
                spacing: 25 * scaleFactor
                width: childrenRect.width + 20 * scaleFactor

                Text {
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("MIX OUTPUTS")
                    color: "#000000"
                    font.pixelSize: 18 * fontFactor
                }

                Repeater {
                    id: mixOutRepeater
                    objectName: "mixOutRepeater"

                    property int currentIndex: -1
                    property int mixOutHilitIndex: -1

                    model: mixOutModel
                    delegate: DeviceViewOutputCell {
                        objectName: "mixOut" + index
                        label: index === 0 ? "L" : "R"
                        output: mixOutChannel
                        selected: mixOutRepeater.currentIndex === index
                        lit: mixOutRepeater.mixOutHilitIndex === index
                        onConnectorClicked: {
                            auxDetailsItem.speaker = mixOutChannel
                            mixOutRepeater.currentIndex = index
                            auxRepeater.currentIndex = -1
                            inputRepeater.currentIndex = -1
                        }
                    }
                }
            }
        }

        Item {
            id: auxOuts
            anchors.top: dvBackground.top
            anchors.topMargin: 20 * scaleFactor
            anchors.right: dvBackground.right
            anchors.rightMargin: 20 * scaleFactor
            height: 88 * scaleFactor
            width: auxOutsRow.width

            Rectangle {
                anchors.fill: parent
                color: "#FFFFFF"
                opacity: 0.3
                radius: 15
            }

            Row {
                id: auxOutsRow
                x: 10 * scaleFactor
                height: parent.height
                spacing: 25 * scaleFactor
                width: childrenRect.width + 20 * scaleFactor

                Text {
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTr("AUX OUTPUTS")
                    color: "#000000"
                    font.pixelSize: 18 * fontFactor
                }

                Repeater {
                    id: auxRepeater
                    objectName: "auxRepeater"

                    property int currentIndex: -1
                    property int auxOutHilitIndex: -1

                    model: masterAux
                    delegate: DeviceViewOutputCell {
                        objectName: "auxOut" + index
                        label: String(index + 1)
                        output: auxChannel
                        selected: auxRepeater.currentIndex === index
                        lit: auxRepeater.auxOutHilitIndex === index
                        onConnectorClicked: {
                            auxRepeater.currentIndex = index
                            auxDetailsItem.speaker = auxChannel
                            inputRepeater.currentIndex = -1
                            mixOutRepeater.currentIndex = -1
                        }
                    }
                }
            }
        }

        Rectangle {
            id: divider
            anchors.top: dvBackground.top
            anchors.topMargin: 128 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1250 * scaleFactor
            height: 60 * scaleFactor
            color: "#0F3250"

            Row {
                x: 350 * scaleFactor
                anchors.verticalCenter: parent.verticalCenter
                spacing: 7 * scaleFactor

                Repeater {
                    model: 6
                    Rectangle {
                        width: 2 * scaleFactor
                        height: 45 * scaleFactor
                        color: "#0A0A0A"
                        rotation: -20
                    }
                }
            }
        }

        Item {
            id: inputs
            objectName: "inputs"
            anchors.top: dvBackground.top
            anchors.topMargin: 231 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            height: 270 * scaleFactor
            width: inputGrid.width + 10 * scaleFactor

            Rectangle {
                anchors.fill: parent
                color: "#000000"
                opacity: 0.2
                radius: 15
            }

            Text {
                anchors.left: inputGrid.left
                anchors.bottom: inputGrid.top
                anchors.bottomMargin: 5 * scaleFactor
                verticalAlignment: Text.AlignVCenter
                text: qsTr("INPUTS")
                color: "#5C6062"
                font.pixelSize: 18 * fontFactor
            }

            Grid {
                id: inputGrid
                objectName: "inputGrid"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.topMargin: 10 * scaleFactor
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 5 * scaleFactor
                rowSpacing: 10 * scaleFactor
                columnSpacing: 0
                columns: Math.max(1, Math.floor(inputRepeater.count / 2))

                Repeater {
                    id: inputRepeater
                    objectName: "inputRepeater"

                    property int currentIndex: -1
                    property bool highlightAll: false
                    property int inputHilitIndex: -1

                    model: deviceViewModel
                    Component.onCompleted: currentIndex = -1

                    delegate: Rectangle {
                        id: inputCell
                        objectName: "input" + index

                        readonly property QtObject channel: mixerChannel
                        readonly property bool inUse: channel !== null && channel.channelView !== ChannelInfo.EmptyView

                        width: 120 * scaleFactor
                        height: 110 * scaleFactor
                        color: "transparent"

                        Text {
                            id: inputText
                            objectName: "inputText"
                            width: 100 * scaleFactor
                            height: 34 * scaleFactor
                            anchors.top: parent.top
                            anchors.horizontalCenter: parent.horizontalCenter
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignBottom
                            wrapMode: Text.WordWrap
                            textFormat: Text.PlainText
                            text: inputCell.channel && inputCell.channel.typeName !== "" ? inputCell.channel.typeName : "EMPTY"
                            color: "#5C6062"
                            font.pixelSize: 14 * fontFactor
                        }

                        Text {
                            id: inputNumber
                            objectName: "inputNumber"
                            width: parent.width
                            anchors.bottom: parent.bottom
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: index + 1
                            color: "#5C6062"
                            font.pixelSize: 12 * fontFactor
                        }

                        // The ring and the highlight around the connector, between the input's
                        // name and number and no larger than their pictures' 94: drawn over
                        // either text they would hide it. The highlight's dashes reach 92 of
                        // its 94 pixels across, the ring's 86.
                        Image {
                            objectName: "inputSelection"
                            readonly property real room: inputNumber.y - inputText.height
                            width: Math.min(94 * scaleFactor, room * 94 / 92)
                            height: width
                            fillMode: Image.PreserveAspectFit
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: inputText.height + (room - height) / 2
                            source: inputRepeater.currentIndex === index ? "qrc:///Icons/Icon_IOSelection.png" : ""

                            Image {
                                id: inputHilit
                                objectName: "inputHilit"
                                anchors.centerIn: parent
                                width: parent.width
                                height: parent.height
                                source: "qrc:///Icons/Icon_IOHilight.png"
                                opacity: inputRepeater.highlightAll || inputRepeater.inputHilitIndex === index ? 1 : 0
                                Behavior on opacity {
                                    NumberAnimation {
                                        duration: 250
                                    }
                                }
                            }

                            ImageButton {
                                id: inputIcon
                                objectName: "inputIcon"
                                width: 48 * scaleFactor
                                height: 48 * scaleFactor
                                anchors.centerIn: parent
                                backgroundImage.source: !inputCell.inUse ? "qrc:///Icons/Icon_ComboJackInput-Normal.png"
                                                        : (inputCell.channel.ioNexaDevice ? "qrc:///Icons/Icon_ComboJackInput-Green.png"
                                                                                          : "qrc:///Icons/Icon_ComboJackInput-Yellow.png")
                                onClicked: {
                                    auxRepeater.currentIndex = -1
                                    mixOutRepeater.currentIndex = -1
                                    detailsItem.mixerChannel = inputCell.channel
                                    inputRepeater.currentIndex = index
                                }
                            }
                        }
                    }
                }
            }
        }

        Text {
            id: chName
            objectName: "chName"
            anchors.left: detailsItem.left
            anchors.bottom: detailsItem.top
            anchors.bottomMargin: 12 * scaleFactor
            color: "#5C6062"
            font.pixelSize: 18 * fontFactor
            visible: detailsBackground.visible
            text: inputRepeater.currentIndex >= 0 ? "Channel " + (inputRepeater.currentIndex + 1)
                  : auxRepeater.currentIndex >= 0 ? "Aux " + (auxRepeater.currentIndex + 1)
                  : mixOutRepeater.currentIndex >= 0 ? "Mix " + (mixOutRepeater.currentIndex === 0 ? "L" : "R")
                  : ""
        }

        Rectangle {
            id: detailsBackground
            objectName: "detailsBackground"
            anchors.top: dvBackground.bottom
            anchors.topMargin: 60 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1250 * scaleFactor
            height: 144 * scaleFactor
            color: "#000000"
            opacity: 0.2
            radius: 15
            border.width: 1
            border.color: "#000000"
            visible: {
                var outputSelected = auxRepeater.currentIndex >= 0 || mixOutRepeater.currentIndex >= 0
                if (outputSelected) {
                    var speaker = auxDetailsItem.speaker
                    return speaker !== undefined && speaker !== null && speaker.speakerConnected
                }
                if (inputRepeater.currentIndex >= 0) {
                    var channel = detailsItem.mixerChannel
                    return channel !== undefined && channel !== null && channel.channelView !== ChannelInfo.EmptyView
                }
                return false
            }
        }
        Rectangle {
            anchors.fill: detailsBackground
            visible: detailsBackground.visible
            color: "transparent"
            radius: detailsBackground.radius
            border.width: 1
            border.color: "#000000"
        }
        DropShadow {
            anchors.fill: detailsBackground
            source: detailsBackground
            visible: detailsBackground.visible
            horizontalOffset: 0
            verticalOffset: 10
            radius: 13
            spread: 0
            color: "#000000"
            opacity: 0.2
        }

        DeviceViewInputDetails {
            id: detailsItem
            objectName: "detailsItem"
            anchors.top: dvBackground.bottom
            anchors.topMargin: 60 * scaleFactor
            anchors.horizontalCenter: inputs.horizontalCenter
            width: inputs.width
            height: 145 * scaleFactor
            visible: inputRepeater.currentIndex >= 0 && mixerChannel !== undefined && mixerChannel !== null
                     && mixerChannel.channelView !== ChannelInfo.EmptyView
        }

        DeviceViewSpeakerDetails {
            id: auxDetailsItem
            objectName: "auxDetailsItem"
            anchors.top: dvBackground.bottom
            anchors.topMargin: 60 * scaleFactor
            anchors.horizontalCenter: inputs.horizontalCenter
            width: inputs.width
            height: 145 * scaleFactor
            visible: auxRepeater.currentIndex >= 0 || mixOutRepeater.currentIndex >= 0
        }

        // The banner of the last device found.
        Rectangle {
            id: discoveredDeviceTextRect
            objectName: "discoveredDeviceTextRect"
            anchors.top: detailsBackground.bottom
            anchors.topMargin: 30 * scaleFactor
            anchors.left: detailsBackground.left
            width: rootDeviceViewItem.width
            height: 40 * scaleFactor
            color: "transparent"
            visible: false

            Image {
                id: discoveredDeviceImage
                anchors.left: parent.left
                anchors.top: parent.top
                width: parent.height
                height: parent.height
                fillMode: Image.PreserveAspectFit
                source: "qrc:///Icons/Icon_Discovered.png"
            }

            Text {
                id: discoveredDeviceText
                objectName: "discoveredDeviceText"
                anchors.left: discoveredDeviceImage.right
                anchors.leftMargin: 10 * scaleFactor
                anchors.verticalCenter: discoveredDeviceImage.verticalCenter
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: 24 * scaleFactor
            }
        }
    }

    Timer {
        id: rotationTimer
        objectName: "rotationTimer"
        interval: 200
        repeat: true
        running: rootDeviceViewItem.discovering
        onTriggered: {
            var turned = ioNexaDiscoveryIcon.rotation + 90
            ioNexaDiscoveryIcon.rotation = turned >= 360 ? 0 : turned
        }
        onRunningChanged: {
            if (running) {
                inputPhantomTimer.start()
            } else {
                ioNexaDiscoveryIcon.rotation = 0
                inputPhantomTimer.stop()
            }
        }
    }

    Timer {
        id: inputPhantomTimer
        objectName: "inputPhantomTimer"
        interval: 12000
        repeat: false
        running: false
        onTriggered: inputHighlightTimer.stop()
    }

    Timer {
        id: inputHighlightTimer
        objectName: "inputHighlightTimer"
        interval: 250
        repeat: true
        running: inputPhantomTimer.running
        onTriggered: inputRepeater.highlightAll = !inputRepeater.highlightAll
        onRunningChanged: {
            if (!running) {
                inputRepeater.inputHilitIndex = -1
                inputRepeater.highlightAll = false
            }
        }
    }

    Timer {
        id: outputHighlightTimer
        objectName: "outputHighlightTimer"
        interval: 250
        repeat: true
        running: rotationTimer.running
        onTriggered: {
            if (mixOutRepeater.mixOutHilitIndex > mixOutRepeater.count)
                mixOutRepeater.mixOutHilitIndex = -1
            mixOutRepeater.mixOutHilitIndex = mixOutRepeater.mixOutHilitIndex + 1
            if (auxRepeater.auxOutHilitIndex > auxRepeater.count)
                auxRepeater.auxOutHilitIndex = -1
            auxRepeater.auxOutHilitIndex = auxRepeater.auxOutHilitIndex + 1
        }
        onRunningChanged: {
            if (!running) {
                mixOutRepeater.mixOutHilitIndex = -1
                auxRepeater.auxOutHilitIndex = -1
            }
        }
    }

    Timer {
        id: notificationTimer
        objectName: "notificationTimer"
        interval: 5000
        repeat: false
        running: false
        onTriggered: {
            discoveredDeviceText.text = ""
            discoveredDeviceTextRect.visible = false
        }
    }

    Connections {
        target: mixerModel
        ignoreUnknownSignals: true
        function onIoNexaInputFound(channelNumber, deviceID, userName, deviceType) {
            discoveredDeviceTextRect.visible = true
            notificationTimer.stop()
            discoveredDeviceText.text = rootDeviceViewItem.discoveredText(channelNumber, deviceID, userName, deviceType)
            notificationTimer.start()
        }
    }

    Connections {
        target: onBoardingWizard
        ignoreUnknownSignals: true
        function onCurrentStepChanged(currentStep) { rootDeviceViewItem.pointTip(currentStep) }
    }
}
