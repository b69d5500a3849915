import QtQuick 2.6
import DvControls 1.0
import "qrc:///qml/controls"
import "qrc:///CustomControls"

// "Open Show": asked after a show has been opened whose saved loudspeakers can be matched
// automatically. Automatch hands over to the main panel's settings-update prompt
// `pushpullmultiple`; rematch records the match mode None. The main panel sizes, places and
// opens the prompt; the prompt's visibility drives the panel's mask `disableMask`.
// Reads fs14, fs16 and fs18 of the main panel by name.
Rectangle {
    id: root

    property real btnHeight: 3 * fs16
    property real btnWidth: 0.8 * width

    color: QmlColors.gray34
    radius: 10 * qResolution.visibleRatio
    border.color: QmlColors.gray120
    border.width: 4 * qResolution.visibleRatio

    // Shown, it waits for the answer: the window's tour waits with it.
    readonly property AnswerAwaited answerAwaited: AnswerAwaited {
        when: root.visible
    }

    onVisibleChanged: {
        disableMask.visible = visible
        if (visible)
            speakersModel.matchMode = SpeakersModeModel.Unknown
    }

    Text {
        id: title
        objectName: "title"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 0.03 * root.height
        text: "Open Show"
        color: "white"
        font.pointSize: fs18
    }

    Text {
        id: instrtxt
        objectName: "instrtxt"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: 0.1 * root.height
        width: 0.9 * root.width
        text: "Are your speakers all in the same locations they were in the last\ntime you used this show?"
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pointSize: fs14
    }

    TextButton {
        id: newSysBtn
        objectName: "newSysBtn"
        width: root.btnWidth
        // Its two lines take half as much again as the one line of the other answer, so that
        // they stand clear of the frame's top and bottom in either font.
        height: 1.5 * root.btnHeight
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: movedBtn.top
        anchors.bottomMargin: 0.1 * root.height
        buttonText: qsTr("YES, THE SPEAKERS ARE IN THE SAME LOCATIONS--\n                          AUTOMATCH")
        buttonFontSize: fs16
        lineHt: 0.8
        buttonUp: false
        onBtnClicked: {
            root.visible = false
            buttonUp = false
            pushpullmultiple.visible = true
        }
    }

    TextButton {
        id: movedBtn
        objectName: "movedBtn"
        width: root.btnWidth
        height: root.btnHeight
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0.1 * root.height
        buttonText: qsTr("NO, I'VE MOVED THINGS AND NEED TO REMATCH")
        buttonFontSize: fs16
        buttonUp: false
        onBtnClicked: {
            speakersModel.matchMode = SpeakersModeModel.None
            root.visible = false
            buttonUp = false
        }
    }
}
