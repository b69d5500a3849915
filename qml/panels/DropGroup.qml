import QtQuick 2.6
import QtQuick.Controls 2.0
import DvControls 1.0
import "qrc:///Components"
import "qrc:///qml/panels"

// One group of loudspeaker slots of the system layout: the loudspeakers of one group model as
// a row (mains, subwoofers) or a column (monitors) of tiles. It takes the loudspeakers dropped
// onto it and refuses, with a message in the main panel's message box, the models that do not
// belong in it.
//
// The layout sets `model`, `labeltext` and `keysList` (the model names it accepts; an empty
// list accepts every model). The tiles (DropGroupTile) and the pointer area
// (DropGroupMouseArea) read the members below by plain name.
Rectangle {
    id: root

    property var model
    property string labeltext: model ? model.name : ""
    property var keysList: []
    // The kind, from the group model's type.
    property bool isMains: false
    property bool isSubs: false
    property bool isMonitor: false
    // Part of the controlled pair in go-live mode; follows the selected group type.
    property bool selected: false
    // Recomputed by the pointer area on every click.
    property bool selectable: false
    property bool isMatchable: model ? model.isMatchable : false
    property bool showingUnmatchedNumbers: idDeviceMenu.visible && appState.devPanelState === AppState.Found
                                           && speakersModeModel.potentialMatches.count > 0
    property bool inEditMode: speakersModel.editSpeakers
    property var selectedGroupType: speakersModel.selectedGroupType
    property var selectedSpeaker: speakersModel.selectedSpeaker
    // The tiles, in the list's child order (not necessarily slot order).
    property var slotRects: groupContainer.contentItem.children

    // Pictures and their largest sizes (times scaleFactor) by model name. Monitors show the
    // loudspeakers lying down.
    property var speakerNameImageMap: ({
                                           "TarnF1": activePicture("TarnF1", isMonitor),
                                           "TarnF2": activePicture("TarnF2", isMonitor),
                                           "TarnS1": activePicture("TarnS1", isMonitor),
                                           "TarnS2": activePicture("TarnS2", isMonitor),
                                           "TarnF3": activePicture("TarnF3", false),
                                           "TarnF4": activePicture("TarnF4", false)
                                       })
    property var speakerNameOfflineImageMap: ({
                                                  "TarnF1": inactivePicture("TarnF1", isMonitor),
                                                  "TarnF2": inactivePicture("TarnF2", isMonitor),
                                                  "TarnS1": inactivePicture("TarnS1", isMonitor),
                                                  "TarnS2": inactivePicture("TarnS2", isMonitor),
                                                  "TarnF3": inactivePicture("TarnF3", false),
                                                  "TarnF4": inactivePicture("TarnF4", false)
                                              })
    // TarnF4 shares the cabinet width of TarnF3.
    property var speakerNameWidthMap: ({
                                           "TarnF1": isMonitor ? 81 : 50,
                                           "TarnF2": isMonitor ? 81 : 59,
                                           "TarnS1": isMonitor ? 71 : 59,
                                           "TarnS2": isMonitor ? 71 : 69,
                                           "TarnF3": 71,
                                           "TarnF4": 71
                                       })
    property var speakerNameHeightMap: ({
                                            "TarnF1": isMonitor ? 50 : 81,
                                            "TarnF2": isMonitor ? 59 : 81,
                                            "TarnS1": isMonitor ? 59 : 71,
                                            "TarnS2": isMonitor ? 69 : 71,
                                            "TarnF3": 139,
                                            "TarnF4": 119
                                        })

    function activePicture(modelName, lyingDown) {
        return "qrc:///Icons/Icons/Icon_" + modelName + "-Active" + (lyingDown ? "_LS" : "") + ".png"
    }

    // The lying-down offline pictures live one folder up.
    function inactivePicture(modelName, lyingDown) {
        return lyingDown ? "qrc:///Icons/Icon_" + modelName + "-Inactive_LS.png"
                         : "qrc:///Icons/Icons/Icon_" + modelName + "-Inactive.png"
    }

    function isMonitorType(type) {
        return type >= QmlEnums.Monitor1 && type <= QmlEnums.Monitor8
    }

    function updateKind() {
        if (model === undefined || model === null)
            return
        var type = model.group
        isSubs = type === QmlEnums.LeftSubs || type === QmlEnums.RightSubs
        isMains = type === QmlEnums.LeftMain || type === QmlEnums.RightMain
        isMonitor = isMonitorType(type)
    }

    function groupFullText() {
        return "Only " + model.maxDevices.toFixed(0) + " allowed in this group"
    }

    // Places the loudspeaker with the id text devId, dragged from the list model srcdevlistmdl
    // (a group model, the found loudspeakers or the products), at the slot under (x, y), a
    // point in this group's coordinates. Refusals go to the message box.
    function dropSpeaker(devId, srcdevlistmdl, x, y) {
        if (devId === "" || !model)
            return
        var targSlot = findTargSlot(x, y)
        var dev = srcdevlistmdl.findId(devId)
        if (dev === undefined || dev === null)
            return
        var inGroup = model.includesDevice(dev)
        if (isValidKey(dev.modelName, keysList)) {
            if (inGroup) {
                // A move within the group, also when it is full.
                var from = model.indexOfItem(dev)
                model.moveSpeaker(dev, from < targSlot ? targSlot - 1 : targSlot)
            } else if (model.count === model.maxDevices) {
                messageDialog.show(groupFullText())
            } else if (showingFound) {
                speakersModeModel.removeDeviceFromDropGroups(devId)
                speakersModeModel.dropFoundSpeaker(dev, model, targSlot)
            } else if (srcdevlistmdl === speakerProducts) {
                speakersModeModel.newDesignModeSpeaker(dev, model, targSlot)
            } else {
                speakersModeModel.removeDeviceFromDropGroups(devId)
                speakersModeModel.addToVenue(dev, model, targSlot)
            }
            return
        }
        var type = model.group
        if (model.isInMainsGroup()) {
            if (dev.isSub())
                messageDialog.show("A subwoofer cannot be added to a full-range group")
        } else if (type === QmlEnums.LeftSubs || type === QmlEnums.RightSubs) {
            if (dev.isFullRange1 || dev.isFullRange2())
                messageDialog.show("A full-range speaker cannot be added to the subwoofer group")
        } else if (isMonitorType(type)) {
            if (dev.isSub())
                messageDialog.show("A subwoofer cannot be added to the monitors group")
            else if (dev.isFullRange1)
                messageDialog.show("A " + dev.modelName + " cannot be added to the monitors group")
        }
    }

    // Appends the selected loudspeaker; -1 when the group is full (after the message).
    function addSpeaker() {
        if (model.count === model.maxDevices) {
            messageDialog.show(groupFullText())
            return -1
        }
        model.addNewSpeaker(speakersModel.selectedSpeaker)
    }

    function deleteModel(devmodel) {
        if (model !== undefined && model !== null)
            model.removeSpeaker(devmodel)
    }

    function isValidKey(key, keysList) {
        return keysList.length === 0 || keysList.indexOf(key) >= 0
    }

    // The slot a drop at (x, y), in this group's coordinates, inserts at: before the tile
    // under the point when the point lies left of its picture's right edge (within the
    // picture's height), else after it; 0 where no tile lies. The list asks for positions in
    // its content, below the label, so the point is mapped there first.
    function findTargSlot(x, y) {
        var content = root.mapToItem(groupContainer.contentItem, x, y)
        var index = groupContainer.indexAt(content.x, content.y)
        var item = groupContainer.itemAt(content.x, content.y)
        if (item === null)
            return 0
        var icon = item.visibleIcon()
        var p = root.mapToItem(icon, x, y)
        if (p.x <= icon.width && p.y >= 0 && p.y <= icon.height)
            return index
        return index + 1
    }

    // Whether the group belongs to the controlled mains or subwoofer pair.
    function checkSelected() {
        if (appState.inMixerMode)
            return false
        if (speakersModel.editSpeakers)
            return false
        var type = model ? model.group : QmlEnums.None
        if (selectedGroupType === QmlEnums.MainsLR)
            return type === QmlEnums.LeftMain || type === QmlEnums.RightMain
        if (selectedGroupType === QmlEnums.SubsLR)
            return type === QmlEnums.LeftSubs || type === QmlEnums.RightSubs
        return false
    }

    // The model name in a loudspeaker's display name: the text before its first "(".
    function getSpeakerName(nametext) {
        var open = nametext.indexOf("(")
        return open < 0 ? nametext : nametext.substring(0, open)
    }

    function getFirstMonitor() {
        for (var i = 0; i < slotRects.length; ++i) {
            var tile = slotRects[i]
            if (tile && tile.devmodel)
                return tile.devmodel
        }
        return undefined
    }

    // The loudspeaker in the first slot as the tile shows it, its picture and its name; null
    // while the group holds none.
    function firstLoudspeaker() {
        for (var i = 0; i < slotRects.length; ++i) {
            var tile = slotRects[i]
            if (tile && tile.devmodel && tile.slotIndex === 0)
                return tile.look
        }
        return null
    }

    function selectFirstSlot() {
        speakersModel.selectedSpeaker = getFirstMonitor()
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: model && model.count > 0 ? "#041119" : "transparent"
    radius: 10 * scaleFactor
    border.width: Math.max(1, scaleFactor)
    border.color: selected && appState.appMode === AppState.GoLiveMode
                  ? "#32B5E4" : (isMonitor && model && model.count > 0 ? "black" : "transparent")

    onModelChanged: updateKind()
    Component.onCompleted: updateKind()
    onSelectedGroupTypeChanged: selected = checkSelected()

    DottedBorder {
        objectName: "dottedBorder"
        anchors.fill: parent
        radius: root.radius
        visible: !root.selected && !(root.model && root.model.count > 0)
    }

    Connections {
        target: appState
        function onAppModeChanged() {
            var noSpeaker = !speakersModel.selectedSpeaker
            if (root.selected && appState.appMode === AppState.SetupMode) {
                speakersModel.selectedGroupType = QmlEnums.None
                speakersModel.editSpeakers = true
            } else if (appState.appMode === AppState.GoLiveMode && !appState.inMixerMode && noSpeaker) {
                speakersModel.turnOffLocates()
                speakersModel.selectedSpeaker = null
                speakersModel.editSpeakers = false
                speakersModel.selectedGroupType = QmlEnums.SystemGroup
            } else if (appState.appMode === AppState.SetupMode && !appState.inMixerMode && noSpeaker) {
                speakersModel.editSpeakers = true
                speakersModel.selectedGroupType = QmlEnums.None
            }
        }
    }

    Image {
        id: emptyStripImg
        objectName: "emptyStripImg"
        source: "qrc:///Icons/EmptyStripTextBackground.png"
        width: 102 * scaleFactor
        height: 102 * scaleFactor
        fillMode: Image.PreserveAspectFit
        anchors.centerIn: parent
        visible: !(root.model && root.model.count > 0)

        Text {
            id: emptyPanelText
            objectName: "emptyPanelText"
            anchors.fill: parent
            anchors.margins: 10
            color: "#657280"
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16 * fontFactor
            // A word longer than the circle is wide shrinks the text rather than spilling out.
            fontSizeMode: Text.Fit
            minimumPixelSize: 6
            text: root.isMains ? "Drag your loudspeaker here"
                               : (root.isSubs ? "Drag your subwoofer here" : "Drag your Monitor here")
        }
    }

    Label {
        id: label
        objectName: "groupLabel"
        text: root.labeltext
        color: "#657280"
        width: 141 * scaleFactor
        height: 19 * scaleFactor
        anchors.top: parent.top
        anchors.topMargin: 14 * scaleFactor
        anchors.left: parent.left
        anchors.leftMargin: (root.isMonitor ? (channelStrip.visible ? 17 : 21) : 18) * scaleFactor
        font.pixelSize: (root.isMonitor ? 16 : 18) * fontFactor
    }

    Rectangle {
        id: groupRect
        objectName: "groupRect"
        anchors.top: label.bottom
        anchors.bottom: root.isMonitor ? emptyChnlNumberRect.top : root.bottom
        width: root.width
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

    Rectangle {
        id: emptyChnlNumberRect
        objectName: "emptyChnlNumberRect"

        readonly property bool leftGroup: root.model !== undefined && root.model !== null
                                          && (root.model.group === QmlEnums.LeftMain
                                              || root.model.group === QmlEnums.LeftSubs)

        color: "transparent"
        opacity: 0.3
        radius: 2
        border.color: "#657280"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 13 * scaleFactor
        // Beside the text on either side, at the least the frame's line and 2 px.
        readonly property real textMargin: Math.max(3, 4 * scaleFactor)

        // At least its usual width, wider where the font draws the text wider, so that the text
        // keeps its margin inside the frame.
        width: Math.max((leftGroup ? 42 : 53) * scaleFactor, emptyChnlNumberTxt.implicitWidth + 2 * textMargin)
        height: (root.isMains || root.isSubs) && root.model && root.model.count > 0 ? 0 : 18 * scaleFactor
        visible: !(root.model && root.model.count > 0) || root.isMonitor

        Text {
            id: emptyChnlNumberTxt
            objectName: "emptyChnlNumberTxt"
            anchors.fill: parent
            color: "#FFFFFF"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 14 * fontFactor
            text: {
                var type = root.model ? root.model.group : QmlEnums.None
                if (emptyChnlNumberRect.leftGroup)
                    return "LEFT"
                if (type === QmlEnums.RightMain || type === QmlEnums.RightSubs)
                    return "RIGHT"
                if (type >= QmlEnums.Monitor1 && type <= QmlEnums.Monitor7)
                    return "AUX " + (type - QmlEnums.Monitor1 + 1)
                return "AUX 8"
            }
        }
    }
}
