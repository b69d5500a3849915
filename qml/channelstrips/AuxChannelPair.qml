import QtQuick 2.6
import DvControls 1.0
import "../channelstrips"
import "../controls"

// Two aux master strips side by side for the aux buses `channelStart` and `channelStart` + 1,
// with a "LINK" button between them that only changes its own look. The strips are
// `channelWidth` wide, a name of the screen that places the pair.
Item {
    id: root

    property int channelStart: 0

    AuxMasterChannel {
        id: a1
        objectName: "a1"
        width: channelWidth
        height: root.height
        anchors.left: root.left
        channel: root.channelStart
        model: mixerModel.auxMaster(root.channelStart)
    }

    AuxMasterChannel {
        id: a2
        objectName: "a2"
        width: channelWidth
        height: root.height
        anchors.right: root.right
        channel: root.channelStart + 1
        model: mixerModel.auxMaster(root.channelStart + 1)
    }

    TextButton {
        id: linkBtn
        objectName: "linkBtn"
        buttonText: qsTr("LINK")
        width: defBtnWidth
        height: defBtnHeight
        anchors.top: root.top
        anchors.topMargin: 0.33 * root.height
        anchors.horizontalCenter: root.horizontalCenter
    }
}
