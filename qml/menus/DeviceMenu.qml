import QtQuick 2.6
import DvControls 1.0

// The context menu of the selected loudspeaker: a white rounded panel beside the loudspeaker's
// item, with a small pointer towards it. It offers what fits the loudspeaker: add it to a
// group of the layout, match it with a saved loudspeaker of the venue, undo its match, or
// move it to another slot of its group. Entries that do not apply collapse.
// The found list and the drop groups hand it the selected item through set(); it keeps that
// bookkeeping whether it is drawn or not (it is drawn only while showMenu is true). open()
// draws it beside the current item; attaching it to another item, detaching it or choosing an
// entry puts it away again.
// Reads selectedSpeaker, createSpeakersPanel, pushpullsingle, showingFound and qResolution
// from the scope that creates it.
Item {
    id: root

    property var model
    property var viewmodel: model
    property var dropGroup
    property bool showMenu: false
    property real offset: 15 * qResolution.visibleRatio
    property real defaultMargin: 15 * qResolution.visibleRatio
    property var possiblePositions: speakersModel.possiblePositions
    property var numPossiblePositions: possiblePositions ? possiblePositions.count : 0
    property bool hasMatches: showingFound && !!speakersModeModel.potentialMatches
                              && speakersModeModel.potentialMatches.count > 0
    property int maxBottom: parent ? parent.height : 0
    property int posy: 0
    property int ychange: posy - y

    // The groups a loudspeaker chosen in the found list can be added to, in menu order.
    readonly property var addEntries: [
        { text: "Add to Left Main", group: QmlEnums.LeftMain },
        { text: "Add to Right Main", group: QmlEnums.RightMain },
        { text: "Add to Monitors", group: QmlEnums.Monitor1 },
        { text: "Add to Monitor 2", group: QmlEnums.Monitor2 },
        { text: "Add to Monitor 3", group: QmlEnums.Monitor3 },
        { text: "Add to Monitor 4", group: QmlEnums.Monitor4 },
        { text: "Add to Monitor 5", group: QmlEnums.Monitor5 },
        { text: "Add to Monitor 6", group: QmlEnums.Monitor6 },
        { text: "Add to Monitor 7", group: QmlEnums.Monitor7 },
        { text: "Add to Monitor 8", group: QmlEnums.Monitor8 },
        { text: "Add to Left Subs", group: QmlEnums.LeftSubs },
        { text: "Add to Right Subs", group: QmlEnums.RightSubs }
    ]

    // Attaches the menu to the view item vm of the selected loudspeaker, which sits in the
    // drop group dg (null for an item of the found list); two nulls detach it.
    function set(vm, dg) {
        if (!vm || vm !== model)
            showMenu = false
        dropGroup = dg
        model = vm
    }

    // Draws the menu beside its item while a loudspeaker is selected.
    function open() {
        if (model && selectedSpeaker) {
            place()
            showMenu = true
        }
    }

    function clamp(lower, x, upper) {
        return Math.max(lower, Math.min(x, upper))
    }

    // Whether the add item of group type id applies: only for a loudspeaker chosen in the
    // found list, and only for groups its model is allowed in.
    function allowedDevice(id) {
        if (selectedSpeaker === undefined || selectedSpeaker === null)
            return false
        if (dropGroup)
            return false
        return selectedSpeaker.allowedInGroup(id)
    }

    function drawPointer() {
        var ctx = canvas.getContext("2d")
        ctx.fillStyle = "white"
        ctx.strokeStyle = "white"
        ctx.beginPath()
        ctx.moveTo(0, offset * 0.5)
        ctx.lineTo(offset, 0)
        ctx.lineTo(offset, offset)
        ctx.closePath()
        ctx.fill()
    }

    // Places the menu beside the item it is attached to; it does not follow the item later.
    function place() {
        if (!viewmodel || !parent)
            return
        var p = viewmodel.mapToItem(parent, 0, 0)
        var a = viewmodel.attachoffset ? viewmodel.attachoffset : 0
        x = p.x + viewmodel.width - a
        posy = p.y
    }

    y: clamp(0, posy, maxBottom - height)
    width: mainRect.width + offset
    height: mainRect.height
    visible: false

    onViewmodelChanged: place()

    Rectangle {
        id: mainRect
        objectName: "mainRect"
        x: root.offset
        y: 0
        width: devMenuItems.width + 2 * root.defaultMargin
        height: devMenuItems.height + 2 * root.defaultMargin
        color: QmlColors.White
        radius: 10 * qResolution.visibleRatio

        Column {
            id: devMenuItems
            objectName: "devMenuItems"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: root.defaultMargin
            spacing: root.defaultMargin

            Repeater {
                model: root.addEntries
                delegate: QaraMenuItem {
                    objectName: "add" + modelData.group
                    text: modelData.text
                    isCollapsed: !(!!selectedSpeaker && !selectedSpeaker.wasMatched
                                   && root.allowedDevice(modelData.group))
                    onTriggered: {
                        root.showMenu = false
                        createSpeakersPanel.addSpeakerToGroup(modelData.group)
                    }
                }
            }

            QaraMenuItem {
                id: idUnmatch
                objectName: "idUnmatch"

                property bool show: !!selectedSpeaker && !!root.dropGroup
                                    && selectedSpeaker.isNodeOnline === true
                                    && selectedSpeaker.wasMatched === true

                text: "Unmatch"
                isCollapsed: !show
                onTriggered: {
                    root.showMenu = false
                    speakersModel.unmatch(selectedSpeaker, root.dropGroup)
                }
            }

            Rectangle {
                objectName: "matchSeparator"
                color: "black"
                height: 2 * qResolution.visibleRatio
                width: devMenuItems.width
                visible: root.hasMatches && !root.dropGroup && !!selectedSpeaker
                         && !selectedSpeaker.wasMatched
            }

            ListView {
                id: idListView
                objectName: "idListView"
                visible: root.hasMatches && !root.dropGroup
                model: speakersModeModel.potentialMatches
                interactive: false
                spacing: 3 * qResolution.visibleRatio
                contentWidth: contentItem.childrenRect.width
                contentHeight: contentItem.childrenRect.height
                width: visible ? contentWidth + 4 : 0
                height: contentHeight + 4
                delegate: listItemDelegate
            }

            Rectangle {
                objectName: "positionSeparator"
                color: "black"
                height: 2 * qResolution.visibleRatio
                width: devMenuItems.width
                visible: idUnmatch.show && idListPositions.visible
            }

            ListView {
                id: idListPositions
                objectName: "idListPositions"
                visible: !!selectedSpeaker && root.numPossiblePositions > 0
                model: root.possiblePositions
                interactive: false
                spacing: 3 * qResolution.visibleRatio
                contentWidth: contentItem.childrenRect.width
                contentHeight: contentItem.childrenRect.height
                width: visible ? contentWidth + 4 : 0
                height: contentHeight + 4
                delegate: idPositionDelegate
            }
        }
    }

    Canvas {
        id: canvas
        objectName: "canvas"
        width: root.offset
        height: root.offset
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: root.offset + root.ychange
        onPaint: root.drawPointer()
    }

    Component {
        id: listItemDelegate

        Item {
            id: idListItem

            property bool hasItem: model !== undefined && model !== null
            property var speakerId: hasItem ? model.speakerId : ""

            width: matchItem.width
            height: matchItem.height

            QaraMenuItem {
                id: matchItem
                objectName: "matchItem"
                isCollapsed: !idListItem.hasItem
                text: idListItem.hasItem ? model.menuString : ""
                onTriggered: {
                    root.showMenu = false
                    pushpullsingle.visible = true
                    pushpullsingle.speakerId = idListItem.speakerId
                }
            }
        }
    }

    Component {
        id: idPositionDelegate

        Item {
            id: positionItem

            property bool hasItem: model !== undefined && model !== null

            width: moveItem.width
            height: moveItem.height

            QaraMenuItem {
                id: moveItem
                objectName: "moveItem"
                isCollapsed: !positionItem.hasItem
                text: positionItem.hasItem ? model.menuString : ""
                onTriggered: {
                    root.showMenu = false
                    speakersModeModel.moveSpeaker(selectedSpeaker, model.position)
                    speakersModel.selectedSpeaker = null
                }
            }
        }
    }
}
