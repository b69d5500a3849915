import QtQuick 2.6
import OmbrelTest 1.0

// The test host with the real mixer model, media player and application state of a MixerRig
// (rig/MixerRig.h) in place of the stand-ins. A case sets `linked: true` on the host to talk
// to the fake mixer instead of recording the lines offline, and reaches the rig as `rig`.
TestHost {
    id: mixerHost

    property bool linked: false
    readonly property MixerRig rig: mixerRig

    mixerModel: mixerRig.mixerModel
    appState: mixerRig.appState
    mediaPlayer: mixerRig.mediaPlayer

    MixerRig {
        id: mixerRig
        linked: mixerHost.linked
    }
}
