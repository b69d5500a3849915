import QtQuick 2.6
import QtQuick.Layouts 1.3
import "qrc:///CustomControls"

// The master section's strip of one aux bus: title, mute, the bus's post-fader meter beside
// its master fader, and solo. Everything follows `auxIndex` (-1: no bus); the bus's model is
// looked up afresh by every binding, so a new index re-targets them all at once.
Rectangle {
    id: masterAuxRoot

    // The meter reads the mixer's state through this: its level changes many times a
    // second, the state seldom.
    readonly property bool metersLive: mixerModel.metersLive

    property int auxIndex: -1

    function selected() {
        return masterAux.auxChannelAt(auxIndex)
    }

    // The aux master takes a level only when the mixer echoes it, so the same level written
    // twice would be sent twice: a level is written once.
    function writeLevel(level) {
        var model = selected()
        if (!model || level === masterAuxFaderCtrl.lastWritten)
            return
        masterAuxFaderCtrl.lastWritten = level
        model.gain = level
    }

    color: "#02080e"
    visible: false

    onAuxIndexChanged: {
        masterAuxFaderCtrl.lastWritten = -1
        if (auxIndex !== -1)
            masterAuxFaderCtrl.value = Qt.binding(function() {
                var model = masterAux.auxChannelAt(masterAuxRoot.auxIndex)
                return model ? model.gain : 0
            })
    }

    Item {
        id: topRect
        anchors.top: parent.top
        width: parent.width
        height: parent.height / 3

        Item {
            id: auxTxtRect
            width: masterAuxRoot.width / 2
            height: 30 * scaleFactor
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 5

            Text {
                id: auxText
                anchors.top: parent.top
                anchors.left: parent.left
                text: qsTr("AUX")
                color: "#FFFFFF"
                font.pixelSize: 16 * fontFactor
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    Item {
        id: controlsItem
        anchors.top: topRect.bottom
        anchors.topMargin: 10
        width: parent.width
        height: parent.height / 2 + 40 * scaleFactor

        ColumnLayout {
            id: masterMxContolsColLayout
            anchors.fill: parent
            spacing: 15

            ImageButton {
                id: muteBtn
                objectName: "auxMuteBtn"
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.preferredHeight: 45 * scaleFactor
                Layout.alignment: Qt.AlignHCenter
                checkable: true
                backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"
                onCheckedChanged: {
                    var model = masterAuxRoot.selected()
                    if (model)
                        model.mute = checked
                }
            }

            Item {
                id: meterAndFader
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 50
                Layout.preferredHeight: 50

                Meter {
                    id: meterOnLeft
                    objectName: "auxMeter"
                    width: parent.width / 2
                    height: parent.height
                    anchors.right: masterCustSliderItem.left
                    level: {
                        // A hidden panel's meter follows nothing.
                        if (!masterAuxRoot.metersLive || !masterAuxRoot.visible)
                            return 0
                        var model = masterAux.auxChannelAt(masterAuxRoot.auxIndex)
                        return model ? model.vuPostFader : 0
                    }
                }

                Item {
                    id: masterCustSliderItem
                    width: parent.width / 3
                    height: parent.height
                    anchors.right: parent.right
                    anchors.rightMargin: 15

                    CustomSlider {
                        id: masterAuxFaderCtrl
                        objectName: "masterAuxFaderCtrl"
                        width: 40 * scaleFactor
                        height: parent.height
                        anchors.centerIn: parent
                        orientation: Qt.Vertical
                        from: 0
                        to: 1
                        stepSize: 0.1
                        handleColor: "#F5A623"
                        backgroundColor: "#2e414f"

                        // The position the user holds; written once more on release, so that
                        // the mixer ends where the fader was let go.
                        property real heldPosition: 0
                        property real lastWritten: -1

                        Component.onCompleted: {
                            var model = masterAuxRoot.selected()
                            if (model)
                                value = model.gain
                        }
                        onPositionChanged: {
                            if (pressed)
                                heldPosition = position
                            if (!auxTimer.running)
                                auxTimer.start()
                        }
                        onPressedChanged: {
                            if (pressed) {
                                heldPosition = position
                                lastWritten = -1
                            } else {
                                masterAuxRoot.writeLevel(heldPosition)
                            }
                        }

                        Timer {
                            id: auxTimer
                            objectName: "auxTimer"
                            interval: 20
                            repeat: false
                            running: false
                            onTriggered: {
                                if (masterAuxFaderCtrl.pressed)
                                    masterAuxRoot.writeLevel(masterAuxFaderCtrl.position)
                            }
                        }
                    }
                }
            }

            ImageButton {
                id: soloBtn
                objectName: "auxSoloBtn"
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.preferredHeight: 45 * scaleFactor
                Layout.alignment: Qt.AlignHCenter
                checkable: true
                backgroundImage.source: checked ? "qrc:///Icons/SoloONIcon.png" : "qrc:///Icons/SoloIcon.png"
                onCheckedChanged: {
                    var model = masterAuxRoot.selected()
                    if (model)
                        model.solo = checked
                }
            }
        }
    }

    Binding {
        target: muteBtn
        property: "checked"
        value: {
            var model = masterAux.auxChannelAt(masterAuxRoot.auxIndex)
            return model ? model.mute : false
        }
    }

    Binding {
        target: soloBtn
        property: "checked"
        value: {
            var model = masterAux.auxChannelAt(masterAuxRoot.auxIndex)
            return model ? model.solo : false
        }
    }
}
