import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The strip of one aux master of the older console: caption with the strip's number, the
// aux's name, the EQ, dynamics, FX and feedback-suppression page buttons, the aux master's
// fader with its meter, and its solo button. The fader and the solo button act on the aux
// master model; the page buttons set the application's page and selection.
Rectangle {
    id: root

    property var model
    property int channel
    property real buttonHeight: channelBtnHt
    property real buttonWidth: 0.8 * width
    property real btnSpacing: 0.01 * height
    property var pageState: appState.pageState

    // Opens the page for this aux master, or goes back to the mixer page from it.
    function togglePage(button, page) {
        if (button.buttonUp) {
            appState.setPageState(page)
            appState.selectedChannel = root.model ? root.model : null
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
            text: qsTr("AUX MASTER ") + root.channel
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
        id: processors
        objectName: "processors"
        width: root.width
        height: 0.3 * root.height
        anchors.top: nameRect.bottom
        anchors.topMargin: root.btnSpacing
        anchors.horizontalCenter: root.horizontalCenter

        EQButton {
            id: eqBtn
            objectName: "eqBtn"
            width: root.buttonWidth
            height: root.buttonHeight
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            active: true
            defButtonWidth: width
            defButtonHeight: height / 2
            labelTopMargin: 0
            label.font.pixelSize: 0.45 * height
            buttonUp: root.pageState !== AppState.ChEQ
            onBtnClicked: {
                if (buttonUp) {
                    appState.selectedChannel = root.model ? root.model : null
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
            onBtnClicked: root.togglePage(fxBtn, AppState.ChFX)
        }

        TextButton {
            id: rembaBtn
            objectName: "rembaBtn"
            width: root.buttonWidth
            height: root.buttonHeight
            anchors.top: fxBtn.bottom
            anchors.topMargin: root.btnSpacing
            anchors.horizontalCenter: parent.horizontalCenter
            buttonText: qsTr("REMBA")
            buttonFontSize: fs10
            toggle: false
            buttonUp: root.pageState !== AppState.ChREMBA
            onBtnClicked: root.togglePage(rembaBtn, AppState.ChREMBA)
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
        anchors.bottom: root.bottom
        anchors.bottomMargin: 0.02 * root.height
        anchors.horizontalCenter: root.horizontalCenter
        isSolo: true
        mutedExternal: root.model ? root.model.solo : false
        onBtnClicked: {
            if (root.model)
                root.model.solo = !buttonUp
        }
    }
}
