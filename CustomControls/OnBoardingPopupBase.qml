import QtQuick 2.6
import QtQuick.Templates 2.15

// The one tip bubble of the guided tour. The screens point it at their controls (offsetX and
// offsetY first, hilitItem last, in their handler of the wizard's currentStepChanged); the
// wizard decides what it says and when it opens. It places itself on the side of the item its
// icon points at, keeps wholly inside the window, and mirrors itself (icon at the right) in the
// right half of the window or when it points to the right.
Popup {
    id: bubble

    // The item the current tip explains; a new one repositions the bubble at once.
    property Item hilitItem: null
    // Pixels added to the item's position before placement; back to 0 on every close and button.
    property int offsetX: 0
    property int offsetY: 0
    // Information only: no buttons, the text runs down to the bottom.
    property bool info: false

    // The tip's parts, made with the panel at the first opening; null until then.
    readonly property Item nextButton: contentLoader.item ? contentLoader.item.nextButton : null
    readonly property Item skipButton: contentLoader.item ? contentLoader.item.skipButton : null
    readonly property Item backButton: contentLoader.item ? contentLoader.item.backButton : null
    readonly property Item text: contentLoader.item ? contentLoader.item.text : null
    readonly property Item icon: contentLoader.item ? contentLoader.item.icon : null
    readonly property alias hFlip: _internals.hFlip
    // Set on the first opening: the panel behind the tip and the tip's parts exist from then on.
    property bool made: false

    // Places the bubble beside hilitItem on the side given by the wizard's direction.
    function setPosition() {
        if (hilitItem === undefined || hilitItem === null)
            return
        var origin = hilitItem.mapToItem(null, 0, 0)
        _internals.xPos = origin.x + offsetX
        _internals.yPos = origin.y + offsetY
        _internals.xPos = Math.abs(_internals.xPos)
        _internals.yPos = Math.abs(_internals.yPos)
        var direction = onBoardingWizard.displayDirection
        if (direction === -90)
            _internals.xPos = _internals.xPos + hilitItem.width
        else if (direction === 90)
            _internals.xPos = _internals.xPos - width
        else if (direction === 180)
            _internals.yPos = _internals.yPos - height
        else if (direction === 0)
            _internals.yPos = _internals.yPos + hilitItem.height
        x = _internals.xPos
        y = _internals.yPos
    }

    // Shifts the bubble along the item's edge by the wizard's alignment.
    function setAlignment() {
        if (hilitItem === undefined || hilitItem === null)
            return
        var alignment = onBoardingWizard.alignment
        if (alignment === Qt.AlignLeft || alignment === Qt.AlignTop) {
            // the bubble starts at the item's left or top edge already
        } else if (alignment === Qt.AlignHCenter) {
            _internals.xPos = _internals.xPos + hilitItem.width * 0.5 - width * 0.5
        } else if (alignment === Qt.AlignRight) {
            // right edges meet
            _internals.xPos = _internals.xPos + hilitItem.width - width
        } else if (alignment === Qt.AlignVCenter) {
            _internals.yPos = _internals.yPos + hilitItem.height * 0.5
            _internals.yPos = _internals.yPos - height * 0.5
        } else if (alignment === Qt.AlignBottom) {
            // bottom edges meet
            _internals.yPos = _internals.yPos + hilitItem.height - height
        }
        x = _internals.xPos
        y = _internals.yPos
    }

    // Keeps the bubble inside the window and decides on which side its icon sits.
    function checkBounds() {
        var direction = onBoardingWizard.displayDirection
        var itemWidth = hilitItem ? hilitItem.width : 0
        _internals.hFlip = _internals.xPos > rootWindow.width * 0.5 || direction === 90
        var pinnedRight = false
        if (_internals.xPos + width > rootWindow.width) {
            if (_internals.hFlip) {
                _internals.xPos = _internals.xPos - width
                _internals.xPos = _internals.xPos + itemWidth
            } else {
                _internals.xPos = rootWindow.width - width
                pinnedRight = true
            }
        }
        if (_internals.yPos + height > rootWindow.height)
            _internals.yPos = rootWindow.height - height
        var left = _internals.xPos
        if (!pinnedRight && (direction === 0 || direction === 180))
            left = _internals.hFlip ? _internals.xPos + 15 : _internals.xPos - 15
        // Last, the whole bubble into the window, moved no further than needed: a tip above an
        // item at the window's top, or beside one at its left edge, would otherwise show only
        // its lower or right part. The left and top edges win over a window too small for it.
        x = Math.max(0, Math.min(left, rootWindow.width - width))
        y = Math.max(0, Math.min(_internals.yPos, rootWindow.height - height))
    }

    // Without an item to point at the bubble stays where it was last placed.
    function reposition() {
        if (hilitItem === undefined || hilitItem === null)
            return
        setPosition()
        setAlignment()
        checkBounds()
    }

    // 500 x 150 at the least; taller when the tip's text needs it, so that the text, the icon
    // and the buttons never overlap (the icon and the text share the area above the buttons).
    width: 500 * scaleFactor
    height: Math.max(150 * scaleFactor,
                     topPadding + bottomPadding + (contentLoader.item ? contentLoader.item.neededHeight : 0))
    padding: 40 * scaleFactor
    modal: false
    dim: false
    focus: true
    opacity: 0

    Behavior on opacity {
        NumberAnimation { duration: 200 }
    }

    onHilitItemChanged: reposition()
    // A longer or shorter text changes the height, and with it where the bubble goes.
    onHeightChanged: {
        if (opened)
            reposition()
    }
    onAboutToShow: made = true
    onOpened: {
        opacity = 1
        reposition()
    }
    onClosed: {
        offsetX = 0
        offsetY = 0
        opacity = 0
        onBoardingWizard.hide()
    }

    Component.onCompleted: {
        onBoardingWizard.popupHeight = height
        onBoardingWizard.popupWidth = width
    }

    QtObject {
        id: _internals

        // Whole pixels: every store cuts the fraction.
        property int xPos: 0
        property int yPos: 0
        property bool hFlip: false
    }

    Connections {
        target: onBoardingWizard
        function onShowOnBoarding() { bubble.open() }
        function onHideOnBoarding() { bubble.close() }
    }
    Connections {
        target: rootWindow
        function onWidthChanged() { bubble.reposition() }
        function onHeightChanged() { bubble.reposition() }
    }
    Connections {
        target: bubble.hilitItem
        ignoreUnknownSignals: true
        function onWidthChanged() { bubble.reposition() }
        function onHeightChanged() { bubble.reposition() }
    }

    // The panel and its shadow are made the first time the bubble opens, then kept.
    background: Loader {
        source: bubble.made ? "qrc:/CustomControls/ShadedPanel.qml" : ""
        onLoaded: {
            item.panelName = "onboardingPanel"
            item.samples = 2 * 15 + 1
        }
    }

    // The icon, the text and the buttons are made with the panel, at the first opening.
    contentItem: Loader {
        id: contentLoader
        active: bubble.made
        sourceComponent: Item {
            id: content
            objectName: "onboardingContent"

            property alias nextButton: nextBtn
            property alias skipButton: skipBtn
            property alias backButton: prevBtn
            property alias text: popupText
            property alias icon: iconImage
            // The height the icon or the text, the gap and the buttons need.
            readonly property real neededHeight: Math.max(iconImage.height, popupText.contentHeight)
                                                 + 5 * scaleFactor + (bubble.info ? 0 : btnRow.height)

            state: _internals.hFlip ? "hFlip" : ""
            states: [
                State {
                    name: "hFlip"
                    AnchorChanges {
                        target: iconImage
                        anchors.left: undefined
                        anchors.right: content.right
                    }
                    AnchorChanges {
                        target: popupText
                        anchors.left: content.left
                    }
                    AnchorChanges {
                        target: btnRow
                        anchors.right: undefined
                        anchors.left: content.left
                    }
                    PropertyChanges {
                        target: popupText
                        anchors.leftMargin: 10 * scaleFactor
                    }
                    PropertyChanges {
                        target: btnRow
                        anchors.leftMargin: 20 * scaleFactor
                    }
                }
            ]

            // What the icon and the text share: the content less the button row and a gap of 5.
            Item {
                id: tipArea
                objectName: "onboardingTipArea"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: bubble.info ? parent.bottom : btnRow.top
                anchors.bottomMargin: 5 * scaleFactor
            }

            Image {
                id: iconImage
                objectName: "onboardingIcon"
                width: 100 * scaleFactor
                height: 100 * scaleFactor
                anchors.left: parent.left
                anchors.verticalCenter: tipArea.verticalCenter
                source: onBoardingWizard.icon
                fillMode: Image.PreserveAspectFit
                rotation: onBoardingWizard.displayDirection
            }

            Text {
                id: popupText
                objectName: "onboardingText"
                anchors.left: iconImage.right
                anchors.leftMargin: 10 * scaleFactor
                anchors.top: tipArea.top
                anchors.bottom: tipArea.bottom
                width: parent.width - iconImage.width - 10
                text: onBoardingWizard.displayText
                textFormat: Text.PlainText
                color: "#50E3C2"
                font.pixelSize: 16 * fontFactor
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
            }

            Row {
                id: btnRow
                objectName: "onboardingButtons"
                anchors.bottom: parent.bottom
                anchors.right: parent.right
                anchors.rightMargin: 20 * scaleFactor
                height: 50 * scaleFactor
                spacing: 20 * scaleFactor
                layoutDirection: Qt.RightToLeft
                visible: !bubble.info

                Item {
                    width: Math.max(100 * scaleFactor, nextBtn.buttonText.paintedWidth + 10)
                    height: 40 * scaleFactor

                    ImageButton {
                        id: nextBtn
                        objectName: "onboardingNext"
                        anchors.fill: parent
                        backgroundRect.color: "transparent"
                        backgroundRect.border.color: "#50E3C2"
                        backgroundRect.radius: 8
                        buttonText.color: "#50E3C2"
                        buttonText.font.pixelSize: 16 * fontFactor
                        text: onBoardingWizard.nextVisible ? "Next" : "Done"
                        onClicked: {
                            bubble.offsetX = 0
                            bubble.offsetY = 0
                            bubble.close()
                            if (onBoardingWizard.nextVisible)
                                onBoardingWizard.next()
                            else
                                onBoardingWizard.done()
                        }
                    }
                }

                Item {
                    width: Math.max(100 * scaleFactor, skipBtn.buttonText.paintedWidth + 10)
                    height: 40 * scaleFactor

                    ImageButton {
                        id: skipBtn
                        objectName: "onboardingSkip"
                        anchors.fill: parent
                        visible: onBoardingWizard.nextVisible
                        backgroundRect.color: "transparent"
                        backgroundRect.border.color: "#50E3C2"
                        backgroundRect.radius: 8
                        buttonText.color: "#50E3C2"
                        buttonText.font.pixelSize: 16 * fontFactor
                        text: "Skip"
                        onClicked: {
                            bubble.offsetX = 0
                            bubble.offsetY = 0
                            bubble.close()
                            onBoardingWizard.skip()
                        }
                    }
                }

                Item {
                    width: Math.max(100 * scaleFactor, prevBtn.buttonText.paintedWidth + 10)
                    height: 40 * scaleFactor

                    ImageButton {
                        id: prevBtn
                        objectName: "onboardingBack"
                        anchors.fill: parent
                        visible: onBoardingWizard.backVisible
                        backgroundRect.color: "transparent"
                        backgroundRect.border.color: "#50E3C2"
                        backgroundRect.radius: 8
                        buttonText.color: "#50E3C2"
                        buttonText.font.pixelSize: 16 * fontFactor
                        text: "Back"
                        onClicked: {
                            bubble.offsetX = 0
                            bubble.offsetY = 0
                            onBoardingWizard.back()
                        }
                    }
                }
            }
        }
    }
}
