import QtQuick 2.6
import DvControls 1.0

// The chevron that leaves an older panel for the main page of the side the application is
// on: the mixer page in mixer mode, the loudspeaker page otherwise.
Image {
    id: root

    property bool isLeftSide: false

    width: 25 * qResolution.visibleRatio
    height: 25 * qResolution.visibleRatio
    source: isLeftSide ? "qrc:/View/images/RightChev.png" : "qrc:/View/images/LeftChev.png"

    FingerMouseArea {
        objectName: "fingerArea"
        onClicked: appState.setPageState(appState.inMixerMode ? AppState.Mixer : AppState.Speakers)
    }
}
