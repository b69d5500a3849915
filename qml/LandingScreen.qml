import QtQuick 2.6
import DvControls 1.0
import "controls"

// The older interface's landing screen: a grey background that, on the mixer landing page,
// shows a prompt above a button that names the mixer. The screen only informs: a plain mouse
// area over the button takes its clicks.
Rectangle {
    id: root

    anchors.fill: parent
    color: QmlColors.gray34

    Item {
        id: mixerPromptRect
        objectName: "mixerPromptRect"
        width: parent.width * 0.5
        height: parent.height * 0.146
        anchors.centerIn: parent
        visible: appState.pageState === AppState.MixerLanding

        Text {
            id: tapText
            objectName: "tapText"
            width: parent.width
            height: parent.height * 0.5
            anchors.top: parent.top
            text: qsTr("Tap a source to create a new mixer or...")
            color: "white"
            font.pointSize: fs18
            horizontalAlignment: Text.AlignHCenter
        }

        TextButton {
            id: connectMixer
            objectName: "connectMixer"
            width: tapText.width * 0.7
            height: parent.height / 2.1
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            buttonText: qsTr("connect to a Belvane mixer")
            buttonFontSize: fs18

            MouseArea {
                objectName: "clickTrap"
                anchors.fill: parent
            }
        }
    }
}
