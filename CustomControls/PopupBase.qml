import QtQuick 2.6
import QtQuick.Controls 2.0

// Modal message popup with a wrapped text and the buttons "OK" and "Cancel", both of which
// close it. The channel popups derive from it; users relabel or hide the buttons through
// the aliases and may attach their own click handlers.
Popup {
    id: rootPopupItem

    property alias okButton: okBtn
    property alias cancelButton: cancelBtn
    property alias text: popupText.text
    // Set on the first opening: the panel behind the message exists from then on.
    property bool made: false

    modal: true
    focus: true
    dim: false
    closePolicy: Popup.NoAutoClose
    width: 600 * scaleFactor
    height: 250 * scaleFactor
    padding: 40 * scaleFactor
    onAboutToShow: made = true

    // The panel and its shadow are made the first time the popup opens, then kept.
    background: Loader {
        source: rootPopupItem.made ? "qrc:/CustomControls/ShadedPanel.qml" : ""
        onLoaded: item.panelName = "popupPanel"
    }

    contentItem: Item {
        Text {
            id: popupText
            objectName: "popupText"
            color: "#FFFFFF"
            width: parent.width
            wrapMode: Text.WordWrap
            font.pixelSize: 16 * fontFactor
            anchors.top: parent.top
            anchors.bottom: btnRow.top
            anchors.bottomMargin: 10 * scaleFactor
        }

        Row {
            id: btnRow
            width: parent.width
            height: 50 * scaleFactor
            anchors.bottom: parent.bottom
            layoutDirection: Qt.RightToLeft
            spacing: 0

            ImageButton {
                id: okBtn
                objectName: "okBtn"
                height: 40 * scaleFactor
                width: Math.max(100 * scaleFactor, buttonText.paintedWidth + 10)
                anchors.verticalCenter: parent.verticalCenter
                backgroundRect.radius: 8
                backgroundRect.color: "#095571"
                buttonText.text: "OK"
                buttonText.color: "#FFFFFF"
                buttonText.font.pixelSize: 16 * fontFactor
                onClicked: rootPopupItem.close()
            }

            ImageButton {
                id: cancelBtn
                objectName: "cancelBtn"
                height: 40 * scaleFactor
                width: Math.max(100 * scaleFactor, buttonText.paintedWidth + 10)
                anchors.verticalCenter: parent.verticalCenter
                backgroundRect.color: "transparent"
                buttonText.text: "Cancel"
                buttonText.color: "#657280"
                buttonText.font.pixelSize: 16 * fontFactor
                onClicked: rootPopupItem.close()
            }
        }
    }
}
