import QtQuick 2.6
import QtQuick.Controls 2.0
import "PressCount.js" as PressCount

// The slider of the whole interface (faders and panel sliders). A touch area over it takes
// every press: only a press on the handle (or a quarter handle around it) takes hold, unless
// the slider takes hold from its track (`holdsFromTrack`: then a press anywhere on it does,
// and the handle jumps to the finger), and while held the value follows the finger. Holding
// it counts in the scene-wide press count, which keeps the view around it from scrolling; an
// exclusive slider (enableMultiTouch false) is only taken while nothing else is held.
Rectangle {
    id: root

    property bool pressed: false
    property color handleColor: "#33B5E5"
    property color backgroundColor: "#2e414f"
    property real handleWidth: control.isHorizontal ? root.height : root.width
    property real handleHeight: handleWidth
    property real backgroundWidth: 5 * scaleFactor
    property bool isPanControl: false
    property real handleRadius: control.isHorizontal ? handleWidth / 2 : handleHeight / 2
    property bool enableMultiTouch: true
    // A press on the track, away from the handle, takes hold too: a drag started anywhere on
    // the slider moves it, where it would otherwise go to the view around it.
    property bool holdsFromTrack: false

    property alias from: control.from
    property alias to: control.to
    property alias value: control.value
    property alias position: control.position
    property alias stepSize: control.stepSize
    property alias orientation: control.orientation
    property alias background: control.background
    property alias handle: control.handle

    signal mousePressed()
    signal mouseReleased()

    color: "transparent"

    Slider {
        id: control

        readonly property bool isHorizontal: orientation === Qt.Horizontal

        // Sets the value from a pointer coordinate of the touch area (x when isHorizontal,
        // y when vertical). A slider of no length keeps its value.
        function updateSliderValue(position) {
            var length = isHorizontal ? control.width : control.height
            if (!(length > 0))
                return
            var fraction = isHorizontal ? position / length : (length - position) / length
            var newValue = control.from + fraction * (control.to - control.from)
            control.value = Math.max(control.from, Math.min(control.to, newValue))
        }

        // A held slider that lets go, is hidden or goes away leaves the press count.
        function countOff() {
            PressCount.letGo(mixerModel)
            if (!root.enableMultiTouch)
                mixerModel.enableMultiTouch = true
            console.log("released")
            console.log(mixerModel.pressedSlidersCount)
            root.pressed = false
            root.mouseReleased()
        }

        anchors.fill: parent
        anchors.leftMargin: isHorizontal ? -root.handleWidth / 4 : 0
        anchors.rightMargin: isHorizontal ? -root.handleWidth / 4 : 0
        anchors.topMargin: isHorizontal ? 0 : -root.handleHeight / 4
        anchors.bottomMargin: isHorizontal ? 0 : -root.handleHeight / 4
        leftPadding: isHorizontal ? -root.handleWidth / 4 : (control.width - root.backgroundWidth) / 2
        rightPadding: isHorizontal ? -root.handleWidth / 4 : (control.width - root.backgroundWidth) / 2
        topPadding: isHorizontal ? (control.height - root.backgroundWidth) / 2 : -root.handleHeight / 4
        bottomPadding: isHorizontal ? (control.height - root.backgroundWidth) / 2 : -root.handleHeight / 4

        onVisibleChanged: {
            if (!visible && root.pressed)
                countOff()
        }
        Component.onDestruction: {
            if (root.pressed)
                countOff()
        }

        background: Rectangle {
            id: sliderBackground
            objectName: "sliderBackground"
            x: control.isHorizontal ? root.handleWidth / 4 : (control.width - root.backgroundWidth) / 2
            y: control.isHorizontal ? (control.height - root.backgroundWidth) / 2 : root.handleHeight / 4
            width: control.isHorizontal ? control.width - root.handleWidth / 2 : root.backgroundWidth
            height: control.isHorizontal ? root.backgroundWidth : control.height - root.handleHeight / 2
            color: root.backgroundColor
            radius: control.isHorizontal ? height / 2 : width / 2
        }

        Rectangle {
            id: sliderFill
            objectName: "sliderFill"
            visible: !root.isPanControl
            color: root.handleColor
            radius: sliderBackground.radius
            anchors.left: control.left
            anchors.right: control.isHorizontal ? sliderHandle.horizontalCenter : control.right
            anchors.top: control.isHorizontal ? control.top : sliderHandle.verticalCenter
            anchors.bottom: control.bottom
            anchors.leftMargin: control.isHorizontal ? root.handleWidth / 4 : (control.width - root.backgroundWidth) / 2
            anchors.rightMargin: control.isHorizontal ? 0 : (control.width - root.backgroundWidth) / 2
            anchors.topMargin: control.isHorizontal ? (control.height - root.backgroundWidth) / 2 : 0
            anchors.bottomMargin: control.isHorizontal ? (control.height - root.backgroundWidth) / 2 : root.handleHeight / 4
        }

        // Where a press takes hold: the handle and a quarter handle around it.
        Rectangle {
            id: touchPointArea
            color: "transparent"
            anchors.fill: sliderHandle
            anchors.margins: -root.handleWidth / 4
        }

        handle: Rectangle {
            id: sliderHandle
            objectName: "sliderHandle"
            x: control.isHorizontal ? control.visualPosition * (control.width - root.handleWidth)
                                  : control.leftPadding + control.availableWidth / 2 - root.handleWidth / 2
            y: control.isHorizontal ? control.topPadding + control.availableHeight / 2 - root.handleHeight / 2
                                  : control.visualPosition * (control.height - root.handleHeight)
            z: sliderFill.z + 1
            width: root.handleWidth
            height: root.handleHeight
            radius: root.handleRadius
            color: "transparent"
            enabled: false

            Rectangle {
                anchors.fill: parent
                radius: root.handleRadius
                color: root.handleColor
                opacity: 0.5
            }
            Rectangle {
                anchors.centerIn: parent
                width: root.handleWidth / 2
                height: root.handleHeight / 2
                radius: width / 2
                color: root.handleColor
            }
        }

        MultiPointTouchArea {
            id: touchArea
            objectName: "touchArea"
            anchors.fill: parent
            anchors.margins: -root.handleWidth / 4
            touchPoints: [
                TouchPoint {
                    id: touchPoint

                    // A press the platform cancels ends here like a lifted finger.
                    onPressedChanged: {
                        if (pressed && !mixerModel.enableMultiTouch)
                            return
                        if (pressed && !root.enableMultiTouch && mixerModel.pressedSlidersCount > 0)
                            return
                        if (pressed) {
                            var inZone = touchPointArea.mapFromItem(touchArea, x, y)
                            var onHandle = touchPointArea.contains(Qt.point(inZone.x, inZone.y))
                            if (onHandle || root.holdsFromTrack) {
                                console.log("pressed")
                                PressCount.take(mixerModel)
                                if (!root.enableMultiTouch)
                                    mixerModel.enableMultiTouch = false
                                console.log(mixerModel.pressedSlidersCount)
                                root.pressed = true
                                root.mousePressed()
                            }
                            return
                        }
                        if (root.pressed) {
                            control.countOff()
                        } else {
                            root.pressed = false
                            root.mouseReleased()
                        }
                    }
                }
            ]

            onTouchUpdated: {
                if (root.pressed)
                    control.updateSliderValue(control.isHorizontal ? touchPoint.x : touchPoint.y)
            }
            onGestureStarted: {
                if (root.pressed && !root.enableMultiTouch)
                    gesture.grab()
            }
        }
    }
}
