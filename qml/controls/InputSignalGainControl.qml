import QtQuick 2.6
import QtQuick.Controls 1.2
import DvControls 1.0
import QtQuick.Dialogs 1.2
import QtQuick.Window 2.0
import "../controls"
import "qrc:///CustomControls"

// One input connector of the older back-panel view: caption, MIC/LINE button (asks before it
// switches LINE to the more sensitive MIC), gain readout in dB on a 0.5 dB grid, one or two
// level meters with CLIP labels and a vertical gain slider. The user feeds it the values and
// watches `isLineLvlInternal` for the sensitivity changes confirmed at the screen.
Item {
    id: root

    property string channelLabel: ""
    property real faderValue: -100
    property real faderExternalValue: 0
    property bool isLineLvlInternal: false
    property real rmsLevel1Internal: 0
    property real rmsLevel2Internal: 0
    property real faderMinValue: -100
    property real faderMaxValue: 12
    property real handleWidth: parent ? parent.width * 0.2 : 0
    property real handleHeight: parent ? parent.height * 0.1 : 0
    property real fontsize: fs8
    property bool isClipped: false
    property bool isClipped2: false
    property bool speakerNotSubs: true

    // The parts a user or a test looks at.
    readonly property alias readoutText: readoutText
    readonly property alias micLineButton: linemicButton
    readonly property alias slider: fader
    readonly property alias meter1: rmsLevel1
    readonly property alias meter2: rmsLevel2

    signal click()
    signal expandClick()

    // `number` with exactly `precision` decimals, halves rounded upwards.
    function toFixed(number, precision) {
        var multiplier = Math.pow(10, precision)
        return (Math.round(number * multiplier) / multiplier).toFixed(precision)
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // The gain stays on the 0.5 dB grid; a value on it is left alone.
    onFaderValueChanged: {
        var onGrid = Math.round(faderValue * 2) / 2
        if (onGrid !== faderValue)
            faderValue = onGrid
    }
    onRmsLevel1InternalChanged: rmsLevel1.level = rmsLevel1Internal
    onRmsLevel2InternalChanged: rmsLevel2.level = rmsLevel2Internal

    Item {
        width: parent.width
        anchors.top: parent.top
        anchors.topMargin: 0.03 * parent.height
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.03 * parent.height

        Text {
            id: lblText
            objectName: "lblText"
            width: parent.width
            height: fs10
            anchors.top: parent.top
            text: root.channelLabel
            textFormat: Text.PlainText
            color: "white"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pointSize: fs8
        }

        Item {
            id: linemicbtn
            objectName: "linemicbtn"
            width: 0.95 * parent.width
            height: root.speakerNotSubs ? 0.1 * parent.height : 0
            anchors.top: lblText.bottom
            anchors.topMargin: 0.03 * root.height
            anchors.horizontalCenter: parent.horizontalCenter

            TextButton {
                id: linemicButton
                objectName: "linemicButton"

                // The answer to the MIC warning: YES switches LINE to MIC.
                function toggleLevel(yes) {
                    if (yes)
                        root.isLineLvlInternal = !root.isLineLvlInternal
                }

                width: parent.width
                height: parent.height
                anchors.centerIn: parent
                visible: root.speakerNotSubs
                toggle: false
                buttonUp: root.isLineLvlInternal
                buttonFontSize: root.fontsize
                active.text: qsTr("MIC")
                available.text: qsTr("LINE")
                onBtnClicked: {
                    if (root.isLineLvlInternal) {
                        yesnoDlg.title = "WARNING!"
                        yesnoDlg.msg = "Switching to MIC mode will significantly increase the gain.\nDo you wish to continue?"
                        yesnoDlg.visible = true
                        yesnoDlg.callback = toggleLevel
                    } else {
                        root.isLineLvlInternal = true
                    }
                }
            }
        }

        Item {
            id: level
            objectName: "level"
            width: 0.95 * parent.width
            z: znormal
            anchors.top: linemicbtn.bottom
            anchors.topMargin: 0.03 * root.height
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 0.03 * root.height
            anchors.horizontalCenter: parent.horizontalCenter

            Rectangle {
                id: readout
                objectName: "readout"
                width: parent.width
                height: readoutText.height + 4
                radius: 2 * qResolution.visibleRatio
                border.width: 2 * qResolution.visibleRatio
                color: QmlColors.halfCyan
                border.color: QmlColors.cyan
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter

                Text {
                    id: readoutText
                    objectName: "readoutText"
                    anchors.centerIn: parent
                    // "-100.0 dB" fits a narrow column: the text shrinks to the readout.
                    width: readout.width - 4
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: 4
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    font.pointSize: root.fontsize
                    text: root.toFixed(root.faderValue, 1) + " dB"
                }
            }

            Text {
                id: cliptxt1
                objectName: "cliptxt1"
                text: "CLIP"
                color: QmlColors.red
                width: 0.35 * level.width
                horizontalAlignment: Text.AlignHCenter
                font.pointSize: fs8
                visible: root.isClipped
                anchors.top: readout.bottom
                anchors.topMargin: 0.01 * level.height
                anchors.left: parent.left
            }

            SignalLevelMeter {
                id: rmsLevel1
                objectName: "rmsLevel1"
                backgndColor: "black"
                width: 0.1 * parent.width
                anchors.top: faderRect.top
                anchors.topMargin: 0.55 * root.handleHeight
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 0.5 * root.handleHeight
                anchors.left: parent.left
                anchors.leftMargin: cliptxt1.width / 3
            }

            SignalLevelMeter {
                id: rmsLevel2
                objectName: "rmsLevel2"
                backgndColor: "black"
                visible: isSub
                width: 0.1 * parent.width
                anchors.top: faderRect.top
                anchors.topMargin: 0.55 * root.handleHeight
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 0.5 * root.handleHeight
                anchors.left: rmsLevel1.left
                anchors.leftMargin: 20 * qResolution.visibleRatio
            }

            Text {
                id: cliptxt2
                objectName: "cliptxt2"
                text: "CLIP"
                color: QmlColors.red
                width: 0.35 * level.width
                horizontalAlignment: Text.AlignHCenter
                font.pointSize: fs8
                visible: root.isClipped2
                anchors.bottom: rmsLevel2.top
                anchors.bottomMargin: 0.01 * level.height
                anchors.horizontalCenter: rmsLevel2.horizontalCenter
            }

            Rectangle {
                id: faderRect
                objectName: "faderRect"
                color: "transparent"
                opacity: 0.5
                width: (isSub ? 0.4 : 0.6) * parent.width
                anchors.top: readout.bottom
                anchors.topMargin: 0.05 * parent.height
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.rightMargin: (isSub ? 0.01 : 0.1) * parent.width

                CustomSlider {
                    id: fader
                    objectName: "fader"
                    width: 40 * scaleFactor
                    height: parent.height
                    anchors.horizontalCenter: parent.horizontalCenter
                    orientation: Qt.Vertical
                    from: 0
                    to: 1
                    stepSize: 0.1
                    enableMultiTouch: false
                    value: root.faderExternalValue
                }
            }
        }
    }
}
