import QtQuick 2.6
import "qrc:///CustomControls"

// The stereo mini mode cell of the line input and the media player: the channel cell's layout
// with a white stripe, a fixed picture and label, two meters always shown and a 55 scale
// marker over a meter holder half the cell wide. `source` is the model it shows (main mix, or
// in aux-send mode the send to the selected aux bus); the users drive the mute button.
Rectangle {
    id: stereoCell

    property string channelInfoImgSrc: ""
    property string labelText: ""
    property QtObject source: null
    readonly property alias muteButton: muteBtn

    readonly property bool metersLive: mixerModel.metersLive

    width: 70 * scaleFactor
    height: 395 * scaleFactor
    color: Qt.rgba(0, 0, 0, 0.4)
    radius: 10

    Column {
        anchors.fill: parent
        spacing: 10 * scaleFactor

        Item {
            id: instrumentInfoContainer
            width: 64 * scaleFactor
            height: 72 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter

            Rectangle {
                id: instrumentColor
                width: 54 * scaleFactor
                height: 2 * scaleFactor
                radius: height
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#FFFFFF"
            }

            Rectangle {
                id: lightBackgroundRect
                width: 65 * scaleFactor
                height: 67 * scaleFactor
                radius: 5 * scaleFactor
                anchors.top: instrumentColor.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                color: "#142632"

                Image {
                    width: 40 * scaleFactor
                    height: 40 * scaleFactor
                    anchors.centerIn: parent
                    fillMode: Image.PreserveAspectFit
                    source: lightBackgroundRect.visible ? stereoCell.channelInfoImgSrc : ""
                    visible: lightBackgroundRect.visible
                }
            }
        }

        ChannelLabel {
            objectName: "stereoCellLabel"
            minimumWidth: 65 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            text: stereoCell.labelText
        }

        ImageButton {
            id: muteBtn
            objectName: "miniMuteBtn"
            width: 42 * scaleFactor
            height: 50 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            checkable: true
            backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"
        }

        Item {
            id: meterHolderItem
            width: parent.width
            height: 205 * scaleFactor

            Item {
                id: meterHolder
                width: stereoCell.width / 2
                height: meterHolderItem.height
                anchors.centerIn: parent

                MiniModeFaderMarker {
                    id: faderValrect
                    objectName: "faderMarker"
                    width: meterHolder.width
                    height: meterHolder.height - 10 * scaleFactor
                    anchors.left: meterHolder.left
                    anchors.bottom: meterHolder.bottom
                    z: meterL.z + 100
                    value: !stereoCell.source ? 0
                           : (mixerModel.auxSendMode ? stereoCell.source.auxSendGain : stereoCell.source.gain)
                    markerColor: mixerModel.auxSendMode ? "#F5A623" : "#33B5E5"
                }

                Row {
                    height: meterHolder.height
                    spacing: 2 * scaleFactor
                    anchors.horizontalCenter: parent.horizontalCenter

                    Meter {
                        id: meterL
                        objectName: "meterL"
                        meterwidth: 12 * scaleFactor
                        width: meterwidth
                        height: parent.height
                        level: !stereoCell.source || !stereoCell.metersLive ? 0
                               : (mixerModel.auxSendMode ? stereoCell.source.auxSendVuPostL
                                                         : stereoCell.source.vuPostFaderL)
                    }
                    Meter {
                        id: meterR
                        objectName: "meterR"
                        meterwidth: 12 * scaleFactor
                        width: meterwidth
                        height: parent.height
                        level: !stereoCell.source || !stereoCell.metersLive ? 0
                               : (mixerModel.auxSendMode ? stereoCell.source.auxSendVuPostR
                                                         : stereoCell.source.vuPostFaderR)
                    }
                }
            }
        }
    }
}
