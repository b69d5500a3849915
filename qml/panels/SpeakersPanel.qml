import QtQuick 2.12
import DvControls 1.0

// The vertical list at the left edge of the loudspeaker screen: the loudspeakers found on the
// network, or, while none is found, one tile per product so that a layout can be designed
// without hardware. A press selects a loudspeaker; moving sideways turns the press into a drag
// that drops the loudspeaker on a group of the system layout; moving up or down scrolls.
// Found loudspeakers already placed in the layout carry a tick badge. Holding a loudspeaker
// still opens its context menu.
// Reads showingFound, lookLocate, zselection, insideQuickItem, createSpeakersPanel,
// idDeviceMenu and dragTarget from the scope that creates it.
Rectangle {
    id: root

    property bool devicesVisible: true
    property var selectedDevice: speakersModel.selectedSpeaker
    // How far a press must move (in pixels of the list) before it counts as a drag or a scroll.
    property int dragThreshold: 8
    // How long a still press on a loudspeaker lasts before it opens the context menu (ms).
    property alias menuHoldInterval: mouseArea.pressAndHoldInterval
    // How far a selected tile's frame reaches beyond the tile above and below.
    readonly property real frameOverhang: 5 * scaleFactor

    color: "transparent"
    width: 100 * qResolution.visibleRatio
    height: 62 * qResolution.visibleRatio

    onSelectedDeviceChanged: {
        if (selectedDevice === null || selectedDevice === undefined)
            devicesGrid.selectedIndex = -1
    }

    ListView {
        id: devicesGrid
        objectName: "devicesGrid"

        property int selectedIndex: -1

        width: root.width
        anchors.top: root.top
        anchors.topMargin: Math.round(0.04 * root.height)
        anchors.bottom: root.bottom
        anchors.bottomMargin: Math.round(0.025 * root.height)
        visible: root.devicesVisible
        clip: true
        focus: true
        spacing: 40 * scaleFactor
        // Room for the first and the last tile's frame, which the list's clip would cut.
        topMargin: Math.ceil(root.frameOverhang)
        bottomMargin: Math.ceil(root.frameOverhang)
        boundsBehavior: Flickable.StopAtBounds
        model: showingFound ? foundSpeakers : speakerProducts
        currentIndex: -1
        delegate: deviceDelegate

        onModelChanged: selectedIndex = -1
        onSelectedIndexChanged: currentIndex = selectedIndex
        onCurrentIndexChanged: {
            if (currentIndex !== selectedIndex)
                currentIndex = selectedIndex
        }

        MouseArea {
            id: mouseArea
            objectName: "mouseArea"

            property bool inPressed: false
            property bool modeUnknown: false
            property int index: 0
            property string dragId: ""
            property var origPos
            property var oldPos
            property bool isScrolling: devicesGrid.moving

            // The point of the list's content under a point of this area, for indexAt and
            // itemAt. The mapping takes the list's scroll position (its content offset) into
            // account exactly once, wherever the area lies.
            function contentPoint(x, y) {
                return mapToItem(devicesGrid.contentItem, x, y)
            }

            function markerPoint(x, y) {
                return dragTarget.parent.mapFromItem(mouseArea, x, y)
            }

            function startDrag() {
                modeUnknown = false
                devicesGrid.interactive = false
                dragTarget.visible = true
                dragTarget.z = zselection
            }

            // The marker shows whether the group under the pointer would take the loudspeaker,
            // as it does for drags between groups; outside every group it shows a refusal.
            function showVerdict(x, y) {
                var target = createSpeakersPanel.findGroupIn(mouseArea, x, y)
                var dragged = dragId !== "" && devicesGrid.model ? devicesGrid.model.findId(dragId) : null
                dragTarget.allowed = !!target && !!dragged && target.isValidKey(dragged.modelName, target.keysList)
            }

            function giveUp() {
                inPressed = false
                modeUnknown = false
                devicesGrid.interactive = true
                dragTarget.visible = false
                dragId = ""
            }

            anchors.fill: parent

            onPressed: {
                inPressed = true
                var c = contentPoint(mouse.x, mouse.y)
                index = devicesGrid.indexAt(c.x, c.y)
                devicesGrid.selectedIndex = index
                dragId = devicesGrid.model ? devicesGrid.model.getIdString(index) : ""
                origPos = { x: mouse.x, y: mouse.y }
                var p = markerPoint(mouse.x, mouse.y)
                dragTarget.x = p.x - 0.5 * dragTarget.width
                dragTarget.y = p.y - 0.5 * dragTarget.height
                oldPos = p
                modeUnknown = true
                var dev = devicesGrid.model ? devicesGrid.model.deviceAt(index) : null
                var tile = devicesGrid.itemAt(c.x, c.y)
                if (speakersModel.selectedSpeaker !== dev) {
                    speakersModel.selectedSpeaker = dev
                    idDeviceMenu.set(tile, null)
                } else if (idDeviceMenu.dropGroup !== null && idDeviceMenu.dropGroup !== undefined) {
                    idDeviceMenu.set(tile, null)
                } else {
                    speakersModel.selectedSpeaker = null
                    idDeviceMenu.set(null, null)
                }
            }

            onPositionChanged: {
                if (!inPressed)
                    return
                if (modeUnknown) {
                    if (!insideQuickItem(mouseArea, mouse.x, mouse.y)) {
                        startDrag()
                    } else if (Math.abs(mouse.x - origPos.x) > root.dragThreshold) {
                        startDrag()
                    } else if (Math.abs(mouse.y - origPos.y) > root.dragThreshold) {
                        giveUp()
                        dragTarget.z = 0
                        return
                    }
                }
                var p = markerPoint(mouse.x, mouse.y)
                dragTarget.x += p.x - oldPos.x
                dragTarget.y += p.y - oldPos.y
                oldPos = p
                if (dragTarget.visible)
                    showVerdict(mouse.x, mouse.y)
            }

            onIsScrollingChanged: {
                if (inPressed && modeUnknown)
                    giveUp()
            }

            onReleased: {
                inPressed = false
                dragTarget.visible = false
                dragTarget.z = 0
                dragTarget.allowed = true
                if (dragId === "") {
                    devicesGrid.interactive = true
                    return
                }
                var group = createSpeakersPanel.findGroupIn(mouseArea, mouse.x, mouse.y)
                if (group) {
                    var q = mouseArea.mapToItem(group, mouse.x, mouse.y)
                    group.dropSpeaker(dragId, devicesGrid.model, q.x, q.y)
                }
                if (!modeUnknown)
                    speakersModel.selectedSpeaker = null
                devicesGrid.interactive = true
                dragId = ""
            }

            onClicked: inPressed = false

            // Holding a loudspeaker still opens its context menu.
            onPressAndHold: {
                if (inPressed && modeUnknown && dragId !== "")
                    idDeviceMenu.open()
            }
        }
    }

    // The onboarding tour places the first listed loudspeaker by itself.
    Connections {
        target: typeof onBoardingWizard !== "undefined" ? onBoardingWizard : null
        ignoreUnknownSignals: true

        function onCurrentStepChanged(currentStep) {
            if (currentStep !== "OB_SPEAKER_PLACED")
                return
            var list = devicesGrid.model
            if (!list)
                return
            var spk = list.findId(list.getIdString(0))
            if (spk === undefined || spk === null)
                return
            var group = createSpeakersPanel.findValidGroup(spk.isSub())
            if (!group || group.model.count > 0)
                return
            var q = root.mapToItem(group, group.x, group.y)
            group.dropSpeaker(list.getIdString(0), devicesGrid.model, q.x, q.y)
        }
    }

    Component {
        id: deviceDelegate

        Item {
            id: devItem
            objectName: "devItem"

            readonly property var listView: parent ? parent.parent : null
            property var devmodel: {
                if (!parent || !listView || !listView.model)
                    return undefined
                if (index === -1 || index >= listView.model.count)
                    return undefined
                return listView.model.deviceAt(index)
            }
            property bool isSelected: !!speakersModel.selectedSpeaker && speakersModel.selectedSpeaker === devmodel
            property bool showingLocator: lookLocate && showingFound && isSelected && !!devmodel
                                          && devmodel.isNodeOnline === true
            property int attachoffset: Math.floor(((parent ? parent.width : 0) - selectionRect.width) * 0.5 - 7)

            width: 0.8 * (listView ? listView.width : 0)
            height: Math.ceil(1.12 * container.height)
            anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

            onShowingLocatorChanged: {
                if (devmodel)
                    devmodel.setLocateOn(showingLocator)
            }
            onIsSelectedChanged: {
                if (!speakersModel.selectedSpeaker)
                    idDeviceMenu.set(null, null)
            }

            Rectangle {
                id: selectionRect
                objectName: "selectionRect"
                width: Math.max(spkImage.width, nametext.width) + 15 * scaleFactor
                height: devItem.height + 2 * root.frameOverhang
                anchors.centerIn: parent
                visible: devItem.isSelected
                color: "transparent"
                border.color: QmlColors.white
                border.width: 2 * qResolution.visibleRatio
                radius: 10 * qResolution.visibleRatio
            }

            Item {
                id: container
                objectName: "container"

                property bool used: devItem.devmodel ? devItem.devmodel.wasMatched === true : false

                // The picture, the gap and the name: the tile, and so its frame, hold the name.
                width: devItem.width
                height: spkImage.height + gridNameRect.anchors.topMargin + gridNameRect.height
                anchors.verticalCenter: parent.verticalCenter

                Rectangle {
                    id: spkImage
                    objectName: "spkImage"
                    width: gridImage.width
                    height: gridImage.height
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    color: "transparent"
                    radius: 4 * qResolution.visibleRatio

                    Image {
                        id: gridImage
                        objectName: "gridImage"
                        width: spkimgWd
                        height: spkimgHt
                        source: spkimageOff
                        fillMode: Image.PreserveAspectFit

                        Item {
                            objectName: "badgeBox"
                            width: 24 * qResolution.visibleRatio
                            height: 24 * qResolution.visibleRatio
                            anchors.horizontalCenter: parent.horizontalCenter
                            anchors.top: parent.top
                            anchors.topMargin: 10 * qResolution.visibleRatio

                            Image {
                                objectName: "locateIcon"
                                anchors.fill: parent
                                source: "qrc:/View/images/Locate512.png"
                                visible: devItem.showingLocator
                            }

                            Rectangle {
                                id: tickBadge
                                objectName: "tickBadge"
                                anchors.fill: parent
                                visible: showingFound && container.used
                                color: QmlColors.darkCyan
                                radius: width / 2
                                border.color: QmlColors.cyan
                                border.width: 2 * qResolution.visibleRatio

                                Image {
                                    anchors.centerIn: parent
                                    width: tickBadge.width / 2
                                    height: width
                                    source: "qrc:/View/images/checkmark.png"
                                    fillMode: Image.PreserveAspectFit
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    id: gridNameRect
                    objectName: "gridNameRect"
                    width: nametext.width
                    height: 20 * scaleFactor
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: spkImage.bottom
                    anchors.topMargin: 10 * scaleFactor
                    color: "transparent"

                    Text {
                        id: nametext
                        objectName: "nametext"
                        text: name
                        color: "#095571"
                        font.pixelSize: 14 * fontFactor
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }
            }
        }
    }
}
