import QtQuick 2.6
import QtQuick.Templates 2.15

// Modal message popup with a wrapped text and the buttons "OK" and "Cancel", both of which
// close it. The channel popups derive from it; users relabel or hide the buttons through
// the properties below and add their own answer to a button with onOkClicked or
// onCancelClicked, which run after the button has closed the popup.
// The panel, the text and the buttons are made the first time the popup opens, then kept.
WindowPopup {
    id: rootPopupItem

    awaitsAnswer: true

    property string text
    property string okText: "OK"
    property string cancelText: "Cancel"
    property bool okVisible: true
    property bool cancelVisible: true
    // Set on the first opening: the panel behind the message, the text and the buttons exist
    // from then on.
    property bool made: false

    signal okClicked()
    signal cancelClicked()

    modal: true
    focus: true
    dim: false
    closePolicy: Popup.NoAutoClose
    width: 600 * scaleFactor
    height: 250 * scaleFactor
    padding: 40 * scaleFactor
    onAboutToShow: made = true

    background: Loader {
        source: rootPopupItem.made ? "qrc:/CustomControls/ShadedPanel.qml" : ""
        onLoaded: item.panelName = "popupPanel"
    }

    contentItem: Loader {
        active: rootPopupItem.made
        sourceComponent: Item {
            Text {
                objectName: "popupText"
                color: "#FFFFFF"
                width: parent.width
                wrapMode: Text.WordWrap
                font.pixelSize: 16 * fontFactor
                anchors.top: parent.top
                anchors.bottom: btnRow.top
                anchors.bottomMargin: 10 * scaleFactor
                text: rootPopupItem.text
            }

            Row {
                id: btnRow
                width: parent.width
                height: 50 * scaleFactor
                anchors.bottom: parent.bottom
                layoutDirection: Qt.RightToLeft
                spacing: 0

                ImageButton {
                    objectName: "okBtn"
                    height: 40 * scaleFactor
                    width: Math.max(100 * scaleFactor, buttonText.paintedWidth + 10)
                    anchors.verticalCenter: parent.verticalCenter
                    visible: rootPopupItem.okVisible
                    backgroundRect.radius: 8
                    backgroundRect.color: "#095571"
                    buttonText.text: rootPopupItem.okText
                    buttonText.color: "#FFFFFF"
                    buttonText.font.pixelSize: 16 * fontFactor
                    onClicked: {
                        rootPopupItem.close()
                        rootPopupItem.okClicked()
                    }
                }

                ImageButton {
                    objectName: "cancelBtn"
                    height: 40 * scaleFactor
                    width: Math.max(100 * scaleFactor, buttonText.paintedWidth + 10)
                    anchors.verticalCenter: parent.verticalCenter
                    visible: rootPopupItem.cancelVisible
                    backgroundRect.color: "transparent"
                    buttonText.text: rootPopupItem.cancelText
                    buttonText.color: "#657280"
                    buttonText.font.pixelSize: 16 * fontFactor
                    onClicked: {
                        rootPopupItem.close()
                        rootPopupItem.cancelClicked()
                    }
                }
            }
        }
    }
}
