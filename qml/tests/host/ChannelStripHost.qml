import QtQuick 2.6

// The mixer host with what the input strip reaches by name beyond the models: the row's
// channel model (`mixerChannel`, set by the case before it creates a strip), the onboarding
// wizard, the window's onboarding tip, drag image and the popups the strip opens (each
// counts its openings in `opened`).
MixerHost {
    id: stripHost

    property var mixerChannel: null

    readonly property QtObject onBoardingWizard: OnBoardingWizardStub {}
    readonly property Item onboardingBase: tip
    readonly property Item dragItem: dragImage
    readonly property QtObject channelReplacePopup: QtObject {
        property int channelIndex: -1
        property int instrument: -1
        property int instrumentType: -1
        property int opened: 0
        function open() { ++opened }
    }
    readonly property QtObject dragDropActionPopup: QtObject {
        property int channel1: -1
        property int channel2: -1
        property int opened: 0
        function open() { ++opened }
    }
    readonly property QtObject channelRemovePopup: QtObject {
        property int channelIndex: -1
        property string channelTypeName: ""
        property int opened: 0
        function open() { ++opened }
    }

    Item {
        id: tip
        property Item hilitItem: null
        property int offsetX: 0
        property int offsetY: 0
    }

    Item {
        id: dragImage
        property string imgSource: ""
        property int channelIndex: -1
        property int instrument: -1
        property int instrumentType: -1
        function reset() {
            instrument = -1
            instrumentType = -1
            channelIndex = -1
        }
        width: 50 * scaleFactor
        height: width
        z: 10000
        Drag.dragType: Drag.None
    }
}
