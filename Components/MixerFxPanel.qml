import QtQuick 2.6
import "qrc:///CustomControls"
import "Utils.js" as Utils

// The "FX" page of an input channel strip: the channel's sends to the mixer's four effects
// slots (one tile each), and for the selected slot the global settings of its engine and its
// effects presets. The strip gives it its channel model as `mixerChModel`.
//
// A tile shows the effect its slot holds, whatever the tile's place: selecting it shows the
// panel of that engine's own type with that engine, so a chorus or a room engine is edited
// wherever the mixer put it. Until the mixer reports a slot's engine, its tile waits for it
// and takes no input (a slot the mixer's model has no engine for is an empty tile), and while
// the selected slot has none the tab says it waits for the mixer in place of a panel and a
// preset selector. The selection moves when the user picks a tile, and when the mixer's
// model has fewer slots than the selected one's place (a RivoA after a RivoB's fourth): it goes
// to the last slot there is, beside it. An engine that arrives or is replaced refreshes its own
// tile and, when that tile is the selected one, the panel.
Rectangle {
    id: fxRect

    property bool expanded: false
    property var mixerChModel
    property int selectedFxType: -1
    property int selectedFxIndex: -1

    // Tap tempo: the taps of the current series (ms, oldest first), the longest pause within
    // a series, and how many of the latest intervals the tempo averages.
    property var bpmTapArray: []
    property int tapTempoMaxGap: 4000
    property int tapTempoAvgFrom: 5
    // The clock the taps are timed by, in milliseconds.
    property var tapClock: function() { return Date.now() }

    readonly property var tiles: [reverbRect, delayRect, chorusRect, roomRect]
    readonly property var globalPanels: [reverbGlobalControlsRect, delayGlobalControlsRect,
                                         chorusGlobalControlsRect, roomGlobalControlsRect]
    property bool ready: false
    // How many slots the mixer's model has.
    readonly property int slotCount: mixerModel.numFxReturns

    // The engine model of slot index + 1 (0..3), or null.
    function slotModel(index) {
        switch (index) {
        case 0: return mixerModel.fxModel1
        case 1: return mixerModel.fxModel2
        case 2: return mixerModel.fxModel3
        case 3: return mixerModel.fxModel4
        }
        return null
    }

    // The first engine of the given type, or null.
    function engineOfType(type) {
        for (var i = 0; i < 4; ++i) {
            var model = slotModel(i)
            if (model && model.type === type)
                return model
        }
        return null
    }

    // Points the preset control at the selected slot and asks for its presets.
    function getPresetList() {
        if (selectedFxIndex < 0 || selectedFxIndex > 3)
            return
        var model = slotModel(selectedFxIndex)
        presetsPopup.fxModel = model
        if (model && model.presetFx)
            model.presetFx.presetList()
    }

    // The tile at index was selected (its button is already checked). A slot without an
    // engine shows no panel (selectedFxType -1).
    function selectTile(index) {
        for (var i = 0; i < tiles.length; ++i) {
            if (i !== index)
                tiles[i].button.checked = false
        }
        selectedFxIndex = index
        getPresetList()
        var model = slotModel(index)
        var type = model && model.type >= 0 && model.type <= 3 ? model.type : -1
        selectedFxType = type
        if (type >= 0)
            globalPanels[type].fxModel = model
        else
            presetsPopup.close()
    }

    // Whether the mixer's model has an engine in slot index + 1 (a RivoA has three).
    function slotExists(index) { return index < slotCount }

    // A tile's text: its engine's name; without one, whether the mixer's engine is awaited.
    function tileText(index, model) {
        if (model)
            return model.name
        return slotExists(index) ? qsTr("Waiting") : ""
    }

    // The engine of slot index + 1 arrived or was replaced: the selected slot shows its new
    // engine; the selection stays where it is.
    function slotModelChanged(index) {
        if (ready && index === selectedFxIndex)
            selectTile(index)
    }

    // A slot the mixer's model no longer has was selected: the last one it has is.
    onSlotCountChanged: {
        var last = slotCount - 1
        if (ready && last >= 0 && selectedFxIndex > last) {
            tiles[last].button.checked = true
            selectTile(last)
        }
    }

    // Conversions for the global panels' value texts.
    function vToReverbTime(a) { return Utils.vToReverbTime(a) }
    function vToDelayTime(a) {
        var text = Utils.vToDelayTime(a)
        return text === "*DIV*" ? text : text.slice(0, -2) + " ms"
    }
    function vToRoomTime(a) { return Utils.vToRoomTime(a) }
    function desqr(a) { return Utils.desqr(a) }
    function vToLPF(a) { return Utils.vToLPF(a) }
    function vToHPF(a) { return Utils.vToHPF(a) }
    function formatFreq(a) { return Utils.formatFreq(a) }
    function addDotZero1(a) { return Utils.addDotZero1(a) }
    function addDotZero2(a) { return Utils.addDotZero2(a) }
    function precision(a, b) { return Utils.precision(a, b) }
    function strDelayRatio(a) { return Utils.strDelayRatio(a) }
    function vToDelayLPF(val) { return Utils.vToDelayLPF(val) }
    function calcBPMfromArr(arr) { return Utils.calcBPMfromArr(arr) }

    // One tap of the tempo button: from the third tap of a series on, the mean of the last
    // intervals (at most tapTempoAvgFrom) sets the delay's tempo. A pause longer than
    // tapTempoMaxGap starts a new series.
    function bpmTapHandler() {
        var t = tapClock()
        if (bpmTapArray.length === 0) {
            bpmTapArray = [t]
            return
        }
        var taps = bpmTapArray.slice()
        if (taps.length > tapTempoAvgFrom)
            taps.shift()
        if (t - taps[taps.length - 1] > tapTempoMaxGap) {
            bpmTapArray = [t]
            return
        }
        taps.push(t)
        bpmTapArray = taps
        if (taps.length < 3)
            return
        var bpm = calcBPMfromArr(taps)
        if (bpm < 10 || !isFinite(bpm))
            return
        if (delayGlobalControlsRect.fxModel)
            delayGlobalControlsRect.fxModel.delayBPM = bpm
    }

    color: "#061623"
    radius: 10 * scaleFactor
    anchors.fill: parent

    Component.onCompleted: {
        ready = true
        reverbRect.reverbButton.clicked()
    }

    Rectangle {
        id: panelContainer
        width: 380 * scaleFactor
        height: 470 * scaleFactor
        anchors.left: fxRect.left
        anchors.leftMargin: 35 * scaleFactor
        anchors.top: fxRect.top
        anchors.topMargin: 125 * scaleFactor
        color: "transparent"

        ReverbFxPanel {
            id: reverbRect
            width: 83 * scaleFactor
            height: 446 * scaleFactor
            anchors.top: panelContainer.top
            anchors.topMargin: 10 * scaleFactor
            anchors.left: panelContainer.left
            anchors.leftMargin: 10 * scaleFactor
            fxModel: mixerModel.fxModel1
            reverbButton.text: fxRect.tileText(0, fxModel)
            onReverbClicked: fxRect.selectTile(0)
            onFxModelChanged: fxRect.slotModelChanged(0)
        }
        DelayFxPanel {
            id: delayRect
            width: 83 * scaleFactor
            height: 446 * scaleFactor
            anchors.top: reverbRect.top
            anchors.left: reverbRect.right
            anchors.leftMargin: 10 * scaleFactor
            fxModel: mixerModel.fxModel2
            delayButton.text: fxRect.tileText(1, fxModel)
            onDelayClicked: fxRect.selectTile(1)
            onFxModelChanged: fxRect.slotModelChanged(1)
        }
        ChorusFxPanel {
            id: chorusRect
            width: 83 * scaleFactor
            height: 446 * scaleFactor
            anchors.top: reverbRect.top
            anchors.left: delayRect.right
            anchors.leftMargin: 10 * scaleFactor
            fxModel: mixerModel.fxModel3
            chorusButton.text: fxRect.tileText(2, fxModel)
            onChorusClicked: fxRect.selectTile(2)
            onFxModelChanged: fxRect.slotModelChanged(2)
        }
        RoomFxPanel {
            id: roomRect
            width: 83 * scaleFactor
            height: 446 * scaleFactor
            anchors.top: reverbRect.top
            anchors.left: chorusRect.right
            anchors.leftMargin: 10 * scaleFactor
            fxModel: mixerModel.fxModel4
            roomButton.text: fxRect.tileText(3, fxModel)
            onRoomClicked: fxRect.selectTile(3)
            onFxModelChanged: fxRect.slotModelChanged(3)
        }
    }

    // The caption over whichever global panel is shown (they share one place).
    Text {
        id: reverbGlobalLabel
        objectName: "globalLabel"
        anchors.left: reverbGlobalControlsRect.left
        anchors.bottom: reverbGlobalControlsRect.top
        anchors.bottomMargin: 20 * scaleFactor
        color: "#9B9B9B"
        font.pixelSize: 16 * scaleFactor
        visible: fxRect.selectedFxIndex >= 0
        text: fxRect.selectedFxType >= 0 && fxRect.selectedFxType <= 3
              ? [qsTr("Global Reverb"), qsTr("Global Delay"), qsTr("Global Chorus"),
                 qsTr("Global Room")][fxRect.selectedFxType]
              : fxRect.slotExists(fxRect.selectedFxIndex) ? qsTr("Waiting for the mixer") : ""
    }

    FxPresetControl {
        id: presetControlRect
        objectName: "fxPresetControl"
        anchors.bottom: reverbGlobalLabel.bottom
        anchors.right: reverbGlobalControlsRect.right
        visible: fxRect.selectedFxType >= 0
        preset: presetsPopup.fxModel ? presetsPopup.fxModel.presetFx : null
        pressedColor: "#082037"
        pressedTextColor: "#834e53"
        presetsPopup.objectName: "fxPresetsPopup"
        saveWindow.objectName: "fxPresetSaveWindow"
        onPresetLoaded: {
            if (fxRect.selectedFxIndex >= 0 && fxRect.selectedFxIndex <= 3)
                mixerModel["fxPresetName" + (fxRect.selectedFxIndex + 1)] = name
        }
    }
    property alias presetsPopup: presetControlRect.presetsPopup
    property alias chPresetSaveWindow: presetControlRect.saveWindow

    FxGlobalPanel {
        id: reverbGlobalControlsRect
        objectName: "reverbGlobalControlsRect"
        anchors.right: fxRect.right
        anchors.rightMargin: 40 * scaleFactor
        anchors.top: fxRect.top
        anchors.topMargin: 190 * scaleFactor
        visible: fxRect.selectedFxType === 0
        fxModel: fxRect.engineOfType(0)

        FxSettingsRow {
            width: parent.width
            fxModel: reverbGlobalControlsRect.fxModel
            member: "reverbTime"
            label: qsTr("Reverb Time")
            slider.objectName: "reverbTimeSlider"
            valueText.objectName: "reverbTimeText"
            format: function(v) { return fxRect.vToReverbTime(v).toFixed(0) + " ms" }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: reverbGlobalControlsRect.fxModel
            member: "reverbHF"
            label: qsTr("HF Damping")
            slider.objectName: "reverbHfSlider"
            valueText.objectName: "reverbHfText"
            format: function(v) { return (v * 100).toFixed(0) + "%" }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: reverbGlobalControlsRect.fxModel
            member: "reverbBass"
            label: qsTr("Bass Gain")
            slider.objectName: "reverbBassSlider"
            valueText.objectName: "reverbBassText"
            format: function(v) { return (v * 100).toFixed(0) + "%" }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: reverbGlobalControlsRect.fxModel
            member: "reverbLPF"
            label: qsTr("LPF")
            slider.objectName: "reverbLPFSlider"
            valueText.objectName: "reverbLPFText"
            format: function(v) { return fxRect.vToLPF(v) + "Hz" }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: reverbGlobalControlsRect.fxModel
            member: "reverbHPF"
            label: qsTr("HPF")
            slider.objectName: "reverbHPFSlider"
            valueText.objectName: "reverbHPFText"
            format: function(v) { return fxRect.vToHPF(v) + "Hz" }
        }
    }

    FxGlobalPanel {
        id: delayGlobalControlsRect
        objectName: "delayGlobalControlsRect"
        anchors.right: fxRect.right
        anchors.rightMargin: 40 * scaleFactor
        anchors.top: fxRect.top
        anchors.topMargin: 190 * scaleFactor
        visible: fxRect.selectedFxType === 1
        fxModel: fxRect.engineOfType(1)

        FxSettingsRow {
            id: delayTimeRect
            width: parent.width
            fxModel: delayGlobalControlsRect.fxModel
            member: "delayLength"
            label: qsTr("Delay Length")
            slider.objectName: "delayTimeSlider"
            valueText.objectName: "delayTimeText"
            format: function(v) { return fxRect.vToDelayTime(v) }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: delayGlobalControlsRect.fxModel
            member: "delayDiv"
            label: qsTr("Length Subdivision")
            slider.objectName: "delayDivSlider"
            valueText.objectName: "delayDivText"
            format: function(v) { return fxRect.strDelayRatio(v * 2) }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: delayGlobalControlsRect.fxModel
            member: "delayFback"
            label: qsTr("Feedback Amount")
            slider.objectName: "delayFeedbackSlider"
            valueText.objectName: "delayFeedbackText"
            format: function(v) { return (v * 100).toFixed(0) + "%" }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: delayGlobalControlsRect.fxModel
            member: "delayLPF"
            label: qsTr("LPF")
            slider.objectName: "delayLPFSlider"
            valueText.objectName: "delayLPFText"
            format: function(v) { return fxRect.vToDelayLPF(v) + "Hz" }
        }

        // The tempo: shown, and set by tapping.
        Rectangle {
            id: delayBPMRect
            width: parent.width
            height: delayBPMLabel.height + delayBPMText.height
            color: "transparent"

            Text {
                id: delayBPMLabel
                anchors.top: delayBPMRect.top
                anchors.left: delayBPMRect.left
                text: qsTr("BPM")
                color: "#2E414F"
                font.pixelSize: 16 * scaleFactor
            }
            Rectangle {
                id: delayBPMText
                width: 84 * scaleFactor
                height: 35 * scaleFactor
                radius: 5 * scaleFactor
                anchors.left: delayBPMRect.left
                anchors.top: delayBPMLabel.bottom
                anchors.topMargin: 5 * scaleFactor
                color: "#2E363E"

                Text {
                    id: delayBPM
                    objectName: "delayBPMText"
                    anchors.fill: parent
                    color: "#32B5E4"
                    font.pixelSize: fontFactor * 16
                    fontSizeMode: Text.HorizontalFit
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: delayGlobalControlsRect.fxModel ? "" + delayGlobalControlsRect.fxModel.delayBPM : ""
                }
            }
            ImageButton {
                id: tapButton
                objectName: "tapButton"
                width: 84 * scaleFactor
                height: 35 * scaleFactor
                anchors.left: delayBPMText.right
                anchors.leftMargin: 20 * scaleFactor
                anchors.top: delayBPMLabel.bottom
                anchors.topMargin: 5 * scaleFactor
                backgroundRect.radius: 5 * scaleFactor
                backgroundRect.color: "#082037"
                backgroundRect.border.color: "#657280"
                backgroundRect.border.width: 1
                buttonText.text: "Tap"
                buttonText.color: "#657280"
                buttonText.font.pixelSize: fontFactor * 16
                // The tap is timed at the release.
                onPressed: {
                    backgroundRect.border.width = 2
                    buttonText.font.pixelSize = fontFactor * 18
                }
                onReleased: {
                    backgroundRect.border.width = 1
                    buttonText.font.pixelSize = fontFactor * 16
                    fxRect.bpmTapHandler()
                }
            }
        }
    }

    FxGlobalPanel {
        id: chorusGlobalControlsRect
        objectName: "chorusGlobalControlsRect"
        anchors.right: fxRect.right
        anchors.rightMargin: 40 * scaleFactor
        anchors.top: fxRect.top
        anchors.topMargin: 190 * scaleFactor
        visible: fxRect.selectedFxType === 2
        fxModel: fxRect.engineOfType(2)

        FxSettingsRow {
            width: parent.width
            fxModel: chorusGlobalControlsRect.fxModel
            member: "chorusDetune"
            label: qsTr("Detune")
            slider.objectName: "chorusTimeSlider"
            valueText.objectName: "chorusTimeText"
            format: function(v) { return (v * 200 - 100).toFixed(0) + " c" }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: chorusGlobalControlsRect.fxModel
            member: "chorusDensity"
            label: qsTr("Density")
            slider.objectName: "chorusBassSlider"
            valueText.objectName: "chorusBassText"
            format: function(v) { return (v * 100).toFixed(0) + "%" }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: chorusGlobalControlsRect.fxModel
            member: "chorusLPF"
            label: qsTr("LPF")
            slider.objectName: "chorusLPFSlider"
            valueText.objectName: "chorusLPFText"
            format: function(v) { return fxRect.vToLPF(v) + "Hz" }
        }
    }

    FxGlobalPanel {
        id: roomGlobalControlsRect
        objectName: "roomGlobalControlsRect"
        anchors.right: fxRect.right
        anchors.rightMargin: 40 * scaleFactor
        anchors.top: fxRect.top
        anchors.topMargin: 190 * scaleFactor
        visible: fxRect.selectedFxType === 3
        fxModel: fxRect.engineOfType(3)

        FxSettingsRow {
            width: parent.width
            fxModel: roomGlobalControlsRect.fxModel
            member: "roomTime"
            label: qsTr("Reverb Time")
            slider.objectName: "roomTimeSlider"
            valueText.objectName: "roomTimeText"
            format: function(v) { return fxRect.vToRoomTime(v).toFixed(0) + " ms" }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: roomGlobalControlsRect.fxModel
            member: "roomHF"
            label: qsTr("HF Damping")
            slider.objectName: "roomHfSlider"
            valueText.objectName: "roomHfText"
            format: function(v) { return (v * 100).toFixed(0) + "%" }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: roomGlobalControlsRect.fxModel
            member: "roomBass"
            label: qsTr("Bass Gain")
            slider.objectName: "roomBassSlider"
            valueText.objectName: "roomBassText"
            format: function(v) { return (v * 100).toFixed(0) + "%" }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: roomGlobalControlsRect.fxModel
            member: "roomLPF"
            label: qsTr("LPF")
            slider.objectName: "roomLPFSlider"
            valueText.objectName: "roomLPFText"
            format: function(v) { return fxRect.vToLPF(v) + "Hz" }
        }
        FxSettingsRow {
            width: parent.width
            fxModel: roomGlobalControlsRect.fxModel
            member: "roomHPF"
            label: qsTr("HPF")
            slider.objectName: "roomHPFSlider"
            valueText.objectName: "roomHPFText"
            format: function(v) { return fxRect.vToHPF(v) + "Hz" }
        }
    }
}
