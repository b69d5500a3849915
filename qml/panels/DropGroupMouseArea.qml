import QtQuick 2.6
import DvControls 1.0

// The pointer handling of a drop group: clicks select, delete and choose the controlled group;
// a press on a loudspeaker moved far enough drags it to another slot or group.
MouseArea {
    id: pointerArea

    property string dragId: ""
    property var origPos
    property var oldPos
    property bool inPressed: false
    property bool modeUnknown: false
}
