import QtQuick 2.6
import DvControls 1.0
import "../controls"

// The six-page picture guide to building and editing the loudspeaker system, the last page of
// the older first-use flow (`onBoardSystemSetup`) and the hamburger menu's user guide (with the
// host's `inUserGuide` set). Each page shows one instruction line and one annotated picture.
Rectangle {
    id: root

    property real boxHeight: height * 0.06
    property real boxWidth: width * 0.8
    // The page shown, 0 to 5.
    property int pageNum: 0

    readonly property var pages: [
        { image: "qrc:/View/images/SystemSetup1.jpg",
          text: "Select each found loudspeaker and add it to the appropriate group:" },
        { image: "qrc:/View/images/SystemSetup2.jpg",
          text: "Once all of your loudspeakers are placed, press the \"Done\" button:" },
        { image: "qrc:/View/images/SystemSetup3.jpg",
          text: "Now when you select the \"SYSTEM\" area you can EQ the system:" },
        { image: "qrc:/View/images/SystemSetup4.jpg",
          text: "When you select the \"MAINS\" area you can set delay for the MAINS:" },
        { image: "qrc:/View/images/SystemSetup5.jpg",
          text: "When you select an individual speaker you can change its settings:" },
        { image: "qrc:/View/images/SystemSetup6.jpg",
          text: "When you select an individual monitor you can adjust EQ and change its settings:" }
    ]

    // The picture and the instruction line of the current page; nothing outside 0 to 5.
    function getImage() {
        return pageNum >= 0 && pageNum < pages.length ? pages[pageNum].image : undefined
    }
    function getText() {
        return pageNum >= 0 && pageNum < pages.length ? pages[pageNum].text : undefined
    }

    color: QmlColors.gray45
    border.color: QmlColors.gray120
    border.width: 4 * qResolution.visibleRatio
    radius: 10 * qResolution.visibleRatio

    Text {
        id: title
        anchors.top: parent.top
        anchors.topMargin: parent.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Tarn System Setup"
        color: "white"
        font.pointSize: fs18
    }

    Text {
        id: txt1
        objectName: "txt1"
        anchors.top: title.bottom
        anchors.topMargin: parent.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.getText() || ""
        color: "white"
        font.pointSize: fs14
    }

    Rectangle {
        id: image
        objectName: "image"
        anchors.top: txt1.bottom
        anchors.topMargin: parent.height * 0.03
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * (root.pageNum === 0 ? 0.88 : 0.85)
        height: parent.height * 0.7
        color: "transparent"
        border.color: QmlColors.gray120
        border.width: 4 * qResolution.visibleRatio

        Image {
            objectName: "picture"
            anchors.fill: parent
            source: root.getImage() || ""
        }
    }

    TextButton {
        id: backBtn
        objectName: "backBtn"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.05
        anchors.left: parent.left
        anchors.leftMargin: parent.width * 0.1
        width: defBtnWidth
        height: defBtnHeight
        visible: !(inUserGuide && root.pageNum === 0)
        buttonText: qsTr("<BACK")
        buttonFontSize: fs16
        buttonUp: false
        onBtnClicked: {
            if (root.pageNum > 0) {
                root.pageNum -= 1
            } else {
                onBoardWifi3.visible = true
                root.visible = false
            }
            buttonUp = false
        }
    }

    TextButton {
        id: finishBtn
        objectName: "finishBtn"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.05
        anchors.horizontalCenter: parent.horizontalCenter
        width: defBtnWidth
        height: defBtnHeight
        buttonText: qsTr("FINISH")
        buttonFontSize: fs16
        buttonUp: false
        onBtnClicked: {
            root.visible = false
            inUserGuide = false
            buttonUp = false
            onBoarding = false
            root.pageNum = 0
        }
    }

    TextButton {
        id: nextBtn
        objectName: "nextBtn"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.05
        anchors.right: parent.right
        anchors.rightMargin: parent.width * 0.1
        width: defBtnWidth
        height: defBtnHeight
        visible: root.pageNum < 5
        buttonText: qsTr("NEXT>")
        buttonFontSize: fs16
        buttonUp: false
        onBtnClicked: {
            root.pageNum += 1
            buttonUp = false
        }
    }
}
