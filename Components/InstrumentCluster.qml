import QtQuick 2.6
import "qrc:///CustomControls"

// The column at the left of the channel strips from which instruments are put on strips.
// Closed it is the "ADD INSTRUMENT" button; open, a chain of instrument types (the first entry
// closes it again), and for the chosen type a second column of its instruments. A click on an
// instrument puts it on the first free channel; a drag takes it to a strip through the main
// window's drag item. It also opens itself for the onboarding tips that teach this.
Rectangle {
    id: rootItem

    color: "transparent"
    clip: true
    implicitWidth: (subListViewRect.visible ? 320 : 170) * scaleFactor
    implicitHeight: 500 * scaleFactor

    ImageButton {
        id: addinstrumentButton
        objectName: "addinstrumentButton"
        width: 75 * scaleFactor
        height: 75 * scaleFactor
        anchors.centerIn: parent
        visible: true
        enabled: !mixerModel.isDisconnected
        backgroundImage.source: "qrc:///Icons/AddInstrument.png"
        backgroundRect.radius: width
        onVisibleChanged: {
            if (visible)
                subListViewRect.visible = false
        }
        onClicked: {
            addinstrumentButton.visible = !addinstrumentButton.visible
            if (!addinstrumentButton.visible)
                instrumentCluster.expandInstrumentCluster()
        }

        // At its own size the caption's longest word is wider than the button: it takes the
        // cluster's whole width under the button, wraps between its words, and only a cluster
        // narrower than a word makes the font smaller.
        Text {
            id: addInstrumentText
            objectName: "addinstrumentText"
            width: rootItem.width
            anchors.top: parent.bottom
            anchors.topMargin: 9 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("ADD INSTRUMENT")
            color: "#FFFFFF"
            opacity: 0.5
            font.pixelSize: 14 * fontFactor
            wrapMode: Text.WordWrap
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    Rectangle {
        id: instrumentListviewHolder
        objectName: "instrumentListviewHolder"
        width: 150 * scaleFactor
        height: rootItem.height * 0.92
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        color: "transparent"
        clip: true
        visible: !addinstrumentButton.visible
        opacity: visible ? 1 : 0

        ListView {
            id: instrumentsListView
            objectName: "instrumentsListView"

            // The types' rows are made the first time the list shows, and kept: closed at
            // start, it made the rows and read their pictures in every run.
            property bool shownOnce: false

            // The types' tip points at the end of the current type's name, where the list draws
            // furthest out, not at the list's empty edge; while no type is current, at the list.
            function pointTheTip() {
                onboardingBase.hilitItem = currentIndex > 0 && currentItem !== null ? currentItem.name
                                                                                  : instrumentsListView
            }

            // At rest the list ends at the bottom of the last type it shows whole from its top:
            // a type cut by the list's end would show its icon without its name. Shorter than
            // one type, it takes the holder's whole height.
            function fitWholeRows() {
                var list = instrumentsListView
                var room = instrumentListviewHolder.height
                var end = 0
                for (var i = Math.max(0, list.indexAt(0, list.contentY)); i < list.count; ++i) {
                    var row = list.itemAtIndex(i)
                    if (!row)
                        break
                    var bottom = row.y + row.height - list.contentY
                    if (bottom > room + 0.5)
                        break
                    end = bottom
                }
                list.height = end > 0 ? Math.min(room, Math.floor(end)) : room
            }

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: parent.height
            orientation: ListView.Vertical
            clip: true
            model: shownOnce ? instrumentCluster : null
            onCurrentItemChanged: {
                if (onBoardingWizard.stepID === "OB_INSTRUMENT_TYPE")
                    pointTheTip()
            }
            visible: !addinstrumentButton.visible
            opacity: visible ? 1 : 0
            onVisibleChanged: {
                if (visible)
                    shownOnce = true
                if (currentIndex === 0)
                    currentIndex = -1
                Qt.callLater(instrumentsListView.fitWholeRows)
            }
            onCountChanged: Qt.callLater(instrumentsListView.fitWholeRows)
            onCurrentIndexChanged: Qt.callLater(instrumentsListView.fitWholeRows)
            onContentHeightChanged: Qt.callLater(instrumentsListView.fitWholeRows)
            onMovementEnded: fitWholeRows()
            onContentYChanged: {
                if (!moving)
                    Qt.callLater(instrumentsListView.fitWholeRows)
            }
            Connections {
                target: instrumentListviewHolder
                function onHeightChanged() { Qt.callLater(instrumentsListView.fitWholeRows) }
            }

            Behavior on opacity {
                NumberAnimation {
                    duration: 300
                    easing.type: Easing.Linear
                }
            }

            delegate: Item {
                id: typeRow
                objectName: "typeRow" + index

                readonly property bool current: ListView.isCurrentItem
                // The type's name: the tour's tip points at its right end.
                readonly property Item name: typeName

                width: instrumentsListView.width
                height: childrenRect.height

                ImageButton {
                    id: cimg
                    objectName: "typeIcon"
                    width: (typeRow.current ? 100 : 60) * scaleFactor
                    height: width
                    anchors.top: parent.top
                    anchors.horizontalCenter: parent.horizontalCenter
                    backgroundRect.color: "transparent"
                    backgroundRect.radius: width
                    backgroundImage.source: typeRow.current ? instrumentActiveIcon : instrumentInActiveIcon
                    onClicked: {
                        instrumentsListView.currentIndex = index
                        if (index === 0) {
                            addinstrumentButton.visible = true
                            subListViewRect.visible = false
                            return
                        }
                        instrumentCluster.selectedInstrumentType = index
                        mixerModel.setSelectedInstrumentTypeIndex(index)
                        subListViewRect.visible = true
                        instrumentsSubListView.currentIndex = -1
                        instrumentCluster.expandInstrument()
                    }
                }

                Hairline {
                    id: line
                    width: Math.max(1, scaleFactor)
                    height: 50 * scaleFactor
                    anchors.top: cimg.bottom
                    anchors.horizontalCenter: cimg.horizontalCenter
                    color: "#657280"

                    Rectangle {
                        id: lastDelegate
                        width: 25 * scaleFactor
                        height: 25 * scaleFactor
                        radius: width
                        anchors.top: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: "#0F3547"
                        visible: instrumentsListView.count > 0 && index === instrumentsListView.count - 1
                    }
                }

                // Right of the chain's line up to the list's edge; a name longer than that
                // ("Woodwinds", "Percussion") is drawn smaller instead of being cut.
                Text {
                    id: typeName
                    objectName: "typeName"
                    // As wide as the name, at most to the list's edge.
                    width: Math.min(implicitWidth, typeRow.width / 2 - 5 * scaleFactor)
                    anchors.left: cimg.horizontalCenter
                    anchors.leftMargin: 5 * scaleFactor
                    anchors.top: cimg.bottom
                    anchors.topMargin: 5 * scaleFactor
                    text: instrumentName
                    color: "#FFFFFF"
                    opacity: 0.5
                    font.pixelSize: 14 * fontFactor
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                }
            }
        }
    }

    Rectangle {
        id: subListViewRect
        anchors.left: instrumentListviewHolder.right
        anchors.leftMargin: 30 * scaleFactor
        anchors.verticalCenter: instrumentListviewHolder.verticalCenter
        color: "transparent"
        visible: false
        width: visible ? 150 * scaleFactor : 0
        height: Math.min(instrumentsSubListView.contentHeight, rootItem.height - 60 * scaleFactor)

        Behavior on width {
            NumberAnimation {
                duration: 300
                easing.type: Easing.Linear
            }
        }

        Image {
            id: splitterImage
            width: Math.max(1, scaleFactor)
            height: instrumentsSubListView.contentHeight + 100
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.Stretch
            source: "qrc:///Icons/Splitter.png"
        }

        ListView {
            id: instrumentsSubListView
            objectName: "subListViewRect"
            anchors.fill: parent
            orientation: ListView.Vertical
            spacing: 30 * scaleFactor
            model: instrumentCluster.instruments

            delegate: Item {
                id: instrumentRow
                objectName: "instrumentRow" + index

                readonly property QtObject entry: modelData

                width: 160 * scaleFactor
                height: 80 * scaleFactor

                Rectangle {
                    id: subImgRect
                    anchors.fill: parent
                    color: "transparent"

                    Rectangle {
                        id: dotRect
                        width: 10 * scaleFactor
                        height: 10 * scaleFactor
                        radius: width / 2
                        x: -width / 2
                        anchors.verticalCenter: parent.verticalCenter
                        color: "#FFFFFF"
                    }
                }

                ImageButton {
                    id: csubimg
                    objectName: "instrumentIcon"
                    width: 50 * scaleFactor
                    height: 50 * scaleFactor
                    anchors.top: parent.top
                    // 10 scale right of the dot, whose centre is on the row's left edge.
                    x: dotRect.x + dotRect.width + 10 * scaleFactor
                    backgroundImage.source: "qrc:///Icons/EmptyStripTextBackground.png"
                    backgroundRect.color: "#50E3C2"
                    backgroundRect.opacity: 0.2
                    backgroundRect.radius: width / 2

                    MouseArea {
                        id: ma
                        objectName: "instrumentDragArea"
                        anchors.fill: parent
                        drag.target: dragItem
                        onPressed: {
                            mixerModel.setSelectedInstrumentTypeIndex(-1)
                            dragItem.reset()
                            dragItem.instrumentType = instrumentCluster.selectedInstrumentType
                            dragItem.instrument = instrumentRow.entry.instrument
                            dragItem.imgSource = instrumentRow.entry.instrumentIconNormal
                            rootWindow.dragMouseArea = ma
                            dragItem.Drag.start()
                        }
                        onMouseXChanged: follow()
                        onMouseYChanged: follow()
                        onReleased: dragItem.Drag.drop()
                        onClicked: {
                            if (mixerModel.multiSelectMode)
                                return
                            instrumentsSubListView.currentIndex = index
                            subListViewRect.visible = false
                            mixerModel.addInstrument(instrumentRow.entry.instrument, instrumentCluster.selectedInstrumentType)
                        }

                        // The drag image's lower-left corner follows the pointer.
                        function follow() {
                            var scene = ma.mapToItem(null, ma.mouseX, ma.mouseY)
                            dragItem.x = scene.x
                            dragItem.y = scene.y - dragItem.height
                        }
                    }

                    Image {
                        anchors.fill: parent
                        anchors.margins: 10 * scaleFactor
                        fillMode: Image.PreserveAspectFit
                        source: instrumentRow.entry.instrumentIconNormal
                    }
                }

                Text {
                    anchors.left: csubimg.left
                    anchors.right: parent.right
                    anchors.top: csubimg.bottom
                    anchors.topMargin: 3 * scaleFactor
                    text: instrumentRow.entry.instrumentName
                    color: "#FFFFFF"
                    opacity: 0.5
                    font.pixelSize: 14 * fontFactor
                }
            }
        }
    }

    Connections {
        target: instrumentCluster
        function onExpandInstrumentCluster() {
            if (onBoardingWizard.isStepShown("OB_INSTRUMENT_TYPE"))
                return
            addinstrumentButton.visible = false
            onBoardingWizard.show("OB_INSTRUMENT_TYPE")
            if (instrumentCluster.selectedInstrumentType === 0 || instrumentCluster.selectedInstrumentType === -1) {
                mixerModel.setSelectedInstrumentTypeIndex(1)
                instrumentCluster.selectedInstrumentType = 1
                instrumentsListView.currentIndex = 1
            }
        }
        function onExpandInstrument() {
            if (onBoardingWizard.isStepShown("OB_INSTRUMENT"))
                return
            subListViewRect.visible = true
            onBoardingWizard.show("OB_INSTRUMENT")
        }
    }

    Connections {
        target: mixerModel
        function onIsDisconnectedChanged() {
            if (mixerModel.isDisconnected) {
                addinstrumentButton.visible = true
                subListViewRect.visible = false
            }
        }
    }

    Connections {
        target: onBoardingWizard
        ignoreUnknownSignals: true
        function onCurrentStepChanged(currentStep) {
            if (currentStep === "OB_ADD_INSTRUMENT") {
                addinstrumentButton.visible = true
                instrumentCluster.selectedInstrumentType = -1
                mixerModel.setSelectedInstrumentTypeIndex(-1)
                // The tip starts under the button's left edge, where the caption's box starts
                // when it is no wider than the button.
                onboardingBase.offsetX = Math.floor((addInstrumentText.width - addinstrumentButton.width) / 2)
                onboardingBase.offsetY = Math.floor(5 * scaleFactor)
                onboardingBase.hilitItem = addInstrumentText
            } else if (currentStep === "OB_INSTRUMENT_TYPE") {
                instrumentsListView.pointTheTip()
            } else if (currentStep === "OB_INSTRUMENT") {
                onboardingBase.hilitItem = subListViewRect
            } else if (currentStep === "OB_FX" || currentStep === "OB_DYN" || currentStep === "OB_EQ") {
                addinstrumentButton.visible = true
            }
        }
    }
}
