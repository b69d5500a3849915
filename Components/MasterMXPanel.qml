import QtQuick 2.6
import QtQml 2.15
import "qrc:///CustomControls"

// The master section's strip of the main stereo mix: title, mute, the left and right
// post-fader meters beside the master fader, and the label "Master". It drives the mixer
// model's main master; a drag writes the level at most once per 50 ms while held.
Rectangle {
    id: masterMxRoot

    readonly property QtObject master: mixerModel.masterChModel
    readonly property bool metersLive: mixerModel.metersLive
    // A hidden panel's meters follow nothing.
    readonly property bool shownLive: metersLive && visible

    color: "#02080e"

    Item {
        id: textRect
        anchors.top: parent.top
        anchors.left: parent.left
        width: parent.width
        height: parent.height * 0.35

        Column {
            anchors.fill: parent
            anchors.topMargin: 8
            spacing: 10

            Text {
                id: channelNumberTxt
                width: parent.width
                text: qsTr("MIX L/R")
                color: "#FFFFFF"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    Rectangle {
        id: controlsItem
        width: parent.width
        height: parent.height / 2
        anchors.bottom: masterLabelItem.top
        anchors.bottomMargin: 25 * scaleFactor
        color: "transparent"

        Rectangle {
            id: masterMxContolsColLayout
            anchors.fill: parent
            color: "transparent"

            ImageButton {
                id: masterMuteBtn
                objectName: "masterMuteBtn"
                width: 50 * scaleFactor
                height: 50 * scaleFactor
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                checkable: true
                backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"
                onCheckedChanged: masterMxRoot.master.mute = checked
            }

            Binding {
                target: masterMuteBtn
                property: "checked"
                value: masterMxRoot.master.mute
            }

            Rectangle {
                id: meterArea
                width: controlsItem.width
                anchors.top: masterMuteBtn.bottom
                anchors.topMargin: 10 * scaleFactor
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                color: "transparent"

                Item {
                    id: masterLeftMeterItem
                    width: meterArea.width / 4
                    height: meterArea.height
                    anchors.left: parent.left
                    anchors.leftMargin: 5 * scaleFactor

                    Meter {
                        id: meterOnLeft
                        objectName: "meterOnLeft"
                        width: parent.width / 3
                        height: parent.height - leftMeterTxt.height
                        anchors.centerIn: parent
                        level: masterMxRoot.shownLive ? masterMxRoot.master.vuPostFaderL : 0
                    }
                    Text {
                        id: leftMeterTxt
                        width: parent.width / 3
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: meterOnLeft.bottom
                        anchors.topMargin: 5 * scaleFactor
                        text: "L"
                        color: "#A9A9A9"
                        font.pixelSize: 12 * fontFactor
                        horizontalAlignment: Text.AlignHCenter
                    }
                }

                Item {
                    id: masterRightMeterItem
                    width: meterArea.width / 4
                    height: meterArea.height
                    anchors.left: masterLeftMeterItem.right

                    Meter {
                        id: meterOnRight
                        objectName: "meterOnRight"
                        width: parent.width / 3
                        height: parent.height - rightMeterTxt.height
                        anchors.centerIn: parent
                        level: masterMxRoot.shownLive ? masterMxRoot.master.vuPostFaderR : 0
                    }
                    Text {
                        id: rightMeterTxt
                        width: parent.width / 3
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: meterOnRight.bottom
                        anchors.topMargin: 5 * scaleFactor
                        text: "R"
                        color: "#A9A9A9"
                        font.pixelSize: 12 * fontFactor
                        horizontalAlignment: Text.AlignHCenter
                    }
                }

                Item {
                    id: masterCustSliderItem
                    width: meterArea.width / 4
                    height: meterArea.height
                    anchors.right: parent.right
                    anchors.rightMargin: 15 * scaleFactor
                    anchors.top: parent.top
                    anchors.topMargin: 9 * scaleFactor

                    CustomSlider {
                        id: masterFaderCtrl
                        objectName: "masterFaderCtrl"
                        width: 40 * scaleFactor
                        height: parent.height - rightMeterTxt.height
                        anchors.top: parent.top
                        anchors.left: parent.left
                        orientation: Qt.Vertical
                        from: 0
                        to: 1
                        stepSize: 0.1
                        handleColor: "#FF766B"
                        backgroundColor: "#2e414f"
                        // The position the user holds; written once more on release, so
                        // that the mixer ends where the fader was let go.
                        property real heldPosition: 0

                        onPositionChanged: {
                            if (pressed)
                                heldPosition = position
                            if (!masterTimer.running)
                                masterTimer.start()
                        }
                        onPressedChanged: {
                            if (pressed)
                                heldPosition = position
                            else
                                masterMxRoot.master.gain = heldPosition
                        }

                        // Writes the level the fader holds when it fires, while still held.
                        Timer {
                            id: masterTimer
                            objectName: "masterTimer"
                            interval: 50
                            repeat: false
                            running: false
                            onTriggered: {
                                if (masterFaderCtrl.pressed)
                                    masterMxRoot.master.gain = masterFaderCtrl.position
                            }
                        }
                    }

                    Binding {
                        target: masterFaderCtrl
                        property: "value"
                        value: masterMxRoot.master.gain
                        when: !masterFaderCtrl.pressed
                        restoreMode: Binding.RestoreNone
                    }
                }
            }
        }
    }

    Item {
        id: masterLabelItem
        width: parent.width
        height: 25 * scaleFactor
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 25 * scaleFactor

        Text {
            id: masterLblTxt
            anchors.fill: parent
            text: qsTr("Master")
            color: "#FFFFFF"
            font.pixelSize: 18 * fontFactor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
