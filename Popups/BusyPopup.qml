import QtQuick 2.7
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// Blocks the whole window while the mixer link or a system is busy: the window darkened, the
// discovery animation and a line of text 65 units below the middle.
WindowPopup {
    id: busyPopup

    property string text: ""
    // The animation and the text are made the first time the popup opens, then kept.
    property bool made: false

    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    focus: true
    dim: false
    onAboutToShow: made = true

    background: Rectangle {
        color: "black"
        opacity: 0.5
    }

    contentItem: Loader {
        active: busyPopup.made
        sourceComponent: Item {
            Rectangle {
                color: "transparent"
                width: animation.width
                height: animation.height
                anchors.centerIn: parent

                AnimatedImage {
                    id: animation
                    objectName: "busyAnimation"
                    anchors.centerIn: parent
                    // Loaded only while shown, and decoded frame by frame: hidden, it would hold
                    // every frame of the animation in memory and wake the window for each.
                    source: busyPopup.visible ? "qrc:///Icons/DiscoveryAnimation.gif" : ""
                    cache: false
                    playing: busyPopup.visible
                }

                Text {
                    id: busyText
                    objectName: "busyText"
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: 30 * fontFactor
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.verticalCenter
                    anchors.topMargin: 65 * scaleFactor
                    text: busyPopup.text
                }
            }
        }
    }
}
