import QtQuick 2.6

// A name on one line, cut with an ellipsis when too long, edited in place: while enabled a
// click swaps in a text input, and finishing it reports the trimmed name through update().
// A blank name is refused with a message in the screen's messageDialog unless
// `isBlankAllowed`.
Item {
    id: root

    property bool inEditMode: false
    property string userText: ""
    property string blankText: "NAME"
    property bool isBlankAllowed: false
    property color color: "purple"

    signal update(string newText)

    function clear() {
        idTextInput.text = ""
    }

    function closeEditingMode() {
        idTextInput.text = Qt.binding(function() { return root.userText })
        root.inEditMode = false
    }

    width: parent ? parent.width : 0
    height: idTextInput.height
    anchors.centerIn: parent
    enabled: false

    Text {
        id: idText
        objectName: "idText"
        anchors.fill: parent
        visible: !root.inEditMode
        text: root.userText.length > 0 ? root.userText : root.blankText
        elide: Text.ElideRight
        clip: true
        color: root.color
        font.pixelSize: 14 * fontFactor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            root.inEditMode = true
            idTextInput.forceActiveFocus()
        }
    }

    TextInput {
        id: idTextInput
        objectName: "idTextInput"

        function reportNewValue() {
            if (text !== root.userText) {
                var trimmed = text.trim()
                if (trimmed.length === 0 && !root.isBlankAllowed) {
                    if (typeof messageDialog !== "undefined" && messageDialog) {
                        messageDialog.text = "Name cannot be blank"
                        messageDialog.open()
                    }
                } else {
                    root.update(trimmed)
                }
            }
            root.closeEditingMode()
        }

        visible: root.inEditMode
        text: root.userText
        clip: true
        color: root.color
        font.pixelSize: 14 * fontFactor
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        width: root.width
        anchors.centerIn: parent

        onAccepted: reportNewValue()
        onEditingFinished: reportNewValue()
    }
}
