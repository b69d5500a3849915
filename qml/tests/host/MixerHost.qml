import QtQuick 2.6
import OmbrelTest 1.0

// The test host with the real mixer model, media player, aux-send list and application state
// of a MixerRig (rig/MixerRig.h) in place of the stand-ins. A case sets `linked: true` on the
// host to talk to the fake mixer instead of recording the lines offline, and `mixerType` for
// another mixer than the four-aux one; it reaches the rig as `rig`.
TestHost {
    id: mixerHost

    property bool linked: false
    // The mixer's model token: "rivoa", "rivob" (four aux buses) or "rivoc".
    property string mixerType: "rivob"
    // The loopback address of the fake mixer (linked), where the rig is declared.
    property string mixerAddress: "127.0.0.1"
    readonly property MixerRig rig: mixerRig

    mixerModel: mixerRig.mixerModel
    appState: mixerRig.appState
    mediaPlayer: mixerRig.mediaPlayer
    // The rig announces the mixer model after the others; the aux-send row's strips read it
    // as soon as they are made, so the row gets its list only once the mixer model is there.
    property QtObject auxSendModel: mixerModel ? mixerRig.auxSendModel : null

    // The main window's objects the strips reach by name: the onboarding wizard, the drag
    // proxy and the shared popups (stand-ins that record what the strips ask of them).
    property QtObject onBoardingWizard: OnBoardingWizardStub {}
    property Item dragItem: Item {
        objectName: "dragItem"
        property string imgSource: ""
        property int instrumentType: -1
        property int instrument: -1
        property int channelIndex: -1
        function reset() {
            instrument = -1
            instrumentType = -1
            channelIndex = -1
        }
    }
    property QtObject channelRemovePopup: PopupStandIn {
        property string channelTypeName: ""
        property int channelIndex: -1
        property bool removeSelectedChannels: false
    }
    property QtObject channelReplacePopup: PopupStandIn {
        property int instrumentType: -1
        property int instrument: -1
        property int channelIndex: -1
    }
    property QtObject dragDropActionPopup: PopupStandIn {
        property int channel1: -1
        property int channel2: -1
    }

    MixerRig {
        id: mixerRig
        linked: mixerHost.linked
        mixerType: mixerHost.mixerType
        mixerAddress: mixerHost.mixerAddress
    }
}
