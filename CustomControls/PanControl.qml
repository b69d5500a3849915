import QtQuick 2.6
import QtQuick.Controls 2.0
import "PressCount.js" as PressCount

// Horizontal pan (or balance) slider moved by relative dragging in whole steps of
// `stepSize`. It takes a press only while no slider, dial or pan control is held, and
// holding it counts in the scene-wide press count.
Slider {
    id: control

    property bool mousePressed: false
    property color backgroundColor: "#2e414f"
    property color handleColor: "#33b5e5"
    property color leftFillColor: "#33b5e5"
    property color rightFillColor: "#33b5e5"
    property string leftString: "L"
    property string rightString: "R"
    property string label: "Pan"
    property bool zoom: false
    // False hides the control's face and keeps its input: an enlarged control that shows only
    // while held takes the press while it draws nothing.
    property bool faceShown: true

    padding: 0
    width: (zoom ? 129 : 75) * scaleFactor
    height: (zoom ? 70 : 52) * scaleFactor
    // New presses only while nothing is held. The control that is held stays enabled, or it
    // would stop receiving the moves and the release of its own press.
    enabled: mousePressed || mixerModel.pressedSlidersCount <= 0

    background: Rectangle {
        id: sliderBackground
        x: control.leftPadding
        y: (control.zoom ? 35 : 30) * scaleFactor
        width: control.availableWidth
        height: (control.zoom ? 10 : 5) * scaleFactor
        radius: 5
        color: control.backgroundColor
        visible: control.faceShown
    }

    Rectangle {
        id: leftFill
        objectName: "leftFill"
        x: handle.x
        width: sliderBackground.x + sliderBackground.width / 2 - handle.x
        height: control.zoom ? 5 : 3
        anchors.verticalCenter: sliderBackground.verticalCenter
        visible: control.faceShown && width > 0
        color: control.leftFillColor
    }

    Rectangle {
        id: rightFill
        objectName: "rightFill"
        x: sliderBackground.x + sliderBackground.width / 2
        width: handle.x + handle.width - x
        height: control.zoom ? 5 : 3
        anchors.verticalCenter: sliderBackground.verticalCenter
        visible: control.faceShown && width > 0
        color: control.rightFillColor
    }

    handle: Rectangle {
        objectName: "panHandle"
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        anchors.verticalCenter: sliderBackground.verticalCenter
        z: control.z + 1
        width: (control.zoom ? 10 : 6) * scaleFactor
        height: (control.zoom ? 44 : 21) * scaleFactor
        radius: 5
        color: control.handleColor
        visible: control.faceShown
    }

    Text {
        visible: control.faceShown
        text: control.label
        color: control.zoom ? "#FFFFFF" : "#657280"
        font.family: "HelveticaNeue-Light"
        font.pixelSize: 16 * fontFactor
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
    }

    Text {
        visible: control.faceShown
        text: control.leftString
        color: "#657280"
        font.pixelSize: 12 * fontFactor
        anchors.left: sliderBackground.left
        anchors.bottom: parent.bottom
    }

    Text {
        visible: control.faceShown
        text: control.rightString
        color: "#657280"
        font.pixelSize: 12 * fontFactor
        anchors.right: sliderBackground.right
        anchors.bottom: parent.bottom
    }

    MouseArea {
        id: dragArea

        // x where the last step was taken, and the drag distance of one step.
        property real lastMouseX: 0
        property real stepWidth: width * control.stepSize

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
            lastMouseX = mouse.x
        }
        onReleased: letGo()
        onCanceled: letGo()
        onPositionChanged: {
            if (!pressed)
                return
            var d = mouse.x - lastMouseX
            var steps = PressCount.dragSteps(Math.abs(d), stepWidth)
            if (steps === 0)
                return
            for (var i = 0; i < steps; ++i) {
                if (d > 0)
                    control.increase()
                else
                    control.decrease()
            }
            lastMouseX = mouse.x
        }
    }
}
