import QtQuick 2.6
import "Utils.js" as Utils

// The settings of an effects return whose engine is a room.
FxReturnSettingsPanel {
    objectName: "RoomGlobalSettings"
    title: qsTr("Global Room")
    holder.objectName: "roomControlHolder"

    FxReturnRow {
        label: qsTr("Room Time")
        member: "roomTime"
        slider.objectName: "roomTimeSlider"
        slider.stepSize: 0.01
        format: function(v) { return Utils.vToRoomTime(v).toFixed(0) + "ms" }
    }
    FxReturnRow {
        label: qsTr("HF Damping")
        member: "roomHF"
        slider.objectName: "reverbHFSlider"
        slider.value: 0.5
        format: function(v) { return (v * 100).toFixed(0) + "%" }
    }
    FxReturnRow {
        label: qsTr("Bass Gain")
        member: "roomBass"
        slider.objectName: "roomBassSlider"
        slider.value: 0.5
        format: function(v) { return (v * 100).toFixed(0) + "%" }
    }
    FxReturnRow {
        label: qsTr("Room LowPass")
        member: "roomLPF"
        slider.objectName: "roomLPFSlider"
        slider.value: 0.5
        format: function(v) { return Utils.vToLPF(v) + "Hz" }
    }
    FxReturnRow {
        label: qsTr("High Pass Filter")
        member: "roomHPF"
        slider.objectName: "roomHPFSlider"
        slider.value: 0.5
        format: function(v) { return Utils.vToHPF(v) + "Hz" }
    }
}
