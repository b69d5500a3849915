import QtQuick 2.6
import "host"

// Drags of a view group's fader with no mixer connected (host/GroupDragCase.qml).
MixerHost {
    id: host

    GroupDragCase {
        name: "GroupDrag"
        rig: host.rig
    }
}
