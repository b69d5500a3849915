import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The first page of the older first-use Wi-Fi set-up, in two steps: a welcome with a link to
// the Wi-Fi set-up help and SKIP, then how to put the loudspeakers into connect mode. The
// flow's other pages know it as `onBoardWifi1`; its last NEXT> shows `onBoardWifi2`.
Rectangle {
    id: root

    property real boxHeight: height * 0.06
    property real boxWidth: width * 0.8
    // The step shown: 1 the welcome, 2 the CONNECT instructions.
    property int pageNo: 1

    readonly property string helpAddress:
        "https://www.dorvic.example/ProductAttachments/TarnW%20Wi-Fi%20Setup%20Review%20-%20Rev%201.pdf"

    color: QmlColors.gray45
    border.color: QmlColors.gray120
    border.width: 4 * qResolution.visibleRatio
    radius: 10 * qResolution.visibleRatio

    Text {
        id: title
        anchors.top: parent.top
        anchors.topMargin: parent.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Ombrel Wi-Fi Setup"
        color: "white"
        font.pointSize: fs18
    }

    Text {
        id: subtitle
        objectName: "subtitle"
        anchors.top: title.bottom
        anchors.topMargin: parent.height * 0.2
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.pageNo == 1
        text: "You will now be guided to set up your Tarn loudspeaker system."
        color: "white"
        font.pointSize: fs14
    }

    Text {
        id: linktxt
        objectName: "linktxt"
        anchors.top: subtitle.bottom
        anchors.topMargin: parent.height * 0.2
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.pageNo == 1
        textFormat: Text.StyledText
        text: "For additional help in setting up your Wi-Fi - <font color=\"Aqua\"><a href=\""
              + root.helpAddress + "\">CLICK HERE</a></font>"
        color: "white"
        linkColor: "aqua"
        font.pointSize: fs14
        onLinkActivated: Qt.openUrlExternally(link)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    Item {
        objectName: "pictureFrame"
        anchors.left: parent.left
        anchors.leftMargin: parent.width * 0.08
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.38
        height: parent.height * 0.55
        visible: root.pageNo == 2

        Image {
            id: speakerImg
            anchors.fill: parent
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            source: "qrc:/View/images/TarnConnectBtn.png"
        }
    }

    Text {
        objectName: "connectInstructions"
        anchors.right: parent.right
        anchors.rightMargin: parent.width * 0.05
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width * 0.45
        height: implicitHeight
        visible: root.pageNo == 2
        text: "Connect your Tarn loudspeakers to\npower, and turn them all on.\n\n"
              + "Press and hold the CONNECT button on the back of each loudspeaker that you\n"
              + "want to set up. The blue light will start flashing slowly.\n\n"
              + "Once all the CONNECT lights are\nflashing press \"NEXT\"."
        color: "white"
        wrapMode: Text.WordWrap
        font.pointSize: fs14
    }

    TextButton {
        id: backBtn
        objectName: "backBtn"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.07
        anchors.left: parent.left
        anchors.leftMargin: parent.width * 0.1
        width: defBtnWidth
        height: defBtnHeight
        buttonText: qsTr("<BACK")
        buttonFontSize: fs16
        buttonUp: false
        onBtnClicked: {
            if (root.pageNo == 1) {
                root.visible = false
                if (onBoarding)
                    onboardConnect.visible = true
            } else {
                root.pageNo -= 1
            }
            buttonUp = false
        }
    }

    TextButton {
        id: nextBtn
        objectName: "nextBtn"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.07
        anchors.right: parent.right
        anchors.rightMargin: parent.width * 0.1
        width: defBtnWidth
        height: defBtnHeight
        buttonText: qsTr("NEXT>")
        buttonFontSize: fs16
        buttonUp: false
        onBtnClicked: {
            if (root.pageNo == 1) {
                root.pageNo += 1
            } else {
                root.visible = false
                onBoardWifi2.visible = true
            }
            buttonUp = false
        }
    }

    TextButton {
        id: skipBtn
        objectName: "skipBtn"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.07
        anchors.horizontalCenter: parent.horizontalCenter
        width: defBtnWidth
        height: defBtnHeight
        visible: root.pageNo == 1
        buttonText: qsTr("SKIP")
        buttonFontSize: fs16
        buttonUp: false
        onBtnClicked: {
            root.visible = false
            buttonUp = false
            onBoarding = false
        }
    }
}
