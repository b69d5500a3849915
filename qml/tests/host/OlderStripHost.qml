import QtQuick 2.6
import "qrc:///qml/PanelHelpers.js" as PanelHelpers

// The mixer host (real mixer model, channel models, aux masters, application state) with the
// names the older mixer strips and their controls read from the screens that host them: the
// loudspeaker panel's font sizes, button and fader sizes, stacking orders and number format,
// the main window's badge size, the channel list of the older mixer panel (`scrollView`,
// replaced by a case that builds its own list) and, for the gain control inside the strips,
// the loudspeaker selection (`speakersModel`, with nothing selected; its mute calls are
// recorded).
MixerHost {
    id: olderStripHost

    property real fs8: 8 * fontFactor
    property real fs9: 9 * fontFactor
    property real fs10: 10 * fontFactor
    property real fs12: 12 * fontFactor
    property real fs14: 14 * fontFactor
    property real fs16: 16 * fontFactor
    property real fs18: 18 * fontFactor
    property real fs28: 28 * fontFactor
    property real defBtnWidth: 84 * scaleFactor
    property real defBtnHeight: 31.5 * scaleFactor
    property real channelBtnHt: defBtnHeight
    property int faderHandleWidth: 40 * scaleFactor
    property int faderHandleHeight: 66.7 * scaleFactor
    property int znormal: 2
    property int zcombobox: 5
    property int zforemost: 10
    property real delBtnSize: 0.03 * width
    property int sliderWidth: 5

    property var scrollView: noList

    property QtObject speakersModel: QtObject {
        property var selectedSpeaker: null
        property var selectedGroup: null
        property var calls: []
        function setGroupMute(type, mute) { calls = calls.concat(["group " + type + " " + mute]) }
        function setSpeakerMute(speaker, mute) { calls = calls.concat(["speaker " + mute]) }
    }

    // The band knobs of the EQ buttons' curves are made under the engine's root context.
    Component.onCompleted: {
        rootContext.publish("appState", appState)
        rootContext.publish("mixerModel", mixerModel)
    }

    function toFixed(number, precision) {
        return PanelHelpers.toFixed(number, precision)
    }

    ListView {
        id: noList
        property int hoverSlotIndex: -1
        property int hoverChannelIndex: -1
        visible: false
    }
}
