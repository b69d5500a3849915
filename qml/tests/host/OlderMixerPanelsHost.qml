import QtQuick 2.6

// The older mixer panels' host: the older strips' host (real mixer model, channel models,
// aux masters and effects returns of a mixer rig, connected to the fake mixer on this
// branch's loopback address) with the further names the panels read from the screens that
// host them: the readout height of the loudspeaker panel, the new input strip's onboarding
// tip, the bypass flag the pan panel hands on, and for the instrument picker the container
// its menu stays in and the main panel and main menu whose background clicks close it.
OlderStripHost {
    id: olderMixerPanelsHost

    linked: true
    mixerAddress: "127.0.150.1"

    property int readoutHt: 20 * scaleFactor
    property bool isBypassed: false
    property Item rootContainer: olderMixerPanelsHost

    readonly property Item onboardingBase: tip
    property QtObject mainpanel: QtObject {
        signal mainPanelMouseClick(var mouse)
    }
    property QtObject mainMenu: QtObject {
        signal mainMenuMouseClick(var mouse)
    }

    Item {
        id: tip
        property Item hilitItem: null
        property int offsetX: 0
        property int offsetY: 0
    }
}
