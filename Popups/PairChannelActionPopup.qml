import QtQuick 2.6
import QtQuick.Controls 2.0
import "qrc:///CustomControls"

// The small vertical action menu of a stereo-pair strip: "edit" above "pair". The strip that
// opens it places it and handles both buttons; the pair button also closes the menu itself.
WindowPopup {
    id: channelActionPopup

    property alias editButton: editChannelActionButton
    property alias pairButton: pairChannelActionButton

    modal: false
    dim: false
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: 60 * scaleFactor
    height: 150 * scaleFactor

    background: Rectangle {
        anchors.fill: parent
        radius: 7
        color: "#095571"

        Column {
            width: parent.width
            height: childrenRect.height
            spacing: 17 * scaleFactor
            anchors.centerIn: parent

            ImageButton {
                id: editChannelActionButton
                objectName: "editChannelActionButton"
                width: 40 * scaleFactor
                height: 40 * scaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                backgroundImage.source: "qrc:///Icons/Edit.png"
            }

            ImageButton {
                id: pairChannelActionButton
                objectName: "pairChannelActionButton"
                width: 40 * scaleFactor
                height: 40 * scaleFactor
                anchors.horizontalCenter: parent.horizontalCenter
                backgroundImage.source: "qrc:///Icons/Pair.png"
                onClicked: channelActionPopup.visible = false
            }
        }
    }
}
