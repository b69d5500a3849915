import QtQuick 2.6
import QtQuick.Controls 2.0
import DvControls 1.0
import "qrc:///qml/panels"

// The system layout of loudspeaker mode: the "Full System" frame with the left and right
// mains and subwoofers, and below it one monitor group per aux output of the mixer.
Rectangle {
    id: layoutRoot

    property var selectedGrpType: speakersModel.selectedGroupType
    property int fullSystemDeviceCount: speakersModel.fullSystemDevicesCount
    property int modelCount: 8

    color: "transparent"

    // The drop group under the point (x, y) given in src's coordinates, or null.
    function findGroupIn(src, x, y) {
        return null
    }

    // The group that takes a loudspeaker of that kind when it is placed for the user.
    function findValidGroup(isSubSpeaker) {
        return isSubSpeaker ? leftSubs : leftMain
    }

    // Adds the selected loudspeaker to the group of the type, then clears the selection.
    function addSpeakerToGroup(group) {
    }

    Rectangle {
        id: dropGroups
        objectName: "dropGroups"
        anchors.fill: parent
        color: "transparent"

        Rectangle {
            id: systemRect
            objectName: "systemRect"
            width: parent.width
            height: parent.height * 0.65
            color: "#071623"

            Item {
                id: innerSys
                anchors.fill: parent
                DropGroup {
                    id: leftMain
                    objectName: "leftMain"
                    width: parent.width * 0.48
                    height: parent.height * 0.46
                    model: mainsLeftGroupModel
                    labeltext: qsTr("Left Main")
                    keysList: ["TarnF1", "TarnF2", "TarnF3", "TarnF4"]
                }
                DropGroup {
                    id: rightMain
                    objectName: "rightMain"
                    anchors.right: parent.right
                    width: parent.width * 0.48
                    height: parent.height * 0.46
                    model: mainsRightGroupModel
                    labeltext: qsTr("Right Main")
                    keysList: ["TarnF1", "TarnF2", "TarnF3", "TarnF4"]
                }
                DropGroup {
                    id: leftSubs
                    objectName: "leftSubs"
                    anchors.bottom: parent.bottom
                    width: parent.width * 0.48
                    height: parent.height * 0.46
                    model: subsLeftGroupModel
                    labeltext: qsTr("Left Sub")
                    keysList: ["TarnS1", "TarnS2"]
                }
                DropGroup {
                    id: rightSubs
                    objectName: "rightSubs"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: parent.width * 0.48
                    height: parent.height * 0.46
                    model: subsRightGroupModel
                    labeltext: qsTr("Right Sub")
                    keysList: ["TarnS1", "TarnS2"]
                }
            }
        }

        Rectangle {
            id: monsRect
            objectName: "monitorRect"
            anchors.top: systemRect.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            color: "transparent"

            Row {
                id: dropRow
                height: parent.height
                Repeater {
                    id: dropRowRepeater
                    property real monitorWidth: monsRect.width * 0.115
                    model: layoutRoot.modelCount
                    DropGroup {
                        objectName: "monitor" + (index + 1)
                        width: dropRowRepeater.monitorWidth
                        height: monsRect.height
                        model: speakersModeModel.monsAtAux(index + 1)
                        labeltext: qsTr("Monitor  " + (index + 1))
                        keysList: ["TarnF1", "TarnF2"]
                    }
                }
            }
        }
    }
}
