import QtQuick 2.6
import QtQuick.Templates 2.15
import QtQuick.Layouts 1.1
import "qrc:///CustomControls"

// The application's settings: whether locating a loudspeaker also makes it sound, and
// whether usage statistics are shared. Only its close button closes it.
WindowPopup {
    id: settingsPopup

    awaitsAnswer: true

    property string titleString: ""
    property string actionString: ""
    property string cancelString: ""
    property string buttonBackgroundColor: "#095571"
    // The panel is made the first time the popup opens, then kept.
    property bool made: false

    signal actionBtnClicked()
    signal cancelBTnClicked()

    padding: 0
    dim: false
    focus: true
    modal: true
    closePolicy: Popup.NoAutoClose
    onAboutToShow: made = true

    background: Loader {
        active: settingsPopup.made
        sourceComponent: Item {
            Rectangle {
                id: backgroundRect
                objectName: "settingsPanel"
                anchors.fill: parent
                anchors.leftMargin: 0.02 * settingsPopup.width
                anchors.rightMargin: 0.02 * settingsPopup.width
                anchors.topMargin: 0.03 * settingsPopup.height
                anchors.bottomMargin: 0.03 * settingsPopup.height
                color: "#000000"
                radius: 7

                ImageButton {
                    id: closeButton
                    objectName: "closeButton"
                    width: 30 * scaleFactor
                    height: 30 * scaleFactor
                    anchors.top: parent.top
                    anchors.topMargin: 10 * scaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 10 * scaleFactor
                    backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
                    onClicked: settingsPopup.close()
                }

                Text {
                    id: title
                    text: "Settings"
                    color: "#FFFFFF"
                    wrapMode: Text.WordWrap
                    font.pixelSize: 20 * fontFactor
                    anchors.top: parent.top
                    anchors.topMargin: 15 * scaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 15 * scaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 40 * scaleFactor
                }

                SettingsSwitch {
                    id: speakerLocateRect
                    objectName: "speakerLocateRect"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: title.bottom
                    anchors.topMargin: 20 * scaleFactor
                    label: "Speaker Audible Locate"
                    on: appState.audibleLocate
                    onToggled: {
                        appState.audibleLocate = !appState.audibleLocate
                        if (!appState.audibleLocate)
                            speakersModel.clearLocates()
                        else if (speakersModel.selectedSpeaker)
                            speakersModel.selectedSpeaker.setLocateOn(true)
                    }
                }

                SettingsSwitch {
                    id: onboardingRect
                    objectName: "onboardingRect"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: speakerLocateRect.bottom
                    anchors.topMargin: 50 * scaleFactor
                    label: "Share Application Analytics"
                    on: appAnalytics.isAnalyticsAllowed
                    onToggled: appAnalytics.setIsAnalyticsAllowed(!appAnalytics.isAnalyticsAllowed)
                }

                ImageButton {
                    id: actionBtn
                    width: 100 * scaleFactor
                    height: 40 * scaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 30 * scaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 30 * scaleFactor
                    visible: settingsPopup.actionString !== ""
                    backgroundRect.radius: 5
                    backgroundRect.color: settingsPopup.buttonBackgroundColor
                    text: settingsPopup.actionString
                    buttonText.color: "#FFFFFF"
                    buttonText.font.pixelSize: 16 * fontFactor
                    onClicked: settingsPopup.actionBtnClicked()
                }

                ImageButton {
                    id: cancelBtn
                    width: 100 * scaleFactor
                    height: 40 * scaleFactor
                    anchors.right: actionBtn.left
                    anchors.rightMargin: 30 * scaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 30 * scaleFactor
                    visible: settingsPopup.cancelString !== ""
                    backgroundRect.radius: 5
                    backgroundRect.color: "transparent"
                    text: settingsPopup.cancelString
                    buttonText.color: "#657280"
                    buttonText.font.pixelSize: 16 * fontFactor
                    onClicked: settingsPopup.cancelBTnClicked()
                }
            }
        }
    }
}
