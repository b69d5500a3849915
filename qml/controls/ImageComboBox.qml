import QtQuick 2.6
import DvControls 1.0

// A drop-down whose choices are pictures: the closed box shows the current picture with a
// small white triangle at its right; a click opens the list of all pictures below it, and a
// click on one selects it and closes the list.
Rectangle {
    id: comboBox

    property variant model
    property bool isBypassed: false
    property real itemMargin: 8 * qResolution.visibleRatio
    property real imgWidth: width - 1.1 * arrowimg.width
    property real pointerWidth: 0.4 * height
    property alias selectedIndex: listView.currentIndex

    signal currentIndexChanged()

    function drawDownTriangle() {
        paintTriangle(arrowimg, "white")
    }

    function paintTriangle(canvas, colour) {
        var ctx = canvas.getContext("2d")
        ctx.fillStyle = colour
        ctx.strokeStyle = colour
        ctx.beginPath()
        ctx.moveTo(0, 0)
        ctx.lineTo(pointerWidth, 0)
        ctx.lineTo(0.5 * pointerWidth, 0.707 * pointerWidth)
        ctx.closePath()
        ctx.fill()
    }

    color: "transparent"
    implicitWidth: 100 * qResolution.visibleRatio
    implicitHeight: 25 * qResolution.visibleRatio
    z: zcombobox

    states: State {
        name: "dropDown"
        PropertyChanges { target: dropDown; height: listView.height }
    }

    transitions: Transition {
        NumberAnimation { target: dropDown; property: "height"; duration: 100; easing.type: Easing.OutExpo }
    }

    Item {
        id: chosenItem
        objectName: "chosenItem"
        anchors.fill: parent

        Image {
            id: chosenImage
            objectName: "chosenImage"
            anchors.left: parent.left
            width: chosenItem.width - arrowimg.width
            height: chosenItem.height
            anchors.verticalCenter: parent.verticalCenter
            fillMode: Image.Stretch
            source: comboBox.model && comboBox.model.length > 0 ? comboBox.model[0] : ""
        }

        Canvas {
            id: arrowimg
            objectName: "arrow"
            width: comboBox.pointerWidth
            height: 0.707 * comboBox.pointerWidth
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            onPaint: comboBox.drawDownTriangle()
        }

        // Half-transparent black over the arrow while bypassed, drawn like the arrow so that
        // every renderer shows it.
        Canvas {
            id: arrowDimmer
            objectName: "arrowDimmer"
            anchors.fill: arrowimg
            opacity: 0.5
            visible: comboBox.isBypassed
            onPaint: comboBox.paintTriangle(arrowDimmer, "black")
        }

        MouseArea {
            objectName: "boxArea"
            anchors.fill: parent
            onClicked: comboBox.state = comboBox.state === "dropDown" ? "" : "dropDown"
        }
    }

    Rectangle {
        id: dropDown
        objectName: "dropDown"
        width: comboBox.width
        height: 0
        clip: true
        color: QmlColors.gray45
        radius: 4 * qResolution.visibleRatio
        border.color: "white"
        border.width: 1 * qResolution.visibleRatio
        anchors.left: comboBox.left
        anchors.top: chosenItem.bottom
        anchors.topMargin: 2 * qResolution.visibleRatio

        ListView {
            id: listView
            objectName: "listView"
            width: dropDown.width
            height: contentItem.childrenRect.height + 4
            contentHeight: contentItem.childrenRect.height
            model: comboBox.model
            currentIndex: 0
            interactive: false

            delegate: Item {
                id: imageDelegate
                objectName: "imageRow"
                width: comboBox.imgWidth
                height: appState.scaleMouseArea(delimg.implicitHeight) + 2 * comboBox.itemMargin

                Image {
                    id: delimg
                    source: modelData
                    width: 0.9 * imageDelegate.width
                    height: 0.9 * imageDelegate.height
                    anchors.centerIn: parent
                    fillMode: Image.PreserveAspectFit
                }

                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        comboBox.state = ""
                        listView.currentIndex = index
                    }
                }
            }

            onCurrentIndexChanged: {
                if (comboBox.model && currentIndex >= 0) {
                    chosenImage.source = comboBox.model[currentIndex]
                    comboBox.currentIndexChanged()
                }
            }
        }
    }
}
