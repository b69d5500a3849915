import QtQuick 2.6
import DvControls 1.0

// A vertical gain-reduction meter: a red fill hanging from the top of a black track by the
// fraction `signalValue` of its height.
Item {
    id: signalLevelBar

    property real signalValue
    property bool isBypassed: false
    property color foregroundColor: isBypassed ? QmlColors.halfRed : QmlColors.red

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle {
        id: track
        objectName: "track"
        width: signalLevelBar.width
        height: signalLevelBar.height
        color: "black"
        radius: width / 2

        Rectangle {
            id: barFill
            objectName: "barFill"
            width: track.width
            height: track.height * signalLevelBar.signalValue
            anchors.top: track.top
            color: signalLevelBar.foregroundColor
            radius: width / 2
        }
    }
}
