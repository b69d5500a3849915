import QtQuick 2.6
import DvControls 1.0

// The pan indicator of the older strips: a handle on a track at `val` (0 left, 0.5 centre,
// 1 right) with a bar from the centre to the handle. A click only emits btnClicked(); the
// strip opens or closes its pan page with it.
Rectangle {
    id: root

    property real val: 0.5
    property bool buttonUp: true
    property var borderColor: QmlColors.cyan
    property var btnColor: QmlColors.halfCyan
    property real centerX: 0.5 * width
    property real handleWidth: 0.1 * width
    property real handleHeight: 0.7 * height
    property real ctrlWidth: 0.8 * width

    signal btnClicked()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: buttonUp ? "transparent" : QmlColors.halfCyan
    radius: 5 * qResolution.visibleRatio
    border.width: 2 * qResolution.visibleRatio
    border.color: borderColor

    Rectangle {
        id: slot
        objectName: "bar"
        width: Math.abs(handle.x + handle.width / 2 - root.centerX)
        height: 0.4 * root.height
        x: root.val < 0.5 ? root.centerX - width : root.centerX
        anchors.verticalCenter: parent.verticalCenter
        color: root.btnColor
    }

    Rectangle {
        id: handle
        objectName: "handle"
        width: root.handleWidth
        height: root.handleHeight
        x: root.val * root.ctrlWidth + root.handleWidth / 2
        y: 0.15 * root.height
        color: root.btnColor
        border.width: 2 * qResolution.visibleRatio
        border.color: root.borderColor
    }

    FingerMouseArea {
        objectName: "fingerArea"
        propagateComposedEvents: true
        onClicked: root.btnClicked()
    }
}
