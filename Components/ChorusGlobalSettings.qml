import QtQuick 2.6
import "Utils.js" as Utils

// The settings of an effects return whose engine is a chorus.
FxReturnSettingsPanel {
    objectName: "ChorusGlobalSettings"
    title: qsTr("Global Chorus")
    holder.objectName: "chorusControlHolder"

    FxReturnRow {
        label: qsTr("Detune")
        member: "chorusDetune"
        slider.objectName: "chorusDetuneSlider"
        slider.stepSize: 0.01
        format: function(v) { return (v * 200 - 100).toFixed(0) + "c" }
    }
    FxReturnRow {
        label: qsTr("Density")
        member: "chorusDensity"
        slider.objectName: "chorusDensitySlider"
        slider.value: 0.5
        format: function(v) { return (v * 100).toFixed(0) + "%" }
    }
    FxReturnRow {
        label: qsTr("LPF")
        member: "chorusLPF"
        slider.objectName: "chorusLPFSlider"
        slider.value: 0.5
        format: function(v) { return Utils.vToLPF(v) + "Hz" }
    }
}
