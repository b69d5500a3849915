import QtQuick 2.6
import DvControls 1.0
import "../controls"
import "../channelstrips"

// The master strip of the older mixer console. Its title opens the master flyout, its mode
// text the menu of console modes (the mixer model's `mode`); below them, by mode, the
// processor buttons (pages of the master, or of the selected aux or group), the pre/post
// and link switches of the aux modes, the main fader with its meters, the preset pane of the
// main mix, or the labels of the group set-up rows. Only the fader sends to the mixer (the
// main mix level); the buttons change the page and the selection.
Item {
    id: root

    property var model
    property var chModel: model ? model.masterChModel : null
    property var selectedChModel: appState.selectedChannel
    property real buttonHeight: channelBtnHt
    property real buttonWidth: defBtnWidth
    // The strip's own flag; it disables nothing.
    property bool enabled: false
    property bool showControls: chModel ? chModel.showControls : false
    property bool showFlyout: false
    property bool showMenu: false
    property real pointerWidth: 0.4 * modeText.height
    property string modeString: mixerModel.modeStr()
    property real btnSpacing: 0.4 * channelBtnHt
    property bool inSpeakersMode: !appState.inMixerMode
    property bool appInMixerMode: appState.inMixerMode
    property bool inEditMode: mixerModel.editMixer

    // Opens or returns from a page of the master: no channel is selected for it.
    function toggleMasterPage(button, page) {
        if (button.buttonUp) {
            appState.setPageState(page)
            appState.selectedChannel = null
        } else {
            appState.setPageState(AppState.Mixer)
        }
    }

    function drawudArrow() {
        var pw = pointerWidth
        var ctx = udarrowimg.getContext("2d")
        ctx.fillStyle = QmlColors.gray34
        ctx.fillRect(0, 0, root.width, root.height)
        ctx.fillStyle = "white"
        ctx.strokeStyle = "white"
        ctx.beginPath()
        if (showMenu) {
            ctx.moveTo(0, 0.707 * pw)
            ctx.lineTo(pw, 0.707 * pw)
            ctx.lineTo(0.5 * pw, 0)
        } else {
            ctx.moveTo(0, 0)
            ctx.lineTo(pw, 0)
            ctx.lineTo(0.5 * pw, 0.707 * pw)
        }
        ctx.closePath()
        ctx.fill()
    }

    function drawlrArrow() {
        var pw = pointerWidth
        var h = 1.414 * pw
        var ctx = lrarrowimg.getContext("2d")
        ctx.fillStyle = QmlColors.gray34
        ctx.fillRect(0, 0, root.width, root.height)
        ctx.fillStyle = "cyan"
        ctx.strokeStyle = "cyan"
        ctx.beginPath()
        if (showFlyout) {
            ctx.moveTo(0, 0)
            ctx.lineTo(0, pw)
            ctx.lineTo(pw, 0.5 * h)
        } else {
            ctx.moveTo(pw, 0)
            ctx.lineTo(pw, h)
            ctx.lineTo(0, 0.5 * h)
        }
        ctx.closePath()
        ctx.fill()
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    onModelChanged: {
        if (model)
            chModel = model.masterChModel
    }
    onInEditModeChanged: {
        if (inEditMode) {
            showMenu = false
            showFlyout = false
        }
    }
    onShowMenuChanged: {
        udarrowimg.requestPaint()
        appState.pageState = AppState.Mixer
    }

    Connections {
        target: mixerModel
        function onModeChanged() { root.modeString = root.model.modeStr() }
    }

    MasterFlyout {
        id: flyout
        objectName: "flyout"
        width: 1.2 * root.width
        height: 0.51 * root.height
        anchors.top: root.top
        anchors.topMargin: 0.01 * root.height
        anchors.right: root.left
        anchors.rightMargin: -10
        visible: root.showFlyout
    }

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        color: QmlColors.gray34
        radius: 20 * qResolution.visibleRatio
        border.width: 2 * qResolution.visibleRatio
        border.color: QmlColors.gray100

        Item {
            id: panel1
            objectName: "panel1"
            anchors.fill: parent
            opacity: enabled ? 1 : 0.2

            Item {
                id: flyoutRect
                objectName: "flyoutRect"
                width: parent.width
                height: 0.05 * parent.height
                anchors.top: parent.top
                anchors.topMargin: 5 * qResolution.visibleRatio
                visible: appState.inMixerMode
                opacity: mixerModel.editMixer ? 0.2 : 1

                Text {
                    id: typeTxt
                    anchors.centerIn: parent
                    text: "MASTER"
                    color: QmlColors.cyan
                    font.pointSize: fs12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                Canvas {
                    id: lrarrowimg
                    objectName: "lrarrowimg"
                    width: root.pointerWidth
                    height: 1.414 * root.pointerWidth
                    anchors.left: parent.left
                    anchors.leftMargin: 0.06 * parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    onPaint: root.drawlrArrow()
                }

                FingerMouseArea {
                    objectName: "titleArea"
                    onClicked: {
                        if (mixerModel.editMixer)
                            return
                        root.showFlyout = !root.showFlyout
                        lrarrowimg.requestPaint()
                    }
                }
            }

            Item {
                id: processors
                objectName: "processors"
                width: parent.width
                height: 0.3 * parent.height
                anchors.top: modeSelect.bottom
                anchors.topMargin: root.btnSpacing
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !root.showMenu

                Item {
                    id: masterProcessors
                    objectName: "masterProcessors"
                    anchors.fill: parent
                    visible: !mixerModel.inAuxMasterMode && !mixerModel.inGroupsMode && !mixerModel.inGroupSetup

                    WhiteTextButton {
                        id: presetBtn
                        objectName: "presetBtn"
                        width: root.buttonWidth
                        height: root.buttonHeight
                        anchors.top: parent.top
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: root.chModel ? root.chModel.presetName : "PRESET"
                        // The master's own model carries the preset view.
                        onBtnClicked: {
                            if (root.chModel)
                                root.chModel.setShowControls(false)
                        }
                    }

                    WhiteTextButton {
                        id: geqBtn
                        objectName: "geqBtn"
                        width: root.buttonWidth
                        height: root.buttonHeight
                        anchors.top: presetBtn.bottom
                        anchors.topMargin: root.btnSpacing
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("EQ")
                        toggle: false
                        buttonUp: appState.pageState !== AppState.ChGEQ
                        onBtnClicked: root.toggleMasterPage(geqBtn, AppState.ChGEQ)
                    }

                    DynamicsButton {
                        id: dynamicsBtn
                        objectName: "dynamicsBtn"
                        width: root.buttonWidth
                        height: root.buttonHeight
                        anchors.top: geqBtn.bottom
                        anchors.topMargin: root.btnSpacing
                        anchors.horizontalCenter: parent.horizontalCenter
                        isMaster: true
                        available.textColor: QmlColors.white
                        active.textColor: QmlColors.gray77
                        active.backgroundColor: QmlColors.halfWhite
                    }

                    WhiteTextButton {
                        id: fxReturnsBtn
                        objectName: "fxReturnsBtn"
                        width: root.buttonWidth
                        height: root.buttonHeight
                        anchors.top: dynamicsBtn.bottom
                        anchors.topMargin: root.btnSpacing
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("FX RETURNS")
                        toggle: false
                        buttonUp: appState.pageState !== AppState.ChFX
                        onBtnClicked: root.toggleMasterPage(fxReturnsBtn, AppState.ChFX)
                    }

                    WhiteTextButton {
                        id: rembaBtn
                        objectName: "rembaBtn"
                        width: root.buttonWidth
                        height: root.buttonHeight
                        anchors.top: fxReturnsBtn.bottom
                        anchors.topMargin: root.btnSpacing
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("REMBA")
                        toggle: false
                        buttonUp: appState.pageState !== AppState.ChREMBA
                        onBtnClicked: root.toggleMasterPage(rembaBtn, AppState.ChREMBA)
                    }
                }

                Item {
                    id: auxGroupProcessors
                    objectName: "auxGroupProcessors"
                    anchors.fill: parent
                    visible: (mixerModel.inAuxMasterMode || mixerModel.inGroupsMode) && appState.inChannelControls

                    TextButton {
                        id: groupComboBtn
                        objectName: "groupComboBtn"
                        width: root.buttonWidth
                        height: root.buttonHeight
                        anchors.top: parent.top
                        anchors.horizontalCenter: parent.horizontalCenter
                        buttonText: root.chModel ? root.chModel.presetName : "PRESET"
                        onBtnClicked: appState.setPageState(AppState.Mixer)
                    }

                    EQButton {
                        id: groupsEqBtn
                        objectName: "groupsEqBtn"
                        width: root.buttonWidth
                        height: root.buttonHeight
                        anchors.top: groupComboBtn.bottom
                        anchors.topMargin: root.btnSpacing
                        anchors.horizontalCenter: parent.horizontalCenter
                        active: true
                        defButtonWidth: width
                        defButtonHeight: height / 2
                        labelTopMargin: 0
                        label.font.pixelSize: 0.45 * height
                        buttonUp: appState.pageState !== AppState.ChEQ
                        onBtnClicked: appState.setPageState(buttonUp ? AppState.ChEQ : AppState.Mixer)
                    }

                    DynamicsButton {
                        id: groupsDynamicsBtn
                        objectName: "groupsDynamicsBtn"
                        width: root.buttonWidth
                        height: root.buttonHeight
                        anchors.top: groupsEqBtn.bottom
                        anchors.topMargin: root.btnSpacing
                        anchors.horizontalCenter: parent.horizontalCenter
                        model: appState.selectedChannel
                    }

                    TextButton {
                        id: groupsFxBtn
                        objectName: "groupsFxBtn"
                        width: root.buttonWidth
                        height: root.buttonHeight
                        anchors.top: groupsDynamicsBtn.bottom
                        anchors.topMargin: root.btnSpacing
                        anchors.horizontalCenter: parent.horizontalCenter
                        buttonText: qsTr("FX")
                        toggle: false
                        buttonUp: appState.pageState !== AppState.ChFX
                        onBtnClicked: root.toggleMasterPage(groupsFxBtn, AppState.ChFX)
                    }

                    TextButton {
                        id: auxesRembaBtn
                        objectName: "auxesRembaBtn"
                        width: root.buttonWidth
                        height: root.buttonHeight
                        anchors.top: groupsFxBtn.bottom
                        anchors.topMargin: root.btnSpacing
                        anchors.horizontalCenter: parent.horizontalCenter
                        buttonText: qsTr("REMBA")
                        toggle: false
                        visible: mixerModel.inAuxMasterMode
                        buttonUp: appState.pageState !== AppState.ChREMBA
                        onBtnClicked: root.toggleMasterPage(auxesRembaBtn, AppState.ChREMBA)
                    }

                    ChPanButton {
                        id: groupsPanBtn
                        objectName: "groupsPanBtn"
                        width: root.buttonWidth
                        height: root.buttonHeight
                        anchors.top: groupsFxBtn.bottom
                        anchors.topMargin: root.btnSpacing
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: mixerModel.inGroupsMode
                        val: root.selectedChModel ? root.selectedChModel.pan : 0.5
                    }
                }
            }

            PrePostSwitch {
                id: prePostSwitch
                objectName: "prePostSwitch"
                width: 0.5 * parent.width
                anchors.bottom: processors.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !!root.model && root.model.showPrePost && !root.showMenu
                // No model of the strip carries the aux send's tap point: the switch shows
                // PRE and keeps the user's changes to itself.
                checkedState: true
            }

            Item {
                id: linkRect
                width: 0.5 * parent.width
                height: root.buttonHeight
                anchors.top: prePostSwitch.bottom
                anchors.topMargin: root.btnSpacing
                anchors.left: parent.left
                visible: prePostSwitch.visible

                StyledLabelCheckBox {
                    id: linkCheck
                    objectName: "linkCheck"
                    text: qsTr("LINK")
                    anchors.horizontalCenter: parent.horizontalCenter
                    checkedState: root.chModel ? root.chModel.link : false
                    useSignal: true
                    onClick: {
                        if (root.chModel)
                            root.chModel.setLink(!root.chModel.link)
                    }
                }
            }

            Item {
                id: modeSelect
                objectName: "modeSelect"
                width: parent.width
                height: 0.04 * parent.height
                anchors.top: parent.top
                anchors.topMargin: 0.07 * parent.height
                visible: appState.pageState !== AppState.MixerLanding
                opacity: appState.inMixerMode && mixerModel.editMixer ? 0.2 : 1

                Text {
                    id: modeText
                    objectName: "modeText"
                    anchors.centerIn: parent
                    text: root.modeString
                    color: "white"
                    font.pointSize: fs12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                Canvas {
                    id: udarrowimg
                    objectName: "udarrowimg"
                    width: root.pointerWidth
                    height: 0.707 * root.pointerWidth
                    anchors.right: parent.right
                    anchors.rightMargin: 0.06 * parent.width
                    anchors.verticalCenter: parent.verticalCenter
                    visible: appState.inMixerMode
                    onPaint: root.drawudArrow()
                }

                FingerMouseArea {
                    objectName: "modeArea"
                    onClicked: {
                        if (!appState.inMixerMode || mixerModel.editMixer)
                            return
                        root.showMenu = !root.showMenu
                    }
                }
            }

            Item {
                id: subPanel1
                objectName: "subPanel1"
                anchors.fill: parent
                visible: !(mixerModel.editMixer || root.showMenu || mixerModel.inAuxMasterMode
                           || mixerModel.inGroupsMode || mixerModel.inGroupSetup) || root.inSpeakersMode

                Item {
                    id: faderRect
                    width: parent.width
                    height: 0.4634 * parent.height
                    anchors.top: parent.top
                    anchors.topMargin: 0.445 * parent.height

                    SignalGainControl {
                        id: fadermeter
                        objectName: "fadermeter"
                        anchors.horizontalCenter: parent.horizontalCenter
                        isLR: mixerModel.inMainLRMode
                        faderExternalValue: root.chModel ? root.chModel.gain : 0
                        rmsLevelInternal1: root.chModel ? root.chModel.vuPostFaderL : 0
                        rmsLevelInternal2: root.chModel ? root.chModel.vuPostFaderR : 0
                        // The model ignores the value it holds, so following its report sends
                        // nothing back.
                        onFaderNormInternalValChanged: {
                            if (root.chModel)
                                root.chModel.setGain(faderNormInternalVal)
                        }
                    }
                }
            }

            StyledComboBox {
                id: venueSize
                objectName: "venueSize"
                width: root.buttonWidth
                height: root.buttonHeight
                anchors.top: processors.bottom
                anchors.topMargin: 0.1 * parent.height
                anchors.horizontalCenter: parent.horizontalCenter
                visible: appState.inMixerMode && mixerModel.editMixer && !root.showMenu
                model: [qsTr("SMALL VENUE"), qsTr("MED. VENUE"), qsTr("LARGE VENUE"), qsTr("OUTSIDE")]
                selectedIndex: 0
                itemPixelSize: fs9
                colorTheme: "white"
            }

            MasterChMenu {
                id: chMenu
                objectName: "chMenu"
                width: parent.width - 6
                anchors.top: modeSelect.bottom
                anchors.topMargin: 0.02 * parent.height
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.showMenu
                model: root.chModel
            }
        }

        Item {
            id: presetItem
            objectName: "presetItem"
            width: parent.width
            height: 0.32 * parent.height
            anchors.top: parent.top
            anchors.topMargin: 0.12 * parent.height
            visible: !root.showControls && !root.showMenu && mixerModel.inMainLRMode

            PresetPane {
                objectName: "presetPane"
                width: 0.8 * parent.width
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter
                model: root.chModel
                fillcolor: QmlColors.gray77
                borderColor: QmlColors.white
                labelColor: QmlColors.white
            }
        }

        Item {
            id: groupsSetupLabels
            objectName: "groupsSetupLabels"
            width: parent.width - 6
            anchors.top: parent.top
            anchors.topMargin: 0.15 * parent.height
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            visible: mixerModel.mode === MixerModel.ModeGroupSetup && !root.showMenu

            Column {
                id: groups
                width: parent.width
                height: 4 * root.buttonHeight + 3 * root.btnSpacing
                spacing: root.btnSpacing

                Repeater {
                    model: 4
                    Item {
                        width: groups.width
                        height: root.buttonHeight
                        Text {
                            anchors.fill: parent
                            text: "GROUP " + (index + 1)
                            color: QmlColors.gray120
                            font.pointSize: fs12
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }

            Column {
                width: parent.width
                height: 6 * root.buttonHeight + 5 * root.btnSpacing
                spacing: root.btnSpacing
                anchors.top: groups.bottom
                anchors.topMargin: 3 * root.buttonHeight + 3 * root.btnSpacing

                Repeater {
                    model: 6
                    Item {
                        width: parent.width
                        height: root.buttonHeight
                        Text {
                            anchors.fill: parent
                            text: "MUTE GROUP " + (index + 1)
                            color: QmlColors.gray120
                            font.pointSize: fs12
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }
                }
            }
        }
    }
}
