import QtQuick 2.6
import DvControls 1.0

// A tiny one-letter toggle for a test option, shown only while the application offers test
// controls and painted in the colour of unfinished features. A click while it is allowed
// flips `isActive` and emits triggered(); the handler writes the option.
Rectangle {
    id: root

    property bool isActive: true
    property string buttonText: "?"
    property bool isAllowed: true

    signal triggered()

    width: 12 * qResolution.visibleRatio
    height: 12 * qResolution.visibleRatio
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    visible: showTestControls === true
    color: isAllowed ? QmlColors.notImplemented : "transparent"

    Text {
        objectName: "caption"
        anchors.fill: parent
        text: root.buttonText
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pointSize: fs8
        color: root.isAllowed
               ? (root.isActive ? Qt.lighter(QmlColors.notImplemented, 3) : Qt.darker(QmlColors.notImplemented, 3))
               : "transparent"
    }

    FingerMouseArea {
        objectName: "fingerArea"
        onClicked: {
            if (!root.isAllowed)
                return
            root.isActive = !root.isActive
            root.triggered()
        }
    }
}
