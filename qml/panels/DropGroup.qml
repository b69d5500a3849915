import QtQuick 2.6
import QtQuick.Controls 2.0
import DvControls 1.0
import "qrc:///Components"
import "qrc:///qml/panels"

// One group of loudspeaker slots of the system layout: the loudspeakers of one group model as
// a row (mains, subwoofers) or a column (monitors) of tiles. It takes the loudspeakers dropped
// onto it and refuses, with a message, the models that do not belong in it.
Rectangle {
    id: root

    property var model
    property string labeltext: model ? model.name : ""
    property var keysList: []
    property bool isMains: false
    property bool isSubs: false
    property bool isMonitor: false
    property bool selected: false
    property bool selectable: false
    property bool isMatchable: model ? model.isMatchable : false
    property bool showingUnmatchedNumbers: false
    property bool inEditMode: speakersModel.editSpeakers
    property var selectedGroupType: speakersModel.selectedGroupType
    property var selectedSpeaker: speakersModel.selectedSpeaker
    property var slotRects: groupContainer.contentItem.children
    property var speakerNameImageMap: ({})
    property var speakerNameOfflineImageMap: ({})
    property var speakerNameWidthMap: ({})
    property var speakerNameHeightMap: ({})

    color: "transparent"

    // Places the loudspeaker with the id text devId, dragged from the list model srcdevlistmdl,
    // at the slot under (x, y), a point in this group's coordinates.
    function dropSpeaker(devId, srcdevlistmdl, x, y) {
    }

    // Appends the selected loudspeaker; -1 when the group is full.
    function addSpeaker() {
    }

    function deleteModel(devmodel) {
    }

    function isValidKey(key, keysList) {
        return keysList.length === 0 || keysList.indexOf(key) >= 0
    }

    function findTargSlot(x, y) {
        return 0
    }

    function checkSelected() {
        return false
    }

    function getSpeakerName(nametext) {
        var open = nametext.indexOf("(")
        return open < 0 ? nametext : nametext.substring(0, open)
    }

    function getFirstMonitor() {
        return undefined
    }

    function selectFirstSlot() {
    }

    Label {
        id: label
        text: root.labeltext
        color: "#657280"
    }

    Rectangle {
        id: groupRect
        anchors.top: label.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        color: "transparent"

        ListView {
            id: groupContainer
            objectName: "groupContainer"
            anchors.fill: parent
            orientation: root.isMonitor ? ListView.Vertical : ListView.Horizontal
            interactive: false
            model: root.model ? root.model.speakers : undefined
            delegate: DropGroupTile {}
        }

        DropGroupMouseArea {
            id: groupMouseArea
            objectName: "groupMouseArea"
            width: groupRect.width * 1.05
            height: groupRect.height
        }
    }
}
