import QtQuick 2.6

// The general push button: an image scaled to fit with an optional centred caption. It can
// be two-state (`checkable`) and join an exclusive group. It draws no pressed, checked or
// disabled look of its own; screens style it through the exposed elements.
Item {
    id: rootButton

    property bool checkable: false
    property bool checked: false
    // An exclusive group of the old controls, which binds the button when set.
    property QtObject exclusiveGroup: null
    property alias backgroundRect: bgRect
    property alias backgroundImage: img
    property alias buttonText: btnText
    property alias text: btnText.text
    // True while the button is held down.
    readonly property alias down: mouseArea.pressed

    signal clicked()
    signal pressed()
    signal released()

    implicitWidth: 50 * scaleFactor
    implicitHeight: 50 * scaleFactor

    onExclusiveGroupChanged: {
        if (exclusiveGroup)
            exclusiveGroup.bindCheckable(rootButton)
    }

    Rectangle {
        id: bgRect
        anchors.fill: parent
        color: "transparent"

        Image {
            id: img
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            antialiasing: true

            Text {
                id: btnText
                anchors.centerIn: parent
                color: "#FFFFFF"
                font.pixelSize: 16 * fontFactor
            }
        }
    }

    MouseArea {
        id: mouseArea

        // Pressing a button takes the keyboard focus away from a field being edited.
        function takeFocus() {
            mouseArea.forceActiveFocus()
            mouseArea.focus = true
        }

        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        hoverEnabled: false
        preventStealing: false

        onPressed: {
            rootButton.pressed()
            takeFocus()
        }
        onReleased: rootButton.released()
        onClicked: {
            takeFocus()
            if (rootButton.checkable)
                rootButton.checked = rootButton.exclusiveGroup ? true : !rootButton.checked
            rootButton.clicked()
        }
    }
}
