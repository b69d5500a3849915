import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The master strip of the loudspeaker system in the older console: a caption naming the part
// of the system it stands for ("SYSTEM", "MAINS" or "SUBS"), the shared gain control, and a
// preset pane. The strip's own `enabled` flag only dims the caption and the fader.
Rectangle {
    id: root

    property var type: QmlEnums.System
    property real buttonHeight: channelBtnHt
    property real buttonWidth: 0.8 * width
    // The strip's own flag; it disables nothing.
    property bool enabled: false
    property bool showControls: false

    function typeStr() {
        if (root.type === QmlEnums.System)
            return "SYSTEM"
        if (root.type === QmlEnums.Mains)
            return "MAINS"
        if (root.type === QmlEnums.Subs)
            return "SUBS"
        return ""
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    color: QmlColors.gray45
    radius: 20 * qResolution.visibleRatio
    border.width: 2 * qResolution.visibleRatio
    border.color: QmlColors.gray100

    Item {
        id: lowerPanel
        objectName: "lowerPanel"
        anchors.fill: parent
        opacity: root.enabled ? 1 : 0.2

        Item {
            id: typeRect
            width: parent.width
            height: 0.05 * parent.height
            anchors.top: parent.top
            anchors.topMargin: 5 * qResolution.visibleRatio

            Text {
                id: typeTxt
                objectName: "typeTxt"
                anchors.centerIn: parent
                text: root.typeStr()
                color: "white"
                // No screen offers the caption a size of its own: the strips' caption size.
                font.pointSize: fs12
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        Item {
            id: faderRect
            width: parent.width
            height: 0.4634 * parent.height
            anchors.top: parent.top
            anchors.topMargin: 0.44 * parent.height

            SignalGainControl {
                id: fadermeter
                objectName: "fadermeter"
                anchors.horizontalCenter: parent.horizontalCenter
                isLR: true
            }
        }
    }

    Item {
        id: presetItem
        objectName: "presetItem"
        width: root.width
        height: 0.3 * root.height
        anchors.top: root.top
        anchors.topMargin: 0.14 * root.height
        visible: !root.showControls

        PresetPane {
            objectName: "presetPane"
            width: 0.8 * parent.width
            height: parent.height
            anchors.horizontalCenter: parent.horizontalCenter
            fillcolor: QmlColors.halfWhite
            borderColor: QmlColors.white
            labelColor: QmlColors.halfCyan
        }
    }
}
