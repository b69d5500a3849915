import QtQuick 2.6
import QtQuick.Templates 2.15
import QtQuick.Window 2.2
import "DrawnParts.js" as DrawnParts
import "TipPlacement.js" as TipPlacement

// The one tip bubble of the guided tour. The screens point it at their controls (offsetX and
// offsetY first, hilitItem last, in their handler of the wizard's currentStepChanged); the
// wizard decides what it says and when it opens. It lies beside what the item draws, on the
// side its arrow points at or, where that side has no free place, on another one, covering
// nothing the item draws where the window allows, wholly inside the window, with its arrow's
// tip on a drawn part of the item; while open it goes with the item when the item moves or
// draws something new. Its icon sits in a strip at its left edge, or at its right edge when it
// is mirrored: to the left of the item, or above or below it with its arrow in its right half.
Popup {
    id: bubble

    // The item the current tip explains; a new one repositions the bubble at once.
    property Item hilitItem: null
    // Pixels added to the point the arrow aims at along the item's edge (an arrow beside the
    // item uses offsetY, one above or below it offsetX); back to 0 on every close and button.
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
    // Where the arrow points (0 up, 180 down, -90 left, 90 right): the wizard's direction, or
    // the opposite one when the bubble had to go to the item's other side.
    readonly property alias direction: _internals.direction
    // The arrow's tip in window coordinates, on the highlighted item's edge.
    readonly property alias arrowTip: _internals.tip
    // Set on the first opening: the panel behind the tip and the tip's parts exist from then on.
    property bool made: false

    // The width of the strip at the bubble's edge that holds the icon.
    readonly property real iconLane: 100 * scaleFactor

    // The window rectangle hilitItem covers.
    function itemRect() {
        var corner = hilitItem.mapToItem(null, 0, 0)
        var farCorner = hilitItem.mapToItem(null, hilitItem.width, hilitItem.height)
        return Qt.rect(Math.min(corner.x, farCorner.x), Math.min(corner.y, farCorner.y),
                       Math.abs(farCorner.x - corner.x), Math.abs(farCorner.y - corner.y))
    }

    // The drawn parts of hilitItem, as text, to tell whether they changed.
    function partsKey(parts) {
        return parts.map(function(p) { return [p.x, p.y, p.width, p.height].join(",") }).join(";")
    }

    // Places the bubble beside what hilitItem draws, on the side and at the point along its
    // edge that the wizard's direction and alignment name, or the nearest free place; without
    // an item it stays where it was.
    function reposition() {
        if (hilitItem === undefined || hilitItem === null)
            return
        var item = itemRect()
        var parts = DrawnParts.of(hilitItem)
        _internals.itemRect = item
        _internals.partsKey = partsKey(parts)
        var placed = TipPlacement.place(
                    { x: item.x, y: item.y, width: item.width, height: item.height },
                    { x: offsetX, y: offsetY }, { width: width, height: height },
                    { width: rootWindow.width, height: rootWindow.height },
                    onBoardingWizard.displayDirection, onBoardingWizard.alignment, iconLane, parts)
        _internals.xPos = placed.x
        _internals.yPos = placed.y
        _internals.direction = placed.direction
        _internals.hFlip = placed.mirrored
        _internals.arrow = placed.arrow
        _internals.tip = Qt.point(placed.tip.x, placed.tip.y)
        // The window holds the bubble directly, so this is no shift there.
        var origin = parent ? parent.mapToItem(null, 0, 0) : Qt.point(0, 0)
        x = _internals.xPos - origin.x
        y = _internals.yPos - origin.y
    }

    // While open, the bubble goes with its item when the item moves in the window: a screen
    // that has just been shown for the tip, or that scrolls or slides, settles after the item
    // was named.
    function followItem() {
        if (hilitItem === undefined || hilitItem === null)
            return
        var item = itemRect()
        var was = _internals.itemRect
        if (Math.abs(item.x - was.x) > 0.5 || Math.abs(item.y - was.y) > 0.5
                || Math.abs(item.width - was.width) > 0.5 || Math.abs(item.height - was.height) > 0.5)
            reposition()
    }

    // While open, the bubble moves when its item draws something new where it lies (cells
    // added to a view, a picture that has loaded).
    function followDrawing() {
        if (hilitItem !== undefined && hilitItem !== null
                && partsKey(DrawnParts.of(hilitItem)) !== _internals.partsKey)
            reposition()
    }

    // 500 x 150 at the least; taller when the tip's text needs it, so that the text, the icon
    // and the buttons never overlap (the text above the buttons, the icon in its strip).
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
        property int direction: 0
        // The arrow's place along the bubble's edge, from its left or top edge.
        property real arrow: 0
        property point tip: Qt.point(0, 0)
        // Where the item was when the bubble was last placed, in window coordinates.
        property rect itemRect: Qt.rect(0, 0, 0, 0)
        // What the item drew then.
        property string partsKey: ""
    }

    Timer {
        objectName: "onboardingDrawingTimer"
        interval: 250
        repeat: true
        running: bubble.opened
        onTriggered: bubble.followDrawing()
    }

    Connections {
        target: onBoardingWizard
        function onShowOnBoarding() { bubble.open() }
        function onHideOnBoarding() { bubble.close() }
    }
    // Back may show a tip of the same item in another direction or alignment into the open bubble.
    Connections {
        target: onBoardingWizard
        function onDisplayDirectionChanged() {
            if (bubble.opened)
                bubble.reposition()
        }
        function onAlignmentChanged() {
            if (bubble.opened)
                bubble.reposition()
        }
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
            // The height the icon's strip or the text, the gap and the buttons need.
            readonly property real neededHeight: Math.max(bubble.iconLane, popupText.contentHeight)
                                                 + 5 * scaleFactor + (bubble.info ? 0 : btnRow.height)

            // Each frame of the window, while the bubble is open.
            Connections {
                target: bubble.opened ? content.Window.window : null
                function onAfterAnimating() { bubble.followItem() }
            }

            state: _internals.hFlip ? "hFlip" : ""
            states: [
                State {
                    name: "hFlip"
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

            // The text's area: the content less the button row and a gap of 5.
            Item {
                id: tipArea
                objectName: "onboardingTipArea"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: bubble.info ? parent.bottom : btnRow.top
                anchors.bottomMargin: 5 * scaleFactor
            }

            // The picture fitted into a square as wide as the icon's strip, turned to where the
            // arrow points; the middle of its top edge, turned with it, is the arrow's tip and
            // lies on the bubble's edge facing the item. The pictures point up when not turned.
            Image {
                id: iconImage
                objectName: "onboardingIcon"

                readonly property real fit: implicitWidth > 0 && implicitHeight > 0
                                            ? Math.min(bubble.iconLane / implicitWidth, bubble.iconLane / implicitHeight) : 0
                readonly property bool sideways: _internals.direction === 90 || _internals.direction === -90
                // The picture's centre in the bubble's coordinates.
                readonly property real centreX: sideways ? (_internals.direction === -90 ? height / 2 : bubble.width - height / 2)
                                                         : _internals.arrow
                readonly property real centreY: sideways ? _internals.arrow
                                                         : (_internals.direction === 0 ? height / 2 : bubble.height - height / 2)

                width: fit > 0 ? implicitWidth * fit : bubble.iconLane
                height: fit > 0 ? implicitHeight * fit : bubble.iconLane
                x: centreX - width / 2 - bubble.leftPadding
                y: centreY - height / 2 - bubble.topPadding
                source: onBoardingWizard.icon
                fillMode: Image.PreserveAspectFit
                smooth: true
                rotation: _internals.direction
            }

            Text {
                id: popupText
                objectName: "onboardingText"
                // Beside the room the icon had in the content area, 100 wide, or in from the
                // content's left edge when the icon is at the right.
                anchors.left: parent.left
                anchors.leftMargin: 110 * scaleFactor
                anchors.top: tipArea.top
                anchors.bottom: tipArea.bottom
                width: parent.width - 100 * scaleFactor - 10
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
