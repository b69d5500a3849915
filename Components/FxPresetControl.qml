import QtQuick 2.6
import "qrc:///CustomControls"

// The effects preset selector: a button with the name of the preset last loaded on the
// preset object `preset`, an arrow, the popup with the mixer's ("Mixer") and the user's
// ("User") presets of the object's kind with Load and Save, and the window that names a new
// user preset. Every opening shows the factory list. Without a preset object the button is
// empty and Load and Save do nothing.
Item {
    id: control

    property var preset: null
    property alias presetsPopup: popup
    property alias saveWindow: saveWindow
    property alias button: presetButton
    property alias arrow: arrowButton
    property real arrowWidth: 18 * scaleFactor
    property real popupHeight: 500 * scaleFactor
    property color pressedColor: "#071c28"
    property color pressedTextColor: "#9B9B9B"

    // A preset was loaded by its name.
    signal presetLoaded(string name)

    function togglePopup() {
        if (popup.visible)
            popup.close()
        else
            popup.open()
    }

    width: 225 * scaleFactor
    height: 40 * scaleFactor

    ImageButton {
        id: presetButton

        property bool held: false

        width: control.width
        height: control.height
        backgroundRect.radius: 5 * scaleFactor
        backgroundRect.color: held ? control.pressedColor : "#071c28"
        buttonText.text: control.preset ? control.preset.presetName : ""
        buttonText.textFormat: Text.PlainText
        buttonText.color: held ? control.pressedTextColor : "#9B9B9B"
        buttonText.font.pixelSize: 16 * fontFactor
        onPressed: held = true
        onReleased: held = false
        onClicked: control.togglePopup()
    }

    ImageButton {
        id: arrowButton
        width: control.arrowWidth
        height: 11 * scaleFactor
        anchors.right: control.right
        anchors.rightMargin: 15 * scaleFactor
        anchors.verticalCenter: control.verticalCenter
        backgroundImage.source: "qrc:///Icons/Path.png"
        rotation: popup.visible ? 180 : 0
        onClicked: control.togglePopup()
    }

    PresetPopup {
        id: popup

        // The engine model whose presets are listed, where the user has one.
        property var fxModel

        x: 0
        y: control.height
        width: 250 * scaleFactor
        height: control.popupHeight
        presetListModel: control.preset ? control.preset.factoryPresetList : []

        // The highlight stands on the preset the object shows, in the list shown; a row the user
        // clicked leaves it only until the popup opens again or its list changes.
        function followPreset() {
            currentIndex = Qt.binding(function() {
                return control.preset ? presetListModel.indexOf(control.preset.presetName) : -1
            })
        }

        Component.onCompleted: {
            factoryButton.checked = true
            followPreset()
        }
        onOpened: {
            factoryButton.checked = true
            presetListModel = control.preset ? control.preset.factoryPresetList : []
            followPreset()
        }
        onFactoryButtonClicked: {
            presetListModel = control.preset ? control.preset.factoryPresetList : []
            followPreset()
        }
        onUserButtonClicked: {
            presetListModel = control.preset ? control.preset.userPresetList : []
            followPreset()
        }
        onLoadLabelClicked: {
            if (!control.preset)
                return
            var name = presetListView.selectedItemText
            selectedPresetName = name
            control.preset.loadPreset(name)
            control.presetLoaded(name)
        }
        onOpenPresetSavePopup: saveWindow.open()
    }

    PresetSaveWindow {
        id: saveWindow
        parent: rootWindow.contentItem
        width: 450 * scaleFactor
        height: 250 * scaleFactor
        x: rootWindow.width * 0.5 - width * 0.5
        y: 200 * scaleFactor
        dialogTitle: "Save FX preset"

        Connections {
            target: saveWindow.savePresetButton
            function onClicked() {
                var preset = control.preset
                if (preset)
                    preset.savePreset(saveWindow.presetTextField.text)
                saveWindow.close()
                if (preset)
                    preset.presetList()
            }
        }
    }
}
