import QtQuick 2.6
import "qrc:///CustomControls"

// The connect wizard's title bar and step indicator: "Connect to Mixer" with a close button,
// then the three steps on a grey line, the step `current` lit, the steps before it done.
Item {
    id: steps

    property int current: 0
    // The number colour of the steps still to come.
    property color laterNumberColor: "#FFFFFF"
    // The fill of the steps already done.
    property color doneColor: "#095571"

    signal closeClicked()

    height: 130 * scaleFactor

    Item {
        id: titleRect
        width: parent.width
        height: 50 * scaleFactor

        Text {
            id: title
            anchors.top: parent.top
            anchors.topMargin: 15 * scaleFactor
            anchors.left: parent.left
            anchors.leftMargin: 0.04 * steps.width
            text: "Connect to Mixer"
            color: "#9b9b9b"
            font.pixelSize: 20 * fontFactor
        }

        ImageButton {
            id: closeButton
            objectName: "wizardCloseButton"
            width: 30 * scaleFactor
            height: 30 * scaleFactor
            backgroundImage.source: "qrc:///Icons/Icon_Cancel.png"
            anchors.top: parent.top
            anchors.topMargin: 10 * scaleFactor
            anchors.right: parent.right
            anchors.rightMargin: 15 * scaleFactor
            onClicked: steps.closeClicked()
        }
    }

    Item {
        id: pageNoRect
        width: parent.width
        height: 80 * scaleFactor
        anchors.top: titleRect.bottom

        Hairline {
            id: lineBackdrop
            width: parent.width
            height: Math.max(1, scaleFactor)
            anchors.verticalCenter: parent.verticalCenter
            color: "gray"
        }

        ListView {
            id: pageListView
            anchors.fill: parent
            anchors.leftMargin: 20 * scaleFactor
            orientation: ListView.Horizontal
            interactive: false
            model: ListModel {
                id: pageModel
                ListElement { pageNumber: "1"; pageText: "Select" }
                ListElement { pageNumber: "2"; pageText: "Connect" }
                ListElement { pageNumber: "3"; pageText: "Confirm" }
            }
            delegate: Item {
                readonly property bool isCurrent: index == steps.current
                readonly property bool isDone: index < steps.current
                width: imageIcon.width + 50
                height: pageNoRect.height

                Rectangle {
                    id: imageIcon
                    width: 40 * scaleFactor
                    height: 40 * scaleFactor
                    radius: width
                    anchors.verticalCenter: parent.verticalCenter
                    border.width: 1
                    border.color: isDone ? steps.doneColor : "#33B5E5"
                    color: isCurrent ? "#33B5E5" : isDone ? steps.doneColor : "black"
                    Text {
                        id: numberText
                        anchors.centerIn: parent
                        text: pageNumber
                        font.pixelSize: 14 * fontFactor
                        color: isCurrent ? "black" : isDone ? "#FFFFFF" : steps.laterNumberColor
                    }
                }

                Hairline {
                    id: line
                    visible: index < pageListView.count - 1
                    width: 50
                    height: Math.max(1, scaleFactor)
                    anchors.left: imageIcon.right
                    anchors.verticalCenter: imageIcon.verticalCenter
                    color: "#33B5E5"
                }

                Item {
                    id: textRect
                    width: 100 * scaleFactor
                    height: 30 * scaleFactor
                    anchors.left: parent.left
                    anchors.top: imageIcon.bottom
                    anchors.topMargin: 5 * scaleFactor
                    Text {
                        id: imageText
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignTop
                        text: pageText
                        font.pixelSize: 14 * fontFactor
                        color: isCurrent ? "#FFFFFF" : "#657280"
                    }
                }
            }
        }
    }
}
