import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The onboarding page that asks for the band's and the venue's names and hands them to the
// application state as they are typed; the venue name becomes the current venue's file name.
// A venue name the file service cannot take as a file name (a blank one, one with a folder
// in it) is refused: the page says why under the field and NEXT stays on the page.
Rectangle {
    id: root

    property real boxHeight: 0.15 * height
    property real boxWidth: 0.8 * width

    // The venue name the file service last refused, with its reason.
    property string refusedVenueName: ""
    property string venueRefusal: ""
    // Why the venue name in the field cannot be used; empty while it can.
    readonly property string venueProblem: venueName.text.trim() === ""
                                           ? qsTr("Venue name cannot be blank")
                                           : (venueName.text === refusedVenueName ? venueRefusal : "")

    color: QmlColors.gray34
    radius: 10 * qResolution.visibleRatio
    border.color: QmlColors.gray120
    border.width: 4 * qResolution.visibleRatio

    // The file service's refusal of a name written while the page is shown.
    function takeRefusal(message) {
        if (!root.visible)
            return
        root.refusedVenueName = venueName.text
        root.venueRefusal = message
    }

    onVisibleChanged: venueName.text = appState.venueName
    Component.onCompleted: fileService.NotifyStatusMessage.connect(takeRefusal)
    Component.onDestruction: fileService.NotifyStatusMessage.disconnect(takeRefusal)

    Text {
        id: title
        objectName: "title"
        text: "Ombrel Setup"
        color: "white"
        font.pointSize: fs18
        anchors.top: parent.top
        anchors.topMargin: 0.03 * root.height
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Text {
        id: bandNameTxt
        objectName: "bandNameTxt"
        text: "What is the name of your band?"
        color: "white"
        horizontalAlignment: Text.AlignRight
        width: 0.45 * root.width
        font.pointSize: fs14
        anchors.left: parent.left
        anchors.top: title.bottom
        anchors.topMargin: 0.2 * root.height
    }

    Text {
        id: venueNameTxt
        objectName: "venueNameTxt"
        text: "What is the name of your venue?"
        color: "white"
        horizontalAlignment: Text.AlignRight
        width: 0.45 * root.width
        font.pointSize: fs14
        anchors.left: parent.left
        anchors.top: bandNameTxt.bottom
        anchors.topMargin: 0.12 * root.height
    }

    Rectangle {
        id: bandNameRect
        color: "transparent"
        radius: 10
        width: 0.4 * root.width
        height: root.boxHeight
        border.color: QmlColors.gray120
        border.width: qResolution.visibleRatio
        anchors.verticalCenter: bandNameTxt.verticalCenter
        anchors.left: parent.horizontalCenter

        TextInput {
            id: bandName
            objectName: "bandName"
            text: appState.bandName
            color: "white"
            width: 0.9 * bandNameRect.width
            height: defBtnHeight
            anchors.centerIn: parent
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            font.pointSize: fs14
        }

        Binding {
            target: appState
            property: "bandName"
            value: bandName.text
        }
    }

    Rectangle {
        id: venueNameRect
        color: "transparent"
        radius: 10
        width: 0.4 * root.width
        height: root.boxHeight
        border.color: QmlColors.gray120
        border.width: qResolution.visibleRatio
        anchors.verticalCenter: venueNameTxt.verticalCenter
        anchors.left: parent.horizontalCenter

        TextInput {
            id: venueName
            objectName: "venueName"
            text: appState.venueName
            color: "white"
            width: 0.9 * venueNameRect.width
            height: defBtnHeight
            anchors.centerIn: parent
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            font.pointSize: fs14
        }

        Binding {
            target: appState
            property: "venueName"
            value: venueName.text
        }
    }

    Text {
        id: venueMessage
        objectName: "venueMessage"
        text: root.venueProblem
        textFormat: Text.PlainText
        color: QmlColors.orange
        font.pointSize: fs12
        elide: Text.ElideRight
        width: venueNameRect.width
        anchors.left: venueNameRect.left
        anchors.top: venueNameRect.bottom
        anchors.topMargin: 0.02 * root.height
    }

    TextButton {
        id: newSysBtn
        objectName: "backBtn"
        buttonText: qsTr("<BACK")
        width: defBtnWidth
        height: defBtnHeight
        buttonFontSize: fs16
        buttonUp: false
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.07 * root.height
        anchors.left: parent.left
        anchors.leftMargin: 0.1 * root.width
        onBtnClicked: {
            onboard1.visible = true
            root.visible = false
            buttonUp = false
        }
    }

    TextButton {
        id: existingBtn
        objectName: "nextBtn"
        buttonText: qsTr("NEXT>")
        width: defBtnWidth
        height: defBtnHeight
        buttonFontSize: fs16
        buttonUp: false
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.07 * root.height
        anchors.right: parent.right
        anchors.rightMargin: 0.1 * root.width
        onBtnClicked: {
            buttonUp = false
            if (root.venueProblem !== "")
                return
            root.visible = false
            onBoardWifi1.visible = true
            if (appState.bandName !== bandName.text)
                appState.bandName = bandName.text
            if (appState.venueName !== venueName.text)
                appState.venueName = venueName.text
        }
    }
}
