import QtQuick 2.6

// Dark pill switch whose coloured half sits under the text of the current state: the
// unchecked text on the left, the checked text on the right. A click flips `checked` and then
// says so with `toggled`; a `checked` set from outside raises only its change signal.
Rectangle {
    id: toggleRootItem

    property bool checked: false
    property string textChecked: "ON"
    property string textUnChecked: "OFF"
    property color colorChecked: "#6EA62A"
    property color colorUnChecked: "#FF776C"

    signal toggled()

    width: 100 * scaleFactor
    height: 40 * scaleFactor
    radius: height / 2
    color: "#2E414F"

    Rectangle {
        id: toggleItem
        objectName: "toggleItem"
        width: toggleRootItem.width / 2
        height: toggleRootItem.height
        radius: toggleRootItem.radius
        anchors.verticalCenter: parent.verticalCenter
    }

    Text {
        id: toggleTextleft
        anchors.left: parent.left
        width: parent.width / 2
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 14 * fontFactor
        text: toggleRootItem.textUnChecked
        color: toggleRootItem.checked ? "#FFFFFF" : "#171F2B"
        opacity: toggleRootItem.checked ? 0.6 : 1
    }

    Text {
        id: toggleTextRight
        anchors.right: parent.right
        width: parent.width / 2
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 14 * fontFactor
        text: toggleRootItem.textChecked
        color: toggleRootItem.checked ? "#171F2B" : "#FFFFFF"
        opacity: toggleRootItem.checked ? 1 : 0.6
    }

    MouseArea {
        anchors.fill: parent
        onClicked: {
            toggleRootItem.checked = !toggleRootItem.checked
            toggleRootItem.toggled()
        }
    }

    states: [
        State {
            name: "ON"
            when: toggleRootItem.checked
            AnchorChanges { target: toggleItem; anchors.right: toggleRootItem.right }
            PropertyChanges { target: toggleItem; color: toggleRootItem.colorChecked }
        },
        State {
            name: "OFF"
            when: !toggleRootItem.checked
            AnchorChanges { target: toggleItem; anchors.left: toggleRootItem.left }
            PropertyChanges { target: toggleItem; color: toggleRootItem.colorUnChecked }
        }
    ]
}
