import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The strip of one sub group of the older console: caption with the group's number, the
// group's name, the EQ, dynamics, FX and pan page buttons, the group's fader with its stereo
// meter, and its solo button. The fader and the solo button act on the group model; the page
// buttons open their page for the group.
Rectangle {
    id: root

    property var grpModel
    property int channel
    property real buttonHeight: channelBtnHt
    property real buttonWidth: 0.8 * width
    property real btnSpacing: 0.01 * height
    property var pageState: appState.pageState

    // Opens the page and then selects the group, or goes back to the mixer page.
    function togglePage(button, page) {
        if (button.buttonUp) {
            appState.setPageState(page)
            appState.selectedChannel = root.grpModel ? root.grpModel : null
        } else {
            appState.setPageState(AppState.Mixer)
        }
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: QmlColors.gray34
    radius: 20 * qResolution.visibleRatio
    border.width: 2 * qResolution.visibleRatio
    border.color: QmlColors.gray41

    Item {
        id: headerRect
        width: root.width
        height: 0.05 * root.height
        anchors.top: root.top
        anchors.topMargin: 5 * qResolution.visibleRatio

        Text {
            id: headerTxt
            objectName: "headerTxt"
            anchors.centerIn: parent
            text: qsTr("GROUP ") + root.channel
            color: "white"
            font.pointSize: fs12
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Item {
        id: nameRect
        width: root.width
        height: 0.8 * channelBtnHt
        anchors.top: headerRect.bottom

        onVisibleChanged: {
            if (!visible && nameItem.activeFocus)
                root.forceActiveFocus()
        }

        NameBox {
            id: nameItem
            objectName: "nameItem"
            width: nameRect.width
            height: channelBtnHt
            anchors.top: parent.top
            anchors.left: parent.left
            userText: root.grpModel ? root.grpModel.userName : ""
            onUpdate: {
                if (root.grpModel) {
                    root.grpModel.userName = newText
                    root.forceActiveFocus()
                }
            }
        }
    }

    Item {
        id: processors
        objectName: "processors"
        width: root.width
        height: 0.3 * root.height
        anchors.bottom: faderRect.top
        anchors.bottomMargin: root.btnSpacing
        anchors.horizontalCenter: root.horizontalCenter

        EQButton {
            id: eqBtn
            objectName: "eqBtn"
            width: root.buttonWidth
            height: root.buttonHeight
            anchors.bottom: dynamicsBtn.top
            anchors.bottomMargin: root.btnSpacing
            anchors.horizontalCenter: parent.horizontalCenter
            active: true
            defButtonWidth: width
            defButtonHeight: height / 2
            labelTopMargin: 0
            label.font.pixelSize: 0.45 * height
            buttonUp: root.pageState !== AppState.ChEQ
            onBtnClicked: root.togglePage(eqBtn, AppState.ChEQ)
        }

        DynamicsButton {
            id: dynamicsBtn
            objectName: "dynamicsBtn"
            width: root.buttonWidth
            height: root.buttonHeight
            anchors.bottom: fxBtn.top
            anchors.bottomMargin: root.btnSpacing
            anchors.horizontalCenter: parent.horizontalCenter
            model: root.grpModel
        }

        TextButton {
            id: fxBtn
            objectName: "fxBtn"
            width: root.buttonWidth
            height: root.buttonHeight
            anchors.bottom: panBtn.top
            anchors.bottomMargin: root.btnSpacing
            anchors.horizontalCenter: parent.horizontalCenter
            buttonText: qsTr("FX")
            buttonFontSize: fs10
            toggle: false
            buttonUp: root.pageState !== AppState.ChFX
            onBtnClicked: root.togglePage(fxBtn, AppState.ChFX)
        }

        ChPanButton {
            id: panBtn
            objectName: "panBtn"
            width: root.buttonWidth
            height: root.buttonHeight
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            val: root.grpModel ? root.grpModel.pan : 0.5
            buttonUp: root.pageState !== AppState.ChPan
            onBtnClicked: root.togglePage(panBtn, AppState.ChPan)
        }
    }

    Item {
        id: faderRect
        width: root.width
        height: 0.45 * root.height
        anchors.top: root.top
        anchors.topMargin: 0.4 * root.height

        SignalGainControl {
            id: fadermeter
            objectName: "fadermeter"
            anchors.horizontalCenter: parent.horizontalCenter
            isLR: true
            faderExternalValue: root.grpModel ? root.grpModel.gain : 0
            rmsLevelInternal1: root.grpModel ? root.grpModel.vuPostFaderL : 0
            rmsLevelInternal2: root.grpModel ? root.grpModel.vuPostFaderR : 0
            mutedExternal: root.grpModel ? root.grpModel.mute : false
            // The model ignores the gain it holds, so following the mixer sends nothing.
            onFaderNormInternalValChanged: {
                if (root.grpModel)
                    root.grpModel.gain = faderNormInternalVal
            }
        }
    }

    MuteButton {
        id: solobtn
        objectName: "solobtn"
        width: root.buttonWidth
        height: channelBtnHt
        anchors.bottom: root.bottom
        anchors.bottomMargin: 0.02 * root.height
        anchors.horizontalCenter: root.horizontalCenter
        isSolo: true
        mutedExternal: root.grpModel ? root.grpModel.solo : false
        onBtnClicked: {
            if (root.grpModel)
                root.grpModel.solo = !buttonUp
        }
    }
}
