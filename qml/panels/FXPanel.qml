import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The effects page of the older mixer: the selected channel's sends to the reverb, delay and
// chorus on three faders with their mutes, and above them the settings of the effect whose
// name button is pressed. Both follow the mixer: a value it reports moves the control, a moved
// control writes the model. The panel fills its parent.
Item {
    id: root

    property var fxModel: mixerModel ? mixerModel.globFXModel(0) : null
    property var chModel: appState.selectedChannel
    property var oldChModel
    property int selGlobal: 0
    property string globalStr: ""
    property real faderSep: 0.067 * fadersRect.width

    // The models the handlers are connected to now (null for none).
    property var connectedChModel: null
    property var connectedFxModel: null

    // The tempo slider's range; its position is turned into a whole number of beats per
    // minute before the model gets it.
    readonly property int minBpm: 40
    readonly property int maxBpm: 300

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    function present(value) {
        return value !== undefined && value !== null
    }

    // Only channels with effects sends drive the faders.
    function sendsOf(m) {
        return present(m) && typeof m.fxReverb === "number" ? m : null
    }

    function bpmFromPosition(p) {
        return Math.round(minBpm + Math.max(0, Math.min(1, p)) * (maxBpm - minBpm))
    }

    function positionFromBpm(bpm) {
        return Math.max(0, Math.min(1, (bpm - minBpm) / (maxBpm - minBpm)))
    }

    function settingsWiring(m) {
        return [
            [m.devReverbTimeChanged, modelHasReverbTimeChange],
            [m.devReverbHFChanged, modelHasReverbHFChange],
            [m.devReverbBassChanged, modelHasReverbBassChange],
            [m.devReverbLPFChanged, modelHasReverbLPFChange],
            [m.devReverbHPFChanged, modelHasReverbHPFChange],
            [m.devDelayLengthChanged, modelHasDelayLengthChange],
            [m.devDelayDivChanged, modelHasDelayDivChange],
            [m.devDelayFbackChanged, modelHasDelayFbackChange]
        ]
    }

    function sendWiring(m) {
        return [
            [m.devFxReverbChanged, chModelHasReverbChange],
            [m.devFxDelayChanged, chModelHasDelayChange],
            [m.devFxChorusChanged, chModelHasChorusChange],
            [m.devFxReverbMuteChanged, chModelHasReverbMuteChange],
            [m.devFxDelayMuteChanged, chModelHasDelayMuteChange],
            [m.devFxChorusMuteChanged, chModelHasChorusMuteChange]
        ]
    }

    function disconnectSettings() {
        if (present(connectedFxModel)) {
            var wiring = settingsWiring(connectedFxModel)
            for (var i = 0; i < wiring.length; ++i)
                wiring[i][0].disconnect(wiring[i][1])
        }
        connectedFxModel = null
    }

    // Connects the settings handlers of the effect shown (the first `count` of its list).
    function connectSettings(first, count) {
        if (!present(fxModel))
            return
        var wiring = settingsWiring(fxModel)
        for (var i = first; i < first + count; ++i)
            wiring[i][0].connect(wiring[i][1])
        connectedFxModel = fxModel
    }

    // The readout is redrawn for the new range also when the position stays the same.
    function setSlider(slider, caption, value, minval, maxval, unit) {
        slider.name = caption
        slider.normVal = value
        slider.minval = minval
        slider.maxval = maxval
        slider.unitstr = unit
        slider.displayVal = minval + slider.normVal * (maxval - minval)
    }

    function setGlobalStr() {
        var first = qsTr("GLOBAL\n")
        slider3.visible = true
        slider5.visible = true
        disconnectSettings()
        var m = fxModel
        var has = present(m)
        if (selGlobal === 0) {
            globalStr = first + qsTr("REVERB")
            setSlider(slider1, qsTr("REVERB TIME"), has ? m.reverbTime : 0, 300, 8000, "ms")
            setSlider(slider2, qsTr("HF DAMPING"), has ? m.reverbHF : 0, 0, 100, "%")
            setSlider(slider3, qsTr("BASS GAIN"), has ? m.reverbBass : 0, 0, 100, "%")
            setSlider(slider4, qsTr("LOWPASS FILTER"), has ? m.reverbLPF : 0, 400, 20000, "Hz")
            setSlider(slider5, qsTr("HIGHPASS FILTER"), has ? m.reverbHPF : 0, 20, 5000, "Hz")
            connectSettings(0, 5)
        } else if (selGlobal === 1) {
            globalStr = first + qsTr("DELAY")
            setSlider(slider1, qsTr("DELAY LENGTH"), has ? m.delayLength : 0, 100, 1000, "ms")
            setSlider(slider2, qsTr("LENGTH SUBDIVISION"), has ? m.delayDiv : 0, 0, 200, "%")
            setSlider(slider3, qsTr("FEEDBACK AMOUNT"), has ? m.delayFback : 0, 0, 100, "%")
            setSlider(slider4, qsTr("LOWPASS FILTER"), has ? m.delayLPF : 0, 20, 20000, "Hz")
            setSlider(slider5, qsTr("BPM"), has ? positionFromBpm(m.delayBPM) : 0, minBpm, maxBpm, "BPM")
            connectSettings(5, 3)
        } else if (selGlobal === 2) {
            globalStr = first + qsTr("CHORUS")
            setSlider(slider1, qsTr("DETUNE"), has ? m.chorusDetune : 0, 0, 100, "%")
            setSlider(slider2, qsTr("DENSITY"), has ? m.chorusDensity : 0, 0, 100, "%")
            setSlider(slider4, qsTr("LOWPASS FILTER"), has ? m.chorusLPF : 0, 20, 20000, "Hz")
            slider3.visible = false
            slider5.visible = false
        }
    }

    // A slider moved (by the user or by loading): the member it edits for the effect shown.
    function writeSetting(slider, value) {
        if (!present(fxModel))
            return
        var members = selGlobal === 0 ? ["reverbTime", "reverbHF", "reverbBass", "reverbLPF", "reverbHPF"]
                    : selGlobal === 1 ? ["delayLength", "delayDiv", "delayFback", "delayLPF", ""]
                    : ["chorusDetune", "chorusDensity", "", "chorusLPF", ""]
        if (selGlobal === 1 && slider === 5) {
            // Loading shows the model's tempo, perhaps outside the range: nothing to write.
            if (value !== positionFromBpm(fxModel.delayBPM))
                fxModel.delayBPM = bpmFromPosition(value)
            return
        }
        var member = members[slider - 1]
        if (member !== "")
            fxModel[member] = value
    }

    function modelHasReverbTimeChange() { slider1.normVal = fxModel.reverbTime }
    function modelHasReverbHFChange() { slider2.normVal = fxModel.reverbHF }
    function modelHasReverbBassChange() { slider3.normVal = fxModel.reverbBass }
    function modelHasReverbLPFChange() { slider4.normVal = fxModel.reverbLPF }
    function modelHasReverbHPFChange() { slider5.normVal = fxModel.reverbHPF }
    function modelHasDelayLengthChange() { slider1.normVal = fxModel.delayLength }
    function modelHasDelayDivChange() { slider2.normVal = fxModel.delayDiv }
    function modelHasDelayFbackChange() { slider3.normVal = fxModel.delayFback }

    function chModelHasReverbChange() { if (sendsOf(chModel)) reverbFader.faderNormVal = chModel.fxReverb }
    function chModelHasDelayChange() { if (sendsOf(chModel)) delayFader.faderNormVal = chModel.fxDelay }
    function chModelHasChorusChange() { if (sendsOf(chModel)) chorusFader.faderNormVal = chModel.fxChorus }
    function chModelHasReverbMuteChange() { if (sendsOf(chModel)) reverbFader.mutedVal = chModel.fxReverbMute }
    function chModelHasDelayMuteChange() { if (sendsOf(chModel)) delayFader.mutedVal = chModel.fxDelayMute }
    function chModelHasChorusMuteChange() { if (sendsOf(chModel)) chorusFader.mutedVal = chModel.fxChorusMute }

    function disconnectSends() {
        if (present(connectedChModel)) {
            var wiring = sendWiring(connectedChModel)
            for (var i = 0; i < wiring.length; ++i)
                wiring[i][0].disconnect(wiring[i][1])
        }
        connectedChModel = null
    }

    // Moves the send handlers to the selected channel and loads its sends into the faders;
    // with no channel the faders keep what they show.
    function followChannel() {
        var channel = sendsOf(chModel)
        if (present(connectedChModel) && connectedChModel === channel)
            return
        disconnectSends()
        if (!channel)
            return
        oldChModel = channel
        reverbFader.faderNormVal = channel.fxReverb
        delayFader.faderNormVal = channel.fxDelay
        chorusFader.faderNormVal = channel.fxChorus
        reverbFader.mutedVal = channel.fxReverbMute
        delayFader.mutedVal = channel.fxDelayMute
        chorusFader.mutedVal = channel.fxChorusMute
        var wiring = sendWiring(channel)
        for (var i = 0; i < wiring.length; ++i)
            wiring[i][0].connect(wiring[i][1])
        connectedChModel = channel
    }

    function writeSend(member, value) {
        if (sendsOf(chModel))
            chModel[member] = value
    }

    onChModelChanged: followChannel()
    onSelGlobalChanged: setGlobalStr()
    onFxModelChanged: setGlobalStr()
    Component.onCompleted: {
        setGlobalStr()
        followChannel()
    }
    // The models outlive the panel: they must not call into a panel that is gone.
    Component.onDestruction: {
        disconnectSettings()
        disconnectSends()
    }

    Rectangle {
        id: globalRect
        objectName: "globalRect"
        anchors.left: root.left
        anchors.top: root.top
        width: root.width
        height: 0.4 * root.height
        color: QmlColors.gray45
        border.color: QmlColors.gray77
        border.width: 3 * qResolution.visibleRatio
        radius: 20 * qResolution.visibleRatio

        Text {
            id: globalreverbtxt
            objectName: "globalreverbtxt"
            anchors.left: globalRect.left
            anchors.leftMargin: 0.02 * root.width
            anchors.top: globalRect.top
            anchors.topMargin: 0.1 * globalRect.height
            color: "white"
            text: root.globalStr
            font.pointSize: fs18
        }

        Item {
            id: slidersRect
            width: 0.682 * globalRect.width
            height: 0.9 * globalRect.height
            anchors.centerIn: globalRect

            FXSlider {
                id: slider1
                objectName: "slider1"
                width: slidersRect.width
                height: 0.2 * slidersRect.height
                anchors.top: slidersRect.top
                onNormValChanged: root.writeSetting(1, normVal)
            }
            FXSlider {
                id: slider2
                objectName: "slider2"
                width: slidersRect.width
                height: undefined
                anchors.top: slider1.bottom
                anchors.bottom: slider3.top
                onNormValChanged: root.writeSetting(2, normVal)
            }
            FXSlider {
                id: slider3
                objectName: "slider3"
                width: slidersRect.width
                height: 0.2 * slidersRect.height
                anchors.verticalCenter: slidersRect.verticalCenter
                onNormValChanged: root.writeSetting(3, normVal)
            }
            FXSlider {
                id: slider4
                objectName: "slider4"
                width: slidersRect.width
                height: undefined
                anchors.top: slider3.bottom
                anchors.bottom: slider5.top
                onNormValChanged: root.writeSetting(4, normVal)
            }
            FXSlider {
                id: slider5
                objectName: "slider5"
                width: slidersRect.width
                height: 0.2 * slidersRect.height
                anchors.bottom: slidersRect.bottom
                onNormValChanged: root.writeSetting(5, normVal)
            }
        }
    }

    Item {
        id: fadersRect
        objectName: "fadersRect"
        width: 0.5 * root.width
        height: 0.55 * root.height
        anchors.bottom: root.bottom
        anchors.bottomMargin: 0.05 * root.height
        anchors.horizontalCenter: root.horizontalCenter

        FXFader {
            id: reverbFader
            objectName: "reverbFader"
            width: 0.2 * fadersRect.width
            height: fadersRect.height
            anchors.left: fadersRect.left
            anchors.verticalCenter: fadersRect.verticalCenter
            globalType: 0
            faderBtnText: qsTr("REVERB")
            faderOff: root.selGlobal !== 0
            onFaderNormValChanged: root.writeSend("fxReverb", faderNormVal)
            onMutedValChanged: root.writeSend("fxReverbMute", mutedVal)
        }
        FXFader {
            id: delayFader
            objectName: "delayFader"
            width: 0.2 * fadersRect.width
            height: fadersRect.height
            anchors.left: reverbFader.right
            anchors.leftMargin: root.faderSep
            anchors.verticalCenter: fadersRect.verticalCenter
            globalType: 1
            faderBtnText: qsTr("DELAY")
            faderOff: root.selGlobal !== 1
            onFaderNormValChanged: root.writeSend("fxDelay", faderNormVal)
            onMutedValChanged: root.writeSend("fxDelayMute", mutedVal)
        }
        FXFader {
            id: chorusFader
            objectName: "chorusFader"
            width: 0.2 * fadersRect.width
            height: fadersRect.height
            anchors.left: delayFader.right
            anchors.leftMargin: root.faderSep
            anchors.verticalCenter: fadersRect.verticalCenter
            globalType: 2
            faderBtnText: qsTr("CHORUS")
            faderOff: root.selGlobal !== 2
            onFaderNormValChanged: root.writeSend("fxChorus", faderNormVal)
            onMutedValChanged: root.writeSend("fxChorusMute", mutedVal)
        }
    }
}
