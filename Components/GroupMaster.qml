import QtQuick 2.6
import QtQuick.Controls 2.0
import QtQuick.Layouts 1.1
import ChannelInfo 1.0
import DvControls 1.0
import QtQml 2.15
import "../CustomControls"
import "../Components"

// The strip of a view group: its title, its members (small meters while folded, channel
// tags while unfolded) and the group's mute, fader and solo, all on the row's `groupModel`.
// The group model moves the members when the group fader moves; while the user drags, it
// hears the fader at most once every `updateIntervalMs`, and once more when the fader is let go.
Item {
    id: groupMasterRect

    // The members' meters read the mixer's state through this: their levels change many
    // times a second, the state seldom.
    readonly property bool metersLive: mixerModel.metersLive
    // Whether the meters follow their levels: a strip outside its list's view shows none
    // and so costs nothing at each meter frame.
    property bool metersShown: true

    property bool expanded: false
    property alias groupMasterFader: faderCtrl
    // How often the held group fader is written into the group model, in milliseconds.
    property int updateIntervalMs: 100

    signal groupMasterFaderPositionDelta(real delta)
    signal groupMasterFaderPosition(real position)

    height: parent ? parent.height : 0
    anchors.left: parent ? parent.left : undefined
    width: (expanded ? 180 : 155) * scaleFactor

    Rectangle {
        id: backgroundrect
        objectName: "backgroundrect"
        anchors.fill: parent
        radius: 20
        color: groupMasterRect.expanded ? Qt.rgba(0, 0, 0, 0.7) : Qt.rgba(0, 0, 0, 0.4)
    }

    Image {
        id: dragControl
        fillMode: Image.PreserveAspectFit
        width: parent.width
        height: 9 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 10 * scaleFactor
        source: "qrc:///Icons/Icon_Drag.png"
    }

    Image {
        id: groupIcon
        objectName: "groupIcon"
        fillMode: Image.PreserveAspectFit
        width: 60 * scaleFactor
        height: 46 * scaleFactor
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 70 * scaleFactor
        source: groupMasterRect.expanded ? "qrc:///Icons/Icon_GroupInactive.png" : "qrc:///Icons/Icon_Group.png"
    }

    Item {
        id: grpNameitem
        objectName: "grpNameitem"
        width: parent.width
        height: childrenRect.height
        anchors.top: parent.top
        anchors.topMargin: 150 * scaleFactor
        visible: !groupMasterRect.expanded

        Rectangle {
            id: lightBackgroundRect
            color: "#657280"
            opacity: 0.15
            width: parent.width - 8 * scaleFactor
            height: 37 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Text {
            width: parent.width - 8 * scaleFactor
            height: 30 * scaleFactor
            anchors.centerIn: lightBackgroundRect
            text: "Group"
            color: "#9B9B9B"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16 * fontFactor
        }
    }

    Item {
        objectName: "memberArea"
        clip: true
        width: parent.width
        anchors.top: parent.top
        anchors.topMargin: 190 * scaleFactor
        anchors.bottom: grpControls.top

        Grid {
            id: chListGrid
            objectName: "chListGrid"
            columns: 2
            spacing: 10 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            visible: groupMasterRect.expanded

            Repeater {
                model: groupModel
                delegate: ChannelLabel {
                    text: "CH " + (mixerChannel.channelIndex + 1)
                }
            }
        }

        ListView {
            id: chLV
            objectName: "chLV"
            anchors.fill: parent
            model: groupModel
            spacing: 10 * scaleFactor
            interactive: false
            visible: !groupMasterRect.expanded
            delegate: MicroChannelMeter {
                width: chLV.width
                text: "CH " + (mixerChannel.channelIndex + 1)
                meter.level: groupMasterRect.metersLive && groupMasterRect.metersShown ? mixerChannel.vuPostFader : 0
            }
        }
    }

    Item {
        id: grpControls
        width: parent.width
        anchors.top: parent.top
        anchors.topMargin: 430 * scaleFactor
        anchors.bottom: parent.bottom

        ColumnLayout {
            anchors.fill: parent
            spacing: 12 * scaleFactor

            ImageButton {
                id: mutebtn
                objectName: "mutebtn"
                Layout.preferredWidth: 42 * scaleFactor
                Layout.preferredHeight: 50 * scaleFactor
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignHCenter
                checkable: true
                backgroundImage.source: checked ? "qrc:///Icons/MuteOFFIcon.png" : "qrc:///Icons/MuteONIcon.png"
                onCheckedChanged: groupModel.mute = checked

                Binding {
                    target: mutebtn
                    property: "checked"
                    value: groupModel.mute
                    restoreMode: Binding.RestoreNone
                }
            }

            Item {
                Layout.preferredWidth: parent.width
                Layout.fillHeight: true
                Layout.minimumHeight: 50
                Layout.preferredHeight: 50

                CustomSlider {
                    id: faderCtrl
                    objectName: "groupFader"

                    property real oldPosition: 0

                    // The group model hears the fader: the position is announced and becomes
                    // the group fader.
                    function report(newPosition) {
                        groupMasterRect.groupMasterFaderPosition(newPosition)
                        oldPosition = newPosition
                        groupModel.vcaFader = newPosition
                    }

                    orientation: Qt.Vertical
                    from: 0
                    to: 1
                    stepSize: 0.1
                    width: 40 * scaleFactor
                    height: parent.height
                    anchors.centerIn: parent

                    Component.onCompleted: {
                        oldPosition = position
                        value = groupModel.vcaFader
                    }
                    // A value set from outside (the group model, or a test) while the fader
                    // is not held; the held fader's moves, its last one included, are the
                    // pacer's to write.
                    onValueChanged: {
                        if (!pressed && !groupFaderPacer.pressed)
                            report(value)
                    }

                    // The held fader is written once per interval and its last position when
                    // it is let go, before the group model hears that it is no longer held.
                    FaderPacer {
                        id: groupFaderPacer
                        objectName: "groupFaderPacer"
                        intervalMs: groupMasterRect.updateIntervalMs
                        pressed: faderCtrl.pressed
                        position: faderCtrl.position
                        onPressedChanged: groupModel.vcaPressed = pressed
                        onWrite: {
                            if (pressed)
                                groupMasterRect.groupMasterFaderPositionDelta(position - faderCtrl.oldPosition)
                            faderCtrl.report(position)
                        }
                    }

                    Connections {
                        target: groupModel
                        function onVcaFaderChanged() {
                            if (!faderCtrl.pressed && !groupFaderPacer.pressed)
                                faderCtrl.value = groupModel.vcaFader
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
                onCheckedChanged: groupModel.solo = checked

                Binding {
                    target: soloBtn
                    property: "checked"
                    value: groupModel.solo
                    restoreMode: Binding.RestoreNone
                }
            }
        }
    }
}
