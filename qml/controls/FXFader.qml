import QtQuick 2.6
import DvControls 1.0

// One column of the older effects panel: a mute button, a vertical send fader and a caption
// button that shows the settings of global effect `globalType`. The column's value,
// `faderValue`, is a display value kept on a 0.5 grid; the panel sets `faderNormVal` from
// its model and watches it and `mutedVal` to send the user's changes.
Rectangle {
    id: root

    property real faderValue: -100
    property bool mutedVal
    property real faderMinValue: -100
    property real faderMaxValue: 12
    property int globalType
    property string faderBtnText
    property bool faderOff: true
    property color travColor: QmlColors.darkBlue
    property alias faderNormVal: fader.normInternalVal

    color: "transparent"

    // Halves go up: -3.25 is -3, 0.25 is 0.5. A value that is no number is left alone.
    onFaderValueChanged: {
        var snapped = Math.round(2 * faderValue) / 2
        if (isFinite(snapped) && snapped !== faderValue) {
            faderValue = snapped
            return
        }
        fader.displayVal = faderValue
    }
    onMutedValChanged: muteBtn.buttonUp = !mutedVal

    Item {
        width: root.width
        height: root.height
        anchors.top: root.top
        anchors.topMargin: 10 * qResolution.visibleRatio

        MuteButton {
            id: muteBtn
            objectName: "muteBtn"
            width: root.width
            height: channelBtnHt
            isSolo: false
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            onBtnClicked: root.mutedVal = !muteBtn.buttonUp
        }

        Fader {
            id: fader
            objectName: "fader"
            width: 0.6 * root.width
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: muteBtn.bottom
            anchors.topMargin: 0.01 * root.height
            anchors.bottom: globalTypeBtn.top
            anchors.bottomMargin: 0.01 * root.height
            maxDisplayVal: root.faderMaxValue
            minDisplayVal: root.faderMinValue
            handleWidth: faderHandleWidth
            handleHeight: faderHandleHeight
            travelColor: root.travColor
            onNormExternalValChanged: root.faderValue = displayValFromExternalNormlVal()
        }

        TextButton {
            id: globalTypeBtn
            objectName: "globalTypeBtn"
            width: root.width
            height: channelBtnHt
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            buttonText: root.faderBtnText
            buttonFontSize: fs10
            buttonUp: root.faderOff
            available.textColor: QmlColors.cyan

            MouseArea {
                objectName: "globalTypeArea"
                anchors.fill: parent
                onClicked: selGlobal = root.globalType
            }
        }
    }
}
