import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The input stage of the selected mixer channel: the preamp gain on a fader with the level
// meter beside it and the gain in whole decibels above it, and the HI Z, +48V and polarity
// switches. The panel fills its parent and follows the application's selected channel.
Item {
    id: root

    property var model: appState.selectedChannel
    // The gain in decibels, kept on a half-decibel grid.
    property real faderValue: -40
    property real faderMinValue: -40
    property real faderMaxValue: 50

    // Only input strips have an input stage; any other strip leaves the panel at rest.
    readonly property var inputChannel: model && typeof model.inputGain === "number" ? model : null

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    onFaderValueChanged: {
        faderValue = Math.round(faderValue * 2) * 0.5
        fader.displayVal = faderValue
    }

    Item {
        id: controls
        objectName: "controls"
        width: 120 * qResolution.visibleRatio
        height: 0.9 * root.height
        anchors.horizontalCenter: root.horizontalCenter
        anchors.top: root.top

        Item {
            id: fadermeter
            objectName: "fadermeter"
            width: 0.8 * controls.width
            height: 0.5 * controls.height
            anchors.bottom: controls.bottom
            anchors.horizontalCenter: controls.horizontalCenter

            SignalLevelMeter {
                id: meter
                objectName: "meter"
                width: 0.12 * fadermeter.width
                height: undefined
                anchors.left: fadermeter.left
                anchors.top: fadermeter.top
                anchors.topMargin: 0.5 * faderHandleHeight
                anchors.bottom: fadermeter.bottom
                anchors.bottomMargin: 0.5 * faderHandleHeight
                backgndColor: "black"
                level: root.inputChannel ? root.inputChannel.vuPre : 0
            }

            // The channel's gain keeps moving the fader after the user has dragged it.
            Binding {
                target: fader
                property: "normInternalVal"
                value: root.inputChannel ? root.inputChannel.inputGain : 0
            }

            Fader {
                id: fader
                objectName: "fader"
                width: 0.6 * fadermeter.width
                height: fadermeter.height
                anchors.right: fadermeter.right
                handleWidth: faderHandleWidth
                handleHeight: faderHandleHeight
                travelColor: QmlColors.red
                displayVal: root.faderValue
                minDisplayVal: root.faderMinValue
                maxDisplayVal: root.faderMaxValue
                onNormExternalValChanged: {
                    if (root.inputChannel)
                        root.inputChannel.inputGain = normInternalVal
                    root.faderValue = displayVal
                }
            }
        }

        Item {
            id: gainRect
            objectName: "gainRect"
            width: controls.width
            height: 0.05 * controls.height
            anchors.bottom: fadermeter.top
            anchors.bottomMargin: 0.01 * controls.height

            Text {
                id: gainText
                width: 0.4 * gainRect.width
                height: gainRect.height
                anchors.left: gainRect.left
                anchors.verticalCenter: gainRect.verticalCenter
                verticalAlignment: Text.AlignVCenter
                text: "GAIN"
                color: "white"
                font.pointSize: fs12
            }

            Rectangle {
                id: readoutRect
                objectName: "readoutRect"
                width: 0.6 * gainRect.width
                height: readoutText.contentHeight + 4
                anchors.right: gainRect.right
                anchors.verticalCenter: gainRect.verticalCenter
                radius: 2 * qResolution.visibleRatio
                color: QmlColors.halfRed
                border.color: QmlColors.red
                border.width: 2 * qResolution.visibleRatio

                Text {
                    id: readoutText
                    objectName: "readoutText"
                    anchors.fill: parent
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: "white"
                    font.pointSize: fs12
                    text: toFixed(fader.displayVal, 0) + " " + "dB"
                }
            }
        }

        TextButton {
            id: hizBtn
            objectName: "hizBtn"
            width: defBtnWidth
            height: channelBtnHt
            anchors.top: controls.top
            anchors.topMargin: 0.2 * controls.height
            anchors.horizontalCenter: controls.horizontalCenter
            buttonText: "HI Z"
            buttonFontSize: fs10
            available.borderColor: QmlColors.yellow
            available.textColor: QmlColors.white
            active.backgroundColor: QmlColors.halfYellow
            active.borderColor: QmlColors.yellow
            // The look follows the channel's switch, also when the mixer changes it.
            toggle: false
            // HI Z is wired to the first two inputs of the mixer only.
            buttonUp: root.inputChannel ? !root.inputChannel.hiZ : true
            visible: root.inputChannel ? root.inputChannel.channelIndex < 2 : true
            onBtnClicked: {
                if (root.inputChannel)
                    root.inputChannel.hiZ = !root.inputChannel.hiZ
            }
        }

        TextButton {
            id: phantomBtn
            objectName: "phantomBtn"
            width: defBtnWidth
            height: channelBtnHt
            anchors.top: hizBtn.bottom
            anchors.topMargin: 0.02 * controls.height
            anchors.horizontalCenter: controls.horizontalCenter
            buttonText: "+48V"
            buttonFontSize: fs10
            toggle: false
            buttonUp: root.inputChannel ? !root.inputChannel.phantom : true
            onBtnClicked: {
                if (root.inputChannel)
                    root.inputChannel.phantom = !root.inputChannel.phantom
            }
        }

        PhaseButton {
            id: phaseBtn
            objectName: "phaseBtn"
            width: defBtnWidth
            height: channelBtnHt
            anchors.top: phantomBtn.bottom
            anchors.topMargin: 0.02 * controls.height
            anchors.horizontalCenter: controls.horizontalCenter
            buttonDown: root.inputChannel ? root.inputChannel.invert : false
            onBtnClicked: {
                if (root.inputChannel)
                    root.inputChannel.invert = !root.inputChannel.invert
            }
        }
    }
}
