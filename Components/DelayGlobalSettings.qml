import QtQuick 2.6
import "Utils.js" as Utils

// The settings of an effects return whose engine is a delay. The return's tempo is not
// shown here.
FxReturnSettingsPanel {
    objectName: "DelayGlobalSettings"
    title: qsTr("Global Delay")
    holder.objectName: "delayControlHolder"

    FxReturnRow {
        label: qsTr("Delay Length")
        member: "delayLength"
        slider.objectName: "delayTimeSlider"
        slider.stepSize: 0.01
        format: function(v) { return Utils.vToDelayTime(v) }
    }
    FxReturnRow {
        label: qsTr("Length Subdivision")
        member: "delayDiv"
        slider.objectName: "delayLengthSlider"
        slider.value: 0.5
        // The normalised subdivision 0..1 stands for a ratio 0..2 to the beat.
        format: function(v) { return Utils.strDelayRatio(2 * v) }
    }
    FxReturnRow {
        label: qsTr("Feedback Amount")
        member: "delayFback"
        slider.objectName: "delayFeedbackSlider"
        slider.value: 0.5
        format: function(v) { return (v * 100).toFixed(0) + "%" }
    }
    FxReturnRow {
        label: qsTr("LPF")
        member: "delayLPF"
        slider.objectName: "delayLPFSlider"
        slider.value: 0.5
        format: function(v) { return Utils.vToDelayLPF(v) + "Hz" }
    }
}
