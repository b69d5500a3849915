import QtQuick 2.6
import "qrc:///CustomControls"

// The mini mode cell of one channel: a stripe in the instrument's colour, the instrument
// picture, the number label, the mute button and the level meters (one or two) with the fader
// marker over them. It reads no model itself: its users bind the aliases below and handle the
// mute button.
Rectangle {
    id: miniModeChInfo

    property string channelInfoImgSrc: ""
    property alias colorCoding: instrumentColor.color
    property alias channelNumber: chNumTxt
    property alias mute: muteBtn
    property alias vuMeter: meterL
    property alias vuMeterL: meterL
    property alias vuMeterR: meterR
    property alias fader: faderMarker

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
                visible: true

                Image {
                    objectName: "instrumentImage"
                    width: 40 * scaleFactor
                    height: 40 * scaleFactor
                    anchors.centerIn: parent
                    fillMode: Image.PreserveAspectFit
                    source: lightBackgroundRect.visible ? miniModeChInfo.channelInfoImgSrc : ""
                    visible: lightBackgroundRect.visible
                }
            }
        }

        ChannelLabel {
            id: chNumTxt
            anchors.horizontalCenter: parent.horizontalCenter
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
            anchors.horizontalCenter: parent.horizontalCenter

            Item {
                id: meterHolder
                width: meterHolderItem.width
                height: meterHolderItem.height
                anchors.centerIn: parent

                MiniModeFaderMarker {
                    id: faderMarker
                    objectName: "faderMarker"
                    width: metersRow.width
                    height: meterHolder.height - 10 * scaleFactor
                    anchors.bottom: metersRow.bottom
                    anchors.left: metersRow.left
                    anchors.leftMargin: (meterR.visible ? 3 : 5) * scaleFactor
                    markerWidth: (meterR.visible ? 55 : 35) * scaleFactor
                    z: meterL.z + 100
                }

                Row {
                    id: metersRow
                    height: meterHolder.height
                    spacing: 2 * scaleFactor
                    anchors.horizontalCenter: parent.horizontalCenter

                    Meter {
                        id: meterL
                        objectName: "meterL"
                        meterwidth: 12 * scaleFactor
                        width: meterwidth
                        height: metersRow.height
                    }
                    Meter {
                        id: meterR
                        objectName: "meterR"
                        meterwidth: 12 * scaleFactor
                        width: meterwidth
                        height: metersRow.height
                    }
                }
            }
        }
    }
}
