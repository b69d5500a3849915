import QtQuick 2.6
import QtQuick.Controls 1.2
import QtQuick.Controls 2.0
import DvControls 1.0
import "qrc:///CustomControls"
import "qrc:///Popups"
import "../controls"
import "InputGain.js" as InputGain

// The back-panel settings of the selected loudspeaker (`speaker`, from the main panel): the
// MIC/LINE choice of its inputs and its mode switches, which go to the loudspeaker's model,
// and its input gains and meters, which only mirror the loudspeaker. A full-range view and a
// subwoofer view; the one for the loudspeaker's type is visible.
Rectangle {
    id: backPanelSettingRoot

    property bool lineMic1: speaker ? speaker.micLineInput1 : false
    property bool lineMic2: speaker ? speaker.micLineInput2 : false
    property bool lineMode1: speaker ? speaker.lineMode1 : false
    property bool lineMode2: speaker ? speaker.lineMode2 : false
    property bool isSub: speaker ? speaker.isSub() : false
    property real spkGain: speaker ? speaker.inSubGain : 0
    property real sigLvl: speaker ? speaker.in1Meter : 0
    property real sigLvl2: speaker && isSub ? speaker.in2Meter : 0

    readonly property alias inputLeft: inputGainControlLeft
    readonly property alias inputRight: inputGainControlRight
    readonly property alias mainView: mainSpeakercontentRect
    readonly property alias subView: subSpeakercontentRect
    readonly property alias subGainText: chGainDBText

    // The switches of both views: caption, position names, layout, knob colours and the
    // loudspeaker member each one shows and sets (`inverted`: checked means the member is false).
    readonly property var fullRangeSwitches: [
        { name: "tuningToggle", header: "TUNING", off: "NORMAL", on: "BOOST", margin: 15, spacing: 10,
          onOff: false, member: "tuning", inverted: false },
        { name: "mixToggle", header: "MIX", off: "TRUE", on: "50/50", margin: 30, spacing: 15,
          onOff: false, member: "mix", inverted: false },
        { name: "frontLedToggle", header: "FRONT LED", off: "OFF", on: "ON", margin: 40, spacing: 15,
          onOff: true, member: "frontLedOn", inverted: false },
        { name: "subFilterToggle", header: "SUB FILTER", off: "OFF", on: "ON", margin: 40, spacing: 15,
          onOff: true, member: "crossoverBypass", inverted: true }
    ]
    readonly property var subwooferSwitches: [
        { name: "polarityToggle", header: "POLARITY", off: "NORMAL", on: "FLIPPED", margin: 15, spacing: 5,
          onOff: false, member: "polarity", inverted: false },
        { name: "hiPassToggle", header: "HI PASS", off: "OFF", on: "ON", margin: 40, spacing: 15,
          onOff: true, member: "thruHighpass", inverted: false },
        { name: "subSpeakerfrontLedToggle", header: "FRONT LED", off: "OFF", on: "ON", margin: 40,
          spacing: 15, onOff: true, member: "frontLedOn", inverted: false }
    ]

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    anchors.top: parent ? parent.top : undefined
    anchors.topMargin: 7 * scaleFactor
    color: "#000000"
    radius: 30 * scaleFactor
    state: speaker && speaker.isSub() ? "SubSpeaker" : "MainSpeaker"

    // A loudspeaker is selected; it turns true also where its choices equal those read while none
    // was, which a press without a loudspeaker may have left a block showing otherwise.
    readonly property bool selected: !!speaker

    // The input blocks show the selected loudspeaker's choice, also after a press has replaced
    // their own value; without a loudspeaker a block stays where it was. Only a press writes (the
    // blocks' `chosen`): what a block is handed to show never goes to the loudspeaker.
    function showInputs() {
        if (!speaker)
            return
        inputGainControlLeft.micLineInput = lineMic1
        inputGainControlRight.micLineInput = lineMic2
    }
    onLineMic1Changed: {
        if (speaker)
            inputGainControlLeft.micLineInput = lineMic1
    }
    onLineMic2Changed: {
        if (speaker)
            inputGainControlRight.micLineInput = lineMic2
    }
    onSelectedChanged: showInputs()
    Component.onCompleted: showInputs()

    // Writes `value` to the selected loudspeaker's `member`, unless it holds it already.
    function writeMember(member, value) {
        if (speaker && speaker[member] !== value)
            speaker[member] = value
    }

    // Presses that no control takes end here.
    MouseArea {
        anchors.fill: parent
        propagateComposedEvents: false
    }

    Rectangle {
        id: titleRect
        width: parent.width
        height: 80 * scaleFactor
        anchors.top: parent.top
        color: "transparent"
        radius: 30 * scaleFactor
    }

    ImageButton {
        id: closeButton
        objectName: "closeButton"
        width: 35 * scaleFactor
        height: 35 * scaleFactor
        anchors.verticalCenter: titleRect.verticalCenter
        anchors.left: titleRect.left
        anchors.leftMargin: 0.01 * titleRect.width
        backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
        onClicked: appState.setPageState(AppState.Speakers)
    }

    Text {
        id: titleText
        anchors.fill: titleRect
        text: "SETTINGS"
        color: "#FFFFFF"
        font.pixelSize: 20
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: mainSpeakercontentRect
        anchors.top: titleRect.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 5 * scaleFactor
        anchors.topMargin: 0
        color: "#071623"
        radius: 30 * scaleFactor

        Rectangle {
            width: 0.6 * parent.width
            height: parent.height
            anchors.left: parent.left
            anchors.top: parent.top
            color: "transparent"

            Rectangle {
                id: inputGainRect
                width: inputGainControlLeft.width + inputGainControlRight.width + rcaMeterRect.width
                       + 3 * 15 * scaleFactor
                height: 0.8 * parent.height
                anchors.centerIn: parent
                color: "transparent"

                Row {
                    id: inputRow
                    anchors.fill: parent
                    spacing: 25 * scaleFactor

                    SpeakerInputGainControl {
                        id: inputGainControlLeft
                        width: 150 * scaleFactor
                        height: 0.9 * inputRow.height
                        headerText: "INPUT CH 1"
                        gainExternalValue: speaker ? speaker.in1Gain : 0
                        fader.value: speaker ? speaker.in1Gain : 0
                        vuMeter.level: speaker ? speaker.in1Meter : 0
                        speakerLineMode: backPanelSettingRoot.lineMode1
                        onChosen: backPanelSettingRoot.writeMember("micLineInput1", line)
                    }

                    SpeakerInputGainControl {
                        id: inputGainControlRight
                        width: 150 * scaleFactor
                        height: 0.9 * inputRow.height
                        headerText: "INPUT CH 2"
                        gainExternalValue: speaker ? speaker.in2Gain : 0
                        fader.value: speaker ? speaker.in2Gain : 0
                        vuMeter.level: speaker ? speaker.in2Meter : 0
                        speakerLineMode: backPanelSettingRoot.lineMode2
                        onChosen: backPanelSettingRoot.writeMember("micLineInput2", line)
                    }

                    Rectangle {
                        id: rcaMeterRect
                        objectName: "rcaMeterRect"
                        width: 150 * scaleFactor
                        height: 0.9 * inputRow.height
                        color: Qt.rgba(0, 0, 0, 0.4)
                        radius: 20 * scaleFactor

                        Column {
                            anchors.fill: parent
                            spacing: 10 * scaleFactor

                            Rectangle {
                                id: chHeaderRect
                                width: parent.width
                                height: 50 * scaleFactor
                                color: "transparent"

                                Text {
                                    id: inputChText
                                    anchors.fill: parent
                                    anchors.margins: 10
                                    text: "RCA INPUT"
                                    color: "#9b9b9b"
                                    font.pixelSize: 16
                                    wrapMode: Text.WordWrap
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }

                            Rectangle {
                                id: chButtonRect
                                width: parent.width
                                height: 240 * scaleFactor
                                color: "transparent"
                            }

                            Rectangle {
                                width: parent.width
                                height: parent.height - (chButtonRect.height + chHeaderRect.height)
                                        - 20 * scaleFactor
                                color: "transparent"

                                Rectangle {
                                    id: chControlsRect
                                    width: parent.width
                                    height: parent.height - 47 * scaleFactor
                                    anchors.top: parent.top
                                    anchors.topMargin: 33 * scaleFactor
                                    color: "transparent"

                                    Meter {
                                        id: chMeter
                                        objectName: "rcaMeter"
                                        width: 5 * scaleFactor
                                        meterwidth: 5 * scaleFactor
                                        height: parent.height
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        level: speaker ? speaker.rcaMeter : 0
                                    }
                                }
                            }
                        }
                    }
                }

                // The note under the input columns, as tall as its lines: in the tenth of the
                // height left under the columns, with its lines centred there, they ran up into
                // the columns.
                Rectangle {
                    id: textRect
                    width: 0.65 * inputGainRect.width
                    height: inputLevelText.contentHeight + inputLevelText.anchors.margins * 2
                    anchors.top: inputGainRect.top
                    anchors.topMargin: inputGainControlLeft.height
                    anchors.left: inputGainRect.left
                    color: "transparent"

                    Text {
                        id: inputLevelText
                        objectName: "readOnlyNote"
                        anchors.fill: parent
                        anchors.margins: 10
                        text: "Input levels are READ ONLY and can be adjusted only on the loudspeaker"
                        color: "#9b9b9b"
                        font.pixelSize: 16
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }

        Rectangle {
            width: 0.4 * parent.width
            height: parent.height
            anchors.right: parent.right
            anchors.top: parent.top
            color: "transparent"

            Rectangle {
                id: mainSpeakerSettingRect
                width: 284 * scaleFactor
                height: 153 * 4 * scaleFactor
                anchors.centerIn: parent
                color: "transparent"

                Column {
                    anchors.fill: parent
                    spacing: 36 * scaleFactor

                    Repeater {
                        model: backPanelSettingRoot.fullRangeSwitches
                        delegate: switchRow
                    }
                }
            }
        }
    }

    Rectangle {
        id: subSpeakercontentRect
        anchors.top: titleRect.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 5 * scaleFactor
        anchors.topMargin: 0
        color: "#071623"
        radius: 30 * scaleFactor

        Rectangle {
            width: 0.6 * parent.width
            height: parent.height
            anchors.left: parent.left
            anchors.top: parent.top
            color: "transparent"

            Rectangle {
                id: subSpeakerInputGainControl
                width: 200 * scaleFactor
                height: 0.75 * parent.height
                anchors.centerIn: parent
                color: Qt.rgba(0, 0, 0, 0.4)
                radius: 20 * scaleFactor

                Column {
                    anchors.fill: parent
                    spacing: 10 * scaleFactor

                    Rectangle {
                        id: subHeaderRect
                        width: parent.width
                        height: 50 * scaleFactor
                        color: "transparent"

                        Text {
                            id: subInputChText
                            anchors.fill: parent
                            anchors.margins: 10
                            text: "XLR1/XLR2"
                            color: "#9b9b9b"
                            font.pixelSize: 16
                            wrapMode: Text.WordWrap
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                    }

                    Rectangle {
                        id: subChButtonRect
                        width: parent.width
                        height: 150 * scaleFactor
                        color: "transparent"
                    }

                    Rectangle {
                        width: parent.width
                        height: parent.height - (subChButtonRect.height + subHeaderRect.height)
                                - 20 * scaleFactor
                        color: "transparent"

                        Rectangle {
                            id: subSpeakerGainDBRect

                            property real gainExternalValue: backPanelSettingRoot.spkGain
                            property real faderMinValue: 0
                            property real faderMaxValue: 1
                            property real gainValue: -120

                            function toFixed(number, precision) {
                                return InputGain.toFixed(number, precision)
                            }

                            width: 100 * scaleFactor
                            height: 40 * scaleFactor
                            anchors.top: parent.top
                            anchors.topMargin: 32 * scaleFactor
                            anchors.right: parent.right
                            anchors.rightMargin: 15 * scaleFactor
                            color: "#2E363E"

                            onGainExternalValueChanged: {
                                var db = InputGain.dbFromNormalised(gainExternalValue, faderMinValue,
                                                                    faderMaxValue)
                                if (db === null) {
                                    console.warn("SpeakerBackPanelSetting: subwoofer gain", gainExternalValue,
                                                 "cannot be placed on the empty scale", faderMinValue, "to",
                                                 faderMaxValue)
                                    return
                                }
                                console.log("displayValFromExternalVal", gainExternalValue,
                                            gainExternalValue / (faderMaxValue - faderMinValue))
                                gainValue = db
                            }
                            onGainValueChanged: {
                                var rounded = InputGain.roundToHalfDb(gainValue)
                                if (rounded !== gainValue) {
                                    gainValue = rounded
                                    return
                                }
                                chGainDBText.text = toFixed(gainValue, 1) + " dB"
                            }

                            Text {
                                id: chGainDBText
                                anchors.fill: parent
                                text: "-120.0" + " dB"
                                color: "#9b9b9b"
                                font.pixelSize: 16
                                // One line, smaller where the box is narrow.
                                fontSizeMode: Text.Fit
                                minimumPixelSize: 8
                                maximumLineCount: 1
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                        }

                        Rectangle {
                            id: subSpeakerControlsRect
                            width: parent.width
                            anchors.top: subSpeakerGainDBRect.bottom
                            anchors.topMargin: 30 * scaleFactor
                            height: parent.height - subSpeakerGainDBRect.height
                                    - subSpeakerGainDBRect.anchors.topMargin - 50 * scaleFactor
                            color: "transparent"

                            Meter {
                                id: subSpeakerMeterLeft
                                objectName: "subSpeakerMeterLeft"
                                width: 5 * scaleFactor
                                meterwidth: 5 * scaleFactor
                                height: parent.height
                                anchors.left: parent.left
                                anchors.leftMargin: 40 * scaleFactor
                                level: backPanelSettingRoot.sigLvl
                            }

                            Meter {
                                id: subSpeakerMeterRight
                                objectName: "subSpeakerMeterRight"
                                width: 5 * scaleFactor
                                meterwidth: 5 * scaleFactor
                                height: parent.height
                                anchors.horizontalCenter: parent.horizontalCenter
                                level: backPanelSettingRoot.sigLvl2
                            }

                            CustomSlider {
                                id: subSpeakerInputGain
                                objectName: "subSpeakerInputGain"
                                orientation: Qt.Vertical
                                width: 40 * scaleFactor
                                height: parent.height
                                anchors.right: parent.right
                                anchors.rightMargin: 28 * scaleFactor
                                from: 0
                                to: 1
                                stepSize: 0.1
                                value: backPanelSettingRoot.spkGain
                                enabled: false
                                handleColor: "#777777"
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            width: 0.4 * parent.width
            height: parent.height
            anchors.right: parent.right
            anchors.top: parent.top
            color: "transparent"

            Rectangle {
                id: subSpeakerSettingRect
                width: 284 * scaleFactor
                height: 153 * 4 * scaleFactor
                anchors.centerIn: parent
                color: "transparent"

                Column {
                    anchors.fill: parent
                    spacing: 36 * scaleFactor

                    Repeater {
                        model: backPanelSettingRoot.subwooferSwitches
                        delegate: switchRow
                    }
                }
            }
        }
    }

    // One switch row: shows the member the loudspeaker model reports and writes the user's
    // clicks to it.
    Component {
        id: switchRow

        SpeakerBackPanelToggleButton {
            id: row

            // The selected loudspeaker's value of the member as the switch shows it, or undefined
            // while none is selected. One binding reads both the selection and the value, so the
            // switch is never handed a value read before the selection changed.
            readonly property var reading: speaker ? shownFor(speaker[modelData.member]) : undefined

            // What the switch shows for the loudspeaker's value of the member.
            function shownFor(value) {
                return modelData.inverted ? !value : value
            }

            // The switch shows the reading; without a loudspeaker it stays where it was.
            function show() {
                if (reading !== undefined)
                    toggleButton.checked = reading
            }

            objectName: modelData.name
            width: parent ? parent.width : 0
            height: 117 * scaleFactor
            toggleHeaderText: modelData.header
            toggleOffText: modelData.off
            toggleOnText: modelData.on
            rowMargin: modelData.margin * scaleFactor
            rowSpacing: modelData.spacing * scaleFactor
            colorChecked: modelData.onOff ? "#6EA62A" : "#33B5E5"
            colorUnchecked: modelData.onOff ? "#FF776C" : "#33B5E5"
            onReadingChanged: show()
            Component.onCompleted: show()

            // Only a click writes: what the switch is handed to show never goes to the loudspeaker.
            Connections {
                target: row.toggleButton
                function onToggled() {
                    if (!speaker)
                        return
                    backPanelSettingRoot.writeMember(modelData.member, row.shownFor(row.toggleButton.checked))
                    // The switch shows what the model holds, the new value once it reads it.
                    row.show()
                }
            }
        }
    }

    states: [
        State {
            name: "MainSpeaker"
            PropertyChanges { target: mainSpeakercontentRect; visible: true }
            PropertyChanges { target: subSpeakercontentRect; visible: false }
        },
        State {
            name: "SubSpeaker"
            PropertyChanges { target: mainSpeakercontentRect; visible: false }
            PropertyChanges { target: subSpeakercontentRect; visible: true }
        }
    ]
}
