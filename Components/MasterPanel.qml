import QtQuick 2.15
import "qrc:///CustomControls"

// The mixer's output section beside the channel strips. Collapsed it is a narrow bar with the
// MIX and AUX buttons (and, in aux mode, the list of aux buses); expanded it also shows the
// master strip of the main mix or of the chosen aux bus. The tab on its outer side opens and
// closes it; the main window drives `expanded`, `expandAnimation` and the content's visibility
// on connection and system changes.
Rectangle {
    id: masterPanelRoot

    property bool expanded: false
    property bool expandAnimation: true
    property bool auxMode: false
    property alias masterContent: masterPanelContentRect
    // The aux bus whose strip the panel shows (-1: none), as the list beside it chooses.
    property int auxIndex: -1

    readonly property bool speakersOnly: lobbySystemListModel.currentSystemType === "Velk Tarn SPEAKERS ONLY"
    // How far the tab's press area reaches beyond the tab on every side.
    readonly property real tabPressReach: 20 * scaleFactor
    // The width that the tab hanging outside the panel takes beside it, its press area included
    // (none while it is hidden).
    readonly property real tabReach: openMasterPanel.visible ? openMasterPanel.width + tabPressReach : 0

    // A strip of the panel, beside the MIX and AUX buttons, made the first time it is shown.
    component KeptStrip: ShownLoader {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: shown
    }

    // The MIX and AUX buttons: lit while checked, which their handlers set.
    component MasterModeButton: Rectangle {
        property bool checked: false
        property alias text: modeLabel.text

        signal clicked()

        width: 56 * scaleFactor
        height: 53 * scaleFactor
        color: checked ? "#113337" : "#13202b"

        Text {
            id: modeLabel
            anchors.fill: parent
            color: parent.checked ? "#FFFFFF" : "#A9A9A9"
            font.pixelSize: 14 * fontFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        MouseArea {
            anchors.fill: parent
            onClicked: parent.clicked()
        }
    }

    color: "#02080e"
    height: parent ? parent.height : 0
    width: expanded ? 197 * scaleFactor : (appState.inMixerMode ? 60 * scaleFactor : 0)
    visible: !speakersOnly

    Behavior on width {
        NumberAnimation {
            duration: masterPanelRoot.expandAnimation ? 300 : 0
        }
    }

    // The tab that opens and closes the panel, hanging outside it.
    Rectangle {
        id: openMasterPanel
        objectName: "openMasterPanel"
        width: 21 * scaleFactor
        height: 60 * scaleFactor
        radius: 3 * scaleFactor
        color: "black"
        anchors.top: parent.top
        anchors.topMargin: 7
        enabled: !mixerModel.isDisconnected
        visible: !masterPanelRoot.speakersOnly
        state: appState.inMixerMode ? "mixer" : "speaker"
        states: [
            State {
                name: "mixer"
                AnchorChanges {
                    target: openMasterPanel
                    anchors.right: masterPanelRoot.left
                }
            },
            State {
                name: "speaker"
                AnchorChanges {
                    target: openMasterPanel
                    anchors.left: masterPanelRoot.right
                }
            }
        ]

        Row {
            anchors.fill: parent
            anchors.leftMargin: parent.width / 3
            anchors.rightMargin: parent.width / 3
            spacing: (parent.width - 2) / 3

            Hairline {
                id: verticalLineRect1
                objectName: "verticalLineRect1"
                width: 1
                height: parent.height / 3
                anchors.verticalCenter: parent.verticalCenter
                color: "#2e414f"
            }
            Hairline {
                id: verticalLineRect2
                objectName: "verticalLineRect2"
                width: 1
                height: parent.height / 3
                anchors.verticalCenter: parent.verticalCenter
                color: "#2e414f"
            }
        }

        MouseArea {
            objectName: "openMasterPanelArea"
            anchors.fill: parent
            anchors.margins: -masterPanelRoot.tabPressReach
            onClicked: {
                masterPanelRoot.expandAnimation = true
                masterPanelRoot.expanded = !masterPanelRoot.expanded
                masterPanelContentRect.visible = appState.inMixerMode ? true : masterPanelRoot.expanded
                if (masterPanelRoot.expanded) {
                    if (!onBoardingWizard.isStepShown("OB_MASTER_CHANNEL"))
                        onBoardingWizard.show("OB_MASTER_CHANNEL", true)
                    appAnalytics.sendEvent("MasterPanel", "MasterPanelOpened")
                }
            }
        }
    }

    Rectangle {
        id: masterPanelMenuBar
        width: parent.width
        height: 60 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 7
        color: "black"
        clip: true

        Item {
            id: txtItem
            // As wide as the title where the font draws it wider: at the bar's right end it would
            // otherwise run past the bar, under the tab.
            width: Math.max(120 * scaleFactor, menuBarTxt.implicitWidth)
            height: parent.height
            anchors.top: parent.top
            anchors.topMargin: 20 * scaleFactor
            state: appState.inMixerMode ? "mixer" : "speaker"
            states: [
                State {
                    name: "mixer"
                    AnchorChanges {
                        target: txtItem
                        anchors.left: masterPanelMenuBar.left
                    }
                    PropertyChanges {
                        target: txtItem
                        anchors.leftMargin: 10
                    }
                },
                State {
                    name: "speaker"
                    AnchorChanges {
                        target: txtItem
                        anchors.right: masterPanelMenuBar.right
                    }
                    PropertyChanges {
                        target: txtItem
                        anchors.rightMargin: 10
                    }
                }
            ]

            Text {
                id: menuBarTxt
                objectName: "menuBarTxt"
                anchors.left: parent.left
                anchors.top: parent.top
                color: "#A9A9A9"
                font.pixelSize: 16 * fontFactor
                text: !masterPanelRoot.expanded ? "" : (appState.inMixerMode ? qsTr("OUTPUT") : qsTr("MIXER OUTPUT"))
            }
        }
    }

    Rectangle {
        id: masterPanelContentRect
        objectName: "masterContent"
        width: parent.width
        height: parent.height - masterPanelMenuBar.height
        anchors.top: masterPanelMenuBar.bottom
        color: "#06131e"

        // Presses on the background stay in the panel.
        MouseArea {
            anchors.fill: parent
            propagateComposedEvents: false
        }

        Rectangle {
            id: leftMxBar
            width: 56 * scaleFactor
            height: 110 * scaleFactor
            anchors.left: parent.left
            anchors.top: parent.top
            color: "#14212c"
            visible: appState.inMixerMode || masterPanelRoot.expanded

            MasterModeButton {
                id: mixButtton
                objectName: "mixButton"
                anchors.top: parent.top
                anchors.topMargin: 2
                anchors.horizontalCenter: parent.horizontalCenter
                checked: true
                text: qsTr("MIX")
                onClicked: {
                    mixerModel.auxSendMode = false
                    masterPanelRoot.auxMode = false
                    auxButtton.checked = false
                    mixButtton.checked = true
                }
            }

            MasterModeButton {
                id: auxButtton
                objectName: "auxButton"
                anchors.top: mixButtton.bottom
                anchors.topMargin: 2
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("AUX")
                onClicked: {
                    mixerModel.auxSendMode = true
                    masterPanelRoot.auxMode = true
                    auxButtton.checked = true
                    mixButtton.checked = false
                    mixerModel.selectedAuxIndex = auxListView.currentIndex
                }
            }

            Connections {
                target: mixerModel
                function onAuxSendModeChanged() {
                    masterPanelRoot.auxMode = mixerModel.auxSendMode
                    auxButtton.checked = mixerModel.auxSendMode
                    mixButtton.checked = !mixerModel.auxSendMode
                    if (mixerModel.auxSendMode)
                        mixerModel.selectedAuxIndex = auxListView.currentIndex
                }
            }
        }

        Rectangle {
            id: leftAuxBar
            width: 56 * scaleFactor
            anchors.top: leftMxBar.bottom
            anchors.topMargin: 5
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            color: "transparent"
            visible: masterPanelRoot.auxMode

            Item {
                anchors.fill: parent

                ListView {
                    id: auxListView
                    objectName: "auxListView"
                    anchors.fill: parent
                    orientation: ListView.Vertical
                    spacing: 2
                    clip: true
                    model: masterAux.auxNameList
                    onCountChanged: currentIndex = count > 0 ? 0 : -1
                    onCurrentIndexChanged: {
                        // The list empties when the window and its models go away.
                        if (mixerModel)
                            mixerModel.selectedAuxIndex = currentIndex
                        masterPanelRoot.auxIndex = currentIndex
                    }

                    delegate: Rectangle {
                        objectName: "auxEntry" + index
                        width: 56 * scaleFactor
                        height: 53 * scaleFactor
                        color: "transparent"

                        Text {
                            id: auxChListTxt
                            anchors.fill: parent
                            anchors.bottomMargin: 1
                            text: modelData
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            color: index === auxListView.currentIndex ? "#50e3c2" : "#475660"
                            font.pixelSize: 14 * fontFactor
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: auxListView.currentIndex = index
                        }
                        Row {
                            width: 52 * scaleFactor
                            height: 2
                            spacing: 1
                            anchors.top: auxChListTxt.bottom
                            anchors.left: parent.left

                            Repeater {
                                model: 15
                                Hairline {
                                    id: rootDraw
                                    width: 2
                                    height: 1
                                    anchors.bottom: parent.bottom
                                    color: auxChListTxt.color
                                }
                            }
                        }
                    }
                }

                Item {
                    id: downArrowRect
                    width: 56 * scaleFactor
                    height: 56 * scaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: height + 40 * scaleFactor
                    visible: auxListView.count > 0

                    Item {
                        id: upRepeaterItem
                        anchors.top: parent.top
                        anchors.left: parent.left
                        anchors.right: parent.right

                        Row {
                            anchors.fill: parent
                            height: 2
                            spacing: 1
                            Repeater {
                                model: 15
                                Hairline {
                                    width: 2
                                    height: 1
                                    anchors.bottom: parent.bottom
                                    color: "#475660"
                                }
                            }
                        }
                    }

                    ImageButton {
                        id: downArrBtn
                        objectName: "downArrBtn"
                        // Centred in the box, it spans the box less 7 at each side and 5 at
                        // top and bottom.
                        anchors.fill: parent
                        anchors.leftMargin: 7
                        anchors.rightMargin: 7
                        anchors.topMargin: 5
                        anchors.bottomMargin: 5
                        visible: auxListView.count > 0
                        backgroundImage.source: "qrc:///Icons/DownArrow.png"
                        onClicked: {
                            if (auxListView.currentIndex < auxListView.count - 1)
                                auxListView.currentIndex = auxListView.currentIndex + 1
                            masterPanelRoot.auxIndex = auxListView.currentIndex
                        }
                    }

                    Item {
                        id: downRepeaterItem
                        anchors.top: downArrBtn.bottom
                        anchors.topMargin: 5
                        anchors.left: parent.left
                        anchors.right: parent.right

                        Row {
                            anchors.fill: parent
                            height: 2
                            spacing: 1
                            Repeater {
                                model: 15
                                Hairline {
                                    width: 2
                                    height: 1
                                    anchors.bottom: parent.bottom
                                    color: "#475660"
                                }
                            }
                        }
                    }
                }
            }
        }

        // The strips of the main mix and of the chosen aux bus are made the first time the
        // panel shows them, and kept: collapsed, the panel holds neither them nor their types.
        KeptStrip {
            id: mxPanel
            objectName: "mxPanelLoader"
            anchors.left: leftMxBar.right
            shown: masterPanelRoot.expanded && !masterPanelRoot.auxMode
            itemSource: "qrc:/Components/MasterMXPanel.qml"
            itemProperties: ({ "objectName": "mxPanel", "visible": true })
        }

        KeptStrip {
            id: auxPanel
            objectName: "auxPanelLoader"
            anchors.left: leftMxBar.right
            shown: masterPanelRoot.expanded && masterPanelRoot.auxMode
            itemSource: "qrc:/Components/MasterAUXPanel.qml"
            itemProperties: ({ "objectName": "auxPanel", "visible": true })
            onLoaded: item.auxIndex = Qt.binding(function() { return masterPanelRoot.auxIndex })
        }
    }

    Connections {
        target: onBoardingWizard
        ignoreUnknownSignals: true
        function onCurrentStepChanged(currentStep) {
            if (currentStep === "OB_MASTER_BUTTON") {
                onboardingBase.hilitItem = openMasterPanel
            } else if (currentStep === "OB_MASTER_CHANNEL") {
                masterPanelRoot.expanded = true
                masterPanelContentRect.visible = appState.inMixerMode ? true : masterPanelRoot.expanded
                onboardingBase.hilitItem = masterPanelContentRect
            } else {
                masterPanelRoot.expanded = false
                masterPanelRoot.masterContent.visible = appState.inMixerMode
            }
        }
    }
}
