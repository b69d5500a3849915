import QtQuick 2.6
import QtQuick.Controls 1.2

// The round handle the response graphs put on their curves. It shows a short label, by default
// its number counted from 1, white while held. Size, place, shape and colours are the graph's;
// the balloon above it stays hidden.
Rectangle {
    id: rootControlPoint

    property int touchPointID: -1
    property string labelText: ""
    property bool pressed: false
    property alias touchPointLabelText: touchPointLabel.text

    color: "transparent"

    Text {
        id: touchPointLabel
        objectName: "touchPointLabel"
        anchors.fill: parent
        text: rootControlPoint.touchPointID === -1 ? "" : (rootControlPoint.touchPointID + 1).toString()
        color: rootControlPoint.pressed ? "white" : "#32B5E4"
        font.family: "helvetica"
        font.pixelSize: 16 * fontFactor
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Rectangle {
        id: labelRect
        objectName: "labelRect"
        width: rootControlPoint.width * 1.2
        height: rootControlPoint.height * 1.2
        x: rootControlPoint.x - (width - rootControlPoint.width) / 2
        y: rootControlPoint.y - height
        color: "transparent"
        visible: false

        Image {
            anchors.fill: parent
            source: "/Icons/Baloon.png"
            fillMode: Image.PreserveAspectFit
            opacity: 0.8

            Text {
                id: label
                anchors.fill: parent
                anchors.bottomMargin: 10 * scaleFactor
                text: rootControlPoint.labelText
                textFormat: Text.PlainText
                color: "black"
                font.family: "Arial"
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                renderType: Text.QtRendering
            }
        }
    }
}
