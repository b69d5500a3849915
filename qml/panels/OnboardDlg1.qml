import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The welcome box of the loudspeaker onboarding: set up a new system, use a saved show file
// (offered only while there is one) or skip; the check item below switches the question off.
// Each button hides the box and shows the screen that comes next.
Rectangle {
    id: root

    property real boxHeight: 0.06 * height
    property real boxWidth: 0.8 * width
    property var filesModel: fileService.savedVenueNames

    color: QmlColors.gray34
    radius: 10 * qResolution.visibleRatio
    border.color: QmlColors.gray120
    border.width: 4 * qResolution.visibleRatio

    Text {
        id: title
        objectName: "title"
        text: "Welcome to Ombrel"
        color: "white"
        font.pointSize: fs18
        anchors.top: parent.top
        anchors.topMargin: 0.03 * root.height
        anchors.horizontalCenter: parent.horizontalCenter
    }

    TextButton {
        id: newSysBtn
        objectName: "newSysBtn"
        buttonText: qsTr("SET UP A NEW SYSTEM")
        buttonFontSize: fs16
        buttonUp: false
        width: 0.6 * root.width
        height: defBtnHeight
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: existingBtn.top
        anchors.bottomMargin: 0.1 * root.height
        onBtnClicked: {
            root.visible = false
            fileService.newVenue()
            onboardConnect.visible = true
            buttonUp = false
        }
    }

    TextButton {
        id: existingBtn
        objectName: "existingBtn"
        buttonText: qsTr("USE AN EXISTING SHOW FILE")
        buttonFontSize: fs16
        buttonUp: false
        width: 0.6 * root.width
        height: defBtnHeight
        anchors.centerIn: parent
        visible: root.filesModel.rowCount > 0
        onBtnClicked: {
            root.visible = false
            onBoardExistingVenue.visible = true
            buttonUp = false
        }
    }

    TextButton {
        id: cancelBtn
        objectName: "cancelBtn"
        buttonText: qsTr("SKIP")
        buttonFontSize: fs16
        buttonUp: false
        width: 0.2 * root.width
        height: defBtnHeight
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: existingBtn.bottom
        anchors.topMargin: 0.1 * root.height
        onBtnClicked: {
            root.visible = false
            onBoarding = false
            buttonUp = false
        }
    }

    CheckedItem {
        id: hideHelpbtn
        objectName: "hideHelpbtn"
        txt: qsTr("Don't show this question again")
        isChecked: appState.showHelp === false
        width: 0.4 * root.width
        height: defBtnHeight
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.05 * root.height
        onItemClicked: {
            appState.showHelp = !appState.showHelp
            appState.writeSystemSettings()
        }
    }
}
