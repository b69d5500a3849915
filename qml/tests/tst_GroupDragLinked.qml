import QtQuick 2.6
import "host"

// Drags of a view group's fader with the fake mixer connected (host/GroupDragCase.qml).
MixerHost {
    id: host
    linked: true

    GroupDragCase {
        name: "GroupDragLinked"
        rig: host.rig
    }
}
