import QtQuick 2.6

// The mixer host with what the input strip reaches by name beyond it: the row's channel
// model (`mixerChannel`, set by the case before it creates a strip) and the window's
// onboarding tip.
MixerHost {
    property var mixerChannel: null

    readonly property Item onboardingBase: tip

    Item {
        id: tip
        property Item hilitItem: null
        property int offsetX: 0
        property int offsetY: 0
    }
}
