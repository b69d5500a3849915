import QtQuick 2.6

// Faint white pill switch with a turquoise highlight under the current text: the checked
// text on the left, the unchecked text on the right. A click flips `checked`.
Item {
    id: toggleRoot

    property bool checked: false
    property string textChecked: "ON"
    property string textUnChecked: "OFF"

    implicitWidth: 227 * scaleFactor
    implicitHeight: 45 * scaleFactor

    Item {
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: 40 * scaleFactor
            color: "#FFFFFF"
            opacity: 0.1
        }

        Rectangle {
            id: hilight
            objectName: "hilight"
            height: toggleRoot.height - 4
            width: toggleRoot.width / 2 - 4
            anchors.verticalCenter: parent.verticalCenter
            radius: 40 * scaleFactor
            x: toggleRoot.checked ? 4 : toggleRoot.width - width - 4
            color: "#50E3C2"
        }

        Text {
            anchors.left: parent.left
            width: toggleRoot.width / 2
            height: toggleRoot.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 20 * fontFactor
            text: toggleRoot.textChecked
            color: toggleRoot.checked ? "#171F2B" : "#FFFFFF"
            opacity: toggleRoot.checked ? 1 : 0.6
        }

        Text {
            anchors.right: parent.right
            width: toggleRoot.width / 2
            height: toggleRoot.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 20 * fontFactor
            text: toggleRoot.textUnChecked
            color: toggleRoot.checked ? "#FFFFFF" : "#171F2B"
            opacity: toggleRoot.checked ? 0.6 : 1
        }

        MouseArea {
            id: ma
            anchors.fill: parent
            onClicked: toggleRoot.checked = !toggleRoot.checked
        }
    }
}
