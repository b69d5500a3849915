import QtQuick 2.6

// The frame of an effects return's settings panels: the title and the return's effects
// preset selector above a holder with one row per parameter of the engine. The panel reads
// the strip model `mixerChannel` of the strip it sits in.
Rectangle {
    id: panel

    property alias title: titleText.text
    property alias holder: controlsHolder
    property alias presetControl: presetSelector
    default property alias rows: rowColumn.data

    color: "#061623"
    radius: 10 * scaleFactor

    Item {
        id: header
        width: controlsHolder.width
        height: 40 * scaleFactor
        anchors.bottom: controlsHolder.top
        anchors.bottomMargin: 10 * scaleFactor
        anchors.left: controlsHolder.left
        anchors.leftMargin: 5 * scaleFactor

        Text {
            id: titleText
            anchors.left: header.left
            anchors.verticalCenter: header.verticalCenter
            color: "#9B9B9B"
            font.pixelSize: 16 * scaleFactor
        }

        FxPresetControl {
            id: presetSelector
            objectName: "fxReturnPresetControl"
            width: 220 * scaleFactor
            height: 40 * scaleFactor
            anchors.right: header.right
            anchors.top: header.top
            arrowWidth: 25 * scaleFactor
            popupHeight: 550 * scaleFactor
            preset: mixerChannel.fxReturnsPreset
            presetsPopup.objectName: "fxReturnPresetsPopup"
            saveWindow.objectName: "fxReturnPresetSaveWindow"
        }
    }

    Rectangle {
        id: controlsHolder
        width: 500 * scaleFactor
        height: 410 * scaleFactor
        anchors.centerIn: panel
        color: Qt.rgba(0, 0, 0, 0.6)
        border.color: "#095571"
        border.width: 1
        radius: 10 * scaleFactor

        Column {
            id: rowColumn
            anchors.fill: controlsHolder
            anchors.margins: 20 * scaleFactor
            spacing: 5
        }
    }
}
