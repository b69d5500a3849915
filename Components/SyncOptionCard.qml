import QtQuick 2.6
import "qrc:///CustomControls"

// One choice of the sync options: a dark panel with a round check button, a picture and a
// text. A click anywhere on the card, its check button included, checks it.
Item {
    id: card

    property alias checkButton: check
    property alias checked: check.checked
    // An exclusive group of the old controls, which binds the button when set.
    property QtObject exclusiveGroup: null
    property string image: ""
    property string text: ""

    Rectangle {
        id: panel
        anchors.fill: parent
        anchors.margins: 10 * scaleFactor
        color: "#101b20"

        ImageButton {
            id: check
            objectName: "checkButton"
            width: 25 * scaleFactor
            height: 25 * scaleFactor
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.topMargin: 10 * scaleFactor
            anchors.leftMargin: 10 * scaleFactor
            checkable: true
            exclusiveGroup: card.exclusiveGroup
            backgroundRect.radius: width / 2
            backgroundRect.color: checked ? "#70FAE0" : "transparent"
            backgroundRect.border.color: checked ? "transparent" : "#9b9b9b"
            backgroundRect.border.width: 1
            backgroundImage.source: checked ? "qrc:///Icons/CheckMark.png" : ""
        }

        Image {
            id: picture
            width: 100 * scaleFactor
            height: 66 * scaleFactor
            anchors.top: parent.top
            anchors.topMargin: 60 * scaleFactor
            anchors.horizontalCenter: parent.horizontalCenter
            fillMode: Image.PreserveAspectFit
            source: card.image
        }

        Text {
            objectName: "cardText"
            anchors.fill: parent
            anchors.topMargin: picture.height + picture.anchors.topMargin + 30 * scaleFactor
            horizontalAlignment: Text.AlignHCenter
            color: "#FFFFF0"
            font.pixelSize: 16 * fontFactor
            text: card.text
        }

        MouseArea {
            objectName: "cardArea"
            anchors.fill: parent
            onClicked: check.checked = true
        }
    }
}
