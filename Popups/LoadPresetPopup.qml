import QtQuick 2.6
import QtQuick.Controls 2.0
import "qrc:///CustomControls"

// A small modal list of preset names: a tap records the name in `presetName` and reports it
// with presetItemClicked(). Loading the preset and closing the popup are the opener's.
WindowPopup {
    id: presetPopup

    property string presetName: ""
    property var listViewModel

    signal presetItemClicked()

    width: 200 * scaleFactor
    height: 300 * scaleFactor
    modal: true
    dim: false
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: Item {}

    contentItem: Rectangle {
        color: "#031324"
        border.color: "gray"
        border.width: 2 * scaleFactor
        clip: true

        CustomListView {
            id: presetListView
            objectName: "presetListView"
            anchors.fill: parent
            model: presetPopup.listViewModel
            onClicked: {
                presetPopup.presetName = selectedItemText
                presetPopup.presetItemClicked()
            }
        }
    }
}
