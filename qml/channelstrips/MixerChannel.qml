import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The older input strip: one channel of the mixer in the horizontal channel list
// (`scrollView` of the enclosing panel; `index` is the strip's place in it). It shows the
// channel's type and user names, then, outside group set-up, the processing buttons or the
// preset pane, the pan button (the expander on a parent channel), the fader with its meter
// and the solo button, and in the mixer's edit mode the delete badge and the selection tools;
// in group set-up it shows the group and mute-group buttons instead. The fader, the solo
// button, the names and the group buttons write the channel model; the page buttons set the
// application's page and selection.
Rectangle {
    id: root

    property var model
    property var listvw
    property var master: mixerModel.masterChModel
    property bool enableControls: !mixerModel.editMixer
    property var masterMode
    property bool showProcessors: mixerModel.showProcessors
    property bool showPrePost: mixerModel.showPrePost
    property real buttonHeight: channelBtnHt
    property real buttonWidth: defBtnWidth
    property real orderingSize: 0.167 * width
    property real btnSpacing: 0.4 * channelBtnHt
    property bool isSelected: model ? model.selected : false
    property bool parentSelected: model ? model.parentSelected : false
    property bool showControls: model ? model.showControls : false
    property var pageState: appState.pageState
    property int group: model ? model.group : 0
    property bool isChild: model ? model.isChild : false
    property bool isParent: model ? model.isParent : false
    property bool muteGroup1: model ? model.muteGroup1 : false
    property bool muteGroup2: model ? model.muteGroup2 : false
    property bool muteGroup3: model ? model.muteGroup3 : false
    property bool muteGroup4: model ? model.muteGroup4 : false
    property bool muteGroup5: model ? model.muteGroup5 : false
    property bool muteGroup6: model ? model.muteGroup6 : false
    property var muteGrps: [muteGroup1, muteGroup2, muteGroup3, muteGroup4, muteGroup5, muteGroup6]
    property bool hoverHighlight: false
    property real sigLvl: model ? model.vuPostFader : 0

    function deleteModel(model) {
        if (model)
            mixerModel.remove(model)
    }

    height: parent ? parent.height : 0
    width: !visible || !parent ? 0
           : scrollView.hoverSlotIndex !== -1
             && (scrollView.hoverSlotIndex === index || scrollView.hoverSlotIndex === index + 1)
             ? 0.66 * parent.width : 0.95 * parent.width
    color: model ? model.bgndColor : QmlColors.gray34
    radius: 20 * qResolution.visibleRatio
    visible: model ? model.isVisible : false
    border.color: hoverHighlight ? "white" : (model ? model.borderColor : "white")
    border.width: (hoverHighlight ? 6 : 2.5) * qResolution.visibleRatio

    Connections {
        target: mixerModel
        function onModeChanged() { root.masterMode = mixerModel.mode }
    }

    Item {
        id: typeRect
        objectName: "typeRect"
        width: root.width
        height: 0.8 * channelBtnHt
        anchors.top: root.top
        anchors.topMargin: 5 * qResolution.visibleRatio

        NameBox {
            id: typeTxt
            objectName: "typeTxt"
            userText: root.model ? root.model.typeName : ""
            onUpdate: {
                if (root.model) {
                    root.model.typeName = newText
                    root.forceActiveFocus()
                }
            }
            onActiveChg: {
                if (root.model)
                    root.model.selected = val
            }
        }
    }

    Item {
        id: nameRect
        objectName: "nameRect"
        width: root.width
        height: 0.8 * channelBtnHt
        anchors.top: typeRect.bottom
        visible: root.model ? root.model.userNameVisible : false

        onVisibleChanged: {
            if (!visible && nameItem.activeFocus)
                root.forceActiveFocus()
        }

        NameBox {
            id: nameItem
            objectName: "nameItem"
            width: root.width
            height: channelBtnHt
            userText: root.model ? root.model.userName : ""
            onUpdate: {
                if (root.model) {
                    root.model.userName = newText
                    root.forceActiveFocus()
                }
            }
        }
    }

    Item {
        id: nonGroups
        objectName: "nonGroups"
        width: root.width
        anchors.top: nameRect.bottom
        anchors.bottom: root.bottom
        visible: mixerModel.mode !== MixerModel.ModeGroupSetup

        Item {
            id: processors
            objectName: "processors"
            width: parent.width
            height: 5 * root.buttonHeight + 4 * root.btnSpacing
            anchors.top: parent.top
            anchors.topMargin: 0.2 * root.btnSpacing
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.showProcessors && root.showControls

            TextButton {
                id: instNameBtn
                objectName: "instNameBtn"
                width: root.buttonWidth
                height: root.buttonHeight
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                buttonText: root.model ? root.model.presetName : "PRESET"
                buttonFontSize: fs10
                onBtnClicked: {
                    if (root.model)
                        root.model.setShowControls(false)
                }
            }

            TextButton {
                id: inputBtn
                objectName: "inputBtn"
                width: root.buttonWidth
                height: root.buttonHeight
                anchors.top: instNameBtn.bottom
                anchors.topMargin: root.btnSpacing
                anchors.horizontalCenter: parent.horizontalCenter
                buttonText: qsTr("INPUT")
                buttonFontSize: fs10
                toggle: false
                buttonUp: root.pageState !== AppState.ChInput
                onBtnClicked: {
                    if (buttonUp) {
                        appState.setPageState(AppState.ChInput)
                        appState.selectedChannel = root.model
                    } else {
                        appState.setPageState(AppState.Mixer)
                    }
                }
            }

            EQButton {
                id: eqBtn
                objectName: "eqBtn"
                width: root.buttonWidth
                height: root.buttonHeight
                anchors.top: inputBtn.bottom
                anchors.topMargin: root.btnSpacing
                anchors.horizontalCenter: parent.horizontalCenter
                active: true
                defButtonWidth: width
                defButtonHeight: height / 2
                labelTopMargin: 0
                label.font.pixelSize: 0.45 * height
                buttonUp: root.pageState !== AppState.ChEQ
                onBtnClicked: {
                    if (buttonUp) {
                        appState.selectedChannel = root.model
                        appState.setPageState(AppState.ChEQ)
                    } else {
                        appState.setPageState(AppState.Mixer)
                    }
                }
            }

            DynamicsButton {
                id: dynamicsBtn
                objectName: "dynamicsBtn"
                width: root.buttonWidth
                height: root.buttonHeight
                anchors.top: eqBtn.bottom
                anchors.topMargin: root.btnSpacing
                anchors.horizontalCenter: parent.horizontalCenter
                model: root.model
            }

            TextButton {
                id: fxBtn
                objectName: "fxBtn"
                width: root.buttonWidth
                height: root.buttonHeight
                anchors.top: dynamicsBtn.bottom
                anchors.topMargin: root.btnSpacing
                anchors.horizontalCenter: parent.horizontalCenter
                buttonText: qsTr("FX")
                buttonFontSize: fs10
                toggle: false
                buttonUp: root.pageState !== AppState.ChFX
                onBtnClicked: {
                    if (buttonUp) {
                        appState.setPageState(AppState.ChFX)
                        appState.selectedChannel = root.model
                    } else {
                        appState.setPageState(AppState.Mixer)
                    }
                }
            }
        }

        Item {
            id: presetItem
            objectName: "presetItem"
            width: processors.width
            height: processors.height
            anchors.top: processors.top
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.showControls && root.showProcessors

            PresetPane {
                objectName: "presetPane"
                width: root.buttonWidth
                height: presetItem.height
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                model: root.model
                fillcolor: root.isChild ? QmlColors.gray34 : QmlColors.darkCyan
                borderColor: QmlColors.cyan
                labelColor: QmlColors.white
            }
        }

        PrePostSwitch {
            id: prepostswitch
            objectName: "prepostswitch"
            width: 0.5 * parent.width
            anchors.bottom: processors.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.showPrePost
            checkedState: root.model ? !root.model.auxSendPost : true
        }

        ChExpanderButton {
            id: expanderBtn
            objectName: "expanderBtn"
            width: root.buttonWidth
            height: root.buttonHeight
            anchors.top: processors.bottom
            anchors.topMargin: root.btnSpacing
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.model ? root.model.isParent : false
            bgndColor: root.color
        }

        ChPanButton {
            id: panBtn
            objectName: "panBtn"
            width: root.buttonWidth
            height: root.buttonHeight
            anchors.top: processors.bottom
            anchors.topMargin: root.btnSpacing
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.isSelected && !root.isParent && !root.parentSelected
            val: root.model ? root.model.pan : 0.5
            enabled: root.enableControls
            opacity: enabled ? 1 : 0.2
            buttonUp: root.pageState !== AppState.ChPan
            onBtnClicked: {
                if (buttonUp) {
                    appState.setPageState(AppState.ChPan)
                    appState.selectedChannel = root.model
                } else {
                    appState.setPageState(AppState.Mixer)
                    appState.selectedChannel = null
                }
            }
        }

        Item {
            id: faderRect
            objectName: "faderRect"
            width: parent.width
            height: 0.45 * parent.height
            anchors.top: parent.top
            anchors.topMargin: 0.4 * parent.height
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !((mixerModel.editMixer && root.isSelected) || root.parentSelected || mixerModel.inGroupSetup)

            SignalGainControl {
                id: fadermeter
                objectName: "fadermeter"
                enabled: root.enableControls
                faderExternalValue: root.model ? root.model.gain : 0
                rmsLevelInternal1: root.model ? root.model.vuPostFader : 0
                // The model ignores the gain it holds, so following the mixer sends nothing.
                onFaderNormInternalValChanged: {
                    if (root.model)
                        root.model.gain = faderNormInternalVal
                }
            }
        }

        MuteButton {
            id: solobtn
            objectName: "solobtn"
            width: root.buttonWidth
            height: channelBtnHt
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.02 * parent.height
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !root.isSelected && !root.parentSelected && !appState.inChannelControls
            isSolo: true
            enabled: root.enableControls
            opacity: enabled ? 1 : 0.2
            // Shows the channel's solo, set here or anywhere else.
            mutedExternal: root.model ? root.model.solo : false
            onBtnClicked: {
                if (root.model)
                    root.model.solo = !buttonUp
            }
        }

        Item {
            id: selectStuff
            objectName: "selectStuff"
            width: root.buttonWidth
            anchors.top: faderRect.top
            anchors.bottom: solobtn.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            visible: (root.isSelected || root.parentSelected) && mixerModel.editMixer

            Item {
                id: childSelectionItems
                anchors.fill: parent

                StyledComboBox {
                    id: micCombo
                    objectName: "micCombo"
                    width: root.buttonWidth
                    height: root.buttonHeight
                    anchors.top: parent.top
                    anchors.topMargin: channelBtnHt + root.btnSpacing
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.model ? !root.model.isParent : false
                    model: [qsTr("Quil Grevo"), qsTr("QuilZandor"), qsTr("Quil Pellix")]
                    itemPixelSize: fs10
                    selectedIndex: 0
                }

                Item {
                    id: monitorTextRect
                    objectName: "monitorTextRect"
                    width: parent.width
                    height: 0.05 * parent.height
                    anchors.top: micCombo.bottom
                    anchors.topMargin: 2 * root.btnSpacing
                    visible: root.model ? root.model.auxVisible : false

                    Text {
                        id: monTxt
                        anchors.centerIn: parent
                        text: "MONITOR"
                        color: "white"
                        font.pointSize: fs10
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                StyledComboBox {
                    id: auxCombo
                    objectName: "auxCombo"
                    width: root.buttonWidth
                    height: root.buttonHeight
                    anchors.top: monitorTextRect.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: root.model ? root.model.auxVisible : false
                    model: [qsTr("NONE"), qsTr("AUX1"), qsTr("AUX2"), qsTr("AUX3"), qsTr("AUX4")]
                    itemPixelSize: fs10
                    selectedIndex: 0
                }
            }

            Item {
                width: root.orderingSize
                height: root.orderingSize
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 0.02 * parent.height
                anchors.horizontalCenter: parent.horizontalCenter

                ChOrderingButton {
                    id: orderingBtn
                    objectName: "orderingBtn"
                    width: root.orderingSize
                    height: root.orderingSize
                    btnSize: root.orderingSize
                    curIndex: root.listvw ? root.listvw.currentIndex : 0
                }
            }
        }
    }

    DeleteX {
        id: deleteBtn
        objectName: "deleteBtn"
        visible: mixerModel.editMixer && (root.isSelected || root.parentSelected)
        backgroundColor: QmlColors.gray45
        foregroundColor: QmlColors.gray100
        anchors.top: root.top
        anchors.right: root.right

        MouseArea {
            objectName: "deleteArea"
            anchors.centerIn: parent
            width: appState.scaleMouseArea(deleteBtn.width)
            height: appState.scaleMouseArea(deleteBtn.height)
            onClicked: root.deleteModel(root.model)
        }
    }

    Item {
        id: groups
        objectName: "groups"
        width: root.width
        anchors.top: root.top
        anchors.topMargin: 0.15 * root.height
        anchors.bottom: root.bottom
        visible: mixerModel.mode === MixerModel.ModeGroupSetup

        Column {
            id: groupBtns
            objectName: "groupBtns"
            width: root.buttonWidth
            height: 4 * root.buttonHeight + 3 * root.btnSpacing
            spacing: root.btnSpacing
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: 4
                GroupSetupButton {
                    objectName: "groupBtn" + (index + 1)
                    width: root.buttonWidth
                    height: root.buttonHeight
                    num: index + 1
                    buttonUp: root.group !== index
                    onBtnClicked: {
                        if (root.model)
                            root.model.setGroup(buttonUp ? index : -1)
                    }
                }
            }
        }

        Column {
            id: muteBtns
            objectName: "muteBtns"
            width: root.buttonWidth
            height: root.buttonHeight
            spacing: root.btnSpacing
            anchors.top: groupBtns.bottom
            anchors.topMargin: 3 * root.buttonHeight + 3 * root.btnSpacing
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: 6
                GroupSetupButton {
                    objectName: "muteGroupBtn" + (index + 1)
                    width: root.buttonWidth
                    height: root.buttonHeight
                    num: index + 1
                    isMute: true
                    buttonUp: root.muteGrps[index] !== true
                    onBtnClicked: {
                        if (root.model)
                            root.model.setMuteGroup(index, buttonUp)
                    }
                }
            }
        }
    }

    MouseArea {
        id: selectionArea
        objectName: "selectionArea"
        anchors.fill: parent
        propagateComposedEvents: true
        onPressed: {
            if (mixerModel.editMixer && !root.isSelected)
                appState.setSelectedMixerChannel(root.model)
            mouse.accepted = false
        }
    }
}
