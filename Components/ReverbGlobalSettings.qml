import QtQuick 2.6
import "Utils.js" as Utils

// The settings of an effects return whose engine is a reverb.
FxReturnSettingsPanel {
    objectName: "ReverbGlobalSettings"
    title: qsTr("Global Reverb")
    holder.objectName: "reverbControlsHolder"

    FxReturnRow {
        label: qsTr("Reverb Time")
        member: "reverbTime"
        slider.objectName: "reverbTimeSlider"
        slider.stepSize: 0.01
        format: function(v) { return Utils.vToReverbTime(v).toFixed(0) + "ms" }
    }
    FxReturnRow {
        label: qsTr("HF Damping")
        member: "reverbHF"
        slider.objectName: "reverbHFSlider"
        slider.value: 0.5
        format: function(v) { return (v * 100).toFixed(0) + "%" }
    }
    FxReturnRow {
        label: qsTr("Bass Gain")
        member: "reverbBass"
        slider.objectName: "reverbBassSlider"
        slider.value: 0.5
        format: function(v) { return (v * 100).toFixed(0) + "%" }
    }
    FxReturnRow {
        label: qsTr("Reverb LowPass")
        member: "reverbLPF"
        slider.objectName: "reverbLPFSlider"
        slider.value: 0.5
        format: function(v) { return Utils.vToLPF(v) + "Hz" }
    }
    FxReturnRow {
        label: qsTr("High Pass Filter")
        member: "reverbHPF"
        slider.objectName: "reverbHPFSlider"
        slider.value: 0.5
        format: function(v) { return Utils.vToHPF(v) + "Hz" }
    }
}
