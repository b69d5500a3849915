import QtQuick 2.6
import DvControls 1.0

// The pointer handling of a drop group, above its tiles. A click on the selected tile's
// delete button removes that loudspeaker; a click on a tile selects its loudspeaker; a click on
// empty space of a main or subwoofer group chooses that pair as the controlled group (or, while
// editing, clears the selection). While editing, a press on a tile moved more than 10 pixels,
// or out of the area, drags the loudspeaker with the main panel's drag marker; the release
// hands it to the drop group under the pointer.
//
// It reads the drop group's members (slotRects, model, inEditMode, selectedSpeaker,
// selectable, deleteModel, isValidKey) and the main panel's (dragTarget, idDeviceMenu,
// createSpeakersPanel, zselection, insideQuickItem) by plain name.
MouseArea {
    id: groupMouseArea

    // The id text of the loudspeaker pressed for a possible drag; empty when none.
    property string dragId: ""
    // The press point, in this area's coordinates.
    property var origPos
    // The last pointer position, in the drag marker's parent's coordinates.
    property var oldPos
    // A press on a tile with a loudspeaker, made while editing, is under way.
    property bool inPressed: false
    // The press has not yet become a drag.
    property bool modeUnknown: false
    // How far (in scene pixels, not scaled) the pointer moves before a press becomes a drag.
    readonly property real dragThreshold: 10

    function isMonitorGroup() {
        return model.group >= QmlEnums.Monitor1 && model.group <= QmlEnums.Monitor8
    }

    // The first tile with a loudspeaker whose picture area holds the point.
    function findSlot(mouse) {
        for (var i = 0; i < slotRects.length; ++i) {
            var tile = slotRects[i]
            if (tile === null || tile === undefined || tile.devmodel === undefined || tile.devmodel === null)
                continue
            if (tile.inMouseArea(groupMouseArea, mouse.x, mouse.y))
                return tile
        }
        return null
    }

    function findSlotModel(mouse) {
        var tile = findSlot(mouse)
        return tile ? tile.devmodel : null
    }

    // The selected tile whose delete button holds the point.
    function findSlotDeleteX(src, mouse) {
        for (var i = 0; i < slotRects.length; ++i) {
            var tile = slotRects[i]
            if (tile && tile.isSelected && tile.inDeleteX(src, mouse.x, mouse.y))
                return tile
        }
        return null
    }

    function markerPoint(mouse) {
        return dragTarget.parent.mapFromItem(groupMouseArea, mouse.x, mouse.y)
    }

    onPressed: {
        if (!inEditMode)
            return
        dragId = ""
        var pressed = findSlotModel(mouse)
        if (pressed === null)
            return
        inPressed = true
        dragId = pressed.idString
        origPos = {
            "x": mouse.x,
            "y": mouse.y
        }
        var p = markerPoint(mouse)
        dragTarget.x = p.x - 0.5 * dragTarget.width
        dragTarget.y = p.y - 0.5 * dragTarget.height
        oldPos = p
        modeUnknown = true
    }

    onPressAndHold: {
        if (!inEditMode)
            return
        // A long press on a loudspeaker (or anywhere in a monitor group) still ends in a click.
        if (isMonitorGroup() || findSlotModel(mouse) !== null)
            mouse.accepted = false
    }

    onPositionChanged: {
        if (!inPressed)
            return
        if (modeUnknown) {
            if (!insideQuickItem(groupMouseArea, mouse.x, mouse.y) || Math.abs(mouse.x - origPos.x) > dragThreshold
                    || Math.abs(mouse.y - origPos.y) > dragThreshold) {
                modeUnknown = false
                dragTarget.visible = true
                dragTarget.z = zselection
            }
        }
        var p = markerPoint(mouse)
        dragTarget.x += p.x - oldPos.x
        dragTarget.y += p.y - oldPos.y
        oldPos = p
        if (dragTarget.visible) {
            var target = createSpeakersPanel.findGroupIn(groupMouseArea, mouse.x, mouse.y)
            var dragged = model.findId(dragId)
            dragTarget.allowed = target !== null && dragged !== null && isValidKey(dragged.modelName, target.keysList)
        }
    }

    onReleased: {
        if (!(inPressed && inEditMode && dragTarget.visible))
            return
        inPressed = false
        dragTarget.visible = false
        dragTarget.z = 0
        if (dragId === "")
            return
        var target = createSpeakersPanel.findGroupIn(groupMouseArea, mouse.x, mouse.y)
        if (target !== null) {
            var p = target.mapFromItem(groupMouseArea, mouse.x, mouse.y)
            target.dropSpeaker(dragId, model, p.x, p.y)
        }
        dragId = ""
    }

    onClicked: {
        inPressed = false
        var deleteTile = findSlotDeleteX(groupMouseArea, mouse)
        if (deleteTile !== null) {
            deleteModel(deleteTile.devmodel)
            speakersModel.selectedSpeaker = null
            return
        }
        // The tile under the pointer, found before the click changes anything: a selection
        // in set-up mode shows the right column, which narrows the layout, so the point may
        // no longer lie on that tile (or on any) once the loudspeaker is selected.
        var clickedTile = findSlot(mouse)
        root.selectable = !isMonitorGroup() && model.count > 0
        if (root.selectable && appState.appMode === AppState.SetupMode) {
            speakersModel.editSpeakers = true
            speakersModel.selectedGroupType = QmlEnums.None
        }
        if (clickedTile !== null) {
            var clicked = clickedTile.devmodel
            speakersModel.editSpeakers = false
            if (selectedSpeaker !== clicked) {
                speakersModel.selectedSpeaker = clicked
                clickedTile.selectModel()
            } else if (idDeviceMenu.dropGroup === null) {
                clickedTile.selectModel()
            } else if (appState.appMode === AppState.SetupMode) {
                speakersModel.selectedSpeaker = null
            }
        } else if (inEditMode) {
            speakersModel.selectedSpeaker = null
        } else if (root.selectable) {
            if (isSubs)
                speakersModel.selectedGroupType = QmlEnums.SubsLR
            else if (isMains)
                speakersModel.selectedGroupType = QmlEnums.MainsLR
        }
    }
}
