import QtQuick 2.6
import DvControls 1.0
import "qrc:///CustomControls"

// The gain section of a channel strip: a mute button over a level meter and a vertical fader.
// The fader follows `faderExternalValue` while it is not held and offers its position as
// `faderNormInternalVal`; writing the gain to a model is the user's task. The mute button
// shows the mute of the selected loudspeaker (or, without one, of the selected group) and a
// click sets the mute of the group named by the enclosing scope's `groupType`, or else of
// the selected loudspeaker.
Rectangle {
    id: root

    property real faderExternalValue: 0
    property alias faderNormInternalVal: fader.position
    property real rmsLevelInternal1: 0
    // A gain in dB for display, kept on a 0.5 dB grid.
    property real faderValue: 0
    // A group model whose isMoving is raised while the fader is held.
    property var selectedModel
    property bool isLR: false
    property var speaker: speakersModel.selectedSpeaker
    property var grpmodel: speakersModel.selectedGroup
    property bool extMute: speaker ? speaker.mute === true : (grpmodel ? grpmodel.mute === true : false)
    property bool isButtonUp: !extMute
    // Carried for the users of the control; nothing inside reads them.
    property bool isClipped: false
    property string signalLevelText: "CLIP"
    property string channelLabel
    property bool mutedExternal
    property real rmsLevelInternal2: 0

    // Sets the mute of what the control stands for: the group of the enclosing scope when it
    // names one, else the selected loudspeaker. Nothing in mixer mode.
    function applyMute(muted) {
        if (appState.inMixerMode)
            return
        var type = typeof groupType === "undefined" ? undefined : groupType
        if (type !== undefined && type !== null && type !== QmlEnums.None) {
            speakersModel.setGroupMute(type, muted)
        } else if (root.speaker) {
            speakersModel.setSpeakerMute(root.speaker, muted)
        }
    }

    // Moves the fader to a model gain unless the user holds it. Values outside 0 to 1 are
    // brought inside; a value that is not a number is ignored.
    function followExternal() {
        if (fader.pressed)
            return
        var v = Number(faderExternalValue)
        if (!isFinite(v))
            return
        fader.value = Math.max(0, Math.min(1, v))
    }

    function setHeld(held) {
        mixerModel.mouseActive = held
        if (selectedModel && !selectedModel.isSpeaker)
            selectedModel.isMoving = held
    }

    color: "transparent"
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    onFaderExternalValueChanged: followExternal()
    Component.onCompleted: followExternal()

    onFaderValueChanged: {
        if (!isFinite(faderValue)) {
            console.warn("bad value")
            return
        }
        if (faderValue < -101 || faderValue >= 20)
            console.warn("bad value")
        faderValue = Math.round(2 * faderValue) / 2
    }

    Item {
        id: inner
        objectName: "inner"
        width: root.width
        height: root.height
        y: 5 * scaleFactor

        ImageButton {
            id: muteBtn
            objectName: "muteBtn"
            width: 42 * scaleFactor
            height: 42 * scaleFactor
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            checkable: true
            backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"
            // Only a click writes the mute: the button taking the selection's state must not
            // write it back, or one muted loudspeaker would mute its whole group.
            onClicked: root.applyMute(checked)
        }

        Binding {
            target: muteBtn
            property: "checked"
            value: root.extMute
        }

        Rectangle {
            id: level
            objectName: "level"
            color: "transparent"
            anchors.top: muteBtn.bottom
            anchors.topMargin: 20 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: (root.isLR ? 0.7 : 0.55) * parent.width

            Meter {
                id: meter1
                objectName: "meter1"
                width: 0.12 * level.width
                height: level.height
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                level: root.rmsLevelInternal1
                opacity: enabled ? 1 : 0.2
            }

            Rectangle {
                id: faderRect
                objectName: "faderRect"
                color: "transparent"
                width: 0.6 * level.width
                height: level.height
                anchors.right: parent.right
                anchors.bottom: meter1.bottom

                CustomSlider {
                    id: fader
                    objectName: "fader"
                    orientation: Qt.Vertical
                    from: 0
                    to: 1
                    value: 0
                    stepSize: 0.1
                    enableMultiTouch: false
                    width: 40 * scaleFactor
                    height: faderRect.height
                    anchors.centerIn: parent
                    onMousePressed: root.setHeld(true)
                    onMouseReleased: root.setHeld(false)
                }
            }
        }
    }
}
