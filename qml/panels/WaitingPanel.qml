import QtQuick 2.6
import DvControls 1.0

// "Please Wait ....": shown while a venue name is pending (`loadingVenueName` of the screen
// that hosts it), it replaces the current venue by that venue file and hides itself again.
Rectangle {
    id: root

    color: QmlColors.gray34

    onVisibleChanged: {
        if (root.visible === true && loadingVenueName !== "") {
            fileService.replaceVenue(loadingVenueName)
            root.visible = false
        }
    }

    Text {
        id: msg
        objectName: "msg"
        text: "Please Wait ...."
        color: "#FFFFFF"
        font.pointSize: fs16
        horizontalAlignment: Text.AlignHCenter
        width: root.width
        anchors.centerIn: parent
    }
}
