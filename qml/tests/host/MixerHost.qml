import QtQuick 2.6
import OmbrelTest 1.0

// The test host with the real mixer model, media player and application state of a MixerRig
// (rig/MixerRig.h) in place of the stand-ins. A case sets `linked: true` on the host to talk
// to the fake mixer instead of recording the lines offline, and `mixerType` for another mixer
// than the four-aux one; it reaches the rig as `rig`.
TestHost {
    id: mixerHost

    property bool linked: false
    // The mixer's model token: "rivoa", "rivob" (four aux buses) or "rivoc".
    property string mixerType: "rivob"
    readonly property MixerRig rig: mixerRig

    mixerModel: mixerRig.mixerModel
    appState: mixerRig.appState
    mediaPlayer: mixerRig.mediaPlayer

    MixerRig {
        id: mixerRig
        linked: mixerHost.linked
        mixerType: mixerHost.mixerType
    }
}
