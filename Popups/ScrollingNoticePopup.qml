import QtQuick 2.6
import QtQuick.Templates 2.15
import "qrc:///CustomControls"

// A message that may be long (a list of names, full paths): a black panel as tall as its text
// needs, at most as tall as the window leaves it, with the text in a box above the OK button
// that scrolls when the text is longer still, a bar at its right telling how far. Like
// ActionPromptPopup it never closes itself: it reports the click and its user decides.
WindowPopup {
    id: noticePopup

    awaitsAnswer: true

    property string titleString: ""
    property string actionString: "OK"
    property string buttonBackgroundColor: "#095571"
    // The panel is made the first time the popup opens, then kept.
    property bool made: false
    // The panel's height for the whole text, before the window's limit.
    property real wantedHeight: 340 * scaleFactor

    signal actionBtnClicked()

    padding: 0
    dim: false
    focus: true
    modal: true
    closePolicy: Popup.NoAutoClose
    onAboutToShow: made = true

    background: Loader {
        active: noticePopup.made
        sourceComponent: Item {
            Rectangle {
                id: backgroundRect
                objectName: "backgroundRect"
                anchors.fill: parent
                anchors.leftMargin: 0.02 * noticePopup.width
                anchors.rightMargin: 0.02 * noticePopup.width
                anchors.topMargin: 0.03 * noticePopup.height
                anchors.bottomMargin: 0.03 * noticePopup.height
                color: "#000000"
                radius: 7

                Flickable {
                    id: textBox
                    objectName: "noticeTextBox"
                    anchors.top: parent.top
                    anchors.topMargin: 30 * scaleFactor
                    anchors.left: parent.left
                    anchors.leftMargin: 40 * scaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 40 * scaleFactor
                    anchors.bottom: actionBtn.top
                    anchors.bottomMargin: 20 * scaleFactor
                    clip: true
                    contentWidth: width
                    contentHeight: title.height
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height

                    Text {
                        id: title
                        objectName: "title"
                        width: textBox.width - 16 * scaleFactor
                        text: noticePopup.titleString
                        // Plain text, broken anywhere in a path or name too long for the line.
                        textFormat: Text.PlainText
                        color: "#FFFFFF"
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        font.pixelSize: 16 * fontFactor
                        // A few pixels over the sum, so that rounding never leaves a line
                        // to scroll for.
                        onHeightChanged: noticePopup.wantedHeight = (height + (30 + 20 + 40 + 30) * scaleFactor + 4)
                                                                    / 0.94
                    }

                    // Wheel turns scroll the text.
                    MouseArea {
                        width: textBox.contentWidth
                        height: textBox.contentHeight
                        acceptedButtons: Qt.NoButton
                        onWheel: {
                            var top = textBox.contentY - wheel.angleDelta.y
                            textBox.contentY = Math.max(0, Math.min(top, textBox.contentHeight - textBox.height))
                        }
                    }
                }

                // How far the text is scrolled, while it is longer than its box.
                Rectangle {
                    objectName: "noticeScrollBar"
                    visible: textBox.contentHeight > textBox.height
                    x: textBox.x + textBox.width - width
                    y: textBox.y + textBox.visibleArea.yPosition * textBox.height
                    width: 6 * scaleFactor
                    height: Math.max(20 * scaleFactor, textBox.visibleArea.heightRatio * textBox.height)
                    radius: width / 2
                    color: "#657280"
                }

                ImageButton {
                    id: actionBtn
                    objectName: "actionBtn"
                    width: 100 * scaleFactor
                    height: 40 * scaleFactor
                    anchors.right: parent.right
                    anchors.rightMargin: 30 * scaleFactor
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 30 * scaleFactor
                    backgroundRect.radius: 5
                    backgroundRect.color: noticePopup.buttonBackgroundColor
                    buttonText.text: noticePopup.actionString
                    buttonText.color: "#FFFFFF"
                    buttonText.font.pixelSize: 16 * fontFactor
                    onClicked: noticePopup.actionBtnClicked()
                }
            }
        }
    }
}
