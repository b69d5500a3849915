import QtQuick 2.6

// The device view's details of the selected output: the picture and the name of the
// loudspeaker connected to it (nothing while none is). Display only; the name is shown as
// plain text.
Item {
    id: speakerDetailsRoot

    property var speaker: undefined

    readonly property bool hasSpeaker: speaker !== undefined && speaker !== null

    width: parent ? parent.width : 0
    height: 145 * scaleFactor

    Image {
        id: speakerImg
        objectName: "speakerImg"
        height: 80 * scaleFactor
        width: height
        x: 35 * scaleFactor
        anchors.verticalCenter: parent.verticalCenter
        fillMode: Image.PreserveAspectFit
        source: speakerDetailsRoot.hasSpeaker ? speakerDetailsRoot.speaker.connectedSpeakerImage : ""
    }

    Text {
        objectName: "speakerNameText"
        anchors.left: speakerImg.right
        anchors.leftMargin: 40 * scaleFactor
        y: 40 * scaleFactor
        textFormat: Text.PlainText
        text: speakerDetailsRoot.hasSpeaker ? speakerDetailsRoot.speaker.connectedSpeakerName : ""
        color: "#33B5E5"
        font.pixelSize: 24 * fontFactor
    }
}
