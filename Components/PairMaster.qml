import QtQuick 2.6
import QtQuick.Controls 2.0
import QtQuick.Layouts 1.1
import ChannelInfo 1.0
import "../CustomControls"
import "../Components"
import "../Popups"

// The controls column of a stereo pair: one tag and one meter per member channel, and the
// pair's preamp, balance, mute, fader and solo. Everything is written to the row's
// `pairModel`, which hands each change to both members. Aux-send mode does not change the
// column: it always works on the pair's main mix.
Item {
    id: pairMasterRect

    // The meters read the mixer's state through this: their levels change many times a
    // second, the state seldom.
    readonly property bool metersLive: mixerModel.metersLive
    // Whether the meters follow their levels: a strip outside its list's view shows none
    // and so costs nothing at each meter frame.
    property bool metersShown: true

    property int channelView: 0
    property alias phantomIcon: phantomImg
    // The row of the member channels' labels at the column's top.
    readonly property alias channelLabels: chNumberList
    readonly property real rowSpacing: 12 * scaleFactor

    width: 137 * scaleFactor

    ColumnLayout {
        anchors.fill: parent
        spacing: pairMasterRect.rowSpacing

        Item {
            id: chNumberList
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: childrenRect.height
            Layout.alignment: Qt.AlignHCenter

            Grid {
                id: chListGrid
                objectName: "chListGrid"
                columns: 2
                spacing: 10 * scaleFactor
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    model: pairModel
                    delegate: ChannelLabel {
                        objectName: "channelLabel" + index
                        text: "CH " + (mixerChannel.channelIndex + 1)
                    }
                }
            }
        }

        Item {
            objectName: "preAmpArea"
            Layout.preferredWidth: parent.width
            Layout.preferredHeight: 122 * scaleFactor
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: false
            Layout.fillHeight: false

            Text {
                id: preAmpText
                width: parent.width
                anchors.top: parent.top
                anchors.topMargin: 10 * scaleFactor
                text: "Preamp"
                color: "#657280"
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 16 * fontFactor
            }

            Image {
                id: phantomImg
                objectName: "phantomImg"
                width: 8 * scaleFactor
                height: 8 * scaleFactor
                anchors.left: parent.left
                anchors.leftMargin: 107 * scaleFactor
                anchors.bottom: preAmpText.baseline
                anchors.bottomMargin: 1
            }

            DialZoom {
                id: preAmpControl
                objectName: "preAmpControl"
                width: 90 * scaleFactor
                height: 90 * scaleFactor
                anchors.top: parent.top
                anchors.topMargin: 30 * scaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                from: 0
                to: 1
                stepSize: 0.01
                displayValue: pairModel.inputGainInDB
                Component.onCompleted: value = pairModel.inputGain
                onPositionChanged: pairModel.inputGain = position

                Connections {
                    target: pairModel
                    function onInputGainChanged() {
                        preAmpControl.value = pairModel.inputGain
                    }
                }
            }
        }

        PanZoom {
            id: panCtrl
            objectName: "panCtrl"
            Layout.maximumWidth: parent.width - 10
            Layout.fillWidth: false
            Layout.fillHeight: false
            Layout.alignment: Qt.AlignHCenter
            from: 0
            to: 1
            stepSize: 0.01
            value: pairModel.pan
            // Takes the pair's balance once: later changes made elsewhere are not followed.
            Component.onCompleted: value = pairModel.pan
            onPositionChanged: pairModel.pan = position
        }

        ImageButton {
            id: muteBtn
            objectName: "muteBtn"
            Layout.preferredWidth: 42 * scaleFactor
            Layout.preferredHeight: 50 * scaleFactor
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter
            checkable: true
            backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"
            Component.onCompleted: checked = pairModel.mute
            onClicked: pairModel.mute = checked

            Connections {
                target: pairModel
                function onMuteChanged() {
                    muteBtn.checked = pairModel.mute
                }
            }
        }

        Item {
            objectName: "levelArea"
            Layout.preferredWidth: parent.width
            Layout.fillHeight: true
            Layout.minimumHeight: 50
            Layout.preferredHeight: 50

            Item {
                id: meterHolder
                width: parent.width / 2
                height: parent.height

                Row {
                    height: parent.height
                    width: childrenRect.width
                    spacing: 5 * scaleFactor
                    anchors.horizontalCenter: parent.horizontalCenter

                    Repeater {
                        id: meterGridView
                        model: pairModel
                        delegate: Meter {
                            objectName: "pairMeter" + index
                            height: parent ? parent.height : 0
                            level: pairMasterRect.metersLive && pairMasterRect.metersShown ? mixerChannel.vuPostFader : 0
                        }
                    }
                }
            }

            Item {
                width: parent.width / 2
                height: parent.height
                anchors.right: parent.right

                CustomSlider {
                    id: pairFaderCtrl
                    objectName: "pairFaderCtrl"
                    orientation: Qt.Vertical
                    width: 40 * scaleFactor
                    height: parent.height
                    anchors.centerIn: parent
                    from: 0
                    to: 1
                    stepSize: 0.1
                    Component.onCompleted: value = pairModel.gain
                    onPositionChanged: {
                        if (pressed && !pairFaderTimer.running)
                            pairFaderTimer.start()
                    }
                    onPressedChanged: {
                        if (!pressed) {
                            pairFaderTimer.stop()
                            pairModel.gain = position
                        }
                    }

                    // At most one level every 100 ms while dragging; the last position is
                    // written at once when the fader is let go.
                    Timer {
                        id: pairFaderTimer
                        objectName: "pairFaderTimer"
                        interval: 100
                        repeat: false
                        running: false
                        onTriggered: pairModel.gain = pairFaderCtrl.position
                    }

                    Connections {
                        target: pairModel
                        function onGainChanged(gain) {
                            if (!pairFaderCtrl.pressed)
                                pairFaderCtrl.value = gain
                        }
                    }
                }
            }
        }

        ImageButton {
            id: soloBtn
            objectName: "soloBtn"
            Layout.preferredWidth: 42 * scaleFactor
            Layout.preferredHeight: 42 * scaleFactor
            Layout.alignment: Qt.AlignHCenter
            checkable: true
            backgroundImage.source: checked ? "qrc:///Icons/SoloONIcon.png" : "qrc:///Icons/SoloIcon.png"
            Component.onCompleted: checked = pairModel.solo
            onClicked: pairModel.solo = checked

            Connections {
                target: pairModel
                function onSoloChanged() {
                    soloBtn.checked = pairModel.solo
                }
            }
        }
    }
}
