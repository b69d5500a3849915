import QtQuick 2.6
import DvControls 1.0

// The channel name of an older strip: an eliding text input, framed in cyan while edited,
// with a badge that clears the edited text. A finished edit is passed on through update();
// the user writes it to its model, and `userText` follows the model.
Item {
    id: root

    property string userText

    signal update(string newText)
    // The input took the focus to be edited (false) or gave it up (true).
    signal activeChg(bool val)

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Rectangle {
        id: nameRect
        objectName: "nameRect"
        color: "transparent"
        width: 0.9 * root.width
        height: 1.1 * nameTxt.height
        anchors.top: root.top
        anchors.horizontalCenter: root.horizontalCenter
        border.width: 2 * qResolution.visibleRatio
        border.color: nameTxt.inEditMode ? QmlColors.cyan : "transparent"

        ElidingTextInput {
            id: nameTxt
            objectName: "nameTxt"
            userText: root.userText
            color: userText.length > 0 || inEditMode ? "white" : QmlColors.gray77
            onUpdate: root.update(newText)
            onInEditModeChanged: root.activeChg(!inEditMode)
        }
    }

    DeleteX {
        id: clearTextBtn
        objectName: "clearTextBtn"
        backgroundColor: "black"
        foregroundColor: QmlColors.cyan
        visible: nameTxt.inEditMode
        anchors.top: root.top
        anchors.right: root.right

        MouseArea {
            objectName: "clearArea"
            anchors.centerIn: parent
            width: appState.scaleMouseArea(clearTextBtn.width)
            height: appState.scaleMouseArea(clearTextBtn.height)
            onClicked: nameTxt.clear()
        }
    }
}
