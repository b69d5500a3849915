import QtQuick 2.6
import DvControls 1.0

// One socket of the mixer's connector panel: a caption, a round socket face with the three
// pins of an XLR socket or the holes of a combination socket, and an optional channel number.
// The colours tell input from output, the selection, and whether a connected device is the
// expected one. A press on the face reports jackClicked().
Item {
    id: root

    property bool isCombo: false
    property string label: ""
    property int number: 0
    property real pinSize: 0.128 * width
    property bool isSelected: false
    property bool isMatched: false
    property bool hasDevice: false
    property bool isOutput: false

    signal jackClicked()

    function pinColor() {
        return isOutput && !hasDevice && !isSelected ? QmlColors.halfCyan : QmlColors.mostlyblackBlue
    }

    function innerColor() {
        if (isSelected)
            return QmlColors.white
        if (hasDevice)
            return isMatched ? QmlColors.halfGreen : QmlColors.halfRed
        return isOutput ? QmlColors.mostlyblackBlue : QmlColors.halfCyan
    }

    function edgeColor() {
        if (hasDevice)
            return isMatched ? QmlColors.green : QmlColors.red
        return QmlColors.cyan
    }

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Text {
        id: labeltxt
        objectName: "labeltxt"
        anchors.top: root.top
        width: root.width
        height: 0.2 * root.height
        text: root.label
        color: "white"
        font.pointSize: fs8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }

    Rectangle {
        id: xlrJackRect
        objectName: "face"
        width: 0.8 * root.width
        height: width
        radius: width / 2
        anchors.horizontalCenter: root.horizontalCenter
        anchors.top: labeltxt.bottom
        anchors.topMargin: 0.02 * root.height
        color: root.innerColor()
        border.color: root.edgeColor()
        border.width: 3 * qResolution.visibleRatio

        MouseArea {
            objectName: "jackArea"
            anchors.fill: parent
            onPressed: root.jackClicked()
        }

        Item {
            id: xlrpins
            objectName: "xlrpins"
            anchors.fill: parent
            visible: !root.isCombo

            Rectangle {
                objectName: "leftPin"
                width: root.pinSize
                height: width
                radius: width / 2
                color: root.pinColor()
                anchors.left: parent.left
                anchors.leftMargin: root.pinSize
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                objectName: "bottomPin"
                width: root.pinSize
                height: width
                radius: width / 2
                color: root.pinColor()
                anchors.bottom: parent.bottom
                anchors.bottomMargin: root.pinSize
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Rectangle {
                objectName: "rightPin"
                width: root.pinSize
                height: width
                radius: width / 2
                color: root.pinColor()
                anchors.right: parent.right
                anchors.rightMargin: root.pinSize
                anchors.verticalCenter: parent.verticalCenter
            }
        }

        Item {
            id: combopins
            objectName: "combopins"
            anchors.fill: parent
            visible: root.isCombo

            Rectangle {
                id: centerJack
                width: 0.4 * xlrJackRect.width
                height: width
                radius: width / 2
                anchors.centerIn: parent
                color: QmlColors.mostlyblackBlue
            }
            Rectangle {
                width: root.pinSize
                height: width
                radius: width / 2
                color: QmlColors.mostlyblackBlue
                anchors.right: centerJack.left
                anchors.rightMargin: -0.3 * root.pinSize
                anchors.verticalCenter: parent.verticalCenter
            }
            Rectangle {
                width: root.pinSize
                height: width
                radius: width / 2
                color: QmlColors.mostlyblackBlue
                anchors.top: centerJack.bottom
                anchors.topMargin: -0.3 * root.pinSize
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Rectangle {
                width: root.pinSize
                height: width
                radius: width / 2
                color: QmlColors.mostlyblackBlue
                anchors.left: centerJack.right
                anchors.leftMargin: -0.3 * root.pinSize
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    Rectangle {
        id: numlblRect
        objectName: "numberSquare"
        width: 0.23 * root.width
        height: width
        radius: 2 * qResolution.visibleRatio
        color: "white"
        anchors.left: root.left
        anchors.top: xlrJackRect.bottom
        anchors.topMargin: -0.4 * height
        visible: root.number !== 0

        Text {
            id: lbl1
            anchors.fill: parent
            text: root.number
            color: QmlColors.mostlyblackBlue
            font.pointSize: fs8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
