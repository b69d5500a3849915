import QtQuick 2.6
import QtQuick.Controls 1.2
import DvControls 1.0
import QtQuick.Dialogs 1.2
import QtQuick.Window 2.0
import "../controls"
import "qrc:///CustomControls"
import "InputGain.js" as InputGain

// One input of the loudspeaker back-panel view: a header, the LINE/MIC choice, the input
// gain in dB and a level meter beside a read-only gain slider. The owner feeds the gain
// (`gainExternalValue`), the slider (`fader.value`), the meter (`vuMeter.level`) and the
// choice (`micLineInput`). A press on LINE or MIC shows the choice at once and then says so
// with `chosen`, which the owner passes on to the loudspeaker; a `micLineInput` set from
// outside raises only its change signal.
Rectangle {
    id: inputGainControlRoot

    property string headerText: ""
    property real gainValue: -120
    property real gainExternalValue: 0
    property real faderMinValue: 0
    property real faderMaxValue: 1
    // True: LINE is selected; false: MIC.
    property bool micLineInput: false
    // The loudspeaker's line mode, held for the owner.
    property bool speakerLineMode: false
    property string dbStringText: "-120.0" + " dB"
    property alias fader: chFader
    property alias vuMeter: chMeter
    readonly property alias lineButton: chLineHighBtn
    readonly property alias micButton: chMicBtn

    // The user pressed LINE (true) or MIC (false).
    signal chosen(bool line)

    function toFixed(number, precision) {
        return InputGain.toFixed(number, precision)
    }

    color: Qt.rgba(0, 0, 0, 0.4)
    radius: 20 * scaleFactor

    onGainExternalValueChanged: {
        var db = InputGain.dbFromNormalised(gainExternalValue, faderMinValue, faderMaxValue)
        if (db === null) {
            console.warn("SpeakerInputGainControl: gain", gainExternalValue,
                         "cannot be placed on the empty scale", faderMinValue, "to", faderMaxValue)
            return
        }
        gainValue = db
    }
    onGainValueChanged: {
        var rounded = InputGain.roundToHalfDb(gainValue)
        if (rounded !== gainValue) {
            gainValue = rounded
            return
        }
        dbStringText = toFixed(gainValue, 1) + " dB"
    }
    Rectangle {
        anchors.fill: parent
        color: "transparent"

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
                    text: inputGainControlRoot.headerText
                    color: "#9b9b9b"
                    font.pixelSize: 16 * fontFactor
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Rectangle {
                id: chButtonRect
                width: parent.width
                height: 180 * scaleFactor
                color: "#111C24"

                Column {
                    anchors.fill: parent
                    anchors.topMargin: 15 * scaleFactor
                    spacing: 15 * scaleFactor

                    ImageButton {
                        id: chLineHighBtn
                        width: 0.8 * parent.width
                        height: 65 * scaleFactor
                        anchors.horizontalCenter: parent.horizontalCenter
                        backgroundRect.color: inputGainControlRoot.micLineInput ? "#095571" : "#373A3C"
                        backgroundRect.radius: 7 * scaleFactor
                        buttonText.text: "LINE"
                        buttonText.color: "#FFFFFF"
                        buttonText.font.pixelSize: 16 * fontFactor
                        onClicked: {
                            inputGainControlRoot.micLineInput = true
                            inputGainControlRoot.chosen(true)
                        }
                    }

                    ImageButton {
                        id: chMicBtn
                        width: 0.8 * parent.width
                        height: 65 * scaleFactor
                        anchors.horizontalCenter: parent.horizontalCenter
                        backgroundRect.color: inputGainControlRoot.micLineInput ? "#373A3C" : "#095571"
                        backgroundRect.radius: 7 * scaleFactor
                        buttonText.text: "MIC"
                        buttonText.color: "#FFFFFF"
                        buttonText.font.pixelSize: 16 * fontFactor
                        onClicked: {
                            inputGainControlRoot.micLineInput = false
                            inputGainControlRoot.chosen(false)
                        }
                    }
                }
            }

            Rectangle {
                width: parent.width
                height: parent.height - (chButtonRect.height + chHeaderRect.height) - 20 * scaleFactor
                color: "transparent"

                Rectangle {
                    id: chGainDBRect
                    width: 100 * scaleFactor
                    height: 40 * scaleFactor
                    anchors.top: parent.top
                    anchors.topMargin: 32 * scaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 27 * scaleFactor
                    color: "#2E363E"

                    Text {
                        id: chGainDBText
                        anchors.fill: parent
                        text: inputGainControlRoot.dbStringText
                        color: "#9b9b9b"
                        font.pixelSize: 16 * fontFactor
                        // One line, smaller where the box is narrow.
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 8
                        maximumLineCount: 1
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                Rectangle {
                    id: chControlsRect
                    width: parent.width
                    height: parent.height - 105 * scaleFactor
                    anchors.top: chGainDBRect.bottom
                    anchors.topMargin: 20 * scaleFactor
                    color: "transparent"

                    Meter {
                        id: chMeter
                        width: 5 * scaleFactor
                        height: parent.height
                        meterwidth: 5 * scaleFactor
                        anchors.right: chFader.left
                        anchors.rightMargin: 20 * scaleFactor
                        level: 0.8
                    }

                    CustomSlider {
                        id: chFader
                        width: 40 * scaleFactor
                        height: parent.height
                        anchors.horizontalCenter: parent.horizontalCenter
                        handleColor: "#777777"
                        orientation: Qt.Vertical
                        from: 0
                        to: 1
                        value: 0.5
                        stepSize: 0.1
                        enabled: false
                    }
                }
            }
        }
    }
}
