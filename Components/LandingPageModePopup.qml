import QtQuick 2.6
import QtQuick.Controls 2.0
import "qrc:///CustomControls"
import "qrc:///qml/ObjectLayer.js" as ObjectLayer

// The mode popup under the top bar's mode switch, as far as the bar needs it: the current
// mode and system, and the choice between the mixer and the loudspeakers.
Popup {
    id: modePopup

    property string popUpText: appState.inMixerMode ? "Mixer" : "Loudspeaker"
    property string systemName: ObjectLayer.read(lobbySystemListModel, "currentSystemName", "")
    property bool isOpened: false
    property bool showBusyIndicator: false

    signal switchToMixerFromSpeakerOnly()

    padding: 0
    onOpened: isOpened = true
    onClosed: isOpened = false

    background: Rectangle {
        color: "#031324"
        radius: 10
    }

    contentItem: Column {
        Repeater {
            model: [{ text: "Mixer", mixer: true }, { text: "Loudspeaker", mixer: false }]

            ImageButton {
                width: modePopup.width
                height: 50 * scaleFactor
                text: modelData.text
                buttonText.color: appState.inMixerMode === modelData.mixer ? "#50E3C2" : "#FFFFFF"
                onClicked: {
                    appState.inMixerMode = modelData.mixer
                    modePopup.close()
                }
            }
        }
    }
}
