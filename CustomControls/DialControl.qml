import QtQuick 2.6
import QtQuick.Controls 2.0
import "PressCount.js" as PressCount

// Rotary knob turned by dragging vertically over it (up raises the value) in steps of
// `stepSize`. It takes a press only while no slider, dial or pan control is held, and
// holding it counts in the scene-wide press count.
Dial {
    id: control

    property bool mousePressed: false
    property bool zoom: false
    // False hides the knob's face and keeps its input: an enlarged dial that shows only while
    // held takes the press while it draws nothing.
    property bool faceShown: true

    width: Math.max(implicitWidth, 30 * scaleFactor)
    height: width
    // New presses only while nothing is held. The control that is held stays enabled, or it
    // would stop receiving the moves and the release of its own press.
    enabled: mousePressed || mixerModel.pressedSlidersCount <= 0

    onAngleChanged: dialCanvas.requestPaint()

    QtObject {
        id: _internals
        property real handleLength: Math.min(control.width, control.height) / 2.3 - 10
    }

    handle: Rectangle {
        objectName: "dialPointer"
        width: 5
        height: Math.max(10, _internals.handleLength)
        radius: width / 2
        color: "#33b5e5"
        x: control.width * 0.5 - width * 0.5
        y: control.height * 0.5 - height
        transformOrigin: Item.Bottom
        rotation: control.angle
        z: control.z + 10
        visible: control.faceShown
    }

    background: Canvas {
        id: dialCanvas

        property real xCenter: control.width * 0.5
        property real yCenter: control.height * 0.5
        property real radius: control.height * 0.5
        property real endAngle: control.angle
        property real factor: 0.017453292

        rotation: -90
        visible: control.faceShown

        // Angles set while the face was hidden are drawn when it shows.
        onVisibleChanged: {
            if (visible)
                requestPaint()
        }
        onPaint: {
            var ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)

            ctx.beginPath()
            ctx.lineWidth = control.zoom ? 8 : 5
            ctx.lineCap = "round"
            ctx.strokeStyle = "#2e414f"
            ctx.arc(xCenter, yCenter, radius - 10, -141 * factor, 141 * factor, false)
            ctx.stroke()

            ctx.beginPath()
            ctx.lineWidth = control.zoom ? 5 : 3
            ctx.lineCap = "round"
            ctx.strokeStyle = "#33b5e5"
            ctx.arc(xCenter, yCenter, radius - 10, -140 * factor, endAngle * factor, false)
            ctx.stroke()
        }
    }

    MouseArea {
        id: dragArea

        // y where the last step was taken, and the drag distance of one step.
        property real lastMouseY: 0
        property real stepHeight: height * control.stepSize

        // A press the system cancels ends like a release, so the count never stays up.
        function letGo() {
            if (!control.mousePressed)
                return
            PressCount.letGo(mixerModel)
            control.mousePressed = false
        }

        anchors.fill: parent
        preventStealing: true

        onPressed: {
            PressCount.take(mixerModel)
            control.mousePressed = true
            lastMouseY = mouse.y
        }
        onReleased: letGo()
        onCanceled: letGo()
        onPositionChanged: {
            if (!pressed)
                return
            var down = mouse.y > lastMouseY
            var steps = PressCount.dragSteps(Math.abs(mouse.y - lastMouseY), stepHeight)
            if (steps === 0)
                return
            for (var i = 0; i < steps; ++i) {
                if (down)
                    control.decrease()
                else
                    control.increase()
            }
            lastMouseY = mouse.y
        }
    }
}
