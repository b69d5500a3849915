import QtQuick 2.6
import DvControls 1.0
import "qrc:///CustomControls"

// One loudspeaker of a drop group: its picture (active while the loudspeaker is there, else
// inactive), name, mute mark, gain bar, level meter and selection frame; on the selected tile
// in set-up mode a delete button, and while loudspeakers are being matched the slot number.
// The delegate of the group's list: it reads the group's members (groupContainer, root,
// isMonitor, the picture tables ...) by plain name and takes no pointer input of its own. The
// group's pointer area asks it through inMouseArea, inDeleteX and selectModel.
Rectangle {
    id: devItem

    property var devmodel: groupContainer.model ? groupContainer.model.deviceAt(index) : undefined
    property int slotIndex: index
    property real meterWidth: 5 * scaleFactor
    property real rmsMeter: devmodel ? devmodel.ampOut : 0
    property real outputGain: devmodel ? devmodel.gain : 0
    property bool mutingVisible: devmodel ? devmodel.mute : false
    property bool isSelected: !!speakersModel.selectedSpeaker && speakersModel.selectedSpeaker === devmodel
    property bool devOffline: devmodel ? !devmodel.isNodeOnline : true
    property bool devOnline: devmodel ? devmodel.isNodeOnline : false
    property bool hasStar: lookLocate && isSelected && !devOffline
    // The loudspeaker as the user sees it, its picture and its name: what the tour's tip about
    // one loudspeaker explains.
    readonly property alias look: speakerLook

    // The model name keying the picture tables; empty without a loudspeaker or a name. A
    // loudspeaker named by its user (or by its own device) keeps the picture of its model.
    readonly property string pictureKey: {
        if (!devmodel || !devmodel.name)
            return ""
        if (speakerNameHeightMap[devmodel.modelName] !== undefined)
            return devmodel.modelName
        return getSpeakerName(devmodel.name)
    }

    // Attaches the context menu to this tile's frame and the group.
    function selectModel() {
        idDeviceMenu.set(devRect, root.model)
    }

    // Whether (x, y), in src's coordinates, lies on the picture area; the right and bottom
    // edges are outside.
    function inMouseArea(src, x, y) {
        var p = slotMouseArea.mapFromItem(src, x, y)
        return p.x >= 0 && p.x < slotMouseArea.width && p.y >= 0 && p.y < slotMouseArea.height
    }

    function visibleIcon() {
        return imageItem
    }

    // In set-up mode, whether (x, y), in src's coordinates, lies on the delete button (edges
    // inside); in any other mode no value.
    function inDeleteX(src, x, y) {
        if (appState.appMode === AppState.SetupMode)
            return isInMapped(src, deletionBtn, x, y)
        return undefined
    }

    color: "transparent"
    width: isMonitor ? groupContainer.width : groupContainer.width / Math.max(1, groupContainer.count)
    height: isMonitor ? groupContainer.height / Math.max(1, groupContainer.count) : groupContainer.height

    onIsSelectedChanged: {
        if (!speakersModel.selectedSpeaker)
            idDeviceMenu.set(null, null)
    }
    // A loudspeaker switches its locate off when it goes offline or comes back; the selected
    // one resumes it while the locate look is on.
    onDevOnlineChanged: {
        if (hasStar)
            devmodel.setLocateOn(true)
    }

    Rectangle {
        id: devRect
        objectName: "devRect"
        anchors.centerIn: parent
        // Wide enough for the picture and the name, at most the tile's width: the name stays
        // inside the selection frame (elided when the tile is too narrow for it).
        width: Math.min(devItem.width,
                        Math.max(imageItem.width, devName.implicitWidth + 10 * scaleFactor) + 15 * scaleFactor)
        height: imageItem.height + nametext.height + 10 * scaleFactor
        radius: 5 * scaleFactor
        color: "transparent"
        border.width: 2 * scaleFactor
        border.color: devItem.isSelected ? "#FFFFFF" : "transparent"

        // Inside the frame: the picture with its marks and meters, and the name below it. Boxes
        // that only lay out are plain items, so that what this draws is what it shows (the tip
        // that explains the loudspeaker keeps off it).
        Item {
            id: speakerLook
            objectName: "speakerLook"
            anchors.fill: parent

            Item {
                id: imageItem
                objectName: "imageItem"
                anchors.top: parent.top
                anchors.topMargin: 5 * scaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                width: speakerImage.width + 15 * scaleFactor
                height: speakerImage.height + 5 * scaleFactor

                Item {
                    id: imageRect
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: speakerImage.width
                    height: speakerImage.height

                    // A model the tables do not hold gets no picture.
                    Image {
                        id: speakerImage
                        objectName: "speakerImage"

                        readonly property string key: devItem.pictureKey
                        readonly property real widest: scaleFactor * (speakerNameWidthMap[key] || 0)
                        readonly property real highest: scaleFactor * (speakerNameHeightMap[key] || 0)

                        fillMode: Image.PreserveAspectFit
                        source: key === "" ? ""
                                           : ((devmodel.deviceStatus ? speakerNameImageMap[key]
                                                                     : speakerNameOfflineImageMap[key]) || "")
                        width: key === "" ? 0 : Math.min(devItem.width, widest)
                        height: key === "" ? 0 : Math.min(devItem.height - 35 * scaleFactor, highest)
                    }

                    Image {
                        id: speakerMuteImage
                        objectName: "speakerMuteImage"
                        source: "qrc:///Icons/MuteOFFIcon.png"
                        width: 35 * scaleFactor
                        height: 35 * scaleFactor
                        anchors.left: parent.left
                        anchors.leftMargin: (isMonitor ? 20 : 5) * scaleFactor
                        anchors.verticalCenter: parent.verticalCenter
                        visible: devItem.mutingVisible
                    }

                    Rectangle {
                        id: outputgainRect
                        objectName: "outputgainRect"
                        color: QmlColors.gray127
                        width: devItem.meterWidth
                        height: imageRect.height * 0.79 * devItem.outputGain
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * scaleFactor
                        anchors.right: parent.right
                        anchors.rightMargin: 5 * scaleFactor

                        Rectangle {
                            id: barRect
                            objectName: "barRect"
                            color: Qt.lighter(QmlColors.gray127)
                            width: 1.5 * devItem.meterWidth
                            height: Math.min(2 * scaleFactor, outputgainRect.height)
                            anchors.top: parent.top
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                    }

                    Meter {
                        id: siglvl
                        objectName: "siglvl"
                        level: devItem.rmsMeter
                        width: devItem.meterWidth
                        height: imageRect.height * 0.79
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5 * scaleFactor
                        anchors.right: outputgainRect.left
                        anchors.rightMargin: 5 * scaleFactor
                    }
                }

                Item {
                    id: nametext
                    anchors.top: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: devRect.width - 10 * scaleFactor
                    height: 20 * scaleFactor

                    Text {
                        id: devName
                        objectName: "devName"
                        anchors.fill: parent
                        text: devmodel ? devmodel.name : ""
                        color: "#095571"
                        font.pixelSize: 14 * fontFactor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                    }
                }

                Item {
                    objectName: "numberBadge"
                    width: 22 * scaleFactor
                    height: width
                    anchors.top: parent.top
                    anchors.topMargin: 10 * scaleFactor
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: showingUnmatchedNumbers && root.isMatchable

                    Text {
                        objectName: "numberText"
                        anchors.fill: parent
                        text: (devItem.slotIndex + 1).toString()
                        color: devItem.hasStar ? QmlColors.white : QmlColors.gray77
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                // The slot's hit rectangle; the group's pointer area above takes the input.
                MouseArea {
                    id: slotMouseArea
                    anchors.fill: parent
                }
            }
        }

        ImageButton {
            id: deletionBtn
            objectName: "deletionBtn"
            width: delBtnSize
            height: delBtnSize
            backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
            anchors.top: parent.top
            anchors.topMargin: -(0.5 * height) - 2 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 3 * scaleFactor - 0.5 * width
            visible: devItem.isSelected && appState.appMode === AppState.SetupMode
        }
    }
}
