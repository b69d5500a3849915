import QtQuick 2.6
import QtQuick.Controls 2.0
import QtQuick.Controls 1.4 as C1
import "../CustomControls"
import "../Popups"

// Drop-down panel for picking, loading and saving a preset: "Mixer" (factory) and "User" tabs,
// a scrolling list of names with up and down arrows, and "Load" and "Save". It holds no preset
// logic: its user fills presetListModel, places and sizes it, and answers the signals.
Popup {
    id: presetPopup

    // The name of the selected row; strips bind it to their model's preset name instead.
    property string selectedPresetName: currentIndex >= 0 ? chPresetListView.selectedItemText : "No Preset"
    property alias presetListModel: chPresetListView.model
    property alias currentIndex: chPresetListView.currentIndex
    property alias factoryButton: factoryButton
    property alias presetListView: chPresetListView

    signal factoryButtonClicked()
    signal userButtonClicked()
    signal loadLabelClicked()
    signal openPresetSavePopup()
    // Declared for users that attach a handler; the popup itself never emits it.
    signal saveLabelClicked()

    modal: false
    dim: false
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnPressOutside


    contentItem: Rectangle {
        id: rootRect
        color: "#031324"

        C1.ExclusiveGroup {
            id: exclusiveButtonGroup
        }

        PresetPopupButton {
            id: factoryButton
            objectName: "factoryButton"
            width: 100 * scaleFactor
            height: 44 * scaleFactor
            anchors.top: parent.top
            anchors.topMargin: 5 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 10 * scaleFactor
            text: "Mixer"
            checkable: true
            checked: true
            exclusiveGroup: exclusiveButtonGroup
            onClicked: {
                if (checked)
                    presetPopup.factoryButtonClicked()
            }
        }

        PresetPopupButton {
            id: userButton
            objectName: "userButton"
            width: 100 * scaleFactor
            height: 44 * scaleFactor
            anchors.top: parent.top
            anchors.topMargin: 5 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 10 * scaleFactor
            text: "User"
            checkable: true
            checked: false
            exclusiveGroup: exclusiveButtonGroup
            onClicked: {
                if (checked)
                    presetPopup.userButtonClicked()
            }
        }

        Image {
            id: upArrowButton
            objectName: "upArrowButton"
            width: parent.width
            height: 10 * scaleFactor
            anchors.top: userButton.bottom
            anchors.topMargin: 30 * scaleFactor
            source: "qrc:///Icons/UpArrow.png"
            fillMode: Image.PreserveAspectFit
            clip: true

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (chPresetListView.currentIndex > 0)
                        chPresetListView.currentIndex = chPresetListView.currentIndex - 1
                }
            }
        }

        CustomListView {
            id: chPresetListView
            objectName: "chPresetListView"
            width: parent.width
            anchors.top: upArrowButton.bottom
            anchors.topMargin: 10 * scaleFactor
            anchors.bottom: downArrowButton.top
            anchors.bottomMargin: 10 * scaleFactor
            currentIndex: -1
        }

        Image {
            id: downArrowButton
            objectName: "downArrowButton"
            width: parent.width
            height: 10 * scaleFactor
            anchors.bottom: loadButton.top
            anchors.bottomMargin: 25 * scaleFactor
            source: "qrc:///Icons/DownArrow.png"
            fillMode: Image.PreserveAspectFit
            clip: true

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    if (chPresetListView.currentIndex < chPresetListView.count - 1)
                        chPresetListView.currentIndex = chPresetListView.currentIndex + 1
                }
            }
        }

        PresetPopupButton {
            id: loadButton
            objectName: "loadButton"
            height: 44 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 5 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 5 * scaleFactor
            anchors.bottom: saveButton.top
            anchors.bottomMargin: 10 * scaleFactor
            text: "Load"
            onClicked: {
                presetPopup.loadLabelClicked()
                presetPopup.close()
            }
        }

        PresetPopupButton {
            id: saveButton
            objectName: "saveButton"
            height: 44 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 5 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 5 * scaleFactor
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5 * scaleFactor
            text: "Save"
            onClicked: {
                presetPopup.openPresetSavePopup()
                presetPopup.close()
            }
        }
    }
}
