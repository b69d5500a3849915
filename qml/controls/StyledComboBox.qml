import QtQuick 2.6
import QtQuick.Controls 1.2 as C1

// Drop-down chooser: a rounded box with the chosen entry and a small triangle, and a list of
// every entry below it that slides open on a click on the box. Its colours come from a
// button theme.
Item {
    id: comboBox

    property var model
    property bool isBypassed: false
    // Pixel size of the texts; the loudspeaker screens provide fs10.
    property real itemPixelSize: typeof fs10 !== "undefined" ? fs10 : 0
    property real itemMargin: 8 * qResolution.visibleRatio
    property string colorTheme: "blue"
    property real pointerWidth: 0.3 * comboBox.height
    property ButtonThemes buttonColors: ButtonThemes {
        colorTheme: comboBox.colorTheme
        isBypassed: comboBox.isBypassed
    }
    property bool fullyMVC: false
    property alias selectedItem: chosenItemText.text
    property alias selectedIndex: listView.currentIndex

    signal currentIndexChanged()

    function drawDownTriangle() {
        var ctx = arrowImg.getContext("2d")
        ctx.fillStyle = buttonColors.textColor
        ctx.strokeStyle = buttonColors.textColor
        ctx.beginPath()
        ctx.moveTo(0, 0)
        ctx.lineTo(pointerWidth, 0)
        ctx.lineTo(0.5 * pointerWidth, 0.707 * pointerWidth)
        ctx.closePath()
        ctx.fill()
    }

    function updateSelectedText() {
        if (comboBox.model && selectedIndex >= 0)
            selectedItem = comboBox.model[selectedIndex]
    }

    implicitWidth: 100 * qResolution.visibleRatio
    implicitHeight: 25 * qResolution.visibleRatio
    z: typeof zcombobox !== "undefined" ? zcombobox : 0

    Rectangle {
        id: chosenItem
        objectName: "chosenItem"
        anchors.fill: parent
        radius: 5
        color: comboBox.buttonColors.fillColor
        border.color: comboBox.buttonColors.borderColor
        border.width: 2 * qResolution.visibleRatio

        C1.Label {
            id: chosenItemText
            anchors.left: parent.left
            anchors.right: arrowImg.left
            anchors.verticalCenter: parent.verticalCenter
            text: comboBox.model && comboBox.model[0] !== undefined ? comboBox.model[0] : ""
            color: comboBox.buttonColors.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter

            // Without a size from the screen the label keeps its default font.
            Binding on font.pixelSize {
                when: comboBox.itemPixelSize > 0
                value: comboBox.itemPixelSize
            }
        }

        Canvas {
            id: arrowImg
            width: comboBox.pointerWidth
            height: 0.707 * comboBox.pointerWidth
            anchors.right: parent.right
            anchors.rightMargin: 5 * qResolution.visibleRatio
            anchors.verticalCenter: parent.verticalCenter
            onPaint: comboBox.drawDownTriangle()
        }

        MouseArea {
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
        radius: 4
        color: comboBox.buttonColors.fillColor
        border.color: comboBox.buttonColors.borderColor
        border.width: qResolution.visibleRatio
        anchors.top: chosenItem.bottom
        anchors.topMargin: 2 * qResolution.visibleRatio

        ListView {
            id: listView
            objectName: "listView"
            model: comboBox.model
            currentIndex: 0
            height: contentItem.childrenRect.height + 4
            contentHeight: contentItem.childrenRect.height

            delegate: Item {
                width: comboBox.width
                height: appState.scaleMouseArea(idLabel.font.pixelSize + 2 * comboBox.itemMargin)

                C1.Label {
                    id: idLabel
                    anchors.centerIn: parent
                    text: modelData
                    color: comboBox.buttonColors.textColor
                    horizontalAlignment: Text.AlignHCenter

                    Binding on font.pointSize {
                        when: comboBox.itemPixelSize > 0
                        value: comboBox.itemPixelSize
                    }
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
                if (!comboBox.model || currentIndex < 0)
                    return
                if (!comboBox.fullyMVC)
                    comboBox.updateSelectedText()
                comboBox.currentIndexChanged()
            }
        }
    }

    states: State {
        name: "dropDown"
        PropertyChanges { target: dropDown; height: listView.height }
    }

    transitions: Transition {
        NumberAnimation { target: dropDown; properties: "height"; easing.type: Easing.OutExpo; duration: 100 }
    }
}
