import QtQuick 2.6
import DvControls 1.0
import "../controls"
import "InputGain.js" as InputGain

// The back panel of the loudspeaker `speaker` of the hosting screen: on the left its inputs
// (XLR 1, XLR 2 and RCA, or one XLR column with two meters on a subwoofer) with gain, level,
// clip and MIC/LINE; on the right its switches (tuning or polarity, mix or high-pass, front
// LED, sub filter). Every switch change is written to the loudspeaker model; a change that
// raises the gain considerably (LINE to MIC, TRUE to 50/50) is confirmed first.
Rectangle {
    id: root

    property bool lineMic1: speaker ? speaker.micLineInput1 : false
    property bool lineMic2: speaker ? speaker.micLineInput2 : false
    property bool rcaClipped: speaker ? speaker.rcaMeterClip : false
    property bool isSub: speaker ? speaker.isSub() : false
    property bool isType2: speaker ? speaker.isFullRange2() : false
    property bool isShowing: showFlyout
    property real toggleSep: 0.02 * height

    // The parts a test looks at.
    readonly property alias tuningSwitch: tuningOrPolarityToggle
    readonly property alias mixSwitch: mixOrThruToggle
    readonly property alias ledSwitch: ledToggle
    readonly property alias crossoverSwitch: crossoverToggle
    readonly property alias input1: channelIn1
    readonly property alias input2: channelIn2
    readonly property alias rcaColumn: rcaIn

    function btnText2(active) {
        if (!speaker)
            return ""
        if (speaker.isSub())
            return active ? "NORMAL" : "FLIPPED"
        if (speaker.isFullRange1)
            return active ? "NORMAL" : "BOOST"
        return active ? "MAIN" : "MONITOR"
    }

    function btnText3(active) {
        if (!speaker)
            return ""
        if (speaker.isSub())
            return active ? "ON" : "OFF"
        return active ? "LINE" : "MIC"
    }

    // The answer to the 50/50 warning.
    function setMixTrue(yes) {
        if (speaker)
            speaker.mix = yes
    }

    // The gain of an input as the column's readout shows it: the loudspeaker's gain in dB, or
    // the column's own default without a loudspeaker.
    function gainDb(normalised) {
        if (!speaker)
            return -100
        var db = InputGain.dbFromNormalised(normalised, 0, 1)
        return db === null ? -100 : db
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: QmlColors.gray45
    radius: 5 * qResolution.visibleRatio
    border.color: QmlColors.gray100
    border.width: 3 * qResolution.visibleRatio

    onIsShowingChanged: {
        if (!speaker || !isShowing)
            return
        if (isSub) {
            tuningOrPolarityToggle.checkedState = !!speaker.polarity
            mixOrThruToggle.checkedState = !!speaker.thruHighpass
        } else {
            tuningOrPolarityToggle.checkedState = !!speaker.tuning
            mixOrThruToggle.checkedState = !!speaker.mix
            crossoverToggle.checkedState = !speaker.crossoverBypass
        }
    }
    onLineMic1Changed: channelIn1.isLineLvlInternal = lineMic1
    onLineMic2Changed: channelIn2.isLineLvlInternal = lineMic2

    // Presses and clicks on the background stay on the flyout.
    MouseArea {
        anchors.fill: parent
        propagateComposedEvents: false
        onPressed: mouse.accepted = true
        onClicked: mouse.accepted = true
    }

    Item {
        id: buttons
        width: 1.8 * defBtnWidth
        height: 0.9 * root.height
        anchors.right: parent.right
        anchors.rightMargin: 0.05 * root.width
        anchors.verticalCenter: parent.verticalCenter

        BackPanelToggleSwitch {
            id: tuningOrPolarityToggle
            objectName: "tuningOrPolarityToggle"

            property bool toggleState: speaker ? (root.isSub ? speaker.polarity : speaker.tuning) : false

            width: buttons.width
            height: 1.5 * buttonHeight
            anchors.top: parent.top
            titleTxt: root.isSub ? "POLARITY" : "TUNING"
            offLabel: root.isSub ? "NORMAL" : (root.isType2 ? "MAIN" : "NORMAL")
            onLabel: root.isSub ? "FLIPPED" : (root.isType2 ? "MONITOR" : "BOOST")
            checkedState: toggleState
            onToggleStateChanged: checkedState = toggleState
            onCheckedStateChanged: {
                if (root.isSub)
                    speaker.polarity = checkedState
                else if (speaker)
                    speaker.tuning = checkedState
            }
        }

        BackPanelToggleSwitch {
            id: mixOrThruToggle
            objectName: "mixOrThruToggle"

            property bool toggleState: speaker ? (root.isSub ? speaker.thruHighpass : speaker.mix) : false

            width: buttons.width
            height: 1.5 * buttonHeight
            anchors.top: tuningOrPolarityToggle.bottom
            anchors.topMargin: root.toggleSep
            useSignal: true
            titleTxt: root.isSub ? "HI PASS" : "MIX"
            offLabel: root.isSub ? "OFF" : "TRUE"
            onLabel: root.isSub ? "ON" : "50/50"
            checkedState: toggleState
            onToggleStateChanged: checkedState = toggleState
            onCheck: {
                if (!speaker)
                    return
                var position = checkedState
                if (root.isSub) {
                    speaker.thruHighpass = !position
                } else if (position) {
                    speaker.mix = false
                } else {
                    yesnoDlg.title = "WARNING!"
                    yesnoDlg.msg = "Switching to 50/50 mode may significantly increase the gain.\nDo you wish to continue?"
                    yesnoDlg.visible = true
                    yesnoDlg.callback = root.setMixTrue
                }
            }
        }

        BackPanelToggleSwitch {
            id: ledToggle
            objectName: "ledToggle"

            property bool speakerFrontLedOn: speaker ? speaker.frontLedOn : false

            width: buttons.width
            height: 1.5 * buttonHeight
            anchors.top: mixOrThruToggle.bottom
            anchors.topMargin: root.toggleSep
            titleTxt: "FRONT LED"
            offLabel: "OFF"
            onLabel: "ON"
            checkedState: speaker ? speaker.frontLedOn : false
            onSpeakerFrontLedOnChanged: {
                if (checkedState !== speakerFrontLedOn)
                    checkedState = speakerFrontLedOn
            }
            onCheckedStateChanged: {
                if (speaker && speaker.frontLedOn !== checkedState)
                    speaker.frontLedOn = checkedState
            }
        }

        BackPanelToggleSwitch {
            id: crossoverToggle
            objectName: "crossoverToggle"

            property bool crossoverBypass: speaker ? speaker.crossoverBypass : false

            width: buttons.width
            height: 1.5 * buttonHeight
            anchors.top: ledToggle.bottom
            anchors.topMargin: root.toggleSep
            visible: !!speaker && !root.isSub
            titleTxt: "SUB FILTER"
            offLabel: "OFF"
            onLabel: "ON"
            Component.onCompleted: checkedState = !crossoverBypass
            onCrossoverBypassChanged: {
                if (checkedState === crossoverBypass)
                    checkedState = !crossoverBypass
            }
            onCheckedStateChanged: {
                if (speaker && speaker.crossoverBypass === checkedState)
                    speaker.crossoverBypass = !checkedState
            }
        }
    }

    Item {
        id: inputs
        width: root.width - 2.2 * defBtnWidth
        height: root.height
        anchors.left: parent.left
        anchors.leftMargin: 0.05 * root.width

        InputSignalGainControl {
            id: channelIn1
            objectName: "channelIn1"

            property real spkGain: speaker ? (root.isSub ? speaker.inSubGain : speaker.in1Gain) : 0
            property real sigLvl: speaker ? speaker.in1Meter : 0
            property real sigLvl2: speaker && root.isSub ? speaker.in2Meter : 0

            width: root.isSub ? defBtnWidth : 0.7 * defBtnWidth
            height: parent.height
            anchors.left: parent.left
            channelLabel: root.isSub ? "XLR1/XLR2" : "XLR 1"
            faderExternalValue: spkGain
            rmsLevel1Internal: sigLvl
            rmsLevel2Internal: sigLvl2
            isClipped: speaker ? speaker.in1Clip : false
            isClipped2: speaker ? speaker.in2Clip : false
            isLineLvlInternal: root.lineMic1
            speakerNotSubs: speaker ? !speaker.isSub() : false
            handleWidth: 0.67 * faderHandleWidth
            handleHeight: 0.67 * faderHandleHeight
            fontsize: fs8
            Component.onCompleted: faderValue = root.gainDb(spkGain)
            onSpkGainChanged: faderValue = root.gainDb(spkGain)
            onIsLineLvlInternalChanged: {
                if (speaker)
                    speaker.micLineInput1 = isLineLvlInternal
            }
        }

        InputSignalGainControl {
            id: channelIn2
            objectName: "channelIn2"

            property real spkGain: speaker ? speaker.in2Gain : 0
            property real sigLvl: speaker ? speaker.in2Meter : 0

            visible: !root.isSub
            width: visible ? 0.7 * defBtnWidth : 0
            height: parent.height
            anchors.left: channelIn1.right
            anchors.leftMargin: 0.05 * parent.width
            channelLabel: "XLR 2"
            faderExternalValue: spkGain
            rmsLevel1Internal: sigLvl
            isClipped: speaker ? speaker.in2Clip : false
            isLineLvlInternal: root.lineMic2
            speakerNotSubs: speaker ? !speaker.isSub() : false
            handleWidth: 0.67 * faderHandleWidth
            handleHeight: 0.67 * faderHandleHeight
            fontsize: fs8
            Component.onCompleted: faderValue = root.gainDb(spkGain)
            onSpkGainChanged: faderValue = root.gainDb(spkGain)
            onIsLineLvlInternalChanged: {
                if (speaker)
                    speaker.micLineInput2 = isLineLvlInternal
            }
        }

        Item {
            id: rcaIn
            objectName: "rcaIn"
            visible: !root.isSub
            width: 0.7 * defBtnWidth
            height: 0.95 * parent.height
            anchors.left: channelIn2.right
            anchors.leftMargin: 0.05 * parent.width

            Text {
                id: lblText
                objectName: "rcaLabel"
                text: "RCA"
                color: "white"
                width: parent.width
                height: fs8
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pointSize: fs8
                anchors.top: parent.top
                anchors.topMargin: 10 * qResolution.visibleRatio
            }

            Text {
                id: rcacliptxt
                objectName: "rcacliptxt"
                text: "CLIP"
                color: QmlColors.red
                width: 0.35 * parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pointSize: fs8
                visible: root.rcaClipped
                anchors.bottom: rcameter.top
                anchors.bottomMargin: 0.01 * parent.height
                anchors.horizontalCenter: parent.horizontalCenter
            }

            SignalLevelMeter {
                id: rcameter
                objectName: "rcameter"
                level: speaker ? speaker.rcaMeter : 0
                backgndColor: "black"
                width: 0.07 * parent.width
                height: 0.47 * parent.height
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 0.02 * parent.height + 0.5 * channelIn1.handleHeight
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
