import QtQuick 2.6
import QtQuick.Layouts 1.1
import ChannelInfo 1.0
import "../CustomControls"
import "../Components"

// The operating column of a mixer strip: channel tag, preamp dial with its caption and
// phantom indicator, pre/post switch, pan, mute, the two meters beside the fader, and solo.
// It shows and lays out; it reads no model. The strip that embeds it binds the controls,
// reached through the aliases below, to its channel and handles their changes.
Item {
    id: chControlsRoot

    // A ChannelInfo view value; the splitter line shows in the expanded view only.
    property int channelView: 0

    property alias channelNumber: channelNumberTxt
    property alias preAmp: preAmpControl
    property alias phantomIcon: phantomImg
    property alias prePostButton: prePostBtn
    property alias prePostHolder: prePostHolderItem
    property alias pan: panCtrl
    property alias mute: muteBtn
    property alias fader: faderCtrl
    property alias vuMeter: meterL
    property alias vuMeterL: meterL
    property alias vuMeterR: meterR
    property alias solo: soloBtn

    implicitWidth: 137 * scaleFactor
    implicitHeight: 600 * scaleFactor

    Image {
        id: splitter
        objectName: "splitter"
        source: "qrc:///Icons/Splitter.png"
        anchors.top: parent.top
        anchors.right: parent.right
        height: parent.height
        width: 10 * scaleFactor
        fillMode: Image.PreserveAspectFit
        visible: chControlsRoot.channelView == ChannelInfo.ExpandedView
    }

    ColumnLayout {
        id: controlsColumn
        anchors.fill: parent
        spacing: 12 * scaleFactor

        ChannelLabel {
            id: channelNumberTxt
            objectName: "channelNumber"
            text: "CH 1"
            Layout.alignment: Qt.AlignHCenter
        }

        Item {
            id: preAmpArea
            objectName: "preAmpArea"
            Layout.preferredWidth: chControlsRoot.width
            Layout.preferredHeight: 122 * scaleFactor
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignHCenter

            Text {
                id: preAmpLabel
                objectName: "preAmpLabel"
                width: parent.width
                anchors.top: parent.top
                anchors.topMargin: 10 * scaleFactor
                text: "Preamp"
                color: "#657280"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 16 * fontFactor
                visible: preAmpControl.visible
            }

            Image {
                id: phantomImg
                objectName: "phantomIcon"
                width: 8 * scaleFactor
                height: 8 * scaleFactor
                x: 107 * scaleFactor
                anchors.bottom: preAmpLabel.baseline
                anchors.bottomMargin: 1
                visible: preAmpControl.visible
            }

            DialZoom {
                id: preAmpControl
                objectName: "preAmp"
                width: 90 * scaleFactor
                height: 90 * scaleFactor
                anchors.top: parent.top
                anchors.topMargin: 30 * scaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                from: 0
                to: 1
                stepSize: 0.01
            }
        }

        Item {
            id: prePostHolderItem
            objectName: "prePostHolder"
            Layout.preferredWidth: 110 * scaleFactor
            Layout.preferredHeight: 45 * scaleFactor
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignHCenter

            ToggleButton {
                id: prePostBtn
                objectName: "prePostButton"
                anchors.centerIn: parent
                textUnChecked: "Pre"
                textChecked: "Post"
                colorChecked: "#50E3C2"
                colorUnChecked: "#50E3C2"
            }
        }

        PanZoom {
            id: panCtrl
            objectName: "pan"
            Layout.preferredWidth: 75 * scaleFactor
            Layout.preferredHeight: 52 * scaleFactor
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignHCenter
            from: 0
            to: 1
            stepSize: 0.01
        }

        Item {
            id: muteHolder
            Layout.preferredWidth: 42 * scaleFactor
            Layout.preferredHeight: 50 * scaleFactor
            Layout.fillWidth: true

            ImageButton {
                id: muteBtn
                objectName: "mute"
                width: 42 * scaleFactor
                height: 50 * scaleFactor
                anchors.centerIn: parent
                checkable: true
                backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"
            }
        }

        Item {
            id: metersAndFader
            objectName: "metersAndFader"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 50
            Layout.preferredHeight: 50

            Item {
                id: meterHolder
                width: parent.width / 2
                height: parent.height

                Row {
                    id: meterRow
                    height: parent.height
                    spacing: 5 * scaleFactor
                    anchors.horizontalCenter: parent.horizontalCenter

                    Meter {
                        id: meterL
                        objectName: "vuMeterL"
                        height: meterRow.height
                    }
                    Meter {
                        id: meterR
                        objectName: "vuMeterR"
                        height: meterRow.height
                    }
                }
            }

            Item {
                id: faderHolder
                width: parent.width / 3
                height: parent.height
                anchors.right: parent.right
                anchors.rightMargin: 18

                CustomSlider {
                    id: faderCtrl
                    objectName: "fader"
                    orientation: Qt.Vertical
                    width: 40 * scaleFactor
                    height: parent.height
                    anchors.horizontalCenter: parent.horizontalCenter
                    from: 0
                    to: 1
                    value: 0.5
                    stepSize: 0.1
                }
            }
        }

        Item {
            id: soloHolder
            Layout.preferredWidth: 42 * scaleFactor
            Layout.preferredHeight: 50 * scaleFactor
            Layout.fillWidth: true

            ImageButton {
                id: soloBtn
                objectName: "solo"
                width: 42 * scaleFactor
                height: 42 * scaleFactor
                anchors.centerIn: parent
                checkable: true
                backgroundImage.source: checked ? "qrc:///Icons/SoloONIcon.png" : "qrc:///Icons/SoloIcon.png"
            }
        }
    }
}
